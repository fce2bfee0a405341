#!/usr/bin/env bash
# Services started on their own, whose settings file was edited by hand into something the game cannot use:
# the game, which reaches them from another process, names that file as a damaged file, not as a lost
# connection, and starts once the file is mended.
set -euo pipefail
drive=$1
services=$(dirname "$drive")/tovrenhal-services
folder=$(mktemp -d "${TMPDIR:-/tmp}/tovrenhal-standalone-XXXXXX")
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
fail() {
    echo "standalone_file_fault: $1" >&2
    exit 1
}

mkdir "$folder/cloud"
"$services" --data-dir "$folder/cloud" --port 0 >"$folder/services.log" 2>&1 &
pid=$!
url=
for _ in {1..100}; do
    url=$(grep -so 'http://[0-9.:]*' "$folder/services.log" || true)
    [[ -z $url ]] || break
    sleep 0.1
done
[[ -n $url ]] || fail "the services did not start: $(cat "$folder/services.log")"

version=$("$services" --version)
settings=$folder/cloud/app-settings.json
for damage in '[1]' '{"AppVersions":5}' "{\"AppVersions\":{\"$version\":{\"Resources\":{\"Tables\":{\"Size\":-5}}}}}"; do
    printf '%s' "$damage" >"$settings"
    rm -rf "$folder/device"
    SDL_AUDIODRIVER=dummy "$drive" - --data-dir "$folder/device" --services "$url" >"$folder/game.log" 2>&1 <<SCENARIO ||
allow-error "The game could not start"
allow-error "A file of this device cannot be used"
expect SimplePopup/textTitle "File error" 60
contains SimplePopup/textMessage $settings
SCENARIO
        fail "with $damage: $(grep -v '^KLog' "$folder/game.log" | tail -n 3)"
done

rm "$settings"
SDL_AUDIODRIVER=dummy "$drive" - --data-dir "$folder/device" --services "$url" >"$folder/game.log" 2>&1 <<SCENARIO ||
contains SimplePopup/textMessage "Download it now?" 60
SCENARIO
    fail "with the file removed: $(grep -v '^KLog' "$folder/game.log" | tail -n 3)"
