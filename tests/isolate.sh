#!/usr/bin/env bash
# Runs one test program in a home and public folder of its own, removed afterwards, so that
# settings, logs and databases of one test never meet another's. Whatever the program started and
# left running (a server, slapd, a simulated device), because it crashed or forgot to stop it, is
# ended with it: those processes carry the run's marker in their environment.
set -u
tmp="$(mktemp -d "${TMPDIR:-/tmp}/zelotest.XXXXXX")"
export ZELO_TEST_RUN="$tmp"

# The processes of this run other than this script, found by the marker their environment carries.
leftovers() {
    grep -lzxF "ZELO_TEST_RUN=$tmp" /proc/[0-9]*/environ 2>/dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' \
        | grep -vx "$$"
}

end_leftovers() {
    local pids
    # The look-up's own commands must not carry the marker.
    export -n ZELO_TEST_RUN
    mapfile -t pids < <(leftovers)
    [ ${#pids[@]} -eq 0 ] && return 0
    echo "isolate.sh: ending processes the test left running: ${pids[*]}" >&2
    kill -TERM "${pids[@]}" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        mapfile -t pids < <(leftovers)
        [ ${#pids[@]} -eq 0 ] && return 0
        sleep 0.2
    done
    kill -KILL "${pids[@]}" 2>/dev/null
}

trap 'end_leftovers; rm -rf "$tmp"' EXIT
# A run stopped from outside (ctest's time-out) ends the test and what it started as well.
trap 'kill -TERM "$test" 2>/dev/null; exit 143' TERM
trap 'kill -INT "$test" 2>/dev/null; exit 130' INT
mkdir -p "$tmp/home" "$tmp/public" "$tmp/data"
export HOME="$tmp/home" PUBLIC="$tmp/public" XDG_DATA_HOME="$tmp/data"
export ZELO_SKIP_STARTUP_WAIT=1
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$tmp"
test=
"$@" <&0 &
test=$!
wait "$test"
