#!/usr/bin/env bash
# check_installer.sh INSTALLER: run by run_on_xvfb.sh, in its Wine session.
# The installer asks for no administrator, installs silently (/S) into the
# user's own programs folder with a Start-menu shortcut and an "Apps &
# features" entry, and the installed programs run. While the window is open,
# every way of starting the uninstaller it registers (silent or not, with or
# without `_?=`) and the installer itself end with a non-zero status and
# change nothing; once it is closed, each way ends with 0 and leaves the
# user's folders and registry as they were, without a restart; an earlier
# uninstaller's copy left behind goes at the next install.
set -euo pipefail
installer=$(realpath "$1")
export WINEDEBUG=-all
# Wine's menu builder would copy the shortcut into the real home's menus
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
wine=${PELVORA_WINE:-/usr/lib/wine/wine64}
wineserver=${PELVORA_WINESERVER:-/usr/lib/wine/wineserver}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\hu.pelvora.kodok'
work=$(mktemp -d)
fail() {
    echo "$*" >&2
    exit 1
}

# the manifest Windows reads before it starts the installer
level=$(grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$installer" | head -n1)
[[ $level == 'requestedExecutionLevel level="asInvoker"' ]] || fail "the installer asks for: ${level:-nothing}"

unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { "$wine" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
local_app_data=$(unix_path "$(windows_variable LOCALAPPDATA)")
start_menu="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs"
profile=$(unix_path "$(windows_variable USERPROFILE)")
installed="$local_app_data/Programs/Pelvora kódok"
[[ -d $profile && -d $local_app_data ]] || fail "no user profile under $WINEPREFIX"
[[ ! -e $installed ]] || fail "$installed is there before the installation"
# the build's prefix is shared by every test: a failed run takes away what it installed
cleanup() {
    if [[ -e $installed ]]; then
        "$wine" reg delete "$key" /f >/dev/null 2>&1 || true
        rm -rf "$installed" "$start_menu/Pelvora kódok.lnk"
    fi
    [[ -z ${temp:-} ]] || rm -rf "$temp"/hu.pelvora.kodok.uninstall.*
    rm -rf "$work"
}
trap cleanup EXIT

# what the user's side of the prefix holds; Wine rewrites its registry files
# as it runs, so the uninstall keys are compared rather than the files
snapshot() {
    (cd "$profile" && find . | LC_ALL=C sort) >"$work/$1.files"
    "$wine" reg export 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$work/$1.reg" /y >/dev/null 2>&1 ||
        : >"$work/$1.reg"
    iconv -f UTF-16 -t UTF-8 "$work/$1.reg" 2>/dev/null | tr -d '\r' >"$work/$1.txt" || : >"$work/$1.txt"
}
# Windows always has the Uninstall key; a fresh Wine prefix not, and the
# uninstaller rightly leaves the parent of its own key alone
"$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /f >/dev/null 2>&1 ||
    fail "could not create the Uninstall key"
snapshot before

# a copy an earlier uninstall left (the machine switched off before it went):
# the next install takes it away
temp=$(unix_path "$(windows_variable TEMP)")
copies() { find "$temp" -maxdepth 1 -name 'hu.pelvora.kodok.uninstall.*' | tr '\n' ' '; }
mkdir -p "$temp/hu.pelvora.kodok.uninstall.4242"
echo left >"$temp/hu.pelvora.kodok.uninstall.4242/uninstall.exe"

"$wine" "$installer" /S || fail "the silent install failed"
"$wineserver" -w
[[ -z $(copies) ]] || fail "the install left an earlier uninstaller's copy: $(copies)"

listing=$(cd "$installed" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
[[ $listing == './LICENC.txt ./OLVASSEL.txt ./pelvora-decode.exe ./pelvora.exe ./uninstall.exe ' ]] ||
    fail "installed: $listing"
[[ -f "$start_menu/Pelvora kódok.lnk" ]] || fail "no shortcut in $start_menu"
"$wine" reg export "$key" "$work/entry.reg" /y >/dev/null 2>&1 || fail "no $key"
entry=$(iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r')
folder='C:\\users\\'"${profile##*/}"'\\AppData\\Local\\Programs\\Pelvora kódok'
for line in '"DisplayName"="Pelvora kódok"' '"DisplayVersion"="1.0.0.0"' '"Publisher"="Pelvora"' \
    '"UninstallString"="\"'"$folder"'\\uninstall.exe\""' \
    '"QuietUninstallString"="\"'"$folder"'\\uninstall.exe\" /S"' '"DisplayIcon"="'"$folder"'\\pelvora.exe"'; do
    grep -qxF "$line" <<<"$entry" || fail "the entry lacks $line:"$'\n'"$entry"
done
# Wine's own "Apps & features" lists it
"$wine" uninstaller --list 2>/dev/null | grep -q '^hu\.pelvora\.kodok|||' || fail "not listed by uninstaller"

out=$(cd "$installed" && LC_ALL=C "$wine" ./pelvora-decode.exe A475 | tr -d '\r')
[[ $out == $'A475\tÉrték: 4.70 uF  10V' ]] || fail "the installed pelvora-decode.exe printed: $out"

# the registered command, as a caller runs it: its value, unescaped
registered() {
    sed -n 's/^"'"$1"'"="\(.*\)"$/\1/p' <<<"$entry" | sed 's/\\"/"/g; s/\\\\/\\/g'
}
quiet=$(registered QuietUninstallString)
interactive=$(registered UninstallString)
[[ -n $quiet && -n $interactive ]] || fail "no uninstall commands in:"$'\n'"$entry"
folder_windows=${folder//\\\\/\\}
# A command line as Windows would start it: the quoted program, then the
# rest split at blanks, which Wine joins again with one blank each, unquoted
# (as `_?=` must be, blanks and all).
run_windows() {
    local program=${1#\"}
    program=${program%%\"*}
    local rest=${1#\""$program"\"}
    local -a words
    read -ra words <<<"$rest"
    "$wine" "$program" "${words[@]}"
}
# the uninstaller's window (its question, its pages), answered by the key
# a user would press
answer_dialog() {
    local key=$1 found
    found=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pelvora kódok eltávolítása' | head -n1) ||
        return 1
    xdotool windowfocus --sync "$found" key "$key"
}

state() {
    (cd "$installed" && find . -type f -exec md5sum {} + | LC_ALL=C sort)
    "$wine" reg query "$key" 2>/dev/null | tr -d '\r'
}
state >"$work/running.before"
"$wine" "$installed/pelvora.exe" &
running=$!
# at most 20 s; timeout leaves nothing behind (a sleeping watchdog would hold
# the test's output open, and ctest would wait for it)
timeout 20 xdotool search --sync --name '^Pelvora kódok$' >/dev/null || fail "the installed pelvora.exe showed no window"
for command in "$quiet" "$quiet _?=$folder_windows"; do
    status=0
    run_windows "$command" || status=$?
    ((status == 2)) || fail "$command, with the program running, ended with status $status"
done
# not silent, it asks for the window to be closed; Cancel
status=0
run_windows "$interactive" & asked=$!
answer_dialog Escape || fail "$interactive asked nothing"
wait "$asked" || status=$?
((status == 2)) || fail "$interactive, with the program running and cancelled, ended with status $status"
status=0
"$wine" "$installer" /S || status=$?
((status == 2)) || fail "the install with the program running ended with status $status"
state | diff "$work/running.before" - >&2 || fail "a refused run changed the installation (above)"
"$wine" taskkill /im pelvora.exe >/dev/null 2>&1 # its window closed, as a user closes it
wait "$running" || fail "pelvora.exe, closed, ended with status $?"

# Each way again with the window closed: status 0, and nothing left, the
# uninstaller's temporary copy included, without a restart.
gone() {
    # the copy that removes the uninstaller and its folder, once it has ended
    for _ in $(seq 100); do
        [[ -e $installed ]] || break
        sleep 0.1
    done
    [[ ! -e $installed ]] || fail "after $1, $installed holds: $(cd "$installed" && find . | tr '\n' ' ')"
    [[ ! -e "$start_menu/Pelvora kódok.lnk" ]] || fail "after $1, the shortcut is still there"
    "$wine" reg query "$key" >/dev/null 2>&1 && fail "after $1, $key is still there"
    # the copy retries once a second until it has ended
    for _ in $(seq 100); do
        [[ -n $(copies) ]] || break
        sleep 0.2
    done
    [[ -z $(copies) ]] || fail "after $1, the uninstaller's copy is still there: $(copies)"
    return 0
}
run_windows "$quiet" || fail "$quiet ended with status $?"
gone "$quiet"
"$wine" "$installer" /S || fail "the second silent install failed"
run_windows "$quiet _?=$folder_windows" || fail "$quiet _?=… ended with status $?"
gone "$quiet _?=…"
"$wine" "$installer" /S || fail "the third silent install failed"
status=0
run_windows "$interactive" & asked=$!
answer_dialog Return || fail "$interactive did not ask to confirm"
# its progress page, then Close ("Bezárás") once it is done
for _ in $(seq 40); do
    kill -0 "$asked" 2>/dev/null || break
    sleep 0.5
    answer_dialog Return 2>/dev/null || true
done
wait "$asked" || status=$?
((status == 0)) || fail "$interactive ended with status $status"
gone "$interactive"

"$wineserver" -w
snapshot after
diff "$work/before.files" "$work/after.files" >&2 || fail "the uninstall left files behind (above)"
diff "$work/before.txt" "$work/after.txt" >&2 || fail "the uninstall left registry values behind (above)"
echo "installed, listed, run, refused while running and removed every way: $(basename "$installer")"
