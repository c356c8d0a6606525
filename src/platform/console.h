// What a program needs of the machine's console: the screen shown, keys in
// their DOS form, timed pauses, the speaker. Two consoles implement it: the
// terminal console (our own renderer and key decoder on /dev/tty) and the
// headless console of the tests (scripted keys, virtual clock).
#pragma once
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace vlt {

// A key as the BIOS keyboard service gives it: ch is the character code; an
// extended key has ch == 0 and its scan code in scan.
struct KeyCode {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool operator==(const KeyCode&) const = default;
};

// Frequently used codes.
namespace key {
constexpr uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kCtrlY = 25, kEsc = 27;
constexpr uint8_t kShiftTab = 15, kF1 = 59, kF2 = 60, kF3 = 61, kF10 = 68, kHome = 71, kUp = 72,
                  kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81,
                  kIns = 82, kDel = 83, kCtrlLeft = 115, kCtrlRight = 116;
}  // namespace key

class Console {
 public:
  virtual ~Console() = default;
  // Bring the visible screen up to date with s.
  virtual void Present(const Screen& s) = 0;
  // Wait for one key; the screen is presented first.
  virtual KeyCode ReadKey(const Screen& s) = 0;
  // Drop every key typed but not yet read.
  virtual void FlushTypeAhead() = 0;
  // A timed pause of ms milliseconds as the program asked for it; the
  // console scales it by the pace (VLT_PACE) or, headless, only records it.
  virtual void Pause(const Screen& s, int ms) = 0;
  // The speaker: start a tone, stop it; the terminal bell for the error bell.
  virtual void ToneOn(int hz) = 0;
  virtual void ToneOff() = 0;
  virtual void Bell() = 0;
  // Milliseconds since the console started (virtual on the headless console).
  virtual uint64_t NowMs() = 0;
  // True when the console shows colours (a colour adapter), false for monochrome.
  virtual bool HasColour() const = 0;
  // Hands the terminal to a child program or to plain text output: raw mode and the
  // alternate screen are left, nothing is drawn until TakeBack, and a key read in
  // between is read on the plain terminal.
  virtual void HandOver() = 0;
  // Takes the terminal back after HandOver: raw mode, the alternate screen and a
  // full repaint with the next frame.
  virtual void TakeBack() = 0;
  // Puts text into the terminal's input queue, for the shell to read once the program
  // has ended; false when the terminal refuses it.
  virtual bool TypeIntoInput(const std::string& text) = 0;

  // Called once when a hangup or a termination request is about to end the program
  // (SIGHUP, SIGTERM, or the terminal gone), before the terminal is restored: the
  // program saves what it must not lose. It must not read keys or draw.
  void (*onEndingSignal)(void* user, int sig) = nullptr;
  void* endingSignalUser = nullptr;
  void EndingSignal(int sig) {
    auto hook = onEndingSignal;
    onEndingSignal = nullptr;  // once, even if the hook is interrupted by another signal
    if (hook != nullptr) hook(endingSignalUser, sig);
  }
};

}  // namespace vlt
