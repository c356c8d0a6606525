#!/usr/bin/env bash
# The calculator in a real terminal: the usage text and its exit code, a first
# run that creates CHIP.BSE and a new DataFile (ASSIGNED Vcc 5) and leaves at
# the main menu, a second run that opens a copy of that DataFile, and the
# terminal as it was after each run.
# Usage: bash shell.sh <vlt> <instal>
set -u
vlt=$(readlink -f "$1")
work=$(mktemp -d)
sock="shell$$-0"
runs=0
conf="$work/tmux.conf"
printf 'set -g escape-time 0\nset -g default-terminal tmux-256color\nset -g remain-on-exit on\n' >"$conf"
export LANG=C.UTF-8
T() { tmux -L "$sock" -f "$conf" "$@"; }
cleanup() { T kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  T capture-pane -p 2>/dev/null
  exit 1
}

# Polls the pane until it shows the text (fixed string), at most 15 seconds.
wait_for() {
  for _ in $(seq 150); do
    T capture-pane -p 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "no \"$1\" on the screen"
}
# Starts a command in a fresh 80x25 pane in the work directory, on a server of its own.
start() {
  T kill-server 2>/dev/null
  runs=$((runs + 1))
  sock="shell$$-$runs"
  T new-session -d -x 80 -y 25 "cd '$work/dir' && $1" || fail "tmux did not start"
}
# The program's exit code is echoed after it, then the terminal modes.
run_vlt() {
  start "VLT_PACE=0 '$vlt' $1; echo \"EXIT=\$?\"; stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e echo | tr '\n' ' '; echo; sleep 30"
}
check_restored() {
  wait_for "EXIT=$1"
  T capture-pane -p | grep -q "icanon echo" || fail "line mode and echo not restored"
  [ "$(T display-message -p '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
  [ "$(T display-message -p '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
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
start "'$vlt' /x; sleep 30"
wait_for "Usage: VLT [option]"
[ "$(T capture-pane -p | sed -n 14p)" = "Usage: VLT [option]" ] || fail "usage not at row 14"
[ "$(T capture-pane -p | sed -n 16p)" = "  /m = force Mono mode" ] || fail "usage lines out of place"

# First run: CHIP.BSE is created, NEW.DAT is created with ASSIGNED Vcc 5.
run_vlt ""
wait_for "CHIP.BSE (DataBase file) missing"
T send-keys " "
wait_for "Input Filename 1  >"
T send-keys -l "new"
T send-keys Enter
wait_for "Create it anew?"
T send-keys -l "y"
wait_for "Enter ASSIGNED Vcc"
T send-keys -l "5"
T send-keys Enter
wait_for "Input Filename 2  >"
T send-keys Enter
wait_for "ACTIONS AVAILABLE:"
wait_for "NEW.DAT"
[ -f "$work/dir/CHIP.BSE" ] || fail "CHIP.BSE not created"
[ "$(stat -c %s "$work/dir/NEW.DAT")" = 65 ] || fail "NEW.DAT is not one header record"
cp "$work/dir/NEW.DAT" "$work/dir/SMALL.DAT"
T send-keys -l "0"
T send-keys Enter
check_restored 0

# Second run: the copy opens (empty), the main menu comes, Esc leaves.
run_vlt ""
wait_for "Input Filename 1  >"
T send-keys -l "small"
T send-keys Enter
wait_for "Input file is empty;"
T send-keys " "
wait_for "Input Filename 2  >"
T send-keys Enter
wait_for "SMALL.DAT"
wait_for " ACTION? "
T send-keys Escape
check_restored 0

# The option /m runs too.
run_vlt "/m"
wait_for "Input Filename 1  >"
T send-keys Escape
wait_for "Abort program?"
T send-keys Escape
check_restored 0

echo "PASS"
