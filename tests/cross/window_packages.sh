#!/usr/bin/env bash
# tests/cross/window_packages.sh [ARCH…]: the window and the command line
# cross-built for arm64 and armhf (all of them without arguments) with the
# target's own Qt (Debian's multiarch, scripts/packages-cross.txt), packaged,
# and the packages checked as a distribution checks them: lintian --pedantic
# and hardening (tests/package/). Then the window, taken from its package's
# own files, runs under qemu-user with the target's libraries on an X server
# of its own, and must draw what the amd64 window of the default build
# draws, pixel for pixel: at start and with a marking typed. Prints "N
# passed, N failed" of the checks.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
export LC_ALL=C.UTF-8
jobs=${PELVORA_JOBS:-$(nproc)}
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(arm64 armhf)
for tool in Xvfb xdotool import compare lintian qemu-aarch64 qemu-arm; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup test)" >&2; exit 1; }
done
source "$root/tests/support/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

passed=0 failed=0
count() { # STATUS NAME
    if [ "$1" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $2" >&2; fi
}

# the amd64 window the cross-built ones must look like
{ cmake --preset default >/dev/null && cmake --build --preset default -j "$jobs" --target pelvora >/dev/null; } ||
    { echo "the amd64 window did not build" >&2; exit 1; }

start_xvfb "$work"
# the window's own runtime folder and home: nothing of the user's is read or written
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# NAME COMMAND…: the window's pictures at start and after "a475" typed, in
# $work/NAME-start.png and $work/NAME-a475.png
pictures() {
    local name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 &
    local program=$! wid
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelvora kódok$' | head -n1)
    if [ -z "$wid" ]; then
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        cat "$work/$name.log" >&2
        return 1
    fi
    xdotool windowfocus --sync "$wid"
    sleep 1
    import -window "$wid" "$work/$name-start.png"
    xdotool type --delay 150 a475
    sleep 2
    import -window "$wid" "$work/$name-a475.png"
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    return 0
}

same_pictures() { # NAME: against amd64's
    local shot differ
    for shot in start a475; do
        differ=$(compare -metric AE "$work/amd64-$shot.png" "$work/$1-$shot.png" null: 2>&1) || true
        [ "$differ" = 0 ] || { echo "$1: the window at $shot differs from amd64's in $differ pixels" >&2; return 1; }
    done
}

pictures amd64 "$root/build/bin/pelvora" || { echo "the amd64 window did not show" >&2; exit 1; }
# the typed marking shows, or the comparison would hold for a window that ignored it
differ=$(compare -metric AE "$work/amd64-start.png" "$work/amd64-a475.png" null: 2>&1) || true
[ "$differ" != 0 ] || { echo "the amd64 window did not change when a475 was typed" >&2; exit 1; }

for arch in "${arches[@]}"; do
    echo "== $arch: the window's packages"
    case $arch in
        arm64) triple=aarch64-linux-gnu qemu=(qemu-aarch64 -cpu max,pauth-impdef=on) ;;
        armhf) triple=arm-linux-gnueabihf qemu=(qemu-arm) ;;
        *) echo "no window package for $arch" >&2; count 1 "$arch"; continue ;;
    esac
    build=$root/build/cross/$arch-window
    lock=()
    [ -z "${PELVORA_BUILD_LOCKS:-}" ] || lock=(flock "$PELVORA_BUILD_LOCKS/$arch-window")
    rm -f "$build"/*.deb "$build"/*.ddeb
    if ! "${lock[@]}" sh -c 'cmake --preset "$1-window" >/dev/null && cmake --build --preset "$1-window" -j "$2" &&
                            cd "$3" && cpack -G DEB' sh "$arch" "$jobs" "$build" >"$work/build.log" 2>&1; then
        tail -30 "$work/build.log" >&2
        count 1 "$arch: the build and its packages"
        continue
    fi
    ls "$build"/pelvora_*_"$arch".deb "$build"/pelvora-decode_*_"$arch".deb >/dev/null
    count $? "$arch: both packages made"
    "$root/tests/package/check_lintian.sh" "$build" >"$work/lintian.log" 2>&1
    status=$?
    [ $status -eq 0 ] || cat "$work/lintian.log" >&2
    count $status "$arch: lintian"
    "$root/tests/package/check_hardening.sh" "$build" "$build" >"$work/hardening.log" 2>&1
    status=$?
    [ $status -eq 0 ] || grep FAIL "$work/hardening.log" >&2
    count $status "$arch: hardening"

    # the package's own files, Qt's plugins from the target's libraries
    # (qemu's -L does not redirect every look-up)
    rm -rf "$work/root" && mkdir "$work/root"
    dpkg-deb --extract "$build"/pelvora_*_"$arch".deb "$work/root"
    QT_PLUGIN_PATH=/usr/lib/$triple/qt6/plugins pictures "$arch" "${qemu[@]}" "$work/root/usr/bin/pelvora"
    status=$?
    count $status "$arch: the packaged window shows under qemu"
    [ $status -eq 0 ] || continue
    same_pictures "$arch"
    count $? "$arch: the packaged window draws as amd64's"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
