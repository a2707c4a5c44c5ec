#!/usr/bin/env bash
# check_window_class.sh PROGRAM DESKTOP_FILE: under Xvfb, the window's
# WM_CLASS class is the StartupWMClass of its desktop entry, so that a dock
# puts the window under the entry's icon; the window icon comes in the
# sizes a frame and a task bar show; MENÜ → Kilépés ends the program with status 0.
set -uo pipefail
program=$1 desktop=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT

exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null &
pids+=($!)
exec {fd}>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")

# a session bus of its own, as a desktop gives one
dbus-daemon --session --nofork --print-address=1 --address="unix:dir=$work" >"$work/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")

env -u WAYLAND_DISPLAY HOME="$work" XDG_RUNTIME_DIR="$work" "$program" 2>"$work/stderr" &
app=$!
pids=("$app" "${pids[@]}")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pelvora kódok$' | head -1)
[ -n "$window" ] || fail "no window"

wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wanted" ] || fail "$desktop has no StartupWMClass"
# the property's bytes as UTF-8, as docks compare them with the entry's, in
# every locale of the caller (the POSIX one prints them as octal escapes)
class=$(LC_ALL=C.UTF-8 xprop -id "$window" -f WM_CLASS 8u WM_CLASS)
echo "$class; StartupWMClass=$wanted"
[[ $class == *", \"$wanted\"" ]] || fail "WM_CLASS is not the entry's \"$wanted\": $class"

sizes=$(xprop -id "$window" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "window icon: $sizes"
for px in 16 32 48; do
  [[ $sizes == *"Icon ($px x $px)"* ]] || fail "no $px px window icon: $sizes"
done

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+m
sleep 0.3
xdotool key --clearmodifiers k
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Kilépés did not end the program"
wait "$app"; status=$?
pids=("${pids[@]:1}")
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "messages: $(cat "$work/stderr")"
