#!/usr/bin/env bash
# Checks the PE headers of an exe without running it: the format and machine, a GUI
# program, address space layout randomisation (with the relocations it needs) and
# no-execute data, and a subsystem version that Windows 7 (6.1) still loads.
#
# check_pe_headers.sh <objdump> <exe> <x86|x64>
set -uo pipefail
if [ $# -lt 3 ]; then
  echo "usage: check_pe_headers.sh <objdump> <exe> <x86|x64>" >&2
  exit 2
fi
objdump=$1
exe=$2
machine=$3

headers=$(LC_ALL=C "$objdump" -p "$exe")
failures=0
# expect <what> <extended regular expression a line of the headers must match>
expect() {
  if grep -qE -- "$2" <<<"$headers"; then
    echo "ok    $1"
  else
    echo "FAIL  $1 (no line matches: $2)"
    failures=$((failures + 1))
  fi
}
# refuse <what> <regular expression no line may match>
refuse() {
  if grep -qE -- "$2" <<<"$headers"; then
    echo "FAIL  $1 ($(grep -E -- "$2" <<<"$headers" | head -1 | tr -s '\t ' ' '))"
    failures=$((failures + 1))
  else
    echo "ok    $1"
  fi
}

case $machine in
  x86)
    expect "PE32 for i386" 'file format pei-i386$'
    expect "PE32 magic" '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)$'
    refuse "no HIGH_ENTROPY_VA (64-bit address spaces only)" '^[[:space:]]+HIGH_ENTROPY_VA$'
    ;;
  x64)
    expect "PE32+ for x86-64" 'file format pei-x86-64$'
    expect "PE32+ magic" '^Magic[[:space:]]+020b[[:space:]]+\(PE32\+\)$'
    expect "high-entropy ASLR (HIGH_ENTROPY_VA)" '^[[:space:]]+HIGH_ENTROPY_VA$'
    ;;
  *)
    echo "usage: check_pe_headers.sh <objdump> <exe> <x86|x64>"
    exit 2
    ;;
esac
expect "GUI subsystem" '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)$'
expect "ASLR (DYNAMIC_BASE)" '^[[:space:]]+DYNAMIC_BASE$'
refuse "relocations kept, so that the image can move" '^[[:space:]]+relocations stripped$'
expect "no-execute data (NX_COMPAT)" '^[[:space:]]+NX_COMPAT$'

# Windows refuses an exe whose subsystem version is newer than itself.
major=$(awk '/^MajorSubsystemVersion/ { print $2 }' <<<"$headers")
minor=$(awk '/^MinorSubsystemVersion/ { print $2 }' <<<"$headers")
if [ -n "$major" ] && [ -n "$minor" ] && { [ "$major" -lt 6 ] || { [ "$major" -eq 6 ] && [ "$minor" -le 1 ]; }; }; then
  echo "ok    subsystem version $major.$minor loads on Windows 7"
else
  echo "FAIL  subsystem version ${major:-?}.${minor:-?} is newer than Windows 7 (6.1)"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
