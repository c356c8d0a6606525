// The entry is read through libtinfo (setupterm, tigetnum, tigetstr) and let
// go at once; nothing else of curses is used. An unknown terminal is taken to
// be an ANSI terminal with 8 colours and an alternate screen.
#include "platform/tty_terminfo.h"

#include <curses.h>
#include <term.h>

namespace vlt {

namespace {

struct KeyCap {
  const char* name;
  KeyCode key;
};

constexpr KeyCap kKeyCaps[] = {
    {"kf1", {0, 59}},  {"kf2", {0, 60}},   {"kf3", {0, 61}},   {"kf4", {0, 62}},
    {"kf5", {0, 63}},  {"kf6", {0, 64}},   {"kf7", {0, 65}},   {"kf8", {0, 66}},
    {"kf9", {0, 67}},  {"kf10", {0, 68}},  {"khome", {0, 71}}, {"kcuu1", {0, 72}},
    {"kpp", {0, 73}},  {"kcub1", {0, 75}}, {"kcuf1", {0, 77}}, {"kend", {0, 79}},
    {"kcud1", {0, 80}}, {"knp", {0, 81}},  {"kich1", {0, 82}}, {"kdch1", {0, 83}},
    {"kcbt", {0, 15}}, {"kLFT5", {0, 115}}, {"kRIT5", {0, 116}},
};

// The string capability name, or null when the entry has none.
const char* StringCap(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  return s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

}  // namespace

TerminalInfo ReadTerminalInfo(int fd) {
  TerminalInfo info;
  int err = 0;
  if (setupterm(nullptr, fd, &err) != OK) return info;
  info.known = true;
  int n = tigetnum(const_cast<char*>("colors"));
  info.colours = n > 0 ? n : 0;
  info.alternateScreen = StringCap("smcup") != nullptr;
  for (const KeyCap& k : kKeyCaps)
    if (const char* s = StringCap(k.name)) AddKeySequence(info.keys, s, k.key);
  del_curterm(cur_term);
  return info;
}

}  // namespace vlt
