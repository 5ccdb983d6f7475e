#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package, installs it with apt-get as a user would, checks
# the installed command line and that the installed windows start, then
# leaves the machine as it found it: removes the package if it was not
# installed before, or puts the earlier version back from apt's cache. Needs
# root; run after scripts/test.sh has built build/.
set -euo pipefail
cd "$(dirname "$0")/.."

apt_quiet() { DEBIAN_FRONTEND=noninteractive apt-get "$@" -y -qq >/dev/null; }

earlier="" saved=""
if dpkg-query -W -f='${Status}' gasdensity 2>/dev/null | grep -q "install ok installed"; then
  earlier=$(dpkg-query -W -f='${Version}' gasdensity)
  echo "gasdensity $earlier is installed already; the check installs its own build over it"
  # apt keeps the packages it downloaded (':' as %3a in the name); a copy,
  # since apt drops a cached file that stops matching the installed package.
  cached=$(ls /var/cache/apt/archives/gasdensity_"${earlier//:/%3a}"_*.deb 2>/dev/null | head -n 1 || true)
  if [ -n "$cached" ]; then
    saved=$(mktemp -d)/$(basename "$cached")
    cp "$cached" "$saved"
  fi
fi

restore() {
  if [ -z "$earlier" ]; then
    apt_quiet remove gasdensity
  elif [ -n "$saved" ] && apt_quiet install --reinstall --allow-downgrades "$saved"; then
    echo "gasdensity $earlier is installed again from apt's cache"
  else
    echo "NOTE: gasdensity $earlier is not in apt's cache; the check's build ($(dpkg-query -W -f='${Version}' gasdensity)) remains installed" >&2
  fi
  [ -z "$saved" ] || rm -rf "$(dirname "$saved")"
}

(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/gasdensity_*.deb)
cp "$deb" /tmp/
deb=/tmp/$(basename "$deb")
echo "package: $deb ($(stat -c %s "$deb") bytes)"
trap restore EXIT
# --reinstall: an installed package of the same version is replaced too.
apt_quiet install --reinstall "$deb"

out=$(/usr/bin/gasdensity 氮 -196.4)
[ "$out" = 0.811 ] || { echo "FAIL: installed gasdensity printed '$out'" >&2; exit 1; }
echo "installed gasdensity 氮 -196.4 -> $out"

# The windows are up when the program is still running after a few seconds.
xvfb-run -a sh -c '/usr/bin/gasdensity-gui & pid=$!; sleep 4; kill -0 $pid && kill $pid' \
  || { echo "FAIL: installed gasdensity-gui did not stay up" >&2; exit 1; }
echo "installed gasdensity-gui started"
