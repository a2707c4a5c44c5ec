#!/usr/bin/env bash
# check_manual_pages.sh MAN_DIR PROGRAM…: each program's English and
# Hungarian manual page renders without a warning, and lists exactly the
# options the program's --help lists.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
man_dir=$1; shift
fail() { echo "FAIL: $*" >&2; status=1; }
command -v man >/dev/null || { echo "FAIL: man (man-db) is not installed (scripts/packages-test.txt)" >&2; exit 1; }
status=0

# The options a text lists: on each line that starts (after its indent) with
# an option, the comma-separated options at its head; "=VALUE" is dropped.
options() {
  sed -nE 's/^[[:space:]]+(-[^[:space:],]+(,[[:space:]]*-[^[:space:],]+)*).*/\1/p' |
    tr ',' '\n' | sed -E 's/^[[:space:]]+//; s/[=[].*//' | grep -v '^$' | sort -u
}

for program in "$@"; do
  name=$(basename "$program")
  from_help=$("$program" --help | options)
  [ -n "$from_help" ] || fail "$name --help lists no options"
  for page in "$man_dir/$name.1" "$man_dir/hu/$name.1"; do
    [ -f "$page" ] || { fail "no manual page $page"; continue; }
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed on $page"
    [ -z "$warnings" ] || fail "$page: $warnings"
    from_page=$(MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -b | options)
    if [ "$from_page" != "$from_help" ]; then
      fail "$page and $name --help list different options:"
      diff <(echo "$from_page") <(echo "$from_help") >&2 || true
    else
      echo "$page: $(echo $from_page)"
    fi
  done
done
exit "$status"
