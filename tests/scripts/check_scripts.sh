#!/usr/bin/env bash
# check_scripts.sh SOURCE_DIR: the scripts a newcomer runs tell the truth:
# no two presets share a build folder (a later one would keep the other's
# cache); check-format fails without clang-format and works in a copy
# without git; scripts/test fails a stage
# that ran no test, counts a stage by its own closing line and tells skipped
# tests apart; scripts/setup says what to do without root and sudo, and
# gives sudo the non-interactive frontend; scripts/run gives the window a
# runtime folder of its own when the login has none, and leaves nothing.
set -euo pipefail
export LC_ALL=C.UTF-8
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# the configure presets' build folders, inherited ones resolved
folders=$(/usr/bin/python3 -B - "$source/CMakePresets.json" <<'PY'
import json, sys
presets = {p["name"]: p for p in json.load(open(sys.argv[1]))["configurePresets"]}
def field(p, key):
    if key in p:
        return p[key]
    for parent in ([p["inherits"]] if isinstance(p.get("inherits"), str) else p.get("inherits", [])):
        found = field(presets[parent], key)
        if found is not None:
            return found
    return None
for p in presets.values():
    if not p.get("hidden"):
        print(field(p, "binaryDir"), p["name"])
PY
)
shared=$(awk '{ print $1 }' <<<"$folders" | sort | uniq -d)
[ -z "$shared" ] || fail "presets share a build folder: $(awk -v d="$shared" '$1 == d { print $2 }' <<<"$folders" | xargs)"

# BIN TOOL…: a folder of links to the tools named, for a PATH without the others
tools() {
  local bin=$1
  shift
  mkdir -p "$bin"
  for tool in "$@"; do ln -sf "$(command -v "$tool")" "$bin/"; done
}
base=(bash env dirname sed grep cat rm mktemp)
tools "$work/no-clang-format" "${base[@]}" git
if out=$(PATH=$work/no-clang-format "$source/scripts/check-format" 2>&1); then
  fail "check-format passed with clang-format missing: $out"
elif [[ $out != *"clang-format is not installed"* ]]; then
  fail "check-format did not say that clang-format is missing: $out"
fi
# a copy without git (as an archive unpacks) checks the files a clone does,
# and finds one laid out otherwise
mkdir -p "$work/copy/scripts" "$work/copy/build"
(cd "$source" && git ls-files -z -- '*.cpp' '*.h' .clang-format | xargs -0 cp --parents -t "$work/copy")
cp "$source/scripts/check-format" "$work/copy/scripts/"
tools "$work/no-git" "${base[@]}" clang-format find sort pwd
printf 'int  x;\n' >"$work/copy/build/generated.cpp"
out=$(PATH=$work/no-git "$work/copy/scripts/check-format" 2>&1) || fail "check-format failed in a copy without git: $out"
listed=$(cd "$source" && git ls-files -- '*.cpp' '*.h' | wc -l)
[ "$out" = "check-format: $listed files checked" ] || fail "check-format in a copy without git: $out, git lists $listed"
printf 'int  x;\n' >"$work/copy/misplaced.cpp"
if out=$(PATH=$work/no-git "$work/copy/scripts/check-format" 2>&1) || [[ $out != *misplaced.cpp* ]]; then
  fail "check-format in a copy without git did not name a file laid out otherwise: $out"
fi

# scripts/test's count, on a copy whose setup installs nothing and whose
# format check prints what it is told
mkdir -p "$work/tree/scripts"
cp "$source/scripts/test" "$work/tree/scripts/"
printf '#!/bin/sh\n' >"$work/tree/scripts/setup"
printf '#!/bin/sh\nprintf "%%b" "$FORMAT_SAYS"\n' >"$work/tree/scripts/check-format"
chmod +x "$work/tree/scripts/"*
if out=$(FORMAT_SAYS='' "$work/tree/scripts/test" format 2>&1); then
  fail "scripts/test passed a stage that ran no test: $out"
fi
out=$(FORMAT_SAYS='check-format: 3 files checked\n' "$work/tree/scripts/test" format 2>&1) ||
  fail "scripts/test failed a stage that ran 3 tests: $out"
grep -qx '== format: passed, 3 tests, in [0-9]* s' <<<"$out" || fail "the stage's count is not in its line: $out"
tail -n1 <<<"$out" | grep -qx 'stages: 1 passed, 0 failed' || fail "no closing line: $out"
# what a stage says of itself: ctest's lines with skipped tests, its own closing line
while IFS='|' read -r says verdict; do
  out=$(FORMAT_SAYS=$says "$work/tree/scripts/test" format 2>&1) || true
  grep -qx "== format: $verdict, in [0-9]* s" <<<"$out" || fail "for „$says” the stage's line is not „$verdict”: $out"
done <<'CASES'
100% tests passed, 0 tests failed out of 5\nThe following tests did not run:\n\t  3 - A.B (Skipped)\n|passed, 5 tests, 1 of them skipped
1 tests passed, 0 tests failed out of 1\n\t  1 - A.B (Skipped)\n|FAILED, 1 tests, 1 of them skipped
100% tests passed, 0 tests failed out of 4\n7 passed, 0 failed, 2 skipped\n|passed, 9 tests, 2 of them skipped
100% tests passed, 0 tests failed out of 4\n6 passed, 0 failed\n|passed, 6 tests
CASES
[ ! -e "$work/tree/build" ] || [ -z "$(ls -A "$work/tree/build")" ] || fail "scripts/test left $(ls "$work/tree/build")"

