// The windows of the standard boxes and of the boxes every part of a program
// shares, one row each: outer top-left corner on the 80x25 screen, outer
// size, colour scheme, title and opening sound. A box sized at run time
// (Writing to disk) keeps its fixed figures here and gets its column and
// width from its caller's file name.
#pragma once
#include "toolkit/window_spec.h"

namespace vlt {

// The schemes the boxes are drawn in, numbered as in the calculator's scheme table.
namespace box_scheme {
constexpr int Question = 4;        // part-number match and MATCH
constexpr int IoInformation = 5;   // I/O information notices
constexpr int OutputPrompt = 10;   // the output file prompt
constexpr int FileQuestion = 12;   // the File does not exist question
constexpr int Resequence = 13;     // the resequence question
constexpr int Prompt = 15;         // prompts and progress boxes
constexpr int Notice = 22;         // abort and notice boxes
constexpr int Error = 23;          // error boxes
}  // namespace box_scheme

namespace win {
// The shared boxes.
constexpr WindowSpec kAbortProgram{22, 13, 39, 7, box_scheme::Notice, "", 2};
constexpr WindowSpec kPromptError{22, 12, 38, 4, box_scheme::Error, " PROMPT ERROR ", 0};
constexpr WindowSpec kAccessFailed{29, 11, 24, 6, box_scheme::Error, "", 5};

// The catalogue of standard boxes.
constexpr WindowSpec kCommandParsingError{16, 9, 49, 7, box_scheme::Error,
                                          " COMMAND PARSING ERROR ", 0};
constexpr WindowSpec kCommandParsingErrorTall{16, 9, 49, 10, box_scheme::Error,
                                              " COMMAND PARSING ERROR ", 0};
constexpr WindowSpec kFileDoesNotExist{22, 12, 39, 6, box_scheme::FileQuestion,
                                       " I/O INFORMATION ", 0};
constexpr WindowSpec kReading{33, 12, 17, 5, box_scheme::Prompt, "", 0};
// Column and width follow the file name (see OpenWritingToDiskBox).
constexpr WindowSpec kWritingToDisk{0, 12, 0, 6, box_scheme::IoInformation, " I/O INFORMATION ", 0};
constexpr WindowSpec kFileReadAndClosed{29, 12, 25, 5, box_scheme::IoInformation,
                                        " I/O INFORMATION ", 0};
constexpr WindowSpec kFileCreatedAndClosed{28, 12, 27, 5, box_scheme::IoInformation,
                                           " I/O INFORMATION ", 0};
constexpr WindowSpec kNoData{25, 10, 30, 6, box_scheme::IoInformation, " I/O INFORMATION ", 0};
constexpr WindowSpec kOutputFilePrompt{13, 17, 56, 5, box_scheme::OutputPrompt,
                                       " Output File Prompt ", 3};
constexpr WindowSpec kPartNumberMatch{22, 11, 37, 10, box_scheme::Question,
                                      " PART NUMBER MATCH FOUND ", 0};
constexpr WindowSpec kResequence{18, 16, 46, 5, box_scheme::Resequence, " RESEQUENCE ", 0};
constexpr WindowSpec kMatch{22, 17, 35, 5, box_scheme::Question, " MATCH ", 0};
constexpr WindowSpec kNoDataLeft{13, 12, 56, 7, box_scheme::Notice, "", 0};

// The DOS error boxes: opened at their caller's row (0 here), in the program's error
// scheme; the calculator keeps each box's own title, the installer titles all of them
// " I/O ERROR " and has the box for 101.
constexpr WindowSpec kInputFileNotFound{29, 0, 24, 6, box_scheme::Error, " ERROR ", 0};
constexpr WindowSpec kPathNotFound{32, 0, 18, 6, box_scheme::Error, " ERROR ", 0};
constexpr WindowSpec kTooManyOpenFiles{28, 0, 26, 8, box_scheme::Error, " ERROR ", 0};
constexpr WindowSpec kNotAValidFilename{29, 0, 24, 6, box_scheme::Error, " ERROR ", 0};
constexpr WindowSpec kNotEnoughDiskSpace{25, 0, 32, 7, box_scheme::Error, " I/O ERROR ", 0};
constexpr WindowSpec kWriteProtected{27, 0, 28, 8, box_scheme::Error, " I/O ERROR ", 0};
constexpr WindowSpec kDriveNotReady{27, 0, 28, 8, box_scheme::Error, " I/O ERROR ", 0};
constexpr WindowSpec kSharingViolation{27, 0, 28, 8, box_scheme::Error, " I/O ERROR ", 0};
}  // namespace win

}  // namespace vlt
