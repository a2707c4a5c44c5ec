#!/usr/bin/env bash
# tests/cross/run.sh [ARCH…]: the decoder, the window model and the command
# line cross-built for other Debian architectures (all of arm64 armhf armel
# i386 ppc64el s390x without arguments: every long double format Debian has,
# a big-endian machine, and armel as the Raspberry Pi Zero's ARM1176 runs it)
# with Debian's cross compilers, and tested under qemu-user:
#   - each architecture's unit tests (its CMake preset's ctest);
#   - all 8,100 markings decoded, and each value line encoded back, under the
#     C and the Hungarian locale;
#   - every request the command-line tests make, replayed;
# the last two compared byte for byte (output, messages and exit status) with
# the program of the default build, for this machine (amd64). Prints
# "N passed, N failed, N skipped" of the tests and comparisons together.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
export PELVORA_JOBS=${PELVORA_JOBS:-$(nproc)}
jobs=$PELVORA_JOBS
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(arm64 armhf armel i386 ppc64el s390x)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0 failed=0 skipped=0
count() { # STATUS NAME: one comparison's result
    if [ "$1" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $2" >&2; fi
}

# this machine's program, the reference, and the command-line tests that
# record their requests: those of the default build (which scripts/test has
# built before this stage), brought up to date
native=$root/build
{ cmake --preset default >/dev/null &&
    cmake --build --preset default -j "$jobs" --target pelvora-decode cli_tests test_locales >/dev/null; } ||
    { echo "the amd64 reference did not build" >&2; exit 1; }
reference=$native/bin/pelvora-decode
LOCPATH=$native/locales PELVORA_RECORD_REQUESTS=$work/requests "$native/bin/cli_tests" >"$work/record.log" 2>&1 ||
    { cat "$work/record.log" >&2; echo "the amd64 command-line tests failed" >&2; exit 1; }

"$root/tests/support/all_markings.sh" "$reference" >"$work/markings"

same() { # NAME FILE FILE
    if cmp -s "$2" "$3"; then return 0; fi
    echo "$1: differs from the amd64 program's:" >&2
    diff "$2" "$3" | head -20 >&2
    return 1
}

for arch in "${arches[@]}"; do
    echo "== $arch"
    build=$root/build/cross/$arch
    # under the tree's lock when scripts/test builds it ahead as well
    lock=()
    [ -z "${PELVORA_BUILD_LOCKS:-}" ] || lock=(flock "$PELVORA_BUILD_LOCKS/$arch")
    if ! "${lock[@]}" sh -c 'cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$2"' sh "$arch" "$jobs" \
        >"$work/build.log" 2>&1; then
        tail -30 "$work/build.log" >&2
        count 1 "$arch: the build"
        continue
    fi
    ctest --preset "$arch" -j "$jobs" >"$work/ctest.log" 2>&1
    status=$?
    grep -E 'tests passed|tests failed|\((Failed|Timeout|Not Run|Skipped)\)' "$work/ctest.log"
    # the count of the unit tests, as ctest gives it ("100% tests passed, 0 tests failed out of 115")
    total=$(sed -nE 's/.* out of ([0-9]+)$/\1/p' "$work/ctest.log")
    bad=$(sed -nE 's/.*tests passed, ([0-9]+) tests failed out of.*/\1/p' "$work/ctest.log")
    if [ -z "$total" ] || [ "$total" -eq 0 ]; then
        cat "$work/ctest.log" >&2
        count 1 "$arch: no unit tests ran"
        continue
    fi
    # ctest counts a skipped test as passed; told apart here
    skip=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$work/ctest.log")
    passed=$((passed + total - bad - skip)) failed=$((failed + bad)) skipped=$((skipped + skip))
    [ "$status" -eq 0 ] || [ "$bad" -gt 0 ] || count 1 "$arch: ctest"

    # the program under qemu-user, as the command-line tests start it
    program=$build/tests/cli/emulated/pelvora-decode
    for locale in C hu_HU.UTF-8; do
        LOCPATH=$native/locales LC_ALL=$locale "$reference" <"$work/markings" >"$work/ref.$locale"
        LOCPATH=$build/locales LC_ALL=$locale "$program" <"$work/markings" >"$work/out.$locale"
        same "$arch: the 8,100 markings under $locale" "$work/ref.$locale" "$work/out.$locale"
        count $? "$arch: decoding under $locale"
        # each value line back into a request: "4,70 uF  10V" (the mF part is the same value)
        sed -E 's/^[^\t]*\tÉrték: //; s/ mF = [^ ]+ uF/ mF/' "$work/ref.$locale" >"$work/back.$locale"
        LOCPATH=$native/locales LC_ALL=$locale "$reference" --encode - <"$work/back.$locale" >"$work/ref-enc.$locale"
        LOCPATH=$build/locales LC_ALL=$locale "$program" --encode - <"$work/back.$locale" >"$work/out-enc.$locale"
        same "$arch: the value lines encoded back under $locale" "$work/ref-enc.$locale" "$work/out-enc.$locale" &&
            same "$arch: encoding gives back the markings under $locale" "$work/ref.$locale" "$work/out-enc.$locale"
        count $? "$arch: encoding under $locale"
    done
    python3 "$root/tests/cross/replay_requests.py" "$work/requests" "$native/locales" "$reference" \
        "$build/locales" "$program"
    count $? "$arch: the command-line tests' requests"
done

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
