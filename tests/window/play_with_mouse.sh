#!/usr/bin/env bash
# Plays the game in a real window with the mouse, as a new player would: answers the download question, places
# pieces in the first lesson, wins it, moves on, closes the game and comes back to the same lesson. It reads
# what happened from the analytics events that the game sends to its services, not from the pictures. Then it
# opens the other renderer, resizes the window, and tries the starts that must be refused.
# Needs a display: run it under xvfb-run.
set -euo pipefail
game=${1:?usage: play_with_mouse.sh GAME}
folder=$(mktemp -d)
pid=
services=
window=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; [[ -z $services ]] || kill "$services" 2>/dev/null; rm -rf "$folder"' EXIT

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

start_services() {
    "$(dirname "$game")/tovrenhal-services" --data-dir "$folder/cloud" --port 0 >"$folder/services" 2>&1 &
    services=$!
    for _ in $(seq 100); do
        url=$(grep -so 'http://[0-9.:]*' "$folder/services" || true)
        [[ -z $url ]] || return 0
        sleep 0.3
    done
    fail "the services did not start: $(cat "$folder/services")"
}

# count EVENT [STAGE]: how many such events the game has sent, for that stage if one is named.
count() {
    curl -fsS "$url/events" | sed 's/},{"message"/}\n{"message"/g' | grep "\"event_name\":\"$1\"" |
        grep -c "${2:+\"name\":\"stage_number\",\"value\":\"$2\"}" || true
}

# await SECONDS EVENT [STAGE] [EXPECTED]: waits until the count of the events reaches EXPECTED (1 by default).
await() {
    local until=$((SECONDS + $1))
    while ((SECONDS < until)); do
        (($(count "$2" "${3:-}") >= ${4:-1})) && return 0
        sleep 0.5
    done
    return 1
}

open_game() {
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" "$@" >"$folder/log" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tovrenhal$') || fail "no window opened"
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    ((HEIGHT > WIDTH)) || fail "the window is not portrait: $WIDTH x $HEIGHT"
}

close_game() {
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
    pid=
}

# The window's point of a point of the game's 1080 x 2160 screen, counted from its top left corner. The
# picture keeps its proportions in the middle of the window.
point() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 1080 < h / 2160 ? w / 1080 : h / 2160
        printf "%d %d\n", int((w - int(1080 * s + 0.5)) / 2 + x * s), int((h - int(2160 * s + 0.5)) / 2 + y * s) }'
}

tap() {
    xdotool mousemove --window "$window" $(point "$1" "$2") click 1
}

# drag X1 Y1 X2 Y2: presses, moves in small steps as a hand would, and lets go.
drag() {
    local from to step
    read -ra from < <(point "$1" "$2")
    read -ra to < <(point "$3" "$4")
    xdotool mousemove --window "$window" "${from[@]}" sleep 0.2 mousedown 1 sleep 0.3
    for step in $(seq 15); do
        xdotool mousemove --window "$window" $((from[0] + (to[0] - from[0]) * step / 15)) \
            $((from[1] + (to[1] - from[1]) * step / 15)) sleep 0.03
    done
    xdotool sleep 0.3 mouseup 1 sleep 1
}

# The three offers of the shop, and points to let go of a piece at: it lands higher, since it floats above the
# finger, on either side of the monsters' way down the middle and clear of the other pieces.
offers=("200 1830" "540 1830" "880 1830")
places=("420 1300" "680 1550" "420 1600" "680 1250")

play_first_lesson() {
    sleep 5
    (($(count user_data) == 0)) || fail "the game went on before the download question was answered"
    local until=$((SECONDS + 40))
    until (($(count user_data) > 0)); do
        ((SECONDS < until)) || fail "a tap on the download question did not start the game"
        tap 743 1330
        sleep 2
    done
    await 30 match_start 1 || fail "the first lesson did not begin"

    # The teacher's words: a tap finishes a line, the next one goes on.
    for _ in $(seq 8); do
        tap 540 1080
        sleep 0.7
    done

    # Pieces until the wave may start, then again before each wave, until the lesson is won. A tap on the field
    # finishes any words that are still there.
    local placed=0
    until=$((SECONDS + 150))
    until (($(count match_end 1) > 0)); do
        ((SECONDS < until)) || fail "the first lesson was not won: the pieces were not placed or the wave did not start"
        tap 540 1080
        sleep 0.7
        drag ${offers[placed % 3]} ${places[placed % 4]}
        tap 540 1900
        sleep 0.5
        tap 720 1940
        placed=$((placed + 1))
        sleep 2
    done

    # The result's button leads to the second lesson.
    until=$((SECONDS + 30))
    until (($(count match_start 2) > 0)); do
        ((SECONDS < until)) || fail "the button on the result did not lead to the next lesson"
        tap 540 1346
        sleep 2
    done
}

start_services
SDL_RENDER_DRIVER=software open_game --services "$url"
play_first_lesson
close_game

# Coming back: the same device starts where it left off, asking nothing.
SDL_RENDER_DRIVER=software open_game --services "$url"
await 40 match_start 2 2 || fail "the game did not come back to the second lesson"
(($(count match_start 1) == 1)) || fail "the game came back to the first lesson"

xdotool windowsize "$window" 900 700 sleep 1
tap 540 1080
sleep 1
refused "$folder/data" "$game" --data-dir "$folder/data"
close_game

# The other renderer: the game opens, takes clicks and closes.
SDL_RENDER_DRIVER=opengl open_game --services "$url"
sleep 2
tap 540 1080
close_game

refused "--nonsense" "$game" --nonsense
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data-dir "$folder/data"
refused "/dev/null/data" "$game" --data-dir /dev/null/data
echo "The game was played with the mouse in a real window."
