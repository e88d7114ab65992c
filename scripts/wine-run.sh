#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix. CMake uses it as the
# cross-compiling emulator; the prefix lives in the build folder of the program.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: wine-run.sh <program.exe> [arguments...]" >&2
  exit 2
fi
exe="$1"; shift
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$(cd "$(dirname "$exe")" && pwd)
  # Walk up to the build folder (the one holding CMakeCache.txt).
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" = "/" ] && dir=$(cd "$(dirname "$exe")" && pwd)
  export WINEPREFIX="$dir/wineprefix"
fi
export WINEDEBUG=-all
# A Japanese system: ANSI code page 932, as the host and its users have.
export LC_ALL=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;${WINEDLLOVERRIDES:-}"
"$(dirname "$0")/wine-prefix.sh" "$WINEPREFIX"
exec "$("$(dirname "$0")/wine-loader.sh")" "$exe" "$@"
