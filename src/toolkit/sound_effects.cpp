// Sound effects: fixed tables of frequency (Hz) and duration (ms) steps
// played on the speaker, each gated by its switch; the speaker is switched
// off after the last step of every sound.
#include "toolkit/sound.h"

namespace vlt {

struct ToneStepDef {
  int hz, ms;
};

struct Tune {
  const ToneStepDef* steps;
  int count;
};

constexpr ToneStepDef kEffect2[] = {{150, 10}, {300, 10}, {950, 10}, {630, 5}};
constexpr ToneStepDef kEffect3[] = {{4000, 25}};
constexpr ToneStepDef kEffect4[] = {{150, 10}, {300, 10}, {2500, 15}, {1200, 5}};
constexpr ToneStepDef kEffect5[] = {{100, 25}};
constexpr ToneStepDef kEffect6[] = {{225, 10},  {750, 5},   {800, 10},  {1000, 10}, {1300, 10},
                                    {1700, 10}, {2100, 10}, {2500, 10}, {2800, 10}, {3400, 20}};
constexpr ToneStepDef kEnterSweep[] = {{700, 1},  {1000, 1}, {2000, 2}, {2500, 2},
                                       {3000, 2}, {4000, 2}, {4500, 2}};
constexpr ToneStepDef kLeaveSweep[] = {{4500, 1}, {4000, 1}, {3000, 2}, {2500, 2},
                                       {2000, 2}, {1000, 1}, {700, 2}};
constexpr ToneStepDef kRefuse[] = {{500, 25}};
constexpr ToneStepDef kErrorTone[] = {{1000, 25}};

template <int N>
constexpr Tune TuneOf(const ToneStepDef (&steps)[N]) {
  return Tune{steps, N};
}

// Play the steps one after the other, then switch the speaker off.
static void Play(Toolkit& tk, Tune tune) {
  Console& con = *tk.pf->console;
  for (int i = 0; i < tune.count; ++i) {
    con.ToneOn(tune.steps[i].hz);
    Pause(*tk.pf, tune.steps[i].ms);
  }
  con.ToneOff();
}

// The window-opening tune of an effect code; 0, 1 and unknown codes are silent.
void PlayOpenEffect(Toolkit& tk, int code) {
  if (!tk.windowSound) return;
  static constexpr Tune kTunes[] = {TuneOf(kEffect2), TuneOf(kEffect3), TuneOf(kEffect4),
                                    TuneOf(kEffect5), TuneOf(kEffect6)};
  if (code >= 2 && code <= 6) Play(tk, kTunes[code - 2]);
}

// The error bell: the terminal bell and a short tone, when error sound is on.
void ErrorBell(Toolkit& tk) {
  if (!tk.errorSound) return;
  tk.pf->console->Bell();
  Play(tk, TuneOf(kErrorTone));
}

// The rising sweep on entering edit mode.
void EditEnterSweep(Toolkit& tk) {
  if (tk.windowSound && tk.profile->hasEditSounds) Play(tk, TuneOf(kEnterSweep));
}

// The falling sweep on leaving edit mode.
void EditLeaveSweep(Toolkit& tk) {
  if (tk.windowSound && tk.profile->hasEditSounds) Play(tk, TuneOf(kLeaveSweep));
}

// The short beep for a refused value.
void RefuseBeep(Toolkit& tk) {
  if (tk.windowSound && tk.profile->hasEditSounds) Play(tk, TuneOf(kRefuse));
}

}  // namespace vlt
