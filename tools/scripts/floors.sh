#!/usr/bin/env bash
# Checks that each floor of src/ includes only the floors below it, and that the rules see no
# device library, not even through a header of a lower floor.
# usage: floors.sh [BUILD_DIR]   (default build/release, whose compile database it reads)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}

# The floors from the top down, and the device libraries' headers that the rules must not see.
floors=(app stand_ins content game platform engine)
device_headers='/(SDL2|X11|GLES[0-9]*|GL|EGL|KHR|bullet|recastnavigation|curl)/'
device_headers+='|(^|/)(SDL[_a-z]*|bt[A-Z]\w*|Recast\w*|Detour\w*|sqlite3)\.h$'
device_headers+='|^(BulletCollision|BulletDynamics|LinearMath)/'

failures=0
fail() {
  echo "floors: $*" >&2
  failures=$((failures + 1))
}

# Prints "file:line:included" for every include of a project header under src/.
includes_of() {
  grep -rnE '^\s*#\s*include\s*[<"][^>"]+[>"]' --include='*.h' --include='*.cpp' "src/$1" |
    sed -E 's/^([^:]+:[0-9]+):\s*#\s*include\s*[<"]([^>"]+)[>"].*/\1:\2/'
}

for ((i = 0; i < ${#floors[@]}; ++i)); do
  floor=${floors[i]}
  above=("${floors[@]:0:i}")
  ((${#above[@]})) || continue
  pattern="^($(
    IFS='|'
    echo "${above[*]}"
  ))/"
  while IFS=: read -r file line included; do
    [[ $included =~ $pattern ]] && fail "$file:$line includes $included, from a floor above $floor"
  done < <(includes_of "$floor")
done

# Only the play scene and the shop floor know each other; the rest of the rules reach them
# through a signal or a small interface.
while IFS=: read -r file line included; do
  [[ $file =~ ^src/game/(play|shop_floor)/ ]] && continue
  [[ $included =~ ^game/(play|shop_floor)/ ]] && fail "$file:$line includes $included"
done < <(includes_of game)

# What the compiler reads for each source of the rules, headers of headers included; a header
# that the rules' include paths cannot find is listed by its name.
database=$build/compile_commands.json
[ -f "$database" ] || { echo "floors: no $database; configure the build first" >&2; exit 2; }
commands=$(jq -r '.[] | select(.file | test("/src/game/")) | "cd \(.directory) && \(.command)"' \
  "$database")
[ -n "$commands" ] || { echo "floors: $database lists no source of src/game" >&2; exit 2; }
seen=$(sed -E 's/ -o [^ ]+ / /; s/ -c / -M -MG /' <<<"$commands" |
  xargs -d '\n' -P 5 -I{} sh -c '{}')
while read -r header; do
  fail "src/game sees $header"
done < <(tr ' \\' '\n\n' <<<"$seen" | grep -E "$device_headers" | sort -u)

((failures == 0)) || { echo "floors: $failures problems" >&2; exit 1; }
echo "floors: $(wc -l <<<"$commands") sources of the rules and every floor's includes are in order"
