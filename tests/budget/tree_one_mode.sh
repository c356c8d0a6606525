#!/usr/bin/env bash
# A tree without modes, ranges or waivers writes the text, json and svg it wrote
# before the tree knew of them: one_mode/ holds a tree (two sources, LDOs, a
# switcher of constant efficiency, DataFile and fixed loads, a warning) with its
# three outputs as they were. When the picture is meant to change, draw
# one_mode/POWER.svg again with the new vlt-budget and commit it.
# Usage: tree_one_mode.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"
cp "$src/tests/budget/one_mode/POWER.toml" "$src/demo/SAMPLE.DAT" .
for format in text json svg; do
  ext=$format
  [ "$format" = text ] && ext=txt
  "$bin" tree POWER.toml --format "$format" >"out.$ext" 2>err.txt
  [ $? -eq 0 ] || { fail "$format exits non-zero: $(cat err.txt)"; continue; }
  if ! cmp -s "out.$ext" "$src/tests/budget/one_mode/POWER.$ext"; then
    fail "the $format differs from one_mode/POWER.$ext:"
    diff "$src/tests/budget/one_mode/POWER.$ext" "out.$ext" | head -20
  fi
done
finish ok
