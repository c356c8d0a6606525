// The name checks and write errors of the text files the calculator
// writes. A text file named like a parts list would replace its records: the
// names of the files in memory are refused, and so is any existing file whose
// bytes 2..16 carry a DataFile or DataBase signature. Other existing files are
// replaced, so writing the same report twice works.
#include "calc/data/output_file.h"

#include <utility>

#include "calc/data/dos_errors.h"
#include "calc/data/file_names.h"
#include "calc/data/name_refusal.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kSignatureEnd = dfr::PartNumber + kPartNumberWidth;
constexpr int kNameLength = 50;

// True when the name is an existing file that begins with a DataFile or DataBase header.
bool HoldsRecords(Dos& d, const std::string& name) {
  DosFile f;
  if (DosOpenRead(d, name, 1, f) != dos::kOk) return false;
  uint8_t head[kSignatureEnd];
  const bool whole = DosRead(f, head, kSignatureEnd) == dos::kOk;
  DosClose(f);
  return whole && RecogniseHeader(head) != FileKind::Unrecognized;
}

}  // namespace

// The name checks of a text file about to be written.
bool CheckOutputFileName(Toolkit& tk, const DataState& data, std::string& name,
                         std::optional<Slot> roomFor) {
  if (!CheckDataFileName(tk, data, name, roomFor, NameUse::Write)) return false;
  if (name.empty()) return true;
  if (NamesOpenFile(tk.pf->dos, data, name)) {
    ShowOwnFileError(tk);
    return false;
  }
  if (HoldsRecords(tk.pf->dos, name)) {
    ShowNameRefused(tk, " file holds a DataFile or", "    a DataBase: not written");
    return false;
  }
  return true;
}

// Reads names in the " Output File Prompt " box until one is accepted or the prompt is left.
std::string AskOutputFileName(Toolkit& tk, const DataState& data, const PromptKeys& keys,
                              std::optional<Slot> roomFor) {
  OpenOutputFilePrompt(tk);
  std::string name;
  for (;;) {
    PromptReply reply = ReadPrompt(tk, 3, 2, kNameLength, keys);
    if (reply.end == PromptEnd::Leave) break;
    if (reply.end != PromptEnd::Answer) continue;
    if (reply.text.empty() || CheckOutputFileName(tk, data, reply.text, roomFor)) {
      name = std::move(reply.text);
      break;
    }
  }
  CloseWindow(tk);
  return name;
}

// Tells of a failed write.
void ReportOutputWriteError(Toolkit& tk, int code, int errorRow) {
  if (code == dos::kFileNotFound || code == dos::kPathNotFound || code == dos::kTooManyOpenFiles ||
      code == dos::kAccessDenied) {
    ReportDosError(tk, kDosErrors, code, errorRow);
    return;
  }
  ShowNoRoomBox(tk);
}

}  // namespace vlt
