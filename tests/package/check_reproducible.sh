#!/usr/bin/env bash
# check_reproducible.sh SOURCE_DIR [JOBS]: builds the Debian packages twice from the
# same commit, in folders of different names and depths, with the time
# stamps from the commit (SOURCE_DATE_EPOCH), and compares their bytes.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
source=$1
# JOBS in all, shared by the two builds
jobs=$(( (${2:-$(nproc)} + 1) / 2 ))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [ -n "$commit_time" ]; then
  export SOURCE_DATE_EPOCH=$commit_time
  # the commit, not the working tree: what a second builder would get
  for tree in a bb/longer; do
    mkdir -p "$work/$tree/src"
    git -C "$source" archive HEAD | tar -x -C "$work/$tree/src"
  done
  echo "commit $(git -C "$source" rev-parse --short HEAD), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
else
  export SOURCE_DATE_EPOCH=1798588800 # 2026-12-30, the first release
  echo "not a git checkout: the tree as it is, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH (fixed)"
  for tree in a bb/longer; do
    mkdir -p "$work/$tree"
    cp -a "$source" "$work/$tree/src"
    rm -rf "$work/$tree/src/build"
  done
fi

build() {
  local tree=$work/$1
  cmake -S "$tree/src" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree/build" -j "$jobs" >/dev/null
  (cd "$tree/build" && cpack -G DEB >/dev/null)
}
start=$(date +%s)
build a & first=$!
# later, so that every file the build writes has another time stamp
sleep 3
build bb/longer & second=$!
wait "$first"
wait "$second"
echo "two builds in $(( $(date +%s) - start )) s"

status=0
names() { (cd "$1" && ls -1 *.deb *.ddeb); }
if [ "$(names "$work/a/build")" != "$(names "$work/bb/longer/build")" ]; then
  echo "FAIL: the two builds made other packages: $(names "$work/a/build" | xargs) and $(names "$work/bb/longer/build" | xargs)" >&2
  status=1
fi
for package in "$work"/a/build/*.deb "$work"/a/build/*.ddeb; do
  name=$(basename "$package")
  other=$work/bb/longer/build/$name
  if cmp -s "$package" "$other"; then
    echo "$name: identical ($(sha256sum < "$package" | cut -c1-16))"
  else
    echo "FAIL: $name differs between the two builds" >&2
    # what differs, file by file
    for p in "$package" "$other"; do
      mkdir -p "$p.x" && dpkg-deb -R "$p" "$p.x"
    done
    diff -r "$package.x" "$other.x" >&2 || true
    status=1
  fi
done
exit "$status"
