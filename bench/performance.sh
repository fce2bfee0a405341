#!/usr/bin/env bash
# Measures the game's speed and memory and holds each figure against its mark: the benchmarks of
# tovrenhal-bench, then the release game in a window under Xvfb. docs/performance.md explains the figures.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/common.sh

usage() {
    cat <<'EOF'
usage: bench/performance.sh [--keep DIR]

Builds the release, runs every benchmark, then starts the game in a window under Xvfb for the first frame,
the processor on the still download question, the resident memory in the first lesson and the processor time
while the window is hidden, and again for a returning player in the lobby at rest (the median of three windows)
and in a play. Prints a table of figures and marks, and fails when one misses its mark.

  --keep DIR   keep the raw results there (the benchmarks' JSON, the game's log, the window's figures)
  --help       this text
EOF
}

# open_window GAME DATA LOG: starts the game on that data folder, drawn by the processor and without sound, and
# waits for its window. Sets pid, which the callers' traps read, and the caller's window, WIDTH and HEIGHT.
open_window() {
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$1" --data-dir "$2" >"$3" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tovrenhal$') || fail "no window opened"
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
}

# Runs inside xvfb-run: window_figures GAME OUT. Writes "name value" lines to OUT.
window_figures() {
    local game=$1 out=$2 window WIDTH HEIGHT
    # Not local: the trap reads them at the end.
    data=$(mktemp -d)
    pid=
    trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT
    open_window "$game" "$data/device" "$out.log"

    local first=
    for _ in $(seq 100); do
        first=$(sed -n 's/^The first frame was shown \([0-9.]*\) s.*/\1/p' "$out.log")
        [[ -n $first ]] && break
        sleep 0.1
    done
    echo "first_frame_s ${first:-nan}" >>"$out"

    # The download question stands still.
    sleep 5
    echo "question_cpu_percent $(cpu_percent "$pid" 10)" >>"$out"

    # A new player accepts the download and comes to the first lesson. The button is at 725,1312 of the
    # 1080 x 2160 screen; taps there during the lesson only move it on.
    for _ in $(seq 8); do
        xdotool mousemove --window "$window" $((725 * WIDTH / 1080)) $((1312 * HEIGHT / 2160)) click 1
        sleep 1.5
    done
    sleep 5
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself: $(tail -n 5 "$out.log")"
    echo "resident_MiB $(awk '/^VmRSS/ {print $2 / 1024}' "/proc/$pid/status")" >>"$out"
    echo "peak_resident_MiB $(awk '/^VmHWM/ {print $2 / 1024}' "/proc/$pid/status")" >>"$out"
    echo "graphics_drivers $(grep -c -E '_dri\.so|libLLVM|libGLX_' "/proc/$pid/maps" || true)" >>"$out"

    echo "shown_cpu_percent $(cpu_percent "$pid" 10)" >>"$out"
    # A window manager minimises; under bare Xvfb there is none, and the window is only unmapped.
    xdotool windowminimize "$window" 2>/dev/null || true
    xdotool windowunmap "$window"
    sleep 1
    echo "hidden_cpu_percent $(cpu_percent "$pid" 10)" >>"$out"
    xdotool windowmap "$window"
    sleep 1
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
    pid=
}

# Runs inside xvfb-run: returning_figures GAME DEVICE OUT. A player past the lessons comes to the lobby, then
# plays its stage with the wave under way. Appends "name value" lines to OUT.
returning_figures() {
    local game=$1 device=$2 out=$3 window WIDTH HEIGHT
    pid=
    trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null' EXIT
    open_window "$game" "$device" "$out.returning.log"
    # tap X Y: a point of the 1080 x 2160 screen, from its top left.
    tap() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 2160)) click 1; }

    # The lobby's entrance is over by then. A single window of it is at the mercy of what else the machine does,
    # so its figure is the median of three.
    sleep 8
    local windows
    windows=$(for _ in 1 2 3; do cpu_percent "$pid" 10; done)
    echo "lobby_cpu_percent $(sort -n <<<"$windows" | sed -n 2p)" >>"$out"
    echo "lobby_cpu_windows $(paste -sd / <<<"$windows")" >>"$out"
    # Play; the four placements go to the bin; the wave starts.
    tap 540 1846
    sleep 3
    for _ in 1 2 3 4; do
        tap 210 2000
        sleep 1
    done
    tap 540 1905
    sleep 2
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself: $(tail -n 5 "$out.returning.log")"
    echo "play_cpu_percent $(cpu_percent "$pid" 10)" >>"$out"
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not close cleanly"
    pid=
}

# cpu_percent PID SECONDS: the processor time the process takes over that time, in per cent of one core.
cpu_percent() {
    local before after rate
    rate=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep "$2"
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    awk -v ticks="$((after - before))" -v rate="$rate" -v seconds="$2" \
        'BEGIN {printf "%.1f\n", ticks * 100 / rate / seconds}'
}

if [[ ${1:-} == --window-figures ]]; then
    window_figures "$2" "$3"
    exit
fi
if [[ ${1:-} == --returning-figures ]]; then
    returning_figures "$2" "$3" "$4"
    exit
fi

keep=
while (($#)); do
    case $1 in
        --help | -h) usage; exit 0 ;;
        --keep) keep=${2:?--keep needs a folder}; shift 2 ;;
        *) usage >&2; exit 2 ;;
    esac
done
results=${keep:-$(mktemp -d)}
mkdir -p "$results"
[[ -n $keep ]] || trap 'rm -rf "$results"' EXIT

