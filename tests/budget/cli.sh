#!/usr/bin/env bash
# vlt-budget as a CI job runs it: import a KiCad BOM, gate on a limit and on
# the checks, export the records; and the refusals (a wrong-kind file, a
# missing file, a malformed CSV) end with exit code 2, one line on stderr and
# nothing written.
# Usage: cli.sh <vlt-budget> <source dir>
set -u
bin=$(readlink -f "$1")
src=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# expect CODE COMMAND...: runs the command, its output in out.txt and err.txt.
expect() {
  local want=$1; shift
  "$@" >out.txt 2>err.txt
  local got=$?
  [ "$got" -eq "$want" ] || fail "exit $got, not $want: $* ($(cat err.txt))"
}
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
if [ -w /dev/full ]; then
  "$bin" design.dat >/dev/full 2>err.txt
  [ $? -eq 2 ] && grep -q 'standard output: write error' err.txt || fail "a failed write to stdout is not exit code 2"
fi
ls -A | grep -q '^\.' && fail "a temporary file was left: $(ls -A)"

if [ "$failures" -eq 0 ]; then
  echo "vlt-budget command line: all passed"
  exit 0
fi
exit 1
