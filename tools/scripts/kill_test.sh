#!/usr/bin/env bash
# kill_test.sh COUNT [SEED]: kills a playing game COUNT times at random moments. Each run goes on
# from what the last one left, and each time the save must be whole and must load. Halfway through
# each run another program checkpoints the save, as a backup tool does, which must lose no play.
set -euo pipefail
cd "$(dirname "$0")/../.."

[[ ${1:-} =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 COUNT [SEED]" >&2; exit 2; }
readonly count=$1 seed=${2:-$RANDOM}
readonly playtest=$PWD/build/release/playtest balance=$PWD/assets/balance
readonly keys_per_stage=205 status_open=3000
readonly longest_run_ms=1000  # the bot plays several minutes in this time
readonly killed_status=137
readonly checkpoints=(PASSIVE FULL RESTART TRUNCATE)
# The play that a kill may lose: the stage is written once a second of game time, at 60 frames.
readonly most_frames_lost=75

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "kill test, seed $seed, kill $((kills + 1)): $*" >&2
  tail -n 5 output >&2
  [ -z "${KILL_TEST_KEEP:-}" ] || cp -r "$work" "$KILL_TEST_KEEP"
  exit 1
}

# Makes the table of everything that can be bought: its keys, its price and its points.
read_balance() {
  local kind stage index
  sqlite3 balance.sqlite "CREATE TABLE facilities(stage, status_key, paid_key, price, points)"
  for kind in entrance site counter drive_thru package table product office; do
    case $kind in
      table | product | office) stage=MapIndex index="'[' || ${kind^}Index || ']'" ;;
      *) stage="(rowid - 1)" index="''" ;;
    esac
    grep -v '^#' "$balance/$kind.csv" >rows.csv
    sqlite3 balance.sqlite ".import --csv rows.csv rows" "INSERT INTO facilities SELECT 0 + $stage,
      'data_${kind}_status[' || $stage || ']' || $index,
      'data_${kind}_open_money[' || $stage || ']' || $index,
      0 + UnlockMoney, 0 + CompletePoint FROM rows; DROP TABLE rows"
  done
}

query() { sqlite3 copy/prefs.sqlite "ATTACH 'balance.sqlite' AS balance; $1"; }

# Prints a line for each sign of a stage that was written in part. A purchase changes the money
# paid, the status and the points in one frame, so they agree in any stage that was written whole.
half_written() {
  query "
    WITH stage_keys AS (
      SELECT CAST(substr(key, instr(key, '[') + 1) AS INTEGER) AS stage FROM prefs
      WHERE key GLOB 'data_*[[]*' AND key NOT GLOB 'data_skin_*' AND key NOT GLOB 'data_shop_*'),
    saved AS (
      SELECT facilities.*, status.value >= $status_open AS open, paid.value AS paid FROM facilities
      JOIN prefs status ON status.key = status_key JOIN prefs paid ON paid.key = paid_key)
    SELECT format('stage %d has %d keys', stage, count(*)) FROM stage_keys
      GROUP BY stage HAVING count(*) != $keys_per_stage
    UNION ALL
    SELECT format('%s disagrees with %d paid of %d', status_key, paid, price) FROM saved
      WHERE price > 0 AND open != (paid >= price)
    UNION ALL
    SELECT format('stage %d has %d points, its facilities %d', stage, value, sum(open * points))
      FROM saved JOIN prefs ON key = 'data_complete[' || stage || ']'
      GROUP BY stage HAVING value != sum(open * points)"
}

# Works on a copy, so that it is the next run that has to recover from the journal.
check_save() {
  local faults
  rm -rf copy
  cp -r save copy
  faults=$(query "PRAGMA main.integrity_check" 2>&1) || true
  [ "$faults" = ok ] || fail "the database is damaged: $faults"
  query "CREATE TABLE IF NOT EXISTS prefs(key, value)"  # for a kill before the first write
  faults=$(half_written)
  [ -z "$faults" ] || fail "$faults"
  points_before=$points
  points=$(query "SELECT coalesce(sum(value), 0) FROM prefs WHERE key GLOB 'data_complete[[]*'")
  ((points >= points_before)) || fail "the points fell from $points_before to $points"
  check_loss


  rm -rf copy
  cp -r save copy
  timeout 120 "$playtest" monkey --minutes 1 --data-dir copy >output 2>&1 ||
    fail "the game cannot go on from the save"
  ! compgen -G 'copy/*.damaged-*' >/dev/null || fail "the game set the save aside as damaged"
  ! compgen -G 'copy/*.other-*' >/dev/null || fail "the game set the save's own log aside"
}

# Compares the save with the trace of what was played: what the save lacks must have been played in
# the last second or so before the kill.
check_loss() {
  local money lost
  [ -s trace ] || return 0
  money=$(query "SELECT coalesce(sum(value), 0) FROM prefs WHERE key GLOB 'data_money[[]*'")
  # From the first change that the save lacks to the last change before the kill.
  lost=$(awk -v money="$money" -v points="$points" '
    unsaved == "" && seen != "" { unsaved = $1 }
    $2 == money && $3 == points { seen = $1; unsaved = "" }
    { last = $1 }
    END { print (seen == "" ? -1 : unsaved == "" ? 0 : last - unsaved) }' trace)
  # A kill between a frame's commit and its line in the trace leaves the save one step ahead.
  if ((lost < 0)); then
    saves_ahead=$((saves_ahead + 1))
    return 0
  fi
  ((lost <= most_frames_lost)) || fail "the save lost the last $lost frames of play"
  ((lost <= most_lost)) || most_lost=$lost
}

new_save() {
  rm -rf save
  mkdir save
  points=0
}

read_balance
new_save
RANDOM=$seed
kills=0
kills_after_purchases=0
most_lost=0
saves_ahead=0
while ((kills < count)); do
  run_seed=$RANDOM run_ms=$((RANDOM % longest_run_ms))
  "$playtest" campaign --seed "$run_seed" --data-dir save --trace trace >output 2>&1 &
  game=$!
  sleep "$((run_ms / 2))e-3"
  if [ -s save/prefs.sqlite ]; then
    sqlite3 -cmd '.timeout 1000' save/prefs.sqlite \
      "PRAGMA wal_checkpoint(${checkpoints[RANDOM % ${#checkpoints[@]}]})" >/dev/null ||
      fail "another program cannot checkpoint the save"
  fi
  sleep "$((run_ms - run_ms / 2))e-3"
  kill -KILL "$game" 2>/dev/null || true
  status=0
  wait "$game" 2>/dev/null || status=$?
  game=
  case $status in
    0) new_save ;;  # the bot finished the game first
    "$killed_status")
      check_save
      kills=$((kills + 1))
      kills_after_purchases=$((kills_after_purchases + (points > points_before)))
      ;;
    *) fail "the game ended by itself with status $status" ;;
  esac
done
((kills_after_purchases > 0)) || fail "no run got as far as a purchase, so nothing was proved"
echo "kill test, seed $seed: $kills saves whole, $kills_after_purchases with new purchases;" \
  "at most $most_lost frames of play lost; $saves_ahead saves a frame ahead of the trace"
