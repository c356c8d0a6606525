#!/usr/bin/env bash
# `make run` builds the three programs a new user runs from the checkout (the
# calculator, the installer and vlt-budget), and no tests, before the demo
# starts: a stand-in cmake records the targets it is asked to build.
set -euo pipefail
src=${1:?usage: make_run.sh <source dir>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/scripts" "$work/bin"
cp "$src/Makefile" "$work/"
echo 'exit 0' > "$work/scripts/setup-deps"
echo 'echo "demo started with $1" >> demo.log' > "$work/scripts/demo-run"
cat > "$work/bin/cmake" <<'SH'
#!/usr/bin/env bash
[ "$1" = --build ] && echo "$*" >> build.log
exit 0
SH
chmod +x "$work/bin/cmake"

cd "$work"
PATH="$work/bin:$PATH" make -s run >/dev/null
targets=$(sed -n 's/.*--target //p' build.log)
[ "$(echo "$targets" | tr ' ' '\n' | sort | tr '\n' ' ')" = "instal vlt vlt-budget " ] ||
  { echo "make run builds '$targets', not vlt, instal and vlt-budget" >&2; exit 1; }
grep -q 'demo started with build/vlt' demo.log || { echo "make run did not start the demo" >&2; exit 1; }
echo ok
