#!/usr/bin/env bash
# Fails when a folder includes a header from a layer above it. The CMake targets catch calls; this also
# catches what lives in headers alone.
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
exit $status
