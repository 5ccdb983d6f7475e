#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the committed pictures (assets/pictures/) with the branding of an
# existing build directory, e.g.  assets/redraw.sh build
# Commit the changed PNGs and program.ico afterwards.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${BUILD_DIR:-build}}
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "redraw.sh: $build is not a configured build directory" >&2
  echo "usage: assets/redraw.sh <build-dir>" >&2
  exit 2
fi
cmake --build "$build" --target draw-assets
tool=$(find "$build" -name draw-assets -type f -perm -u+x | head -n 1)
if [ -z "$tool" ]; then
  echo "redraw.sh: draw-assets not found under $build" >&2
  exit 1
fi
QT_QPA_PLATFORM=offscreen "$tool" "$here/pictures"
echo "redraw.sh: pictures written to $here/pictures"
