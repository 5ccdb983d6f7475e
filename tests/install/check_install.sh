#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR and checks what the desktop sees:
# a valid desktop entry whose program and icon are installed, every icon theme
# size, and AppStream data that validates.
# Usage: check_install.sh <build dir> <app id>
set -euo pipefail
build=$1 id=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$dest/usr"
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop="$usr/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
desktop-file-validate "$desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not installed in bin/"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "Icon= is not the app id"
grep -qx 'Name\[zh\]=液化气体密度计算' "$desktop" || fail "no Chinese name"

for size in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  file "$icon" | grep -q "$size x $size" || fail "$icon is not ${size}x${size}"
done

metainfo="$usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch $id.desktop"

[ -x "$usr/bin/gasdensity" ] || fail "no command line in bin/"
listed=$("$usr/bin/gasdensity" --list | wc -l)
grep -q "a list of $listed liquefied gases" "$metainfo" \
  || fail "metainfo does not give the $listed names of gasdensity --list"
ls "$usr/share/doc/gasdensity/"*OFL* >/dev/null || fail "no font licence"
echo "install tree OK"
