// Help windows: each topic is a window row, its lines and the indent of its
// "Hit any key..." line, which blinks in black on the help background.
#include "install/installer_help.h"

#include <initializer_list>
#include <vector>

#include "install/installer_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

// One row of the topic table. The window is held by pointer, so the row depends on a WindowSpec
// that lives at least as long as the table.
struct HelpTopic {
  const WindowSpec* window;
  // An initializer_list does not own its strings; the rows stay valid because the table has static
  // storage, and a HelpTopic built from a temporary list would dangle.
  std::initializer_list<const char*> lines;
  int indent;
};

// The order is the topic number: topic n sits at index n - 1, so inserting or moving a row changes
// what existing callers get.
const HelpTopic kTopics[] = {
    {&win::HelpStart,
     {" You are about to start the Install", " program.  Simply press any key (except",
      " the keys F1 and <ESC>)."},
     13},
    {&win::HelpDrive,
     {" Enter the drive letter you want the", " Installation files to be copied to."},
     13},
    {&win::HelpDirectory,
     {" The default directory name is already", " entered for you.  If you want to change",
      " it, use the backspace key and enter the", " desired directory name for your package."},
     12},
};

// The first and the second author help window.
const std::initializer_list<const char*> kAuthorHelp1 = {
    " You can burn in either the Installation files (individual files) or an",
    " executable ZIP file, but not both.  An indication at the very bottom of",
    " the Author Access menu is given, showing which have been burned in.  You",
    " can burn in either set over and over again.",
    "",
    " In order to burn in, an external text file, INSTAL.DAT, must first be",
    " created.  Please refer to the documentation on how to do this.  You don't",
    " need to distribute this file with your package.",
    "",
    " You then make a clone file by pressing F7, which copies the INSTAL.EXE to",
    " a new file, INSTALL.EXE (note the subtle difference in the filename).",
    " In the clone file, the user is completely locked out of the Author Access",
    " menu.",
    "",
    " Don't forget to set the configurations in the Configuration Menu.  The",
    " settings affect the clone file.",
};
const std::initializer_list<const char*> kAuthorHelp2 = {
    " Make the desired configuration changes.  The changes take affect immed-",
    " iately, and are burned into the Instal executable file when the menu is",
    " exited.",
    "",
    " To change the Author Access hot-key, press the corresponding function key",
    " and press the desired hot-key combination.  This new combination will be",
    " burned into the Instal executable file upon exit from the menu.",
};

// Opens a help window, writes its lines and waits for a key.
void ShowHelpWindow(Toolkit& tk, const WindowSpec& w, std::initializer_list<const char*> lines,
                    int indent) {
  std::vector<BoxLine> rows(lines.begin(), lines.end());
  // A blank row after the text keeps the key line apart from it: topic 1 has three lines and hands
  // over four rows.
  rows.emplace_back("");
  // 128 is the blink bit of a text attribute with foreground 0, hence blinking black.
  ShowBox(tk, w, rows, KeyWait(indent, 128));
}

}  // namespace

void ShowHelp(Toolkit& tk, int topic) {
  // Any other number returns without drawing or waiting. The bound is written out, not taken from
  // the table, so a fourth row stays unreachable until it is raised.
  if (topic < 1 || topic > 3) return;
  const HelpTopic& t = kTopics[topic - 1];
  ShowHelpWindow(tk, *t.window, t.lines, t.indent);
}

// The windows come in sequence: the second opens only after the first has had its key, and no key
// skips it.
void ShowAuthorHelp(Toolkit& tk) {
  ShowHelpWindow(tk, win::AuthorHelp1, kAuthorHelp1, 31);
  ShowHelpWindow(tk, win::AuthorHelp2, kAuthorHelp2, 31);
}

}  // namespace vlt::ins
