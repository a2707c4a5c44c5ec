#!/usr/bin/env bash
# check_package.sh BUILD WINEPREFIX: the portable ZIP is one folder with both
# programs, the read-me and the licence; the programs are stripped, need no
# DLL beyond Windows' own, and pelvora-decode.exe decodes when run from the
# unpacked archive under Wine.
set -euo pipefail
build=$(realpath "$1")
export WINEPREFIX=$(realpath "$2") WINEDEBUG=-all
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

(cd "$build" && cpack -G ZIP -B "$work/cpack" >/dev/null)
zip=$(echo "$work"/cpack/pelvora-*-win64.zip)
(cd "$work" && cmake -E tar xf "$zip")
folder=$(basename "$zip" .zip)
listing=$(cd "$work" && find "$folder" -type f | LC_ALL=C sort | tr '\n' ' ')
[[ $listing == "$folder/LICENC.txt $folder/OLVASSEL.txt $folder/pelvora-decode.exe $folder/pelvora.exe " ]] ||
    fail "unexpected contents of $(basename "$zip"): $listing"

for exe in pelvora.exe pelvora-decode.exe; do
    path=$work/$folder/$exe
    # only the system's own libraries; a MinGW runtime DLL would be missing on a user's machine
    dlls=$(x86_64-w64-mingw32-objdump -p "$path" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
    for dll in $dlls; do
        case $dll in
        kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | gdi32.dll | ole32.dll | oleaut32.dll | oleacc.dll) ;;
        *) fail "$exe needs $dll, which Windows does not provide" ;;
        esac
    done
    x86_64-w64-mingw32-objdump -h "$path" | grep -q '\.debug_' && fail "$exe carries debugging information"
    size=$(stat -c %s "$path")
    ((size < 1048576)) || fail "$exe is $size bytes"
    echo "$exe: $size bytes, needs only $(echo $dlls)"
done

# read in Notepad: UTF-8 with its mark, CRLF
for text in OLVASSEL.txt LICENC.txt; do
    [[ $(head -c 3 "$work/$folder/$text" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "$text has no UTF-8 mark"
    grep -q $'[^\r]$' "$work/$folder/$text" && fail "$text has a line without CRLF"
done
grep -q 'Pelvora kódok' "$work/$folder/OLVASSEL.txt" || fail "OLVASSEL.txt lost its accents"

out=$(cd "$work/$folder" && LC_ALL=C "$wine" ./pelvora-decode.exe A475)
[[ $out == $'A475\tÉrték: 4.70 uF  10V' ]] || fail "the unpacked pelvora-decode.exe printed: $out"
echo "$(basename "$zip"): $listing"
