// The bytes vlt-budget writes, held fast: every format (text, csv, json, svg,
// the record export) over small files with every kind of check and awkward
// texts and magnitudes, compared with the files in tests/budget/outputs/; and
// over a generated file long enough to be cut into many pieces, compared by
// size and hash. The temporary directory's path is written as DIR.
// VLT_WRITE_OUTPUTS=1 writes the expected files anew from what the program
// gives (for a change of output that is meant).
#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "budget/text_append.h"
#include "budget_run.h"

namespace vlt::test {
namespace {

const std::string kOutputs = std::string(VLT_BUDGET_FIXTURES) + "/outputs/";

bool Rewriting() {
  const char* v = std::getenv("VLT_WRITE_OUTPUTS");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Replaced(const std::string& s, const std::string& from, const std::string& to) {
  std::string out;
  size_t done = 0;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, done)) {
    out.append(s, done, at - done).append(to);
    done = at + from.size();
  }
  return out.append(s, done);
}

// FNV-1a, 64 bits.
uint64_t Hash(const std::string& s) {
  uint64_t h = 14695981039346656037ull;
  for (const char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
  return h;
}

// Records that earn every line check, texts csv must quote and json escape (code page
// 437 symbols, a quote, a backslash, a comma, leading and trailing blanks), and currents
// at every engineering prefix and at the roundings between them.
const std::vector<ChipLine> kAll = {
    {1, "74HC00", "TI", 2, 6.0, 5.0, 10, 20, 14},
    {2, "LOWVCC", "ONSEMI", 1, 3.6, 5.0, 1, 2, 14},            // overdriven
    {3, "BACKWARD", "X", 3, 6.0, 5.0, 5, 2, 8},                // max below typ
    {4, "NOQTY", "X", 0, 6.0, 5.0, 1, 2, 8},                   // no quantity
    {5, "NEGQTY", "X", -2, 6.0, 5.0, 1, 2, 8},                 // no quantity, below 0
    {6, "UNKNOWN", "X", 1, 6.0, 5.0, 0, 0, 8},                 // no current
    {7, "\xE6PD7220", "M\x81NCHEN", 1, 6.0, 5.0, 0.001, 0.002, 40},
    {8, "SAY \"HI\"", "BACK\\SLASH", 1, 6.0, 5.0, 0.0000004, 0.000004, 8},
    {9, " LEADING", "A, B AND C", 4, 6.0, 5.0, 999.6, 1000, 14},
    {10, "\x01\x02\xB3\xC4", "\xDA\xBF", 1, 6.0, 5.0, 9.996, 99.96, 16},
    {11, "NEGATIVE", "X", 1, 6.0, 5.0, -2, 3, 8},
    {32767, "BIG", "X", 30000, 6.0, 5.0, 1e6, 2e6, 14},
    {12, "TINY", "X", 1, 6.0, 5.0, 0.000000004, 0.0000001, 8},
    {13, "ALLFOUR", "X", 0, 1.5, 5.0, 0, 0, 8},                // overdriven, no quantity, no current
    {14, "123456789012345", "123456789012", 7, 18.0, 5.0, 0.25, 0.75, 8},
};
// A second file at 12 V.
const std::vector<ChipLine> kTwelve = {{1, "LM324", "ST", 4, 32.0, 12.0, 70, 100, 14},
                                       {2, "LM7805", "ST", 1, 35.0, 12.0, 5, 8, 3},
                                       {3, "HOT", "ST", 1, 10.0, 12.0, 1, 2, 3}};

struct Outputs : BudgetTest {
  void SetUp() override {
    h.WriteDataFile("ALL.DAT", 5.0, kAll);
    h.WriteDataFile("TWELVE.DAT", 12.0, kTwelve);
    h.WriteDataFile("EMPTY.DAT", 5.0, {});
  }
  // A case's arguments with every FILE.DAT made a path in the temporary directory.
  std::vector<std::string> Args(const std::vector<std::string>& args) {
    std::vector<std::string> full;
    for (const std::string& a : args) full.push_back(a.find(".DAT") != std::string::npos ? h.dir.File(a) : a);
    return full;
  }
  std::string Shown(const std::string& s) { return Replaced(s, h.dir.path, "DIR"); }
};

// The current directory for a while. A Pareto chart is as wide as its title, whose
// width follows the glyphs of the files' names, so a chart is drawn from inside the
// temporary directory, of its files by their bare names, not of a path whose random
// letters change the width from run to run.
struct InDirectory {
  std::filesystem::path before = std::filesystem::current_path();
  explicit InDirectory(const std::string& dir) { std::filesystem::current_path(dir); }
  ~InDirectory() { std::filesystem::current_path(before); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;
};

struct Case {
  const char* name;
  std::vector<std::string> args;
};

TEST_F(Outputs, EveryFormatWritesTheBytesItWrote) {
  const Case cases[] = {
      {"text", {"ALL.DAT"}},
      {"csv", {"ALL.DAT", "--format", "csv"}},
      {"json", {"ALL.DAT", "--format", "json"}},
      {"svg", {"ALL.DAT", "--format", "svg"}},
      {"text_totals", {"ALL.DAT", "--totals"}},
      {"csv_totals", {"ALL.DAT", "--totals", "--format", "csv"}},
      {"json_totals", {"ALL.DAT", "--totals", "--format", "json"}},
      {"text_two", {"ALL.DAT", "TWELVE.DAT", "--vcc", "5"}},
      {"csv_two", {"ALL.DAT", "TWELVE.DAT", "--vcc", "5", "--format", "csv"}},
      {"json_two", {"ALL.DAT", "TWELVE.DAT", "--vcc", "5", "--format", "json"}},
      {"text_rails",
       {"ALL.DAT", "TWELVE.DAT", "--rails", "--supply-current", "2", "--vin", "9", "--limit-current", "0.1",
        "--limit-current", "TWELVE.DAT=1", "--limit-power", "100"}},
      {"csv_rails", {"ALL.DAT", "TWELVE.DAT", "--rails", "--vin", "9", "--limit-power", "1", "--format", "csv"}},
      {"json_rails",
       {"ALL.DAT", "TWELVE.DAT", "--rails", "--supply-current", "2", "--vin", "9", "--limit-current", "0.1",
        "--format", "json"}},
      {"svg_rails", {"ALL.DAT", "TWELVE.DAT", "--rails", "--format", "svg"}},
      {"text_strict", {"ALL.DAT", "--vcc", "3.3", "--strict", "--limit-current", "0.001", "--limit-power", "1e6"}},
      {"csv_strict", {"ALL.DAT", "--vcc", "3.3", "--strict", "--limit-current", "0.001", "--format", "csv"}},
      {"json_strict", {"ALL.DAT", "--totals", "--strict", "--limit-power", "0.001", "--format", "json"}},
      {"text_empty", {"EMPTY.DAT"}},
      {"csv_empty", {"EMPTY.DAT", "--format", "csv"}},
      {"json_empty", {"EMPTY.DAT", "--format", "json"}},
      {"export_csv", {"export", "ALL.DAT", "--format", "csv"}},
      {"export_json", {"export", "ALL.DAT", "--format", "json"}},
  };
  for (const Case& k : cases) {
    const bool chart = std::string(k.name).rfind("svg", 0) == 0;
    std::optional<InDirectory> in;
    if (chart) in.emplace(h.dir.path);
    const std::vector<std::string> args = chart ? k.args : Args(k.args);
    const BudgetResult r = RunVltBudget(args);
    const std::string got =
        "exit " + std::to_string(r.code) + "\n--- stdout\n" + Shown(r.out) + "--- stderr\n" + Shown(r.err);
    const std::string path = kOutputs + k.name + ".txt";
    if (Rewriting()) WriteFile(path, got);
    EXPECT_EQ(got, ReadFile(path)) << k.name;
    // Written to a file with -o, the same bytes.
    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end(), {"-o", h.dir.File(std::string(k.name) + ".out")});
    const BudgetResult f = RunVltBudget(toFile);
    EXPECT_EQ(f.code, r.code) << k.name;
    EXPECT_EQ(f.out, "") << k.name;
    EXPECT_EQ(h.ReadBytes(std::string(k.name) + ".out"), r.out) << k.name;
  }
}

// A long file of varied lines: every check, every prefix, now and then a text to quote.
std::vector<ChipLine> LongFile(int n) {
  static const char* const kParts[] = {"SN74LS00", "\xE6PD7220", "SAY \"HI\"", " PAD", "A,B", "LM358"};
  std::vector<ChipLine> lines;
  for (int i = 0; i < n; ++i) {
    const double scale = 1e-7 * static_cast<double>(int64_t{1} << (i % 37));
    lines.push_back({static_cast<int16_t>(i % 32767 + 1), kParts[i % 6], i % 5 == 0 ? "M\x81NCHEN" : "TI",
                     static_cast<int16_t>(i % 9 - 1), i % 17 == 0 ? 3.3 : 7.0, 5.0, (i % 23 == 0 ? 0 : 1 + i % 13) * scale,
                     (i % 23 == 0 ? 0 : 1 + i % 11) * scale, 14});
  }
  return lines;
}

TEST_F(Outputs, ALongFileCutIntoPiecesWritesTheSameBytes) {
  h.WriteDataFile("LONG.DAT", 5.0, LongFile(150000));
  const Case cases[] = {
      {"long_text", {"LONG.DAT"}},
      {"long_csv", {"LONG.DAT", "--format", "csv"}},
      {"long_json", {"LONG.DAT", "--format", "json"}},
      {"long_text_totals", {"LONG.DAT", "--totals"}},
      {"long_json_totals", {"LONG.DAT", "--totals", "--format", "json"}},
      {"long_two_text", {"LONG.DAT", "ALL.DAT", "--vcc", "5"}},
      {"long_two_json", {"ALL.DAT", "LONG.DAT", "--vcc", "5", "--format", "json"}},
      {"long_rails_csv", {"LONG.DAT", "TWELVE.DAT", "--rails", "--format", "csv"}},
  };
  std::string got;
  for (const Case& k : cases) {
    const BudgetResult r = RunVltBudget(Args(k.args));
    const std::string out = Shown(r.out), err = Shown(r.err);
    char line[160];
    std::snprintf(line, sizeof line, "%s exit %d out %zu %016" PRIx64 " err %zu %016" PRIx64 "\n", k.name, r.code,
                  out.size(), Hash(out), err.size(), Hash(err));
    got += line;
  }
  const std::string path = kOutputs + "long.txt";
  if (Rewriting()) WriteFile(path, got);
  EXPECT_EQ(got, ReadFile(path));
}

}  // namespace
}  // namespace vlt::test

