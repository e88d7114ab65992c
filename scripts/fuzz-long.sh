#!/usr/bin/env bash
# Longer libFuzzer runs on demand. Builds the fuzz preset, then runs each target (all
# four, or the ones named as arguments) for FUZZ_SECONDS seconds each (default 600),
# one after the other, continuing from the corpus the test runs keep in
# build/fuzz/tests/fuzz/corpus-<target> and the seeds in tests/fuzz/corpus/<target>.
# Prints the executions and the coverage each target reached; a crash or a broken
# invariant leaves its input in build/fuzz/tests/fuzz/crash-<target>-* and fails.
#
#   scripts/fuzz-long.sh                      # every target, 10 minutes each
#   FUZZ_SECONDS=300 scripts/fuzz-long.sh fuzz_round_trip
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-600}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_exchange_reader fuzz_settings_loader fuzz_number_text fuzz_round_trip)
fi

cmake --preset fuzz >/dev/null || exit 1
cmake --build build/fuzz -j2 --target fuzz_all >/dev/null || exit 1

out=build/fuzz/tests/fuzz
status=0
summary=()
for t in "${targets[@]}"; do
  corpus="$out/corpus-$t"
  log="$out/long-$t.log"
  mkdir -p "$corpus"
  echo "== $t: ${seconds}s (log: $log)"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$out/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$out/crash-$t-" \
    "$corpus" "tests/fuzz/corpus/$t" >"$log" 2>&1
  rc=$?
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([^ ]*\).*/\1/p' <<<"$last")
  if [ "$rc" -ne 0 ]; then
    status=1
    summary+=("$t: FAILED (exit $rc), see $log")
    grep -E 'invariant|ERROR|Test unit written' "$log" | head -n 5
  else
    summary+=("$t: ${runs:-?} executions (${speed:-?}/s), cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?}")
  fi
done

echo
echo "== Summary (${seconds}s per target)"
printf '%s\n' "${summary[@]}"
exit $status
