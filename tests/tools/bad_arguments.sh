#!/bin/bash
# Every program answers a bad command line with one line in the same form, naming what is wrong, and fails.
# Arguments: the folder that holds the programs.
set -u
bin=$1
failures=0
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# expect PROGRAM PATTERN ARGUMENT...: the line on the error stream must match "PROGRAM: PATTERN (try --help)".
expect() {
    local program=$1 pattern=$2
    shift 2
    local printed status
    printed=$(cd "$home" && HOME=$home "$bin/$program" "$@" 2>&1 >/dev/null)
    status=$?
    if [[ $status == 0 || $printed != "$program: "$pattern" (try --help)" ]]; then
        echo "$program $*: expected \"$program: $pattern (try --help)\" and a failure, got status $status: $printed"
        failures=$((failures + 1))
    fi
}

expect tovrenhal-services 'The following argument was not expected: --bogus' --bogus
expect tovrenhal-services '--port: Value 70000 not in range 0 to 65535' --port 70000
expect tovrenhal-services '--port: Value x not in range 0 to 65535' --port x
expect tovrenhal-services '--data-dir: an empty name is no folder' --data-dir ''
expect tovrenhal-content 'The following argument was not expected: --bogus' --bogus
expect tovrenhal-content 'A subcommand is required'
expect tovrenhal-content '*pastry*' bake pastry
expect tovrenhal-content '--code: Directory does not exist: /nowhere' check --code /nowhere
expect tovrenhal-balance 'The following argument was not expected: --bogus' --bogus
expect tovrenhal-bench 'The following argument was not expected: --bogus' --bogus
expect tovrenhal-bench '--returning-player: 1 required DIR missing' --returning-player
expect tovrenhal-bench 'The following argument was not expected: --benchmark_bogus' --benchmark_bogus
expect tovrenhal-balance '--seeds: Value 0 not in range*' --seeds 0
expect tovrenhal-balance '*STAGE*' twelve
expect tovrenhal 'The following argument was not expected: --bogus' --bogus
expect tovrenhal '--services: ftp://x is not an http:// or https:// address' --services ftp://x
expect tovrenhal '--data-dir: an empty name is no folder' --data-dir ''
expect tovrenhal-drive '--data-dir: an empty name is no folder' - --data-dir ''
exit $((failures > 0))
