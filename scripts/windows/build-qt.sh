#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static release Qt (Core, Gui, Widgets, Windows platform plugin) for
# 64-bit Windows from Debian's own qt6-base source, so it matches the host
# tools in /usr that the cross build runs. Does nothing when the result exists.
# Takes about an hour on two busy cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

prefix=${GASDENSITY_QT_WINDOWS:-$HOME/.cache/gasdensity/qt6-mingw}
work=${GASDENSITY_QT_WORK:-$HOME/.cache/gasdensity/qt6-mingw-work}
jobs=${JOBS:-2}

if [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "Qt for Windows already in $prefix"
  exit 0
fi

"$here/install-deps.sh"
host_qt_cmake=$("$here/host-qt-cmake-dir.sh")

# apt-get source needs the deb-src lines, which Debian's images leave out.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      > /etc/apt/sources.list.d/debian-src.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/debian-src.list
  fi
  apt-get update -qq
fi

mkdir -p "$work"
cd "$work"
src=$(find . -maxdepth 1 -type d -name 'qtbase*6.4.2*' | head -n1)
if [ -z "$src" ]; then
  apt-get source --download-only qt6-base >/dev/null
  dpkg-source --skip-debianization -x qt6-base_*.dsc >/dev/null
  src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
fi
src=$(cd "$src" && pwd)

# A fresh folder each time: a cached configuration keeps old feature values.
rm -rf build
mkdir build
cd build
"$src/configure" \
  -prefix "$prefix" \
  -release -static -static-runtime \
  -xplatform win32-g++ \
  -qt-host-path /usr \
  -nomake examples -nomake tests \
  -no-opengl -no-dbus -no-icu \
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-openssl \
  -no-feature-tabletevent \
  -no-feature-network -no-feature-sql -no-feature-printsupport \
  -no-feature-concurrent -no-feature-xml \
  -- \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=
cmake --build . --parallel "$jobs"
cmake --install .
python3 "$here/collect_qt_licences.py" "$src" "$prefix"
echo "Qt for Windows installed in $prefix"
