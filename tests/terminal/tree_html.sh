#!/usr/bin/env bash
# The power tree's html page as a browser reads it: headless Chromium opens the
# page from disk and its DOM must hold every node's name and figures as the
# json gives them, with nothing fetched from anywhere (no script, stylesheet,
# font or image other than the page itself); with modes, every mode's table
# (its figures as the json's "modes" gives them) and the average table. In
# every mode's picture a node with an error of that mode has a red border with
# its check named in its box, one with a warning an orange one, and a waived
# check colours nothing; in a window 1280 pixels wide every table fits and no
# label of a Pareto chart is cut.
# Usage: tree_html.sh <vlt> <instal>  (vlt-budget is beside vlt)
set -u
bin=$(dirname "$(readlink -f "$1")")/vlt-budget
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/demo/POWER.toml" "$src/demo/SAMPLE.DAT" .
# The same board with modes: the 3.3 V LDO is off while the board sleeps.
with_modes() {
  sed 's/^current_limit = 0.8$/current_limit = 0.8\noff = ["sleep"]/' "$1"
  printf '[modes.run]\nseconds = 5\n[modes.sleep]\nseconds = 55\n'
}
with_modes POWER.toml >MODES.toml
# The source's limit below what the tree needs (an error); the logic on the 3.3 V rail,
# away from its DataFile's ASSIGNED Vcc of 5 V (a warning); a name too long for its cell.
sed 's/^current_limit = 0.5$/current_limit = 0.01/; s/^on = "reg_5v"$/on = "ldo_3v3"/' POWER.toml >FAILS.toml
long=$(printf 'WIDE_MODULE_W%.0s' 1 2 3 4 5 6 7 8)
sed "s/sensor/$long/" FAILS.toml >LONG.toml
# With modes the failing board is over its limit only while it runs and its logic is off
# while it sleeps; the logic's Vcc is waived, and the sensor's waiver matches no check (a
# warning of no mode).
with_modes FAILS.toml |
  sed 's/^\[loads.logic\]$/&\nwaive = [{ check = "vcc_mismatch", reason = "5 V tolerant inputs" }]/;
       s/^\[loads.sensor\]$/&\nwaive = [{ check = "tj_max", reason = "in the shade" }]/' >FAILMODES.toml
trees="POWER MODES FAILS FAILMODES LONG"
for tree in $trees; do
  "$bin" tree $tree.toml --format html -o $tree.html 2>/dev/null
  [ $? -le 1 ] || { echo "FAIL: $tree html exits $?"; exit 1; }
  "$bin" tree $tree.toml --format json -o $tree.json 2>/dev/null
  [ $? -le 1 ] || { echo "FAIL: $tree json exits $?"; exit 1; }
done
browser=$(command -v chromium || command -v chromium-browser) || { echo "FAIL: no chromium (scripts/setup-deps installs it)"; exit 1; }
# The DOM of a page as Chromium lays it out in a window 1280 pixels wide.
dump() {
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/profile" \
    --window-size=1280,900 --dump-dom "file://$work/$1" >"$2" 2>chromium.log || { echo "FAIL: chromium exits $?"; tail -5 chromium.log; exit 1; }
}
# A copy of each page whose script writes its widths into the DOM; the page itself holds none.
cat >measure.js <<'JS'
const d = document.body.dataset;
let right = 0;
for (const t of document.querySelectorAll("table")) right = Math.max(right, t.getBoundingClientRect().right);
d.widths = [document.documentElement.scrollWidth, right, window.innerWidth].join(" ");
// Every text of a Pareto chart lies inside its picture.
const cut = [];
for (const svg of document.querySelectorAll("svg.pareto")) {
  const r = svg.getBoundingClientRect();
  for (const t of svg.querySelectorAll("text")) {
    const b = t.getBoundingClientRect();
    if (b.left < r.left - 0.5 || b.right > r.right + 0.5 || b.top < r.top - 0.5 || b.bottom > r.bottom + 0.5)
      cut.push(t.textContent);
  }
}
d.cut = cut.join("|");
JS
for tree in $trees; do
  dump $tree.html $tree.dom
  [ $tree = POWER ] || [ $tree = MODES ] && continue
  { sed 's|</body>||; s|</html>||' $tree.html; echo "<script>"; cat measure.js; echo "</script></body></html>"; } >$tree-measured.html
  dump $tree-measured.html $tree-measured.dom
