#!/usr/bin/env bash
# check_package_without_window.sh SOURCE_DIR VERSION [JOBS]: a build without the
# window (-DPELVORA_WINDOW=OFF) packages the command line alone, and declares
# no Qt or font dependency (check_package.sh checks it). A Release build,
# which the package check holds for too, without the debug information.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
source=$1 version=$2 jobs=${3:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELVORA_WINDOW=OFF \
      -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" -j "$jobs" >/dev/null
"$(dirname "$0")/check_package.sh" "$work/build" "$version" OFF
