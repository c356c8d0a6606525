#!/usr/bin/env bash
# The calculator in a real terminal: the usage text and its exit code, a first
# run that creates CHIP.BSE and a new DataFile (ASSIGNED Vcc 5) and leaves at
# the main menu, a second run that opens a copy of that DataFile, and the
# terminal as it was after each run.
# Usage: bash shell.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
work=$WORK

# After the program's exit code one line tells the terminal modes, written whole and
# ended by a mark, so a test that sees the mark has the whole line and the exit code.
modes='echo "MODES=$(stty -a | tr " ;" "\n\n" | grep -x -e icanon -e echo | tr "\n" " ")<END>"'
run_vlt() {
  start_program -a "$modes" "$work/dir" VLT_PACE=0 "$vlt" $1
}
check_restored() {
  wait_for "<END>"
  local line
  line=$(screen_text | grep -F "<END>")
  screen_has_line "EXIT=$1" || fail "the program did not end with $1: $(screen_text | grep -F "EXIT=")"
  printf '%s\n' "$line" | grep -qF "MODES=icanon echo <END>" || fail "line mode and echo not restored: $line"
  [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
  [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
}

mkdir -p "$work/dir"

# Piped: the banner and the three usage lines, exit code 1.
out=$("$vlt" /x)
rc=$?
[ "$rc" = 1 ] || fail "vlt /x ended with $rc"
printf '%s\n' "$out" | grep -q "version 1.00" || fail "no banner"
printf '%s\n' "$out" | grep -qx "Usage: VLT \[option\]" || fail "no usage line"
printf '%s\n' "$out" | grep -qx "  /m = force Mono mode" || fail "no /m line"
"$vlt" /c /m >/dev/null
[ $? = 1 ] || fail "two parameters were accepted"

# On a terminal the usage text stands at row 14 of a cleared screen.
start_program "$work/dir" "$vlt" /x
wait_for "Usage: VLT [option]"
[ "$(screen_text | sed -n 14p)" = "Usage: VLT [option]" ] || fail "usage not at row 14"
[ "$(screen_text | sed -n 16p)" = "  /m = force Mono mode" ] || fail "usage lines out of place"

# First run: CHIP.BSE is created, NEW.DAT is created with ASSIGNED Vcc 5.
run_vlt ""
wait_for "CHIP.BSE (DataBase file) missing"
send " "
wait_for "Input Filename 1  >"
send -l "new"
send Enter
wait_for "Create it anew?"
send -l "y"
wait_for "Enter ASSIGNED Vcc"
send -l "5"
send Enter
wait_for "Input Filename 2  >"
send Enter
wait_for "ACTIONS AVAILABLE:"
wait_for "NEW.DAT"
[ -f "$work/dir/CHIP.BSE" ] || fail "CHIP.BSE not created"
[ "$(stat -c %s "$work/dir/NEW.DAT")" = 65 ] || fail "NEW.DAT is not one header record"
cp "$work/dir/NEW.DAT" "$work/dir/SMALL.DAT"
send -l "0"
send Enter
check_restored 0

# Second run: the copy opens (empty), the main menu comes, Esc leaves.
run_vlt ""
wait_for "Input Filename 1  >"
send -l "small"
send Enter
wait_for "Input file is empty;"
send " "
wait_for "Input Filename 2  >"
send Enter
wait_for "SMALL.DAT"
wait_for " ACTION? "
send Escape
check_restored 0

# The option /m runs too.
run_vlt "/m"
wait_for "Input Filename 1  >"
send Escape
wait_for "Abort program?"
send Escape
check_restored 0

echo "PASS"
