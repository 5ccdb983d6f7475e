#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target gasdensity gasdensity-gui

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/gasdensity-gui
fi

echo "The windows need a display (run this under a desktop, or with xvfb-run); here is the command line instead."
demo() { echo "\$ gasdensity $*"; build/cli/gasdensity "$@" || true; }
demo 氮 -196.4
demo 氙 -108
demo --range 氮
demo --json 乙炔 -80.75
demo 氦 -196.4
demo --table 氮 -210 -150 10
