#!/usr/bin/env bash
# window_test.sh [SHOTS_DIR]: plays the real game in a window under a window manager with real
# pointer events, from the consent dialog to the first unlock, then quits it and checks that the
# same shop continues. On the way, a tool asks for a window far larger than the renderer can draw,
# again and again, and the game is stopped at many moments, as by Ctrl-Z or a debugger, while
# another program must still get its answers from the display.
# With SHOTS_DIR, leaves a picture of the screen there after each step, in XWD format.
set -euo pipefail
shots=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/../.."

readonly width=540 height=960
readonly agree_button=(375 870) thumb=(270 600) drag_pixels=70
# Where the entrance keeps its money and its pad; see BuildEntrance.
readonly money_offset="3 -5" pad_offset="0 -2.8"
readonly status_open=3000
readonly patience_s=85
# Larger than any software renderer can draw: the largest size that X gives a window.
readonly huge=32767
# The pixels of a 4K screen, as a square: the most that the game lets a window manager give it.
readonly largest=2880
# Room for the window manager's frame around the window.
readonly screen=640x1080
readonly stops=150 answer_s=2

work=$(mktemp -d)
server=
manager=
game=
window=
clean_up() {
  [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null
  rm -rf "$work"
}
trap clean_up EXIT

shot() { [ -z "$shots" ] || install -D -m 644 "$work/Xvfb_screen0" "$shots/$1.xwd"; }

fail() {
  echo "window test: $*" >&2
  shot failure
  tail -n 20 "$work/output" >&2
  exit 1
}

# saved KEY: its value in the save, or 0.
saved() {
  local value
  value=$(sqlite3 -readonly -cmd '.timeout 2000' "$work/data/prefs.sqlite" \
    "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null) || true
  echo "${value:-0}"
}

reached() { (($(saved "$1") >= $2)); }
position() { echo "$(saved 'data_position_x[0]') $(saved 'data_position_z[0]')"; }

# until_saved KEY LEAST COMMAND...: repeats the command until the key has reached that value.
until_saved() {
  until reached "$1" "$2"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    ((SECONDS < patience_s)) || fail "$1 is $(saved "$1"), and never reached $2"
    "${@:3}"
  done
}

# map_point SECTION NAME: "x z" of a point of the first stage.
map_point() {
  sed -n "/^\[$1\]/,/^\[/s/^$2 = \[\(.*\), *\(.*\)\].*/\1 \2/p" assets/stages/stage0.toml
}

at_entrance() { awk '{ print $1 + $3, $2 + $4 }' <<<"$(map_point entrance at) $1"; }

start_server() {
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -fbdir "$work" -nolisten tcp -noreset \
    3>"$work/display" >>"$work/output" 2>&1 &
  server=$!
  local number
  read -r -t 30 number <"$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$number
}

start_window_manager() {
  openbox >>"$work/output" 2>&1 &
  manager=$!
  until xdotool get_desktop >/dev/null 2>&1; do
    kill -0 "$manager" 2>/dev/null || fail "the window manager did not start"
    sleep 0.1
  done
}

start_game() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/release/tidemart --data-dir "$work/data" \
    --size "${width}x${height}" --lang en >>"$work/output" 2>&1 &
  game=$!
  window=$(timeout 30 xdotool search --sync --pid "$game" --onlyvisible | head -n 1) ||
    fail "the game showed no window"
}

quit_game() {
  kill -TERM "$game"
  timeout 20 tail --pid="$game" -s 0.1 -f /dev/null || fail "the game ignores SIGTERM"
  wait "$game" || fail "the game quit with status $?"
  game=
}

alive() { kill -0 "$game" 2>/dev/null || fail "the game ended in a window of $huge x $huge"; }

# within_bounds: fails unless the window is no larger than the renderer can hold.
within_bounds() {
  local size across down
  size=$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$') || alive
  [ -n "$size" ] || fail "the window's size could not be read"
  read -r across down <<<"${size/x/ }"
  ((across <= largest && down <= largest)) || fail "the window manager made the window $size"
}

# oversize TIMES PAUSE_S: asks the window manager for a huge window that many times, the first
# while the game is stopped, so that the size is the window manager's alone; then gives the window
# back its own size, so that the taps and steps after it land where they should.
oversize() {
  local round
  kill -STOP "$game"
  xdotool windowsize "$window" "$huge" "$huge" sleep 0.3
  within_bounds
  kill -CONT "$game"
  for ((round = 1; round < $1; ++round)); do
    xdotool windowsize "$window" "$huge" "$huge" 2>/dev/null || alive
    sleep "$2"
    alive
    within_bounds
  done
  xdotool windowsize "$window" "$width" "$height" sleep 0.5
  alive
}

# stop_often: stops the game at random moments of play, as Ctrl-Z or a debugger does. The game
# holds nothing of the display, so another program gets its answers meanwhile.
stop_often() {
  local round state
  for ((round = 0; round < stops; ++round)); do
    sleep "$(printf '0.%03d' $((RANDOM % 30)))"
    kill -STOP "$game" 2>/dev/null || fail "the game ended while it was being stopped ($round)"
    until read -r _ _ state _ <"/proc/$game/stat" 2>/dev/null && [ "$state" = T ]; do
      [ -e "/proc/$game" ] || fail "the game ended while it was being stopped ($round)"
    done
    if ! timeout "$answer_s" xdotool getdisplaygeometry >/dev/null; then
      kill -CONT "$game"
      fail "the display kept another program waiting while the game was stopped ($round)"
    fi
    kill -CONT "$game"
  done
  alive
}

tap() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1 sleep 0.4; }

