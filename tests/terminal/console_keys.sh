# The terminal console in tmux decodes every key of the key table, as tmux sends
# it and as other terminals (rxvt, the Linux console, xterm) send it, and
# swallows sequences it does not know. Run as: bash console_keys.sh <vlt> <instal>
source "$(dirname "$0")/tmux_helpers.bash"
KEYECHO=$(find_keyecho "$1") || exit 1

start "exec '$KEYECHO'"
wait_for "KEYECHO ready"
expect_eq "$(pane_format '#{cursor_flag} #{cursor_x} #{cursor_y}')" "1 9 4" "cursor at column 10, row 5"

N=0
# Sends one key (tmux send-keys arguments) and checks the decoded "ch scan".
key() {
  local want=$1
  shift
  T send-keys -t "$SESSION" "$@"
  N=$((N + 1))
  wait_line "KEY $N $want"
}

# tmux's own key names.
key "8 0" BSpace
key "8 0" C-h
key "9 0" Tab
key "13 0" Enter
key "13 0" C-j
key "25 0" C-y
key "3 0" C-c
key "0 15" BTab
f=59
for k in F1 F2 F3 F4 F5 F6 F7 F8 F9 F10; do key "0 $f" "$k"; f=$((f + 1)); done
key "0 71" Home
key "0 72" Up
key "0 73" PPage
key "0 75" Left
key "0 77" Right
key "0 79" End
key "0 80" Down
key "0 81" NPage
key "0 82" IC
key "0 83" DC
key "0 115" C-Left
key "0 116" C-Right

# Other terminals' sequences, as raw bytes.
key "0 71" -H 1b 5b 37 7e         # rxvt Home
key "0 79" -H 1b 5b 38 7e         # rxvt End
key "0 115" -H 1b 4f 64           # rxvt Ctrl-Left
key "0 116" -H 1b 4f 63           # rxvt Ctrl-Right
key "0 59" -H 1b 5b 31 31 7e      # rxvt F1
key "0 59" -H 1b 5b 5b 41         # Linux console F1
key "0 63" -H 1b 5b 5b 45         # Linux console F5
key "0 15" -H 1b 09               # Linux console Shift-Tab
key "0 115" -H 1b 5b 31 3b 35 44  # xterm Ctrl-Left
key "120 0" -H 1b 5b 32 34 7e 78  # F12 is swallowed whole; only the x arrives
key "130 0" -l "é"                # typed UTF-8 becomes code page 437
key "176 0" -l "░"

# Keys typed ahead of "f" in the same burst are dropped by FlushTypeAhead.
key "102 0" -l "fxx"
key "121 0" y

key "104 0" h
expect_eq "$(pane_format '#{cursor_flag}')" "0" "cursor hidden"

T send-keys -t "$SESSION" Escape
expect_eq "$(wait_end)" "status 0" "exit after Esc"
echo "PASS console_keys: $N keys"
