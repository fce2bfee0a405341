#!/usr/bin/env bash
# Empties the services' store between two runs of one device, as a lost disk would. The services must set it
# aside with a warning that names it, and the game, finding its account unknown, must sign in afresh as the
# guest, so that its next saves reach the services rather than nothing. The new account must take up the
# progress that the device held, not start the player from the first lesson, even when the run that made the
# new account is killed before the kept game is committed, and when the preferences are damaged as well.
set -euo pipefail
drive=$1
here=$(dirname "$(readlink -f "$0")")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tovrenhal-emptied-XXXXXX")
store=$folder/device/services/services.sqlite
fail() {
    echo "emptied_services: $1 (kept in $folder)" >&2
    exit 1
}
# play RUN SCENARIO
play() {
    "$drive" "$here/$2.scenario" --data-dir "$folder/device" --journal "$folder/journal" >"$folder/run-$1.log" 2>&1 ||
        fail "run $1 failed: $(tail -n 5 "$folder/run-$1.log")"
}
# In the order of their first save.
accounts() {
    grep -o '"write":[0-9]*,"path":"user/[0-9a-f]*' "$folder/journal" | sed 's|.*user/||' | awk '!seen[$0]++'
}
# progress ACCOUNT 1|$: the gold and the cleared stages in the first or the last save of its game.
progress() {
    grep -F "\"path\":\"user/$1\",\"kind\"" "$folder/journal" | sed -n "$2p" |
        grep -oE '"ClearStages":\[[0-9,]*\]|\{"Id":1,"Count":[0-9]+' | tr '\n' ' ' || true
}

play 1 emptied_services
[[ $(accounts | wc -l) == 1 ]] || fail "the first run saved for $(accounts | wc -l) accounts"
held=$(progress "$(accounts | sed -n 1p)" '$')
[[ $held == *ClearStages* && $held == *Count* ]] || fail "the first run's last save holds no progress: $held"
: >"$store"
# The second run makes the new account, cannot load its game and is killed while it says so.
"$drive" "$here/emptied_services_stuck.scenario" --data-dir "$folder/device" --journal "$folder/journal" \
    >"$folder/run-2.log" 2>&1 &
stuck=$!
for _ in {1..900}; do
    grep -qF "could not start" "$folder/run-2.log" && break
    kill -0 "$stuck" 2>/dev/null || fail "run 2 ended before its kill: $(tail -n 5 "$folder/run-2.log")"
    sleep 0.1
done
grep -qF "could not start" "$folder/run-2.log" || fail "run 2 never reached the kill"
kill -KILL "$stuck"
wait "$stuck" 2>/dev/null || true
[[ $(accounts | wc -l) == 1 ]] || fail "the killed run saved a game for its new account"
play 3 emptied_services_kept
grep -qF "The services' store $store is damaged ($store: it is empty). It was moved to $store.damaged" "$folder/run-2.log" ||
    fail "no warning named the emptied store"
[[ -f $store.damaged ]] || fail "the emptied store was not set aside"
# saves-sent has compared every save of the new account with the services' copy.
[[ $(accounts | wc -l) == 2 ]] || fail "the last run did not save for a new account"
taken=$(progress "$(accounts | sed -n 2p)" 1)
[[ $taken == "$held" ]] || fail "the new account began with \"$taken\", not the device's \"$held\""
# The player was told once, and a later start carries and tells nothing more.
play 4 emptied_services_after
told="no longer knew the account of this game"
[[ $(cat "$folder"/run-*.log | grep -cF "$told") == 1 ]] || fail "the player was not told exactly once"
# Both damages at once: the preferences, which name the account, and the services' store. The device's own copy
# of that account's game must still go over to the new guest.
printf 'not json' >"$folder/device/preferences.json"
: >"$store"
play 5 emptied_services_forgotten
[[ $(accounts | wc -l) == 3 ]] || fail "the run after both damages did not save for a new account"
before=$(progress "$(accounts | sed -n 2p)" '$')
taken=$(progress "$(accounts | sed -n 3p)" 1)
[[ $taken == "$before" ]] || fail "after both damages the new account began with \"$taken\", not \"$before\""
rm -rf "$folder"
