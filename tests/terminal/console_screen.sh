# The terminal console in tmux draws code page 437 glyphs in colours (and in
# monochrome with NO_COLOR), asks for a larger window until the screen fits,
# and hands the terminal back after Esc, SIGTERM, a crash and a suspend.
# Run as: bash console_screen.sh <vlt> <instal>
source "$(dirname "$0")/tmux_helpers.bash"
KEYECHO=$(find_keyecho "$1") || exit 1
ESC=$'\e'

# Without a terminal the console does not attach and says why.
err=$(setsid -w "$KEYECHO" </dev/null 2>&1 >/dev/null)
rc=$?
expect_eq "$rc:$err" "2:vlt_keyecho: no terminal to draw on" "run without a terminal"

# Glyphs and colours.
start "exec '$KEYECHO'"
wait_for "KEYECHO ready"
expect_eq "$(screen_text | sed -n 3p)" "☺↕→←⌂╔═╗░█" "glyph row"
row=$(screen_escapes | sed -n 3p)
for piece in "[93m${ESC}[44m☺" "[97m${ESC}[41m↕" "[92m${ESC}[42m→" "[30m${ESC}[47m⌂" "[97m${ESC}[44m╔═╗" "[91m${ESC}[40m░"; do
  case $row in *"$piece"*) ;; *) fail "colours: no '$piece' in: $row" ;; esac
done
case $row in *"[5m"*█*) ;; *) fail "blink: $row" ;; esac
T send-keys -t "$SESSION" Escape
wait_end >/dev/null

# Monochrome: intensity, reverse and blink only.
start "NO_COLOR=1 exec '$KEYECHO'"
wait_for "KEYECHO ready"
row=$(screen_escapes | sed -n 3p)
case $row in *"[3"[0-7]m* | *"[4"[0-7]m* | *"[9"[0-7]m*) fail "colours in monochrome: $row" ;; esac
# The style before a glyph: its last SGR, then only colour resets.
styled() { [[ $row =~ $ESC\[([0-9]+\;)*$1m($ESC\[(39|49)m)*$2 ]]; }
styled 7 "⌂" || fail "reverse in monochrome: $row"
styled 1 "☺" || fail "intensity in monochrome: $row"
styled 5 "█" || fail "blink in monochrome: $row"
T send-keys -t "$SESSION" Escape
wait_end >/dev/null

# A window too small: a request to enlarge it, then the screen once it fits.
start "exec '$KEYECHO'" 70 20
wait_for "Please enlarge the terminal to 80x25"
T resize-window -t "$SESSION" -x 80 -y 25
wait_for "KEYECHO ready"
wait_for "☺↕→←⌂"
T send-keys -t "$SESSION" F2
wait_line "KEY 1 0 60"
T send-keys -t "$SESSION" Escape
wait_end >/dev/null

# The terminal is handed back: the shell's screen returns, the exit status tells why.
for way in Escape TERM HUP SEGV; do
  start "printf 'SHELL-MARK\n'; exec '$KEYECHO'"
  wait_for "KEYECHO ready"
  expect_eq "$(pane_format '#{alternate_on}')" "1" "alternate screen while running"
  case $way in
    Escape) T send-keys -t "$SESSION" Escape; want="status 0" ;;
    TERM) kill -TERM "$(pane_format '#{pane_pid}')"; want="signal 15" ;;
    HUP) kill -HUP "$(pane_format '#{pane_pid}')"; want="signal 1" ;;
    SEGV) kill -SEGV "$(pane_format '#{pane_pid}')"; want="signal 11" ;;
  esac
  expect_eq "$(wait_end)" "$want" "end by $way"
  expect_eq "$(pane_format '#{alternate_on}')" "0" "alternate screen left after $way"
  screen_history | grep -q SHELL-MARK || fail "shell screen not back after $way"
  screen_history | grep -q KEYECHO && fail "program's screen left over after $way"
done

# Suspend and resume under a shell with job control.
start "PS1='PROMPT> ' exec bash --norc --noprofile -i"
wait_for "PROMPT>"
T send-keys -t "$SESSION" -l "'$KEYECHO'"
T send-keys -t "$SESSION" Enter
wait_for "KEYECHO ready"
shell=$(pane_format '#{pane_pid}')
echo_pid=$(ps -o pid= --ppid "$shell" | tr -d ' ')
kill -TSTP "$echo_pid"
wait_for "Stopped"
expect_eq "$(pane_format '#{alternate_on}')" "0" "alternate screen left on suspend"
T send-keys -t "$SESSION" -l "fg"
T send-keys -t "$SESSION" Enter
wait_for "☺↕→←⌂"
expect_eq "$(pane_format '#{alternate_on}')" "1" "alternate screen again on resume"
T send-keys -t "$SESSION" F3
wait_line "KEY 1 0 61"
T send-keys -t "$SESSION" Escape
poll_until pane_is '#{alternate_on}' 0 ||
  fail "alternate screen not left after resume and Esc"
echo "PASS console_screen"
