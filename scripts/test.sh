#!/usr/bin/env bash
# Builds the presets and runs every test: native unit tests, the sanitizer build,
# bounded libFuzzer runs, and the Windows builds (x64 and x86) under Wine, including the end-to-end
# tests of the real exe. Fails on any failure; ends with the runners' summary lines.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
./scripts/setup.sh || exit 1

presets=(native native-asan fuzz win64 win32)
log_dir=build/test-logs
mkdir -p "$log_dir"
status=0
summary=()

# The shell scripts, at warning level.
echo "== shellcheck"
mapfile -t shell_scripts < <(git ls-files 'scripts/*.sh' 'tests/*.sh' 'packaging/*.sh' 'res/*.sh')
if shellcheck -x -S warning "${shell_scripts[@]}" >"$log_dir/shellcheck.log" 2>&1; then
  summary+=("shellcheck: ${#shell_scripts[@]} scripts clean")
else
  cat "$log_dir/shellcheck.log"; status=1; summary+=("shellcheck: FAILED")
fi

# Each Windows preset can build a headless tool and compile the x64 resources of its
# own; here the native preset's tool and the win64 preset's exe are already built.
preset_args() {
  args=()
  case $1 in
    win64) args=("-DR803_HEADLESS_TOOL=$PWD/build/native/tools/headless/r803_headless") ;;
    win32) args=("-DR803_HEADLESS_TOOL=$PWD/build/native/tools/headless/r803_headless"
                 "-DR803_X64_EXE=$PWD/build/win64/src/win/r803.exe") ;;
  esac
}

for preset in "${presets[@]}"; do
  echo "== $preset: configure and build"
  preset_args "$preset"
  if ! cmake --preset "$preset" "${args[@]}" >"$log_dir/$preset-configure.log" 2>&1; then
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
