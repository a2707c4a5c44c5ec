#!/usr/bin/env bash
# runtime_folder.sh PROGRAM: started from a login without a runtime folder
# (a root shell, a container: no XDG_RUNTIME_DIR), the window works in one of
# its own that only its user may enter, and leaves nothing in the temporary
# folder when it is closed by its "Kilépés".
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/packages-test.txt)"
done
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
work=$(mktemp -d)
window=
cleanup() {
  [ -z "$window" ] || kill "$window" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/tmp" "$work/home"
start_xvfb "$work" 800x700x24
display=$DISPLAY

env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY="$display" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb \
    ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} \
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} "$program" >"$work/out.log" 2>&1 &
window=$!
wid=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Pelvora kódok$' | head -n1)
[ -n "$wid" ] || fail "the window did not show: $(cat "$work/out.log")"
folders=("$work/tmp"/*)
[ ${#folders[@]} -eq 1 ] && [ -d "${folders[0]}" ] || fail "not one runtime folder while it runs: $(ls -A "$work/tmp")"
[ "$(stat -c %a "${folders[0]}")" = 700 ] || fail "the runtime folder is open to others: $(stat -c %a "${folders[0]}")"
DISPLAY=$display xdotool windowfocus --sync "$wid"
DISPLAY=$display xdotool key --delay 200 alt+m k
for _ in $(seq 100); do
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$window" 2>/dev/null && fail "Kilépés did not close the window"
wait "$window"
status=$?
window=
[ "$status" -eq 0 ] || fail "the window ended with status $status: $(cat "$work/out.log")"
left=$(ls -A "$work/tmp")
[ -z "$left" ] || fail "the window left $left in the temporary folder"
echo "a runtime folder of its own while it ran, none left"
