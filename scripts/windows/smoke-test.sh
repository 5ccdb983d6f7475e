#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the Windows program under Wine on a virtual screen as a user would:
# welcome window, enter, a failure report for the empty name, "氮" at the
# default -196.4, the about window, a drag by the title strip, and the exit
# mark. Reads the result back by comparing the result field with a reference
# picture taken under Wine, so no font or OCR is involved.
#   smoke-test.sh <gasdensity-gui.exe> [screenshot folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# xvfb-run -a can lose the race for a display number to another Xvfb; the
# inner run then finds no display, exits with 75, and we try again.
if [ "${1:-}" != --inner ]; then
  for _ in 1 2 3; do
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$@" || status=$?
    [ "$status" -ne 75 ] && exit "$status"
  done
  exit 1
fi
shift
xdpyinfo >/dev/null 2>&1 || exit 75
exe=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
case "$exe" in
  *.exe) reference="$root/tests/windows/result-0.811-wine.png" ;;
  *) reference="$root/tests/windows/result-0.811-linux.png" ;;
esac

fail() { echo "FAIL: $*" >&2; exit 1; }

# Prints "id x y" of the visible top-level window of the given size.
window_of_size() {
  xwininfo -root -children | awk -v size="$1" '
    $0 ~ size"\\+" { for (i = 1; i <= NF; i++) if ($i ~ "^"size"\\+") { split($i, g, "+"); print $1, g[2], g[3]; exit } }'
}

wait_for_window() {
  local found
  for _ in $(seq 1 120); do
    found=$(window_of_size "$1")
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.5
  done
  return 1
}

shot() { import -window root -crop "$2" +repage "$shots/$1.png"; }

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }

# A Linux build of the program runs directly, which checks this script itself.
case "$exe" in
  *.exe)
    # A Wine session started without a display (a console program, the
    # installer) cannot show windows: wait until it has ended.
    WINEPREFIX=${WINEPREFIX:-${GASDENSITY_WINEPREFIX:-$HOME/.cache/gasdensity/wine}} wineserver -w
    "$here/wine-run.sh" "$exe" & ;;
  *) "$exe" & ;;
esac
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# Welcome window, 498 x 608; its enter emblem is at (216, 456, 65 x 57).
read -r _ wx wy < <(wait_for_window 498x608) || fail "no welcome window"
sleep 2
shot welcome "498x608+$wx+$wy"
click $((wx + 248)) $((wy + 484)) 2

# Main window, 316 x 443.
read -r _ mx my < <(wait_for_window 316x443) || fail "no main window"
sleep 1
shot main "316x443+$mx+$my"
result_box="145x33+$((mx + 88))+$((my + 338))"
import -window root -crop "$result_box" +repage "$shots/result-before.png"

# The name is empty at start: the compute button reports a division by zero
# in a modal box, which Return closes (while it is open, nothing below works).
click $((mx + 152)) $((my + 408)) 2
shot failure-report-screen "1280x1024+0+0"
xdotool key Return
sleep 1

# Pick the first name of the list ("氮"): click into the field, arrow down.
click $((mx + 60)) $((my + 162))
xdotool key Down
sleep 1
# The open list, for the screenshots; Escape closes it and keeps the pick.
click $((mx + 136)) $((my + 162)) 1.5
shot list-screen "1280x1024+0+0"
xdotool key Escape
sleep 1
click $((mx + 152)) $((my + 408)) 2
shot computed "316x443+$mx+$my"
import -window root -crop "$result_box" +repage "$shots/result.png"

if [ -n "${GASDENSITY_MAKE_REFERENCE:-}" ]; then
  cp "$shots/result.png" "$reference"
  echo "reference written: $reference"
fi
differs() { [ "$(compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 || true)" != 0 ]; }
differs "$shots/result.png" "$reference" && fail "result field does not show 0.811 (see $shots/result.png)"
differs "$shots/result-before.png" "$reference" || fail "reference matches the empty field"
echo "main window shows 0.811 for 氮 at -196.4"

# The about window, then a drag of the main window by its title strip, away
# from the about window (which opens to the right and would cover the exit
# mark), at a hand's pace: under Wine a press, move and release within a few
# milliseconds leave the system move loop waiting for one more click.
click $((mx + 288)) $((my + 416)) 2
shot about-screen "1280x1024+0+0"
xdotool mousemove $((mx + 100)) $((my + 16)) mousedown 1 sleep 0.3 \
  mousemove $((mx + 70)) $((my + 46)) sleep 0.3 mousemove $((mx + 40)) $((my + 76)) sleep 0.3 mouseup 1
sleep 1
read -r _ mx my < <(window_of_size 316x443) || fail "main window gone after the drag"
shot dragged-screen "1280x1024+0+0"

# The exit mark at (288, 8, 17 x 17) ends the program with one click; under
# Wine the windows stay on screen until the process is gone (1-4 s).
click $((mx + 296)) $((my + 16)) 0
for _ in $(seq 1 20); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.5
done
kill -0 $pid 2>/dev/null && fail "program still running 10 s after one click on the exit mark"
trap - EXIT

echo "one click on the exit mark ended the program; screenshots in $shots"
