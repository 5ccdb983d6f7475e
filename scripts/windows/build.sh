#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the project for 64-bit Windows and runs its tests under Wine.
#   scripts/windows/build.sh core   core and command line only, into build-windows-core/
#   scripts/windows/build.sh        also the windows, the installer and the smoke
#                                   tests, into build-windows/ (needs Qt for Windows
#                                   from build-qt.sh in $GASDENSITY_QT_WINDOWS)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cd "$root"
qt=${GASDENSITY_QT_WINDOWS:-$HOME/.cache/gasdensity/qt6-mingw}
jobs=${JOBS:-2}
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

"$here/install-deps.sh"

if [ "${1:-all}" = core ]; then
  cmake -S . -B build-windows-core -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DGASDENSITY_BUILD_GUI=OFF -DGASDENSITY_BUILD_BENCHMARKS=OFF
  cmake --build build-windows-core -j "$jobs"
  ctest --test-dir build-windows-core --output-on-failure -j "$jobs"
  exit 0
fi

if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "No Qt for Windows in $qt: run scripts/windows/build-qt.sh (about an hour on 2 cores) first." >&2
  exit 1
fi
host_qt_cmake=$("$here/host-qt-cmake-dir.sh")
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
  -DGASDENSITY_BUILD_BENCHMARKS=OFF
cmake --build build-windows -j "$jobs"
# The window tests need a screen even under Wine.
xvfb-run -a ctest --test-dir build-windows --output-on-failure -j "$jobs"
(cd build-windows && cpack -G NSIS)
"$here/installer-test.sh" build-windows/gasdensity-*-win64.exe build-windows/layout/places.sh \
  build-windows/screenshots-installed
ls -l build-windows/gasdensity-*-win64.exe build-windows/gasdensity-gui.exe build-windows/cli/gasdensity.exe
