// A toolkit on the headless console with the calculator's profile: colour
// display, video mode 3, ColourSetting 3, both sounds as a test sets them.
#pragma once
#include <gtest/gtest.h>

#include "calc/config/display_texts.h"
#include "calc/shell/screen_profile.h"
#include "platform/platform.h"
#include "support/screen_test.h"
#include "toolkit/toolkit.h"

namespace vlt::test {

struct ToolkitTest : ::testing::Test {
  Platform pf;
  HeadlessConsole con;
  Toolkit tk;

  ToolkitTest() {
    pf.console = &con;
    InitToolkit(tk, pf, CalculatorProfile());
    SetMainScreenTexts(tk, DescrambleDisplayTexts());
    FailOnExhaustedKeys(con);
  }
  Screen& s() { return pf.screen; }
  // Fill the screen with a pattern so that restored cells can be told from blanks.
  void Pattern() {
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c)
        PutCell(pf.screen, c, r, Cell{static_cast<uint8_t>('A' + (r * 7 + c) % 26),
                                      static_cast<uint8_t>((r + c) % 128)});
  }
};

// Every cell of two screens is the same.
inline ::testing::AssertionResult SameCells(const Screen& a, const Screen& b) {
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      if (!(GetCell(a, c, r) == GetCell(b, c, r)))
        return ::testing::AssertionFailure()
               << "cell " << c << "," << r << " differs\n" << DumpScreen(b);
  return ::testing::AssertionSuccess();
}

}  // namespace vlt::test
