#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much later than a bare Qt program the program's welcome window appears,
# and how much more memory it takes until then, on a fresh Xvfb screen.
#
#   bench/start_ratio.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-31}

cmake --build "$build" -j 2 --target bare-window first-window gasdensity-gui >/dev/null

displayfile=$(mktemp)
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$displayfile"' EXIT
Xvfb -displayfd 4 -screen 0 1366x768x24 -nolisten tcp 4>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$displayfile")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$(mktemp -d)"

"$build/bench/first-window" "$runs" 300 "$build/bench/bare-window" "$build/app/gasdensity-gui"
