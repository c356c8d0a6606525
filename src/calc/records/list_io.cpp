// Reading and writing whole files of records. A file is the header record and
// then the list from Head to Tail, each record RecordSize bytes, links written
// as zero bytes. Both directions copy records once, between the nodes and the
// DOS layer's buffer: reading takes as many whole records as the buffer holds
// into runs of fresh nodes, writing fills the buffer's room with records.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "calc/records/node_pool.h"
#include "calc/records/records.h"

namespace vlt {

namespace {

// The two link fields are the last 8 bytes of a record and on disk carry no
// meaning. The copies below have fixed sizes for each kind, so they are made inline.
constexpr int kLinkBytes = 8;
static_assert(dfr::NextLink + kLinkBytes == kDataFileRecordSize);
static_assert(dbr::NextLink + kLinkBytes == kDataBaseRecordSize);

// A record read into a node's bytes: the links, and after the shorter DataBase
// record the rest of the node's bytes, zero.
void RecordIntoNode(bool dataBase, uint8_t* node, const uint8_t* record) {
  if (dataBase) {
    std::memcpy(node, record, dbr::NextLink);
    std::memset(node + dbr::NextLink, 0, kDataFileRecordSize - dbr::NextLink);
  } else {
    std::memcpy(node, record, dfr::NextLink);
    std::memset(node + dfr::NextLink, 0, kLinkBytes);
  }
}

// A node's record as it is written: its link bytes zero.
void NodeIntoRecord(bool dataBase, uint8_t* out, const uint8_t* node) {
  if (dataBase) {
    std::memcpy(out, node, dbr::NextLink);
    std::memset(out + dbr::NextLink, 0, kLinkBytes);
  } else {
    std::memcpy(out, node, dfr::NextLink);
    std::memset(out + dfr::NextLink, 0, kLinkBytes);
  }
}

}  // namespace

// Reads every whole data record after the consumed header into the list. On an error
// (a read error, or 8 when memory runs out) the list is left as it was; a partial last
// record is ignored.
DosStatus ReadList(DosFile& f, RecordList& list, RecordProgress progress, void* user) {
  const int size = RecordSize(list.kind);
  const bool dataBase = list.kind == FileKind::DataBase;
  int64_t remaining = DosFileSize(f) - 1;  // the header, record 0, was consumed
  if (remaining <= 0) return dos::kOk;     // no data: the BlankRecord list stays
  RecordList read;  // built apart, so an error leaves the list as it was
  read.kind = list.kind;
  RecordNode* tail = nullptr;
  int64_t index = 0;
  while (remaining > 0) {
    const uint8_t* record = nullptr;
    int got = 0;
    DosStatus rc = DosReadBuffered(f, static_cast<int>(std::min<int64_t>(remaining, INT32_MAX)), record, got);
    if (rc != dos::kOk) return rc;
    remaining -= got;
    for (size_t left = static_cast<size_t>(got); left > 0;) {
      size_t taken = 0;
      RecordNode* run = NewNodeRun(read, left, taken);
      if (run == nullptr) return dos::kNotEnoughMemory;
      for (RecordNode* node = run; node != run + taken; ++node, record += size, ++index) {
        RecordIntoNode(dataBase, node->bytes, record);
        node->prev = tail;
        node->next = nullptr;
        if (tail != nullptr) tail->next = node;
        else read.head = node;
        tail = node;
        if (progress != nullptr) progress(user, index);
      }
      left -= taken;
    }
  }
  read.tail = read.current = tail;
  list = std::move(read);
  return dos::kOk;
}

int64_t PartialRecordBytes(const DosFile& f, FileKind kind) { return DosFileBytes(f) % RecordSize(kind); }

// Writes the header and every node from Head to Tail, then closes the file; the first
// error of any write or of the close is returned.
DosStatus WriteList(DosFile& f, const RecordList& list, double assignedVcc,
                    RecordProgress progress, void* user) {
  const int size = RecordSize(list.kind);
  const bool dataBase = list.kind == FileKind::DataBase;
  uint8_t header[kDataFileRecordSize];
  MakeHeader(list.kind, assignedVcc, header);
  DosStatus rc = DosWrite(f, header);
  int64_t index = 0;
  // Every node goes out, even after a Head with ItemNumber 0, so no loaded record is
  // lost; an empty list is its one BlankRecord and so gives header and BlankRecord.
  const RecordNode* n = list.head;
  while (n != nullptr && rc == dos::kOk) {
    uint8_t* out = nullptr;
    int room = 0;
    rc = DosRecordRoom(f, out, room);
    int filled = 0;
    for (; rc == dos::kOk && filled < room && n != nullptr; ++filled, out += size) {
      NodeIntoRecord(dataBase, out, n->bytes);
      if (progress != nullptr) progress(user, index++);
      n = n == list.tail ? nullptr : n->next;
    }
    if (rc == dos::kOk) rc = DosCommitRecords(f, filled);
  }
  DosStatus closeRc = DosClose(f);
  return rc != dos::kOk ? rc : closeRc;
}

}  // namespace vlt
