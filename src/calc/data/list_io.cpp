// Reading and writing whole files of records. A file is the header record and
// then the list from Head to Tail, each record RecordSize bytes, links written
// as zero bytes. Records travel in batches of whole records, so a list of a
// million records costs a few thousand system calls, not a million.
#include <new>

#include "calc/data/records.h"

namespace vlt {

namespace {

constexpr int kBatchRecords = 256;

// Offset of the two link fields, which on disk carry no meaning.
int LinkOffset(FileKind kind) {
  return kind == FileKind::DataBase ? dbr::NextLink : dfr::NextLink;
}

// Releases a chain of nodes linked by next.
void FreeChain(RecordNode* n) {
  RecordList chain;
  chain.head = n;
  FreeList(chain);
}

// Collects records into whole batches and hands each full batch to DosWrite.
struct BatchWriter {
  BatchWriter(DosFile& file, FileKind kind)
      : f(file), size(RecordSize(kind)), link(LinkOffset(kind)) {}
  DosFile& f;
  int size;
  int link;
  int count = 0;
  int error = dos::kOk;
  uint8_t buf[kBatchRecords * kDataFileRecordSize];

  // Queues one record (copied, its links zeroed); writes the batch when it is full.
  void Put(const uint8_t* record) {
    uint8_t* slot = buf + count * size;
    std::memcpy(slot, record, size);
    std::memset(slot + link, 0, 8);
    if (++count == kBatchRecords) Flush();
  }
  // Writes the queued records; keeps the first error and drops everything after it.
  void Flush() {
    if (count > 0 && error == dos::kOk) error = DosWrite(f, buf, count);
    count = 0;
  }
};

}  // namespace

// Reads every whole data record after the consumed header into the list. On an error
// (a read error, or 8 when memory runs out) the list is left as it was; a partial last
// record is ignored.
int ReadList(DosFile& f, RecordList& list, RecordProgress progress, void* user) {
  const int size = RecordSize(list.kind);
  const int link = LinkOffset(list.kind);
  int64_t remaining = DosFileSize(f) - 1;  // the header, record 0, was consumed
  if (remaining <= 0) return dos::kOk;     // no data: the BlankRecord list stays
  RecordNode* head = nullptr;
  RecordNode* tail = nullptr;
  int64_t index = 0;
  uint8_t buf[kBatchRecords * kDataFileRecordSize];
  while (remaining > 0) {
    int n = remaining < kBatchRecords ? static_cast<int>(remaining) : kBatchRecords;
    int rc = DosRead(f, buf, n);
    if (rc != dos::kOk) {
      FreeChain(head);
      return rc;
    }
    for (int i = 0; i < n; ++i, ++index) {
      RecordNode* node = new (std::nothrow) RecordNode;
      if (node == nullptr) {
        FreeChain(head);
        return dos::kNotEnoughMemory;
      }
      std::memcpy(node->bytes, buf + i * size, size);
      std::memset(node->bytes + link, 0, 8);  // the links live beside the bytes
      node->prev = tail;
      if (tail != nullptr) tail->next = node;
      else head = node;
      tail = node;
      if (progress != nullptr) progress(user, index);
    }
    remaining -= n;
  }
  FreeList(list);
  list.head = head;
  list.tail = list.current = tail;
  return dos::kOk;
}

// Writes the header and every node from Head to Tail, then closes the file; the first
// error of any write or of the close is returned.
int WriteFile(DosFile& f, const RecordList& list, double assignedVcc, RecordProgress progress,
              void* user) {
  BatchWriter w(f, list.kind);
  uint8_t header[kDataFileRecordSize];
  MakeHeader(list.kind, assignedVcc, header);
  w.Put(header);
  int64_t index = 0;
  // Every node goes out, even after a Head with ItemNumber 0, so no loaded record is
  // lost; an empty list is its one BlankRecord and so gives header and BlankRecord.
  for (const RecordNode* n = list.head; n != nullptr && w.error == dos::kOk; n = n->next) {
    w.Put(n->bytes);
    if (progress != nullptr) progress(user, index++);
    if (n == list.tail) break;
  }
  w.Flush();
  int closeRc = DosClose(f);
  return w.error != dos::kOk ? w.error : closeRc;
}

}  // namespace vlt
