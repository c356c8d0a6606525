// Google Benchmark cases: reading a DataFile into a list, writing it back and
// adding it up, at 1,000, 100,000 and 1,000,000 records, and cp of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_files.h"

namespace vlt::bench {
namespace {

// Input files are generated before the timed loops, so that setup stays out of the figures, and
// each case ends by turning its iteration count into a byte or record rate. A failure instead
// marks the case through SkipWithError, directly or by way of Fail, and returns before a rate is
// set. Output goes to fixed names in the scratch directory.
void Fail(benchmark::State& state, const char* what, int rc) {
  state.SkipWithError((std::string(what) + " failed with DOS code " + std::to_string(rc)).c_str());
}

void BM_ReadList(benchmark::State& state) {
  const std::string name = DataFileOf(state.range(0));
  for (auto _ : state) {
    RecordList list = CreateEmptyList(FileKind::DataFile);
    int rc = ReadDataFile(name, list);
    // Releasing the list is kept out of the read time, and comes before the rc check so that a
    // failed read frees its list too.
    state.PauseTiming();
    FreeList(list);
    state.ResumeTiming();
    if (rc != dos::kOk) return Fail(state, "reading", rc);
  }
  // The extra 1 counts the header: 1000 records move 1001 record sizes per iteration.
  state.SetBytesProcessed(state.iterations() * (state.range(0) + 1) * kDataFileRecordSize);
}

void BM_WriteFile(benchmark::State& state) {
  const std::string name = DataFileOf(state.range(0));
  RecordList list = CreateEmptyList(FileKind::DataFile);
  int rc = ReadDataFile(name, list);
  if (rc != dos::kOk) return Fail(state, "reading", rc);
  for (auto _ : state) {
    rc = WriteDataFile("OUT.DAT", list);
    // rc outlives the loop, so the failure is reported right after it, as the library requires of
    // a loop left early.
    if (rc != dos::kOk) break;
  }
  if (rc != dos::kOk) return Fail(state, "writing", rc);
  state.SetBytesProcessed(state.iterations() * (state.range(0) + 1) * kDataFileRecordSize);
}

void BM_Sums(benchmark::State& state) {
  RecordList list = CreateEmptyList(FileKind::DataFile);
  int rc = ReadDataFile(DataFileOf(state.range(0)), list);
  if (rc != dos::kOk) return Fail(state, "reading", rc);
  for (auto _ : state) benchmark::DoNotOptimize(SumList(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CopyWithCp(benchmark::State& state) {
  const std::string from = HostPath(DataFileOf(state.range(0)));
  const std::string to = HostPath("CP.DAT");
  for (auto _ : state) {
    if (!CopyWithCp(from, to)) return state.SkipWithError("cp failed");
    state.PauseTiming();
    // Untimed removal makes the next cp create a new file instead of overwriting one.
    std::remove(to.c_str());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * (state.range(0) + 1) * kDataFileRecordSize);
}

BENCHMARK(BM_ReadList)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFile)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sums)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWithCp)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlt::bench
