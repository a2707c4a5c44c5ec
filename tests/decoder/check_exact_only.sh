#!/usr/bin/env bash
# check_exact_only.sh DECODER_DIR: the decoder keeps values in decimal digits,
# so that every machine prints the same bytes; binary floating point (the
# types, <cmath>, a floating literal) has no place in its code.
set -euo pipefail
export LC_ALL=C.UTF-8
status=0
word='(^|[^[:alnum:]_])'
for file in "$1"/*.h "$1"/*.cpp; do
    # code only: string and character literals and line comments emptied
    found=$(sed -E -e 's/"([^"\\]|\\.)*"/""/g' -e "s/'([^'\\\\]|\\\\.)*'/''/g" -e 's://.*$::' "$file" |
        grep -nE "${word}(float|double)([^[:alnum:]_]|\$)|<cmath>|<math\.h>|${word}[0-9]+\.|${word}\.[0-9]|${word}[0-9]+[eE][-+]?[0-9]" ||
        true)
    if [ -n "$found" ]; then
        echo "FAIL: binary floating point in $file:" >&2
        echo "$found" >&2
        status=1
    fi
done
exit $status
