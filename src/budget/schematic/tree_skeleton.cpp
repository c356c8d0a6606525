/*
 * Turns an import plan into the text of a TOML power tree. Build first goes through the
 * converters, keeps those that form no loop and records in producer which node feeds each net.
 * Rails still without a producer become sources, so converters and loads can look up their feeding
 * node in the same map. The sections collect in separate strings and are joined at the end, with
 * the converters set aside commented out.
 */
#include "budget/schematic/tree_skeleton.h"

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "budget/schematic/rail_names.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The text with every byte that is not part of well-formed UTF-8 as '?': TOML is UTF-8.
std::string Utf8Text(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 starts 2 bytes, 0xE2 starts 3. A stray
    // continuation byte such as 0x80 gives 0.
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) >> 6) == 2;
    // Refuses what the bit patterns alone let through: overlong forms, the surrogates U+D800 to
    // U+DFFF and values above U+10FFFF.
    if (ok && n > 1) ok = b >= 0xC2 && !(b == 0xE0 && static_cast<unsigned char>(s[i + 1]) < 0xA0) &&
                          !(b == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) &&
                          !(b == 0xF0 && static_cast<unsigned char>(s[i + 1]) < 0x90) && b <= 0xF4 &&
                          !(b == 0xF4 && static_cast<unsigned char>(s[i + 1]) >= 0x90);
    out += ok ? s.substr(i, n) : "?";
    // A bad sequence moves on by one byte only, so a valid character right after it is kept.
    i += ok ? n : 1;
  }
  return out;
}

// A comment's text on one line.
std::string CommentText(const std::string& s) {
  std::string c;
  // A newline left in the text would end the comment and turn the rest into TOML.
  for (const char ch : Utf8Text(s)) c += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? ' ' : ch;
  return c;
}

// A TOML basic string.
std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (const char ch : Utf8Text(s)) {
    if (ch == '"' || ch == '\\') q += '\\';
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) {
      static const char hex[] = "0123456789ABCDEF";
      q += "\\u00";
      q += hex[(ch >> 4) & 0xF];
      q += hex[ch & 0xF];
    } else {
      q += ch;
    }
  }
  return q + "\"";
}

std::string Number(double v) {
  // The loop below stops once the point itself is gone, so zeros before it stay: 10.0000 becomes
  // 10, and 3.3000 becomes 3.3.
  std::string s = FormatFixed(std::fabs(v), 0, 4);
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
  return s;
}

// A bare TOML key of lower-case letters, digits and _.
std::string Key(const std::string& text) {
  std::string k;
  for (const char ch : text)
    k += std::isalnum(static_cast<unsigned char>(ch)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(ch))) : '_';
  return k.empty() ? "node" : k;
}

struct Skeleton {
  const ImportPlan& plan;
  std::map<std::string, const Rail*> rails;      // net: rail
  std::map<std::string, std::string> producer;   // net: the node that feeds it
  // Shared by sources, converters and loads, so a name given in from or on means one node.
  std::set<std::string> names;
  std::string sources, converters, loads, review;

  std::string Unique(std::string name) {
    const std::string base = name;
    for (int k = 2; names.count(name) != 0; ++k) name = base + "_" + std::to_string(k);
    names.insert(name);
    return name;
  }
  // Whether the node of net is fed, up the chain of producers, from the rail `to`.
  bool FedFrom(const std::string& net, const std::string& to, const std::map<std::string, std::string>& fromOf) {
    // With 5V fed from 12V and 3V3 from 5V, the walk from 3V3 passes 5V and reaches 12V, so a
    // converter from 3V3 to 12V would close a loop.
    std::string at = net;
    // The bound ends the walk even on a cyclic map, and running out of steps counts as fed.
    for (size_t steps = 0; steps <= fromOf.size(); ++steps) {
      if (at == to) return true;
      const auto f = fromOf.find(at);
      if (f == fromOf.end()) return false;
      at = f->second;
    }
    return true;
  }
  std::string ConverterBlock(const Converter& c, const std::string& name, const std::string& from) {
    // This throws for a net that is not a rail, so a converter's output must be among the plan's
    // rails.
    const double vout = rails.at(c.to)->volts;
    std::string b = "[converters." + name + "]  # " + CommentText(c.part->reference + " " + c.part->value + ": " + c.from + " to " + c.to) + "\n";
    b += "kind = " + Quoted(c.switcher ? "switcher" : "ldo") + "\n";
    b += "from = " + Quoted(from) + "\n";
    b += "vout = " + Number(vout) + "\n";
    if (c.switcher) {
      b += "efficiency = 0.85  # TODO: set it from the datasheet (a number, or [[output A, efficiency], ...])\n";
    } else {
      b += "dropout = 0.3  # TODO: the dropout voltage (V) from the datasheet\n";
      b += "quiescent = 0  # TODO: the quiescent current (A) from the datasheet\n";
    }
    b += "# theta_ja = 100  # TODO: degrees C/W of its package, for its junction temperature\n";
    return b;
  }

