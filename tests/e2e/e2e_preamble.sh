# shellcheck shell=bash
# The common start of the end-to-end scripts that run r803.exe under Wine: the tally
# of results, Wine's environment and prefix, a private X server with its window
# manager, and the helpers that put a case into a folder and drive it.
#
# Source it with `set -uo pipefail` in effect, after setting
#   exe, driver   absolute paths of r803.exe and win_driver.exe
#   objdump       the objdump of the exe's toolchain
# then call, in this order:
#   e2e_skip_unless_runnable         exits 77 where the exe cannot run here
#   e2e_wine [prefix]                Wine's environment; the prefix defaults to the
#                                    build's wineprefix (or $WINEPREFIX); sets $loader
#   e2e_display <dir> [<w>x<h>]      the X server and its window manager in <dir>,
#                                    stopped with Wine when the script ends
# It sets $root, $title and $timeout_ms (from R803_E2E_TIMEOUT_MS, or the value set
# before sourcing, or 60 s), and counts results in $passes and $failures through
# pass/fail (prefixed with $e2e_tag when that is set).

: "${exe:?set exe before sourcing e2e_preamble.sh}" "${driver:?set driver before sourcing e2e_preamble.sh}"
e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$e2e_here/../.." && pwd)
title='r803－線長寸法線Ｂ'
timeout_ms=${R803_E2E_TIMEOUT_MS:-${timeout_ms:-60000}}
e2e_tag=${e2e_tag:-}

passes=0
failures=0
pass() { passes=$((passes + 1)); echo "ok    ${e2e_tag}$1"; }
fail() {
  failures=$((failures + 1))
  echo "FAIL  ${e2e_tag}$1"
  shift
  for line in "$@"; do echo "      $line"; done
}

# An x86 exe needs Wine's 32-bit loader, which a kernel without 32-bit execution (and
# without an emulator for it) cannot start: skip rather than fail there.
e2e_skip_unless_runnable() {
  local format
  format=$(LC_ALL=C "${objdump:?set objdump before sourcing e2e_preamble.sh}" -f "$exe")
  if [[ "$format" == *"file format pei-i386"* ]] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "skipped: this machine cannot execute 32-bit programs"
    exit 77
  fi
}

# The build folder of the exe: the nearest parent with a CMakeCache.txt.
e2e_build_dir() {
  local dir
  dir=$(dirname "$exe")
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  echo "$dir"
}

e2e_wine() {
  export WINEPREFIX=${1:-${WINEPREFIX:-$(e2e_build_dir)/wineprefix}}
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # A Japanese Windows: code page 932 for the host's files, Japanese message boxes.
  export LC_ALL=ja_JP.UTF-8
  "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
  loader=$("$root/scripts/wine-loader.sh")
}

e2e_display() {
  # shellcheck source-path=SCRIPTDIR source=../../scripts/xvfb-session.sh
  . "$root/scripts/xvfb-session.sh"
  trap e2e_stop_display EXIT
  xvfb_session_start "$@" || exit 1
  # A fresh Wine session on this display (the tests run serially).
  wineserver -k >/dev/null 2>&1 || true
}

e2e_stop_display() {
  wineserver -k >/dev/null 2>&1 || true
  xvfb_session_stop
}

# drive <dir>: starts <dir>/r803.exe, waits for its window and runs the driver script
# read from stdin; the driver's output goes to <dir>/out.txt.
drive() {
  local dir=$1
  { echo "timeout $timeout_ms"; echo "launch $dir/r803.exe"; echo "wait-window $title"; cat; } \
    >"$dir/script.txt"
  "$loader" "$driver" "$dir/script.txt" >"$dir/out.txt" 2>/dev/null
}

# has_line <file> <line>: the exact line is in the file.
has_line() { grep -qxF -- "$2" "$1"; }

same_bytes() { cmp -s "$1" "$2"; }

# wait_for_file <file> <pid>: until the file exists or the process has ended.
wait_for_file() {
  local _
  for _ in $(seq $((timeout_ms / 100))); do
    [ -f "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  [ -f "$1" ]
}

# leftovers_in <dir> <allowed names, an extended regular expression>: the names of
# the files in <dir> that do not match, one per line.
leftovers_in() {
  find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | grep -v -x -E "$2"
}
