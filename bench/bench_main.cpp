// The benchmark program: the Google Benchmark report, then one line per
// headline figure, "BENCH <name> <value> <unit>", measured here directly:
// reading and writing a million-record DataFile as speed relative to cp of the
// same file (higher is better), the sums, and the memory a read list takes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bench_files.h"
#include "render_bench.h"

namespace vlt::bench {
namespace {

constexpr int kRepeats = 5;

// The fastest of repeats runs of op, in seconds; after each run, untimed, after().
template <typename Op, typename After>
double Fastest(Op op, After after, int repeats = kRepeats) {
  double best = 1e30;
  for (int i = 0; i < repeats; ++i) {
    const double t0 = Now();
    op();
    best = std::min(best, Now() - t0);
    after();
  }
  return best;
}

template <typename Op>
double Fastest(Op op, int repeats = kRepeats) {
  return Fastest(op, [] {}, repeats);
}

// Resident memory of the process in bytes.
int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void Figure(const char* name, double value, const char* unit) {
  std::printf("BENCH %s %.3g %s\n", name, value, unit);
}

// Time per record of the sums at each list size: equal figures mean linear time.
void PrintSumsPerRecord() {
  for (int64_t n : {int64_t{1000}, int64_t{100000}, int64_t{1000000}}) {
    RecordList list = CreateEmptyList(FileKind::DataFile);
    if (ReadDataFile(DataFileOf(n), list) != dos::kOk) return;
    const int repeats = static_cast<int>(20000000 / n) + 5;
    const double t = Fastest([&] { benchmark::DoNotOptimize(SumList(list)); }, repeats);
    const std::string name = "sums_per_record_" + std::to_string(n);
    Figure(name.c_str(), t / n * 1e9, "ns");
  }
}

void PrintHeadlineFigures() {
  constexpr int64_t kRecords = 1000000;
  const std::string name = DataFileOf(kRecords);
  const std::string host = HostPath(name);
  const std::string copy = HostPath("CP.DAT");
  bool cpOk = true;
  auto removeCopy = [&] { std::remove(copy.c_str()); };
  const double cp = Fastest([&] { cpOk = CopyWithCp(host, copy) && cpOk; }, removeCopy);
  // cp followed by a sync of the copy: the durability the DOS layer gives a created file.
  const double cpSync = Fastest([&] { cpOk = CopyWithCp(host, copy) && SyncFile(copy) && cpOk; },
                                removeCopy);

  // Memory of one list of a million records, measured around its reading.
  const int64_t before = ResidentBytes();
  RecordList list = CreateEmptyList(FileKind::DataFile);
  int rc = ReadDataFile(name, list);
  const int64_t listBytes = ResidentBytes() - before;
  const double sums = Fastest([&] { benchmark::DoNotOptimize(SumList(list)); });
  const double write = Fastest([&] { rc = rc != dos::kOk ? rc : WriteDataFile("OUT.DAT", list); });
  FreeList(list);  // its memory is not measured again below
  RecordList l;
  const double read = Fastest(
      [&] {
        l = CreateEmptyList(FileKind::DataFile);
        rc = rc != dos::kOk ? rc : ReadDataFile(name, l);
      },
      [&] { FreeList(l); });  // releasing the list is not part of reading it
  if (rc != dos::kOk || !cpOk) {
    std::printf("BENCH error %d dos-code (cp %s)\n", rc, cpOk ? "ok" : "failed");
    return;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Figure("read_1m_vs_cp", cp / read, "ratio");
  Figure("write_1m_vs_cp", cp / write, "ratio");
  Figure("write_1m_vs_cp_sync", cpSync / write, "ratio");
  Figure("read_1m", read, "s");
  Figure("write_1m", write, "s");
  Figure("cp_1m", cp, "s");
  Figure("cp_sync_1m", cpSync, "s");
  Figure("sums_1m", sums, "s");
  PrintSumsPerRecord();
  Figure("list_bytes_per_record_1m", static_cast<double>(listBytes) / kRecords, "bytes");
  Figure("peak_rss_1m", usage.ru_maxrss / 1024.0, "MB");
}

}  // namespace
}  // namespace vlt::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vlt::bench::PrintHeadlineFigures();
  PrintRenderBenchFigures();
  return 0;
}
