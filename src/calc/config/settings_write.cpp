// Writing the settings into the executable. The block is searched for
// backwards from the remembered BlockPosition (or from the end of the file)
// with the marker the program was loaded with; the search's end becomes the
// new BlockPosition. When the marker was found, the settings, that position
// included, are encoded over the block as loaded, and the whole block is written
// over the file's copy by patching a copy of the file and renaming it over the
// executable (a running program cannot be opened for writing), which keeps the
// file's date and time. Any failure leaves the file as it was, and the user is
// told that the settings hold for this run only.
#include "calc/config/settings.h"

#include <cstring>
#include <string>

#include "calc/config/config_windows.h"
#include "calc/config/settings_block.h"
#include "calc/data/dos_errors.h"
#include "calc/data/file_names.h"
#include "scramble/block_search.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kErrorRow = 12;

// Tells that the settings could not go into the executable (it lies outside every
// drive, or its write failed): they hold for this run only.
void ShowSettingsNotSaved(Toolkit& tk) {
  ShowBox(tk, win::kSettingsNotSaved,
          {"", " Settings cannot be saved;", " they hold for this run only", ""}, KeyWait(7),
          BoxBell::First);
}

// Searches the executable and patches the block in; a DOS code (0 also when no
// block was found, which writes nothing).
int PatchExecutable(CalcContext& c, const std::string& path) {
  const uint8_t* loaded = settings::ShippedBlock();
  DosFile f;
  int r = DosOpenRead(c.pf.dos, path, 1, f);
  if (r != dos::kOk) return r;
  BlockSearchResult found;
  r = FindBlockBackwards(f, c.settings.blockPosition, loaded + settings::kMarker,
                         settings::kMarkerSize, found);
  DosClose(f);
  if (r != dos::kOk) return r;
  c.settings.blockPosition = static_cast<int32_t>(found.positionAfter);
  if (!found.found) return dos::kOk;
  uint8_t block[kSettingsBlockSize];
  std::memcpy(block, loaded, kSettingsBlockSize);
  settings::EncodeSettings(c.settings, block);
  return DosPatchFile(c.pf.dos, path, found.markerAt, block, kSettingsBlockSize);
}

}  // namespace

void WriteSettings(CalcContext& c) {
  Toolkit& tk = c.tk;
  const std::string path = DosProgramPath(c.pf.dos);
  if (CheckProgramDrive(c, path) < 0) {
    ShowSettingsNotSaved(tk);
    return;
  }
  ShowBox(tk, win::kPleaseWait, {"", " Please wait...", ""}, kProgressBox);
  // After a final failure no diskette needs a reset: the DOS layer keeps no controller
  // state.
  const int r = RetryOnError(tk, kDosErrors, kErrorRow, [&] { return PatchExecutable(c, path); });
  CloseWindow(tk);
  if (r != dos::kOk) ShowSettingsNotSaved(tk);
}

}  // namespace vlt
