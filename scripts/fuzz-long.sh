#!/usr/bin/env bash
# Longer libFuzzer runs on demand. Builds the fuzz preset, then runs each target (all
# six, or the ones named as arguments) one after the other, continuing from the corpus
# the test runs keep in build/fuzz/tests/fuzz/corpus-<target> and the seeds in
# tests/fuzz/corpus/<target>. Each run ends after FUZZ_RUNS executions or FUZZ_SECONDS
# seconds, whichever comes first (without either: 600 seconds). With FUZZ_MERGE=1 the
# seeds of each target that ran cleanly become a small set of the seeds and the run's
# corpus that reaches every edge they reach, plus the named seeds.
# Prints per target the executions, executions per second, coverage, features, corpus
# and crashes; a crash or a broken invariant leaves its input in
# build/fuzz/tests/fuzz/crash-<target>-* and fails. The machine is shared: run it niced.
#
#   nice -n 5 scripts/fuzz-long.sh                                # all, 10 minutes each
#   FUZZ_SECONDS=300 scripts/fuzz-long.sh fuzz_round_trip
#   FUZZ_RUNS=10000000 FUZZ_SECONDS=3600 FUZZ_MERGE=1 scripts/fuzz-long.sh fuzz_render
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${FUZZ_RUNS:-}
seconds=${FUZZ_SECONDS:-}
[ -z "$runs" ] && [ -z "$seconds" ] && seconds=600
merge=${FUZZ_MERGE:-0}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # The in-memory targets first; fuzz_dialog_files goes through files and the dialog.
  targets=(fuzz_number_text fuzz_settings_loader fuzz_exchange_reader fuzz_render
           fuzz_round_trip fuzz_dialog_files)
fi

limits=()
[ -n "$runs" ] && limits+=(-runs="$runs")
[ -n "$seconds" ] && limits+=(-max_total_time="$seconds")
budget="${runs:+$runs executions}${runs:+${seconds:+ or }}${seconds:+${seconds}s}"

cmake --preset fuzz >/dev/null || exit 1
cmake --build build/fuzz -j2 --target fuzz_all >/dev/null || exit 1

out=build/fuzz/tests/fuzz

# Replaces the seeds of target $1 by a small set of the seeds and the run's inputs that
# reaches every edge they reach (libFuzzer's -merge=1 into an empty folder, counting
# edges only: with hit counts the set would be several times larger), plus the named
# seeds (hand-made inputs and regression inputs), which always stay.
merge_seeds() {
  local t=$1 seeds="tests/fuzz/corpus/$1" merged="$out/merged-$1"
  rm -rf "$merged" && mkdir -p "$merged" || return 1
  "$out/$t" -merge=1 -use_counters=0 -max_len=65536 "$merged" "$seeds" "$out/corpus-$t" \
    >"$out/merge-$t.log" 2>&1 || return 1
  find "$seeds" -maxdepth 1 -type f -regextype posix-extended ! -regex '.*/[0-9a-f]{40}' \
    -exec cp {} "$merged" \;
  rm -rf "$seeds" && mv "$merged" "$seeds"
}

status=0
summary=()
for t in "${targets[@]}"; do
  corpus="$out/corpus-$t"
  seeds="tests/fuzz/corpus/$t"
  log="$out/long-$t.log"
  mkdir -p "$corpus"
  crashes_before=$(ls "$out"/crash-"$t"-* 2>/dev/null | wc -l)
  echo "== $t: $budget (log: $log)"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$out/$t" "${limits[@]}" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$out/crash-$t-" \
    "$corpus" "$seeds" >"$log" 2>&1
  rc=$?
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([^ ]*\).*/\1/p' <<<"$last")
  crashes=$(($(ls "$out"/crash-"$t"-* 2>/dev/null | wc -l) - crashes_before))
  if [ "$rc" -ne 0 ]; then
    status=1
    summary+=("$t: FAILED (exit $rc) after ${done_runs:-?} executions, see $log")
    grep -E 'invariant|ERROR|Test unit written' "$log" | head -n 5
    continue
  fi
  line="$t: ${done_runs:-?} executions (${speed:-?}/s), cov ${cov:-?}, ft ${ft:-?}"
  line+=", corpus ${corp:-?}, crashes $crashes"
  if [ "$merge" = 1 ]; then
    if merge_seeds "$t"; then
      line+=", seeds now $(ls "$seeds" | wc -l) files, $(du -sb "$seeds" | cut -f1) bytes"
    else
      status=1
      line+=", merge FAILED (see $out/merge-$t.log)"
    fi
  fi
  summary+=("$line")
done

echo
echo "== Summary ($budget per target)"
printf '%s\n' "${summary[@]}"
exit $status
