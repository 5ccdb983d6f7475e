#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the project's own Wine prefix, quietly
# and without the Mono/Gecko install prompts. ctest uses it as the emulator.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${GASDENSITY_WINEPREFIX:-$HOME/.cache/gasdensity/wine}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine turns the UTF-8 arguments into UTF-16 by the locale's character set.
export LC_ALL=C.UTF-8
if [ ! -d "$WINEPREFIX" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
fi
exec wine "$@"
