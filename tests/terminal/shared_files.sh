#!/usr/bin/env bash
# A calculator and vlt-budget on one CHIP.BSE and one DataFile at once. While
# the calculator holds both (and saves a new part into both), vlt-budget reads
# them again and again, and every write it tries into them is refused as in
# use, with exit code 2; once the calculator has ended, vlt-budget's DataBase
# import goes in. In the end CHIP.BSE holds the calculator's part and the
# imported one, the DataFile the calculator's, and no temporary file is left.
# Usage: bash shared_files.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
vlt=$(readlink -f "$1")
budget=$(dirname "$vlt")/vlt-budget
work=$WORK
mkdir -p "$work/dir"
write_records "$work/dir/" <<'PY'
open(d + "CHIP.BSE", "wb").write(data_base([(1, "NE555", "TI", 18, 3, 6, 8)]))
open(d + "PARTS.DAT", "wb").write(data_file(5, []))
PY
printf 'part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\nXYZ1,TI,5,1,2,8\n' >"$work/parts.csv"
printf 'Reference,Value,MPN,Qty\nU1,NE555,NE555,1\n' >"$work/bom.csv"

start_program "$work/dir" VLT_PACE=0 "$vlt"
open_empty_datafile "parts"

# vlt-budget at work beside the calculator until told to stop (or the test ends).
cd "$work/dir"
test_pid=$$
(
  while [ ! -e "$work/stop" ] && kill -0 "$test_pid" 2>/dev/null; do
    "$budget" PARTS.DAT --totals >/dev/null 2>"$work/err" || echo "reading PARTS.DAT: $(cat "$work/err")"
    "$budget" db export CHIP.BSE >/dev/null 2>"$work/err" || echo "reading CHIP.BSE: $(cat "$work/err")"
    "$budget" db import "$work/parts.csv" --db CHIP.BSE >/dev/null 2>"$work/err"
    [ $? -eq 2 ] && grep -q 'in use by another program' "$work/err" || echo "db import: $(cat "$work/err")"
    "$budget" import "$work/bom.csv" --db CHIP.BSE --vcc 5 -o PARTS.DAT --force >/dev/null 2>"$work/err"
    [ $? -eq 2 ] && grep -q 'in use by another program' "$work/err" || echo "import: $(cat "$work/err")"
    echo round >>"$work/rounds"
  done
) >"$work/budget.log" 2>&1 &
beside=$!

# The calculator adds a part, which goes into PARTS.DAT and CHIP.BSE.
send -l "1"
send Enter
wait_for "│   1│"
send -l "LM358"
send Enter
wait_for "│   1│LM358          │"
type_fields "ti" "32" "0.7" "1.2"
wait_for "│14│   │"
send Enter
send Enter
wait_for "│   2│"
send F2
poll_until grep -q LM358 CHIP.BSE || fail "CHIP.BSE does not hold the new part"
poll_until grep -q LM358 PARTS.DAT || fail "PARTS.DAT does not hold the new part"
rounds_done() { [ -s "$work/rounds" ] && [ "$(wc -l <"$work/rounds")" -ge "$1" ]; }
poll_until rounds_done 5 || fail "vlt-budget made too few rounds"
touch "$work/stop"
wait "$beside"
[ ! -s "$work/budget.log" ] && [ -s "$work/rounds" ] || fail "vlt-budget beside the calculator: $(cat "$work/budget.log")"

send -l "0"
send Enter
wait_exit 0
"$budget" db import "$work/parts.csv" --db CHIP.BSE >"$work/out" 2>&1 || fail "db import after the calculator: $(cat "$work/out")"
"$budget" db export CHIP.BSE >"$work/out"
for part in NE555 LM358 XYZ1; do
  grep -q "^$part," "$work/out" || fail "CHIP.BSE lost $part: $(cat "$work/out")"
done
"$budget" export PARTS.DAT --format csv | grep -q ',LM358,' || fail "PARTS.DAT lost LM358"
[ -z "$(ls -A . | grep '^\.')" ] || fail "a temporary file was left: $(ls -A .)"
echo "PASS"
