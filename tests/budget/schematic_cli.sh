#!/usr/bin/env bash
# vlt-budget from a KiCad schematic as the README shows it: a dry run that names
# the rail without a voltage (exit 3, nothing written), the import with --rail
# into a new folder with the tree's skeleton, and the tree run as written; a legacy
# schematic refused with its line.
# Usage: schematic_cli.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"

board=$src/tests/budget/schematics/board.kicad_sch
printf 'part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\nTXB0104,TI,5.5,0.005,0.03,14\nSN74HC00,TI,6,0.002,0.02,14\nTMP102,TI,3.6,0.01,0.015,6\nSTM32F030,ST,3.6,12,22,20\n' >chips.csv
expect 0 "$bin" db import chips.csv --db CHIP.BSE

expect 3 "$bin" import "$board" --db CHIP.BSE --dry-run
grep -q 'add --rail /VDDA=VOLTS' err.txt || fail "the dry run does not ask for VDDA's voltage: $(cat err.txt)"
grep -q '^RAIL +5V  5 V  P5V.DAT$' out.txt || fail "the dry run shows no +5V rail: $(cat out.txt)"

# -o names a folder that is not there yet: it is made; one whose parent is missing is refused.
expect 2 "$bin" import "$board" --db CHIP.BSE --rail VDDA=3.3 -o none/budget
grep -q 'none/budget: the folder cannot be made' err.txt || fail "a folder without its parent: $(cat err.txt)"
[ ! -e none ] || fail "a refused import made none/"
expect 0 "$bin" import "$board" --db CHIP.BSE --rail VDDA=3.3 -o budget --tree budget/POWER.toml
[ "$(ls budget | tr '\n' ' ')" = "P3V3.DAT P5V.DAT POWER.toml VDDA.DAT " ] || fail "budget/ holds $(ls budget)"
[ "$(stat -c %s budget/P5V.DAT)" -eq $((4 * 65)) ] || fail "P5V.DAT is not a header and three lines"
expect 0 "$bin" tree budget/POWER.toml --format html -o power-tree.html
grep -q '<svg' power-tree.html || fail "the tree's page has no picture"
expect 2 "$bin" import "$board" --db CHIP.BSE --rail VDDA=3.3 -o budget --tree budget/POWER.toml
grep -q 'exists (--force replaces it)' err.txt || fail "an existing DataFile is not refused: $(cat err.txt)"

printf 'EESchema Schematic File Version 4\n' >old.sch
expect 2 "$bin" import old.sch --db CHIP.BSE
grep -q "^vlt-budget: old.sch:1: a KiCad 5 schematic" err.txt || fail "the legacy file: $(cat err.txt)"
[ ! -s out.txt ] || fail "stdout not empty for a refusal"

finish "vlt-budget from a schematic: all passed"
