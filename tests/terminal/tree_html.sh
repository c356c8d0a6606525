#!/usr/bin/env bash
# The power tree's html page as a browser reads it: headless Chromium opens the
# page from disk and its DOM must hold every node's name and figures as the
# json gives them, with nothing fetched from anywhere (no script, stylesheet,
# font or image other than the page itself).
# Usage: tree_html.sh <vlt> <instal>  (vlt-budget is beside vlt)
set -u
bin=$(dirname "$(readlink -f "$1")")/vlt-budget
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/demo/POWER.toml" "$src/demo/SAMPLE.DAT" .
"$bin" tree POWER.toml --format html -o tree.html || { echo "FAIL: html exits $?"; exit 1; }
"$bin" tree POWER.toml --format json -o tree.json || { echo "FAIL: json exits $?"; exit 1; }
browser=$(command -v chromium || command -v chromium-browser) || { echo "FAIL: no chromium (scripts/setup-deps installs it)"; exit 1; }
timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/profile" \
  --dump-dom "file://$work/tree.html" >dom.html 2>chromium.log || { echo "FAIL: chromium exits $?"; tail -5 chromium.log; exit 1; }
python3 - tree.json dom.html <<'PY'
import json, sys
from html.parser import HTMLParser

class Rows(HTMLParser):
    """The cells of table#nodes by their class, and every outside reference."""
    def __init__(self):
        super().__init__()
        self.rows, self.table, self.cell, self.outside, self.tags = [], False, None, [], set()
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.add(tag)
        if tag == "table":
            self.table = a.get("id") == "nodes"
        if self.table and tag == "tr":
            self.rows.append({})
        if self.table and tag == "td":
            self.cell = a.get("class", "").split()[0]
            self.rows[-1][self.cell] = ""
        for k in ("src", "href", "xlink:href"):
            if k in a and not a[k].startswith("#"):
                self.outside.append((tag, a[k]))
    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None
        if tag == "table":
            self.table = False
    def handle_data(self, data):
        if self.cell:
            self.rows[-1][self.cell] += data

tree = json.load(open(sys.argv[1]))
page = Rows()
page.feed(open(sys.argv[2], encoding="utf-8").read())
rows = [r for r in page.rows if r]
failures = []
if [r["name"] for r in rows] != [n["name"] for n in tree["nodes"]]:
    failures.append("names %s" % [r["name"] for r in rows])
for row, node in zip(rows, tree["nodes"]):
    for case in ("typ", "max", "required"):
        for what in ("current_out_a", "current_in_a", "power_out_w", "power_in_w", "loss_w"):
            key = case + "_" + what
            if abs(float(row[key]) - node[key]) > 0.00005 + 1e-12:
                failures.append("%s %s: page %s, json %s" % (node["name"], key, row[key], node[key]))
    if row["kind"] != node["kind"] or row["parent"] != (node["parent"] or ""):
        failures.append("%s: kind or parent" % node["name"])
    if node["headroom_pct"] is not None and abs(float(row["headroom_pct"]) - node["headroom_pct"]) > 0.05:
        failures.append("%s headroom" % node["name"])
if page.outside or "script" in page.tags or "link" in page.tags:
    failures.append("fetches from outside: %s %s" % (page.outside, page.tags & {"script", "link"}))
if "svg" not in page.tags or "rect" not in page.tags:
    failures.append("no picture or no Pareto chart in the page")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
status=$?
[ $status -eq 0 ] && echo ok
exit $status
