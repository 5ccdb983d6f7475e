#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently into a fresh Wine prefix (a clean
# "machine"), checks what it installed, drives the installed program through
# smoke-test.sh, then uninstalls silently and checks that nothing is left.
#   installer-test.sh <gasdensity-*-win64.exe> <places.sh> [screenshot folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "$1")
places=$(realpath "$2")
shots=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
rmdir "$WINEPREFIX"
wine=("$here/wine-run.sh")

start=$(date +%s)
"${wine[@]}" "$installer" /S
echo "silent install took $(($(date +%s) - start)) s (including a new Wine prefix)"

user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
dir="$user_dir/AppData/Local/Programs/gasdensity"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/液化气体密度计算.lnk"
for f in bin/gasdensity-gui.exe bin/gasdensity.exe Uninstall.exe; do
  [ -f "$dir/$f" ] || fail "installer did not put $f into $dir"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut 液化气体密度计算"
ls "$dir"/share/doc/gasdensity/qt/Qt-LGPL-3.0-only.txt >/dev/null || fail "no Qt licence text"
for f in COPYING THIRD-PARTY-NOTICES.md QT-RELINKING.txt; do
  [ -f "$dir/share/doc/gasdensity/$f" ] || fail "installer did not put $f into share/doc/gasdensity"
done
"${wine[@]}" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\com.example.cryo.gasdensity' \
  >/dev/null || fail "uninstaller not registered for the user"

out=$("${wine[@]}" "$dir/bin/gasdensity.exe" 氮 -196.4 | tr -d '\r')
[ "$out" = 0.811 ] || fail "installed gasdensity.exe printed '$out'"
echo "installed gasdensity.exe 氮 -196.4 -> $out"
"$here/smoke-test.sh" "$dir/bin/gasdensity-gui.exe" "$places" ${shots:+"$shots"}

"${wine[@]}" "$dir/Uninstall.exe" /S
# The uninstaller copies itself away and runs from there: wait for it.
for _ in $(seq 1 60); do
  [ -e "$dir" ] || break
  sleep 0.5
done
[ -e "$dir" ] && fail "uninstaller left $dir"
[ -e "$shortcut" ] && fail "uninstaller left the shortcut"
"${wine[@]}" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\com.example.cryo.gasdensity' \
  >/dev/null 2>&1 && fail "uninstaller left its registry entry"
echo "silent uninstall removed the program, its shortcut and its registry entry"
