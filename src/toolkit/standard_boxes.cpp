// The catalogue of standard boxes: each opens its row of box_windows.h in its
// scheme and with its title and sound, writes its lines after an empty
// first line, and ends as its kind says (open, progress, timed, question or
// key-wait). Boxes that take no typed input hide the cursor first.
#include <algorithm>

#include "toolkit/box_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

// The box the calculator opens for a variable-constant command error; the caller writes it.
void OpenCommandParsingError(Toolkit& tk, bool tall) {
  OpenWindow(tk, tall ? win::kCommandParsingErrorTall : win::kCommandParsingError);
}

// Ask whether to create a missing file; the upper-cased answer.
uint8_t AskFileDoesNotExist(Toolkit& tk) {
  return ShowBox(tk, win::kFileDoesNotExist,
                 {"", " File does not exist; ", " Create it anew?  [DEFAULT = Y]: "}, kQuestionBox,
                 BoxBell::AfterLines);
}

// The box shown while a file is read; the caller closes it.
void OpenReadingBox(Toolkit& tk) { ShowBox(tk, win::kReading, {"", "  Reading..."}, kProgressBox); }

// The box shown while a file is written, wide enough for its name; the caller closes it.
void OpenWritingToDiskBox(Toolkit& tk, const std::string& fileName) {
  int w = static_cast<int>(fileName.size());
  if (w < 20) w = 22;
  w = std::min(w, kScreenCols - 4);
  WindowSpec box = win::kWritingToDisk;
  box.x = (76 - w) / 2 + 1;
  box.width = w + 4;
  ShowBox(tk, box, {"", "  Writing to disk..."}, kProgressBox);
  Pause(*tk.pf, 1000);
}

void ShowFileReadAndClosed(Toolkit& tk) {
  ShowBox(tk, win::kFileReadAndClosed, {"", " File read and closed"}, Timed(600));
}

void ShowFileCreatedAndClosed(Toolkit& tk) {
  ShowBox(tk, win::kFileCreatedAndClosed, {"", " File created and closed"}, Timed(700));
}

// Tell that the records are empty and wait for a key.
void ShowNoData(Toolkit& tk) {
  ShowBox(tk, win::kNoData, {"", " No data, records are empty", ""}, KeyWait(8),
          BoxBell::AfterLines);
}

// The prompt box for an output file name; the cursor waits after " >".
void OpenOutputFilePrompt(Toolkit& tk) {
  ShowBox(tk, win::kOutputFilePrompt, {"", " >"}, kOpenBox);
}

// The box in which data entry shows a DataBase match; the caller writes it.
void OpenPartNumberMatch(Toolkit& tk) {
  OpenWindow(tk, win::kPartNumberMatch);
}

// Ask whether to resequence the item numbers; the upper-cased answer.
uint8_t AskResequence(Toolkit& tk) {
  return ShowBox(tk, win::kResequence, {"", " Resequence Item numbers?  [DEFAULT = Y]:"},
                 kQuestionBox);
}

// Tell of a match shown above and, when asked for, whether to merge; the upper-cased key.
uint8_t AskMatch(Toolkit& tk, bool askMerge) {
  if (!askMerge)
    return ShowBox(tk, win::kMatch, {"", "  MATCH found; displayed above."}, kQuestionBox);
  return ShowBox(tk, win::kMatch,
                 {"", "  MATCH found; displayed above.", "  Merge?  [DEFAULT = N]: "},
                 kQuestionBox);
}

// Tell that the editing session ended with no data left, inside a blinking rectangle.
void ShowNoDataLeft(Toolkit& tk) {
  HideCursor(tk);
  OpenWindow(tk, win::kNoDataLeft);
  ErrorBell(tk);
  const uint8_t boxAttr = TextAttr(tk);
  SetTextColour(tk, 140);
  const uint8_t rect = TextAttr(tk);
  PutText(tk, 4, 2, "\xDA" + std::string(46, '\xC4') + "\xBF", rect);
  PutText(tk, 4, 3, "\xB3", rect);
  PutText(tk, 51, 3, "\xB3", rect);
  PutText(tk, 4, 4, "\xC0" + std::string(46, '\xC4') + "\xD9", rect);
  SetTextAttr(tk, boxAttr);
  WriteAt(tk, 6, 3, "No data left in list;  editing session ended");
  GotoXY(tk, 1, 4);
  HitAnyKey(tk, 21);
}

}  // namespace vlt
