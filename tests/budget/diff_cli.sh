#!/usr/bin/env bash
# vlt-budget diff as a pull request's job runs it (the README's recipe): the
# demo tree against itself passes, a grown load fails the job and still leaves
# the markdown comment, and a budget against a tree is refused with nothing written.
# Usage: diff_cli.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"
cp "$src/demo/POWER.toml" "$src/demo/SAMPLE.DAT" .

"$bin" tree POWER.toml --format json -o main-power.json || fail "tree exits $?"
"$bin" tree POWER.toml --format json -o power.json
"$bin" diff main-power.json power.json --max-growth 5 --format markdown -o comment.md 2>err.txt
[ $? -eq 0 ] || fail "the same tree does not pass: $(cat err.txt)"
grep -q '6 unchanged\.$' comment.md || fail "the unchanged nodes are not counted: $(cat comment.md)"

# The sensor's current grows from 12 to 16 mA (its max from 20 to 30 mA).
sed 's/^current = 0.012$/current = 0.016/; s/^max = 0.02$/max = 0.03/' POWER.toml >GROWN.toml
"$bin" tree GROWN.toml --format json -o power.json
"$bin" diff main-power.json power.json --max-growth 5 --format markdown -o comment.md 2>err.txt
[ $? -eq 1 ] || fail "a grown load does not exit 1"
grep -q 'grew by more than --max-growth' err.txt || fail "stderr does not say why: $(cat err.txt)"
grep -q '^| sensor | 20.0 mA | 30.0 mA | \*\*+50.00 %\*\*' comment.md || fail "no sensor row: $(cat comment.md)"
"$bin" diff main-power.json power.json >out.txt || fail "without --max-growth the diff does not only report"
grep -Eq '^sensor +20.0 mA +30.0 mA +\+50.00 %$' out.txt || fail "text: $(cat out.txt)"

"$bin" SAMPLE.DAT --format json -o budget.json
rm -f comment.md
"$bin" diff budget.json power.json -o comment.md 2>err.txt
[ $? -eq 2 ] || fail "two kinds do not exit 2"
grep -q 'two different kinds' err.txt || fail "stderr: $(cat err.txt)"
[ ! -e comment.md ] || fail "a refused diff wrote its output"

# A file past the size limit is refused before it is read (a sparse file: no disk taken).
truncate -s 600M huge.json
"$bin" diff huge.json power.json 2>err.txt
[ $? -eq 2 ] || fail "a 600 MiB file does not exit 2"
grep -q 'huge.json: larger than 536870912 bytes' err.txt || fail "stderr: $(cat err.txt)"

finish ok
