#!/usr/bin/env bash
# Runs the tests of a build: each test program whole, its tests shuffled in an order that the seed fixes, and
# then through ctest the tests that belong to no test program (scenarios, scripts, fuzz corpora, the balance).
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

# The tests that belong to no test program, picked by what they run. They start first and go on beside the
# programs, since the longest scenarios take as long as all the programs together.
apart=$(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin)["tests"]
print(",".join(str(number) for number, test in enumerate(tests, 1)
               if not os.path.basename(test["command"][0]).startswith("test-")))')
apartRun=
if [[ -n $apart ]]; then
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -I "0,0,0,$apart" >"$logs/ctest" 2>&1 &
    apartRun=$!
fi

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

if [[ -n $apartRun ]]; then
    wait "$apartRun" || failed=1
    cat "$logs/ctest"
fi

((failed == 0)) || fail "tests failed (seed $seed)"
