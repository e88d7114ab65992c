#!/usr/bin/env bash
# Checks that the exe stays below a size limit: the program is handed around as one
# file, and a runtime library object pulled in whole by one call (a floating-point
# formatter with its tables, say) shows up here first.
#
# check_exe_size.sh <exe> <limit in bytes>
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: check_exe_size.sh <exe> <limit in bytes>" >&2
  exit 2
fi
exe=$1
limit=$2
size=$(stat -c %s -- "$exe") || exit 2
if [ "$size" -ge "$limit" ]; then
  echo "FAIL  $(basename -- "$exe"): $size bytes, not below $limit (see the linker map beside it)"
  exit 1
fi
echo "ok    $(basename -- "$exe"): $size bytes, below $limit"
