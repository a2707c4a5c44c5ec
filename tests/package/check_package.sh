#!/usr/bin/env bash
# check_package.sh BUILD_DIR VERSION WINDOW: builds the Debian package and
# checks what it holds, what it depends on, and that its programs are
# stripped, with their symbols in the debug package.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
build=$1 version=$2 window=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends Maintainer
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "wrong version"
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(./usr/bin/pelvora-decode
          ./usr/share/man/man1/pelvora-decode.1.gz ./usr/share/man/hu/man1/pelvora-decode.1.gz
          ./usr/share/bash-completion/completions/pelvora-decode
          ./usr/share/doc/pelvora/copyright ./usr/share/doc/pelvora/changelog.gz)
if [ "$window" = ON ]; then
  expected+=(./usr/bin/pelvora
             ./usr/share/man/man1/pelvora.1.gz ./usr/share/man/hu/man1/pelvora.1.gz
             ./usr/share/applications/hu.pelvora.kodok.desktop
             ./usr/share/metainfo/hu.pelvora.kodok.metainfo.xml
             ./usr/share/icons/hicolor/scalable/apps/hu.pelvora.kodok.svg)
  # the sizes a desktop asks for, written out on purpose: not the build's list
  for px in 16 22 24 32 48 64 128 256; do
    expected+=(./usr/share/icons/hicolor/${px}x${px}/apps/hu.pelvora.kodok.png)
  done
fi
for path in "${expected[@]}"; do
  grep -qx "$path" <<<"$contents" || fail "missing from the package: $path"
done
depends=$(dpkg-deb --field "$deb" Depends)
recommends=$(dpkg-deb --field "$deb" Recommends)
# only what is really needed: Qt's X11 plugin is in libqt6gui6
grep -q qt6-qpa-plugins <<<"$depends" && fail "Depends names qt6-qpa-plugins: $depends"
if [ "$window" = ON ]; then
  for needed in libqt6widgets6 libqt6gui6 libjpeg62-turbo fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
  done
  grep -q qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
else
  # a build without the window needs neither Qt nor its face
  grep -Eq 'qt6|fonts-' <<<"$depends $recommends" && fail "a window-less package depends on: $depends $recommends"
fi

# stripped programs, and their symbols in the debug package, by build id
dpkg-deb --extract "$deb" "$work/root"
ddeb=$(ls "$work"/*.ddeb 2>/dev/null) || fail "no debug package"
dpkg-deb --extract "$ddeb" "$work/debug"
programs=(pelvora-decode)
[ "$window" = ON ] && programs+=(pelvora)
for program in "${programs[@]}"; do
  binary=$work/root/usr/bin/$program
  file "$binary" | grep -q ', stripped' || fail "$program is not stripped"
  id=$(readelf -n "$binary" | awk '/Build ID/ {print $3}')
  [ -n "$id" ] || fail "$program has no build id"
  symbols=$work/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -f "$symbols" ] || fail "no debug symbols for $program at ${symbols#$work/debug}"
  readelf -S "$symbols" 2>/dev/null | grep -q '\.debug_info' || fail "the debug file of $program has no .debug_info"
  echo "$program: $(stat -c %s "$binary") bytes, symbols $(stat -c %s "$symbols") bytes"
done
echo "packages: $(stat -c %s "$deb") bytes $(basename "$deb"), $(stat -c %s "$ddeb") bytes $(basename "$ddeb")"

# what is packed runs: the decoder, extracted
[ "$("$work/root/usr/bin/pelvora-decode" A475)" = "$(printf 'A475\tÉrték: 4.70 uF  10V')" ] || fail "the packed decoder"
