// The calculator's colour schemes by the name of what they draw (the numbers
// index the scheme table of the calculator's screen profile).
#pragma once
#include "toolkit/box_windows.h"

namespace vlt::scheme {

enum : int {
  Title = 0,             // the title windows at start-up
  About = 1,             // the About box
  Menu = 2,              // main, DataBase, configuration and merge mode menus
  DataFrame = 3,         // data-entry and viewer windows
  Question = 4,          // part-number match, MATCH and other one-key questions
  IoInformation = 5,     // I/O information boxes
  MergerPrompt = 6,      // the Merger file prompt
  MergeResults = 7,      // DataFile and DataBase merge results
  Results = 8,           // the calculation results
  MergeInteractive = 9,  // the interactive merge window
  OutputPrompt = 10,     // the output file prompt
  Initialization = 11,   // input file initialization and the FILE PROMPT
  AssignedVcc = 12,      // the ASSIGNED Vcc box
  ProcessingPrompt = 13, // the Assign Vcc prompt, the output text file and resequence boxes
  Password = 14,         // the password box
  Prompt = 15,           // prompts and progress boxes
  Notice = 22,           // abort and notice boxes
  Error = 23,            // error boxes
  Help = 24,             // the help screens
};

// The toolkit's boxes name the same numbers.
static_assert(Question == box_scheme::Question && IoInformation == box_scheme::IoInformation &&
              OutputPrompt == box_scheme::OutputPrompt && AssignedVcc == box_scheme::FileQuestion &&
              ProcessingPrompt == box_scheme::Resequence && Prompt == box_scheme::Prompt &&
              Notice == box_scheme::Notice && Error == box_scheme::Error);

}  // namespace vlt::scheme
