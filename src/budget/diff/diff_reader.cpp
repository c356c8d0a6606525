// The json is read with nlohmann's callback parser, which builds no more of the
// document than the callback keeps: every node, line, mode and rail is turned
// into a row the moment its object ends and then dropped, and every value
// where vlt-budget writes none of these (the checks, the limits, anything
// unknown) is dropped unread. So a million lines never stand in memory as a
// tree, and a file can hold only so much before it is refused: past its size,
// its depth, its rows or the values of one row. The parser itself keeps its
// nesting in a vector, so deep nesting cannot run the stack out.
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "budget/budget_numbers.h"
#include "budget/diff/diff_document.h"

namespace vlt {

namespace {

using Json = nlohmann::json;
using Event = Json::parse_event_t;

struct Refusal {
  std::string reason;
};

// The arrays whose elements are rows, and the object of a budget's totals.
bool IsRowArray(const std::string& key) { return key == "nodes" || key == "modes" || key == "files" || key == "rails"; }

struct NodeRows {
  std::string name;
  DiffFigures top;                                        // the first mode's, or the only one's
  std::vector<std::pair<std::string, DiffFigures>> modes;  // "modes": {"NAME": {...}}
  std::optional<DiffFigures> average;
};

struct LineRow {
  size_t file = 0;
  std::string part;
  double typ = 0, max = 0, deltaSquared = 0;
};

struct FileRow {
  std::string name;
  bool lines = false;
};

struct RailRow {
  std::string name;
  double required = 0;
};

class Reader {
 public:
  explicit Reader(const DiffLimits& limits) : limits_(limits) {}

  bool OnEvent(int depth, Event event, Json& parsed) {
    const size_t d = static_cast<size_t>(depth);
    switch (event) {
      case Event::key:
        if (keys_.size() <= d) keys_.resize(d + 1);
        keys_[d] = parsed.get<std::string>();
        if (d == 1) top_.insert(keys_[1]);
        return true;
      case Event::object_start:
      case Event::array_start:
        if (depth >= limits_.maxDepth)
          throw Refusal{"nested deeper than " + std::to_string(limits_.maxDepth) + " levels"};
        return Opened(d, event == Event::object_start) && Kept();
      case Event::object_end:
      case Event::array_end:
        return Closed(d, parsed);
      case Event::value:
        return Value(d) && Kept();
    }
    return true;
  }

  void Build(const Json& root, DiffDocument& doc) const {
    const bool tree = top_.count("nodes") > 0, budget = top_.count("files") > 0 && top_.count("totals") > 0;
    if (tree == budget) throw Refusal{"not a json output of vlt-budget tree or of a DataFile budget"};
    if (tree) BuildTree(doc);
    else BuildBudget(root, doc);
  }

 private:
  // Whether a container that opens at this depth is kept.
  bool Opened(size_t d, bool object) {
    if (d == 0) {
      if (!object) throw Refusal{"not a json object"};
      return true;
    }
    const std::string& top = keys_[1];
    if (d == 1) return object ? top == "totals" : IsRowArray(top);
    if (d == 2 && IsRowArray(top)) {
      ++index_[top];
      if (!object) throw Refusal{Where() + ": not an object"};
      if (top == "files") file_ = index_[top] - 1;
      return Row();
    }
    if (d == 3 && object) return top == "nodes" && (keys_[3] == "modes" || keys_[3] == "average");
    if (d == 3) return top == "files" && keys_[3] == "lines";
    if (d == 4 && top == "nodes" && keys_[3] == "modes") return object;
    if (d == 4 && top == "files" && keys_[3] == "lines") {
      if (!object) throw Refusal{Where() + ": a line that is not an object"};
      ++line_;
      return Row();
    }
    return false;
  }

