#!/usr/bin/env bash
# tests/cross/arm64_root.sh ROOT COMMAND…: a Debian 12 arm64 system in the
# folder ROOT, run on this machine under qemu-user-static, for what only a
# whole arm64 system shows. As root (debootstrap, chroot and mounts need it);
# keep ROOT outside the source tree. Commands, in order:
#   create           debootstrap --arch=arm64 --variant=minbase bookworm ROOT
#   install DEB…     apt installs the packages in ROOT and runs pelvora-decode
#   window [JOBS]    builds the project from this commit's sources in ROOT,
#                    window included (not the benchmarks), its build dependencies installed there
#                    with apt, and runs the tests that need no X server
#   shell            a shell in ROOT
# The kernel starts ROOT's arm64 programs through qemu-aarch64-static once it
# is registered with binfmt_misc (done here if it is not; with the F flag, so
# that it works inside the chroot).
set -euo pipefail
root=$(realpath -m "$1")
shift
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

register_qemu() {
    local binfmt=/proc/sys/fs/binfmt_misc
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
    [ -e "$binfmt/qemu-aarch64" ] && return
    # the magic and mask of Debian's /usr/share/binfmts/qemu-aarch64
    local magic='\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
    local mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf '%s' ":qemu-aarch64:M::$magic:$mask:/usr/bin/qemu-aarch64-static:PF" >"$binfmt/register"
}

mounted=()
enter() { # mounts what programs in ROOT expect, until this script ends
    local fs
    for fs in proc sys dev dev/pts; do
        mountpoint -q "$root/$fs" && continue
        case $fs in
        proc) mount -t proc proc "$root/proc" ;;
        sys) mount -t sysfs sysfs "$root/sys" ;;
        dev) mount --bind /dev "$root/dev" ;;
        dev/pts) mount -t devpts devpts "$root/dev/pts" ;;
        esac
        mounted=("$root/$fs" "${mounted[@]}")
    done
    trap 'for m in "${mounted[@]}"; do umount "$m"; done' EXIT
}

in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }

register_qemu
case ${1:-} in
create)
    [ ! -e "$root" ] || { echo "$root exists already" >&2; exit 1; }
    debootstrap --arch=arm64 --variant=minbase bookworm "$root" http://deb.debian.org/debian
    ;;
install)
    shift
    enter
    mkdir -p "$root/root/debs"
    cp "$@" "$root/root/debs/"
    in_root apt-get update -qq
    in_root sh -c 'apt-get install -y -qq /root/debs/*.deb'
    in_root uname -m
    in_root dpkg -s pelvora-decode | grep -E '^(Package|Version|Architecture|Depends):'
    in_root sh -c 'pelvora-decode A475 C223 D108 e990 && pelvora-decode --encode 47uF 16V && man -w pelvora-decode 2>/dev/null || true'
    ;;
window)
    jobs=${2:-4}
    enter
    in_root apt-get update -qq
    # what scripts/packages-run.txt names, and the tests' GoogleTest, offscreen
    # platform, locale builder and session bus
    packages=$(grep -v '^#' "$source/scripts/packages-run.txt")
    in_root apt-get install -y -qq --no-install-recommends $packages libgtest-dev libgmock-dev \
        qt6-qpa-plugins locales dbus
    rm -rf "$root/root/pelvora"
    mkdir -p "$root/root/pelvora"
    git -C "$source" archive HEAD | tar -x -C "$root/root/pelvora"
    start=$SECONDS
    in_root sh -c "cd /root/pelvora && cmake --preset default -DPELVORA_BENCH=OFF >/dev/null && cmake --build build -j $jobs"
    echo "built in $((SECONDS - start)) s"
    start=$SECONDS
    in_root sh -c "cd /root/pelvora && ctest --preset default -j $jobs -L 'unit|window'" || status=$?
    echo "tests ran in $((SECONDS - start)) s"
    exit "${status:-0}"
    ;;
shell)
    enter
    in_root bash
    ;;
*)
    echo "usage: $0 ROOT create | install DEB… | window [JOBS] | shell" >&2
    exit 2
    ;;
esac
