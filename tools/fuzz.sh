#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang 14 and libFuzzer, under AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs each for a fixed number of inputs grown from its
# seed corpus (tests/fuzz/corpus/TARGET; the inputs it finds go to a scratch folder, never
# into the corpus). Fails on the first crash, leak, hang or sanitizer report; the input that
# did it is kept in BUILD/fuzz-artifacts/ for the target to be run on again. No input of
# these targets takes more than a tenth of a second, so the 60 s hang limit is only met by a
# real hang, not by a busy machine.
# Usage: tools/fuzz.sh [build-dir]; GLOBEQUIZ_FUZZ_RUNS scales the number of inputs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/ensure-packages.sh" $(cat "$root/tools/build-packages.txt") clang-14 libclang-rt-14-dev
build="${1:-$root/build-fuzz}"
scale="${GLOBEQUIZ_FUZZ_RUNS:-1}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DGLOBEQUIZ_FUZZ=ON -DGLOBEQUIZ_BUILD_TESTS=OFF \
  -DGLOBEQUIZ_BUILD_BENCH=OFF -DGLOBEQUIZ_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_table fuzz_records fuzz_pictures fuzz_layout fuzz_font

# Inputs per target: the table target loads a whole catalogue for each, the font target
# draws every character of the game's set from each damaged font it passes.
declare -A runs=([table]=20000 [records]=400000 [pictures]=200000 [layout]=100000 [font]=30000)
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The five run side by side, each in its own process.
fuzz() {
  local target=$1 start=$SECONDS n=$((runs[$1] * scale))
  mkdir -p "$scratch/$target" "$build/fuzz-artifacts"
  if ! "$build/tests/fuzz/fuzz_$target" -runs="$n" -seed=1 -timeout=60 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" \
    -max_len=65536 -print_final_stats=0 "$scratch/$target" "$root/tests/fuzz/corpus/$target" \
    2>"$scratch/$target.log"; then
    echo "fuzz_$target failed:" >&2
    tail -40 "$scratch/$target.log" >&2
    ls "$build/fuzz-artifacts" >&2
    return 1
  fi
  printf 'fuzz_%-8s %7d inputs in %3d s, %s\n' "$target" "$n" $((SECONDS - start)) \
    "$(grep -o 'cov: [0-9]* ft: [0-9]*' "$scratch/$target.log" | tail -1)"
}
start=$SECONDS
pids=()
for target in table records pictures layout font; do
  fuzz "$target" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
echo "fuzz: every target ran its inputs in $((SECONDS - start)) s" >&2
exit "$failed"
