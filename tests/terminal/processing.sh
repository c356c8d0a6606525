#!/usr/bin/env bash
# The processing session in a real terminal: a DataFile of two chips at
# ASSIGNED Vcc 5 V is opened, action 6 shows its results window (one file
# open, so no selection is asked), the results are saved as REPORT and the
# report file must equal the expected report of the screen tests byte for byte.
# Usage: bash processing.sh <vlt> <instal>
set -u
vlt=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
expected="$here/../screen/processing/fixtures/example.txt"
work=$(mktemp -d)
sock="proc$$"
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

# DESIGN.DAT: the header (signature, ASSIGNED Vcc 5) and two records, written
# in the record layout: int16 little-endian, blank-padded texts, Real6 numbers.
mkdir -p "$work/dir"
python3 - "$work/dir/DESIGN.DAT" <<'PY'
import math, struct, sys

def real6(v):
    if v == 0:
        return bytes(6)
    m, e = math.frexp(abs(v))                  # v = m * 2**e, 0.5 <= m < 1
    frac = round((m * 2 - 1) * (1 << 39))      # 39 bits after the hidden 1
    b = bytes([e - 1 + 129]) + frac.to_bytes(5, "little")
    return b[:5] + bytes([b[5] | (0x80 if v < 0 else 0)])

def record(item, part, maker, qty, maxvcc, vcc, typ, mx, pins):
    r = struct.pack("<h", item) + part.ljust(15).encode() + maker.ljust(12).encode()
    r += struct.pack("<h", qty) + real6(maxvcc) + real6(vcc) + real6(typ) + real6(mx)
    return r + struct.pack("<h", pins) + bytes(8)

header = bytearray(65)
header[2:17] = bytes([0xE4, 0xE1, 0xE3, 0xE8, 0xEA]) + b" " * 10
header[37:43] = real6(5.0)
with open(sys.argv[1], "wb") as f:
    f.write(bytes(header))
    f.write(record(1, "74HC00", "TI", 2, 6.0, 5.0, 10, 20, 14))
    f.write(record(2, "74HC04", "NXP", 1, 6.0, 5.0, 5, 5, 14))
PY

T new-session -d -x 80 -y 25 "cd '$work/dir' && VLT_PACE=0 '$vlt'; echo \"EXIT=\$?\"; sleep 30" ||
  fail "tmux did not start"
wait_for "CHIP.BSE (DataBase file) missing"
T send-keys " "
wait_for "Input Filename 1  >"
T send-keys -l "design"
T send-keys Enter
wait_for "Input Filename 2  >"
T send-keys Enter
wait_for " ACTION? "
T send-keys -l "6"
T send-keys Enter

# The results of the worked example, row 7 of the results window (screen row 11).
wait_for "Save this data in text file?"
screen=$(T capture-pane -p)
printf '%s\n' "$screen" | grep -q "Input Selection" && fail "a selection was asked with one file open"
printf '%s\n' "$screen" | sed -n 4p | grep -qF "Calculation Results" || fail "no results window at row 4"
row=$(printf '%s\n' "$screen" | sed -n 11p)
want="│    0.025│    0.045│    0.125│    0.225│0.00040│    0.045│    0.225│      3│"
printf '%s\n' "$row" | grep -qF -- "$want" || fail "results row is \"$row\""
# The calculated current stands in yellow on red.
T capture-pane -p -e | sed -n 11p | grep -qE $'(41|101)[0-9;]*m(\e\\[[0-9;]*m)* *0\\.045' ||
  fail "calculated current not highlighted"

T send-keys -l "y"
wait_for "Enter name of output file in box below:"
T send-keys -l "report"
T send-keys Enter
wait_for " ACTION? "
[ -f "$work/dir/REPORT.DAT" ] || fail "REPORT.DAT not written"
cmp -s "$work/dir/REPORT.DAT" "$expected" || fail "REPORT.DAT differs from $expected"

T send-keys -l "0"
T send-keys Enter
wait_for "EXIT=0"
echo "PASS"
