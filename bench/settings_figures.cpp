// The settings write into an executable: the backward search for the block in
// a file of the built calculator's size, from the end as the first write of a
// fresh program makes it and from the remembered position as every later
// one, and the whole patch by rename (copy, patch, sync, rename). The block
// sits near the start of the file, as in the built program, so the first
// search reads almost all of it.
#include <string>
#include <vector>

#include "bench_files.h"
#include "calc/config/settings_block.h"
#include "figures.h"
#include "scramble/block_search.h"

namespace vlt::bench {
namespace {

constexpr int64_t kProgramBytes = 10 << 20;
constexpr int64_t kBlockAt = 360 << 10;

// Writes the stand-in executable once; returns its DOS name.
std::string ProgramFile() {
  static const std::string name = [] {
    std::string bytes(static_cast<size_t>(kProgramBytes), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 24);
    bytes.replace(static_cast<size_t>(kBlockAt), kSettingsBlockSize,
                  reinterpret_cast<const char*>(settings::ShippedBlock()), kSettingsBlockSize);
    FILE* f = std::fopen(HostPath("VLT").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return std::string("VLT");
  }();
  return name;
}

// Searches from a position; the marker position found (0 when not found).
int64_t Search(int64_t from) {
  DosFile f;
  BlockSearchResult r;
  if (DosOpenRead(TheScratch().dos, ProgramFile(), 1, f) != dos::kOk) return 0;
  FindBlockBackwards(f, from, settings::ShippedBlock(), settings::kMarkerSize, r);
  DosClose(f);
  return r.markerAt;
}

}  // namespace

BENCH_FIGURES(SettingsFigures) {
  if (Search(0) != kBlockAt) return;
  PrintFigure("settings_search_fresh", TimeRuns({[] { Search(0); }, {}}).Scaled(1e3), "ms");
  PrintFigure("settings_search_remembered",
              TimeRuns({[] { Search(kBlockAt + settings::kMarkerSize); }, {}}).Scaled(1e3), "ms");
  std::vector<uint8_t> block(settings::ShippedBlock(), settings::ShippedBlock() + kSettingsBlockSize);
  PrintFigure("settings_write",
              TimeRuns({[&] {
                DosPatchFile(TheScratch().dos, ProgramFile(), kBlockAt, block.data(), block.size());
              }, {}}).Scaled(1e3),
              "ms");
}

}  // namespace vlt::bench
