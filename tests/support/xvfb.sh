# Sourced by a test script: start_xvfb FOLDER [WxHxD] starts an X server of
# the test's own (its number from -displayfd, its log in FOLDER), exports
# DISPLAY and leaves its pid in $xvfb; stop_xvfb ends it.
xvfb=
start_xvfb() {
    local folder=$1 screen=${2:-1024x768x24} displayfd
    exec {displayfd}>"$folder/display"
    Xvfb -displayfd "$displayfd" -screen 0 "$screen" -nolisten tcp -noreset >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    exec {displayfd}>&-
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        sleep 0.05
    done
    DISPLAY=:$(head -n1 "$folder/display")
    export DISPLAY
}
stop_xvfb() {
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
    xvfb=
}
