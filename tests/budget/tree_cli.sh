#!/usr/bin/env bash
# vlt-budget tree as a CI job runs it: the exit codes of a tree within and over
# its limits, the picture as XML with one box per node and one edge per feed,
# and a DataFile's Pareto chart with one bar per line.
# Usage: tree_cli.sh <vlt-budget> <source dir>
. "$(dirname "$0")/budget_helpers.bash"
cp "$src/demo/POWER.toml" "$src/demo/SAMPLE.DAT" .

"$bin" tree POWER.toml >out.txt 2>err.txt || fail "demo tree exits $?: $(cat err.txt)"
grep -q '^  reg_5v ' out.txt || fail "text has no reg_5v row: $(cat out.txt)"
"$bin" tree POWER.toml --format json -o tree.json || fail "json exits $?"
"$bin" tree POWER.toml --format svg -o tree.svg || fail "svg exits $?"
python3 - tree.json tree.svg <<'PY' || fail "the picture does not match the tree"
import json, sys, xml.etree.ElementTree as ET
tree = json.load(open(sys.argv[1]))
svg = ET.parse(sys.argv[2])
ns = "{http://www.w3.org/2000/svg}"
groups = list(svg.iter(ns + "g"))
boxes = [g.find(ns + "title").text for g in groups if "node" in g.get("class", "").split()]
edges = [g.find(ns + "title").text for g in groups if g.get("class") == "edge"]
names = [n["name"] for n in tree["nodes"]]
feeds = ["%s->%s" % (n["parent"], n["name"]) for n in tree["nodes"] if n["parent"]]
assert sorted(boxes) == sorted(names), (boxes, names)
assert sorted(edges) == sorted(feeds), (edges, feeds)
for g in groups:
    if "node" in g.get("class", "").split():
        assert g.find(ns + "polygon") is not None, "a box without its frame"
PY

# Over its limit: the source's current_limit below what the tree needs.
sed 's/^current_limit = 0.5$/current_limit = 0.01/' POWER.toml >OVER.toml
"$bin" tree OVER.toml --format json -o over.json 2>err.txt
[ $? -eq 1 ] || fail "a tree over its limit does not exit 1"
grep -q 'error: usb_pd: over_limit' err.txt || fail "the limit is not on stderr: $(cat err.txt)"
# A refusal writes nothing.
sed 's/from = "usb_pd"/from = "usb"/' POWER.toml >BAD.toml
"$bin" tree BAD.toml -o bad.json 2>err.txt
[ $? -eq 2 ] || fail "a name used but not defined does not exit 2"
line=$(grep -n '^from = "usb"$' BAD.toml | head -1 | cut -d: -f1)
grep -q "BAD.toml:$line:8: \"usb\" is used but not defined" err.txt || fail "line $line not named: $(cat err.txt)"
[ ! -e bad.json ] || fail "bad.json written"

# With modes, the svg draws one mode, the first unless --mode names another.
{ sed 's/^current_limit = 0.8$/current_limit = 0.8\noff = ["sleep"]/' POWER.toml; printf '[modes.run]\nseconds = 5\n[modes.sleep]\nseconds = 55\n'; } >MODES.toml
"$bin" tree MODES.toml --format svg -o first.svg || fail "modes svg exits $?"
"$bin" tree MODES.toml --format svg --mode run -o run.svg || fail "--mode run exits $?"
"$bin" tree MODES.toml --format svg --mode sleep -o sleep.svg || fail "--mode sleep exits $?"
cmp -s first.svg run.svg || fail "the svg without --mode is not the first mode's"
grep -q 'mode sleep' sleep.svg || fail "the sleep picture does not name its mode"
grep -q '>ldo, 3.30 V<' run.svg || fail "ldo_3v3 is not at 3.30 V while running"
grep -q '>ldo, 0.00 V, off<' sleep.svg || fail "the off LDO is not off at 0 V in sleep"
"$bin" tree MODES.toml --format svg --mode nap -o nap.svg 2>err.txt
[ $? -eq 2 ] || fail "an unknown --mode does not exit 2"
grep -q -- '--mode nap: the modes of MODES.toml are run, sleep' err.txt || fail "unknown mode: $(cat err.txt)"
[ ! -e nap.svg ] || fail "nap.svg written"
"$bin" tree POWER.toml --format svg --mode run -o nap.svg 2>err.txt
[ $? -eq 2 ] || fail "--mode on a tree without modes does not exit 2"
"$bin" tree MODES.toml --format json --mode run -o nap.json 2>err.txt
[ $? -eq 2 ] || fail "--mode with json does not exit 2"

# The Pareto chart of one DataFile: one bar per line, as XML.
"$bin" SAMPLE.DAT --format svg -o pareto.svg || fail "pareto exits $?"
"$bin" SAMPLE.DAT --format json -o sample.json
python3 - sample.json pareto.svg <<'PY' || fail "the Pareto chart does not hold one bar per line"
import json, sys, xml.etree.ElementTree as ET
lines = json.load(open(sys.argv[1]))["files"][0]["lines"]
svg = ET.parse(sys.argv[2])
bars = [r for r in svg.iter("{http://www.w3.org/2000/svg}rect") if r.get("class") == "bar"]
assert len(bars) == len(lines), (len(bars), len(lines))
heights = [float(b.get("height")) for b in bars]
assert heights == sorted(heights, reverse=True), heights
PY

finish ok
