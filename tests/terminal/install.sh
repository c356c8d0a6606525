#!/usr/bin/env bash
# The installer in a real terminal, as an author and a user meet it: the usage
# text; the author's workflow (INSTAL.DAT, the master, F9, F3, F7) and the
# clone that installs the files onto a mapped drive and types its keystrokes
# for the shell; the keystroke fallback line; a copy that fails under a file
# size limit, which ends with the files not installed, exit code 1 and nothing
# deleted; a clone under another name; a real self-extracting archive
# (Info-ZIP's unzipsfx) burned in with F4 and extracted into the target; a
# damaged archive, which ends with its error, exit code 1 and the archive kept;
# the archive missing; a target drive mapped onto the package directory, which
# gets no deletion offer; the block's marker once in the program's file and its
# display texts scrambled there.
# Usage: bash install.sh <vlt> <instal>
set -u
. "$(dirname "$0")/tmux_helpers.bash"
instal=$(readlink -f "$2")
work=$WORK

# After the installer, a line read from the terminal (what it typed into the input queue).
typed='read -r -t 5 line; echo "TYPED=[$line]"'
# Runs a program of the package directory ($1), the program $2 with the variables $3.
run_in() {
  start_program -a "$typed" "$1" VLT_PACE=0 VLT_DRIVE_D="$work/d" $3 "./$2"
}

# From the start window: any key, drive D:, and waits for the directory question to show
# the text (the default directory after "Target:").
start_on_d() {
  wait_for "Press any key to start"
  send Space
  wait_for "Available drives are:"
  send -l "d"
  send Enter
  wait_for "$1"
}

# Starts the clone of the ZIP package and installs into D:\ZIPPED, up to the archive's end.
install_zipped() {
  run_in "$work/zip" install ""
  start_on_d "Target: \\ZIPPED"
  send Enter
  wait_for "Press a key to return..."
}

# From the start window: drive D:, and the directory text replacing the default one
# (empty for the root).
install_on_d() {
  start_on_d "Target:"
  send C-y
  [ -z "$1" ] || send -l "$1"
  send Enter
}

# After F7: waits for the notice that the clone is written (the clone's name stands
# empty on disk while it is copied and patched); the master runs at its real pace so
# that the timed notice stays long enough to be seen.
wait_clone() {
  wait_for " The clone INSTALL.EXE is written:"
  [ -x "$1" ] && [ -s "$1" ] || fail "no runnable clone $1"
}

mkdir -p "$work/pkg" "$work/d"

# Piped: the three usage lines and exit code 1.
out=$("$instal" /x)
rc=$?
[ "$rc" = 1 ] || fail "instal /x ended with $rc"
printf '%s\n' "$out" | grep -qx "Usage: INSTAL \[option\]" || fail "no usage line"
printf '%s\n' "$out" | grep -qx "  /c = snow-checking on" || fail "no /c line"

# The package block's marker stands exactly once in the program's file.
marks=$(LC_ALL=C grep -o -a -P '\xec\xea\xf9\xfc\xb0\xf7\xf8\xfd\xe1\xe3' "$instal" | wc -l)
[ "$marks" = 1 ] || fail "the block's marker stands $marks times in $instal"
# Its display texts are kept scrambled: the top bar's subtitle is nowhere in the file.
! LC_ALL=C grep -q -a "Software Package Installation Program" "$instal" ||
  fail "a display text stands in $instal in clear"

# The author: INSTAL.DAT and the files beside the master; F9, F3 burns, F7 clones.
cp "$instal" "$work/pkg/instal"
printf 'one\r\n' >"$work/pkg/ONE.TXT"
head -c 100000 /dev/urandom >"$work/pkg/BIG.BIN"
cat >"$work/pkg/INSTAL.DAT" <<'DAT'
; the package of the terminal test
NAME=Circuit Tools
SUBTITLE=Supply current calculator
DIRECTORY=TOOLS
KEYS=echo typed
FILE=ONE.TXT
FILE=BIG.BIN
DAT
run_in "$work/pkg" instal "VLT_PACE=1"
wait_for "Press any key to start"
wait_for "No package burned in"
wait_for "INSTAL 1.00"
wait_for "Software Package Installation Program"
send F9
wait_for "AUTHOR ACCESS MENU"
wait_for "nothing burned in yet"
send F3
wait_for "2 installation files burned in"
send F7
wait_clone "$work/pkg/install"
send Escape
wait_for "Circuit Tools Version 1.00"
send Escape
wait_for "Abort program?"
send Escape
wait_exit 0
[ -x "$work/pkg/install" ] || fail "no runnable clone"

