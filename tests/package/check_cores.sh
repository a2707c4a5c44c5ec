#!/usr/bin/env bash
# check_cores.sh MODULE: pinned to one core, as taskset pins a CI runner, the
# tests count one core for the builds they run, whatever the machine has.
set -euo pipefail
module=$1
command -v taskset >/dev/null || { echo "FAIL: taskset (util-linux) is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'include("%s")\npelvora_usable_cores(cores)\nmessage("${cores}")\n' "$module" >"$work/count.cmake"
# the first core this process may run on
core=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
counted=$(taskset -c "$core" cmake -P "$work/count.cmake" 2>&1)
echo "pinned to core $core: $counted; unpinned: $(cmake -P "$work/count.cmake" 2>&1)"
[ "$counted" = 1 ] || { echo "FAIL: pinned to one core, the tests count $counted" >&2; exit 1; }