  std::string Build(const std::string& schematic, const std::string& datafileDir) {
    for (const Rail& r : plan.rails) rails[r.net] = &r;
    // Regulators first, so a rail's producer is known before the sources are.
    std::map<std::string, std::string> fromOf;  // net: the net its converter is fed from
    std::vector<std::pair<const Converter*, std::string>> placed;
    std::vector<std::tuple<const Converter*, std::string, const char*>> reviewed;  // and why
    for (const Converter& c : plan.converters) {
      const std::string name = Unique(Key(c.part->reference + (CountFor(c.part) > 1 ? "_" + RailFileStem(c.to) : "")));
      // The first acceptable regulator of a rail wins, so the plan's order matters. One set aside
      // is not entered in producer, and its output rail becomes a source if nothing else feeds it.
      if (c.alsoLoad || fromOf.count(c.to) != 0 || FedFrom(c.from, c.to, fromOf)) {
        reviewed.emplace_back(&c, name, c.alsoLoad ? "it is also a load on other rails (an internal regulator?)"
                                        : fromOf.count(c.to) != 0 ? "a second regulator of the same rail"
                                                                  : "it would close a loop of regulators");
        continue;
      }
      fromOf[c.to] = c.from;
      producer[c.to] = name;
      placed.push_back({&c, name});
    }
    for (const Rail& r : plan.rails) {
      if (producer.count(r.net) != 0) continue;
      const std::string name = Unique("in_" + Key(RailFileStem(r.net)));
      producer[r.net] = name;
      sources += "[sources." + name + "]  # the rail " + CommentText(r.net) + ", fed from outside the board\n";
      sources += "voltage = " + Number(r.volts) + "\n";
      sources += "# current_limit = 1  # TODO: what the supply gives (A)\n\n";
    }
    // Written only now that producer is complete, since a converter may be fed by a source or by a
    // converter later in the plan.
    for (const auto& [c, name] : placed) converters += ConverterBlock(*c, name, producer.at(c->from)) + "\n";
    for (const auto& [c, name, why] : reviewed) {
      review += "# " + std::string(why) + ": review it before taking it in\n";
      const std::string block = ConverterBlock(*c, name, producer.at(c->from));
      // The block ends in a newline, so find succeeds on each pass. Prefixing each line keeps the
      // whole table out of the parsed tree.
      for (size_t at = 0; at < block.size();) {
        const size_t end = block.find('\n', at);
        review += "# " + block.substr(at, end - at) + "\n";
        at = end + 1;
      }
      review += "\n";
    }
    for (const Rail& r : plan.rails) {
      if (r.datafile.empty()) continue;
      loads += "[loads." + Unique("chips_" + Key(RailFileStem(r.net))) + "]  # the chips on " + CommentText(r.net) + "\n";
      loads += "on = " + Quoted(producer.at(r.net)) + "\n";
      loads += "datafile = " + Quoted(datafileDir.empty() ? r.datafile : datafileDir + "/" + r.datafile) + "\n\n";
    }
    // ambient has to stand before the first table header, as TOML puts a key that follows a header
    // into that table.
    std::string out = "# The power tree of " + CommentText(schematic) + ", as vlt-budget import wrote it from the schematic.\n"
                      "# Set what a # TODO asks from the datasheets, then: vlt-budget tree THIS.toml\n"
                      "ambient = 25  # degrees C\n\n";
    out += sources + converters + loads;
    if (!review.empty()) out += "# To review:\n\n" + review;
    while (out.size() > 1 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n') out.pop_back();
    return out;
  }
  // Counts converters set aside too, so the names of a part with several outputs carry the rail
  // whichever of them are kept.
  int CountFor(const SchPart* p) const {
    int n = 0;
    for (const Converter& c : plan.converters) n += c.part == p;
    return n;
  }
};

}  // namespace

std::string TreeSkeleton(const ImportPlan& plan, const std::string& schematic, const std::string& datafileDir) {
  return Skeleton{plan, {}, {}, {}, {}, {}, {}, {}}.Build(schematic, datafileDir);
}

}  // namespace vlt
