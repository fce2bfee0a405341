#!/usr/bin/env bash
# A scenario runner that could not fail would make every scenario worthless.
set -euo pipefail
drive=$1

# fails STEP REASON
fails() {
    local output
    if output=$(printf '# a comment\n%s\n' "$1" | "$drive" - 2>&1); then
        echo "'$1' passed" >&2
        exit 1
    fi
    grep -qF -- "-:2: $1: $2" <<<"$output" || { echo "'$1' answered: $output" >&2 && exit 1; }
}

fails 'until NoSuchNode 0.1' 'it did not appear'
fails 'expect NoSuchNode "two words"' 'it is not visible'
fails 'dance' 'there is no such command'
fails 'wait' 'expected wait SECONDS'
fails 'wait soon' '"soon" is not a number'