# step_towards "X Z": a step shorter than a pad is wide, then a rest in which the game can pay and
# save. A walk alone saves nothing, so the heading is taken from the last place that was saved.
step_towards() {
  local from drag
  from=$(position)
  [ "$from" != "0.0 0.0" ] || from=$(map_point markers start)
  read -ra drag < <(awk -v reach="$drag_pixels" '{
    x = $3 - $1; z = $4 - $2; scale = reach / (sqrt(x * x + z * z) + 1e-6)
    print int(x * scale), int(-z * scale) }' <<<"$from $1")
  xdotool mousemove --window "$window" "${thumb[@]}" mousedown 1 sleep 0.15 \
    mousemove_relative -- "${drag[@]}" sleep 0.2 mouseup 1 sleep 1.2
}

shop() {
  local key
  for key in money complete entrance_status entrance_output_money; do
    echo -n "$key=$(saved "data_${key}[0]") "
  done
}

start_server
start_window_manager
start_game
oversize 1 0.3
sleep 1
oversize 1 1
shot 1_consent
until_saved 'data_continue[0]' 1 tap "${agree_button[@]}"
shot 2_arrival
stop_often
oversize 3 1
oversize 20 0.05
until_saved 'data_money[0]' 1 step_towards "$(at_entrance "$money_offset")"
shot 3_money
until_saved 'data_entrance_status[0]' "$status_open" step_towards "$(at_entrance "$pad_offset")"
shot 4_unlocked
quit_game

# Only a quit saves a walk, so a step that shows in the save proves that the shop was played again.
left=$(shop)
left_at=$(position)
for ((wait_s = 3; ; wait_s *= 2)); do
  ((SECONDS + wait_s < patience_s)) || fail "the shopkeeper does not move after a restart"
  plays=$(saved data_play_count)
  start_game
  until_saved data_play_count $((plays + 1)) sleep 0.2
  sleep "$wait_s"
  step_towards "$(at_entrance "0 0")"
  shot 5_continued
  quit_game
  [ "$(position)" = "$left_at" ] || break
done
awk '{ exit !($4 > $2) }' <<<"$left_at $(position)" ||
  fail "a step north from $left_at ended at $(position)"
[ "$(shop)" = "$left" ] || fail "left the shop with $left and found $(shop)"

! grep ' error: ' "$work/data/tidemart.log" || fail "the game logged errors"
echo "window test: unlocked the entrance and continued with $left($SECONDS s)"
