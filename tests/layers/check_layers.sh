#!/usr/bin/env bash
# scripts/check-layers on small source trees: a tree whose files include only
# downwards (and sideways within their own folder) passes, and each include
# against the order fails, naming the file that broke it.
set -uo pipefail
root=${1:?usage: check_layers.sh <source dir>}
check="$root/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
n=0

# put TREE FILE INCLUDE...: FILE of TREE holds one line per include.
put() {
  local tree=$1 file=$2
  shift 2
  mkdir -p "$(dirname "$work/$tree/$file")"
  for inc in "$@"; do
    case $inc in
      \<*) echo "#include $inc" ;;
      *) echo "#include \"$inc\"" ;;
    esac
  done >> "$work/$tree/$file"
}

# The whole order, each layer using every layer below it.
put good platform/dos.h '<unistd.h>'
put good toolkit/toolkit.h platform/dos.h toolkit/windows.h
put good scramble/scrambler.h platform/dos.h
put good calc/records/records.h platform/dos.h calc/records/node_pool.h
put good calc/engine/file_state.h calc/records/records.h platform/dos.h calc/engine/save.h
put good calc/context.h calc/engine/file_state.h toolkit/toolkit.h scramble/scrambler.h
put good calc/common/help.h calc/context.h calc/records/box_lines.h
put good calc/data/open_input.h calc/common/help.h calc/context.h
put good calc/entry/annex.cpp calc/data/open_input.h calc/entry/annex.h
put good calc/shell/shell.cpp calc/entry/annex.h calc/config/about.h calc/data/open_input.h
put good calc/main.cpp calc/shell/shell.h
put good install/main.cpp toolkit/toolkit.h scramble/scrambler.h platform/dos.h
put good budget/main.cpp calc/engine/file_state.h calc/records/calculations.h platform/real6.h budget/run.h
if ! out=$(bash "$check" "$work/good" 2>&1); then
  echo "a tree in order was refused:"; echo "$out"; failed=1
fi

# file | include against the order
while IFS='|' read -r file inc; do
  tree=bad$((++n))
  put "$tree" "$file" platform/dos.h "$inc"
  out=$(bash "$check" "$work/$tree" 2>&1)
  rc=$?
  if [ $rc -eq 0 ] || [[ $out != *"$file"* ]]; then
    echo "$file including $inc: exit $rc"; echo "$out"; failed=1
  fi
done <<'CASES'
toolkit/toolkit.h|scramble/scrambler.h
scramble/scrambler.h|toolkit/toolkit.h
calc/records/records.h|toolkit/toolkit.h
calc/records/calculations.h|calc/context.h
calc/records/records.h|calc/engine/file_state.h
calc/engine/save.cpp|toolkit/toolkit.h
calc/engine/save.cpp|toolkit/boxes.h
calc/engine/save.cpp|calc/context.h
calc/engine/save.cpp|calc/data/open_input.h
calc/engine/save.cpp|scramble/scrambler.h
calc/engine/open.cpp|<fcntl.h>
calc/context.h|calc/common/help.h
calc/common/output_file.cpp|calc/data/file_names.h
calc/data/open_input.h|calc/processing/processing.h
calc/entry/annex.h|calc/viewer/viewer.h
calc/config/about.cpp|calc/shell/shell.h
calc/shell/shell.cpp|calc/main.cpp
install/main.cpp|calc/records/records.h
budget/main.cpp|toolkit/toolkit.h
budget/main.cpp|calc/context.h
budget/main.cpp|calc/processing/processing.h
calc/data/open_input.cpp|<sys/stat.h>
calc/unknown/thing.h|platform/dos.h
CASES

[ $failed -eq 0 ] && echo ok
exit $failed
