#!/usr/bin/env bash
# make_packages.sh SOURCE_DIR BUILD_DIR OUT_DIR: makes the Debian packages of
# a build once, into OUT_DIR, for every check that reads them. The time
# stamps come from the commit (SOURCE_DATE_EPOCH), as a distribution builds
# them; OUT_DIR/source-date-epoch keeps the one taken, for a second build to
# compare with.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
source=$1 build=$2 out=$3
if commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [ -n "$commit_time" ]; then
  export SOURCE_DATE_EPOCH=$commit_time
else
  export SOURCE_DATE_EPOCH=1798588800 # 2026-12-30, the first release
fi
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
rm -rf "$out/_CPack_Packages"
echo "$SOURCE_DATE_EPOCH" >"$out/source-date-epoch"
echo "made in $out (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
(cd "$out" && ls -1 *.deb *.ddeb)
