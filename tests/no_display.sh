#!/usr/bin/env bash
# no_display.sh PROGRAM: without a display, or with one that refuses the
# connection, the program says so in one Hungarian line and exits with 1.
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# a display number nobody serves
unused=
for n in $(seq 900 999); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { unused=$n; break; }
done
[ -n "$unused" ] || fail "no free display number"

check() {
  local what=$1; shift
  local err status lines
  err=$(env -i PATH=/usr/bin:/bin HOME=/tmp "$@" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} \
        "$program" 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1 ($err)"
  lines=$(printf '%s\n' "$err" | wc -l)
  [ "$lines" -eq 1 ] || fail "$what: $lines lines on standard error: $err"
  case $err in
    "pelvora: "*grafikus*) ;;
    *) fail "$what: unexpected message: $err" ;;
  esac
  echo "$what: $err"
}

check "no display" 
check "refused display" DISPLAY=:$unused
check "no Wayland compositor" WAYLAND_DISPLAY=wayland-$unused XDG_RUNTIME_DIR=/tmp
