// The window stack: each node keeps the output state current when its window
// opened, its title and attributes, and the cells of its outer rectangle as
// they were, so closing it puts back exactly what lay beneath. The newest
// window has a double frame; the one below it is redrawn single while covered.
#include <memory>
#include <string>
#include <utility>

#include "toolkit/screen_layer.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

constexpr size_t kMaxTitle = 63;

// The colours of a scheme as the display mode gives them.
SchemeColours SchemeFor(const Toolkit& tk, int scheme) {
  return tk.monoMode ? tk.profile->monoScheme(scheme, tk.colourSetting)
                     : tk.profile->colourScheme(scheme, tk.colourSetting);
}

// Open a window in a colour scheme, clear it and play its opening sound.
void OpenWindow(Toolkit& tk, int x, int y, int width, int height, int scheme,
                const std::string& title, int effect) {
  const SchemeColours c = SchemeFor(tk, scheme);
  const uint8_t titleAttr = static_cast<uint8_t>(c.background * 16 + c.title);
  const uint8_t frameAttr = static_cast<uint8_t>(c.background * 16 + c.frame);
  OpenFramedWindow(tk, x, y, x + width - 1, y + height - 1, title, titleAttr, frameAttr);
  // Only the colour mode shows the background inside a window.
  tk.cur.attr = tk.pf->screen.videoMode == 3 ? static_cast<uint8_t>(c.background * 16 + c.text)
                                             : c.text;
  ClrScr(tk);
  PlayOpenEffect(tk, effect);
}

// Push a framed window with ready-made attributes; it becomes the current window.
void OpenFramedWindow(Toolkit& tk, int x1, int y1, int x2, int y2, const std::string& title,
                      uint8_t titleAttr, uint8_t frameAttr) {
  if (tk.top != nullptr)
    DrawFrame(tk, tk.top->x1, tk.top->y1, tk.top->x2, tk.top->y2, kSingleFrame, tk.top->title,
              tk.top->frameAttr, tk.top->frameAttr);
  auto node = std::make_unique<WindowNode>();
  node->saved = tk.cur;
  node->title = title.substr(0, kMaxTitle);
  node->titleAttr = titleAttr;
  node->frameAttr = frameAttr;
  node->x1 = x1, node->y1 = y1, node->x2 = x2, node->y2 = y2;
  ReadRect(tk.pf->screen, x1, y1, x2, y2, node->cells);
  DrawFrame(tk, x1, y1, x2, y2, kDoubleFrame, node->title, titleAttr, frameAttr);
  tk.cur.x1 = x1 + 1, tk.cur.y1 = y1 + 1, tk.cur.x2 = x2 - 1, tk.cur.y2 = y2 - 1;
  tk.cur.col = 1, tk.cur.row = 1;
  node->prev = std::move(tk.top);
  tk.top = std::move(node);
  SyncCursor(tk);
}

// Pop the top window: its cells, the output state before it, the active frame below.
void CloseWindow(Toolkit& tk) {
  if (tk.top == nullptr) return;
  std::unique_ptr<WindowNode> node = std::move(tk.top);
  tk.top = std::move(node->prev);
  WriteRect(tk.pf->screen, node->x1, node->y1, node->x2, node->y2, node->cells);
  tk.cur = node->saved;
  if (tk.top != nullptr)
    DrawFrame(tk, tk.top->x1, tk.top->y1, tk.top->x2, tk.top->y2, kDoubleFrame, tk.top->title,
              tk.top->titleAttr, tk.top->frameAttr);
  SyncCursor(tk);
  ShowCursor(tk);
}

// Close every open window, newest first.
void CloseAllWindows(Toolkit& tk) {
  while (tk.top != nullptr) CloseWindow(tk);
}

// The number of open windows.
int WindowDepth(const Toolkit& tk) {
  int n = 0;
  for (const WindowNode* w = tk.top.get(); w != nullptr; w = w->prev.get()) ++n;
  return n;
}

}  // namespace vlt
