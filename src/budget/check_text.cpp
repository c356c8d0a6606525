#include "budget/check_text.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "budget/chunked_text.h"
#include "budget/text_append.h"

namespace vlt {

namespace {

// A check listed takes about this much text; going through a block for its checks costs
// about as much as writing them for a quarter of its lines.
constexpr size_t kCheckBytes = 100, kBlockCheckBytes = kLinesPerBlock * kCheckBytes / 4;

struct Form {
  CheckForm form;
  std::string before, after;
  std::vector<std::string> fileHead;  // what each file's checks begin with after `before`

  Form(const BudgetContext& c, CheckForm f, const std::string& jsonBefore) : form(f) {
    before = f == CheckForm::Text ? "  " : f == CheckForm::Error ? "vlt-budget: check: " : jsonBefore;
    after = f == CheckForm::Json ? "" : "\n";
    for (const BudgetFile& file : c.files) {
      std::string head;
      if (f == CheckForm::Json) {
        head = "{\"file\":";
        AppendJsonString(head, file.name);
        head += ",\"item\":";
      } else {
        head = file.name + " item ";
      }
      fileHead.push_back(std::move(head));
    }
  }

  // One check of a line, as CheckLine or the json object writes it.
  void Line(std::string& out, int file, const RecordNode& n, unsigned flag, double supply) const {
    char buf[2 * kPutRoom + kCheckMessageRoom];
    char* p = buf;
    auto put = [&p](std::string_view text) {
      std::memcpy(p, text.data(), text.size());
      p += text.size();
    };
    const bool json = form == CheckForm::Json;
    p = PutInteger(p, ItemNumber(n));
    put(json ? ",\"part\":\"" : " ");
    p = PutCp437(p, n.bytes + dfr::PartNumber, kPartNumberWidth, json);
    put(json ? "\",\"kind\":\"" : ": ");
    put(CheckKind(flag));
    put(json ? "\",\"message\":\"" : ": ");
    p = PutCheckMessage(p, flag, n, supply);  // plain text: nothing in it needs escaping
    if (json) put("\"}");
    out += before;
    out += fileHead[static_cast<size_t>(file)];
    out.append(buf, p);
    out += after;
  }

  void Rail(std::string& out, const BudgetCheck& k) const {
    out += before;
    if (form != CheckForm::Json) {
      out += CheckLine(k);
    } else {
      out += "{\"file\":";
      AppendJsonString(out, k.file);
      out += ",\"item\":null,\"part\":\"\",\"kind\":";
      AppendJsonString(out, k.kind);
      out += ",\"message\":";
      AppendJsonString(out, k.message);
      out += '}';
    }
    out += after;
  }
};

}  // namespace

size_t WriteChecks(const BudgetContext& c, CheckForm form, OutputSink& out, const std::string& jsonBefore) {
  const Form f(c, form, jsonBefore);
  size_t written = 0;
  // The first json object goes without the comma before it.
  auto deliver = [&](std::string_view text, size_t count) {
    if (count == 0) return true;
    if (written == 0 && form == CheckForm::Json) text.remove_prefix(1);
    written += count;
    return out.Write(text);
  };
  const std::vector<LineBlock>& blocks = c.fig.blocks;
  FormatInOrder(
      blocks.size(), kBlockCheckBytes,
      [&](size_t b, BlockText& t) {
        const LineBlock& block = blocks[b];
        const double supply = c.fig.supply[static_cast<size_t>(block.file)];
        ForEachLine(block, [&](const RecordNode& n) {
          const unsigned flags = LineCheckFlags(n, supply);
          if (flags == 0) return;
          for (const unsigned flag : kLineChecks) {
            if ((flags & flag) == 0) continue;
            f.Line(t.text, block.file, n, flag, supply);
            ++t.count;
          }
        });
      },
      [&](size_t, BlockText& t) { return deliver(t.text, t.count); });
  std::string rails;
  for (const BudgetCheck& k : c.fig.railChecks) {
    rails.clear();
    f.Rail(rails, k);
    deliver(rails, 1);
  }
  return written;
}

}  // namespace vlt
