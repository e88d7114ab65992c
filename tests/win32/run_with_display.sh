#!/usr/bin/env bash
# Runs a Windows test program under Wine with a private X server, in a prefix of its
# own beside the build's (the program's windows need a display; the Wine session is
# stopped afterwards), with the given Unix locale, which sets the system's code page.
# The prefix has the test prefixes' Japanese font settings, or with --plain none:
# Wine's fonts as a new user has them, where Tahoma has no Japanese glyphs.
#
# run_with_display.sh [--plain] <locale> <program.exe> [arguments...]
set -uo pipefail
if [ $# -lt 2 ] || { [ "$1" = "--plain" ] && [ $# -lt 3 ]; }; then
  echo "usage: run_with_display.sh [--plain] <locale> <program.exe> [arguments...]" >&2
  exit 2
fi
plain=false
if [ "$1" = "--plain" ]; then plain=true; shift; fi
locale=$1
exe=$(realpath "$2")
shift 2
root=$(cd "$(dirname "$0")/../.." && pwd)

build_dir=$(dirname "$exe")
while [ "$build_dir" != "/" ] && [ ! -f "$build_dir/CMakeCache.txt" ]; do build_dir=$(dirname "$build_dir"); done
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=$locale
loader=$("$root/scripts/wine-loader.sh")
if $plain; then
  export WINEPREFIX=$build_dir/wineprefix-windows-plain
  "$root/scripts/wine-prefix.sh" --plain "$WINEPREFIX"
else
  export WINEPREFIX=$build_dir/wineprefix-windows
  "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
fi

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then echo "cannot start Xvfb"; exit 1; fi
DISPLAY=:$(head -1 "$work/display")
export DISPLAY
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A session left from a run with another locale or display would be reused.
wineserver -k >/dev/null 2>&1 || true

"$loader" "$exe" "$@"
