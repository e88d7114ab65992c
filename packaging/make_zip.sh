#!/usr/bin/env bash
# Builds both Windows exes and packs what users download: dist/r803.zip with
#   r803.exe (x64), r803_x86.exe (x86), r803.bat (Shift_JIS, CR LF), readme.txt
#   (UTF-8 with byte-order mark, CR LF, which Notepad shows correctly).
# Usage: packaging/make_zip.sh   (from anywhere; needs scripts/setup.sh to have run)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
for preset in win64 win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build "build/$preset" -j2 --target r803 >/dev/null
done
stage=$root/dist/r803
rm -rf "$stage" "$root/dist/r803.zip"
mkdir -p "$stage"
cp build/win64/src/win/r803.exe "$stage/r803.exe"
cp build/win32/src/win/r803.exe "$stage/r803_x86.exe"
cp packaging/r803.bat "$stage/r803.bat"
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/readme.txt; } >"$stage/readme.txt"
# The BAT must stay Shift_JIS with CR LF: refuse to pack one that an editor re-saved.
if ! iconv -f CP932 -t UTF-8 "$stage/r803.bat" >/dev/null 2>&1 || grep -q $'[^\r]$' "$stage/r803.bat"; then
  echo "packaging/r803.bat must be Shift_JIS with CR LF line ends" >&2
  exit 1
fi
(cd "$root/dist" && zip -q -X -r r803.zip r803)
echo "dist/r803.zip:"
unzip -l "$root/dist/r803.zip" | sed -n '4,$p'
