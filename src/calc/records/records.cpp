// Field access on record nodes and the header record. A node keeps the record
// bytes exactly as they are on disk (little-endian integers, Real6 numbers,
// blank-padded texts); the accessors convert one field at a time. DataFile and
// DataBase records share ItemNumber, PartNumber and Manufacturer; the numeric
// fields after them sit at offsets that depend on the kind.
#include "calc/records/records.h"

#include "platform/real6.h"

namespace vlt {

const uint8_t kDataFileSignature[15] = {0xE4, 0xE1, 0xE3, 0xE8, 0xEA, ' ', ' ', ' ',
                                        ' ',  ' ',  ' ',  ' ',  ' ',  ' ', ' '};
const uint8_t kDataBaseSignature[15] = {0xEC, 0xE9, 0xED, 0xEF, 0xF0, ' ', ' ', ' ',
                                        ' ',  ' ',  ' ',  ' ',  ' ',  ' ', ' '};

namespace {

// Offset of a kind's field: the DataFile offset or the DataBase offset.
int At(FileKind k, int dataFileOffset, int dataBaseOffset) {
  return k == FileKind::DataBase ? dataBaseOffset : dataFileOffset;
}

int16_t GetInt16(const RecordNode& n, int at) {
  return static_cast<int16_t>(n.bytes[at] | (n.bytes[at + 1] << 8));
}

void PutInt16(RecordNode& n, int at, int16_t v) {
  n.bytes[at] = static_cast<uint8_t>(v & 0xFF);
  n.bytes[at + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

std::string GetTextField(const RecordNode& n, int at, int width) {
  return std::string(reinterpret_cast<const char*>(n.bytes + at), width);
}

// Writes a text field of the record, padded with blanks to its width.
void PutTextField(RecordNode& n, int at, int width, const std::string& s) {
  for (int i = 0; i < width; ++i)
    n.bytes[at + i] = i < static_cast<int>(s.size()) ? static_cast<uint8_t>(s[i]) : ' ';
}

}  // namespace

// Bytes of one record (and of its header) in a file of this kind.
int RecordSize(FileKind kind) {
  return kind == FileKind::DataBase ? kDataBaseRecordSize : kDataFileRecordSize;
}

int16_t ItemNumber(const RecordNode& n) { return GetInt16(n, dfr::ItemNumber); }
void SetItemNumber(RecordNode& n, int16_t v) { PutInt16(n, dfr::ItemNumber, v); }
std::string PartNumber(const RecordNode& n) {
  return GetTextField(n, dfr::PartNumber, kPartNumberWidth);
}
void SetPartNumber(RecordNode& n, const std::string& s) {
  PutTextField(n, dfr::PartNumber, kPartNumberWidth, s);
}
std::string Manufacturer(const RecordNode& n) {
  return GetTextField(n, dfr::Manufacturer, kManufacturerWidth);
}
void SetManufacturer(RecordNode& n, const std::string& s) {
  PutTextField(n, dfr::Manufacturer, kManufacturerWidth, s);
}
int16_t Quantity(const RecordNode& n) { return GetInt16(n, dfr::Quantity); }
void SetQuantity(RecordNode& n, int16_t v) { PutInt16(n, dfr::Quantity, v); }

double MaxVcc(const RecordNode& n, FileKind k) {
  return Real6ToDouble(n.bytes + At(k, dfr::MaxVcc, dbr::MaxVcc));
}
void SetMaxVcc(RecordNode& n, FileKind k, double v) {
  DoubleToReal6(v, n.bytes + At(k, dfr::MaxVcc, dbr::MaxVcc));
}
double AssignedVcc(const RecordNode& n) { return Real6ToDouble(n.bytes + dfr::AssignedVcc); }
void SetAssignedVcc(RecordNode& n, double v) { DoubleToReal6(v, n.bytes + dfr::AssignedVcc); }
double TypIcc(const RecordNode& n, FileKind k) {
  return Real6ToDouble(n.bytes + At(k, dfr::TypIcc, dbr::TypIcc));
}
void SetTypIcc(RecordNode& n, FileKind k, double v) {
  DoubleToReal6(v, n.bytes + At(k, dfr::TypIcc, dbr::TypIcc));
}
double MaxIcc(const RecordNode& n, FileKind k) {
  return Real6ToDouble(n.bytes + At(k, dfr::MaxIcc, dbr::MaxIcc));
}
void SetMaxIcc(RecordNode& n, FileKind k, double v) {
  DoubleToReal6(v, n.bytes + At(k, dfr::MaxIcc, dbr::MaxIcc));
}
int16_t Pins(const RecordNode& n, FileKind k) { return GetInt16(n, At(k, dfr::Pins, dbr::Pins)); }
void SetPins(RecordNode& n, FileKind k, int16_t v) { PutInt16(n, At(k, dfr::Pins, dbr::Pins), v); }

// The kind whose signature stands in bytes 2..16 of record 0.
FileKind RecogniseHeader(const uint8_t* recordBytes) {
  const uint8_t* field = recordBytes + dfr::PartNumber;
  if (std::memcmp(field, kDataFileSignature, kPartNumberWidth) == 0) return FileKind::DataFile;
  if (std::memcmp(field, kDataBaseSignature, kPartNumberWidth) == 0) return FileKind::DataBase;
  return FileKind::Unrecognized;
}

// A fresh header record: zero bytes, the signature and, for a DataFile, its ASSIGNED Vcc.
void MakeHeader(FileKind kind, double assignedVcc, uint8_t* out) {
  std::memset(out, 0, RecordSize(kind));
  const uint8_t* signature = kind == FileKind::DataBase ? kDataBaseSignature : kDataFileSignature;
  std::memcpy(out + dfr::PartNumber, signature, kPartNumberWidth);
  if (kind != FileKind::DataBase) DoubleToReal6(assignedVcc, out + dfr::AssignedVcc);
}

// The turning bar: \ | / - in code page 437, one step per five records.
uint8_t ProgressChar(int64_t recordIndex) {
  static constexpr uint8_t kBar[4] = {92, 179, 47, 196};
  return kBar[(recordIndex / 5) % 4];
}

}  // namespace vlt
