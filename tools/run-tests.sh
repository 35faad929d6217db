#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: tools/run-tests.sh [build-dir] [extra cmake args]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure-packages.sh" $(cat "$root/tools/build-packages.txt")
build="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
