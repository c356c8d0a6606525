// The windows and boxes of merging, resequencing and the text export, one row
// each: outer top-left corner on the 80x25 screen, outer size, colour scheme,
// title and opening sound.
#pragma once
#include "calc/common/schemes.h"
#include "toolkit/window_spec.h"

namespace vlt::win {

constexpr WindowSpec kMergerPrompt{14, 4, 54, 17, scheme::MergerPrompt, " MERGER FILE PROMPT ", 2};
constexpr WindowSpec kMergeModeMenu{14, 7, 52, 11, scheme::Menu, " MERGE MODE MENU ", 2};
constexpr WindowSpec kDataFileMergeResults{22, 10, 38, 8, scheme::MergeResults,
                                           " DATAFILE MERGE RESULTS ", 2};
constexpr WindowSpec kMergeInteractive{1, 2, 80, 17, scheme::MergeInteractive,
                                       " MERGE INTERACTIVE RESULTS ", 6};
constexpr WindowSpec kDataBaseMergeResults{16, 5, 50, 14, scheme::MergeResults,
                                           " DATABASE MERGE RESULTS ", 2};
constexpr WindowSpec kMergeCompletion{16, 16, 50, 8, scheme::Prompt, " MERGE COMPLETION ", 2};
constexpr WindowSpec kNothingMerged{16, 16, 50, 7, scheme::Prompt, "", 2};
constexpr WindowSpec kMergeNotice{16, 15, 50, 9, scheme::Notice, " NOTICE ", 2};
constexpr WindowSpec kMergerEmpty{31, 10, 21, 7, scheme::Error, " ERROR ", 0};
constexpr WindowSpec kResequenced{23, 16, 36, 7, scheme::Prompt, "", 0};
constexpr WindowSpec kTextExportInformation{21, 10, 38, 8, scheme::IoInformation,
                                            " I/O INFORMATION ", 2};

}  // namespace vlt::win
