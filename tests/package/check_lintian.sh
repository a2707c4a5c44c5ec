#!/usr/bin/env bash
# check_lintian.sh PACKAGES_DIR: what a distribution runs on the packages,
# lintian --pedantic, finds no error and no warning in any of them.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
packages=$1
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/packages-test.txt)" >&2; exit 1; }
# one run for all of them: lintian takes seconds to start; each line names
# its package
report=$(lintian --pedantic --allow-root --tag-display-limit 0 "$packages"/*.deb "$packages"/*.ddeb 2>&1) || true
echo "lintian on: $(cd "$packages" && echo *.deb *.ddeb)"
printf '%s\n' "$report"
if grep -Eq '^(E|W): ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings" >&2
  exit 1
fi
