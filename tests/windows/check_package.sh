#!/usr/bin/env bash
# check_package.sh BUILD WINEPREFIX: the Windows ZIP holds pelvora-decode.exe,
# which needs no DLL beyond Windows' own and decodes when run from the
# unpacked archive under Wine.
set -euo pipefail
build=$(realpath "$1")
export WINEPREFIX=$(realpath "$2") WINEDEBUG=-all
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G ZIP -B "$work/cpack" >/dev/null)
zip=$(echo "$work"/cpack/pelvora-decode-*-win64.zip)
(cd "$work" && cmake -E tar xf "$zip")
listing=$(cd "$work" && find pelvora-decode-*-win64 -type f | sort)
if [[ $listing != pelvora-decode-*-win64/bin/pelvora-decode.exe ]]; then
    echo "unexpected contents of $(basename "$zip"):" >&2
    echo "$listing" >&2
    exit 1
fi
exe=$work/$listing

# only the system's own libraries; a MinGW runtime DLL would be missing on a user's machine
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
for dll in $dlls; do
    case $dll in
    kernel32.dll | msvcrt.dll | shell32.dll) ;;
    *)
        echo "pelvora-decode.exe needs $dll, which Windows does not provide" >&2
        exit 1
        ;;
    esac
done

out=$(cd "$work" && LC_ALL=C "$wine" "$exe" A475)
if [[ $out != $'A475\tÉrték: 4.70 uF  10V' ]]; then
    echo "the unpacked pelvora-decode.exe printed: $out" >&2
    exit 1
fi
echo "$(basename "$zip"): $listing, needs only $(echo $dlls)"
