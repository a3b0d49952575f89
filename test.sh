#!/usr/bin/env bash
# Builds everything and runs the tests. Needs no display or sound card. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
