#!/usr/bin/env bash
# What an import refuses rather than counts or guesses: a pin count the
# calculator's two-digit cells cannot show, an ASSIGNED Vcc that is or is stored
# as 0, references that run backwards or name a part twice, two map entries
# that send one key to different parts. A map entry naming a part the DataBase
# does not hold is reported with its row, and a map's header row is no entry.
# Usage: import_checks.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"
# refused TEXT COMMAND...: exit 2, one line on stderr holding TEXT, nothing on stdout.
refused() {
  local text=$1; shift
  run "$@"
  [ "$code" -eq 2 ] || fail "exit $code, not 2: $*: $(cat err.txt)"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "stderr is not one line: $*: $(cat err.txt)"
  grep -qF -- "$text" err.txt || fail "stderr does not say '$text': $*: $(cat err.txt)"
  [ ! -s out.txt ] || fail "stdout not empty: $*: $(cat out.txt)"
}

"$bin" db import "$src/tests/budget/boards/chips.csv" --db CHIP.BSE >/dev/null || fail "db import of the board's chips"
cp CHIP.BSE before.bse

# Pins: two digits, as the DataFile and DataBase cells show them; the DataBase is left as it was.
printf 'part,pins\nFITS,99\nTOO-MANY,100\n' >pins.csv
refused 'pins.csv: row 3: pins is not a whole number up to 99' "$bin" db import pins.csv --db CHIP.BSE
cmp -s CHIP.BSE before.bse || fail "a refused parts list changed the DataBase"
printf 'part,pins\nFITS,99\n' >pins.csv
run "$bin" db import pins.csv --db CHIP.BSE
[ "$code" -eq 0 ] || fail "99 pins refused: $(cat err.txt)"
cp before.bse CHIP.BSE

# An ASSIGNED Vcc of 0 is refused as the calculator refuses it, also one a Real6 holds as 0.
bom() { printf 'Reference,Value,Qty\n%s\n' "$1" >bom.csv; }
bom 'U1,NE555,1'
for vcc in 0 0.0 1e-300 2e-39; do
  refused "\"$vcc\" is not a number above 0" "$bin" import bom.csv --db CHIP.BSE --vcc "$vcc" -o vcc.dat
  [ ! -e vcc.dat ] || { fail "vcc.dat written at --vcc $vcc"; rm -f vcc.dat; }
done
grep -qF 'stored as 0' <("$bin" import bom.csv --db CHIP.BSE --vcc 1e-300 -o vcc.dat 2>&1) ||
  fail "--vcc 1e-300 is not said to be stored as 0"
run "$bin" import bom.csv --db CHIP.BSE --vcc 1e-38 -o vcc.dat
[ "$code" -eq 0 ] || fail "--vcc 1e-38, which a Real6 holds, refused: $(cat err.txt)"

# References: a range that runs backwards or a part named twice refuses the row, with or
# without a quantity beside it; entries without a number are not compared.
while IFS='|' read -r row reason; do
  bom "$row"
  refused "bom.csv: row 2: references " "$bin" import bom.csv --db CHIP.BSE --vcc 5 -o refs.dat
  grep -qF -- "$reason" err.txt || fail "$row: stderr does not say '$reason': $(cat err.txt)"
  [ ! -e refs.dat ] || { fail "refs.dat written for $row"; rm -f refs.dat; }
done <<'ROWS'
U5-U1,NE555,|the range U5-U1 runs backwards
U5-U1,NE555,5|the range U5-U1 runs backwards
"U1,U1,U1",NE555,|U1 is named twice
"U1,U1,U1",NE555,3|U1 is named twice
"U1-U4,U3",NE555,|U1-U4 and U3 name the same part
"u2,U2",NE555,|u2 and U2 name the same part
"R1-R4,R2",10k,|R1-R4 and R2 name the same part
ROWS
while IFS='|' read -r row count; do
  bom "$row"
  run "$bin" import bom.csv --db CHIP.BSE --vcc 5 -o refs.dat --force
  [ "$code" -eq 0 ] || { fail "$row refused: $(cat err.txt)"; continue; }
  got=$("$bin" export refs.dat --format csv | awk -F, 'NR == 2 { print $4 }')
  [ "$got" = "$count" ] || fail "$row: quantity $got, not $count"
done <<'ROWS'
U1-U1,NE555,|1
"U1,U3,U10-U12",NE555,|5
"U?,U?",NE555,2|2
"U1,C1",NE555,|2
ROWS

# The map: two entries sending one key to different parts are refused with both rows; the
# same part twice is no conflict.
kicad=$src/tests/budget/boards/kicad8_bom.csv
printf 'OPA2365,OPA2365AID\nTL072CDR,TL072\nopa2365 ,TL072\n' >map.csv
refused 'map.csv: row 3: OPA2365 is mapped to TL072, and row 1 maps it to OPA2365AID' \
  "$bin" import "$kicad" --db CHIP.BSE --vcc 5 --map map.csv -o mapped.dat
[ ! -e mapped.dat ] || fail "mapped.dat written for a conflicting map"
printf 'OPA2365,OPA2365AID\nopa2365,opa2365aid\n' >map.csv
run "$bin" import "$kicad" --db CHIP.BSE --vcc 5 --map map.csv --dry-run
[ "$code" -eq 0 ] && [ ! -s err.txt ] || fail "one entry given twice: exit $code: $(cat err.txt)"

# A header row is skipped and rows are counted from it; an entry naming a part the
# DataBase does not hold is listed with its row, and the row it sends there names it.
printf 'MPN,DataBase part number\nOPA2365,OPA2365AID\nTL072CDR,TL072-GONE\nNOT-ON-BOARD,GONE-TOO\n' >map.csv
run "$bin" import "$kicad" --db CHIP.BSE --vcc 5 --map map.csv --dry-run
[ "$code" -eq 3 ] || fail "a row mapped to no DataBase part: exit $code, not 3"
cat >want.txt <<'ERR'
vlt-budget: map.csv: row 3: TL072CDR is mapped to TL072-GONE, which the DataBase does not hold
vlt-budget: map.csv: row 4: NOT-ON-BOARD is mapped to GONE-TOO, which the DataBase does not hold
vlt-budget: no DataBase match: U3  value "TL072"  part number "TL072CDR"  (map.csv row 3 maps it to TL072-GONE, which the DataBase does not hold)
ERR
diff want.txt err.txt >/dev/null || fail "the map's rows on stderr: $(diff want.txt err.txt)"
grep -qF 'U2  value "OPA2365"  part OPA2365AID  (map)' out.txt || fail "row 2 of the map not used: $(cat out.txt)"
run "$bin" import "$kicad" --db CHIP.BSE --vcc 5 --map map.csv --dry-run --report json
python3 -c 'import json, sys
u = json.load(open("out.txt"))["unmatched"]
assert u == [{"reference": "U3", "value": "TL072", "map_row": 3, "map_part": "TL072-GONE"}], u' ||
  fail "the json does not name the map row"
# A first row that maps to a part the DataBase holds is an entry, whatever it is called.
printf 'Value,OPA2365AID\n' >map.csv
printf 'Reference,Value,Qty\nU1,Value,1\n' >bom.csv
run "$bin" import bom.csv --db CHIP.BSE --vcc 5 --map map.csv --dry-run
grep -qF '(map)' out.txt || fail "a first row mapping to a held part was skipped: $(cat out.txt)"

finish "vlt-budget import checks: all passed"
