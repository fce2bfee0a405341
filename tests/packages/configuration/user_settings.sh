#!/bin/bash
# Changes the settings beside a copy of print-game-id, since other tests read the build's own at the same time.
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
settings=$root/share/tovrenhal/settings
mkdir -p "$root/bin" "$settings"
cp "$1" "$root/bin/program"

expect() {
    local printed
    printed=$("$root/bin/program")
    [[ $printed == $1 ]] || { echo "expected \"$1\", got \"$printed\""; exit 1; }
}

expect 'error *KorvinConfigAsset.json*'
echo '{"_gameId": 15}' > "$settings/KorvinConfigAsset.json"
expect 'game 15'
echo '{"_gameId": 16}' > "$settings/KorvinConfigAsset.user.json"
expect 'game 16'
echo '{"_gameId": ' > "$settings/KorvinConfigAsset.user.json"
expect 'error *KorvinConfigAsset.user.json*'
