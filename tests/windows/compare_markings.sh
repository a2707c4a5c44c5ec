#!/usr/bin/env bash
# compare_markings.sh LINUX_DECODE WINDOWS_DECODE LOCPATH WINEPREFIX
# Every marking through pelvora-decode.exe under Wine and through the Linux
# pelvora-decode, both ways (decoding, then --encode of each value line), under
# the C and the Hungarian locale; then a few arguments with accents. Any byte
# that differs fails.
set -euo pipefail
linux=$1 windows=$2 locpath=$3
export WINEPREFIX=$(realpath "$4") WINEDEBUG=-all
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$(dirname "${BASH_SOURCE[0]}")/../support/all_markings.sh" "$linux" >"$work/markings"

same() { # NAME FILE FILE
    if ! cmp -s "$2" "$3"; then
        echo "$1: pelvora-decode.exe under Wine differs from the Linux program:" >&2
        diff "$2" "$3" | head -20 >&2 || true
        exit 1
    fi
}

for locale in C hu_HU.UTF-8; do
    LOCPATH=$locpath LC_ALL=$locale "$linux" <"$work/markings" >"$work/linux.$locale"
    if [[ $(wc -l <"$work/linux.$locale") -ne $(wc -l <"$work/markings") ]]; then
        echo "the Linux program did not decode every marking under $locale" >&2
        exit 1
    fi
    LC_ALL=$locale "$wine" "$windows" <"$work/markings" >"$work/windows.$locale"
    same "decoding under $locale" "$work/linux.$locale" "$work/windows.$locale"
    # each value line back into a request: "4,70 uF  10V" (the mF part is the same value)
    sed -E 's/^[^\t]*\tÉrték: //; s/ mF = [^ ]+ uF/ mF/' "$work/linux.$locale" >"$work/requests.$locale"
    requests=$work/requests.$locale
    LOCPATH=$locpath LC_ALL=$locale "$linux" --encode - <"$requests" >"$work/linux-encode.$locale"
    LC_ALL=$locale "$wine" "$windows" --encode - <"$requests" >"$work/windows-encode.$locale"
    same "encoding under $locale" "$work/linux-encode.$locale" "$work/windows-encode.$locale"
    same "encoding back what decoding printed under $locale" \
        "$work/linux.$locale" "$work/windows-encode.$locale"
    echo "$locale: $(wc -l <"$work/markings") markings, decoded and encoded back, the same bytes"
done

# Arguments cross from Unix to Windows as UTF-8 only under a UTF-8 locale.
run() { # PROGRAM ARGS… : status, output and messages in one file
    local status=0
    "$@" >"$work/out" 2>"$work/err" || status=$?
    printf 'status %s\n' "$status"
    cat "$work/out" "$work/err"
}
for args in "É475 A475 µ475" "--encode 4,7 µF A" "--encode 47µF"; do
    read -ra words <<<"$args"
    LC_ALL=C.UTF-8 run "$linux" "${words[@]}" >"$work/linux.args"
    LC_ALL=C.UTF-8 run "$wine" "$windows" "${words[@]}" >"$work/windows.args"
    same "arguments $args" "$work/linux.args" "$work/windows.args"
done
echo "arguments with accents: the same bytes"
