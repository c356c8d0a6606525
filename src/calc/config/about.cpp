// The calculator's About box: the shared box in the calculator's layout, its
// title lines, logo and maker line being display texts kept scrambled.
#include "calc/config/about.h"

#include "calc/config/config_windows.h"
#include "calc/config/display_texts.h"
#include "toolkit/about_box.h"

namespace vlt {

namespace {
constexpr AboutLayout kCalculatorAbout{win::kAbout, 5, 43, 10};
constexpr int kYellow = 14, kWhite = 15, kLightCyan = 11;
}  // namespace

void ShowAbout(Toolkit& tk, const ConfigState& config, const MachineInfo& machine) {
  auto text = [&config](DisplayText id) { return DisplayTextOf(config, id); };
  const std::vector<AboutText> texts = {
      {10, 6, kYellow, text(DisplayText::AboutTitle1)},
      {12, 7, kWhite, text(DisplayText::AboutTitle2)},
      {9, 3, kYellow, text(DisplayText::AboutLogo1)},
      {9, 4, kYellow, text(DisplayText::AboutLogo2)},
      {9, 5, kYellow, text(DisplayText::AboutLogo3)},
      {1, 18, kLightCyan, text(DisplayText::AboutMaker)},
  };
  ShowAboutBox(tk, kCalculatorAbout, texts, machine);
}

}  // namespace vlt
