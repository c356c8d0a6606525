// The texts of the help screens: one fixed text per topic, its lines written
// from row 1 of the HELP! window (76 columns by 20 rows, the last row taken
// by "Hit any key..."), with a few pieces drawn over them in other colours.
#pragma once
#include <vector>

namespace vlt {

struct HelpPiece {
  int col, row, colour;
  const char* text;
};

struct HelpTopicText {
  int topic;
  std::vector<const char*> lines;   // rows 1, 2, ...; at most 19
  std::vector<HelpPiece> pieces;    // drawn after the lines, in their colours
};

// The text of a topic, or null for a topic without text (an empty window).
const HelpTopicText* FindHelpTopic(int topic);
// Every topic that has a text.
const std::vector<HelpTopicText>& HelpTopicTable();

}  // namespace vlt
