#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the Windows cross build needs: mingw-w64, Wine
# (64-bit, plus the 32-bit half that NSIS installers run in), NSIS, the tools
# that drive the windows on a virtual screen, and the source-package tools
# build-qt.sh uses. Needs root only when something is missing.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix dpkg-dev qt6-base-dev-tools qt6-l10n-tools
  wine wine64 wine32:i386 nsis
  xvfb xauth xdotool imagemagick x11-utils
)

if [ "$(id -u)" -eq 0 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})) || [ -n "${need_update:-}" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  ((${#missing[@]})) && apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
exit 0