# the README's package route after scripts/run alone: cpack's Debian
# generator stops without `file`
grep -qx file "$source/scripts/packages-run.txt" || fail "cpack -G DEB needs file, which scripts/run does not install"

# the README's route for other architectures: `scripts/setup cross` brings
# each toolchain file's compiler and what the cross-builds' tests and
# packages take besides
cross_list=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$source/scripts/packages-cross.txt" | grep -v '^$')
for toolchain in "$source"/cmake/*-linux-*.cmake; do
  triple=$(sed -nE 's/^set\(PELVORA_CROSS_TRIPLE ([^)]+)\)$/\1/p' "$toolchain")
  [ -z "$triple" ] || grep -qx "g++-$triple" <<<"$cross_list" || fail "scripts/setup cross does not install g++-$triple"
done
for needed in qemu-user googletest locales file; do
  grep -qx "$needed" <<<"$cross_list" || fail "scripts/setup cross does not install $needed"
done

# scripts/setup as a user, with a package missing
mkdir -p "$work/setup"
cp "$source/scripts/setup" "$work/setup/"
echo pelvora-no-such-package >"$work/setup/packages-run.txt"
tools "$work/user" "${base[@]}" dpkg-query dpkg
printf '#!/bin/sh\necho 1000\n' >"$work/user/id"
chmod +x "$work/user/id"
if out=$(PATH=$work/user "$work/setup/setup" run 2>&1); then
  fail "scripts/setup passed without root and without sudo"
elif [[ $out != *"sudo nincs telepítve"*"sudo is not installed"*"su -c"*pelvora-no-such-package* ]]; then
  fail "scripts/setup did not say what to do without root and sudo: $out"
fi
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/sudo.log" >"$work/user/sudo"
chmod +x "$work/user/sudo"
PATH=$work/user "$work/setup/setup" run >/dev/null 2>&1 || fail "scripts/setup failed through sudo"
grep -q '^env DEBIAN_FRONTEND=noninteractive apt-get .*install .*pelvora-no-such-package' "$work/sudo.log" ||
  fail "sudo was not given the non-interactive frontend: $(cat "$work/sudo.log" 2>/dev/null)"
# a package installed for this machine and for others counts as installed
mkdir -p "$work/multiarch"
tools "$work/multiarch" "${base[@]}"
printf '#!/bin/sh\nprintf "amd64 installed\\narm64 installed\\n"\n' >"$work/multiarch/dpkg-query"
printf '#!/bin/sh\necho amd64\n' >"$work/multiarch/dpkg"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/multiarch.log" >"$work/multiarch/sudo"
printf '#!/bin/sh\necho 1000\n' >"$work/multiarch/id"
chmod +x "$work/multiarch/"*
PATH=$work/multiarch "$work/setup/setup" run >/dev/null 2>&1 || fail "scripts/setup failed with a package of two architectures"
[ ! -e "$work/multiarch.log" ] || fail "scripts/setup installed a package of two architectures again: $(cat "$work/multiarch.log")"
# a package of an architecture dpkg does not have yet: the architecture first
echo pelvora-no-such-package:pelvora-arch >"$work/setup/packages-cross.txt"
: >"$work/sudo.log"
PATH=$work/user "$work/setup/setup" cross >/dev/null 2>&1 || fail "scripts/setup cross failed through sudo"
[ "$(head -n 1 "$work/sudo.log")" = "dpkg --add-architecture pelvora-arch" ] ||
  fail "the architecture was not added before the package lists were read: $(cat "$work/sudo.log")"
# scripts/run on a copy whose setup and build do nothing, and whose window
# says the runtime folder it was given (if it is one only its user may enter)
mkdir -p "$work/run/scripts" "$work/run/build/run/bin" "$work/run/tmp"
mkdir -m 700 "$work/given"
cp "$source/scripts/run" "$work/run/scripts/"
printf '#!/bin/sh\n' >"$work/run/scripts/setup"
touch "$work/run/build/run/CMakeCache.txt"
printf '#!/bin/sh\n[ "$(stat -c %%a "$XDG_RUNTIME_DIR")" = 700 ] && echo "$XDG_RUNTIME_DIR"\nexit 3\n' \
    >"$work/run/build/run/bin/pelvora"
tools "$work/run-bin" "${base[@]}" stat
printf '#!/bin/sh\n' >"$work/run-bin/cmake"
chmod +x "$work/run/scripts/"* "$work/run/build/run/bin/pelvora" "$work/run-bin/cmake"
got=0
out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/run/tmp" PATH="$work/run-bin" "$work/run/scripts/run" 2>&1) || got=$?
[ "$got" -eq 3 ] || fail "scripts/run did not pass on the window's exit status 3: $got"
[[ $out == "$work/run/tmp/"* ]] || fail "scripts/run gave the window no runtime folder of its own: $out"
[ -z "$(ls -A "$work/run/tmp")" ] || fail "scripts/run left $(ls -A "$work/run/tmp") in the temporary folder"
got=0
out=$(XDG_RUNTIME_DIR="$work/given" PATH="$work/run-bin" "$work/run/scripts/run" 2>&1) || got=$?
[ "$got" -eq 3 ] && [ "$out" = "$work/given" ] || fail "scripts/run did not keep the session's runtime folder: $got $out"
[ -d "$work/given" ] || fail "scripts/run removed the session's runtime folder"
exit $status