done
python3 - $trees <<'PY'
import json, re, sys
import xml.etree.ElementTree as ET
from html.parser import HTMLParser

class Rows(HTMLParser):
    """The cells of every node table by their class, a node's body (its three rows) one
    dict: table#nodes, table.nodes of each mode by its data-mode, table#average; and
    every outside reference."""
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
        if self.table and tag == "tbody":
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
ERRORS = {"over_limit", "dropout", "tj_max", "undervoltage", "input_range"}  # any other check is a warning
ns = "{http://www.w3.org/2000/svg}"

def compare(what, rows, nodes, full=True, energy=False):
    """rows of a page table against the json figures of every node (a mode's or the average)."""
    if [r.get("name") for r in rows] != [n["name"] for n in nodes]:
        failures.append("%s: names %s" % (what, [r.get("name") for r in rows]))
        return
    for row, node in zip(rows, nodes):
        figures = node["figures"]
        for case in ("typ", "max", "required"):
            keys = ["current_out_a", "current_in_a", "power_out_w", "power_in_w", "loss_w"]
            if energy and node["kind"] == "source":
                keys.append("energy_per_cycle_j")
            for key in keys:
                key = case + "_" + key
                if abs(float(row[key]) - figures[key]) > 0.00005 + 1e-12:
                    failures.append("%s %s %s: page %s, json %s" % (what, node["name"], key, row[key], figures[key]))
        if full and (row["kind"] != node["kind"] or row["parent"] != (node["parent"] or "")):
            failures.append("%s %s: kind or parent" % (what, node["name"]))
        if full and figures["headroom_pct"] is not None and abs(float(row["headroom_pct"]) - figures["headroom_pct"]) > 0.05:
            failures.append("%s %s headroom" % (what, node["name"]))

def boxes(picture):
    """Each box of a picture by its node: its classes, border colour and lines of text."""
    found = {}
    for g in ET.fromstring(picture).iter(ns + "g"):
        classes = g.get("class", "").split()
        if "node" in classes:
            found[g.find(ns + "title").text] = (classes, g.find(ns + "polygon").get("stroke"),
                                                [t.text for t in g.iter(ns + "text")])
    return found

def borders(what, picture, tree, mode):
    """The picture of one mode (None without modes) against the json's checks of that mode."""
    found = boxes(picture)
    for node in tree["nodes"]:
        name = node["name"]
        checks = [c for c in tree["checks"] if c["node"] == name and c.get("mode") in (mode, None)]
        errors = sorted({c["kind"] for c in checks if not c.get("waived") and c["kind"] in ERRORS})
        warnings = sorted({c["kind"] for c in checks if not c.get("waived") and c["kind"] not in ERRORS})
        waived = sorted({c["kind"] for c in checks if c.get("waived")})
        classes, stroke, lines = found[name]
        want = ("error", "#d32f2f") if errors else ("warning", "#f57c00") if warnings else (None, "black")
        if stroke != want[1] or (want[0] and want[0] not in classes) or (not want[0] and {"error", "warning"} & set(classes)):
            failures.append("%s %s: %s border %s, checks %s" % (what, name, classes, stroke, checks))
        for level, kinds in (("error", errors), ("warning", warnings), ("waived", waived)):
            line = [l for l in lines if l.startswith(level + ": ")]
            if sorted(line[0][len(level) + 2:].split(", ") if line else []) != kinds:
                failures.append("%s %s: %s lines %s, checks %s" % (what, name, level, line, kinds))

