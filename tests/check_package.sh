#!/usr/bin/env bash
# check_package.sh BUILD_DIR: builds the Debian package and checks what it holds.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/*.deb)
dpkg-deb --field "$deb" Package Version Depends
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/pelvora ./usr/bin/pelvora-decode \
            ./usr/share/applications/hu.pelvora.kodok.desktop \
            ./usr/share/metainfo/hu.pelvora.kodok.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/hu.pelvora.kodok.png; do
  grep -qx "$path" <<<"$contents" || { echo "missing from the package: $path" >&2; exit 1; }
done
[ "$(dpkg-deb --field "$deb" Version)" = 1.0.0.0 ] || { echo "wrong version" >&2; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo fonts-liberation2 qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done
# what is packed runs: the decoder, extracted
dpkg-deb --extract "$deb" "$work/root"
[ "$("$work/root/usr/bin/pelvora-decode" A475)" = "$(printf 'A475\tÉrték: 4.70 uF  10V')" ]
