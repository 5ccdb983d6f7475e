#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch DESTDIR and checks what the desktop sees:
# a valid desktop entry whose program and icon are installed, every icon theme
# size, AppStream data that validates, and the licence texts, notices,
# copyright file and changelog in the documentation folder.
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
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
  || fail "metainfo does not name the project licence"

doc="$usr/share/doc/gasdensity"
ls "$doc/"*OFL* >/dev/null || fail "no font licence"
cmp -s "$doc/COPYING" "$(dirname "$0")/../../COPYING" || fail "COPYING is not installed"
grep -q 'Noto Sans CJK SC' "$doc/THIRD-PARTY-NOTICES.md" || fail "no third-party notices"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in the machine-readable format"
# Debian wants it compressed without a name or time stamp, so packages build the same twice.
gzip -t "$doc/changelog.Debian.gz" || fail "changelog.Debian.gz is not gzip"
[ "$(od -An -tx1 -j4 -N4 "$doc/changelog.Debian.gz" | tr -d ' ')" = 00000000 ] \
  || fail "changelog.Debian.gz has a time stamp"
zcat "$doc/changelog.Debian.gz" | head -1 | grep -q '^gasdensity (' || fail "changelog.Debian.gz is not a Debian changelog"
for page in gasdensity gasdensity-gui; do
  gzip -t "$usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no manual page for $page"
done
zcat "$usr/share/man/man1/gasdensity.1.gz" | grep -q 'version, licence and where the data come from' || fail "the manual page is not made from --help"
echo "install tree OK"
