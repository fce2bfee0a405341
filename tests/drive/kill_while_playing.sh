#!/usr/bin/env bash
# Plays the game at random on one device and kills it (SIGKILL) at random moments, then starts it again, over
# and over. The drive's journal notes each save the store reports on the disk, and checks every document read
# after a restart against it: a save that is torn, older than the disk, or fails to load ends the run. A last,
# unkilled run waits until the services hold every save and compares them too.
#
#     kill_while_playing.sh DRIVE [KILLS [LONGEST_SECONDS [SEED]]]
#
# A failure prints its seed; the same seed picks the same moments and plays the same taps, but the machine's
# speed decides how far each run gets before its kill.
set -euo pipefail
drive=${1:?usage: kill_while_playing.sh DRIVE [KILLS [LONGEST_SECONDS [SEED]]]}
kills=${2:-50}
longest=${3:-20}
seed=${4:-$((10#$(date +%N) % 100000))}
here=$(dirname "$(readlink -f "$0")")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tovrenhal-kills-XXXXXX")
journal=$folder/journal
RANDOM=$seed

fail() {
    echo "kill_while_playing: $1 (seed $seed; kept in $folder)" >&2
    [[ -z ${2:-} ]] || tail -n 30 "$2" >&2
    exit 1
}

# play ROUND SCENARIO: starts a run in the background, in a process group of its own, and sets $pid. A game that
# quits by its own rules goes on in a new process of that group, so a kill ends the group. The errors of a killed
# run are not looked at: the run fails on one it does not expect, and random play forgives those of an outage.
play() {
    TMPDIR=$folder/tmp setsid "$drive" "$2" --data-dir "$folder/device" --journal "$journal" \
        --seed $((seed * 1000 + $1)) >"$folder/run-$1.log" 2>&1 &
    pid=$!
}

# A run on a data folder of its own has no reason to leave anything among the temporary files, killed or not.
mkdir "$folder/tmp"
left_behind() {
    [[ -z $(ls -A "$folder/tmp") ]] || fail "round $1 left $(ls -A "$folder/tmp" | head -n 3 | xargs) behind" \
        "$folder/run-$1.log"
}

faults() {
    grep '"fault"' "$journal" 2>/dev/null || true
}

scenario=$here/kill_while_playing.scenario
started=$SECONDS
killed=0 round=0
while ((killed < kills)); do
    ((++round))
    play "$round" "$scenario"
    # From a tenth of a second up to the longest moment, in milliseconds.
    moment=$((100 + (RANDOM * 32768 + RANDOM) % (longest * 1000 - 99)))
    sleep "$((moment / 1000)).$(printf %03d $((moment % 1000)))"
    kill -KILL -- "-$pid" 2>/dev/null || true
    status=0
    { wait "$pid"; } 2>/dev/null || status=$?
    # The next run needs the data folder, which the group holds until its last process has gone.
    for _ in {1..100}; do kill -0 -- "-$pid" 2>/dev/null || break && sleep 0.05; done
    if ((status == 128 + 9)); then
        ((++killed))
    elif ((status != 0)); then
        fail "round $round ended with status $status" "$folder/run-$round.log"
    fi
    [[ -z $(faults) ]] || fail "round $round: $(faults | head -n 3)" "$folder/run-$round.log"
    left_behind "$round"
done

((++round))
play "$round" "$here/saves_sent.scenario"
wait "$pid" || fail "the last run, which is not killed, failed" "$folder/run-$round.log"
[[ -z $(faults) ]] || fail "the last run: $(faults | head -n 3)" "$folder/run-$round.log"
left_behind "$round"

reads=$(grep -c '"read"' "$journal")
writes=$(grep -c '"write"' "$journal")
durable=$(grep -c '"durable"' "$journal")
checked=$(grep -o '"checked":[0-9]*' "$journal" | awk -F: '{ sum += $2 } END { print sum + 0 }')
echo "kill_while_playing: $killed kills in $round runs, $((SECONDS - started)) s; $writes writes, $durable of them" \
    "reported on the disk; $reads reads checked, which had to hold $checked writes; seed $seed"
rm -rf "$folder"
