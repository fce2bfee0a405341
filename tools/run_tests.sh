#!/usr/bin/env bash
# Runs the tests of a build twice over: each test program whole, its tests shuffled in an order that the seed
# fixes, and then every ctest test in a process of its own (which also runs the scenarios, the scripts, the
# fuzz corpora and the balance). Whole programs take longer than ctest's one process for each test, since
# the slowest program sets the pace, so they come beside it rather than in its place.
#   tools/run_tests.sh [BUILD_FOLDER]          (build/dev by default)
# TOVRENHAL_TEST_SEED=N repeats the order of an earlier run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/common.sh

build=${1:-build/dev}
seed=${TOVRENHAL_TEST_SEED:-$((RANDOM % 99999 + 1))}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

printf 'Test seed %s: TOVRENHAL_TEST_SEED=%s ./check runs the tests in this order again\n' "$seed" "$seed"

# Each program runs from the project's root, as under ctest; a failing one leaves its name in the log folder.
programs=("$build"/bin/test-*)
printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} sh -c '
    log="$1/$(basename "$2")"
    "$2" --gtest_shuffle --gtest_random_seed="$3" --gtest_brief=1 >"$log" 2>&1 || touch "$log.failed"
' run "$logs" {} "$seed"

failed=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if [[ -e $logs/$name.failed ]]; then
        printf '\n-- %s failed under seed %s:\n' "$name" "$seed"
        cat "$logs/$name"
        failed=1
    fi
done
printf '%s test programs ran whole\n' "${#programs[@]}"
((failed == 0)) || fail "test programs failed when run whole (seed $seed)"

ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
