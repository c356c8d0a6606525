#!/usr/bin/env bash
# A tree without modes, ranges or waivers writes the text, json and svg it wrote
# before the tree knew of them: one_mode/ holds a tree (two sources, LDOs, a
# switcher of constant efficiency, DataFile and fixed loads, a warning) with its
# three outputs as they were. When the picture is meant to change, draw
# one_mode/POWER.svg again with the new vlt-budget and commit it.
# Usage: tree_one_mode.sh <vlt-budget> <source dir>
set -u
bin=$(readlink -f "$1")
src=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/tests/budget/one_mode/POWER.toml" "$src/demo/SAMPLE.DAT" .
failures=0
for format in text json svg; do
  ext=$format
  [ "$format" = text ] && ext=txt
  "$bin" tree POWER.toml --format "$format" >"out.$ext" 2>err.txt
  [ $? -eq 0 ] || { echo "FAIL: $format exits non-zero: $(cat err.txt)"; failures=$((failures + 1)); continue; }
  if ! cmp -s "out.$ext" "$src/tests/budget/one_mode/POWER.$ext"; then
    echo "FAIL: the $format differs from one_mode/POWER.$ext:"
    diff "$src/tests/budget/one_mode/POWER.$ext" "out.$ext" | head -20
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "ok"
exit $((failures > 0))
