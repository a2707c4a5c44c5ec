#!/usr/bin/env bash
# run_on_xvfb.sh WINEPREFIX COMMAND…: runs a Windows program (COMMAND, the
# build's emulator and the program) on an X server of its own, in a Wine
# session of its own, and leaves nothing running: the session ends before
# the server stops.
set -euo pipefail
export WINEPREFIX=$(realpath "$1")
shift
wineserver=${PELVORA_WINESERVER:-/usr/lib/wine/wineserver}
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed (scripts/packages-test.txt)" >&2; exit 1; }

# a session started without this display (another test) would keep its desktop elsewhere
"$wineserver" -w
work=$(mktemp -d)
exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
