#!/usr/bin/env bash
# Checks that the x86 exe carries the same resources as the x64 exe (icon, manifest,
# version information), except for the original file name in the version
# information, which names each exe's own file. The x64 side is an exe, or the
# compiled resources (.res) that the x64 resource compiler makes of the same script.
#
# check_resources.sh <x86 windres> <x86 exe> <x64 windres> <x64 exe or .res>
set -uo pipefail
if [ $# -ne 4 ]; then
  echo "usage: check_resources.sh <x86 windres> <x86 exe> <x64 windres> <x64 exe or .res>" >&2
  exit 2
fi
x86_windres=$1
x86_exe=$2
x64_windres=$3
x64_exe=$4

if [ ! -f "$x64_exe" ]; then
  echo "FAIL  no x64 resources to compare with at $x64_exe"
  exit 1
fi

# resources <windres> <exe or .res>: the resources as resource-script text, without
# the file name's line and without the 16-bit memory flags (MOVEABLE, DISCARDABLE...)
# that a .res keeps and an exe's resource table has no room for.
resources() {
  local format=coff
  if [[ "$2" == *.res ]]; then format=res; fi
  "$1" --input-format=$format --output-format=rc --input="$2" | grep -v '^ *VALUE "OriginalFilename",' |
    sed -E 's/ (MOVEABLE|FIXED|PURE|IMPURE|PRELOAD|LOADONCALL|DISCARDABLE)\b//g'
}

x86_text=$(resources "$x86_windres" "$x86_exe") || { echo "FAIL  cannot read the resources of $x86_exe"; exit 1; }
x64_text=$(resources "$x64_windres" "$x64_exe") || { echo "FAIL  cannot read the resources of $x64_exe"; exit 1; }
for kind in VERSIONINFO '24 /\* RT_MANIFEST \*/' 'RT_GROUP_ICON'; do
  if ! grep -qE "$kind" <<<"$x64_text"; then
    echo "FAIL  the x64 exe has no $kind resource"
    exit 1
  fi
done
if ! differences=$(diff <(echo "$x64_text") <(echo "$x86_text")); then
  echo "FAIL  the resources of the two exes differ (< x64, > x86):"
  echo "$differences" | head -20 | sed 's/^/      /'
  exit 1
fi
echo "ok    icon, manifest and version information equal to the x64 exe's (but the file name)"
