#!/usr/bin/env bash
# The power tree's html page as a browser reads it: headless Chromium opens the
# page from disk and its DOM must hold every node's name and figures as the
# json gives them, with nothing fetched from anywhere (no script, stylesheet,
# font or image other than the page itself); a node with an error has a red
# border with its check named in its box, one with a warning an orange one; and
# in a window 1280 pixels wide the node table fits, its last column shown.
# Usage: tree_html.sh <vlt> <instal>  (vlt-budget is beside vlt)
set -u
bin=$(dirname "$(readlink -f "$1")")/vlt-budget
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/demo/POWER.toml" "$src/demo/SAMPLE.DAT" .
# The source's limit below what the tree needs (an error); the logic on the 3.3 V rail,
# away from its DataFile's ASSIGNED Vcc of 5 V (a warning); a name too long for its cell.
sed 's/^current_limit = 0.5$/current_limit = 0.01/; s/^on = "reg_5v"$/on = "ldo_3v3"/' POWER.toml >FAILS.toml
long=$(printf 'WIDE_MODULE_W%.0s' 1 2 3 4 5 6 7 8)
sed "s/sensor/$long/" FAILS.toml >LONG.toml
for tree in POWER FAILS LONG; do
  "$bin" tree $tree.toml --format html -o $tree.html 2>/dev/null
  [ $? -le 1 ] || { echo "FAIL: $tree html exits $?"; exit 1; }
  "$bin" tree $tree.toml --format json -o $tree.json 2>/dev/null
done
browser=$(command -v chromium || command -v chromium-browser) || { echo "FAIL: no chromium (scripts/setup-deps installs it)"; exit 1; }
# The DOM of a page (or of a copy of it that measures itself) as Chromium lays it out in a
# window 1280 pixels wide.
dump() {
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/profile" \
    --window-size=1280,900 --dump-dom "file://$work/$1" >"$2" 2>chromium.log || { echo "FAIL: chromium exits $?"; tail -5 chromium.log; exit 1; }
}
dump POWER.html dom.html
dump FAILS.html fails-dom.html
# The copy's script writes the widths into the DOM; the page itself holds none.
for tree in FAILS LONG; do
  cat >measure.js <<'JS'
const d = document.body.dataset;
d.widths = [document.documentElement.scrollWidth, document.getElementById("nodes").getBoundingClientRect().right,
            window.innerWidth].join(" ");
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
  { sed 's|</body>||; s|</html>||' $tree.html; echo "<script>"; cat measure.js; echo "</script></body></html>"; } >$tree-measured.html
  dump $tree-measured.html $tree-measured-dom.html
done
python3 - POWER.json dom.html fails-dom.html FAILS-measured-dom.html LONG-measured-dom.html <<'PY'
import json, re, sys
import xml.etree.ElementTree as ET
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
        if self.table and tag == "tbody":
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

# The boxes of the failing tree's picture: border colour and the lines of text, by node.
dom = open(sys.argv[3], encoding="utf-8").read()
picture = re.search(r"<svg.*?</svg>", dom, re.S).group(0)
ns = "{http://www.w3.org/2000/svg}"
boxes = {}
for g in ET.fromstring(picture).iter(ns + "g"):
    classes = g.get("class", "").split()
    if "node" in classes:
        boxes[g.find(ns + "title").text] = (classes, g.find(ns + "polygon").get("stroke"),
                                            [t.text for t in g.iter(ns + "text")])
for name, flag, colour, line in (("usb_pd", "error", "#d32f2f", "error: over_limit"),
                                 ("logic", "warning", "#f57c00", "warning: vcc_mismatch")):
    classes, stroke, lines = boxes[name]
    if flag not in classes or stroke != colour or line not in lines:
        failures.append("%s: %s %s %s, not a %s border naming %r" % (name, classes, stroke, lines, colour, line))
classes, stroke, lines = boxes["reg_5v"]
if stroke != "black" or any(l.startswith(("error", "warning")) for l in lines):
    failures.append("reg_5v has no check but %s %s" % (stroke, lines))
# The rail of usb_pd feeds a converter and a fixed load: a bar each, labelled with its
# current, and the bars add up to the rail's required current.
fails = json.load(open(sys.argv[1].replace("POWER", "FAILS")))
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
for measured in sys.argv[4:]:
    widths = re.search(r'data-widths="([0-9. ]+)"', open(measured, encoding="utf-8").read())
    if not widths:
        failures.append("%s: not measured" % measured)
        continue
    cut = re.search(r'data-cut="([^"]*)"', open(measured, encoding="utf-8").read())
    if cut is None or cut.group(1):
        failures.append("%s: labels cut at the edge of their chart: %s" % (measured, cut and cut.group(1)))
    scroll, table, window = map(float, widths.group(1).split())
    if window != 1280 or scroll > 1280 or table > 1280:
        failures.append("%s: the page is %g px wide, its node table ends at %g px, in a window of %g px" %
                        (measured, scroll, table, window))
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
status=$?
[ $status -eq 0 ] && echo ok
exit $status
