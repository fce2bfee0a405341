#!/usr/bin/env bash
# Empties the services' store between two runs of one device, as a lost disk would. The services must set it
# aside with a warning that names it, and the game, finding its account unknown, must sign in afresh as the
# guest, so that its next saves reach the services rather than nothing.
set -euo pipefail
drive=$1
scenario=$(dirname "$(readlink -f "$0")")/emptied_services.scenario
folder=$(mktemp -d "${TMPDIR:-/tmp}/tovrenhal-emptied-XXXXXX")
store=$folder/device/services/services.sqlite
fail() {
    echo "emptied_services: $1 (kept in $folder)" >&2
    exit 1
}
play() {
    "$drive" "$scenario" --data-dir "$folder/device" --journal "$folder/journal" >"$folder/run-$1.log" 2>&1 ||
        fail "run $1 failed: $(tail -n 5 "$folder/run-$1.log")"
}
accounts() {
    grep -o '"write":[0-9]*,"path":"user/[0-9a-f]*' "$folder/journal" | sed 's|.*user/||' | sort -u
}

play 1
[[ $(accounts | wc -l) == 1 ]] || fail "the first run saved for $(accounts | wc -l) accounts"
: >"$store"
play 2
grep -qF "The services' store $store is damaged (it is empty). It was moved to $store.damaged" "$folder/run-2.log" ||
    fail "no warning named the emptied store"
[[ -f $store.damaged ]] || fail "the emptied store was not set aside"
# saves-sent has compared every save of the new account with the services' copy.
[[ $(accounts | wc -l) == 2 ]] || fail "the second run did not save for a new account"
rm -rf "$folder"
