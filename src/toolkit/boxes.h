// Standard message boxes: key-wait, timed, question, open and progress boxes.
// Question boxes leave the upper-cased key in tk.answerKey.
#pragma once
#include <string>

#include "toolkit/toolkit.h"

namespace vlt {

void HitAnyKey(Toolkit& tk, int indent);   // closes the top window
bool AskAbortProgram(Toolkit& tk);          // true for Esc
void ShowPromptError(Toolkit& tk);
void ShowAccessFailed(Toolkit& tk);

// The catalogue.
void OpenCommandParsingError(Toolkit& tk, bool tall);     // open
void AskFileDoesNotExist(Toolkit& tk);                    // question
void OpenReadingBox(Toolkit& tk);                         // progress
void OpenWritingToDiskBox(Toolkit& tk, const std::string& fileName);  // pause 1000, progress
void ShowFileReadAndClosed(Toolkit& tk);                  // timed 600
void ShowFileCreatedAndClosed(Toolkit& tk);               // timed 700
void ShowNoData(Toolkit& tk);                             // key-wait
void OpenOutputFilePrompt(Toolkit& tk);                   // open, cursor after " >"
void OpenPartNumberMatch(Toolkit& tk);                    // open
void AskResequence(Toolkit& tk);                          // question
void AskMatch(Toolkit& tk, bool askMerge);                // question
void ShowNoDataLeft(Toolkit& tk);                         // key-wait

}  // namespace vlt
