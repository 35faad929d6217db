#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure-packages.sh" $(cat "$root/tools/build-packages.txt")
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build"
sim="$root/build/tools/globequiz-sim"
if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "Built. The game plays in an interactive terminal: run this command from one." >&2
  echo "To watch a whole game played for you instead: $sim --games 1 --player accuracy:0.7 --trace -" >&2
  exit 1
fi
exec "$sim" --play "$@"
