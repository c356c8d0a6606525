// Sounds as the headless speaker records them: each tune's steps with their
// durations, the switch that gates it, and the speaker off at the end.
#include <functional>

#include "toolkit/boxes.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using SoundEffectsTest = ToolkitTest;
using Steps = std::vector<std::pair<int, int>>;

// Reduces the recorded tones to pairs of frequency and milliseconds, in the order played, so that
// a whole tune compares in one step. The terminal bell appears among them as {0, 0}.
Steps Played(const HeadlessConsole& con) {
  Steps out;
  for (const ToneStep& t : con.tones) out.push_back({t.hz, t.ms});
  return out;
}

TEST_F(SoundEffectsTest, EachSoundPlaysItsStepsOnlyWhenItsSwitchIsOn) {
  struct Case {
    const char* name;
    std::function<void(Toolkit&)> play;
    // Tells which switch gates the sound: errorSound when true, windowSound when false.
    bool byErrorSound;
    Steps steps;
  };
  const Case cases[] = {
      {"effect 2", [](Toolkit& t) { PlayOpenEffect(t, 2); }, false,
       {{150, 10}, {300, 10}, {950, 10}, {630, 5}}},
      {"effect 3", [](Toolkit& t) { PlayOpenEffect(t, 3); }, false, {{4000, 25}}},
      {"effect 4", [](Toolkit& t) { PlayOpenEffect(t, 4); }, false,
       {{150, 10}, {300, 10}, {2500, 15}, {1200, 5}}},
      {"effect 5", [](Toolkit& t) { PlayOpenEffect(t, 5); }, false, {{100, 25}}},
      {"effect 6", [](Toolkit& t) { PlayOpenEffect(t, 6); }, false,
       {{225, 10}, {750, 5}, {800, 10}, {1000, 10}, {1300, 10}, {1700, 10}, {2100, 10},
        {2500, 10}, {2800, 10}, {3400, 20}}},
      {"effect 0", [](Toolkit& t) { PlayOpenEffect(t, 0); }, false, {}},
      {"effect 1", [](Toolkit& t) { PlayOpenEffect(t, 1); }, false, {}},
      {"enter sweep", EditEnterSweep, false,
       {{700, 1}, {1000, 1}, {2000, 2}, {2500, 2}, {3000, 2}, {4000, 2}, {4500, 2}}},
      {"leave sweep", EditLeaveSweep, false,
       {{4500, 1}, {4000, 1}, {3000, 2}, {2500, 2}, {2000, 2}, {1000, 1}, {700, 2}}},
      {"refuse beep", RefuseBeep, false, {{500, 25}}},
      {"error bell", ErrorBell, true, {{0, 0}, {1000, 25}}},  // terminal bell, then the tone
  };
  for (const Case& c : cases) {
    // All four switch settings are tried, so a sound that listens to the wrong switch is caught.
    // The error bell, for instance, must stay silent with windowSound on and errorSound off.
    for (bool windowSound : {false, true}) {
      for (bool errorSound : {false, true}) {
        // The console adds to its record with every sound, so both the tones and the bell count
        // start from nothing in each round.
        con.tones.clear();
        con.bells = 0;
        tk.windowSound = windowSound;
        tk.errorSound = errorSound;
        c.play(tk);
        const bool on = c.byErrorSound ? errorSound : windowSound;
        EXPECT_EQ(on ? c.steps : Steps{}, Played(con))
            << c.name << " window " << windowSound << " error " << errorSound;
        EXPECT_FALSE(con.toneSounding) << c.name;
        // The terminal bell belongs to the error bell alone. The window and edit sounds use only
        // the speaker and must leave the count at 0.
        EXPECT_EQ(on && c.byErrorSound ? 1 : 0, con.bells) << c.name;
      }
    }
  }
}

TEST_F(SoundEffectsTest, WindowsOpenWithTheirEffectAndErrorBoxesOnlyRing) {
  tk.windowSound = false;
  tk.errorSound = true;
  ShowPromptError(tk);
  EXPECT_EQ((Steps{{0, 0}, {1000, 25}}), Played(con));
  con.tones.clear();
  tk.errorSound = false;
  ShowPromptError(tk);
  // ShowNoData takes a key, so one must be waiting before it is called.
  con.Type("x");
  ShowNoData(tk);
  EXPECT_EQ(Steps{}, Played(con));
  // The count was not reset with the tones, so this 1 is still the first box's bell, and the two
  // boxes shown with errorSound off added none.
  EXPECT_EQ(1, con.bells);
  tk.windowSound = true;
  // The last argument picks the opening effect. Number 3 is the single 4000 Hz tone, while the 0
  // passed in other tests opens silently.
  OpenWindow(tk, 10, 5, 20, 5, 2, "", 3);
  EXPECT_EQ((Steps{{4000, 25}}), Played(con));
  CloseWindow(tk);
}

TEST_F(SoundEffectsTest, AProfileWithoutEditSoundsHasNoSweepsOrBeep) {
  ToolkitProfile quiet = CalculatorProfile();
  quiet.hasEditSounds = false;
  // tk keeps a pointer to the profile, so this local copy has to stay alive for all the calls
  // below.
  tk.profile = &quiet;
  // With the switch on, the silence that follows can only come from the profile.
  tk.windowSound = true;
  EditEnterSweep(tk);
  EditLeaveSweep(tk);
  RefuseBeep(tk);
  EXPECT_EQ(Steps{}, Played(con));
  // The profile flag covers the sweeps and the beep only, so opening effects still play.
  PlayOpenEffect(tk, 5);
  EXPECT_EQ((Steps{{100, 25}}), Played(con));
}

}  // namespace
}  // namespace vlt::test
