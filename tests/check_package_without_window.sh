#!/usr/bin/env bash
# check_package_without_window.sh SOURCE_DIR VERSION: a build without the
# window (-DPELVORA_WINDOW=OFF) packages the command line alone, and declares
# no Qt or font dependency (check_package.sh checks it).
set -euo pipefail
source=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVORA_WINDOW=OFF \
      -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" >/dev/null
"$(dirname "$0")/check_package.sh" "$work/build" "$version" OFF
