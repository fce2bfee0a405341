#!/usr/bin/env bash
# Starts the game in a real window, clicks in it, resizes it and closes it; then tries the starts that must be
# refused. Needs a display: run it under xvfb-run.
set -euo pipefail
game=${1:?usage: play_with_mouse.sh GAME}
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
    echo "play_with_mouse: $1" >&2
    cat "$folder/log" >&2
    exit 1
}

# refused WORDS COMMAND...: the command fails, and its last line holds the words.
refused() {
    local words=$1 output
    shift
    if output=$(timeout 60 "$@" 2>&1); then fail "'$*' was not refused"; fi
    tail -n 1 <<<"$output" | grep -q -- "$words" || fail "'$*' answered: $output"
}

play() {
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" >"$folder/log" 2>&1 &
    pid=$!
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tovrenhal$') || fail "no window opened"

    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    ((HEIGHT > WIDTH)) || fail "the window is not portrait: $WIDTH x $HEIGHT"

    sleep 2
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
    xdotool windowsize "$window" 900 700 sleep 1 mousemove --window "$window" 450 350 click 1 sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
    refused "$folder/data" "$game" --data-dir "$folder/data"

    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
    pid=
}

SDL_RENDER_DRIVER=software play
SDL_RENDER_DRIVER=opengl play

refused "--nonsense" "$game" --nonsense
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data-dir "$folder/data"
refused "/dev/null/data" "$game" --data-dir /dev/null/data
echo "The game opened, ran and closed in a real window."
