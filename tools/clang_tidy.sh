#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over every source file of the project in parallel. It reads
# the compile commands of a build (default: the dev build, which must be built first, since the files use its
# precompiled headers). Fails when it finds anything, and prints what it found.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=${1:-build/dev}
[[ -f $build/compile_commands.json ]] || { echo "${0##*/}: build $build first" >&2; exit 1; }
log=$build/clang-tidy.log
if ! run-clang-tidy-19 -p "$build" -j "$(nproc)" -quiet \
    "^$PWD/(engine|sdk|packages|game|app|services|tools|tests|bench|cmake)/" >"$log" 2>&1; then
    grep -A8 -E '(warning|error):' "$log" >&2 || tail -20 "$log" >&2
    echo "${0##*/}: clang-tidy has findings; the whole output is in $log" >&2
    exit 1
fi
