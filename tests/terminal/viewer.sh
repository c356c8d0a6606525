#!/usr/bin/env bash
# The viewer and its editor in a real terminal: a DataFile of 30 chips is
# paged with PgDn, End, Home and Down, one record's part number and quantity
# are edited in place, another record is deleted, and after the action the
# file on disk holds exactly the edited records.
# Usage: bash viewer.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
work=$WORK
mkdir -p "$work/dir"

# DESIGN.DAT: ASSIGNED Vcc 5 and records 1..30, part 74HCnn, maker TI, quantity n;
# WANT.DAT: the same after the edits below (record 8 is LM317T with quantity 0,
# record 9 is deleted).
write_records "$work/dir/" <<'PY'
chips = [(i, "74HC%02d" % i, "TI", i, 6, 5, 1.5 * i, 2 * i, 14) for i in range(1, 31)]
open(d + "DESIGN.DAT", "wb").write(data_file(5, chips))
want = [c for c in chips if c[0] != 9]
want[7] = (8, "LM317T", "TI", 0, 6, 5, 12, 16, 14)
open(d + "WANT.DAT", "wb").write(data_file(5, want))
PY

# The item numbers on the viewer's 14 data rows (screen rows 8..21), blank rows left out.
items() { screen_text | sed -n '8,21p' | sed -E 's/^.{7}(.{4}).*/\1/' | tr -d ' ' | grep . | tr '\n' ' '; }
items_are() { ITEMS=$(items); [ "$ITEMS" = "$1" ]; }
expect_items() { poll_until items_are "$1" || fail "$2: items '$ITEMS', expected '$1'"; }

start_with_datafile "$vlt" "$work/dir" design
send -l "2"
send Enter

wait_for "Viewing C:"
wait_for "F2-Editor   PgUp   PgDn   Home   End   <Enter>   ↕   Esc-Exit"
expect_items "1 2 3 4 5 6 7 8 9 10 11 12 13 14 " "first page"
# After the bar the hidden cursor stands at column 1 of the page's row 6: screen row 8, column 6.
[ "$(pane_format '#{cursor_flag} #{cursor_x} #{cursor_y}')" = "0 5 7" ] ||
  fail "cursor after the viewer bar: $(pane_format '#{cursor_flag} #{cursor_x} #{cursor_y}')"
send NPage
expect_items "15 16 17 18 19 20 21 22 23 24 25 26 27 28 " "PgDn"
send NPage
expect_items "29 30 " "PgDn at the end"
# The first time the end of the list comes into view, END OF LIST stands on the bar row
# (drawn with the page that brings the end into view) and the keys typed meanwhile are
# dropped; the bar comes back only after that, so the test types on once it has gone.
wait_gone "  END OF LIST  "
send -l "q"
send Down
send NPage
send Home
expect_items "1 2 3 4 5 6 7 8 9 10 11 12 13 14 " "Home"
send End
expect_items "18 19 20 21 22 23 24 25 26 27 28 29 30 " "End"
wait_gone "  END OF LIST  "
send Home
send Down
expect_items "2 3 4 5 6 7 8 9 10 11 12 13 14 15 " "Down"

# The editor: the bar on the 7th data row (record 8) in reverse video.
send F2
wait_for "F2-Exit F3-Delete PgUp PgDn Home End Ins Del Ctrl-Y Tab Ctrl-←→ ←↕→"
ESC=$'\e'
screen_escapes | sed -n 14p | grep -qF "${ESC}[30m${ESC}[47m74HC08" ||
  fail "the field bar is not on record 8: $(screen_escapes | sed -n 14p | cat -v)"
send C-y
send -l "lm317t"
send BTab
send C-y
send -l "0"
send Enter
screen_text | sed -n 14p | grep -qF "│   8│lm317t         │TI" || fail "edited cell: $(screen_text | sed -n 14p)"
# Enter in the last column went on to record 9; F3 deletes it.
send F3
expect_items "2 3 4 5 6 7 8 10 11 12 13 14 15 16 " "after F3"
send Escape
wait_for "F2-Editor"
screen_text | sed -n 14p | grep -qF "│   8│LM317T         │TI" || fail "stored capitals: $(screen_text | sed -n 14p)"
send Escape
wait_for " ACTION? "
send -l "0"
send Enter
wait_exit 0

cmp -s "$work/dir/DESIGN.DAT" "$work/dir/WANT.DAT" || fail "DESIGN.DAT differs from the edited records"
echo "PASS"
