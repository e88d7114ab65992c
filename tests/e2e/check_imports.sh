#!/usr/bin/env bash
# Checks that an exe imports nothing but the functions of a list (one "<dll> <function>"
# a line, '#' comments): the functions that the oldest supported Windows exports.
# Anything newer has to be looked up at run time; imported directly, it stops the exe
# from starting at all on the older system ("entry point not found").
#
# check_imports.sh <objdump> <exe> <list>
set -uo pipefail
if [ $# -lt 3 ]; then
  echo "usage: check_imports.sh <objdump> <exe> <list>" >&2
  exit 2
fi
objdump=$1
exe=$2
list=$3

# "<dll> <function>" for every import, the DLL name in lower case; an import by
# ordinal shows as "<dll> #<ordinal>".
imports=$(LC_ALL=C "$objdump" -p "$exe" | awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  /^$/ { dll = "" }
  dll != "" && /^\t[0-9a-f]+\t/ {
    if ($3 != "") print dll, $3; else print dll, "#" $2
  }' | sort -u)
if [ -z "$imports" ]; then
  echo "FAIL  no import table found in $exe"
  exit 1
fi

allowed=$(sed -e 's/#.*//' "$list" | awk 'NF >= 2 { print tolower($1), $2 }' | sort -u)
rejected=$(comm -23 <(echo "$imports") <(echo "$allowed"))
if [ -n "$rejected" ]; then
  while read -r dll function; do
    echo "FAIL  $dll $function: not in the list of what Windows 7 SP1 exports ($list);" \
      "look it up at run time (GetProcAddress), or list it if its minimum supported client is Windows 7 or older"
  done <<<"$rejected"
  exit 1
fi
echo "ok    $(echo "$imports" | wc -l) imports of $(basename "$exe"), all exported by Windows 7 SP1:" \
  "$(echo "$imports" | cut -d' ' -f1 | sort -u | tr '\n' ' ')"
