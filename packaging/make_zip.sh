#!/usr/bin/env bash
# Builds both Windows exes and packs what users download: dist/r803.zip with
#   r803.exe (x64), r803_x86.exe (x86), r803.bat (Shift_JIS, CR LF), readme.txt
#   (UTF-8 with byte-order mark, CR LF, which Notepad shows correctly), LICENSE.txt
#   (the licence must travel with the programs; CR LF as well) and
#   THIRD-PARTY-NOTICES.txt (the notices of the compiler's runtime libraries that the
#   static exes contain; UTF-8 with byte-order mark, CR LF).
# Usage: packaging/make_zip.sh [output folder]   (from anywhere; default: dist)
#   R803_X64_EXE=<exe> or R803_X86_EXE=<exe> packs an exe built elsewhere instead of
#   building that preset (the package test passes the exe of the build under test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)
cd "$root"
x64_exe=${R803_X64_EXE:-}
x86_exe=${R803_X86_EXE:-}
build_exe() {
  cmake --preset "$1" >/dev/null
  cmake --build "build/$1" -j2 --target r803 >/dev/null
  echo "$root/build/$1/src/win/r803.exe"
}
[ -n "$x64_exe" ] || x64_exe=$(build_exe win64)
[ -n "$x86_exe" ] || x86_exe=$(build_exe win32)
stage=$out/r803
rm -rf "$stage" "$out/r803.zip"
mkdir -p "$stage"
cp "$x64_exe" "$stage/r803.exe"
cp "$x86_exe" "$stage/r803_x86.exe"
cp packaging/r803.bat "$stage/r803.bat"
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/readme.txt; } >"$stage/readme.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/THIRD-PARTY-NOTICES.txt; } >"$stage/THIRD-PARTY-NOTICES.txt"
# Every line, an empty one too, ends in CR LF, and there is no other CR or LF.
crlf_only() {
  local lines_with_cr lf cr
  lines_with_cr=$(grep -c $'\r$' "$1")
  lf=$(tr -cd '\n' <"$1" | wc -c)
  cr=$(tr -cd '\r' <"$1" | wc -c)
  [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" = 0a ] && [ "$lines_with_cr" -eq "$lf" ] && [ "$cr" -eq "$lf" ]
}
# The BAT must stay Shift_JIS with CR LF: refuse to pack one that an editor re-saved.
if ! iconv -f CP932 -t UTF-8 "$stage/r803.bat" >/dev/null 2>&1 || ! crlf_only "$stage/r803.bat"; then
  echo "packaging/r803.bat must be Shift_JIS with CR LF line ends" >&2
  exit 1
fi
(cd "$out" && zip -q -X -r r803.zip r803)
echo "$out/r803.zip:"
unzip -l "$out/r803.zip" | sed -n '4,$p'
