// Message boxes: the one call that shows a box (its window, its lines with
// their colours, how it ends), the shared boxes and the catalogue of standard
// boxes. Question boxes return the upper-cased key; key-wait boxes the key read.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/window_spec.h"

namespace vlt {

// A row of a box: its text and the colour it is written in (0: the box's own).
struct BoxLine {
  BoxLine(const char* t) : text(t) {}
  BoxLine(std::string t, int c = 0) : text(std::move(t)), colour(c) {}
  std::string text;
  int colour = 0;
};

// How a box ends: it stays open for the caller (Open, or Progress, which hides the
// cursor), waits for a key after "Hit any key...", closes after a pause, or reads a
// one-key answer (Question leaves an extended key's scan code to be read and answers 0;
// WholeKeyQuestion reads an extended key whole and answers its scan code).
enum class BoxEnd : uint8_t { Open, Progress, KeyWait, Timed, Question, WholeKeyQuestion };

struct BoxEnding {
  BoxEnd kind;
  int value = 0;      // the indent of "Hit any key..." or the pause in milliseconds
  int keyColour = 0;  // the colour of "Hit any key..." (0: the box's own)
};

constexpr BoxEnding KeyWait(int indent, int keyColour = 0) {
  return {BoxEnd::KeyWait, indent, keyColour};
}
constexpr BoxEnding Timed(int ms) { return {BoxEnd::Timed, ms, 0}; }
constexpr BoxEnding kOpenBox{BoxEnd::Open};
constexpr BoxEnding kProgressBox{BoxEnd::Progress};
constexpr BoxEnding kQuestionBox{BoxEnd::Question};
constexpr BoxEnding kWholeKeyQuestionBox{BoxEnd::WholeKeyQuestion};

// When an error box rings the bell: as soon as it is open, or after its lines.
enum class BoxBell : uint8_t { None, First, AfterLines };

// Shows a box: hides the cursor unless the box asks a question or stays open for the
// caller, opens the window, writes the rows (each but the last ending its line), rings
// the bell where asked, and ends as asked. The key of a key-wait or question box, else 0.
uint8_t ShowBox(Toolkit& tk, const WindowSpec& window, const std::vector<BoxLine>& lines,
                BoxEnding ending, BoxBell bell = BoxBell::None);

uint8_t HitAnyKey(Toolkit& tk, int indent);  // closes the top window; the key read
bool AskAbortProgram(Toolkit& tk);           // true for Esc
void ShowPromptError(Toolkit& tk);
void ShowAccessFailed(Toolkit& tk);

// The catalogue.
void OpenCommandParsingError(Toolkit& tk, bool tall);     // open
uint8_t AskFileDoesNotExist(Toolkit& tk);                 // question
void OpenReadingBox(Toolkit& tk);                         // progress
void OpenWritingToDiskBox(Toolkit& tk, const std::string& fileName);  // pause 1000, progress
void ShowFileReadAndClosed(Toolkit& tk);                  // timed 600
void ShowFileCreatedAndClosed(Toolkit& tk);               // timed 700
void ShowNoData(Toolkit& tk);                             // key-wait
void OpenOutputFilePrompt(Toolkit& tk);                   // open, cursor after " >"
void OpenPartNumberMatch(Toolkit& tk);                    // open
uint8_t AskResequence(Toolkit& tk);                       // question
uint8_t AskMatch(Toolkit& tk, bool askMerge);             // question
void ShowNoDataLeft(Toolkit& tk);                         // key-wait

// "Y" and Enter: the yes of a question marked [DEFAULT = Y].
constexpr bool IsDefaultYes(uint8_t answer) { return answer == 'Y' || answer == key::kEnter; }

}  // namespace vlt
