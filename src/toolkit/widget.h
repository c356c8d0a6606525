// A widget is one screen as state: what a key does to that state (OnEvent)
// and how the state is drawn (Draw), kept apart. RunModal is the key loop of
// the screens built on widgets: it draws the widget, then reads keys and
// hands each to it, drawing it again after every key it handled, until the
// widget says it is done.
//
// A handler may open a box or another screen over the widget (a help page, a
// password dialog, a timed error box). When the key has already changed what
// is to be drawn, the handler calls Draw first, so that the box comes over
// the screen as the keys so far have left it.
#pragma once
#include "toolkit/toolkit.h"

namespace vlt {

class Widget {
 public:
  virtual ~Widget() = default;
  // Acts on one key: changes the state and notes what is to be drawn again. False when
  // the widget has no use for the key (nothing is drawn then).
  virtual bool OnEvent(const KeyCode& key) = 0;
  // Draws what the keys changed since the last Draw; the first Draw draws the widget.
  virtual void Draw(Toolkit& tk) = 0;

  bool done = false;  // the modal run is over

 protected:
  Widget() = default;
  Widget(const Widget&) = default;
  Widget& operator=(const Widget&) = default;
};

// Draws the widget and hands it every key read whole (an extended key as {0, scan}) until
// it is done.
void RunModal(Toolkit& tk, Widget& w);

}  // namespace vlt
