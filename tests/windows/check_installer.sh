#!/usr/bin/env bash
# check_installer.sh INSTALLER: run by run_on_xvfb.sh, in its Wine session.
# The installer asks for no administrator, installs silently (/S) into the
# user's own programs folder with a Start-menu shortcut and an "Apps &
# features" entry, the installed programs run, and the silent uninstall
# leaves the user's folders and registry as they were.
set -euo pipefail
installer=$(realpath "$1")
export WINEDEBUG=-all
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

"$wine" "$installer" /S || fail "the silent install failed"
"$wineserver" -w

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

"$wine" "$installed/uninstall.exe" /S || fail "the silent uninstall failed"
"$wineserver" -w
# The uninstaller runs from a copy in the user's temporary folder, which
# Windows deletes at the next restart: one is simulated.
"$wine" wineboot --restart >/dev/null 2>&1
"$wineserver" -w
snapshot after
diff "$work/before.files" "$work/after.files" >&2 || fail "the uninstall left files behind (above)"
diff "$work/before.txt" "$work/after.txt" >&2 || fail "the uninstall left registry values behind (above)"

# While the program runs it holds its file: neither the uninstaller nor a
# second install may change anything then. Installed into a folder without
# blanks, so that `_?=` (the uninstaller run in place, its status its own
# rather than its copy's) can name it as NSIS reads it.
other='C:\pelvora-running'
other_unix=$(unix_path "$other")
[[ ! -e $other_unix ]] || fail "$other_unix is there before the installation"
cleanup_other() {
    "$wine" reg delete "$key" /f >/dev/null 2>&1 || true
    rm -rf "$other_unix" "$start_menu/Pelvora kódok.lnk"
    cleanup
}
trap cleanup_other EXIT
"$wine" "$installer" /S "/D=$other" || fail "the silent install into $other failed"
"$wineserver" -w
state() {
    (cd "$other_unix" && find . -type f -exec md5sum {} + | LC_ALL=C sort)
    "$wine" reg query "$key" 2>/dev/null | tr -d '\r'
}
state >"$work/running.before"
"$wine" "$other_unix/pelvora.exe" &
running=$!
# at most 20 s; timeout leaves nothing behind (a sleeping watchdog would hold
# the test's output open, and ctest would wait for it)
timeout 20 xdotool search --sync --name '^Pelvora kódok$' >/dev/null || fail "the installed pelvora.exe showed no window"
status=0
"$wine" "$other_unix/uninstall.exe" /S "_?=$other" || status=$?
((status == 2)) || fail "the uninstall with the program running ended with status $status"
status=0
"$wine" "$installer" /S "/D=$other" || status=$?
((status == 2)) || fail "the install with the program running ended with status $status"
state | diff "$work/running.before" - >&2 || fail "a refused run changed the installation (above)"
"$wine" taskkill /im pelvora.exe >/dev/null 2>&1 # its window closed, as a user closes it
wait "$running" || fail "pelvora.exe, closed, ended with status $?"
"$wine" "$other_unix/uninstall.exe" /S "_?=$other" || fail "the uninstall after closing failed"
# in place the uninstaller cannot delete itself: that alone stays
listing=$(cd "$other_unix" && find . | LC_ALL=C sort | tr '\n' ' ')
[[ $listing == '. ./uninstall.exe ' ]] || fail "after the uninstall, $other holds: $listing"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall left $key"
echo "installed, listed, run, refused while running and removed: $(basename "$installer")"
