// The headless console: a key script, a virtual clock and a record of every
// pause, tone and bell, so tests see what a run did without waiting for it.
#include "platform/headless_console.h"

#include <cstdio>
#include <cstdlib>

namespace vlt {

// Append the characters of text to the script as ordinary keys.
void HeadlessConsole::Type(const std::string& text) {
  for (unsigned char c : text) keys.push_back(KeyCode{c, 0});
}

// Append one extended key.
void HeadlessConsole::Ext(uint8_t scan) { keys.push_back(KeyCode{0, scan}); }

// Append one character key.
void HeadlessConsole::Key(uint8_t ch) { keys.push_back(KeyCode{ch, 0}); }

// Count a presentation; the screen itself is read from the Platform.
void HeadlessConsole::Present(const Screen&) { ++presents; }

// Present, keep a snapshot when asked, then take the next scripted key.
KeyCode HeadlessConsole::ReadKey(const Screen& s) {
  Present(s);
  lastScreen = &s;
  if (snapshotOnRead) snapshots.push_back(s);
  if (keys.empty()) {
    if (onKeysExhausted) {
      onKeysExhausted();
    } else {
      std::fputs("key script exhausted\n", stderr);
      std::abort();
    }
    // A handler that returns without queueing a key lets the program unwind as if Esc
    // had been typed; one that queues keys (a generated storm, say) goes on with them.
    if (keys.empty()) return KeyCode{key::kEsc, 0};
  }
  KeyCode k = keys.front();
  keys.pop_front();
  return k;
}

// Count the flush; scripted keys stand for keys typed later, so none is dropped.
void HeadlessConsole::FlushTypeAhead() { ++flushes; }

// Record the pause and advance the virtual clock by it.
void HeadlessConsole::Pause(const Screen& s, int ms) {
  Present(s);
  lastScreen = &s;
  pauses.push_back(ms);
  if (snapshotOnPause) pauseSnapshots.push_back(s);
  if (ms > 0) now += static_cast<uint64_t>(ms);
}

// Close a sounding tone into a step, then start the new one.
void HeadlessConsole::ToneOn(int hz) {
  if (toneSounding) tones.push_back(ToneStep{toneHz_, static_cast<int>(now - toneStart_)});
  toneHz_ = hz;
  toneStart_ = now;
  toneSounding = true;
}

// Close the sounding tone into a step.
void HeadlessConsole::ToneOff() {
  if (toneSounding) tones.push_back(ToneStep{toneHz_, static_cast<int>(now - toneStart_)});
  toneSounding = false;
}

// Count the terminal bell and record it among the tones.
void HeadlessConsole::Bell() {
  ++bells;
  tones.push_back(ToneStep{0, 0});
}

// Record the hand-over; the screen stays readable for the tests.
void HeadlessConsole::HandOver() {
  ++handOvers;
  handedOver = true;
}

// Record the taking back.
void HeadlessConsole::TakeBack() {
  ++takeBacks;
  handedOver = false;
}

// Keep the text as the input queue would hold it, unless told to refuse.
bool HeadlessConsole::TypeIntoInput(const std::string& text) {
  if (!acceptTypeAhead) return false;
  typedAhead += text;
  return true;
}

}  // namespace vlt
