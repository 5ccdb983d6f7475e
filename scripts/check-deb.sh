#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package, installs it with apt-get as a user would, checks
# the installed command line and that the installed windows start, then
# removes it again. Needs root; run after scripts/test.sh has built build/.
set -euo pipefail
cd "$(dirname "$0")/.."

(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/gasdensity_*.deb)
cp "$deb" /tmp/
deb=/tmp/$(basename "$deb")
echo "package: $deb ($(stat -c %s "$deb") bytes)"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq gasdensity >/dev/null' EXIT

out=$(/usr/bin/gasdensity 氮 -196.4)
[ "$out" = 0.811 ] || { echo "FAIL: installed gasdensity printed '$out'" >&2; exit 1; }
echo "installed gasdensity 氮 -196.4 -> $out"

# The windows are up when the program is still running after a few seconds.
xvfb-run -a sh -c '/usr/bin/gasdensity-gui & pid=$!; sleep 4; kill -0 $pid && kill $pid' \
  || { echo "FAIL: installed gasdensity-gui did not stay up" >&2; exit 1; }
echo "installed gasdensity-gui started"
