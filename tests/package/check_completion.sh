#!/usr/bin/env bash
# check_completion.sh BUILD_DIR PREFIX: installed, the completion is found
# by bash-completion's own loader and completes the options.
set -euo pipefail
# the same on every machine: tools speak English, numbers take a full stop
export LC_ALL=C.UTF-8
build=$1 prefix=$2
loader=/usr/share/bash-completion/bash_completion
[ -r "$loader" ] || { echo "FAIL: bash-completion is not installed (scripts/packages-test.txt)" >&2; exit 1; }
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
trap 'rm -rf "$prefix"' EXIT
# where bash-completion looks: XDG_DATA_DIRS/bash-completion/completions
XDG_DATA_DIRS=$prefix/share PATH=$prefix/bin:/usr/bin:/bin bash --norc --noprofile -c '
  set -u
  source '"$loader"'
  fail() { echo "FAIL: $*" >&2; exit 1; }
  __load_completion pelvora-decode || fail "bash-completion did not load it"
  complete -p pelvora-decode
  complete_words() {
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _pelvora_decode pelvora-decode "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    echo "${COMPREPLY[*]}"
  }
  got=$(complete_words pelvora-decode --enc)
  [[ $got == --encode || $got == --encode= ]] || fail "--enc completes to \"$got\""
  echo "--enc: $got"
  got=$(complete_words pelvora-decode --)
  [[ " $got " == *" --help "* && " $got " == *" --version "* ]] || fail "-- completes to \"$got\""
  echo "--: $got"
  # after "--" only markings follow
  got=$(complete_words pelvora-decode -- --he)
  [ -z "$got" ] || fail "after --, --he completes to \"$got\""
'