pages = {}
for tree_name in sys.argv[1:]:
    tree = json.load(open(tree_name + ".json"))
    dom = open(tree_name + ".dom", encoding="utf-8").read()
    pages[tree_name] = (tree, dom)
    page = Rows()
    page.feed(dom)
    if "modes" not in tree:
        compare(tree_name, page.tables.get("nodes", []), [dict(n, figures=n) for n in tree["nodes"]])
        borders(tree_name, re.search(r'<section id="tree">\s*(<svg.*?</svg>)', dom, re.S).group(1), tree, None)
    else:
        sections = re.findall(r'<section class="mode" data-mode="([^"]*)">.*?(<svg.*?</svg>)', dom, re.S)
        if [s[0] for s in sections] != [m["name"] for m in tree["modes"]]:
            failures.append("%s: sections %s, not one a mode" % (tree_name, [s[0] for s in sections]))
        for name, picture in sections:
            borders("%s mode %s" % (tree_name, name), picture, tree, name)
        for mode in tree["modes"]:
            name = mode["name"]
            if "mode " + name not in page.tables:
                failures.append("%s: no table of mode %s" % (tree_name, name))
            compare("%s mode %s" % (tree_name, name), page.tables.get("mode " + name, []),
                    [dict(n, figures=n["modes"][name]) for n in tree["nodes"]])
        compare(tree_name + " average", page.tables.get("average", []),
                [dict(n, figures=n["average"]) for n in tree["nodes"]], full=False, energy=True)
    if page.outside or "script" in page.tags or "link" in page.tags:
        failures.append("fetches from outside: %s %s" % (page.outside, page.tags & {"script", "link"}))
    if "svg" not in page.tags or "rect" not in page.tags:
        failures.append("%s: no picture or no Pareto chart in the page" % tree_name)

# The failing trees fail where they are meant to, so the borders above are not all black:
# without modes, and in the run mode, usb_pd is over its limit and logic's Vcc is off (waived
# with modes); while the board sleeps nothing is over, and the sensor's stale waiver holds in
# both modes.
stale = "warning: stale_waiver"
expected = (("FAILS", None, {"usb_pd": "error: over_limit", "logic": "warning: vcc_mismatch"}),
            ("FAILMODES", "run", {"usb_pd": "error: over_limit", "logic": "waived: vcc_mismatch", "sensor": stale}),
            ("FAILMODES", "sleep", {"sensor": stale}))
for tree_name, mode, lines in expected:
    tree, dom = pages[tree_name]
    picture = re.search(r'<section id="tree">\s*(<svg.*?</svg>)', dom, re.S) if mode is None else \
        re.search(r'<section class="mode" data-mode="%s">.*?(<svg.*?</svg>)' % mode, dom, re.S)
    found = boxes(picture.group(1))
    for name, (classes, stroke, text) in found.items():
        flagged = [l for l in text if l.startswith(("error: ", "warning: ", "waived: "))]
        if flagged != ([lines[name]] if name in lines else []):
            failures.append("%s %s %s: %s, not %s" % (tree_name, mode, name, flagged, lines.get(name)))

# The rail of usb_pd feeds a converter and a fixed load: a bar each, labelled with its
# current, and the bars add up to the rail's required current.
fails, dom = pages["FAILS"]
source = [n for n in fails["nodes"] if n["name"] == "usb_pd"][0]
chart = re.search(r'<section class="pareto" data-rail="usb_pd">.*?</section>', dom, re.S)
if not chart:
    failures.append("no Pareto chart of usb_pd")
else:
    svg = ET.fromstring(re.search(r"<svg.*?</svg>", chart.group(0), re.S).group(0))
    bars = [r.find(ns + "title").text for r in svg.iter(ns + "rect") if r.get("class") == "bar"]
    labels = [t.text for t in svg.iter(ns + "text") if t.get("class") == "current"]
    amps = [float(re.search(r"\(([0-9.]+) A\)", b).group(1)) for b in bars]
    if sorted(b.split(":")[0] for b in bars) != ["power_led (current)", "reg_5v (ldo)"] or len(labels) != 2 \
            or abs(sum(amps) - source["required_current_out_a"]) > 0.0002:
        failures.append("the usb_pd chart: bars %s, labels %s, required %s" % (bars, labels, source["required_current_out_a"]))

for tree_name in sys.argv[1:]:
    if tree_name in ("POWER", "MODES"):
        continue
    measured = open(tree_name + "-measured.dom", encoding="utf-8").read()
    widths = re.search(r'data-widths="([0-9. ]+)"', measured)
    if not widths:
        failures.append("%s: not measured" % tree_name)
        continue
    cut = re.search(r'data-cut="([^"]*)"', measured)
    if cut is None or cut.group(1):
        failures.append("%s: labels cut at the edge of their chart: %s" % (tree_name, cut and cut.group(1)))
    scroll, table, window = map(float, widths.group(1).split())
    if window != 1280 or scroll > 1280 or table > 1280:
        failures.append("%s: the page is %g px wide, a table ends at %g px, in a window of %g px" %
                        (tree_name, scroll, table, window))
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
status=$?
[ $status -eq 0 ] && echo ok
exit $status
