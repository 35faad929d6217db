#!/usr/bin/env bash
# The game binary on a real X display: time from starting the process to its first frame
# presented (next to a minimal SDL2 window), resident memory at the main menu, and CPU time
# and wake-ups over 5 seconds idle at the main menu. Uses $DISPLAY, or starts Xvfb.
# Usage: bench/window_startup.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
game="$build/src/frontend/globequiz"
minimal="$build/bench/globequiz_minimal_window"
work="$(mktemp -d "${TMPDIR:-/tmp}/globequiz-bench-XXXXXX")"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../tools/xvfb.sh
. "$root/tools/xvfb.sh"

if [ -z "${DISPLAY:-}" ]; then
  start_xvfb /dev/null
  echo "Display: Xvfb $DISPLAY"
else
  echo "Display: $DISPLAY"
fi

runs=21
now_us() { echo $(( $(date +%s%N) / 1000 )); }
# Both programs print the wall-clock time their first frame was presented; what comes after
# (the game opens its sound output once the first frame is shown, and both tidy up on the way
# out) is timed apart as the whole run. The two programs take turns, run after run, so that
# the machine's load (shared with other builds) weighs on both alike; the figure is the ratio
# of the medians, with the median of the run-by-run ratios beside it.
presented_us() { sed -n 's/^first frame presented at \([0-9]*\) us$/\1/p' "$1"; }
mkdir -p "$work/store"
game_times=()
minimal_times=()
game_runs=()
minimal_runs=()
ratios=()
# The X server goes on tidying up after a client for some 25 ms once it has gone, and a
# program connecting meanwhile waits for it; each program starts on a server at rest.
settle() { sleep 0.2; }
for _ in $(seq 1 "$runs"); do
  settle
  start=$(now_us)
  "$game" --store "$work/store" --size 480x800 --exit-after-frames 1 --report-first-frame \
    >"$work/game.out" 2>/dev/null
  game_end=$(now_us)
  settle
  middle=$(now_us)
  "$minimal" >"$work/minimal.out" 2>/dev/null
  end=$(now_us)
  game_shown=$(presented_us "$work/game.out")
  minimal_shown=$(presented_us "$work/minimal.out")
  [ -n "$game_shown" ] && [ -n "$minimal_shown" ] ||
    { echo "a program did not report its first frame" >&2; exit 1; }
  game_times+=($((game_shown - start)))
  minimal_times+=($((minimal_shown - middle)))
  game_runs+=($((game_end - start)))
  minimal_runs+=($((end - middle)))
  ratios+=($(awk -v g=$((game_shown - start)) -v m=$((minimal_shown - middle)) 'BEGIN {printf "%.4f", g / m}'))
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
fastest() { printf '%s\n' "$@" | sort -g | head -1; }
game_median=$(median "${game_times[@]}")
minimal_median=$(median "${minimal_times[@]}")
echo "Start to first frame presented, $runs runs each, taking turns:"
awk -v m="$game_median" -v f="$(fastest "${game_times[@]}")" \
  'BEGIN {printf "  globequiz:             median %.1f ms, fastest %.1f ms\n", m / 1000, f / 1000}'
awk -v m="$minimal_median" -v f="$(fastest "${minimal_times[@]}")" \
  'BEGIN {printf "  minimal SDL2 window:   median %.1f ms, fastest %.1f ms\n", m / 1000, f / 1000}'
awk -v g="$game_median" -v m="$minimal_median" -v r="$(median "${ratios[@]}")" \
  'BEGIN {printf "  ratio of the medians:  %.2f (median of the run-by-run ratios: %.2f)\n", g / m, r}'
awk -v g="$(median "${game_runs[@]}")" -v m="$(median "${minimal_runs[@]}")" \
  'BEGIN {printf "Whole run to exit (the game opens its sound output after the first frame): globequiz median %.1f ms, minimal %.1f ms\n", g / 1000, m / 1000}'

"$game" --store "$work/store" --seed 1 --size 480x800 --trace "$work/trace.jsonl" >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 1 100); do
  window="$(xdotool search --name '^Globe Quiz$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
until grep -q '"pos":7[,}]' "$work/trace.jsonl" 2>/dev/null; do sleep 0.05; done
xdotool mousemove $((X + 240)) $((Y + 750)) click 1
until grep -q '"pos":15[,}]' "$work/trace.jsonl" 2>/dev/null; do sleep 0.05; done
xdotool mousemove 1000 1000
sleep 1
cpu() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ {v=$2} /^nonvoluntary_ctxt_switches/ {n=$2} END {print v + n}' "/proc/$game_pid/status"; }
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
cpu0=$(cpu); sw0=$(switches)
sleep 5
cpu1=$(cpu); sw1=$(switches)
echo "Resident memory at the main menu: $((rss / 1024)) MB"
echo "Idle at the main menu for 5 s: $((cpu1 - cpu0)) CPU ticks ($(getconf CLK_TCK) a second), $((sw1 - sw0)) wake-ups"
