// The key decoder against tables of byte strings as terminals send them: each
// row is what arrives and the keys it must give, in their DOS form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace vlt {
namespace {

KeyCode Ch(uint8_t c) { return {c, 0}; }
KeyCode Ext(uint8_t scan) { return {0, scan}; }

// Decodes the whole input as the console does, the end of it counting as the deadline.
std::vector<KeyCode> DecodeAll(const KeyTable& t, std::string in) {
  std::vector<KeyCode> keys;
  while (!in.empty()) {
    DecodeResult r = DecodeKey(t, in, false);
    if (r.status == DecodeStatus::kNeedMore) r = DecodeKey(t, in, true);
    EXPECT_NE(r.status, DecodeStatus::kNeedMore) << "unsettled after the deadline";
    EXPECT_GT(r.consumed, 0u);
    if (r.status == DecodeStatus::kNeedMore || r.consumed == 0) break;
    if (r.status == DecodeStatus::kKey) keys.push_back(r.key);
    in.erase(0, r.consumed);
  }
  return keys;
}

std::string Show(const std::vector<KeyCode>& keys) {
  std::string s;
  for (KeyCode k : keys) s += "(" + std::to_string(k.ch) + "," + std::to_string(k.scan) + ")";
  return s;
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<KeyCode> keys;
};

// Every key of the key table, in the forms of each kind of terminal.
const std::vector<Case> kKeyTable = {
    {"Backspace as BS", "\x08", {Ch(8)}},
    {"Backspace as DEL", "\x7f", {Ch(8)}},
    {"Tab", "\t", {Ch(9)}},
    {"Enter as CR", "\r", {Ch(13)}},
    {"Enter as LF", "\n", {Ch(13)}},
    {"Ctrl-Y", "\x19", {Ch(25)}},
    {"lone Esc", "\x1b", {Ch(27)}},
    {"xterm Shift-Tab", "\x1b[Z", {Ext(15)}},
    {"Linux Shift-Tab", "\x1b\t", {Ext(15)}},
    {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
    {"xterm F5-F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
    {"rxvt F1-F5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
     {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
    {"Linux F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
    {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
    {"SS3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {Ext(72), Ext(80), Ext(77), Ext(75)}},
    {"xterm Home End", "\x1b[H\x1b[F\x1bOH\x1bOF", {Ext(71), Ext(79), Ext(71), Ext(79)}},
    {"tmux and Linux Home End", "\x1b[1~\x1b[4~", {Ext(71), Ext(79)}},
    {"rxvt Home End", "\x1b[7~\x1b[8~", {Ext(71), Ext(79)}},
    {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {Ext(82), Ext(83), Ext(73), Ext(81)}},
    {"xterm Ctrl-Left Ctrl-Right", "\x1b[1;5D\x1b[1;5C", {Ext(115), Ext(116)}},
    {"old xterm Ctrl arrows", "\x1b[5D\x1bO5C", {Ext(115), Ext(116)}},
    {"rxvt Ctrl-Left Ctrl-Right", "\x1bOd\x1bOc", {Ext(115), Ext(116)}},
};

// Modified keys give the BIOS code of the key with that modifier.
const std::vector<Case> kModified = {
    {"Shift arrow is the arrow", "\x1b[1;2A", {Ext(72)}},
    {"Alt arrow is the arrow", "\x1b[1;3B", {Ext(80)}},
    {"Ctrl-Home Ctrl-End", "\x1b[1;5H\x1b[1;5F", {Ext(119), Ext(117)}},
    {"Ctrl-PgUp Ctrl-PgDn", "\x1b[5;5~\x1b[6;5~", {Ext(132), Ext(118)}},
    {"Shift, Ctrl, Alt F1", "\x1b[1;2P\x1b[1;5P\x1b[1;3P", {Ext(84), Ext(94), Ext(104)}},
    {"Ctrl-F10", "\x1b[21;5~", {Ext(103)}},
    {"Ctrl-Shift-Left counts as Ctrl", "\x1b[1;6D", {Ext(115)}},
    {"rxvt Shift-Ins, Ctrl-Home, Shift-Up", "\x1b[2$\x1b[7^\x1b[a", {Ext(82), Ext(119), Ext(72)}},
};

// Characters, and everything that must not leak as characters.
const std::vector<Case> kCharacters = {
    {"letters and digits", "aZ5", {Ch('a'), Ch('Z'), Ch('5')}},
    {"other control characters pass", "\x03\x1a\x1c", {Ch(3), Ch(26), Ch(28)}},
    {"NUL is Ctrl-@", std::string("\0", 1), {Ext(3)}},
    {"UTF-8 with a code page 437 byte", "\xc3\xa9\xe2\x96\x91\xc2\xb5", {Ch(130), Ch(176), Ch(230)}},
    {"UTF-8 symbol of a low byte", "\xe2\x98\xba", {Ch(1)}},
    {"UTF-8 without one is ignored", "\xe2\x82\xac" "a", {Ch('a')}},
    {"invalid UTF-8 is ignored", "\xff\xc3(", {Ch('(')}},
    {"overlong UTF-8 is ignored", "\xc0\xaf\xe0\x80\xaf" "b", {Ch('b')}},
    {"F11, F12 swallowed", "\x1b[23~\x1b[24~x", {Ch('x')}},
    {"terminal answers swallowed", "\x1b[?1;2c\x1b[I\x1b[O\x1b[12;40Ry", {Ch('y')}},
    {"bracketed paste marks swallowed", "\x1b[200~ab\x1b[201~", {Ch('a'), Ch('b')}},
    {"unknown SS3 swallowed", "\x1bOx\x1bO2Zq", {Ch('q')}},
    {"CSI with intermediates swallowed", "\x1b[2 q\x1b[1;5$yz", {Ch('z')}},
    {"unfinished sequence dropped at the deadline", "\x1b[1;5", {}},
    {"unfinished UTF-8 dropped at the deadline", "\xe2\x96", {}},
    {"sequence cut by a control byte", "\x1b[1\x01", {Ch(1)}},
    {"overlong sequence dropped", "\x1b[" + std::string(40, '1') + "~k", {Ch('k')}},
};

// Keys typed ahead arrive in one read.
const std::vector<Case> kStreams = {
    {"keys around a sequence", "ab\x1b[Dc", {Ch('a'), Ch('b'), Ext(75), Ch('c')}},
    {"Esc then a letter", "\x1bx", {Ch(27), Ch('x')}},
    {"Esc then an arrow", "\x1b\x1b[A", {Ch(27), Ext(72)}},
    {"two Escs", "\x1b\x1b", {Ch(27), Ch(27)}},
    {"Esc then Enter", "\x1b\r", {Ch(27), Ch(13)}},
};

void CheckTable(const std::vector<Case>& table) {
  KeyTable none;
  for (const Case& c : table) EXPECT_EQ(Show(DecodeAll(none, c.bytes)), Show(c.keys)) << c.what;
}

TEST(KeyDecoder, DecodesEveryKeyOfTheKeyTable) { CheckTable(kKeyTable); }
TEST(KeyDecoder, ModifiedKeysGiveTheirBiosCodes) { CheckTable(kModified); }
TEST(KeyDecoder, CharactersPassAndUnknownSequencesNeverLeak) { CheckTable(kCharacters); }
TEST(KeyDecoder, SplitsTypeAheadIntoKeys) { CheckTable(kStreams); }

// A sequence that arrives in pieces waits for the rest: no proper start of a
// key's sequence may already count as a key.
TEST(KeyDecoder, WaitsForTheRestOfEverySequence) {
  KeyTable none;
  for (const std::vector<Case>* table : {&kKeyTable, &kModified}) {
    for (const Case& c : *table) {
      if (c.keys.size() != 1 || c.bytes.size() < 2) continue;
      for (size_t n = 1; n < c.bytes.size(); ++n)
        EXPECT_EQ(DecodeKey(none, c.bytes.substr(0, n), false).status, DecodeStatus::kNeedMore)
            << c.what << " cut after " << n << " bytes";
    }
  }
}

// A sequence longer than any key's waits for its final byte however it is cut, so
// none of its bytes is typed when it comes in several reads; the deadline drops it
// when it never ends.
TEST(KeyDecoder, AnOverlongSequenceWaitsForItsFinalByte) {
  KeyTable none;
  const std::string seq = "\x1b[" + std::string(40, '1') + "~";
  for (size_t n = 1; n < seq.size(); ++n)
    EXPECT_EQ(DecodeKey(none, seq.substr(0, n), false).status, DecodeStatus::kNeedMore) << "cut after " << n;
  EXPECT_EQ(Show(DecodeAll(none, seq.substr(0, 38))), "");
}

TEST(KeyDecoder, TerminalSequencesComeFirstAndMayBeUnfinished) {
  KeyTable t;
  AddKeySequence(t, "\x1b[M", Ext(59));     // a terminal whose F1 is a CSI the grammar ignores
  AddKeySequence(t, "\x1bX1", Ext(60));     // one outside the grammar altogether
  AddKeySequence(t, "\x1bX12", Ext(61));    // the longer match wins
  AddKeySequence(t, "q", Ext(62));          // only sequences that start with Esc are taken
  EXPECT_EQ(Show(DecodeAll(t, "\x1b[M\x1bX1\x1bX12q")), Show({Ext(59), Ext(60), Ext(61), Ch('q')}));
  EXPECT_EQ(DecodeKey(t, "\x1bX", false).status, DecodeStatus::kNeedMore);
  EXPECT_EQ(Show(DecodeAll(t, "\x1bX")), "");  // dropped at the deadline
  EXPECT_EQ(Show(DecodeAll(t, "\x1bY")), Show({Ch(27), Ch('Y')}));
}

}  // namespace
}  // namespace vlt
