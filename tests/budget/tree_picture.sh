#!/usr/bin/env bash
# The README's picture of demo/POWER.toml is what vlt-budget draws of it today:
# the test draws it again and, when it differs, writes the new picture into the
# repository and fails, so the change is seen and committed.
# Usage: tree_picture.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"
picture=doc/power-tree.svg
cd "$src" || exit 1
"$bin" tree demo/POWER.toml --format svg -o "$work/new.svg" || { echo "FAIL: vlt-budget tree exited $?"; exit 1; }
# The same tree gives the same bytes.
"$bin" tree demo/POWER.toml --format svg -o "$work/again.svg"
cmp -s "$work/new.svg" "$work/again.svg" || { echo "FAIL: two drawings of the same tree differ"; exit 1; }
if ! cmp -s "$work/new.svg" "$picture"; then
  cp "$work/new.svg" "$picture"
  echo "FAIL: $picture was out of date; it is drawn again: commit it"
  exit 1
fi
echo "ok"