# The user: the clone installs onto D: into a new directory and types its keystrokes.
rm "$work/pkg/instal" "$work/pkg/INSTAL.DAT"
run_in "$work/pkg" install ""
wait_for "Press any key to start"
wait_for "Circuit Tools Version 1.00"
send F9  # no Author Access in the clone: any key starts
wait_for "Available drives are:  A: B: C: D:"
send -l "d"
send Enter
wait_for "Target: \\TOOLS"
send C-y
send -l '\TOOLS\NEW'
send Enter
wait_for "End of installation process"
send Space
wait_for "TYPED=[echo typed]"
screen_text | grep -q "EXIT=0" || fail "the clone did not end with 0"
cmp -s "$work/pkg/BIG.BIN" "$work/d/TOOLS/NEW/BIG.BIN" || fail "BIG.BIN not copied whole"
cmp -s "$work/pkg/ONE.TXT" "$work/d/TOOLS/NEW/ONE.TXT" || fail "ONE.TXT not copied"
[ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"

# Where the keystrokes cannot be typed, the restored screen asks the user to type them.
run_in "$work/pkg" install "VLT_NO_TYPEAHEAD=1"
start_on_d "Target:"
send Enter
wait_for "Directory already exists."
send -l "y"
wait_for "End of installation process"
send Space
wait_for "To finish the installation, please type:"
wait_line "  echo typed"
wait_for "TYPED=[]"

# A copy that fails (a file size limit below BIG.BIN's size): the files not installed are
# named on the restored screen and in MISSINGF.TXT, nothing is deleted, exit code 1.
start_program -b "ulimit -f 60" -a "$typed" "$work/pkg" VLT_PACE=0 VLT_DRIVE_D="$work/d" ./install
install_on_d '\FULL'
wait_for "not enough disk space."
send Space
wait_exit 1
wait_line "%Installation Error, file(s) not installed:"
wait_line "  BIG.BIN"
wait_line "The package is not installed completely; nothing has been deleted"
wait_for "TYPED=[]"
! screen_text | grep -q "End of installation" || fail "a failed copy ended as an installation"
[ ! -e "$work/d/FULL/BIG.BIN" ] || fail "a part of BIG.BIN was left in the target"
cmp -s "$work/pkg/ONE.TXT" "$work/d/FULL/ONE.TXT" || fail "ONE.TXT not copied beside the failed one"
tr -d '\r' <"$work/d/FULL/MISSINGF.TXT" | grep -qx "  BIG.BIN" || fail "MISSINGF.TXT does not list BIG.BIN"
[ -s "$work/pkg/BIG.BIN" ] && [ -s "$work/pkg/ONE.TXT" ] || fail "a source file was deleted"

# A clone under another name stops at its own-file check.
mv "$work/pkg/install" "$work/pkg/SETUP"
run_in "$work/pkg" SETUP ""
wait_exit 1
[ "$(screen_text | sed -n 14p)" = "%DosError 2, INSTALL.EXE not found in this current directory" ] ||
  fail "own-file message not at row 14"
wait_line "Please execute from directory where INSTALL.EXE is located"

# ZIP mode: a real self-extracting archive, burned in with F4 by a fresh master.
mkdir -p "$work/zip/payload"
cp "$instal" "$work/zip/instal"
printf 'alpha\n' >"$work/zip/payload/ALPHA.TXT"
printf 'beta\n' >"$work/zip/payload/BETA.TXT"
(cd "$work/zip/payload" && zip -q ../pkg.zip ALPHA.TXT BETA.TXT) || fail "zip failed"
cat "$(command -v unzipsfx)" "$work/zip/pkg.zip" >"$work/zip/TOOLS.EXE"
zip -q -A "$work/zip/TOOLS.EXE" || fail "zip -A failed"
chmod +x "$work/zip/TOOLS.EXE"
printf 'NAME=Zipped Tools\nDIRECTORY=ZIPPED\nZIP=TOOLS.EXE\n' >"$work/zip/INSTAL.DAT"
run_in "$work/zip" instal "VLT_PACE=1"
wait_for "Press any key to start"
send F9
wait_for "AUTHOR ACCESS MENU"
send F4
wait_for "executable ZIP file TOOLS.EXE burned in"
send F7
wait_clone "$work/zip/install"
send Escape
wait_for "Zipped Tools Version 1.00"
send Escape
wait_for "Abort program?"
send Escape
wait_exit 0
rm "$work/zip/instal"
install_zipped
wait_for ": ALPHA.TXT"
send Space
wait_for "End of installation"
wait_exit 0
[ "$(cat "$work/d/ZIPPED/ALPHA.TXT")" = alpha ] || fail "ALPHA.TXT not extracted into the target"
[ "$(cat "$work/d/ZIPPED/BETA.TXT")" = beta ] || fail "BETA.TXT not extracted into the target"

# A damaged archive: its error, exit code 1, no keystrokes, and the archive stays.
cp "$work/zip/TOOLS.EXE" "$work/zip/WHOLE.EXE"
size=$(stat -c %s "$work/zip/WHOLE.EXE")
head -c $((size - 60)) "$work/zip/WHOLE.EXE" >"$work/zip/TOOLS.EXE"
rm -rf "$work/d/ZIPPED"
install_zipped
screen_text | grep -q "%Installation Error, TOOLS.EXE ended with exit code [1-9]" ||
  fail "no error line for the damaged archive"
send Space
wait_exit 1
wait_for "TYPED=[]"
! screen_text | grep -q "End of installation" || fail "a damaged archive ended as an installation"
[ -s "$work/zip/TOOLS.EXE" ] || fail "the damaged archive is gone"

# The archive gone: the message, exit code 0.
rm "$work/zip/TOOLS.EXE"
run_in "$work/zip" install ""
wait_for "Press any key to start"
send Space
wait_exit 0
wait_line "%ZIP executable file TOOLS.EXE not found in current directory"

# Drive D: mapped onto the package directory itself: the files are not copied onto
# themselves and no deletion offer is made (a "yes" would delete the only copy).
mkdir -p "$work/same"
cp "$instal" "$work/same/instal"
printf 'the only copy\r\n' >"$work/same/ONE.TXT"
printf 'FILE=ONE.TXT\n' >"$work/same/INSTAL.DAT"
run_in "$work/same" instal "VLT_DRIVE_D=$work/same"
wait_for "Press any key to start"
send F9
wait_for "AUTHOR ACCESS MENU"
send F3
wait_for "1 installation file burned in"
send F5
wait_for "CONFIGURATION MENU"
send -l "5"
wait_for "Offer deletion .......... ON"
send -l "0"
wait_for "AUTHOR ACCESS MENU"
send Escape
install_on_d ""
wait_for "End of installation process"
send -l "y"
wait_exit 0
[ "$(cat "$work/same/ONE.TXT")" = "$(printf 'the only copy\r')" ] || fail "ONE.TXT lost"

echo "PASS"