namespace vlt::test {
namespace {

TEST_F(Outputs, ALongBudgetGoesOutInPiecesAsTheyAreFinished) {
  h.WriteDataFile("LONG.DAT", 5.0, LongFile(150000));
  for (const char* format : {"text", "csv", "json"}) {
    const std::vector<std::string> args = {h.dir.File("LONG.DAT"), "--format", format, "--limit-current", "0.001"};
    const BudgetResult kept = RunVltBudget(args);
    BudgetContext c;
    std::string out, err;
    size_t pieces = 0, largest = 0;
    c.writeOut = [&](std::string_view p) {
      out += p;
      ++pieces;
      largest = std::max(largest, p.size());
      return true;
    };
    c.writeErr = [&](std::string_view p) {
      err += p;
      return true;
    };
    EXPECT_EQ(RunBudget(c, args), kept.code) << format;
    // Nothing waits in the context but the closing messages; the pieces are small.
    EXPECT_TRUE(c.out.empty()) << format;
    EXPECT_EQ(out, kept.out) << format;
    EXPECT_EQ(err + c.err.Joined(), kept.err) << format;
    EXPECT_GT(pieces, 100u) << format;
    EXPECT_LT(largest, size_t{1} << 20) << format;
  }
}

TEST_F(Outputs, AFailedWriteEndsTheOutput) {
  h.WriteDataFile("LONG.DAT", 5.0, LongFile(150000));
  BudgetContext c;
  size_t pieces = 0;
  c.writeOut = [&](std::string_view) { return ++pieces < 3; };
  c.writeErr = [](std::string_view) { return true; };
  RunBudget(c, {h.dir.File("LONG.DAT"), "--format", "json"});
  // Nothing is tried after the failed write.
  EXPECT_EQ(pieces, 3u);
}

}  // namespace
}  // namespace vlt::test

