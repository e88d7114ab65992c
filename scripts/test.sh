#!/usr/bin/env bash
# Builds the presets and runs every test: native unit tests, the sanitizer build,
# bounded libFuzzer runs, and the Windows builds (x64 and x86) under Wine, including the end-to-end
# tests of the real exe. Fails on any failure; ends with the runners' summary lines.
set -uo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

presets=(native native-asan fuzz win64 win32)
log_dir=build/test-logs
mkdir -p "$log_dir"
status=0
summary=()

for preset in "${presets[@]}"; do
  echo "== $preset: configure and build"
  if ! cmake --preset "$preset" >"$log_dir/$preset-configure.log" 2>&1; then
    cat "$log_dir/$preset-configure.log"; status=1; summary+=("$preset: configure FAILED"); continue
  fi
  if ! cmake --build --preset "$preset" -j2 >"$log_dir/$preset-build.log" 2>&1; then
    tail -n 60 "$log_dir/$preset-build.log"; status=1; summary+=("$preset: build FAILED"); continue
  fi
  if [ "$preset" = win32 ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    # Wine runs x86 programs through its 32-bit Linux loader; a kernel without 32-bit
    # execution cannot start it. What needs no execution still runs: the static checks
    # of the exe (headers, imports, instruction set, resources).
    echo "== $preset: static checks only (this machine cannot execute 32-bit programs)"
    ctest --preset "$preset" -L static 2>&1 | tee "$log_dir/$preset-test.log"
    rc=${PIPESTATUS[0]}
    line=$(grep -E 'tests passed|tests failed' "$log_dir/$preset-test.log" | tail -n 1)
    summary+=("$preset: static checks: ${line:-none ran}; unit and e2e tests NOT run (this machine cannot execute 32-bit programs)")
    if [ "$rc" -ne 0 ] || [ -z "$line" ]; then status=1; fi
    continue
  fi
  echo "== $preset: test"
  ctest --preset "$preset" -j2 2>&1 | tee "$log_dir/$preset-test.log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E 'tests passed|tests failed' "$log_dir/$preset-test.log" | tail -n 1)
  labels=$(sed -n '/^Label Time Summary:/,/^$/p' "$log_dir/$preset-test.log" | tail -n +2 | sed 's/^/    /')
  summary+=("$preset: ${line:-no tests ran}")
  [ -n "$labels" ] && summary+=("$labels")
  if [ "$rc" -ne 0 ] || [ -z "$line" ]; then status=1; fi
done

echo
echo "== Summary"
printf '%s\n' "${summary[@]}"
exit $status
