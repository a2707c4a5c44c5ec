#!/usr/bin/env bash
# check_package.sh BUILD_DIR VERSION WINDOW [PACKAGES_DIR]: checks what each of
# the build's Debian packages (in PACKAGES_DIR, or made here) holds and
# depends on, that their programs are stripped with their symbols in the
# debug packages, and that `cmake --install --strip` installs the same files.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
build=$1 version=$2 window=$3
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${4:-}" ]; then
  cp "$4"/*.deb "$4"/*.ddeb "$work"
else
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
fi

# The files of each package, written out on purpose: not the build's lists.
decode_files=(./usr/bin/pelvora-decode
              ./usr/share/man/man1/pelvora-decode.1.gz ./usr/share/man/hu/man1/pelvora-decode.1.gz
              ./usr/share/bash-completion/completions/pelvora-decode
              ./usr/share/doc/pelvora-decode/copyright ./usr/share/doc/pelvora-decode/changelog.gz)
window_files=(./usr/bin/pelvora
              ./usr/share/man/man1/pelvora.1.gz ./usr/share/man/hu/man1/pelvora.1.gz
              ./usr/share/applications/hu.pelvora.kodok.desktop
              ./usr/share/metainfo/hu.pelvora.kodok.metainfo.xml
              ./usr/share/icons/hicolor/scalable/apps/hu.pelvora.kodok.svg
              ./usr/share/doc/pelvora/copyright ./usr/share/doc/pelvora/changelog.gz)
# the sizes a desktop asks for
for px in 16 22 24 32 48 64 128 256; do
  window_files+=(./usr/share/icons/hicolor/${px}x${px}/apps/hu.pelvora.kodok.png)
done
packages=(pelvora-decode)
[ "$window" = ON ] && packages+=(pelvora)

# exactly these packages, each with its debug package
expected_names=$(for p in "${packages[@]}"; do echo "${p}_${version}_amd64.deb"; echo "${p}-dbgsym_${version}_amd64.ddeb"; done | sort)
made=$(cd "$work" && ls -1 *.deb *.ddeb | sort)
[ "$made" = "$expected_names" ] || fail "made $(echo $made), expected $(echo $expected_names)"

for package in "${packages[@]}"; do
  deb=$work/${package}_${version}_amd64.deb
  ddeb=$work/${package}-dbgsym_${version}_amd64.ddeb
  dpkg-deb --field "$deb" Package Version Source Depends Recommends
  [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "$package: wrong version"
  [ "$(dpkg-deb --field "$deb" Source)" = pelvora ] || fail "$package: not from the source pelvora"
  if [ "$package" = pelvora ]; then files=("${window_files[@]}"); program=pelvora; else files=("${decode_files[@]}"); program=pelvora-decode; fi
  # exactly its files: one in the other package's place shows here
  contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
  wanted=$(printf '%s\n' "${files[@]}" | sort)
  if [ "$contents" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$contents") >&2 || true
    fail "$package holds other files than expected"
  fi
  depends=$(dpkg-deb --field "$deb" Depends)
  recommends=$(dpkg-deb --field "$deb" Recommends)
  # only what is really needed: Qt's X11 plugin is in libqt6gui6
  grep -q qt6-qpa-plugins <<<"$depends" && fail "$package: Depends names qt6-qpa-plugins: $depends"
  # neither needs the other
  grep -Eq '(^|[ ,])pelvora' <<<"$depends $recommends" && fail "$package depends on a package of its own source: $depends $recommends"
  if [ "$package" = pelvora ]; then
    for needed in libqt6widgets6 libqt6gui6 libjpeg62-turbo fonts-liberation2; do
      grep -q "$needed" <<<"$depends" || fail "pelvora: Depends lacks $needed: $depends"
    done
    grep -q qt6-wayland <<<"$recommends" || fail "pelvora: Recommends lacks qt6-wayland: $recommends"
  else
    # the command line needs the C and C++ libraries, neither Qt nor the window's face
    grep -Eq 'qt6|fonts-|jpeg|xcb' <<<"$depends $recommends" && fail "pelvora-decode depends on: $depends $recommends"
    [ -z "$recommends" ] || fail "pelvora-decode recommends: $recommends"
  fi

  # a stripped program, and its symbols in the debug package, by build id
  dpkg-deb --extract "$deb" "$work/root"
  dpkg-deb --extract "$ddeb" "$work/debug"
  [ "$(dpkg-deb --field "$ddeb" Depends)" = "$package (= $version)" ] || fail "$package's debug package depends on: $(dpkg-deb --field "$ddeb" Depends)"
  binary=$work/root/usr/bin/$program
  file "$binary" | grep -q ', stripped' || fail "$program is not stripped"
  id=$(readelf -n "$binary" | awk '/Build ID/ {print $3}')
  [ -n "$id" ] || fail "$program has no build id"
  symbols=$work/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -f "$symbols" ] || fail "no debug symbols for $program at ${symbols#$work/debug}"
  if [[ $build_type == @(Debug|RelWithDebInfo) ]]; then
    readelf -S "$symbols" 2>/dev/null | grep -q '\.debug_info' || fail "the debug file of $program has no .debug_info"
  else
    echo "$program: a ${build_type:-plain} build has no debug information to check (the packages are built RelWithDebInfo)"
  fi
  echo "$program: $(stat -c %s "$binary") bytes, symbols $(stat -c %s "$symbols") bytes"
  echo "packages: $(stat -c %s "$deb") bytes $(basename "$deb"), $(stat -c %s "$ddeb") bytes $(basename "$ddeb")"
done

# what is packed runs: the decoder, extracted
[ "$("$work/root/usr/bin/pelvora-decode" A475)" = "$(printf 'A475\tÉrték: 4.70 uF  10V')" ] || fail "the packed decoder"

# `cmake --install --strip` puts the packages' files under its prefix, the same
# bytes; the packed programs differ only by the link to their debug file
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
installed=$(cd "$prefix" && find . ! -type d | sort)
packed=$(cd "$work/root/usr" && find . ! -type d | sort)
if [ "$installed" != "$packed" ]; then
  diff <(echo "$packed") <(echo "$installed") >&2 || true
  fail "cmake --install --strip installs other files than the packages hold"
fi
while IFS= read -r path; do
  packed_file=$work/root/usr/$path
  if [[ $path == ./bin/* ]]; then
    objcopy --remove-section=.gnu_debuglink "$packed_file" "$work/unlinked"
    packed_file=$work/unlinked
  fi
  cmp -s "$packed_file" "$prefix/$path" || fail "cmake --install --strip installs another $path than the package"
done <<<"$installed"
echo "cmake --install --strip: the packages' $(wc -l <<<"$installed") files"
