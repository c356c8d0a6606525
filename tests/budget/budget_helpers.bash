# The set-up of vlt-budget's command-line tests (sourced, not a test itself), run
# as <test>.sh <vlt-budget> <source dir>: $bin the program and $src the source
# directory, both absolute; $work a scratch directory, the current directory,
# removed when the test ends; fail counts a failure and goes on.
set -u
bin=$(readlink -f "$1")
src=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# run COMMAND...: runs it, its output in out.txt and err.txt, its exit code in $code.
run() {
  "$@" >out.txt 2>err.txt
  code=$?
}
# expect CODE COMMAND...: runs the command as run does; a failure when it ends otherwise.
expect() {
  local want=$1; shift
  run "$@"
  [ "$code" -eq "$want" ] || fail "exit $code, not $want: $* ($(cat err.txt))"
}
# Ends the test: exit 0 with the message when nothing failed, else exit 1.
finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$1"
  exit 0
}
