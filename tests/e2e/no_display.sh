#!/usr/bin/env bash
# no_display.sh PROGRAM: without a display, or with one that refuses the
# connection, the program says so in one Hungarian line and exits with 1;
# when the platform plugin is missing it says that, with the toolkit's own
# reason on a second line. --help and --version need no display.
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
  local what=$1 wanted_lines=1; shift
  if [ "${1:-}" = --lines=2 ]; then wanted_lines=2; shift; fi
  local err status lines
  err=$(env -i PATH=/usr/bin:/bin HOME=/tmp "$@" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} \
        "$program" 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1 ($err)"
  lines=$(printf '%s\n' "$err" | wc -l)
  [ "$lines" -eq "$wanted_lines" ] || fail "$what: $lines lines on standard error: $err"
  case $wanted_lines:$err in
    1:"pelvora: "*grafikus*) ;;
    2:"pelvora: "*platformbővítmény*$'\n'"pelvora: "*) ;;
    *) fail "$what: unexpected message: $err" ;;
  esac
  echo "$what: $err"
}

check "no display" 
check "refused display" DISPLAY=:$unused
check "no Wayland compositor" WAYLAND_DISPLAY=wayland-$unused XDG_RUNTIME_DIR=/tmp
# a plugin that is not there is named, and the toolkit's reason follows
check "missing platform plugin" --lines=2 QT_QPA_PLATFORM=nosuchplugin DISPLAY=:$unused
err=$(env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=nosuchplugin "$program" 2>&1 >/dev/null)
[[ $err == *„nosuchplugin”* && $err == *'"nosuchplugin"'* ]] || fail "the plugin is not named: $err"

# the information options answer without a display, on standard output
info() {
  local option=$1 wanted=$2 out status
  out=$(env -i PATH=/usr/bin:/bin HOME=/tmp "$program" "$option" 2>"$work_err" </dev/null)
  status=$?
  [ "$status" -eq 0 ] || fail "$option: exit status $status"
  [ ! -s "$work_err" ] || fail "$option: $(cat "$work_err")"
  [[ $out == $wanted ]] || fail "$option printed: $out"
  echo "$option: ${out%%$'\n'*}"
}
work_err=$(mktemp)
trap 'rm -f "$work_err"' EXIT
info --help "Használat: pelvora "*
info -h "Használat: pelvora "*
info --version "pelvora [0-9]*.[0-9]*"
info -V "pelvora [0-9]*.[0-9]*"
# a write error is noticed
env -i PATH=/usr/bin:/bin "$program" --help >/dev/full 2>/dev/null && fail "--help > /dev/full succeeded"
echo "--help > /dev/full: exit status 1"
