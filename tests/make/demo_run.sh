#!/usr/bin/env bash
# The demo runs a copy of the calculator in a fresh demo-run/ holding the sample
# data: a program that writes into its own executable (as the calculator does
# with its settings) changes the copy, never the program it was started from.
set -euo pipefail
src=${1:?usage: demo_run.sh <source dir>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/scripts" "$work/demo" "$work/build"
cp "$src/scripts/demo-run" "$src/scripts/demo-prepare" "$work/scripts/"
echo sample > "$work/demo/SAMPLE.DAT"
# The stand-in calculator appends to itself, as a settings write would, and notes
# where it ran.
cat > "$work/build/vlt" <<'SH'
#!/usr/bin/env bash
echo '# a setting' >> "$0"
pwd > ran-in
SH
chmod +x "$work/build/vlt"
before=$(cat "$work/build/vlt")

bash "$work/scripts/demo-run" "$work/build/vlt"
[ "$(cat "$work/build/vlt")" = "$before" ] || { echo "the demo wrote into build/vlt" >&2; exit 1; }
grep -q '# a setting' "$work/demo-run/vlt" || { echo "the demo did not run its own copy" >&2; exit 1; }
[ "$(cat "$work/demo-run/ran-in")" = "$work/demo-run" ] || { echo "the demo did not start in demo-run/" >&2; exit 1; }
[ -f "$work/demo-run/SAMPLE.DAT" ] || { echo "the sample data was not copied" >&2; exit 1; }
echo ok
