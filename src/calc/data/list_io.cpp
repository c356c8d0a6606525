// Reading and writing whole files of records. A file is the header record and
// then the list from Head to Tail, each record RecordSize bytes, links written
// as zero bytes. Reading takes batches of whole records through the DOS
// layer's buffer; writing hands one record at a time to the DOS layer, which
// buffers them.
#include <utility>

#include "calc/data/node_pool.h"
#include "calc/data/records.h"

namespace vlt {

namespace {

constexpr int kBatchRecords = 1024;  // 66,560 bytes of DataFile records, copied out of the DOS buffer

// Offset of the two link fields, which on disk carry no meaning.
int LinkOffset(FileKind kind) {
  return kind == FileKind::DataBase ? dbr::NextLink : dfr::NextLink;
}

// Writes one record with its link bytes zero; a DOS code.
int PutRecord(DosFile& f, const uint8_t* record, int size, int link) {
  uint64_t links;
  std::memcpy(&links, record + link, sizeof links);
  if (links == 0) return DosWrite(f, record);  // the usual case: the DOS layer buffers it
  uint8_t copy[kDataFileRecordSize];
  std::memcpy(copy, record, size);
  std::memset(copy + link, 0, sizeof links);
  return DosWrite(f, copy);
}

}  // namespace

// Reads every whole data record after the consumed header into the list. On an error
// (a read error, or 8 when memory runs out) the list is left as it was; a partial last
// record is ignored.
int ReadList(DosFile& f, RecordList& list, RecordProgress progress, void* user) {
  const int size = RecordSize(list.kind);
  const int link = LinkOffset(list.kind);
  int64_t remaining = DosFileSize(f) - 1;  // the header, record 0, was consumed
  if (remaining <= 0) return dos::kOk;     // no data: the BlankRecord list stays
  RecordList read;  // built apart, so an error leaves the list as it was
  read.kind = list.kind;
  RecordNode* tail = nullptr;
  int64_t index = 0;
  uint8_t buf[kBatchRecords * kDataFileRecordSize];
  while (remaining > 0) {
    int n = remaining < kBatchRecords ? static_cast<int>(remaining) : kBatchRecords;
    int rc = DosRead(f, buf, n);
    if (rc != dos::kOk) return rc;
    for (int i = 0; i < n; ++i, ++index) {
      RecordNode* node = NewNode(read);
      if (node == nullptr) return dos::kNotEnoughMemory;
      std::memcpy(node->bytes, buf + i * size, size);
      std::memset(node->bytes + link, 0, 8);  // the links live beside the bytes
      node->prev = tail;
      if (tail != nullptr) tail->next = node;
      else read.head = node;
      tail = node;
      if (progress != nullptr) progress(user, index);
    }
    remaining -= n;
  }
  read.tail = read.current = tail;
  list = std::move(read);
  return dos::kOk;
}

// Writes the header and every node from Head to Tail, then closes the file; the first
// error of any write or of the close is returned.
int WriteFile(DosFile& f, const RecordList& list, double assignedVcc, RecordProgress progress,
              void* user) {
  const int size = RecordSize(list.kind);
  const int link = LinkOffset(list.kind);
  uint8_t header[kDataFileRecordSize];
  MakeHeader(list.kind, assignedVcc, header);
  int rc = DosWrite(f, header);
  int64_t index = 0;
  // Every node goes out, even after a Head with ItemNumber 0, so no loaded record is
  // lost; an empty list is its one BlankRecord and so gives header and BlankRecord.
  for (const RecordNode* n = list.head; n != nullptr && rc == dos::kOk; n = n->next) {
    rc = PutRecord(f, n->bytes, size, link);
    if (progress != nullptr) progress(user, index++);
    if (n == list.tail) break;
  }
  int closeRc = DosClose(f);
  return rc != dos::kOk ? rc : closeRc;
}

}  // namespace vlt
