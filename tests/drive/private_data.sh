#!/usr/bin/env bash
# Plays with the umask that most systems start with, in a data folder that the game makes itself, and checks
# during the play and after it that nothing in the folder is open to other users.
set -euo pipefail
drive=$1
scenario=$(dirname "$(readlink -f "$0")")/private_data.scenario
outer=$(mktemp -d "${TMPDIR:-/tmp}/tovrenhal-private-XXXXXX")
trap 'rm -rf "$outer"' EXIT
umask 022
"$drive" "$scenario" --data-dir "$outer/device"

open=$(find "$outer/device" \( -type d ! -perm 700 \) -o \( ! -type d ! -perm 600 \))
[[ -z $open ]] || { echo "others may reach, after the run: $open" >&2 && exit 1; }
for kept in preferences.json documents.sqlite services/services.sqlite korvin-event-logging-cache; do
    [[ -e $outer/device/$kept ]] || { echo "the run left no $kept to check" >&2 && exit 1; }
done
