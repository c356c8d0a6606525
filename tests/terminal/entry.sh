#!/usr/bin/env bash
# Data entry in a real terminal: CHIP.BSE knows NE555, PARTS.DAT is empty.
# Action 1 takes NE555 from the DataBase (the match box, Y, a quantity) and
# a new part LM358 typed in full; F2 ends the session. Afterwards PARTS.DAT
# must hold exactly those two records and CHIP.BSE the new part after NE555.
# Usage: bash entry.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
work=$WORK
mkdir -p "$work/dir"

write_records "$work/dir/" <<'PY'
open(d + "CHIP.BSE", "wb").write(data_base([(1, "NE555", "TI", 18, 3, 6, 8)]))
open(d + "PARTS.DAT", "wb").write(data_file(5, []))
open(d + "WANT.DAT", "wb").write(data_file(5, [(1, "NE555", "TI", 2, 18, 5, 3, 6, 8),
                                               (2, "LM358", "TI", 1, 32, 5, 0.7, 1.2, 8)]))
open(d + "WANT.BSE", "wb").write(data_base([(1, "NE555", "TI", 18, 3, 6, 8),
                                            (2, "LM358", "TI", 32, 0.7, 1.2, 8)]))
PY

start_program "$work/dir" VLT_PACE=0 "$vlt"
open_empty_datafile "parts"
send -l "1"
send Enter

wait_for " Annexing C:"
wait_for "F2-Exit F3-Assign F4-Clear F5-Show  Ctrl-Y  Ins  Del  Home  End ←↕→"
wait_for "│   1│"

# A known part: the match box, Y, the quantity.
send -l "ne555"
send Enter
wait_for " PART NUMBER MATCH FOUND "
screen_text | grep -qF " Number of Pins :   8" || fail "the match box does not show the pins"
send -l "y"
wait_for "│   1│ne555          │TI          │ 5.00│18.00│  3.00│  6.00│ 8│"
send -l "2"
send Enter
wait_for " *** Parameters Transferred ***"
wait_for "│   2│"

# A new part: every field typed, the pin count stepped down from 14 to 8.
send -l "LM358"
send Enter
wait_for "│   2│LM358          │"
screen_text | grep -qF " *** Parameters Transferred ***" && fail "the notice was not erased"
type_fields "ti" "32" "0.7" "1.2"
wait_for "│14│   │"
send Up
wait_for "│8 │   │"
send Enter
send Enter
wait_for "│   3│"
send F2
# The files are written back after the session, while the main menu beneath the
# closed window already shows again: wait for them.
cd "$work/dir"
poll_until cmp -s PARTS.DAT WANT.DAT || fail "PARTS.DAT does not hold the two records typed"
poll_until cmp -s CHIP.BSE WANT.BSE || fail "CHIP.BSE does not hold the new part after NE555"

send -l "0"
send Enter
wait_exit 0
echo "PASS"
