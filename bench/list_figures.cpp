// The headline figures of the record lists: reading and writing a
// million-record DataFile against cp of the same file, and the write against cp
// followed by a sync of the copy (the durability a created file gets), each the
// median of interleaved pairs; the sums at three list sizes; and the memory a
// read list takes. The files all lie in the one scratch directory, so both
// sides read from and write to the same file system, and the input is in the
// page cache for both (the warm-up pair reads it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_files.h"
#include "figures.h"
#include "platform/machine.h"
#include "platform/memory_blocks.h"

namespace vlt::bench {
namespace {

// The three measurements go in rounds of one pair each, for at least 90 seconds (the
// host disk's speed drifts over tens of seconds, and a median of a shorter stretch
// follows it) and at least 41 pairs each, on a noisy machine until each median is
// known to +-2 %, up to 1001 pairs. A round takes a third of a second or so.
constexpr int kPairs = 41;
constexpr int kMostPairs = 1001;
constexpr double kPrecision = 0.02;
constexpr double kSeconds = 90;

// Starts the process's resident high-water mark again from its present size, so the
// peak read at the end is this set's own and not that of the benchmarks before it.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Resident memory of the process in bytes, now and at its highest.
int64_t ResidentBytes() { return ProcKiloBytes("/proc/self/status", "VmRSS"); }
int64_t PeakResidentBytes() { return ProcKiloBytes("/proc/self/status", "VmHWM"); }

// Time per record of the sums at each list size: equal figures mean linear time.
void PrintSumsPerRecord() {
  for (int64_t n : {int64_t{1000}, int64_t{100000}, int64_t{1000000}}) {
    RecordList list = CreateEmptyList(FileKind::DataFile);
    if (ReadDataFile(DataFileOf(n), list) != dos::kOk) return;
    const int64_t repeats = 2000000 / n + 1;  // about two million records a run
    const Spread t = TimeRuns({[&] {
      for (int64_t i = 0; i < repeats; ++i) benchmark::DoNotOptimize(SumList(list));
    }});
    PrintFigure("sums_per_record_" + std::to_string(n), t.Scaled(1e9 / double(n * repeats)), "ns");
  }
}

}  // namespace

BENCH_FIGURES(ListFigures) {
  constexpr int64_t kRecords = 1000000;
  const std::string name = DataFileOf(kRecords);
  const std::string host = HostPath(name);
  SyncFile(host);  // no writeback of the generated file runs during the pairs
  const std::string copy = HostPath("CP.DAT");
  const std::string out = HostPath("OUT.DAT");
  int rc = dos::kOk;
  bool cpOk = true;
  // Memory is counted from here: blocks that lists of earlier benchmarks gave back are
  // returned to the system, so the first list below takes all of its own.
  ReleaseKeptBlocks();
  ResetPeakResident();
  const int64_t start = ResidentBytes();

  // Memory of one list of a million records, measured around its reading.
  RecordList source = CreateEmptyList(FileKind::DataFile);
  Keep(rc, ReadDataFile(name, source));
  const int64_t listBytes = ResidentBytes() - start;

  // After each run its file goes and the file system is settled, untimed, so no side
  // pays for the writeback or the journal of the one before it.
  auto removeCopy = [&] {
    std::remove(copy.c_str());
    SyncScratch();
  };
  const Timed cp{[&] { cpOk = CopyWithCp(host, copy) && cpOk; }, removeCopy};
  const Timed cpSync{[&] { cpOk = CopyWithCp(host, copy) && SyncFile(copy) && cpOk; }, removeCopy};
  RecordList list;
  const Timed read{[&] {
                     list = CreateEmptyList(FileKind::DataFile);
                     Keep(rc, ReadDataFile(name, list));
                   },
                   [&] { FreeList(list); }};  // releasing the list is not part of reading it
  const Timed write{[&] { Keep(rc, WriteDataFile("OUT.DAT", source)); },
                    [&] {
                      std::remove(out.c_str());  // each side writes a new file
                      SyncScratch();
                    }};
  const RunCount pairs{
      .runs = kPairs, .warmups = 1, .precision = kPrecision, .maxRuns = kMostPairs, .minSeconds = kSeconds};
  const std::vector<PairResult> all = RunPairsTogether({{read, cp}, {write, cp}, {write, cpSync}}, pairs);
  const PairResult& r = all[0];
  const PairResult& w = all[1];
  const PairResult& ws = all[2];
  const Spread sums = TimeRuns({[&] { benchmark::DoNotOptimize(SumList(source)); }});
  if (rc != dos::kOk || !cpOk) {
    std::printf("BENCH error %d dos-code (cp %s)\n", rc, cpOk ? "ok" : "failed");
    return;
  }
  PrintFigure("read_1m_vs_cp", r.ratio, "ratio");
  PrintFigure("write_1m_vs_cp", w.ratio, "ratio");
  PrintFigure("write_1m_vs_cp_sync", ws.ratio, "ratio");
  PrintFigure("read_1m", r.a, "s");
  PrintFigure("write_1m", ws.a, "s");
  PrintFigure("cp_1m", r.b, "s");
  PrintFigure("cp_sync_1m", ws.b, "s");
  PrintFigure("sums_1m", sums, "s");
  PrintSumsPerRecord();
  PrintValue("list_bytes_per_record_1m", static_cast<double>(listBytes) / kRecords, "bytes");
  PrintValue("peak_rss_1m", (PeakResidentBytes() - start) / (1024.0 * 1024.0), "MB");
}

}  // namespace vlt::bench
