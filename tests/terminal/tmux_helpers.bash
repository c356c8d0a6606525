# Helpers of the tmux tests (sourced, not a test itself): a tmux server of the
# test's own, programs started in 80x25 sessions, polling (the screen or anything
# else) with a time limit, and the key-echo program found beside the calculator.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8

WORK=$(mktemp -d)
SOCKET=vltterm$$
cat >"$WORK/tmux.conf" <<'CONF'
set -g escape-time 0
set -g default-terminal tmux-256color
set -g remain-on-exit on
CONF

T() { tmux -L "$SOCKET" -f "$WORK/tmux.conf" "$@"; }
trap 'T kill-server 2>/dev/null; rm -rf "$WORK"' EXIT

# The key-echo program: $VLT_KEYECHO, else tests/vlt_keyecho beside the calculator.
find_keyecho() {
  local dir
  dir=$(cd "$(dirname "$1")" 2>/dev/null && pwd) || dir=.
  for c in "${VLT_KEYECHO:-}" "$dir/tests/vlt_keyecho" "$dir/vlt_keyecho" "$PWD/tests/vlt_keyecho"; do
    if [ -n "$c" ] && [ -x "$c" ]; then echo "$c"; return 0; fi
  done
  echo "vlt_keyecho not found beside $1" >&2
  return 1
}

# Writes the test's files with the record writers of records.py: the Python on standard
# input runs with data_file and data_base imported and d set to DIR with its trailing /.
#   write_records DIR <<'PY' ... PY
TERMINAL_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
write_records() {
  python3 -c 'import sys
sys.path.insert(0, sys.argv[1])
from records import data_base, data_file
d = sys.argv[2]
exec(compile(sys.stdin.read(), "<test records>", "exec"))' "$TERMINAL_TESTS" "${1%/}/"
}

SESSION=
# Starts command in a new session (width, height default 80x25); it becomes the one checked.
start() {
  SESSION=s$((++STARTED))
  T new-session -d -s "$SESSION" -x "${2:-80}" -y "${3:-25}" "$1"
}
STARTED=0

