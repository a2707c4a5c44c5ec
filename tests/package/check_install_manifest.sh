#!/usr/bin/env bash
# check_install_manifest.sh SOURCE_DIR [JOBS]: the manifests of `cmake --install`
# name what it put where, after a later cpack too, so that the uninstall of
# the README removes exactly that; and an install writes its manifest where
# one it cannot write (root's, after sudo) was left; and one that would
# fail partway for a file not built copies nothing.
set -euo pipefail
export LC_ALL=C.UTF-8
source=$1 jobs=${2:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
build=$work/build
# the command line is enough: the manifests are the project's, not a part's
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELVORA_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
# with only the program built (as scripts/run builds it), an install copies
# nothing and names what to build
cmake --build "$build" -j "$jobs" --target pelvora-decode >/dev/null
for component in "" decode; do
  if out=$(cmake --install "$build" --prefix "$work/early" ${component:+--component "$component"} 2>&1); then
    fail "an install${component:+ of $component} before the manual pages were built passed"
  fi
  [[ $out == *"pelvora-decode.1.gz"*"cmake --build $build"* ]] || fail "the early install did not say what to build: $out"
  [ ! -e "$work/early" ] || fail "the early install${component:+ of $component} copied $(find "$work/early" ! -type d)"
done
cmake --build "$build" -j "$jobs" >/dev/null

# PREFIX MANIFEST: the manifest lists every file under PREFIX, and nothing else
lists() {
  diff <(sort "$2") <(find "$1" ! -type d | sort) >&2 || fail "$(basename "$2") is not what went to $1"
}
for component in "" decode; do
  manifest=$build/install_manifest${component:+_$component}.txt
  prefix=$work/installed${component:+-$component}
  # a manifest this install cannot write over
  ln -s /proc/version "$manifest"
  cmake --install "$build" --prefix "$prefix" ${component:+--component "$component"} >/dev/null ||
    fail "an install after one that left a manifest it cannot write failed"
  [ ! -L "$manifest" ] || fail "$(basename "$manifest") is still the old one"
  lists "$prefix" "$manifest"
done
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
for component in "" decode; do
  manifest=$build/install_manifest${component:+_$component}.txt
  prefix=$work/installed${component:+-$component}
  lists "$prefix" "$manifest"
  # the README's uninstall
  xargs -d '\n' rm -f <"$manifest"
  left=$(find "$prefix" ! -type d)
  [ -z "$left" ] || fail "the uninstall left $left"
done
echo "the manifests named what each install put where, after cpack too"
