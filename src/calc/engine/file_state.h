// The files of one run of the calculator as the engine holds them: the
// DataBase and the DataFiles of the two input slots, each with its list, its
// name and what has happened to it since it was read.
#pragma once
#include <string>

#include "calc/records/records.h"
#include "calc/records/slot.h"
#include "platform/dos.h"

namespace vlt {

// State of one file held in memory (the DataBase or one input slot).
struct FileState {
  std::string name;          // DOS name; a full path once checked (never cut after expansion)
  std::string displayName;   // input slots: at most 31 characters
  bool nameTruncated = false;
  double assignedVcc = 0;    // input slots: the slot's ASSIGNED Vcc (a Real6 value)
  RecordList list;
  bool isEmpty = true;
  bool isChanged = false;
  bool wasSaved = false;
  // The DataBase existed but could not be read, held a DataFile, or another program holds
  // it for writing: never write over it.
  bool unreadable = false;
  // The file as it was read while another program held it: a save puts the list there
  // only while the file is still as it was read.
  FileIdentity readUnlocked;
  // The record a data-entry session is filling (linked at the list's end), or nullptr: a
  // save on a hangup or termination writes the list without it.
  const RecordNode* unfinished = nullptr;
};

struct DataState {
  FileState dataBase;        // name "CHIP.BSE" until expanded
  FileState input[2];        // the DataFiles of Slot::First and Slot::Second
  int loadedFileCount = 0;
  bool secondSlotUnused = true;
  std::string appendPath;    // APPEND search path found at start-up
  bool appendAvailable = false;

  // The DataBase or the file of an input slot (never Slot::Combined).
  FileState& File(Slot s);
  const FileState& File(Slot s) const;
};

}  // namespace vlt
