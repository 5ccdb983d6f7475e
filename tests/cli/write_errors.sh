#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every form of output that cannot be written ends with status 3 and one
# line on standard error: to a full device and to a closed descriptor.
# A pipe closed early still ends quietly by SIGPIPE where there is one.
# Usage: write_errors.sh PROGRAM [EMULATOR], the emulator (Wine) running a
# cross-built PROGRAM.
set -uo pipefail
program=$1
emulator=${2:-}
failures=0

run() {
    if [ -n "$emulator" ]; then "$emulator" "$program" "$@"; else "$program" "$@"; fi
}

check() {  # label, expected status, expected standard error, actual status, actual standard error
    # Windows ends its lines with CR LF.
    if [ "$4" != "$2" ] || [ "${5//$'\r'/}" != "$3" ]; then
        echo "FAIL $1: status $4 (expected $2), stderr: $5" >&2
        failures=$((failures + 1))
    fi
}

cases=(
    "density|氮 -196.4"
    "density-json|--json 氮 -196.4"
    "failure-json|--json 氦 -196.4"
    "table|--table 氮 -210 -150 0.001"
    "table-json|--json --table 氮 -210 -150 0.001"
    "catalogue|--catalogue"
    "list|--list"
    "range|--range 氮"
    "find|--find CO2"
    "help|--help"
)
for row in "${cases[@]}"; do
    label=${row%%|*}
    read -ra args <<<"${row#*|}"
    err=$(run "${args[@]}" 2>&1 >/dev/full)
    check "$label to /dev/full" 3 "gasdensity: write error: No space left on device" $? "$err"
    err=$(run "${args[@]}" 2>&1 >&-)
    check "$label to a closed output" 3 "gasdensity: write error: Bad file descriptor" $? "$err"
done

# A failure that writes nothing to standard output keeps its own status.
err=$(run 氦 -196.4 2>&1 >/dev/full)
check "failure without output" 1 "gasdensity: invalid argument: the temperature is above the critical temperature 5.2 K (-267.95 °C), where no liquid exists" $? "$err"

# Windows has no SIGPIPE: there a closed pipe is a write error like the others.
if [ -z "$emulator" ]; then
    err=$( (run --table 氮 -210 -150 0.001 | head -c 1 >/dev/null; echo "status ${PIPESTATUS[0]}" >&2) 2>&1)
    check "pipe closed early" 0 "status 141" 0 "$err"
fi

[ "$failures" -eq 0 ] && echo "all write-error cases pass"
exit $((failures > 0))
