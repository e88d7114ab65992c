#!/usr/bin/env bash
# Creates a Wine prefix once (64-bit, runs both x64 and x86 programs where the
# machine can run 32-bit code), without the Mono and Gecko installers, and gives it the
# settings of wine-fonts.reg (Japanese fonts for Tahoma and ＭＳ ゴシック, windows left to
# the window manager). A prefix made with other settings gets the current ones.
set -euo pipefail
prefix="$1"
here=$(cd "$(dirname "$0")" && pwd)
settings=$here/wine-fonts.reg
# The marker holds the checksum of the settings the prefix was given.
marker="$prefix/.r803-ready"
wanted=$(sha256sum "$settings" | cut -d' ' -f1)
[ "$(cat "$marker" 2>/dev/null)" = "$wanted" ] && exit 0
mkdir -p "$prefix"
lock="$prefix.lock"
exec 9>"$lock"
flock 9
[ "$(cat "$marker" 2>/dev/null)" = "$wanted" ] && exit 0
loader=$("$here/wine-loader.sh")
export WINEPREFIX="$prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$marker" ]; then
  "$loader" wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi
# regedit reads version-5 files as UTF-16 with a byte-order mark.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$settings"; } >"$prefix/drive_c/r803-settings.reg"
"$loader" regedit /S 'C:\r803-settings.reg' >/dev/null 2>&1 || true
wineserver -w || true
echo "$wanted" >"$marker"
