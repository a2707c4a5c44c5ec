#!/usr/bin/env bash
# check_cores.sh MODULE: pinned to one core, as taskset pins a CI runner, the
# tests count one core for the builds they run, whatever the machine has;
# and a build compiles no more at once than the memory free holds.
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

# CORES MEMORY_MIB EXPECTED: compilers at once
while read -r cores memory expected; do
  printf 'include("%s")\npelvora_compile_jobs(jobs %s %s)\nmessage("${jobs}")\n' "$module" "$cores" "$memory" >"$work/jobs.cmake"
  got=$(cmake -P "$work/jobs.cmake" 2>&1)
  [ "$got" = "$expected" ] || { echo "FAIL: $cores cores, $memory MiB free: $got compilers at once, not $expected" >&2; exit 1; }
done <<'CASES'
4 900 1
4 300 1
4 2000 3
6 24000 6
1 24000 1
CASES
echo "compilers at once: one a core, as many as the memory holds"
