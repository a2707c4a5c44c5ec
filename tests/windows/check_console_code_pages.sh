#!/usr/bin/env bash
# check_console_code_pages.sh TEST.EXE PELVORA-DECODE.EXE WINEPREFIX: the
# console's code pages after pelvora-decode.exe, read back by TEST.EXE. Wine
# gives a program a console with code pages of its own only on a terminal:
# script(1) is that terminal.
set -euo pipefail
test_exe=$(realpath "$1") exe=$(realpath "$2")
export WINEPREFIX=$(realpath "$3") WINEDEBUG=-all
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
command -v script >/dev/null || { echo "FAIL: script (bsdutils) is not installed (scripts/packages-test.txt)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# script's own input stays open, as a person's keyboard would, so that the
# program waits for a line until the test program interrupts it
mkfifo "$work/keyboard"
exec 3<>"$work/keyboard"
status=0
report=Z:${work//\//\\}\\report
script -qec "$(printf '%q ' "$wine" "$test_exe" "$exe" "$report")" /dev/null <"$work/keyboard" >/dev/null || status=$?
exec 3>&-
cat "$work/report" 2>/dev/null || echo "FAIL: no report"

# as a person sees it in cmd: chcp after the program says what it said before
LC_ALL=C.UTF-8 script -qec "$(printf '%q ' "$wine" cmd /c "chcp 852 & $(winepath -w "$exe" 2>/dev/null) A475 & chcp")" \
    "$work/typescript" </dev/null >/dev/null || true
pages=$(tr -d '\r' <"$work/typescript" | grep -ao 'code page: [0-9]*' | sed 's/.*: //' | paste -sd ' ')
if [ "$pages" = "852 852" ]; then
    echo "ok chcp in cmd: 852 before and after"
else
    echo "FAIL chcp in cmd: the code pages were $pages, not 852 before and after"
    status=1
fi
exit "$status"
