#!/usr/bin/env bash
# The help and the version need no data folder; a run that needs one, and cannot work it out, says why.
set -euo pipefail
game=$1
run() { env -u HOME -u XDG_DATA_HOME "$game" "$@" 2>&1; }

help=$(run --help) || { echo "--help failed: $help" >&2 && exit 1; }
grep -q -- "--data-dir" <<<"$help" || { echo "--help printed: $help" >&2 && exit 1; }
version=$(run --version) || { echo "--version failed: $version" >&2 && exit 1; }
grep -qE '^[0-9]+\.[0-9]+\.[0-9]+$' <<<"$version" || { echo "--version printed: $version" >&2 && exit 1; }

if output=$(run); then
    echo "a run without a data folder started" >&2
    exit 1
fi
grep -qF "tovrenhal: HOME is not set: name a data folder with --data-dir" <<<"$output" ||
    { echo "a run without a data folder answered: $output" >&2 && exit 1; }
