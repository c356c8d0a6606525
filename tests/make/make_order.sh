#!/usr/bin/env bash
# The Makefile's configure steps wait for the package set-up: the top-level
# targets run in parallel (make -j) against a copy of the Makefile whose
# set-up script takes a while, and a stand-in cmake fails whenever it is
# called before that script has finished.
set -euo pipefail
src=${1:?usage: make_order.sh <source dir>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/scripts" "$work/bin"
cp "$src/Makefile" "$work/"
cat > "$work/scripts/setup-deps" <<'SH'
sleep 1
touch deps-done
SH
for s in demo-run run-bench; do echo 'exit 0' > "$work/scripts/$s"; done
cat > "$work/bin/cmake" <<'SH'
#!/usr/bin/env bash
[ -e deps-done ] || { echo "cmake $* ran before the set-up finished" >&2; exit 1; }
while [ $# -gt 0 ]; do [ "$1" = -B ] && mkdir -p "$2"; shift; done
SH
printf '#!/bin/sh\nexit 0\n' > "$work/bin/ctest"
chmod +x "$work/bin/cmake" "$work/bin/ctest"

cd "$work"
for target in all run test sanitize fuzz bench; do
  rm -f deps-done
  PATH="$work/bin:$PATH" make -s -j8 "$target" >/dev/null || { echo "make -j8 $target: configure did not wait" >&2; exit 1; }
done
echo ok
