// Start-up. The command line is checked before anything is drawn; only then
// is the console attached (a terminal console needs a terminal). A console
// without colours is a monochrome adapter in video mode 7.
#include "calc/shell/startup.h"

#include "calc/config/display_texts.h"
#include "calc/config/settings.h"
#include "calc/shell/command_line.h"
#include "calc/shell/screen_profile.h"
#include "calc/shell/title_windows.h"
#include "platform/process_output.h"
#include "toolkit/program_start.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kStartupPauseMs = 900;
constexpr int kAppendMinDosVersion = 400;
constexpr size_t kAppendPathLength = 79;
constexpr int kExitUsage = 1, kExitNoConsole = 2;

// The program-wide state as a fresh run has it.
void ResetProgramState(CalcContext& c) {
  c.shell = ShellState{};
  c.shell.dosVersion = DosVersion();
  c.data.loadedFileCount = 0;
  c.data.dataBase.name = "CHIP.BSE";
  c.data.dataBase.wasSaved = c.data.File(Slot::First).wasSaved = c.data.File(Slot::Second).wasSaved = false;
}

// The adapter, the start-up video mode and the APPEND search path.
void TakeInventory(CalcContext& c) {
  c.shell.startupVideoMode = TakeStartupInventory(c.pf);
  const std::string append =
      c.shell.dosVersion >= kAppendMinDosVersion ? DosAppendPath(c.pf.dos) : std::string();
  c.data.appendAvailable = !append.empty();
  c.data.appendPath = append.substr(0, kAppendPathLength);
}

// Video mode, snow checking, the main screen and the title windows.
void SetUpScreen(CalcContext& c, bool forcedMono) {
  Toolkit& tk = c.tk;
  tk.monoMode = DecideMonoMode(c.pf.screen.videoMode, c.pf.machine.adapterType, forcedMono);
  if (!tk.monoMode) {
    if (tk.colourSetting == 2 || tk.colourSetting == 3) c.pf.screen.videoMode = tk.colourSetting;
    tk.snowCheck = c.shell.snowOption;
  }
  DrawMainScreen(tk);
  OpenTitleWindows(tk, c.config);
}

}  // namespace

int StartCalculator(CalcContext& c, const std::vector<std::string>& params) {
  TakeDisplayTexts(c.tk, c.config);
  WriteStdout(DisplayTextOf(c.config, DisplayText::Banner) + "\n");
  if (c.tk.pf == nullptr) InitToolkit(c.tk, c.pf, CalculatorProfile());
  ResetProgramState(c);
  LoadSettings(c.tk, c.settings, c.config);

  const CommandLineOption option = ParseCommandLine(params);
  if (option == CommandLineOption::Usage) {
    ShowUsageText(c.pf);
    return kExitUsage;
  }
  c.shell.snowOption = option == CommandLineOption::SnowCheck;
  if (!AttachProgramConsole(c.pf, "VLT")) return kExitNoConsole;
  SaveStartupCursor(c.tk);
  TakeInventory(c);
  Pause(c.pf, kStartupPauseMs);
  SetUpScreen(c, option == CommandLineOption::Mono);

  c.data.dataBase.list = CreateEmptyList(FileKind::DataBase);
  c.data.File(Slot::First).list = CreateEmptyList(FileKind::DataFile);
  c.data.File(Slot::Second).list = CreateEmptyList(FileKind::DataFile);
  return -1;
}

}  // namespace vlt