build release tovrenhal tovrenhal-bench
step "Benchmarks"
build/release/bin/tovrenhal-bench --benchmark_out="$results/bench.json" --benchmark_out_format=json
step "The game in a window"
rm -f "$results/window.txt"
xvfb-run -a -s '-screen 0 1280x1024x24' "$0" --window-figures build/release/bin/tovrenhal "$results/window.txt"
device=$(mktemp -d)
build/release/bin/tovrenhal-bench --returning-player "$device/device"
xvfb-run -a -s '-screen 0 1280x1024x24' "$0" --returning-figures build/release/bin/tovrenhal "$device/device" \
    "$results/window.txt" || { rm -rf "$device"; exit 1; }
rm -rf "$device"

step "Figures"
python3 - "$results/bench.json" "$results/window.txt" <<'EOF'
import json, sys

def key(name):  # "SplashToLobby/iterations:5/manual_time" -> "SplashToLobby"; arguments stay
    return "/".join(part for part in name.split("/") if ":" not in part and not part.endswith("_time"))

runs = {key(run["name"]): run for run in json.load(open(sys.argv[1]))["benchmarks"]}
window = dict(line.split() for line in open(sys.argv[2]) if line.strip())

def time_ms(name):
    run = runs[name]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[run["time_unit"]]
    return run["real_time"] * scale

def counter(name, key):
    return runs[name][key]

# (figure, measured, unit, mark, at most or at least)
figures = [
    ("2,000 sprites and 100 labels: update and draw list", time_ms("UpdateAndBuildDrawList/2000"), "ms", 1, "max"),
    ("the same: draw calls", counter("UpdateAndBuildDrawList/2000", "draw_calls"), "", 60, "max"),
    ("the shipped tables load", time_ms("LoadShippedTables"), "ms", 20, "max"),
    ("100,000 rows against 10,000", counter("LoadTenTimesTheRows", "ratio"), "x", 12, "max"),
    ("a sign-in body of 80,000 members against 8,000", counter("WideJsonBodies", "sign_in_ratio"), "x", 20, "max"),
    ("a document change of 80,000 fields against 8,000", counter("WideJsonBodies", "change_ratio"), "x", 20, "max"),
    ("crowded battle frame, median", counter("BattleFrame", "median_ms"), "ms", 1, "max"),
    ("crowded battle frame, 99th percentile", counter("BattleFrame", "p99_ms"), "ms", 2, "max"),
    ("path search, open ground", time_ms("PathSearch/0") * 1000, "us", 10, "max"),
    ("path search, through the maze", time_ms("PathSearch/1") * 1000, "us", 10, "max"),
    ("worst search for a fit", time_ms("SearchForAFit"), "ms", 2, "max"),
    ("end of the splash to a usable lobby", time_ms("SplashToLobby") / 1000, "s", 1.5, "max"),
    ("an ordinary stage headless, times real time", counter("OrdinaryStageHeadless", "times_real_time"), "x", 100, "min"),
    ("resident growth from play 20 to play 200", counter("TwoHundredPlays", "growth_MiB"), "MiB", 2, "max"),
    ("longest frame in lobby swipes (processor)", counter("LobbySwipes", "longest_cpu_ms"), "ms", 8, "max"),
    ("longest frame when a popup first opens (processor)", counter("FirstOpenOfPopups", "longest_cpu_ms"), "ms", 8,
     "max"),
    ("first frame after the start of the process", float(window["first_frame_s"]), "s", 0.5, "max"),
    ("resident in the first lesson, no graphics driver", float(window["resident_MiB"]), "MiB", 150, "max"),
    ("graphics driver libraries loaded", float(window["graphics_drivers"]), "", 0, "max"),
    ("processor while the window is hidden", float(window["hidden_cpu_percent"]), "% of a core", 2, "max"),
    ("processor on a still screen: the download question", float(window["question_cpu_percent"]), "% of a core",
     2, "max"),
    ("processor in the lobby at rest, median of three", float(window["lobby_cpu_percent"]), "% of a core", 4, "max"),
]
missed = 0
print(f"{'figure':55} {'measured':>10}  mark")
for name, value, unit, mark, kind in figures:
    ok = value <= mark if kind == "max" else value >= mark
    missed += not ok
    bound = "at most" if kind == "max" else "at least"
    print(f"{name:55} {value:10.3f}  {bound} {mark} {unit}{'' if ok else '   MISSES'}")
    if name.startswith("processor in the lobby at rest"):
        print(f"  its three windows {window['lobby_cpu_windows'].replace('/', ' / ')} % of a core, beside "
              f"{float(window['question_cpu_percent']):.1f} % on the still screen")
print()
popups = runs["FirstOpenOfPopups"]
print("for information:")
print(f"  rasterising 300 / 2,000 sprites on the processor: {time_ms('RasterizeOnTheProcessor/300'):.2f} / "
      f"{time_ms('RasterizeOnTheProcessor/2000'):.2f} ms")
print(f"  longest frames by the clock on the wall: lobby swipes {counter('LobbySwipes', 'longest_ms'):.1f} ms, "
      f"popups {popups['longest_ms']:.1f} ms")
print("  popups, processor / wall: " + ", ".join(
    f"{name} {popups[name + '_cpu_ms']:.1f} / {popups[name + '_ms']:.1f} ms" for name in
    ("settings", "heroes", "store", "pass")))
print(f"  in the window: peak resident {float(window['peak_resident_MiB']):.1f} MiB; processor, in % of a core, "
      f"in the first lesson {window['shown_cpu_percent']}, in a play with its wave under way "
      f"{window['play_cpu_percent']}")
sys.exit(1 if missed else 0)
EOF
