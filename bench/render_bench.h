// Figures of the renderer: the bytes it sends for a whole screen, for one
// changed cell and for a 40x10 window opened over a full screen.
#pragma once

// Prints "BENCH render_full_bytes <n> bytes" and the cell and window figures.
void PrintRenderBenchFigures();
