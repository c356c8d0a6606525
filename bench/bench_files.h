// Generated DataFiles for the benchmarks: a scratch directory mapped as drive
// C:, files of n DataFile records, and timed operations on them (read into a
// list, write back, add up, copy with cp) that the benchmarks and the headline
// figures share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calc/records/records.h"

namespace vlt::bench {

struct Scratch {
  std::string dir;  // host directory, drive C: and the current directory
  Dos dos;
  Scratch();
  ~Scratch();
};

// The shared scratch directory of this run.
Scratch& TheScratch();
// DOS name of a DataFile of n records (written on first use).
std::string DataFileOf(int64_t n);
// Host path of a DOS name in the scratch directory.
std::string HostPath(const std::string& dosName);

// Opens name, reads the header and the list into list; a DOS code.
int ReadDataFile(const std::string& name, RecordList& list);
// Creates name and writes list into it; a DOS code.
int WriteDataFile(const std::string& name, const RecordList& list);
// Keeps the first failing DOS code in rc.
void Keep(int& rc, int code);
// Adds the list up as one processing cycle does; returns the calculated current.
double SumList(const RecordList& list);
// Copies a host file with the system's cp; false when cp failed.
bool CopyWithCp(const std::string& from, const std::string& to);
// Runs argv[0] (a host path) with the rest as its arguments, output and errors to
// /dev/null; its peak resident memory in bytes, or -1 when it failed.
double PeakResidentOf(const std::vector<std::string>& argv);
// Runs argv the same way with its output kept; what it wrote, "" when it failed.
std::string OutputOf(const std::vector<std::string>& argv);
// Flushes a host file to the disk; false when that failed.
bool SyncFile(const std::string& host);
// Flushes the file system of the scratch directory (data and journal), so the next
// timed run finds nothing of an earlier one still on its way to the disk.
void SyncScratch();

}  // namespace vlt::bench
