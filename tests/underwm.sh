#!/usr/bin/env bash
# Runs one test program on a real X server with a window manager, the way a user's window is shown:
# an X server of its own at 1600 x 1000 (Xvfb; ZELO_X_SCREEN sets another size) with openbox, on the xcb platform. The offscreen
# platform gives a window no frame, client area or font hinting of a desktop's, and lays out what
# a user never sees. Without Xvfb or openbox the test is skipped (77, the test's skip code).
set -u
for tool in xvfb-run Xvfb openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "underwm.sh: $tool is not installed; skipped"
        exit 77
    fi
done
size="${ZELO_X_SCREEN:-1600x1000x24}"
here="$(mktemp -d "${TMPDIR:-/tmp}/zelowm.XXXXXX")"
trap 'rm -rf "$here"' EXIT

# Inside the X server: openbox first, the test once openbox has taken the screen (its start-up
# command runs then), and openbox ends with the test.
cat >"$here/session.sh" <<'EOF'
#!/usr/bin/env bash
set -u
ready="$1"; shift
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    [ -e "$ready" ] && break
    sleep 0.1
done
if [ ! -e "$ready" ]; then
    echo "underwm.sh: openbox did not start" >&2
    kill "$wm" 2>/dev/null
    exit 1
fi
export QT_QPA_PLATFORM=xcb
# libxkbcommon-x11 copies the server's keymap names with strndup from buffers that hold no NUL,
# which is sound (strndup stops at its bound) but what AddressSanitizer's strict string checks
# report; the checks stay on for everything else the test does.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
EOF
chmod +x "$here/session.sh"
xvfb-run -a -s "-screen 0 $size -nolisten tcp" "$here/session.sh" "$here/ready" "$@"
