#!/usr/bin/env bash
# Signals in a real terminal: SIGTERM, SIGHUP and SIGINT at the main menu end
# the calculator with the terminal restored (the shell it ran from echoes and
# edits its line again) and the files on disk whole; SIGTSTP suspends it to
# the shell and SIGCONT (through fg) brings its screen back. A SIGTERM or
# SIGHUP in the middle of saving a DataFile of a few thousand records leaves
# the old or the new file whole and no temporary file, in 50 runs.
# Usage: bash signals.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
work=$WORK
mkdir -p "$work/dir"
src=$(cd "$(dirname "$0")/../.." && pwd)/demo
cp "$src/CHIP.BSE" "$src/SAMPLE.DAT" "$work/dir/"
sum_before=$(cd "$work/dir" && cat CHIP.BSE SAMPLE.DAT | md5sum)

# An interactive shell of its own in the pane, with a prompt to wait for.
start "cd '$work/dir' && env PS1='READY\$ ' bash --norc --noprofile -i"
wait_for 'READY$'

# The calculator's process: the shell's child.
shell_children() { pgrep -P "$(pane_format '#{pane_pid}')" "$@"; }
calculator_found() { VLT_PID=$(shell_children -x "$(basename "$vlt")" | head -n 1); [ -n "$VLT_PID" ]; }
calculator_gone() { ! shell_children >/dev/null; }
vlt_pid() {
  poll_until calculator_found || fail "no calculator process"
  echo "$VLT_PID"
}

to_main_menu() {
  send -l "clear; VLT_PACE=0 '$vlt'"
  send Enter
  open_one_file "sample"
}

# The shell works as before: typed text echoes, Backspace edits the line, modes are cooked.
check_shell() {
  send -l "clear"
  send Enter
  wait_for 'READY$'
  send -l "echo ab"
  send -l "X"
  send BSpace
  send -l "c-ok"
  send Enter
  wait_line "abc-ok"
  send -l "stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e echo | tr '\n' ' '; echo"
  send Enter
  wait_for "icanon echo"
  [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
  [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
}

# Waits until the calculator has ended, then shows its exit status (an interactive shell
# drops the rest of a command line whose program died of SIGINT, so it is asked after).
exit_status() {
  poll_until calculator_gone || fail "the calculator did not end"
  send -l 'echo "EXIT=$?"'
  send Enter
}

for sig in TERM HUP INT; do
  to_main_menu
  kill -s "$sig" "$(vlt_pid)"
  exit_status
  wait_for "EXIT=$((128 + $(kill -l "$sig")))"
  check_shell
  sum_now=$(cd "$work/dir" && cat CHIP.BSE SAMPLE.DAT | md5sum)
  expect_eq "$sum_now" "$sum_before" "files after SIG$sig"
  [ -z "$(cd "$work/dir" && ls -A | grep '^\.')" ] || fail "a temporary file was left after SIG$sig"
done

# A hangup in the middle of a data-entry session: the record completed is saved, the one
# being typed is not, and CHIP.BSE (which learnt nothing new) stays as it was.
write_records "$work/dir/" <<'PY'
open(d + "CHIP.BSE", "wb").write(data_base([(1, "NE555", "TI", 18, 3, 6, 8)]))
open(d + "PARTS.DAT", "wb").write(data_file(5, []))
open(d + "WANT.DAT", "wb").write(data_file(5, [(1, "NE555", "TI", 2, 18, 5, 3, 6, 8)]))
PY
cp "$work/dir/CHIP.BSE" "$work/dir/WANT.BSE"
send -l "clear; VLT_PACE=0 '$vlt'"
send Enter
open_empty_datafile "parts"
send -l "1"
send Enter
wait_for " Annexing C:"
send -l "ne555"
send Enter
wait_for " PART NUMBER MATCH FOUND "
send -l "y"
send -l "2"
send Enter
wait_for " *** Parameters Transferred ***"
send -l "LM3"
wait_for "LM3"
kill -s HUP "$(vlt_pid)"
exit_status
wait_for "EXIT=129"
check_shell
cmp -s "$work/dir/PARTS.DAT" "$work/dir/WANT.DAT" || fail "PARTS.DAT does not hold the completed record alone"
cmp -s "$work/dir/CHIP.BSE" "$work/dir/WANT.BSE" || fail "CHIP.BSE changed"
cp "$src/CHIP.BSE" "$work/dir/"

# Suspend and resume: the shell gets the terminal, fg gives the screen back.
to_main_menu
kill -s TSTP "$(vlt_pid)"
wait_for 'READY$'
[ "$(pane_format '#{alternate_on}')" = 0 ] || fail "suspended on the alternate screen"
send -l "fg"
send Enter
wait_for " ACTION? "
wait_for "SAMPLE.DAT"
send -l "0"
send Enter
exit_status
wait_for "EXIT=0"
check_shell

# A signal in the middle of a save: a DataFile of 2000 records is resequenced and written
# back with the progress bar's pauses, and SIGTERM or SIGHUP comes at a random moment of
# the write. Five calculators run at once, each in a directory of its own.
write_records "$work/" <<'PY'
rows = [(2000 - i, "P%05d" % i, "TI", 1, 18, 5, 3, 6, 8) for i in range(2000)]
open(d + "BIG.DAT", "wb").write(data_file(5, rows))
PY
# Runs the calculator on BIG.DAT in directory $1 and resequences it; $2 is the signal to
# send while the file is written, or "none" to let the save finish and leave with 0.
save_run() {
  local d=$1 sig=$2
  mkdir -p "$d"
  cp "$work/BIG.DAT" "$src/CHIP.BSE" "$d/"
  start_program "$d" VLT_PACE=0.5 "$vlt"
  open_one_file "big"
  resequence
  wait_for "Writing to disk..."
  if [ "$sig" = none ]; then
    wait_for "-updated and closed"
    send -l "0"
    send Enter
    wait_exit 0
    return
  fi
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  kill -s "$sig" "$(pgrep -P "$(pane_format '#{pane_pid}')" -x "$(basename "$vlt")")"
  wait_exit $((128 + $(kill -l "$sig")))
  if ! cmp -s "$d/BIG.DAT" "$work/BIG.DAT" && ! cmp -s "$d/BIG.DAT" "$work/NEW.DAT"; then
    fail "BIG.DAT is neither the old nor the new file after SIG$sig"
  fi
  [ -z "$(ls -A "$d" | grep '^\.')" ] || fail "a temporary file was left after SIG$sig: $(ls -A "$d")"
  T kill-session -t "$SESSION"
}
save_run "$work/reference" none
cp "$work/reference/BIG.DAT" "$work/NEW.DAT"
cmp -s "$work/NEW.DAT" "$work/BIG.DAT" && fail "resequencing did not change BIG.DAT"
# Even runs end by SIGTERM, odd ones by SIGHUP.
signal_save() { save_run "$work/save$1" "$([ $(($1 % 2)) = 0 ] && echo TERM || echo HUP)"; }
run_in_batches signal_save 50

echo "PASS"
