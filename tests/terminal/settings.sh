#!/usr/bin/env bash
# The settings inside the executable, in a real terminal, on a copy of the
# built calculator: the configuration menu switches window sound on, changes
# the editor password and switches to the Text colour setting; the copy is
# patched while it runs (a running program cannot be opened for writing) and
# keeps its date, time and mode. Started again, it shows the new values, the
# DataBase editor opens with the new password (not the old one), and the new
# password switches the password off.
# Usage: bash settings.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
here=$(cd "$(dirname "$0")" && pwd)
dir=$WORK/dir
mkdir -p "$dir"
cp "$(readlink -f "$1")" "$dir/vlt"
cp "$here/../../demo/CHIP.BSE" "$here/../../demo/SAMPLE.DAT" "$dir/"
chmod 0751 "$dir/vlt"
touch -d '2019-05-06 07:08:09.5' "$dir/vlt"
before=$(stat -c '%y %a %s' "$dir/vlt")
cp "$dir/vlt" "$WORK/original"

choose() {
  send -l "$1"
  send Enter
}
# Starts the copy and loads SAMPLE.DAT.
start_copy() {
  start_program "$dir" VLT_PACE=0 ./vlt
  open_one_file "SAMPLE"
}
open_menu() {
  choose 8
  wait_for " CONFIGURATION MENU "
}
leave_program() {
  wait_for " MAIN MENU "
  choose 0
  wait_exit 0
}

start_copy
open_menu
wait_for ": Toggle Window Sound  ...... off"
wait_for ": Toggle Color Mode    ...... Color"
choose 1
wait_for ": Toggle Window Sound  ...... on"
choose 3
wait_for " Change current password?  [N]: "
send -l "y"
wait_for " Enter  old  password: "
choose "Tulip"
wait_for " (10 chars maximum)"
choose "Orchid"
wait_for " Enter verification: "
choose "Orchid"
wait_for ": Toggle Edit Password ...... on"
choose 4
wait_for ": Toggle Color Mode    ...... Text"
screen_text | tail -1 | grep -qF "│  Text" || fail "the bottom bar does not name the Text setting"
send Escape
leave_program

after=$(stat -c '%y %a %s' "$dir/vlt")
expect_eq "$after" "$before" "date, time, mode and size of the patched program"
cmp -s "$dir/vlt" "$WORK/original" && fail "the program file was not changed"
[ "$(cmp -l "$dir/vlt" "$WORK/original" | wc -l)" -le 146 ] || fail "more than the settings block changed"
grep -qa "Orchid" "$dir/vlt" && fail "the new password stands in the file in clear"
[ -z "$(find "$dir" -name '.*' -newer "$WORK/original")" ] || fail "a temporary file was left"

# Started again, the copy has the new settings: the DataBase editor asks for the
# password, refuses the old one and takes the new one.
start_copy
choose 9
wait_for " DATABASE MENU "
choose 1
wait_for "F2-Editor"
send F2
wait_for "Password required"
choose "Tulip"
wait_gone "Password required"
screen_text | grep -qF "F2-Viewer" && fail "the old password opened the editor"
send F2
wait_for "Password required"
choose "Orchid"
wait_for "F2-Viewer"
send F2
wait_for "F2-Editor"
send Escape
wait_for " DATABASE MENU "
choose 0
wait_for " MAIN MENU "
open_menu
wait_for ": Toggle Window Sound  ...... on"
wait_for ": Toggle Edit Password ...... on"
wait_for ": Toggle Color Mode    ...... Text"
choose 3
wait_for " Change current password?  [N]: "
send -l "n"
wait_for " To toggle Database editing password,"
choose "Tulip"
wait_for " Second try..."
choose "Orchid"
wait_for ": Toggle Edit Password ...... off"
send Escape
leave_program
expect_eq "$(stat -c '%y %a %s' "$dir/vlt")" "$before" "date, time, mode and size after the second write"
echo "PASS"
