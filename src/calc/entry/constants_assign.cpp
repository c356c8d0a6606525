// The VARIABLE CONSTANTS ASSIGNMENT dialog: the menu of command digits, the
// command prompt, the checking boxes, and then the command applied character
// by character: 1, 2 and 3 ask for a constant and enable it, 5 disables all,
// everything else does nothing. A lone 4 stands for 123.
#include <string>

#include "calc/common/help.h"
#include "calc/entry/constants.h"
#include "calc/entry/constants_boxes.h"
#include "calc/entry/entry_fields.h"
#include "calc/entry/key_bars.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kHelpTopic = 20;
constexpr int kCommandLength = 11;
constexpr int kValueColumn = 26;
constexpr int kKeyBarRow = 11;

const char* const kMenuTexts[] = {
    ": No Action",           ": MAX Vcc",
    ": MANUFACTURER",        ": PART NUMBER Prefix",
    ": All of Above Constants", ": Disable All  Constants",
};

void DrawMenu(Toolkit& tk) {
  const uint8_t windowAttr = TextAttr(tk);
  for (int digit = 0; digit <= 5; ++digit) {
    SetColours(tk, 10, 5);
    WriteAt(tk, 8, digit + 2, "[" + std::to_string(digit) + "]");
    SetTextAttr(tk, windowAttr);
    WriteAt(tk, 12, digit + 2, kMenuTexts[digit]);
  }
  SetTextColour(tk, 15);
  WriteAt(tk, 1, 9, " Enter the number or numbers");
  WriteAt(tk, 1, 10, " to assign the constants.   >");
}

// The command as typed: F1 shows help and asks again, Esc gives an empty command,
// the other function keys ask again.
std::string ReadCommand(Toolkit& tk) {
  for (;;) {
    PromptReply reply = ReadPrompt(tk, 30, 10, kCommandLength, kCommandPrompt);
    if (reply.end == PromptEnd::Help) ShowHelp(tk, kHelpTopic);
    if (reply.end == PromptEnd::Leave) return "";
    if (reply.end == PromptEnd::Answer) return reply.text;
  }
}

// Writes a label on the current row; the row.
int WriteLabel(Toolkit& tk, const char* label) {
  const int row = WhereY(tk);
  WriteAt(tk, 1, row, label);
  return row;
}

void AskMaxVcc(Toolkit& tk, FieldOptions& fields, VariableConstants& v) {
  const int row = WriteLabel(tk, "  MAX Vcc      CONSTANT: ");
  v.maxVccConstant = ReadRealField(tk, fields, kValueColumn, row, 5);
  v.maxVccEnabled = true;
}

// A text constant: an untouched field keeps the stored text; it is enabled either way.
void AskText(Toolkit& tk, FieldOptions& fields, const char* label, std::string& constant,
             bool& enabled) {
  const int row = WriteLabel(tk, label);
  const FieldEdit edit =
      EditUntilEnter(tk, fields, kValueColumn, row, static_cast<int>(constant.size()));
  if (edit.changed) constant = Capitals(edit.text, constant.size());
  enabled = true;
}

void ApplyCommand(Toolkit& tk, VariableConstants& v, const std::string& command,
                  uint8_t windowAttr, FieldOptions& fields) {
  ClrScr(tk);
  DrawConstantsKeyBar(tk, kKeyBarRow);
  fields.windowAttr = windowAttr;
  fields.cellMode = false;
  SetTextColour(tk, 15);
  int row = 2;
  for (const char ch : command == "4" ? std::string("123") : command) {
    GotoXY(tk, 1, row);
    switch (ch) {
      case '1': AskMaxVcc(tk, fields, v); break;
      case '2': AskText(tk, fields, "  MANUFACTURER CONSTANT: ", v.manufacturerConstant, v.manufacturerEnabled); break;
      case '3': AskText(tk, fields, "  PREFIX       CONSTANT: ", v.prefixConstant, v.prefixEnabled); break;
      case '5':
        Write(tk, " ***  CONSTANTS NOW DISABLED.  ***");
        DisableAllConstants(v);
        break;
      default: continue;
    }
    ++row;
  }
}

}  // namespace

bool AnyConstantEnabled(const VariableConstants& v) {
  return v.maxVccEnabled || v.manufacturerEnabled || v.prefixEnabled;
}

void DisableAllConstants(VariableConstants& v) {
  v.maxVccEnabled = v.manufacturerEnabled = v.prefixEnabled = false;
}

bool AssignConstants(Toolkit& tk, VariableConstants& v, FieldOptions& fields) {
  const uint8_t windowAttr = TextAttr(tk);
  DrawMenu(tk);
  CommandCheck check;
  do {
    check = CheckConstantsCommand(ReadCommand(tk));
    for (const CommandBox box : check.boxes) ShowCommandBox(tk, check, box);
  } while (!check.accepted);
  ApplyCommand(tk, v, check.command, windowAttr, fields);
  SetTextAttr(tk, windowAttr);
  return AnyConstantEnabled(v);
}

}  // namespace vlt
