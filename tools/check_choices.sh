#!/usr/bin/env bash
# Fails when a statement picks between two actions with `?:` and drops the value, which docs/architecture.md
# asks to write as an if statement. clang-query finds them in the syntax tree of every source file of a build
# (default: the dev build, which must be built first, since the files use its precompiled headers), so a `?:`
# whose value is used, in a condition, an argument or a return that yields a value, passes.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=${1:-build/dev}
[[ -f $build/compile_commands.json ]] || { echo "${0##*/}: build $build first" >&2; exit 1; }
command -v clang-query-19 >/dev/null ||
    { echo "${0##*/}: clang-query-19 is not installed; it comes with clang-tools-19" >&2; exit 1; }
query=$(mktemp)
trap 'rm -f "$query"' EXIT
cat >"$query" <<'EOF'
set output diag
let choice expr(ignoringImplicit(conditionalOperator().bind("choice")))
let dropped expr(ignoringImplicit(conditionalOperator(hasType(voidType())).bind("choice")))
match stmt(unless(isExpansionInSystemHeader()), anyOf(compoundStmt(forEach(choice)), switchCase(forEach(choice)), ifStmt(anyOf(hasThen(choice), hasElse(choice))), forStmt(hasBody(choice)), cxxForRangeStmt(hasBody(choice)), whileStmt(hasBody(choice)), doStmt(hasBody(choice)), returnStmt(hasReturnValue(dropped))))
EOF

log=$build/check-choices.log
if ! sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$build/compile_commands.json" |
    grep -E "^$PWD/(engine|sdk|packages|game|app|services|tools|bench)/" | sort -u |
    xargs -P "$(nproc)" -n 8 clang-query-19 -p "$build" -f "$query" >"$log" 2>&1; then
    grep -E 'error:' "$log" >&2 || tail -20 "$log" >&2
    echo "${0##*/}: clang-query could not read every file; the whole output is in $log" >&2
    exit 1
fi
found=$(sed -n "s|^$PWD/\([^:]*:[0-9]*\):[0-9]*: note: \"choice\" binds here|\1|p" "$log" | sort -u)
if [[ -n $found ]]; then
    sed 's/$/: a choice between actions is written with ?: and its value dropped; write it as an if statement/' \
        <<<"$found" >&2
    exit 1
fi
