// The Merger prompt: the " MERGER FILE PROMPT " window with its MERGER --->
// MERGEE reminder, the name read and checked, and the Merger's records found:
// the other slot's list when its file is named, otherwise the file read from
// disk into a temporary list (the file itself is only read). A name that is
// the Mergee itself, an empty Merger (no record, the header alone, or a last
// record without item number), a file of the wrong kind and a file that cannot
// be opened are told and the name is asked again.
#include <utility>

#include "calc/common/help.h"
#include "calc/data/dos_errors.h"
#include "calc/data/file_names.h"
#include "calc/data/name_refusal.h"
#include "calc/maintenance/maintenance_windows.h"
#include "calc/maintenance/merge_internal.h"
#include "toolkit/boxes.h"
#include "toolkit/cut_text.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kNameLength = 50;
constexpr int kPromptRow = 14;
constexpr int kDosErrorRow = 8;
constexpr int kHighlight = 14;  // yellow

// A line of the reminder art: 19 blanks, then two small boxes' rows 6 blanks apart.
std::string ReminderRow(uint8_t left, uint8_t right) {
  std::string box(1, static_cast<char>(left));
  box.append(6, static_cast<char>(196));
  box += static_cast<char>(right);
  return std::string(19, ' ') + box + std::string(6, ' ') + box;
}

// Writes text in yellow, then goes back to the window's colour.
void WriteHighlighted(Toolkit& tk, const std::string& text) {
  const uint8_t keep = TextAttr(tk);
  SetTextColour(tk, kHighlight);
  Write(tk, text);
  SetTextAttr(tk, keep);
}

// The text of the prompt window above the name field.
void DrawMergerPrompt(Toolkit& tk, const MergeTarget& t) {
  const std::string bar(1, static_cast<char>(179));
  WriteLn(tk);
  WriteLn(tk, ReminderRow(218, 191));
  WriteLn(tk, "        Reminder:  " + bar + "MERGER" + bar + " ---> " + bar + "MERGEE" + bar);
  WriteLn(tk, ReminderRow(192, 217));
  WriteLn(tk, "          (Press F1 for more information)");
  WriteLn(tk);
  WriteLn(tk, " The Merger file that you specify will merge into");
  const std::string mergee = " (Mergee).";
  const int room = RoomInRow(tk, 1 + static_cast<int>(mergee.size()));
  WriteHighlighted(tk, " " + CutFromLeft(t.shownName, room));
  WriteLn(tk, mergee);
  WriteLn(tk);
  WriteLn(tk, " Enter the Merger filename.  If it is not in the");
  WriteLn(tk, " PATH, enter the full directory path.  Default");
  Write(tk, " file extension is ");
  WriteHighlighted(tk, t.kind == FileKind::DataFile ? ".DAT" : ".BSE");
  WriteLn(tk, ".  To exit, press <Enter>.");
}

// The " ERROR " box of a Merger without records.
void ShowMergerEmpty(Toolkit& tk) {
  ShowBox(tk, win::kMergerEmpty, {"", " specified input", "   file is empty", ""}, KeyWait(3),
          BoxBell::First);
}

// The FILE READ ERROR box of a Merger of the wrong kind.
void ShowWrongKind(Toolkit& tk, FileKind wanted, FileKind found) {
  ReadErrorForm form = ReadErrorForm::UnrecognizedMerge;
  if (wanted == FileKind::DataBase && found == FileKind::DataFile) form = ReadErrorForm::NotDataBaseMerge;
  if (wanted == FileKind::DataFile && found == FileKind::DataBase) form = ReadErrorForm::DataBaseMerge;
  ShowFileReadError(tk, form);
}

// Opens the Merger for reading, retrying while the DOS error box is answered with Retry.
bool OpenMerger(Toolkit& tk, const std::string& name, FileKind kind, DosFile& f) {
  return RetryOnError(tk, kDosErrors, kDosErrorRow,
                      [&] { return DosOpenRead(tk.pf->dos, name, RecordSize(kind), f); }) == dos::kOk;
}

// Reads the Merger file into `list` under the Reading box; false after telling why not.
bool ReadMergerFile(Toolkit& tk, const std::string& name, FileKind kind, RecordList& list) {
  DosFile f;
  if (!OpenMerger(tk, name, kind, f)) return false;
  OpenReadingBox(tk);
  uint8_t header[kDataFileRecordSize];
  if (DosRead(f, header, 1) != dos::kOk) {
    DosClose(f);
    CloseWindow(tk);
    ShowMergerEmpty(tk);
    return false;
  }
  const FileKind found = RecogniseHeader(header);
  if (found != kind) {
    DosClose(f);
    CloseWindow(tk);
    ShowWrongKind(tk, kind, found);
    return false;
  }
  list = CreateEmptyList(kind);
  const int rc = ReadList(f, list);
  DosClose(f);
  CloseWindow(tk);
  if (rc != dos::kOk || IsBlank(list)) {
    list = RecordList();
    if (rc != dos::kOk) ReportDosError(tk, kDosErrors, rc, kDosErrorRow);
    else ShowMergerEmpty(tk);
    return false;
  }
  return true;
}

// The Merger list a checked name gives, or nullptr after telling why there is none.
const RecordList* FindMerger(Toolkit& tk, const MergeTarget& t, const std::string& name,
                             RecordList& fromDisk) {
  const Dos& d = tk.pf->dos;
  if (SameDosFile(d, name, t.file->name)) {
    ShowOwnFileError(tk);
    return nullptr;
  }
  if (t.other != nullptr) {
    const FileState& other = *t.other;
    if (other.name.find_first_not_of(' ') != std::string::npos &&
        SameDosFile(d, name, other.name)) {
      if (!other.isEmpty) return &other.list;
      ShowMergerEmpty(tk);
      return nullptr;
    }
  }
  return ReadMergerFile(tk, name, t.kind, fromDisk) ? &fromDisk : nullptr;
}

}  // namespace

// The Merger prompt; nullptr when it was left with an empty name.
const RecordList* AskForMerger(Toolkit& tk, const DataState& data, const MergeTarget& t,
                               RecordList& fromDisk) {
  OpenWindow(tk, win::kMergerPrompt);
  DrawMergerPrompt(tk, t);
  const RecordList* merger = nullptr;
  for (;;) {
    WriteAt(tk, 1, kPromptRow, " >");
    PromptReply reply = ReadPrompt(tk, 3, kPromptRow, kNameLength, kStandardPrompt);
    std::string name = std::move(reply.text);
    if (reply.end == PromptEnd::Help) ShowHelp(tk, t.helpTopic);
    if (reply.end == PromptEnd::Leave || (reply.end == PromptEnd::Answer && name.empty())) break;
    if (reply.end != PromptEnd::Answer) continue;
    const bool checked = t.kind == FileKind::DataFile ? CheckDataFileName(tk, data, name, t.slot)
                                                      : CheckDataBaseName(tk, data, name);
    if (!checked) continue;
    merger = FindMerger(tk, t, name, fromDisk);
    if (merger != nullptr) break;
  }
  CloseWindow(tk);
  return merger;
}

}  // namespace vlt
