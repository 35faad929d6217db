#!/usr/bin/env bash
# The game in a real X window on a virtual display: xdotool clicks start, a menu button and
# an answer, then answers by key; the trace shows each was taken and a capture of the window
# is not blank.
# Usage: xvfb_smoke_test.sh GAME_BINARY
set -euo pipefail
game="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/globequiz-xvfb-XXXXXX")"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && cat "$work/game.log" >&2; exit 1; }

# shellcheck source=../../tools/xvfb.sh
. "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb "$work/xvfb.log" || fail "no virtual display"

"$game" --store "$work/store" --seed 5 --size 480x800 --trace "$work/trace.jsonl" >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --name '^Globe Quiz$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || fail "no game window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

wait_for() {  # a line of the trace matching $1, within 20 s
  for _ in $(seq 1 400); do
    grep -q "$1" "$work/trace.jsonl" 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $1"
    sleep 0.05
  done
  fail "never saw $1 in the trace"
}
click() {  # layout units; the window is 480 x 800, one unit a pixel
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}
# The pointer starts away from the window, as a player's would.
xdotool mousemove 1000 1000
wait_for '"pos":7}'
click 240 750     # Press to start
wait_for '"pos":15}'
sleep 0.2
click 240 320     # New game
wait_for '"e":"question"'
sleep 0.2
click 262 514     # answer A
wait_for '"e":"assess"'
grep '"e":"assess"' "$work/trace.jsonl" | head -1 | grep -q '"tapped":1' || fail "the answer tapped was not A"
# The keyboard through X's own input handling: answer B of the next question by its letter.
for _ in $(seq 1 400); do
  [ "$(grep -c '"e":"question"' "$work/trace.jsonl")" -ge 2 ] && break
  sleep 0.05
done
[ "$(grep -c '"e":"question"' "$work/trace.jsonl")" -ge 2 ] || fail "no second question"
sleep 0.2
xdotool mousemove $((X + 240)) $((Y + 400))
xdotool key b
for _ in $(seq 1 100); do
  [ "$(grep -c '"e":"assess"' "$work/trace.jsonl")" -ge 2 ] && break
  sleep 0.05
done
grep '"e":"assess"' "$work/trace.jsonl" | sed -n 2p | grep -q '"tapped":2' || fail "the key b did not answer B"

xwd -silent -id "$window" >"$work/window.xwd" || fail "cannot capture the window"
colours="$(od -An -v -tx4 "$work/window.xwd" | tr -s ' ' '\n' | sort -u | wc -l)"
[ "$colours" -gt 100 ] || fail "the window capture has only $colours colours"
echo "Xvfb smoke test passed: start, New game, answer A and the key b taken; the window shows $colours colours"
