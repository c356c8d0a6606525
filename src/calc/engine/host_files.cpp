/*
 * Reads, recognises and writes record files by host path. A read passes through open, size check,
 * header, records and partial remainder in that order, and the first step that fails sets the end
 * reason and returns. Writing goes through CreateHostFile, whose DosFile then takes the list.
 */
#include "calc/engine/host_files.h"

#include "platform/real6.h"

namespace vlt {

HostRead ReadHostFile(const std::string& hostPath, FileKind want, RecordList& list) {
  const int size = RecordSize(want);
  HostRead r;
  DosFile f;
  r.status = HostOpenRead(hostPath, size, f);
  if (!r.status.ok()) {
    r.end = HostReadEnd::OpenFailed;
    return r;
  }
  // Replaced only after the open succeeded: OpenFailed leaves the caller's list as it was, while
  // any later failure has already discarded its old contents.
  list = CreateEmptyList(want);
  r.bytes = DosFileBytes(f);
  // Must come before the size check, which would report an empty DataBase as TooShort, as it does
  // an empty DataFile.
  if (r.bytes == 0 && want == FileKind::DataBase) {
    r.kind = want;
    return r;
  }
  if (r.bytes < size) {
    r.end = HostReadEnd::TooShort;
    return r;
  }
  uint8_t header[kDataFileRecordSize] = {};
  r.status = DosRead(f, header);
  if (!r.status.ok()) {
    r.end = HostReadEnd::ReadFailed;
    return r;
  }
  r.kind = RecogniseHeader(header);
  if (r.kind != want) {
    r.end = HostReadEnd::OtherKind;
    return r;
  }
  r.status = ReadList(f, list);
  if (!r.status.ok()) {
    r.end = HostReadEnd::ReadFailed;
    return r;
  }
  if (want == FileKind::DataFile) r.assignedVcc = Real6ToDouble(header + dfr::AssignedVcc);
  r.partialBytes = PartialRecordBytes(f, want);
  return r;
}

FileKind HostFileKind(const std::string& hostPath) {
  DosFile f;
  uint8_t head[dfr::PartNumber + kPartNumberWidth];
  // Opened with a record size of 1 because the kind, and with it the real record size, is not
  // known yet.
  if (HostOpenRead(hostPath, 1, f) != dos::kOk || DosRead(f, head, sizeof head) != dos::kOk)
    return FileKind::Unrecognized;
  return RecogniseHeader(head);
}

DosStatus CreateHostFile(const std::string& hostPath, FileKind kind, DosFile& f, std::string* refusal,
                         DosFile* later) {
  return HostCreate(hostPath, RecordSize(kind), f, {nullptr, refusal, later});
}

DosStatus WriteHostFile(const std::string& hostPath, const RecordList& list, double assignedVcc,
                        std::string* refusal) {
  DosFile f;
  DosStatus rc = CreateHostFile(hostPath, list.kind, f, refusal);
  if (rc.ok()) rc = WriteList(f, list, assignedVcc);
  return rc;
}

}  // namespace vlt
