#!/usr/bin/env bash
# A file of the device that stops the game before its window opens is named in a box the player sees, not only
# on the standard error, and the game ends once the box is closed. Under Xvfb the box is the library's own, drawn
# with the X server's core fonts; without them it would hand over to a desktop helper, which a bare Xvfb lacks.
set -euo pipefail
game=$1
if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"; fi
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
    echo "damage_in_a_box: $1" >&2
    exit 1
}

for tool in xwininfo xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing: install the packages of tools/packages.txt"
done

# The box's window, once it is there; none when the game has ended. A window that closes while the tree is read
# makes xwininfo fail, and the next look sees it as it is.
box() {
    for _ in $(seq 120); do
        window=$(xwininfo -root -tree | awk '/"File error"/ { print $1; exit }')
        [[ -n $window ]] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.5
    done
    return 1
}

# start DEVICE: the game on that folder, in the background.
start() {
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$1" >"$1.log" 2>&1 &
    pid=$!
}

for file in preferences.json services/services.sqlite; do
    device=$folder/$(basename "$file")
    mkdir -p "$device/$file"
    start "$device"
    box || fail "no box named $file: $(tail -n 1 "$device.log")"
    xdotool key --window "$window" Return 2>/dev/null
    status=0
    wait "$pid" || status=$?
    pid=
    ((status != 0)) || fail "the game stopped by $file answered success"
    tail -n 1 "$device.log" | grep -qF "$device/$file" || fail "the error does not name $file: $(tail -n 1 "$device.log")"
done
