// Part-number look-up in the DataBase list: capitals, 15 characters, first match.
#include "calc/records/data_base_lookup.h"

namespace vlt {

// a..z raised to capitals, then blank padded or cut to 15 characters.
std::string PartNumberKey(const std::string& typed) {
  std::string key = typed.substr(0, kPartNumberWidth);
  for (char& ch : key) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  key.resize(kPartNumberWidth, ' ');
  return key;
}

// Walks the list from Head to Tail and returns the first record with that PartNumber.
const RecordNode* FindPartNumber(const RecordList& dataBase, const std::string& partNumber,
                                 const RecordNode* prepared) {
  const std::string key = PartNumberKey(partNumber);
  for (const RecordNode* n = dataBase.head; n != nullptr; n = n->next) {
    if (n != prepared && std::memcmp(n->bytes + dbr::PartNumber, key.data(), kPartNumberWidth) == 0) return n;
    if (n == dataBase.tail) break;
  }
  return nullptr;
}

void CopyPartFields(const RecordNode& from, FileKind fromKind, RecordNode& to, FileKind toKind) {
  SetManufacturer(to, Manufacturer(from));
  SetMaxVcc(to, toKind, MaxVcc(from, fromKind));
  SetTypIcc(to, toKind, TypIcc(from, fromKind));
  SetMaxIcc(to, toKind, MaxIcc(from, fromKind));
  SetPins(to, toKind, Pins(from, fromKind));
}

void CopyPartFromDataBase(const RecordNode& db, RecordNode& df) {
  CopyPartFields(db, FileKind::DataBase, df, FileKind::DataFile);
}

}  // namespace vlt
