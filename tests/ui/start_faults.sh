#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program without a display to show its windows on: one line of
# its own and status 1 within seconds, never an abort.
set -uo pipefail
program=$1
failures=0

expect_refusal() {  # label, expected start of the line, then the environment
    local label=$1 expected=$2
    shift 2
    local start err status
    start=$(date +%s%N)
    err=$(env -i PATH="$PATH" "$@" timeout 10 "$program" 2>&1 >/dev/null)
    status=$?
    local ms=$((($(date +%s%N) - start) / 1000000))
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != "$expected"* ]]; then
        echo "FAIL $label: status $status after $ms ms, stderr: $err" >&2
        failures=$((failures + 1))
    else
        echo "$label: status 1 after $ms ms: $err"
    fi
}

expect_refusal "no display named" "gasdensity-gui: no display to show the windows on"
# A display number nothing listens on.
expect_refusal "display that does not answer" "gasdensity-gui: cannot open the display: could not connect to display :97" \
    DISPLAY=:97 XDG_RUNTIME_DIR="${TMPDIR:-/tmp}"

exit $((failures > 0))
