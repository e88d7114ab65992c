#!/usr/bin/env bash
# Longer libFuzzer runs on demand. Builds the fuzz preset, then runs each target (all
# six, or the ones named as arguments) one after the other, continuing from the corpus
# the test runs keep in build/fuzz/tests/fuzz/corpus-<target> and the seeds in
# tests/fuzz/corpus/<target>. Each run ends after FUZZ_RUNS executions or FUZZ_SECONDS
# seconds, whichever comes first (without either: 600 seconds). With FUZZ_MERGE=1 the
# seeds of each target that ran cleanly become a small set of the seeds and the run's
# corpus that reaches every edge they reach, plus the named seeds.
# FUZZ_JOBS=N runs N processes of each target side by side on the same corpus (libFuzzer
# picks up what the others find), the executions budget shared out among them.
# Prints per target the executions, executions per second, coverage, features, corpus
# and crashes; a crash or a broken invariant leaves its input in
# build/fuzz/tests/fuzz/crash-<target>-* and fails. The machine is shared: run it niced.
#
#   nice -n 5 scripts/fuzz-long.sh                                # all, 10 minutes each
#   FUZZ_SECONDS=300 scripts/fuzz-long.sh fuzz_round_trip
#   FUZZ_RUNS=10000000 FUZZ_SECONDS=3600 FUZZ_MERGE=1 scripts/fuzz-long.sh fuzz_render
#   FUZZ_JOBS=2 FUZZ_RUNS=10000000 FUZZ_MERGE=1 nice -n 5 scripts/fuzz-long.sh fuzz_round_trip
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

runs=${FUZZ_RUNS:-}
seconds=${FUZZ_SECONDS:-}
[ -z "$runs" ] && [ -z "$seconds" ] && seconds=600
merge=${FUZZ_MERGE:-0}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # The in-memory targets first; fuzz_dialog_files goes through files and the dialog.
  targets=(fuzz_number_text fuzz_settings_loader fuzz_exchange_reader fuzz_byte_lines
           fuzz_render fuzz_round_trip fuzz_dialog_files)
fi

jobs=${FUZZ_JOBS:-1}
limits=()
[ -n "$runs" ] && limits+=(-runs="$(((runs + jobs - 1) / jobs))")
[ -n "$seconds" ] && limits+=(-max_total_time="$seconds")
budget="${runs:+$runs executions}${runs:+${seconds:+ or }}${seconds:+${seconds}s}"
[ "$jobs" -gt 1 ] && budget+=" in $jobs processes"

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
  # One log per process: long-<target>.log, or long-<target>-<k>.log for several.
  [ "$jobs" -gt 1 ] && log="$out/long-$t-<1..$jobs>.log"
  echo "== $t: $budget (log: $log)"
  logs=()
  pids=()
  for k in $(seq 1 "$jobs"); do
    job_log=$out/long-$t.log
    [ "$jobs" -gt 1 ] && job_log="$out/long-$t-$k.log"
    logs+=("$job_log")
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$out/$t" "${limits[@]}" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$out/crash-$t-" \
      "$corpus" "$seeds" >"$job_log" 2>&1 &
    pids+=($!)
  done
  rc=0
  for pid in "${pids[@]}"; do wait "$pid" || rc=$?; done
  # Executions and rates add up over the processes; coverage and features are those of
  # the process that saw the most features.
  sum() { awk '{ total += $1 } END { print total + 0 }'; }
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "${logs[@]}" | sum)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "${logs[@]}" | sum)
  last=""
  best_ft=-1
  for job_log in "${logs[@]}"; do
    job_last=$(grep -E '^#[0-9]+' "$job_log" | tail -n 1)
    job_ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$job_last")
    if [ -n "$job_ft" ] && [ "$job_ft" -gt "$best_ft" ]; then
      best_ft=$job_ft
      last=$job_last
    fi
  done
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([^ ]*\).*/\1/p' <<<"$last")
  crashes=$(($(ls "$out"/crash-"$t"-* 2>/dev/null | wc -l) - crashes_before))
  if [ "$rc" -ne 0 ]; then
    status=1
    summary+=("$t: FAILED (exit $rc) after ${done_runs:-?} executions, see ${logs[*]}")
    grep -hE 'invariant|ERROR|Test unit written' "${logs[@]}" | head -n 5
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
