// The renderer on an in-memory output. The screen is the calculator's main
// screen as it stands at start (bars on rows 1 and 25, the dark shade in
// between), drawn for a 16-colour terminal.
#include <benchmark/benchmark.h>

#include <string>

#include "figures.h"
#include "platform/ansi_renderer.h"

namespace {

using vlt::Cell;
using vlt::ColourDepth;
using vlt::RenderState;
using vlt::Screen;

// Writes text at (col, row) in attribute attr.
void Put(Screen& s, int col, int row, const std::string& text, uint8_t attr) {
  for (char c : text) vlt::PutCell(s, col++, row, {static_cast<uint8_t>(c), attr});
}

// The main screen: two bars and the shade pattern.
Screen MainScreen() {
  Screen s;
  for (int r = 2; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) vlt::PutCell(s, c, r, {178, 0x09});
  for (int c = 1; c <= 80; ++c) {
    vlt::PutCell(s, c, 1, {' ', 0x30});
    vlt::PutCell(s, c, 25, {' ', 0x30});
  }
  Put(s, 2, 1, "\xf9\xfe\xf9  VOLTARA 1.00   \xfe   SUPPLY CURRENT CALCULATOR  \xf9\xfe\xf9", 0x30);
  Put(s, 3, 25, "\xfe  F1-Help  Esc-Exit  \xfe", 0x30);
  s.cursorStart = 0x20;
  return s;
}

// A 40x10 window with a double frame and a title, opened at column 20, row 8.
void OpenWindow(Screen& s) {
  const int x1 = 20, y1 = 8, x2 = 59, y2 = 17;
  for (int r = y1; r <= y2; ++r) {
    for (int c = x1; c <= x2; ++c) {
      uint8_t ch = ' ';
      if (r == y1 || r == y2) ch = c == x1 ? (r == y1 ? 201 : 200) : c == x2 ? (r == y1 ? 187 : 188) : 205;
      else if (c == x1 || c == x2) ch = 186;
      vlt::PutCell(s, c, r, {ch, static_cast<uint8_t>(r == y1 || r == y2 || c == x1 || c == x2 ? 0x1F : 0x1B)});
    }
  }
  Put(s, 33, y1, " MAIN MENU ", 0x1A);
  Put(s, 22, 10, "1 - Annex records to a DataFile", 0x1B);
  Put(s, 22, 11, "2 - View a DataFile", 0x1B);
  s.cursorStart = 6;
  s.cursorCol = 30;
  s.cursorRow = 16;
}

// Bytes sent for the whole screen, drawn on a terminal that shows nothing known.
size_t FullBytes() {
  RenderState st;
  std::string out;
  vlt::RenderFrame(MainScreen(), ColourDepth::k16, st, out);
  return out.size();
}

// Bytes sent for one changed cell, and for the window, after the main screen.
size_t ChangeBytes(void (*change)(Screen&)) {
  RenderState st;
  std::string out;
  Screen s = MainScreen();
  vlt::RenderFrame(s, ColourDepth::k16, st, out);
  change(s);
  out.clear();
  vlt::RenderFrame(s, ColourDepth::k16, st, out);
  return out.size();
}

void ChangeOneCell(Screen& s) { vlt::PutCell(s, 40, 12, {'X', 0x09}); }

void BM_RenderFullScreen(benchmark::State& state) {
  Screen s = MainScreen();
  std::string out;
  for (auto _ : state) {
    RenderState st;
    out.clear();
    vlt::RenderFrame(s, ColourDepth::k16, st, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_RenderFullScreen);

// One frame with one changed cell: the diff over all 2000 cells is the cost.
void BM_RenderOneCell(benchmark::State& state) {
  Screen s = MainScreen();
  RenderState st;
  std::string out;
  vlt::RenderFrame(s, ColourDepth::k16, st, out);
  uint8_t ch = 'A';
  for (auto _ : state) {
    vlt::PutCell(s, 40, 12, {ch, 0x09});
    ch = ch == 'Z' ? 'A' : ch + 1;
    out.clear();
    vlt::RenderFrame(s, ColourDepth::k16, st, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RenderOneCell);

// Opening and closing a window over the main screen, one frame each.
void BM_RenderWindow(benchmark::State& state) {
  Screen plain = MainScreen(), window = MainScreen();
  OpenWindow(window);
  RenderState st;
  std::string out;
  vlt::RenderFrame(plain, ColourDepth::k16, st, out);
  for (auto _ : state) {
    out.clear();
    vlt::RenderFrame(window, ColourDepth::k16, st, out);
    vlt::RenderFrame(plain, ColourDepth::k16, st, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RenderWindow);

// The bytes a frame sends: figures of one run, the same on every machine.
BENCH_FIGURES(RenderFigures) {
  using vlt::bench::PrintValue;
  PrintValue("render_full_bytes", static_cast<double>(FullBytes()), "bytes");
  PrintValue("render_cell_bytes", static_cast<double>(ChangeBytes(ChangeOneCell)), "bytes");
  PrintValue("render_window_bytes", static_cast<double>(ChangeBytes(OpenWindow)), "bytes");
}

}  // namespace
