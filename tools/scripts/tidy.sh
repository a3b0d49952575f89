#!/usr/bin/env bash
# Runs clang-tidy over every source and header of src/, tools/ and tests/, in parallel, as the
# release build compiles them. A source whose preprocessed text, flags and checks are the same as
# in an earlier clean run is not checked again, and the summary says how many were not.
# usage: tidy.sh [--all]   (--all checks everything afresh)
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly build=build/release jobs=${TIDY_JOBS:-$(nproc)}
readonly database=$build/compile_commands.json passed=$build/tidy_passed
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) ||
  { echo "tidy: no clang-tidy" >&2; exit 2; }
[ "${1:-}" != --all ] || rm -rf "$passed"
mkdir -p "$passed"

# The compile database and the headers each object read come from a whole build.
tools/scripts/build.sh release >/dev/null

# A source that the build does not compile would be left out without a word.
listed=$(jq -r '.[].file' "$database" | xargs realpath --relative-to=. | sort -u)
missing=$(find src tools tests -name '*.cpp' | sort | comm -23 - <(echo "$listed"))
[ -z "$missing" ] || { echo "tidy: the build compiles none of:" $missing >&2; exit 1; }
# A header is checked within each source that includes it, and on its own when none does.
included=$(ninja -C "$build" -t deps | awk '!/#deps/ && NF { print $1 }' | sort -u |
  (root=$PWD && cd "$build" && xargs realpath -m --relative-to="$root") | sort -u)
lone=$(find src tools tests -name '*.h' | sort | comm -23 - <(echo "$included"))

export tidy build passed
fingerprint() {
  # The checks, the tool and the command, then the text it reads, comments included for NOLINT.
  {
    cat .clang-tidy
    "$tidy" --version
    echo "$2"
    (cd "$1" && eval "$(sed -E 's/ -o [^ ]+ / /; s/ -c / -E -C /' <<<"$2")")
  } | sha256sum | cut -c-32
}
check() {
  local file=$1 key=
  if [[ $file == *.cpp ]]; then
    local entry
    entry=$(jq -r --arg file "$PWD/$file" \
      '.[] | select(.file == $file) | "\(.directory)\n\(.command)"' "$build/compile_commands.json")
    key=$(fingerprint "$(head -n 1 <<<"$entry")" "$(tail -n +2 <<<"$entry")") || key=
    [ -z "$key" ] || [ ! -e "$passed/$key" ] || { echo "= $file"; return 0; }
  fi
  local output
  if output=$("$tidy" -p "$build" --quiet "$file" 2>&1); then
    [ -z "$key" ] || touch "$passed/$key"
    echo "+ $file"
  else
    # Only the diagnostics, each with its source line and caret.
    grep -v -e '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' -e '^Suppressed ' \
      -e '^Use -header-filter' -e '^Found compiler error' -e 'warnings\? treated as errors\?$' \
      <<<"$output" >"$passed/$(tr / _ <<<"$file").failed" || true
    echo "! $file"
  fi
}
export -f fingerprint check

rm -f "$passed"/*.failed
results=$( (echo "$listed"; echo "$lone") | grep . |
  xargs -d '\n' -P "$jobs" -I{} bash -c 'check "$1"' _ {})

# A header's finding shows once, however many sources include it.
if compgen -G "$passed/*.failed" >/dev/null; then
  cat "$passed"/*.failed | awk '/: (error|warning): / { keep = !seen[$0]++ } keep' >&2
fi
count() { grep -c "^$1 " <<<"$results" || true; }
failed=$(count '!')
echo "tidy: $(grep -c . <<<"$listed") sources and $(grep -c . <<<"$lone" || true) headers that no" \
  "source includes: $(count "+") checked and clean, $(count =) clean before and unchanged since," \
  "$failed failed"
((failed == 0))