  // A container closed: a row is turned into figures and dropped.
  bool Closed(size_t d, const Json& value) {
    if (d == 2 && IsRowArray(keys_[1])) {
      const std::string& top = keys_[1];
      if (top == "nodes") nodes_.push_back(Node(value));
      else if (top == "modes") modes_.push_back(Text(value, "name"));
      else if (top == "files") files_.push_back({Text(value, "name"), value.contains("lines")});
      else rails_.push_back({Text(value, "name"), Figure(value, "required_current_a")});
      kept_ = 0;
      return false;
    }
    if (d == 4 && keys_[1] == "files" && keys_[3] == "lines") {
      lines_.push_back({file_, Text(value, "part"), Figure(value, "typ_current_a"), Figure(value, "max_current_a"),
                        Figure(value, "delta_squared_a2")});
      kept_ = 0;
      return false;
    }
    return true;
  }

  // Whether a number, string, true, false or null in a kept container is kept.
  bool Value(size_t d) {
    if (d == 1) return keys_[1] == "ambient_c" || keys_[1] == "vcc";
    if (d == 2 && IsRowArray(keys_[1])) {
      ++index_[keys_[1]];
      throw Refusal{Where() + ": not an object"};
    }
    return true;
  }

  bool Kept() {
    if (++kept_ > limits_.maxRowValues)
      throw Refusal{Where() + ": more than " + std::to_string(limits_.maxRowValues) + " values"};
    return true;
  }

  bool Row() {
    if (++rows_ > limits_.maxRows)
      throw Refusal{"more than " + std::to_string(limits_.maxRows) + " nodes, modes, lines and rails"};
    return true;
  }

  // The row being read, as "nodes[3]" or "files[0].lines[12]"; "the document" outside them.
  std::string Where() const {
    if (keys_.size() < 2 || !IsRowArray(keys_[1])) return "the document";
    const std::string& top = keys_[1];
    std::string at = top + "[" + std::to_string(index_.count(top) ? index_.at(top) - 1 : 0) + "]";
    if (top == "files" && keys_.size() > 3 && keys_[3] == "lines") at += ".lines[" + std::to_string(line_ - 1) + "]";
    return at;
  }

  double Figure(const Json& object, const char* key) const {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) throw Refusal{Where() + ": \"" + key + "\" is not a number"};
    const double v = it->get<double>();
    if (!(std::fabs(v) <= limits_.maxMagnitude))
      throw Refusal{Where() + ": \"" + key + "\" is beyond " + NumberText(limits_.maxMagnitude)};
    return v;
  }

  std::string Text(const Json& object, const char* key) const {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) throw Refusal{Where() + ": \"" + key + "\" is not a text"};
    return it->get<std::string>();
  }

  DiffFigures Current(const Json& object) const {
    return {Figure(object, "typ_current_in_a"), Figure(object, "max_current_in_a"),
            Figure(object, "required_current_in_a")};
  }

  NodeRows Node(const Json& value) const {
    NodeRows n{Text(value, "name"), Current(value), {}, {}};
    const auto modes = value.find("modes");
    if (modes != value.end())
      for (const auto& [name, figures] : modes->items()) n.modes.emplace_back(name, Current(figures));
    const auto average = value.find("average");
    if (average != value.end()) n.average = Current(*average);
    return n;
  }

  void BuildTree(DiffDocument& doc) const {
    doc.kind = DiffKind::Tree;
    doc.modes = modes_;
    std::set<std::string> names(modes_.begin(), modes_.end());
    if (names.size() != modes_.size()) throw Refusal{"a mode is given twice"};
    names.clear();
    for (const NodeRows& n : nodes_) {
      if (!names.insert(n.name).second) throw Refusal{"the node \"" + n.name + "\" is given twice"};
      if (modes_.empty()) doc.rows.push_back({n.name, "", false, n.top});
      for (size_t m = 0; m < modes_.size(); ++m) {
        const DiffFigures* fig = m == 0 ? &n.top : nullptr;
        for (const auto& [name, figures] : n.modes)
          if (name == modes_[m]) fig = &figures;
        if (fig != nullptr) doc.rows.push_back({n.name, modes_[m], false, *fig});
      }
      if (n.average) doc.rows.push_back({n.name, "average", true, *n.average});
    }
  }

