#!/usr/bin/env bash
# check_console.sh EXE WINEPREFIX: pelvora-decode.exe on a console, as a person
# types at it: each answer shows at once, accents both ways intact. tmux is
# the terminal; Wine makes it the program's console.
set -euo pipefail
exe=$(realpath "$1")
export WINEPREFIX=$(realpath "$2") WINEDEBUG=-all
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed (scripts/packages-test.txt)" >&2; exit 1; }
work=$(mktemp -d)
export TMUX_TMPDIR=$work # a tmux server of its own
# one server for each run, so that no run waits on another's ending
runs=0
t() { tmux -L "run$runs" "$@"; }
trap 'for ((i = 1; i <= runs; ++i)); do tmux -L "run$i" kill-server 2>/dev/null || true; done; rm -rf "$work"' EXIT

screen() { t capture-pane -p -t console; }
# waits until a line on the screen starts with $1, for at most 20 s (the
# screen shows a tab as spaces)
wait_for() {
    for _ in $(seq 200); do
        screen | sed 's/  */ /g' | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "FAIL: the console never showed: $1" >&2
    screen >&2
    exit 1
}

status=0
run() { # ARGUMENTS… ; then lines to type come from the caller
    runs=$((runs + 1))
    # the pane stays, with the exit status, if the program ends early
    t new-session -d -s console -x 160 -y 20 \
        sh -c 'LC_ALL=C.UTF-8 "$0" "$@"; echo "exit status $?"; sleep 60' "$wine" "$exe" "$@"
    # Wine's console takes the terminal out of line mode once it is up; keys
    # typed before that are the terminal's, not the program's
    local tty
    tty=$(t display -p -t console '#{pane_tty}')
    for _ in $(seq 300); do
        stty -F "$tty" -a 2>/dev/null | grep -qw -- -icanon && return 0
        sleep 0.1
    done
    echo "FAIL: Wine's console did not start" >&2
    exit 1
}

# each line's answer before the next is typed: nothing waits for the end of input
run
t send-keys -t console 'A475' Enter
wait_for 'A475 Érték: 4.70 uF 10V'
t send-keys -t console 'É475' Enter
wait_for 'pelvora-decode: 2. sor: „É475”: az 1. karakter („É”) nem feszültségbetű'

run --encode -
t send-keys -t console '4,7 µF A' Enter
wait_for 'A475 Érték: 4.70 uF 10V'
echo "console: answers at once, accents intact both ways"
exit "$status"
