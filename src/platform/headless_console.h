// The headless console of the tests: keys come from a script, pauses advance a
// virtual clock and are recorded, tones are recorded, and the screen is read
// straight from the Platform's Screen. Reading past the end of the key script
// calls onKeysExhausted (the test support makes that fail the test at once);
// a handler may queue more keys, which are then read.
// A tone step lasts from its ToneOn to the next ToneOn or ToneOff in virtual
// time; a terminal bell is recorded as a step of 0 Hz lasting 0 ms.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"

namespace vlt {

struct ToneStep {
  int hz;       // 0 = the terminal bell
  int ms;       // how long the tone sounded before it was stopped (virtual time)
};

class HeadlessConsole : public Console {
 public:
  std::deque<KeyCode> keys;          // the script, consumed from the front
  std::vector<int> pauses;           // every pause asked for, in ms
  std::vector<ToneStep> tones;       // every tone played, with its duration
  int bells = 0;                     // terminal bells rung
  bool toneSounding = false;         // the speaker is on now
  bool colour = true;
  uint64_t now = 0;                  // virtual milliseconds
  int presents = 0;
  int flushes = 0;                   // FlushTypeAhead calls (the script is not dropped)
  int handOvers = 0, takeBacks = 0;  // HandOver and TakeBack calls
  bool handedOver = false;           // between a HandOver and its TakeBack
  bool acceptTypeAhead = true;       // TypeIntoInput succeeds
  std::string typedAhead;            // what TypeIntoInput put into the input queue
  // When set, every ReadKey keeps a copy of the screen as presented, before the key is taken.
  bool snapshotOnRead = false;
  std::vector<Screen> snapshots;
  // When set, every Pause keeps a copy of the screen (timed boxes are seen here).
  bool snapshotOnPause = false;
  std::vector<Screen> pauseSnapshots;
  const Screen* lastScreen = nullptr;     // the screen of the last ReadKey or Pause
  std::function<void()> onKeysExhausted;  // default: abort the process with a message

  // Script helpers: text is typed character by character; Ext adds an extended key.
  void Type(const std::string& text);
  void Ext(uint8_t scan);
  void Key(uint8_t ch);

  void Present(const Screen& s) override;
  KeyCode ReadKey(const Screen& s) override;
  void FlushTypeAhead() override;
  void Pause(const Screen& s, int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  void Bell() override;
  uint64_t NowMs() override { return now; }
  bool HasColour() const override { return colour; }
  void HandOver() override;
  void TakeBack() override;
  bool TypeIntoInput(const std::string& text) override;

 private:
  int toneHz_ = 0;
  uint64_t toneStart_ = 0;
};

}  // namespace vlt