namespace vlt::test {
namespace {

// Engineering units as log10 and pow give them: the choice of prefix the tables and
// comparisons must match at every edge.
std::string EngineeringByLogarithm(double v) {
  static const char* const kPrefixes[] = {"p", "n", "\u00B5", "m", "", "k", "M", "G"};
  if (v == 0 || !std::isfinite(v)) return std::string(v == 0 ? "0.00 " : "? ") + "A";
  int group = static_cast<int>(std::floor(std::log10(std::fabs(v)) / 3));
  group = group < -4 ? -4 : group > 3 ? 3 : group;
  for (;;) {
    const double m = v / std::pow(10.0, 3 * group);
    const double a = std::fabs(m);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::fixed, a < 9.995 ? 2 : a < 99.95 ? 1 : 0);
    if (a >= 999.5 && group < 3) {
      ++group;
      continue;
    }
    return std::string(buf, r.ptr) + " " + kPrefixes[group + 4] + "A";
  }
}

TEST(EngineeringUnits, EveryPrefixAndEveryEdgeAsTheLogarithmGivesThem) {
  std::vector<double> values;
  for (int e = -16; e <= 13; ++e) {
    const double ten = std::pow(10.0, e);
    for (const double m : {1.0, 9.995, 9.9949999, 99.95, 99.949999, 999.5, 999.49999, 2.5, 0.5})
      for (const double x : {m * ten, std::nextafter(m * ten, 0.0), std::nextafter(m * ten, 1e300)}) {
        values.push_back(x);
        values.push_back(-x);
      }
  }
  uint64_t seed = 88172645463325252ull;
  for (int i = 0; i < 200000; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    values.push_back(std::ldexp(static_cast<double>(seed >> 11), static_cast<int>(seed % 120) - 100 - 53));
  }
  // The largest a line can carry: 32767 chips at the largest Real6 current.
  values.insert(values.end(), {0.0, -0.0, INFINITY, -INFINITY, NAN, 5.6e39, -5.6e39, 5e-324});
  for (const double v : values) ASSERT_EQ(EngineeringText(v, "A"), EngineeringByLogarithm(v)) << v;
}

}  // namespace
}  // namespace vlt::test
