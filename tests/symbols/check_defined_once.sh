#!/usr/bin/env bash
# check_defined_once.sh NM LIBRARY…: no external name is defined by two of the
# libraries. A program linking both would fail with "multiple definition", or,
# with the libraries in another order, silently take the other definition.
# Weak and unique symbols (inline functions, templates, their statics) are
# meant to be defined in many places and are not counted, nor are the names
# reserved to the implementation ("__…"), which the compiler itself puts in
# every object (i386's __x86.get_pc_thunk.*).
set -euo pipefail
nm=$1
shift
(($# >= 2)) || { echo "FAIL: give at least two libraries" >&2; exit 1; }
# the names as the code spells them, where binutils' c++filt is at hand
demangled() { if command -v c++filt >/dev/null; then c++filt; else cat; fi; }
for library in "$@"; do
    [ -f "$library" ] || { echo "FAIL: $library is missing" >&2; exit 1; }
    # "name type value size", one line per symbol of each member
    symbols=$("$nm" --defined-only --extern-only --format=posix "$library") ||
        { echo "FAIL: $nm could not read $library" >&2; exit 1; }
    printf '%s\n' "$symbols" | awk -v library="${library##*/}" \
        'NF >= 2 && $2 ~ /^[TDBRSCG]$/ && $1 !~ /^__/ { print $1 "\t" library }' | sort -u
done | sort | awk -F '\t' '
    $1 == last { if (!told) printf "FAIL: %s is defined in %s", $1, where; printf " and %s", $2; told = 1; next }
    { if (told) printf "\n"; last = $1; where = $2; told = 0; total++ }
    END { if (told) printf "\n"; print total " external names checked" > "/dev/stderr" }
' | { twice=$(cat); [ -z "$twice" ] || { printf '%s\n' "$twice" | demangled >&2; exit 1; }; }
echo "no name defined twice in: ${*##*/}"
