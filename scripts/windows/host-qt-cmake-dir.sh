#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the folder of the host Qt's CMake packages (QT_HOST_PATH_CMAKE_DIR),
# which Debian keeps under the host's multiarch library folder.
set -euo pipefail
dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
if [ ! -f "$dir/Qt6HostInfo/Qt6HostInfoConfig.cmake" ]; then
  echo "host-qt-cmake-dir.sh: no host Qt 6 in $dir (Debian: qt6-base-dev)" >&2
  exit 1
fi
echo "$dir"
