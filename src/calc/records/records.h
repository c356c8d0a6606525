// Records and record lists of DataFiles (65-byte records) and the DataBase
// (57-byte records). A node is one record as it is on disk, links included;
// the list keeps Head, Current and Tail. A list is never without nodes: an
// empty list is the single BlankRecord.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/dos.h"

namespace vlt {

enum class FileKind { DataFile, DataBase, Unrecognized };

constexpr int kDataFileRecordSize = 65;
constexpr int kDataBaseRecordSize = 57;

// Field offsets of a DataFile record.
namespace dfr {
constexpr int ItemNumber = 0, PartNumber = 2, Manufacturer = 17, Quantity = 29, MaxVcc = 31,
              AssignedVcc = 37, TypIcc = 43, MaxIcc = 49, Pins = 55, NextLink = 57, PrevLink = 61;
}
// Field offsets of a DataBase record.
namespace dbr {
constexpr int ItemNumber = 0, PartNumber = 2, Manufacturer = 17, MaxVcc = 29, TypIcc = 35,
              MaxIcc = 41, Pins = 47, NextLink = 49, PrevLink = 53;
}
constexpr int kPartNumberWidth = 15;
constexpr int kManufacturerWidth = 12;
// The Vcc cells of the record tables on screen and in text files: a supply
// voltage that does not fit them, even without decimals, is refused where typed.
constexpr int kVccCellWidth = 5;

extern const uint8_t kDataFileSignature[15];
extern const uint8_t kDataBaseSignature[15];

// One node: the record bytes; the links are kept beside them as pointers and
// are written as zero bytes on disk.
struct RecordNode {
  uint8_t bytes[kDataFileRecordSize] = {};
  RecordNode* next = nullptr;
  RecordNode* prev = nullptr;
};

// The nodes of a list are carved from blocks of a pool that the list owns (cheap to
// allocate by the million, released whole with the list). A node therefore never moves
// to another list: copy its bytes into a node from AppendRecord of that list instead.
struct NodePool;
struct NodePoolRelease {
  void operator()(NodePool* pool) const;
};

// A list owns its nodes: it moves (the nodes stay where they are and go with it) but
// is never copied, and its nodes are released when it is destroyed or assigned over.
// A list moved from has no nodes, like one emptied by FreeList.
struct RecordList {
  FileKind kind = FileKind::DataFile;
  RecordNode* head = nullptr;
  RecordNode* current = nullptr;
  RecordNode* tail = nullptr;
  std::unique_ptr<NodePool, NodePoolRelease> pool;

  RecordList() = default;
  RecordList(RecordList&& other) noexcept;
  RecordList& operator=(RecordList&& other) noexcept;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;
  ~RecordList() = default;
};

int RecordSize(FileKind kind);

// Field access by kind (the same name means the same field in both kinds).
int16_t ItemNumber(const RecordNode& n);
void SetItemNumber(RecordNode& n, int16_t v);
std::string PartNumber(const RecordNode& n);    // 15 characters as stored
void SetPartNumber(RecordNode& n, const std::string& s);  // blank padded, cut to 15
std::string Manufacturer(const RecordNode& n);  // 12 characters as stored
void SetManufacturer(RecordNode& n, const std::string& s);
int16_t Quantity(const RecordNode& n);           // DataFile only
void SetQuantity(RecordNode& n, int16_t v);
double MaxVcc(const RecordNode& n, FileKind k);
void SetMaxVcc(RecordNode& n, FileKind k, double v);
double AssignedVcc(const RecordNode& n);         // DataFile only
void SetAssignedVcc(RecordNode& n, double v);
double TypIcc(const RecordNode& n, FileKind k);
void SetTypIcc(RecordNode& n, FileKind k, double v);
double MaxIcc(const RecordNode& n, FileKind k);
void SetMaxIcc(RecordNode& n, FileKind k, double v);
int16_t Pins(const RecordNode& n, FileKind k);
void SetPins(RecordNode& n, FileKind k, int16_t v);

RecordList CreateEmptyList(FileKind kind);
bool IsBlank(const RecordList& list);  // Tail.ItemNumber <= 0
// Releases every node: the list is left without nodes (not even a BlankRecord).
void FreeList(RecordList& list);
int64_t CountNodes(const RecordList& list);
// Append a node after Tail (replacing the BlankRecord of an empty list) and make it Current.
RecordNode* AppendRecord(RecordList& list);
// Unlink and free one node; the list gets its BlankRecord back when it would be empty.
void DeleteRecord(RecordList& list, RecordNode* node);

FileKind RecogniseHeader(const uint8_t* recordBytes);
void MakeHeader(FileKind kind, double assignedVcc, uint8_t* out);  // out: RecordSize bytes

// Hook called after each data record read or written (progress indicator and pauses), with
// the record's index counted from 0 after the header.
using RecordProgress = void (*)(void* user, int64_t recordIndex);

// Read the data records after an already consumed header. Whole records only: a partial
// tail is ignored. An empty file keeps the list's BlankRecord. Returns a DOS code; on an
// error (8 when memory runs out) the list is left as it was.
DosStatus ReadList(DosFile& f, RecordList& list, RecordProgress progress = nullptr, void* user = nullptr);
// The bytes of a partial last record after the whole records of a file opened with the
// kind's record size: what ReadList leaves out (0 for a file of whole records).
int64_t PartialRecordBytes(const DosFile& f, FileKind kind);
// Write the header and every node from Head to Tail (an empty list gives header and
// BlankRecord), then close. The file must have been opened with DosCreate. Returns a DOS code.
DosStatus WriteList(DosFile& f, const RecordList& list, double assignedVcc,
                    RecordProgress progress = nullptr, void* user = nullptr);

// The turning bar drawn while lists are read and written: \ | / -, changing every fifth record
// (recordIndex counts from 0, as the progress hook's index does).
uint8_t ProgressChar(int64_t recordIndex);

}  // namespace vlt
