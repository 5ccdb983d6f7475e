#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the build variants scripts/test.sh does not build, each into a
# scratch folder, and checks what each leaves out or takes in. Configure only,
# a few seconds each; one line per variant, and a failure if any fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
failed=0

# variant <name> <check function> <cmake arguments...>
variant() {
  local name=$1 check=$2 result
  shift 2
  local dir=$scratch/$name
  if ! cmake -S . -B "$dir" "${generator[@]}" "$@" >"$dir.log" 2>&1; then
    echo "FAIL $name: the configure fails:"
    tail -n 15 "$dir.log"
    failed=1
  elif ! result=$("$check" "$dir"); then
    echo "FAIL $name: $result"
    failed=1
  else
    echo "ok   $name: $result"
  fi
}

gui_off() {
  grep -q 'CPACK_DEBIAN_PACKAGE_DEPENDS.*qt6-qpa-plugins' "$1/CPackConfig.cmake" \
    && { echo "the Debian package still needs qt6-qpa-plugins"; return 1; }
  grep -q 'CPACK_GASDENSITY_WITH_GUI "0"' "$1/CPackConfig.cmake" \
    || { echo "the installer still makes the Start-menu shortcut"; return 1; }
  echo "no Qt plugins in the package, no shortcut in the installer"
}

benchmarks_off() {
  [ ! -e "$1/bench" ] || { echo "bench/ is still configured"; return 1; }
  echo "no benchmarks"
}

tools_hidden() {
  grep -q 'Skipping the install_tree test' "$1.log" && grep -q 'Skipping core_bench' "$1.log" \
    || { echo "no skip line for the missing tools"; return 1; }
  ! grep -q install_tree "$1/tests/install/CTestTestfile.cmake" \
    || { echo "install_tree is still registered"; return 1; }
  echo "install_tree and core_bench skipped"
}

redraw_assets() {
  local icons
  icons=$(grep -c "FILES \"$1/assets/pictures/hicolor/" "$1/cmake_install.cmake" || true)
  [ "$icons" -gt 0 ] && ! grep -q "FILES \"$PWD/assets/pictures/hicolor/" "$1/cmake_install.cmake" \
    || { echo "the install does not take the redrawn icons"; return 1; }
  echo "$icons icons installed from the redrawn pictures"
}

variant gui-off gui_off -DGASDENSITY_BUILD_GUI=OFF
variant benchmarks-off benchmarks_off -DGASDENSITY_BUILD_BENCHMARKS=OFF
variant tools-hidden tools_hidden -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DDESKTOP_FILE_VALIDATE= -DAPPSTREAMCLI= -DFILE_PROGRAM=
variant redraw-assets redraw_assets -DGASDENSITY_REDRAW_ASSETS=ON
exit "$failed"
