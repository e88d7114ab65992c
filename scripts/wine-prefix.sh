#!/usr/bin/env bash
# Creates a Wine prefix once (64-bit, runs both x64 and x86 programs where the
# machine can run 32-bit code), without the Mono and Gecko installers, and gives it the
# settings of wine-fonts.reg (Japanese fonts for Tahoma and ＭＳ ゴシック, windows left to
# the window manager). A prefix made with other settings gets the current ones.
# With --plain the prefix keeps Wine's settings as a new user has them.
#
# A booted prefix is 1.3 GB, nearly all of it the DLLs Wine copies into system32,
# syswow64 and winsxs, and the tests use seven prefixes per build. So wineboot runs
# once, into a template ($R803_WINE_TEMPLATE, by default build/wine-template), and
# each prefix is a copy of it whose DLL folders are hard links: Wine only reads them.
# Everything it writes (registry, user folders, win.ini) is a prefix's own copy.
set -euo pipefail
if [ $# -lt 1 ] || { [ "$1" = "--plain" ] && [ $# -lt 2 ]; }; then
  echo "usage: wine-prefix.sh [--plain] <prefix folder>" >&2
  exit 2
fi
plain=false
if [ "$1" = "--plain" ]; then plain=true; shift; fi
prefix="$1"
here=$(cd "$(dirname "$0")" && pwd)
settings=$here/wine-fonts.reg
template=${R803_WINE_TEMPLATE:-$here/../build/wine-template}
# The marker holds the checksum of the settings the prefix was given.
marker="$prefix/.r803-ready"
if $plain; then wanted=plain; else wanted=$(sha256sum "$settings" | cut -d' ' -f1); fi
[ "$(cat "$marker" 2>/dev/null)" = "$wanted" ] && exit 0
loader=$("$here/wine-loader.sh")
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# boot_template: wineboot into the template, once, under the template's own lock.
boot_template() {
  mkdir -p "$template"
  exec 8>"$template.lock"
  flock 8
  if [ ! -f "$template/.r803-booted" ]; then
    WINEPREFIX="$template" "$loader" wineboot --init >/dev/null 2>&1 || true
    WINEPREFIX="$template" wineserver -w || true
    touch "$template/.r803-booted"
  fi
  exec 8>&-
}

# clone_template: the template into $prefix, all of it hard links at first (a full
# copy where the file system allows none); then every file outside the DLL folders
# gets a copy of its own, so nothing Wine writes in one prefix shows in another.
clone_template() {
  rm -rf "${prefix:?}"/* "$prefix"/.[!.]*
  if ! cp -al "$template/." "$prefix/" 2>/dev/null; then
    rm -rf "${prefix:?}"/* "$prefix"/.[!.]*
    cp -a "$template/." "$prefix/"
    return
  fi
  local windows="$prefix/drive_c/windows" file
  find "$prefix" -type f -links +1 -not -path "$windows/system32/*" \
    -not -path "$windows/syswow64/*" -not -path "$windows/winsxs/*" -print0 |
    while IFS= read -r -d '' file; do
      cp -p "$file" "$file.r803-copy" && mv -f "$file.r803-copy" "$file"
    done
}

mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
[ "$(cat "$marker" 2>/dev/null)" = "$wanted" ] && exit 0
export WINEPREFIX="$prefix"
if [ ! -f "$marker" ]; then
  boot_template
  clone_template
fi
if $plain; then
  echo "$wanted" >"$marker"
  exit 0
fi
# regedit reads version-5 files as UTF-16 with a byte-order mark.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$settings"; } >"$prefix/drive_c/r803-settings.reg"
"$loader" regedit /S 'C:\r803-settings.reg' >/dev/null 2>&1 || true
wineserver -w || true
echo "$wanted" >"$marker"