# Starts a program in a new 80x25 session (it becomes the one checked):
#   start_program [-b SHELL] [-a SHELL] DIR [NAME=value ...] PROGRAM [ARG ...]
# in the directory DIR with the variables added to its environment, after the shell
# commands of -b (a ulimit). When it ends the pane shows "EXIT=<its exit code>" (wait_exit
# waits for it), runs the shell commands of -a and stays 30 s, so the last screen can be read.
start_program() {
  local before="" after="" cmd word
  while :; do
    case $1 in
      -b) before="$2 && "; shift 2 ;;
      -a) after="$2; "; shift 2 ;;
      *) break ;;
    esac
  done
  cmd="cd $(printf %q "$1") && $before"
  shift
  while [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do
    word=$1
    cmd+="${word%%=*}=$(printf %q "${word#*=}") "
    shift
  done
  for word in "$@"; do cmd+="$(printf %q "$word") "; done
  # A program killed by a signal may leave the terminal raw, where the shell's line about
  # the kill ends without a carriage return: EXIT= then goes back to the first column, so
  # that line (long with a long path) cannot wrap it apart.
  start "$cmd; s=\$?; [ \$s -gt 128 ] && printf '\\r'; echo \"EXIT=\$s\"; ${after}sleep 30" ||
    fail "tmux did not start"
}
# Waits until the program started by start_program has ended with the exit code.
wait_exit() { wait_for "EXIT=$1"; }

# At the calculator's first file prompt: opens DataFile NAME as the only input file and
# waits for the ACTION prompt.
open_one_file() {
  wait_for "Input Filename 1  >"
  send -l "$1"
  send Enter
  wait_for "Input Filename 2  >"
  send Enter
  wait_for " ACTION? "
}

# At the ACTION prompt: resequences the one input file (action 4) and takes the box
# that tells the item numbers resequenced; the file is saved after it.
resequence() {
  send -l "4"
  send Enter
  wait_for "Hit any key"
  send " "
}

# Types each field and Enter after it.
type_fields() {
  local field
  for field in "$@"; do
    send -l "$field"
    send Enter
  done
}

fail() {
  echo "FAIL: $*"
  echo "--- screen of $SESSION:"
  T capture-pane -p -t "$SESSION" 2>/dev/null
  exit 1
}

screen_text() { T capture-pane -p -t "$SESSION"; }
# Types into the session: tmux key names, or literal text with -l.
send() { T send-keys -t "$SESSION" "$@"; }
# The screen with the lines scrolled off it (tmux scrolls a dead pane by one line for its notice).
screen_history() { T capture-pane -p -S - -t "$SESSION"; }
screen_escapes() { T capture-pane -p -e -t "$SESSION"; }
pane_format() { T display -p -t "$SESSION" "$1"; }

# Runs the command (with its arguments) every 50 ms until it succeeds, at most 10 s;
# returns 1 when it never did. The command runs in this shell, so a function may leave
# what it last saw in a variable for the caller's failure message.
poll_until() {
  local i
  for ((i = 0; i < 200; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

screen_has() { screen_text | grep -qF -- "$1"; }
screen_lacks() { ! screen_has "$1"; }
# Whether a screen line is exactly the text (trailing blanks aside).
screen_has_line() { screen_text | sed 's/ *$//' | grep -qxF -- "$1"; }
# Whether a tmux format of the pane has the value.
pane_is() { [ "$(pane_format "$1")" = "$2" ]; }

# Waits until the screen shows the fixed text.
wait_for() { poll_until screen_has "$1" || fail "the screen never showed '$1'"; }
# Waits until the screen no longer shows the text.
wait_gone() { poll_until screen_lacks "$1" || fail "the screen still shows '$1'"; }
# Waits until a screen line is exactly the text (trailing blanks aside).
wait_line() { poll_until screen_has_line "$1" || fail "no screen line was '$1'"; }

# Whether the pane's program has ended; PANE_END is then "status N" or "signal N",
# else the pane's state. (tmux collects a dead pane's exit status lazily; a job of its
# own makes it look.)
pane_ended() {
  PANE_END=$(pane_format '#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}')
  case $PANE_END in
    1:?*:*) PANE_END="status ${PANE_END#1:}"; PANE_END=${PANE_END%:}; return 0 ;;
    1::?*) PANE_END="signal ${PANE_END#1::}"; return 0 ;;
    1::) T run-shell true ;;
  esac
  return 1
}

# Waits until the pane's program has ended; prints "status N" or "signal N".
wait_end() {
  poll_until pane_ended || fail "the program did not end (pane $PANE_END)"
  echo "$PANE_END"
}

# Runs "$1 <index>" for the indexes 0 to $2 - 1, five at once, each in a session of its
# own; the first failure's report ends the test.
run_in_batches() {
  local fn=$1 runs=$2 i k
  for ((i = 0; i < runs; i += 5)); do
    for ((k = i; k < i + 5 && k < runs; k++)); do
      STARTED=$((1000 + k))
      "$fn" "$k" >"$WORK/batch$k.log" &
    done
    wait
    for ((k = i; k < i + 5 && k < runs; k++)); do
      [ -s "$WORK/batch$k.log" ] && { cat "$WORK/batch$k.log"; exit 1; }
    done
  done
}

# Checks that a value is what it must be.
expect_eq() { [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"; }

# Starts the calculator in dir without a CHIP.BSE, opens the DataFile name as the only
# input file and waits for the ACTION prompt.
start_with_datafile() {
  start_program "$2" VLT_PACE=0 "$1"
  wait_for "CHIP.BSE (DataBase file) missing"
  send " "
  wait_for "Input Filename 1  >"
  send -l "$3"
  send Enter
  wait_for "Input Filename 2  >"
  send Enter
  wait_for " ACTION? "
}

# At the first name prompt: names an empty DataFile, takes its notice, leaves the second
# name empty and waits for the main menu.
open_empty_datafile() {
  wait_for "Input Filename 1  >"
  send -l "$1"
  send Enter
  wait_for "Input file is empty;"
  send " "
  wait_for "Input Filename 2  >"
  send Enter
  wait_for " ACTION? "
}
