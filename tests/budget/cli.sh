#!/usr/bin/env bash
# vlt-budget as a CI job runs it: import a KiCad BOM, gate on a limit and on
# the checks, export the records, a real board from a parts list to a gate; and
# the refusals (a wrong-kind file, a missing file, a malformed CSV, a write
# past a file size limit, a device or /dev/stdout as the output) end with exit
# code 2, one line on stderr and nothing written.
# Usage: cli.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"
# refused NAME COMMAND...: exit 2, one line on stderr naming NAME, nothing on stdout.
refused() {
  local name=$1; shift
  expect 2 "$@"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "stderr is not one line: $*: $(cat err.txt)"
  grep -q -- "$name" err.txt || fail "stderr does not name $name: $(cat err.txt)"
  [ ! -s out.txt ] || fail "stdout not empty: $*"
}

# Import: the unmatched rows make the exit code 3, the matched ones are written.
expect 3 "$bin" import "$src/tests/budget/kicad_bom.csv" --db "$src/demo/CHIP.BSE" -o design.dat --vcc 5
[ -f design.dat ] || fail "design.dat not written"
grep -q 'no DataBase match: U6' err.txt || fail "U6 not listed as unmatched: $(cat err.txt)"
[ "$(stat -c %s design.dat)" -eq $((5 * 65)) ] || fail "design.dat is not a header and four records"
expect 2 "$bin" import "$src/tests/budget/kicad_bom.csv" --db "$src/demo/CHIP.BSE" -o design.dat --vcc 5
grep -q 'exists' err.txt || fail "existing design.dat not refused"

# A limit gates the job; the text says which limit and by how much.
expect 0 "$bin" design.dat --limit-current 1 --limit-power 5
expect 1 "$bin" design.dat --limit-current 0.001
grep -q 'calculated required current .* EXCEEDS the limit of 0.001 A by' out.txt || fail "no limit verdict: $(cat out.txt)"
expect 1 "$bin" design.dat --limit-power 0.01 --format json -o budget.json
grep -q '"required_power_w"' budget.json || fail "budget.json not written with its figures"
grep -q 'power .* exceeds the limit of 0.010 W' err.txt || fail "json run does not say the limit on stderr"

# A check (the 6 V ATmega328P run at 6.5 V) fails the job only with --strict.
expect 0 "$bin" design.dat --vcc 6.5
grep -q 'ATMEGA328P: overdriven' out.txt || fail "overdriven part not listed: $(cat out.txt)"
expect 1 "$bin" design.dat --vcc 6.5 --strict
expect 0 "$bin" design.dat --strict

# Export of the records.
expect 0 "$bin" export design.dat --format csv -o design.csv
[ "$(head -1 design.csv)" = "item,part,manufacturer,quantity,max_vcc,assigned_vcc,typ_icc_ma,max_icc_ma,pins" ] ||
  fail "design.csv head: $(head -1 design.csv)"

# Refusals write nothing.
refused CHIP.BSE "$bin" "$src/demo/CHIP.BSE" --format json -o refused.json
[ ! -e refused.json ] || fail "refused.json written for a DataBase"
refused missing.dat "$bin" missing.dat -o refused.txt
[ ! -e refused.txt ] || fail "refused.txt written for a missing file"
printf '"Refs","Value","Qty"\n"U1,"LM358","1"\n' >broken.csv
refused broken.csv "$bin" import broken.csv --db "$src/demo/CHIP.BSE" -o broken.dat --vcc 5
[ ! -e broken.dat ] || fail "broken.dat written for a malformed CSV"
expect 2 "$bin" design.dat --format json -o /dev/full
# Standard output redirected to a file: -o /dev/stdout replaces neither that file nor the link.
refused /dev/stdout "$bin" design.dat -o /dev/stdout
[ -L /dev/stdout ] || fail "/dev/stdout is no longer a link"
if [ -w /dev/full ]; then
  "$bin" design.dat >/dev/full 2>err.txt
  [ $? -eq 2 ] && grep -q 'standard output: write error' err.txt || fail "a failed write to stdout is not exit code 2"
fi

# A real board as the README and the manual show it: chip figures from a parts list, a
# dry run, the import, a gate on the totals.
boards=$src/tests/budget/boards
expect 0 "$bin" db import "$boards/chips.csv" --db team.bse
grep -q 'records added: 6' out.txt || fail "db import: $(cat out.txt)"
expect 0 "$bin" import "$boards/kicad8_bom.csv" --db team.bse --vcc 3.3 --dry-run
grep -q '(maker_prefix)' out.txt || fail "dry run lists no rules: $(cat out.txt)"
[ ! -e board.dat ] || fail "the dry run wrote board.dat"
expect 0 "$bin" import "$boards/kicad8_bom.csv" --db team.bse --vcc 3.3 -o board.dat --force
grep -q 'lines written: 4, passive/mechanical, left out: 4, DNP rows left out: 1' out.txt || fail "board import: $(cat out.txt)"
expect 0 "$bin" board.dat --limit-current 0.5 --totals
grep -q 'LINES' out.txt && fail "--totals printed the lines"

# A write that fails part way (a file size limit of 1 KiB, the text is larger) leaves the
# old output whole and no temporary file behind.
"$bin" design.dat >full.txt
[ "$(stat -c %s full.txt)" -gt 1024 ] || fail "the budget text is too short to test the size limit"
printf 'old' >limited.txt
(trap '' XFSZ; ulimit -f 1; "$bin" design.dat -o limited.txt 2>err.txt; echo $? >code.txt)
[ "$(cat code.txt)" = 2 ] || fail "a write past the size limit: exit $(cat code.txt), $(cat err.txt)"
[ "$(cat limited.txt)" = "old" ] || fail "a failed write changed the old file"
rm -f full.txt limited.txt code.txt

ls -A | grep -q '^\.' && fail "a temporary file was left: $(ls -A)"

finish "vlt-budget command line: all passed"
