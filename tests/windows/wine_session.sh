#!/usr/bin/env bash
# wine_session.sh start|stop WINEPREFIX: one Wine session for the short
# Windows runs of a test run. Started here, apart from every test's output:
# a session a test starts keeps its output open (Wine's own services hold it)
# until the server ends, seconds after the test's last program, and ctest
# waits for that; every run also pays the session's start-up again. It ends
# on its own half a minute after the last program, should `stop` never come.
set -euo pipefail
export WINEPREFIX=$(realpath "$2") WINEDEBUG=-all
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
wineserver=${PELVORA_WINESERVER:-/usr/lib/wine/wineserver}
case $1 in
start)
    # a session on another display (a test on an X server of its own) ends first
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wineserver" -p30 </dev/null >/dev/null 2>&1
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 ;;
stop)
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w ;;
*) echo "wine_session.sh: start or stop, not $1" >&2; exit 2 ;;
esac