  void BuildBudget(const Json& root, DiffDocument& doc) const {
    doc.kind = DiffKind::Budget;
    // "vcc": null is a budget with --rails: each file is a rail of its own.
    const auto vcc = root.find("vcc");
    const bool perFile = vcc != root.end() && vcc->is_null();
    doc.lines = !files_.empty();
    for (const FileRow& f : files_) doc.lines = doc.lines && f.lines;
    std::map<std::string, double> railSquared;
    std::map<std::pair<std::string, std::string>, size_t> at;
    std::vector<double> squared;
    for (const LineRow& l : lines_) {
      if (!doc.lines) break;
      const std::string rail = perFile && l.file < files_.size() ? files_[l.file].name : "";
      const auto [it, added] = at.emplace(std::make_pair(rail, l.part), doc.rows.size());
      if (added) {
        doc.rows.push_back({l.part, rail, false, {}});
        squared.push_back(0);
      }
      DiffFigures& f = doc.rows[it->second].fig;
      f.typ += l.typ;
      f.max += l.max;
      squared[it->second] += l.deltaSquared;
      railSquared[rail] += l.deltaSquared;
    }
    // A line's required current: its typical current and its part of the rail's spread.
    std::map<std::string, DiffFigures> railSums;
    for (size_t k = 0; k < doc.rows.size(); ++k) {
      DiffRow& r = doc.rows[k];
      const double spread = std::sqrt(railSquared[r.group]);
      r.fig.req = r.fig.typ + (spread > 0 ? squared[k] / spread : 0);
      railSums[r.group].typ += r.fig.typ;
      railSums[r.group].max += r.fig.max;
    }
    if (perFile) {
      // A rail's typical and maximum come from its lines: without them only its required.
      std::set<std::string> names;
      for (const RailRow& r : rails_) {
        if (!names.insert(r.name).second) throw Refusal{"the rail \"" + r.name + "\" is given twice"};
        const DiffFigures& sums = railSums[r.name];
        const double unknown = std::nan("");
        doc.rows.push_back({"TOTAL", r.name, true,
                            {doc.lines ? sums.typ : unknown, doc.lines ? sums.max : unknown, r.required}});
      }
      return;
    }
    const auto totals = root.find("totals");
    if (totals == root.end() || !totals->is_object()) throw Refusal{"\"totals\" is not an object"};
    doc.rows.push_back({"TOTAL", "", true,
                        {Figure(*totals, "typ_current_a"), Figure(*totals, "max_current_a"),
                         Figure(*totals, "required_current_a")}});
  }

  const DiffLimits& limits_;
  std::vector<std::string> keys_;  // the key of each depth's open member
  std::set<std::string> top_;      // the keys of the document itself
  std::map<std::string, size_t> index_;  // per row array: its elements opened
  size_t file_ = 0, line_ = 0, kept_ = 0, rows_ = 0;
  std::vector<NodeRows> nodes_;
  std::vector<std::string> modes_;
  std::vector<FileRow> files_;
  std::vector<LineRow> lines_;
  std::vector<RailRow> rails_;
};

}  // namespace

bool ReadDiffDocument(const std::string& path, const std::string& text, const DiffLimits& limits, DiffDocument& doc,
                      std::string& reason) {
  if (static_cast<int64_t>(text.size()) > limits.maxBytes) {
    reason = path + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
    return false;
  }
  Reader reader(limits);
  try {
    const Json root =
        Json::parse(text, [&reader](int depth, Event event, Json& parsed) { return reader.OnEvent(depth, event, parsed); });
    doc = DiffDocument();
    reader.Build(root, doc);
    return true;
  } catch (const Refusal& r) {
    reason = path + ": " + r.reason;
  } catch (const Json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 4: ..." without its tag.
    const std::string what = e.what();
    const size_t tag = what.find("] ");
    reason = path + ": not json: " + (tag == std::string::npos ? what : what.substr(tag + 2));
  }
  return false;
}

}  // namespace vlt
