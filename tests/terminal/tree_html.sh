#!/usr/bin/env bash
# The power tree's html page as a browser reads it: headless Chromium opens the
# page from disk and its DOM must hold every node's name and figures as the
# json gives them, with nothing fetched from anywhere (no script, stylesheet,
# font or image other than the page itself); with modes, every mode's table
# (its figures as the json's "modes" gives them) and the average table.
# Usage: tree_html.sh <vlt> <instal>  (vlt-budget is beside vlt)
set -u
bin=$(dirname "$(readlink -f "$1")")/vlt-budget
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/demo/POWER.toml" "$src/demo/SAMPLE.DAT" .
# The same board with modes: the 3.3 V LDO is off while the board sleeps.
{ sed 's/^current_limit = 0.8$/current_limit = 0.8\noff = ["sleep"]/' POWER.toml; printf '[modes.run]\nseconds = 5\n[modes.sleep]\nseconds = 55\n'; } >MODES.toml
browser=$(command -v chromium || command -v chromium-browser) || { echo "FAIL: no chromium (scripts/setup-deps installs it)"; exit 1; }
for tree in POWER MODES; do
  "$bin" tree $tree.toml --format html -o $tree.html || { echo "FAIL: $tree html exits $?"; exit 1; }
  "$bin" tree $tree.toml --format json -o $tree.json || { echo "FAIL: $tree json exits $?"; exit 1; }
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/profile" \
    --dump-dom "file://$work/$tree.html" >$tree.dom 2>chromium.log || { echo "FAIL: chromium exits $?"; tail -5 chromium.log; exit 1; }
done
python3 - POWER.json POWER.dom MODES.json MODES.dom <<'PY'
import json, sys
from html.parser import HTMLParser

class Rows(HTMLParser):
    """The cells of every node table by their class (table#nodes, or table.nodes of
    each mode by its data-mode, or table#average), and every outside reference."""
    def __init__(self):
        super().__init__()
        self.tables, self.table, self.cell, self.outside, self.tags = {}, None, None, [], set()
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.add(tag)
        if tag == "table":
            self.table = None
            if a.get("id") in ("nodes", "average"):
                self.table = a["id"]
            elif "nodes" in a.get("class", "").split():
                self.table = "mode " + a.get("data-mode", "")
            if self.table:
                self.tables[self.table] = []
        if self.table and tag == "tr":
            self.tables[self.table].append({})
        if self.table and tag == "td":
            self.cell = a.get("class", "").split()[0]
            self.tables[self.table][-1][self.cell] = ""
        for k in ("src", "href", "xlink:href"):
            if k in a and not a[k].startswith("#"):
                self.outside.append((tag, a[k]))
    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None
        if tag == "table":
            self.table = None
    def handle_data(self, data):
        if self.cell:
            self.tables[self.table][-1][self.cell] += data

failures = []

def compare(what, rows, nodes, full=True):
    """rows of a page table against the json figures of every node (a mode's or the average)."""
    rows = [r for r in rows if r]
    if [r["name"] for r in rows] != [n["name"] for n in nodes]:
        failures.append("%s: names %s" % (what, [r["name"] for r in rows]))
    for row, node in zip(rows, nodes):
        figures = node["figures"]
        for case in ("typ", "max", "required"):
            for key in ("current_out_a", "current_in_a", "power_out_w", "power_in_w", "loss_w"):
                key = case + "_" + key
                if abs(float(row[key]) - figures[key]) > 0.00005 + 1e-12:
                    failures.append("%s %s %s: page %s, json %s" % (what, node["name"], key, row[key], figures[key]))
        if full and (row["kind"] != node["kind"] or row["parent"] != (node["parent"] or "")):
            failures.append("%s %s: kind or parent" % (what, node["name"]))
        if full and figures["headroom_pct"] is not None and abs(float(row["headroom_pct"]) - figures["headroom_pct"]) > 0.05:
            failures.append("%s %s headroom" % (what, node["name"]))

for json_file, dom_file in ((sys.argv[1], sys.argv[2]), (sys.argv[3], sys.argv[4])):
    tree = json.load(open(json_file))
    page = Rows()
    page.feed(open(dom_file, encoding="utf-8").read())
    if "modes" not in tree:
        compare(json_file, page.tables.get("nodes", []), [dict(n, figures=n) for n in tree["nodes"]])
    else:
        for mode in tree["modes"]:
            name = mode["name"]
            if "mode " + name not in page.tables:
                failures.append("%s: no table of mode %s" % (json_file, name))
            compare("%s mode %s" % (json_file, name), page.tables.get("mode " + name, []),
                    [dict(n, figures=n["modes"][name]) for n in tree["nodes"]])
        compare(json_file + " average", page.tables.get("average", []),
                [dict(n, figures=dict(n["average"], headroom_pct=None)) for n in tree["nodes"]], full=False)
        if len([m for m in tree["modes"]]) != open(dom_file, encoding="utf-8").read().count('<section class="mode"'):
            failures.append("%s: not one section per mode" % json_file)
    if page.outside or "script" in page.tags or "link" in page.tags:
        failures.append("fetches from outside: %s %s" % (page.outside, page.tags & {"script", "link"}))
    if "svg" not in page.tags or "rect" not in page.tags:
        failures.append("%s: no picture or no Pareto chart in the page" % dom_file)
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
status=$?
[ $status -eq 0 ] && echo ok
exit $status
