#!/usr/bin/env bash
# The DataFile merge in a real terminal: the sample design SAMPLE.DAT is
# opened, a second design OTHER.DAT is merged into it semi-automatically (Y at
# the first match, A at the second), the Mergee is resequenced, and the file
# written back must hold the sample's seven records, the duplicated match and
# the new part, numbered 1 to 9.
# Usage: bash merge.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$WORK

mkdir -p "$work/dir"
cp "$here/../../demo/CHIP.BSE" "$here/../../demo/SAMPLE.DAT" "$work/dir/"
# OTHER.DAT: two part numbers the sample holds and one it does not.
write_records "$work/dir/" <<'PY'
open(d + "OTHER.DAT", "wb").write(data_file(5.0, [(1, "SN74LS00", "TI", 3, 7.0, 5.0, 1.6, 3.0, 14),
                                              (2, "NE555", "TI", 1, 18.0, 5.0, 3.0, 6.0, 8),
                                              (3, "74HC4051", "NXP", 2, 7.0, 5.0, 0.008, 0.16, 16)]))
PY
other_before=$(md5sum <"$work/dir/OTHER.DAT")

start_program "$work/dir" VLT_PACE=0 "$vlt"
open_one_file "sample"
send -l "5"
send Enter
wait_for " MERGER FILE PROMPT "
wait_for "(Mergee)."
send -l "other"
send Enter
wait_for "  Merge Mode? "
send -l "3"
send Enter

wait_for "  Merge?  [DEFAULT = N]: "
screen=$(screen_text)
printf '%s\n' "$screen" | grep -F "< MERGEE" | grep -qF "SN74LS00" || fail "the Mergee record is not shown"
printf '%s\n' "$screen" | grep -F "< MERGER" | grep -qF "SN74LS00" || fail "the Merger record is not shown"
send -l "y"
wait_for " Matched   record merge count = 1"
wait_for "  Merge?  [DEFAULT = N]: "
send -l "a"
wait_for " MERGE COMPLETION "
screen=$(screen_text)
printf '%s\n' "$screen" | grep -qF " Mode switched to AUTOMATIC. " || fail "no switch message"
printf '%s\n' "$screen" | grep -qF " Attempted        merge count = 3" || fail "attempted count"
printf '%s\n' "$screen" | grep -qF " Out of 3 input records, the above unmatched" || fail "completion text"
send -l " "
wait_for " Resequence Item numbers?  [DEFAULT = Y]:"
send Enter
wait_for "      Last Item number =  9"
send -l " "
wait_for "To exit, press <Enter>."
send Enter
wait_for " ACTION? "

python3 - "$work/dir/SAMPLE.DAT" <<'PY' || fail "SAMPLE.DAT was not written back as merged"
import struct, sys
b = open(sys.argv[1], "rb").read()
recs = [b[i:i + 65] for i in range(65, len(b), 65)]
got = [(struct.unpack("<h", r[:2])[0], r[2:17].decode().rstrip(), struct.unpack("<h", r[29:31])[0])
       for r in recs]
want = [(1, "ATMEGA328P", 1), (2, "SN74LS00", 4), (3, "HD74HCT245", 2), (4, "CD4011BC", 1),
        (5, "NE555", 1), (6, "LM358", 2), (7, "LM7805", 1), (8, "SN74LS00", 3), (9, "74HC4051", 2)]
if got != want:
    print("got", got)
    sys.exit(1)
PY
[ "$(md5sum <"$work/dir/OTHER.DAT")" = "$other_before" ] || fail "the Merger file was changed"

send -l "0"
send Enter
wait_exit 0
echo "PASS"
