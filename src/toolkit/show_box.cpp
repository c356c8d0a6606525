// The one way a box is shown: its window opened from its row of a table, its
// rows written in their colours, the error bell where the box rings it, and
// its ending (open for the caller, a key after "Hit any key...", a pause, or a
// one-key answer, of one code or a whole key).
#include "toolkit/box_endings.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

// Boxes that take no typed input hide the cursor; CloseWindow shows it again.
bool HidesCursor(BoxEnd end) {
  return end == BoxEnd::Progress || end == BoxEnd::KeyWait || end == BoxEnd::Timed;
}

// Writes the rows, each but the last ending its line, each in its own colour.
void WriteRows(Toolkit& tk, const std::vector<BoxLine>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const BoxLine& line = lines[i];
    const uint8_t boxAttr = TextAttr(tk);
    if (line.colour != 0) SetTextColour(tk, line.colour);
    if (i + 1 < lines.size())
      WriteLn(tk, line.text);
    else
      Write(tk, line.text);
    if (line.colour != 0) SetTextAttr(tk, boxAttr);
  }
}

}  // namespace

uint8_t ShowBox(Toolkit& tk, const WindowSpec& window, const std::vector<BoxLine>& lines,
                BoxEnding ending, BoxBell bell) {
  if (HidesCursor(ending.kind)) HideCursor(tk);
  OpenWindow(tk, window);
  if (bell == BoxBell::First) ErrorBell(tk);
  WriteRows(tk, lines);
  if (bell == BoxBell::AfterLines) ErrorBell(tk);
  switch (ending.kind) {
    case BoxEnd::Open:
    case BoxEnd::Progress:
      return 0;
    case BoxEnd::KeyWait:
      if (ending.keyColour != 0) SetTextColour(tk, ending.keyColour);
      return HitAnyKey(tk, ending.value);
    case BoxEnd::Timed:
      CloseAfterPause(tk, ending.value);
      return 0;
    case BoxEnd::Question:
      return AskQuestionKey(tk);
    case BoxEnd::WholeKeyQuestion: {
      const uint8_t key = UpCaseKey(KeptCode(ReadWholeKey(tk)));
      CloseWindow(tk);
      return key;
    }
  }
  return 0;
}

}  // namespace vlt
