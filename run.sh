#!/usr/bin/env bash
# Builds Tide Mart and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/scripts/build.sh" release tidemart >&2
exec "$root/build/release/tidemart" "$@"
