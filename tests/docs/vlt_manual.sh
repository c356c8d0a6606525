#!/usr/bin/env bash
# vlt(1) tells a user what the screens do not show: how a pin count is typed in
# data entry (the field is typed over its preset) and that processing two
# DataFiles comes back to the selection prompt after each result. The page's
# text is read with its requests and line breaks taken out.
set -euo pipefail
src=${1:?usage: vlt_manual.sh <source dir>}
text=$(grep -v '^\.\(TH\|SH\|SS\|TP\|PP\|RS\|RE\|nf\|fi\)' "$src/man/vlt.1" |
       sed -e 's/^\.[A-Z]* //' -e 's/\\(dq/"/g' | tr '\n' ' ' | tr -s ' ')
fail=0
expect() {
  if ! grep -qF -- "$1" <<<"$text"; then
    echo "vlt(1) does not say: $1" >&2
    fail=1
  fi
}
expect "a typed digit replaces the last one shown (32 typed over 14 reads 12)"
expect "choose a count with Up and Down, or clear the field with Ctrl-Y before typing another"
expect "comes back to that selection prompt after every result"
if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$src/man/vlt.1" 2>&1)
  [ -z "$warnings" ] || { echo "groff: $warnings" >&2; fail=1; }
fi
exit $fail
