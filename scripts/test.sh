#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, builds everything and runs
# every test, configures the other build variants, then runs the core and
# command-line tests once more under ASan and UBSan, fuzzes the number
# conversion, the density evaluation and the command line, then builds for
# Windows and runs those tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Formatting is part of the code: any C++ file clang-format would change fails.
scripts/check-format.sh
# Every source file states its licence.
scripts/check-licence-lines.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default -DGASDENSITY_REQUIRE_ALL_CHECKS=ON
cmake --build --preset default -j "$jobs"
# The variants not built here (GUI off, benchmarks off, optional tools
# missing, pictures redrawn) still configure; a few seconds each.
scripts/configure-matrix.sh
ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# Each fuzz target runs for a fixed time from its committed seed corpus.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

# The Windows build: core and command line always, under Wine; the windows,
# the installer and their smoke tests only when Qt for Windows has been built.
scripts/windows/build.sh core
qt_windows=${GASDENSITY_QT_WINDOWS:-$HOME/.cache/gasdensity/qt6-mingw}
if [ -f "$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  scripts/windows/build.sh
else
  echo "Skipping the Windows program and installer: no Qt for Windows in $qt_windows (make it with scripts/windows/build-qt.sh, about an hour on 2 cores)."
fi
