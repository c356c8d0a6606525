// The catalogue of standard boxes: each opens its row of box_windows.h in its
// scheme and with its title and sound, writes its lines after an empty
// first line, and ends as its kind says (open, progress, timed, question or
// key-wait). Boxes that take no typed input hide the cursor first.
#include <algorithm>

#include "toolkit/box_endings.h"
#include "toolkit/box_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

// The box the calculator opens for a variable-constant command error; the caller writes it.
void OpenCommandParsingError(Toolkit& tk, bool tall) {
  OpenWindow(tk, tall ? win::kCommandParsingErrorTall : win::kCommandParsingError);
}

// Ask whether to create a missing file; AnswerKey holds the answer.
void AskFileDoesNotExist(Toolkit& tk) {
  OpenWindow(tk, win::kFileDoesNotExist);
  WriteLn(tk);
  WriteBoxLines(tk, {" File does not exist; ", " Create it anew?  [DEFAULT = Y]: "});
  ErrorBell(tk);
  AskQuestionKey(tk);
}

// The box shown while a file is read; the caller closes it.
void OpenReadingBox(Toolkit& tk) {
  HideCursor(tk);
  OpenWindow(tk, win::kReading);
  WriteLn(tk);
  Write(tk, "  Reading...");
}

// The box shown while a file is written, wide enough for its name; the caller closes it.
void OpenWritingToDiskBox(Toolkit& tk, const std::string& fileName) {
  int w = static_cast<int>(fileName.size());
  if (w < 20) w = 22;
  w = std::min(w, kScreenCols - 4);
  WindowSpec box = win::kWritingToDisk;
  box.x = (76 - w) / 2 + 1;
  box.width = w + 4;
  HideCursor(tk);
  OpenWindow(tk, box);
  WriteLn(tk);
  Write(tk, "  Writing to disk...");
  Pause(*tk.pf, 1000);
}

// A timed I/O notice.
static void ShowTimedNotice(Toolkit& tk, const WindowSpec& box, const char* text, int ms) {
  HideCursor(tk);
  OpenWindow(tk, box);
  WriteLn(tk);
  Write(tk, text);
  CloseAfterPause(tk, ms);
}

void ShowFileReadAndClosed(Toolkit& tk) {
  ShowTimedNotice(tk, win::kFileReadAndClosed, " File read and closed", 600);
}

void ShowFileCreatedAndClosed(Toolkit& tk) {
  ShowTimedNotice(tk, win::kFileCreatedAndClosed, " File created and closed", 700);
}

// Tell that the records are empty and wait for a key.
void ShowNoData(Toolkit& tk) {
  HideCursor(tk);
  OpenWindow(tk, win::kNoData);
  WriteLn(tk);
  WriteLn(tk, " No data, records are empty");
  ErrorBell(tk);
  HitAnyKey(tk, 8);
}

// The prompt box for an output file name; the cursor waits after " >".
void OpenOutputFilePrompt(Toolkit& tk) {
  OpenWindow(tk, win::kOutputFilePrompt);
  WriteLn(tk);
  Write(tk, " >");
}

// The box in which data entry shows a DataBase match; the caller writes it.
void OpenPartNumberMatch(Toolkit& tk) {
  OpenWindow(tk, win::kPartNumberMatch);
}

// Ask whether to resequence the item numbers; AnswerKey holds the answer.
void AskResequence(Toolkit& tk) {
  OpenWindow(tk, win::kResequence);
  WriteLn(tk);
  Write(tk, " Resequence Item numbers?  [DEFAULT = Y]:");
  AskQuestionKey(tk);
}

// Tell of a match shown above and, when asked for, whether to merge; AnswerKey holds the key.
void AskMatch(Toolkit& tk, bool askMerge) {
  OpenWindow(tk, win::kMatch);
  WriteLn(tk);
  if (askMerge) {
    WriteBoxLines(tk, {"  MATCH found; displayed above.", "  Merge?  [DEFAULT = N]: "});
  } else {
    Write(tk, "  MATCH found; displayed above.");
  }
  AskQuestionKey(tk);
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
