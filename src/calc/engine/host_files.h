// Files of records given by host path, for a tool of host files (vlt-budget):
// no drive mapping, no lock kept beyond a write, and every failure handed back
// with the host call's errno. A file's kind is taken from its header as the
// calculator recognises it; a partial last record is left out, as the
// calculator leaves it out, and its size is handed back.
#pragma once
#include <cstdint>
#include <string>

#include "calc/records/records.h"

namespace vlt {

// How a read by host path ended.
enum class HostReadEnd {
  Read,        // the list holds the file's records
  OpenFailed,  // status says why
  TooShort,    // fewer bytes than a header (bytes says how many)
  OtherKind,   // the header names another kind (kind), or none
  ReadFailed,  // the header or a record could not be read (status says why)
};

struct HostRead {
  HostReadEnd end = HostReadEnd::Read;
  DosStatus status;
  int64_t bytes = 0;                        // the file's size
  FileKind kind = FileKind::Unrecognized;   // what its header says
  double assignedVcc = 0;                   // a DataFile header's ASSIGNED Vcc
  int64_t partialBytes = 0;                 // of an incomplete last record, left out
};

// Reads the file at a host path into list (which starts empty, of the wanted kind) when
// its header names that kind. A DataBase of no bytes is an empty DataBase, as the
// calculator takes it.
HostRead ReadHostFile(const std::string& hostPath, FileKind want, RecordList& list);

// The kind of file of records that stands at a host path by its header; Unrecognized for
// any other file and for nothing at all.
FileKind HostFileKind(const std::string& hostPath);

// Begins the replacement of the file at a host path as a file of records of that kind
// (its lock held until the file is written); refusal gets the reason a target was refused.
// With `later`, the file's close syncs it and hands it on to be put in place
// (ReplaceOptions::later, DosCloseInOrder).
DosStatus CreateHostFile(const std::string& hostPath, FileKind kind, DosFile& f, std::string* refusal,
                         DosFile* later = nullptr);

// Writes the list whole as a file of its kind (a DataFile with that ASSIGNED Vcc) at a
// host path, replacing what is there as every file is replaced.
DosStatus WriteHostFile(const std::string& hostPath, const RecordList& list, double assignedVcc,
                        std::string* refusal);

}  // namespace vlt
