#!/usr/bin/env bash
# check_manual_pages.sh MAN_DIR PROGRAM…: each program's English and
# Hungarian manual page renders without a warning in the POSIX, the C.UTF-8
# and the Hungarian locale, lists exactly the options
# the program's --help lists, writes the micro sign the program writes (not
# Greek mu) and keeps the value line whole, and its examples print what the
# program prints, under the Hungarian locale they say they were made under
# (from LOCPATH, as the other tests build it).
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

# Runs each "$ COMMAND" of the page's examples (the .nf block of its last
# section but one) with the program's folder first on PATH, standard error
# with standard output, and compares what it prints with the lines the page
# shows after it.
check_examples() { # PAGE PROGRAM
  local page=$1 program=$2
  python3 - "$page" "$(dirname "$program")" <<'PY' || fail "$page: its examples are not what the program prints"
import os, re, subprocess, sys
page, folder = sys.argv[1], sys.argv[2]
escapes = {r"\-": "-", r"\(aq": "'", r"\(dq": '"', r"\('E": "É", r"\('e": "é", r"\(:o": "ö",
           r"\(Bq": "„", r"\(rq": "”", r"\[u2026]": "…", r"\e": "\\"}
text = open(page, encoding="utf-8").read()
sections = re.split(r"^\.SH .*$", text, flags=re.M)
block = re.search(r"^\.nf\n(.*?)^\.fi$", sections[-2], flags=re.S | re.M)
if not block:
    sys.exit(0)  # a page without examples
def plain(line):
    out, i = "", 0
    while i < len(line):
        for escape, character in escapes.items():
            if line.startswith(escape, i):
                out += character
                i += len(escape)
                break
        else:
            if line[i] == "\\":
                sys.exit(f"{page}: an escape the check does not know: {line[i:i + 6]}")
            out += line[i]
            i += 1
    return out
examples, failed = [], False
for line in block.group(1).splitlines():
    line = plain(line)
    if line.startswith("$ "):
        examples.append((line[2:], []))
    elif examples:
        examples[-1][1].append(line)
# the test's own environment (the sanitizers' options among it), the locale set
env = dict(os.environ, PATH=folder + ":/usr/bin:/bin", LC_ALL="hu_HU.UTF-8")
for command, shown in examples:
    got = subprocess.run(["sh", "-c", command + " 2>&1"], env=env, capture_output=True, text=True).stdout
    if got.splitlines() != shown:
        print(f"{page}: $ {command}\n  the page shows: {shown}\n  the program:    {got.splitlines()}",
              file=sys.stderr)
        failed = True
    else:
        print(f"{page}: $ {command}: as shown")
if not examples:
    sys.exit(f"{page}: its examples hold no command")
sys.exit(1 if failed else 0)
PY
}

for program in "$@"; do
  name=$(basename "$program")
  from_help=$("$program" --help | options)
  [ -n "$from_help" ] || fail "$name --help lists no options"
  for page in "$man_dir/$name.1" "$man_dir/hu/$name.1"; do
    [ -f "$page" ] || { fail "no manual page $page"; continue; }
    # the POSIX locale of a bare machine draws in ASCII
    for locale in C C.UTF-8 hu_HU.UTF-8; do
      warnings=$(MANWIDTH=80 LC_ALL=$locale man --warnings -l "$page" 2>&1 >/dev/null) ||
        fail "man failed on $page under $locale"
      [ -z "$warnings" ] || fail "$page under $locale: $warnings"
    done
    from_page=$(MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -b | options)
    if [ "$from_page" != "$from_help" ]; then
      fail "$page and $name --help list different options:"
      diff <(echo "$from_page") <(echo "$from_help") >&2 || true
    else
      echo "$page: $(echo $from_page)"
    fi
    rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | col -bx)
    ! grep -q $'\u03bc' <<<"$rendered" || fail "$page shows Greek mu (U+03BC) where the program writes µ (U+00B5)"
    if grep -q 'Érték:' <<<"$rendered" && ! grep -q 'Érték: 4,70 uF  10V' <<<"$rendered"; then
      fail "$page breaks or stretches the value line \"Érték: 4,70 uF  10V\""
    fi
    check_examples "$page" "$program"
  done
done
exit "$status"
