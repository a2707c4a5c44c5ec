#!/usr/bin/env bash
# check_lintian.sh BUILD_DIR: what a distribution runs on the packages,
# lintian --pedantic, finds no error and no warning in any of them.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
build=$1
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/packages-test.txt)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
status=0
for package in "$work"/*.deb "$work"/*.ddeb; do
  echo "== $(basename "$package")"
  # lintian refuses to run as root without this
  report=$(lintian --pedantic --allow-root --tag-display-limit 0 "$package" 2>&1) || true
  printf '%s\n' "$report"
  if grep -Eq '^(E|W): ' <<<"$report"; then status=1; fi
done
[ "$status" -eq 0 ] || echo "FAIL: lintian reports errors or warnings" >&2
exit "$status"
