#!/usr/bin/env bash
# Compares the digest `globequiz-sim --bench` prints with the committed one.
# Usage: tools/sim/check-bench-digest.sh path/to/globequiz-sim [digest-file]
set -euo pipefail
sim=$1
expected_file=${2:-"$(cd "$(dirname "$0")" && pwd)/bench-digest.txt"}
output=$("$sim" --bench)
echo "$output"
actual=$(sed -n 's/^digest \([0-9a-f]\{16\}\)$/\1/p' <<<"$output")
expected=$(tr -d '[:space:]' <"$expected_file")
if [[ -z $actual ]]; then
  echo "check-bench-digest: $sim --bench printed no digest line" >&2
  exit 1
fi
if [[ $actual != "$expected" ]]; then
  cat >&2 <<MESSAGE
check-bench-digest: the bench games played differently: digest $actual, committed $expected
($expected_file).
If the game's behaviour changed on purpose (a new wording, a new rule, a changed draw),
write the new digest into that file and commit it with the change:
  $sim --bench | sed -n 's/^digest //p' > $expected_file
If it did not, the change altered what the engine does: compare the seeded traces of
'globequiz-sim --seed N --games 5 --trace FILE' before and after to find where.
MESSAGE
  exit 1
fi
