#!/usr/bin/env bash
# Writes that must not lose data, in a real terminal: two calculators in one
# directory (the second meets the sharing-violation box for CHIP.BSE and for a
# DataFile the first has open, may retry, and gets the file once the first has
# ended); a save under a file size limit (ulimit -f) that fails as a full disk
# with the must-save prompt instead of killing the program; and SIGKILL at a
# random moment of a DataFile save and of a settings write, 20 times each,
# leaving the old or the new file whole and no temporary file but, at worst,
# one whose name proves it a killed writer's, which the next write removes.
# The same with named temporaries (VLT_NAMED_TEMPORARIES, as where the file
# system has no unnamed files): the next calculator that opens, saves and
# closes the file removes what the kill left.
# Usage: bash writes.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
demo=$(cd "$(dirname "$0")/../.." && pwd)/demo
work=$WORK

write_records "$work/" <<'PY'
rows = [(2000 - i, "P%05d" % i, "TI", 1, 18, 5, 3, 6, 8) for i in range(2000)]
open(d + "BIG.DAT", "wb").write(data_file(5, rows))
PY

# The process of the session checked that runs the program named $1.
vlt_pid() { pgrep -P "$(pane_format '#{pane_pid}')" -x "$(basename "$1")" | head -n 1; }
no_temporary() {
  [ -z "$(ls -A "$1" | grep '^\.')" ] || fail "$2: a temporary file was left: $(ls -A "$1")"
}
# Only temporaries whose names say they are a killed writer's (the next write of the file
# removes them); $1 directory, $2 what was done.
provable_only() {
  local left
  left=$(ls -A "$1" | grep '^\.' | grep -v -E '^\..+\.vlt-[0-9a-f]{12}-[0-9]+-[0-9]+-[A-Za-z0-9]{6}$')
  [ -z "$left" ] || fail "$2: a temporary file was left: $left"
}

# --- Two calculators, one directory.
mkdir -p "$work/two"
cp "$demo/CHIP.BSE" "$demo/SAMPLE.DAT" "$work/two/"
start_program "$work/two" VLT_PACE=0 "$vlt"
first=$SESSION
open_one_file "sample"
start_program "$work/two" VLT_PACE=0 "$vlt"
second=$SESSION
wait_for " Sharing violation,"  # CHIP.BSE is the first one's
wait_for "  (A)bort, (R)etry? >"
send -l "r"
sleep 0.3
wait_for " Sharing violation,"  # asked again
send -l "a"
wait_gone " Sharing violation,"
wait_for "Input Filename 1  >"
send -l "sample"
send Enter
wait_for " file in use elsewhere"
send -l "a"
wait_gone " Sharing violation,"
wait_for "Input Filename 1  >"
SESSION=$first
send -l "0"
send Enter
wait_exit 0
SESSION=$second
send -l "sample"
send Enter
wait_for "Input Filename 2  >"
send Enter
wait_for " ACTION? "
send -l "0"
send Enter
wait_exit 0
cmp -s "$work/two/SAMPLE.DAT" "$demo/SAMPLE.DAT" || fail "SAMPLE.DAT changed"
no_temporary "$work/two" "two calculators"

# --- A file size limit: the save fails as a full disk, the program lives on.
mkdir -p "$work/limit"
cp "$work/BIG.DAT" "$demo/CHIP.BSE" "$work/limit/"
start_program -b "ulimit -S -f 64" "$work/limit" VLT_PACE=0 "$vlt"
open_one_file "big"
resequence
wait_for " not enough disk space."
wait_for " File must be saved somewhere,"
cmp -s "$work/limit/BIG.DAT" "$work/BIG.DAT" || fail "BIG.DAT changed by the failed save"
no_temporary "$work/limit" "a save past the file size limit"
prlimit --pid "$(vlt_pid "$vlt")" --fsize=unlimited
send -l "other"
send Enter
wait_for " ACTION? "
send -l "0"
send Enter
wait_exit 0
expect_eq "$(stat -c %s "$work/limit/OTHER.DAT")" "$(stat -c %s "$work/BIG.DAT")" "size of the file saved elsewhere"
no_temporary "$work/limit" "the save under another name"

# --- SIGKILL in the middle of a DataFile save.
# Run $1 of them, in a directory of its own; $2 is put before the program.
kill_save() {
  local d=$work/kill$1
  mkdir -p "$d"
  cp "$work/BIG.DAT" "$demo/CHIP.BSE" "$d/"
  start_program "$d" VLT_PACE=0.5 ${2:-} "$vlt"
  open_one_file "big"
  resequence
  wait_for "Writing to disk..."
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$(vlt_pid "$vlt")"
  wait_exit 137
  # The new file is the old one's records renumbered: same size, other bytes.
  expect_eq "$(stat -c %s "$d/BIG.DAT")" "$(stat -c %s "$work/BIG.DAT")" "size of BIG.DAT after SIGKILL"
  provable_only "$d" "SIGKILL during a save"
  T kill-session -t "$SESSION"
}
run_in_batches kill_save 20

# --- The same with named temporaries: the next calculator's save removes what was left.
kill_save named VLT_NAMED_TEMPORARIES=1
ls -A "$work/killnamed" | grep -q '^\.BIG\.DAT\.vlt-' || echo "note: the kill came after the save"
start_program "$work/killnamed" VLT_PACE=0 VLT_NAMED_TEMPORARIES=1 "$vlt"
open_one_file "big"
resequence
wait_for " ACTION? "
send -l "0"
send Enter
wait_exit 0
no_temporary "$work/killnamed" "the save after a killed save with named temporaries"

# --- SIGKILL in the middle of a settings write into a copy of the program.
mkdir -p "$work/settings"
cp "$demo/CHIP.BSE" "$demo/SAMPLE.DAT" "$work/settings/"
cp "$vlt" "$work/original"
for ((run = 0; run < 20; run++)); do
  cp "$work/original" "$work/settings/vlt"
  start_program "$work/settings" VLT_PACE=0 ./vlt
  open_one_file "sample"
  send -l "8"
  send Enter
  wait_for ": Toggle Window Sound  ...... off"
  send -l "1"
  send Enter
  wait_for ": Toggle Window Sound  ...... on"
  pid=$(vlt_pid vlt)
  send Escape
  sleep "0.0$((RANDOM % 4))"
  kill -KILL "$pid"
  wait_exit 137
  [ "$(cmp -l "$work/settings/vlt" "$work/original" | wc -l)" -le 146 ] || fail "the program file is not whole"
  provable_only "$work/settings" "SIGKILL during a settings write"
  T kill-session -t "$SESSION"
done
# A settings write that ends removes whatever the kills left.
start_program "$work/settings" VLT_PACE=0 ./vlt
open_one_file "sample"
send -l "8"
send Enter
wait_for ": Toggle Window Sound  ......"
send -l "1"
send Enter
send Escape
wait_for " ACTION? "
send -l "0"
send Enter
wait_exit 0
no_temporary "$work/settings" "a settings write after the kills"

echo "PASS"
