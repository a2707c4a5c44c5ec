#!/usr/bin/env bash
# all_markings.sh PELVORA_DECODE: every marking, one a line, for the letters
# the decoder knows (one marking per letter for 4,7 µF); fails unless there
# are 8,100 of them.
set -euo pipefail
letters=$(LC_ALL=C "$1" --encode 4u7 | cut -c1 | tr -d '\n')
markings=$(
    for ((i = 0; i < ${#letters}; ++i)); do
        for m in {10..99}; do
            for d in {0..9}; do
                printf '%s%s%s\n' "${letters:i:1}" "$m" "$d"
            done
        done
    done
)
[ "$(wc -l <<<"$markings")" -eq 8100 ] || { echo "not 8,100 markings: letters „$letters”" >&2; exit 1; }
printf '%s\n' "$markings"
