#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure-packages.sh" $(cat "$root/tools/build-packages.txt")
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build"
sim="$root/build/tools/globequiz-sim"
if [ ! -x "$sim" ]; then
  echo "The engine is built, but the terminal game (globequiz-sim --play) is not part of this build yet." >&2
  exit 1
fi
exec "$sim" --play "$@"
