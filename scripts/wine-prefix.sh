#!/usr/bin/env bash
# Creates a Wine prefix once (64-bit, runs both x64 and x86 programs), without the
# Mono and Gecko installers, with Japanese fonts for Tahoma and ＭＳ ゴシック.
set -euo pipefail
prefix="$1"
[ -f "$prefix/.r803-ready" ] && exit 0
mkdir -p "$prefix"
lock="$prefix.lock"
exec 9>"$lock"
flock 9
[ -f "$prefix/.r803-ready" ] && exit 0
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1 || true
wineserver -w || true
here=$(cd "$(dirname "$0")" && pwd)
if [ -f "$here/wine-fonts.reg" ]; then
  wine regedit /S "$here/wine-fonts.reg" >/dev/null 2>&1 || true
  wineserver -w || true
fi
touch "$prefix/.r803-ready"
