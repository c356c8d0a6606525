// Writing the settings into the executable. The block is searched for
// backwards from the remembered BlockPosition (or from the end of the file)
// with the marker the program was loaded with; the search's end becomes the
// new BlockPosition. When the marker was found, the block is patched from what
// the file holds there now, under the file's lock: each setting this run changed
// since it loaded or last wrote them is encoded over it, that position included,
// and the others keep what another copy of the program may have written since.
// The patch copies the file and renames the copy over the executable (a running
// program cannot be opened for writing), which keeps the file's date and time. Any failure leaves the file as it was, and the user is
// told that the settings hold for this run only.
#include "calc/config/settings.h"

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
int PatchExecutable(Dos& d, Settings& now, ConfigState& config, const std::string& path) {
  const uint8_t* loaded = settings::ShippedBlock();
  DosFile f;
  int r = DosOpenRead(d, path, 1, f);
  if (r != dos::kOk) return r;
  BlockSearchResult found;
  r = FindBlockBackwards(f, now.blockPosition, loaded, settings::kMarkerSize, found);
  DosClose(f);
  if (r != dos::kOk) return r;
  now.blockPosition = static_cast<int32_t>(found.positionAfter);
  if (!found.found) return dos::kOk;
  r = DosPatchFileWith(d, path, found.markerAt, kSettingsBlockSize, [&](uint8_t* block) {
    settings::EncodeChangedSettings(config.lastWritten, now, block);
  });
  if (r == dos::kOk) config.lastWritten = now;
  return r;
}

}  // namespace

void WriteSettings(Toolkit& tk, Settings& settings, ConfigState& config) {
  Dos& d = tk.pf->dos;
  const std::string path = DosProgramPath(d);
  if (CheckProgramDrive(tk, path) < 0) {
    ShowSettingsNotSaved(tk);
    return;
  }
  ShowBox(tk, win::kPleaseWait, {"", " Please wait...", ""}, kProgressBox);
  // After a final failure no diskette needs a reset: the DOS layer keeps no controller
  // state.
  const int r = RetryOnError(tk, kDosErrors, kErrorRow, [&] { return PatchExecutable(d, settings, config, path); });
  CloseWindow(tk);
  if (r != dos::kOk) ShowSettingsNotSaved(tk);
}

}  // namespace vlt
