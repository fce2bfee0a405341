#!/usr/bin/env bash
# Fails when a folder includes a header from a layer above it, and when a file of game/ includes one from a floor
# above its own that docs/architecture.md does not admit. The CMake targets catch calls; this also catches what
# lives in headers alone.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

status=0
# forbid FOLDER PATTERN
forbid() {
    if git grep -nP "^#include \"($2)" -- "$1"; then
        echo "$1 may not include these: see docs/architecture.md" >&2
        status=1
    fi
}

forbid engine/core '(?!engine/core/)'
forbid engine '(?!engine/)'
forbid services '(?!engine/core/|services/)'
forbid sdk '(?!engine/|sdk/)'
forbid packages '(?!engine/|sdk/|packages/)'

# The floors of game/ and the crossings admitted between them, as the section "The floors of game/" lists them:
# each row of its table gives "floor N PATH", each item of its list "admit FILE PATH".
rules=$(awk '
    /^## / { inside = ($0 == "## The floors of game/") }
    !inside { next }
    /^\| *[0-9]+ *\|/ {
        split($0, cells, "|")
        floor = cells[2] + 0
        text = cells[3]
        while (match(text, /`game\/[^`]*`/)) {
            print "floor", floor, substr(text, RSTART + 1, RLENGTH - 2)
            text = substr(text, RSTART + RLENGTH)
        }
    }
    /^- `game\// {
        match($0, /`[^`]*`/)
        file = substr($0, RSTART + 1, RLENGTH - 2)
        text = substr($0, RSTART + RLENGTH)
        sub(/:.*/, "", text)
        while (match(text, /`game\/[^`]*`/)) {
            print "admit", file, substr(text, RSTART + 1, RLENGTH - 2)
            text = substr(text, RSTART + RLENGTH)
        }
    }
' docs/architecture.md)
if ! grep -q '^floor' <<<"$rules"; then
    echo "docs/architecture.md lists no floors of game/" >&2
    exit 1
fi

# Each include of game/ by a file of game/, as "FILE:LINE:#include "HEADER"".
if ! git grep -n '^#include "game/' -- game | awk -v rules="$rules" '
    # The floor of the longest listed path that is the file, its folder, or the file without its extension.
    function floorOf(file,    path, best, length_) {
        best = -1
        length_ = -1
        for (path in floors) {
            if ((file == path || index(file, path "/") == 1 || index(file, path ".") == 1) &&
                length(path) > length_) {
                best = floors[path]
                length_ = length(path)
            }
        }
        return best
    }
    function admitted(file, header,    key, parts) {
        for (key in admits) {
            split(key, parts, SUBSEP)
            if (parts[1] == file && (header == parts[2] || index(header, parts[2] "/") == 1 ||
                                     index(header, parts[2] ".") == 1))
                return 1
        }
        return 0
    }
    BEGIN {
        n = split(rules, lines, "\n")
        for (i = 1; i <= n; i++) {
            split(lines[i], words, " ")
            if (words[1] == "floor") floors[words[3]] = words[2]
            if (words[1] == "admit") admits[words[2], words[3]] = 1
        }
        failed = 0
    }
    {
        file = substr($0, 1, index($0, ":") - 1)
        match($0, /#include "[^"]*"/)
        header = substr($0, RSTART + 10, RLENGTH - 11)
        from = floorOf(file)
        to = floorOf(header)
        if (from < 0) {
            print file ": is on no floor of game/" > "/dev/stderr"
            failed = 1
        } else if (to > from && !admitted(file, header)) {
            print $0 "   (floor " from " includes floor " to ")"
            failed = 1
        }
    }
    END { exit failed }
'; then
    echo "game/ may not include these: see \"The floors of game/\" in docs/architecture.md" >&2
    status=1
fi
exit $status
