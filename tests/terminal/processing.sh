#!/usr/bin/env bash
# The processing session in a real terminal: a DataFile of two chips at
# ASSIGNED Vcc 5 V is opened, action 6 shows its results window (one file
# open, so no selection is asked), the results are saved as REPORT and the
# report file must equal the expected report of the screen tests byte for byte.
# Usage: bash processing.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
expected="$here/../screen/processing/fixtures/example.txt"
work=$WORK

# DESIGN.DAT: ASSIGNED Vcc 5 V and two records.
mkdir -p "$work/dir"
write_records "$work/dir/" <<'PY'
open(d + "DESIGN.DAT", "wb").write(data_file(5.0, [(1, "74HC00", "TI", 2, 6.0, 5.0, 10, 20, 14),
                                              (2, "74HC04", "NXP", 1, 6.0, 5.0, 5, 5, 14)]))
PY

start_with_datafile "$vlt" "$work/dir" design
send -l "6"
send Enter

# The results of the worked example, row 7 of the results window (screen row 11).
wait_for "Save this data in text file?"
screen=$(screen_text)
printf '%s\n' "$screen" | grep -q "Input Selection" && fail "a selection was asked with one file open"
printf '%s\n' "$screen" | sed -n 4p | grep -qF "Calculation Results" || fail "no results window at row 4"
row=$(printf '%s\n' "$screen" | sed -n 11p)
want="│    0.025│    0.045│    0.125│    0.225│0.00040│    0.045│    0.225│      3│"
printf '%s\n' "$row" | grep -qF -- "$want" || fail "results row is \"$row\""
# The calculated current stands in yellow on red.
screen_escapes | sed -n 11p | grep -qE $'(41|101)[0-9;]*m(\e\\[[0-9;]*m)* *0\\.045' ||
  fail "calculated current not highlighted"

send -l "y"
wait_for "Enter name of output file in box below:"
send -l "report"
send Enter
wait_for " ACTION? "
[ -f "$work/dir/REPORT.DAT" ] || fail "REPORT.DAT not written"
cmp -s "$work/dir/REPORT.DAT" "$expected" || fail "REPORT.DAT differs from $expected"

send -l "0"
send Enter
wait_exit 0
echo "PASS"
