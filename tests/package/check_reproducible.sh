#!/usr/bin/env bash
# check_reproducible.sh BUILD_DIR [JOBS]: the Debian packages of the build
# (as make_packages.sh makes them) come out the same byte for byte from a
# second build of the same tree with the same settings, in folders of other
# names and depths, at another time, with the same time stamps
# (SOURCE_DATE_EPOCH). The second build makes only what the packages hold.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
build=$(realpath "$1") jobs=${2:-$(nproc)}
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
source=$(cached CMAKE_HOME_DIRECTORY)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
packages=$work/first
"$(dirname "$0")/make_packages.sh" "$source" "$build" "$packages" >/dev/null
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(cat "$packages/source-date-epoch")
second=$work/second/tree-of-another-depth
mkdir -p "$second/src"
# the tree as the build has it, without its builds; copied, so that every
# file the second build reads or writes has another time stamp
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$second/src" -xf - --touch

# what decides the bytes, as the first build has it; no tests
settings=(-G "$(cached CMAKE_GENERATOR)" -DBUILD_TESTING=OFF)
for name in CMAKE_BUILD_TYPE CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_C_FLAGS CMAKE_CXX_FLAGS \
            CMAKE_EXE_LINKER_FLAGS PELVORA_WINDOW PELVORA_WERROR PELVORA_SANITIZE; do
  if grep -q "^$name:" "$build/CMakeCache.txt"; then settings+=("-D$name=$(cached "$name")"); fi
done
start=$(date +%s)
cmake -S "$second/src" -B "$second/build" "${settings[@]}" >/dev/null
cmake --build "$second/build" -j "$jobs" >/dev/null
(cd "$second/build" && cpack -G DEB >/dev/null)
echo "the second build, in $second, in $(( $(date +%s) - start )) s with $jobs jobs; SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

status=0
names() { (cd "$1" && ls -1 *.deb *.ddeb); }
if [ "$(names "$packages")" != "$(names "$second/build")" ]; then
  echo "FAIL: the two builds made other packages: $(names "$packages" | xargs) and $(names "$second/build" | xargs)" >&2
  status=1
fi
for package in "$packages"/*.deb "$packages"/*.ddeb; do
  name=$(basename "$package")
  other=$second/build/$name
  if cmp -s "$package" "$other"; then
    echo "$name: identical ($(sha256sum < "$package" | cut -c1-16))"
  else
    echo "FAIL: $name differs between the two builds" >&2
    # what differs, file by file
    for p in "$package" "$other"; do
      mkdir -p "$work/diff/$(dirname "$p")" && dpkg-deb -R "$p" "$work/diff/$p"
    done
    diff -r "$work/diff/$package" "$work/diff/$other" >&2 || true
    status=1
  fi
done
exit "$status"
