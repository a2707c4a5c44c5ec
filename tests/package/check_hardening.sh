#!/usr/bin/env bash
# check_hardening.sh BUILD_DIR PACKAGES_DIR: hardening-check (devscripts) finds
# every protection Debian expects, in the build's programs and in its packages'.
#
# Two of its lines can only say "yes" when the machine code shows the
# protection at work: stack-clash probes appear only in functions with a
# frame over a page, and a fortified call only where the compiler knows the
# buffer's size. Where hardening-check cannot tell, the debug information of
# the build's program must show the protection compiled in: the option in
# every unit's DW_AT_producer, the C library's fortified wrappers
# (bits/stdio2.h, bits/string_fortified.h) in the line tables. It judges
# control-flow protection on x86 only: on arm64 every unit's producer must
# show -mbranch-protection=standard; 32-bit ARM has none.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
build=$1 packages=$2
command -v hardening-check >/dev/null || { echo "FAIL: hardening-check (devscripts) is not installed (scripts/packages-test.txt)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for deb in "$packages"/*.deb; do
  dpkg-deb --extract "$deb" "$work/root"
done
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
for binary in "$build"/bin/pelvora-decode "$build"/bin/pelvora "$work"/root/usr/bin/*; do
  [ -e "$binary" ] || continue
  report=$(hardening-check "$binary") || true
  printf '%s\n' "$report"
  built=$build/bin/$(basename "$binary")
  while IFS= read -r line; do
    case $line in
      *": yes"*) ;;
      " Stack clash protection: unknown"*)
        producers=$(readelf --debug-dump=info "$built" 2>/dev/null | grep DW_AT_producer || true)
        [ -n "$producers" ] && ! grep -vq -- '-fstack-clash-protection' <<<"$producers" ||
          fail "$binary: no stack-clash protection in the build's debug information" ;;
      " Fortify Source functions: no, only unprotected functions found!")
        lines=$(readelf --debug-dump=line "$built" 2>/dev/null || true)
        grep -Eq 'stdio2\.h|string_fortified\.h' <<<"$lines" ||
          fail "$binary: no fortified wrappers in the build's debug information" ;;
      " Control flow integrity: no, not found!")
        # hardening-check (Debian 12) looks for x86's marks only: elsewhere the
        # build's own options tell
        case $(readelf --file-header "$built" | sed -n 's/^ *Machine: *//p') in
          AArch64)
            producers=$(readelf --debug-dump=info "$built" 2>/dev/null | grep DW_AT_producer || true)
            [ -n "$producers" ] && ! grep -vq -- '-mbranch-protection=standard' <<<"$producers" ||
              fail "$binary: no branch protection in the build's debug information" ;;
          ARM) echo "$binary: 32-bit ARM has no control-flow protection" ;;
          *) fail "$binary:$line" ;;
        esac ;;
      *) fail "$binary:$line" ;;
    esac
  done < <(tail -n +2 <<<"$report" | grep -v '^[[:space:]]*$')
done
exit "$status"
