#!/usr/bin/env bash
# Runs one test program in a home and public folder of its own, removed afterwards, so that
# settings, logs and databases of one test never meet another's.
set -u
tmp="$(mktemp -d "${TMPDIR:-/tmp}/zelotest.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/public" "$tmp/data"
export HOME="$tmp/home" PUBLIC="$tmp/public" XDG_DATA_HOME="$tmp/data"
export ZELO_SKIP_STARTUP_WAIT=1
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$tmp"
"$@"
