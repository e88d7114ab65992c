#!/usr/bin/env bash
# Creates a Wine prefix once (64-bit, runs both x64 and x86 programs where the
# machine can run 32-bit code), without the Mono and Gecko installers, with Japanese
# fonts for Tahoma and ＭＳ ゴシック.
set -euo pipefail
prefix="$1"
[ -f "$prefix/.r803-ready" ] && exit 0
mkdir -p "$prefix"
lock="$prefix.lock"
exec 9>"$lock"
flock 9
[ -f "$prefix/.r803-ready" ] && exit 0
here=$(cd "$(dirname "$0")" && pwd)
loader=$("$here/wine-loader.sh")
export WINEPREFIX="$prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
"$loader" wineboot --init >/dev/null 2>&1 || true
wineserver -w || true
if [ -f "$here/wine-fonts.reg" ]; then
  # regedit reads version-5 files as UTF-16 with a byte-order mark.
  { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$here/wine-fonts.reg"; } \
    >"$prefix/drive_c/r803-settings.reg"
  "$loader" regedit /S 'C:\r803-settings.reg' >/dev/null 2>&1 || true
  wineserver -w || true
fi
touch "$prefix/.r803-ready"
