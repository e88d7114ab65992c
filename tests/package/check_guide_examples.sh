#!/usr/bin/env bash
# Checks that the code of a guide is compiled code: every ```cpp and ```cmake block of
# the guide follows a line <!-- example: <path> --> and appears, line for line and
# uninterrupted, in that file (a path relative to the source tree).
#
# check_guide_examples.sh <guide.md> <source dir>
set -euo pipefail
guide=$1
root=$2

awk -v root="$root" '
  function fail(message) { print FILENAME ":" block_line ": " message; failures++ }
  function check_block(   path, lines, count, line, start, k, found) {
    if (source == "") { fail("a code block without an <!-- example: <path> --> line before it"); return }
    path = root "/" source
    count = 0
    while ((getline line < path) > 0) lines[++count] = line
    close(path)
    if (count == 0) { fail("cannot read " source); return }
    found = 0
    for (start = 1; start + n - 1 <= count && !found; start++) {
      for (k = 1; k <= n && lines[start + k - 1] == block[k]; k++) {}
      if (k > n) found = 1
    }
    if (!found) fail("the block is not a verbatim part of " source)
    examples++
  }
  /^<!-- example: [^ ]+ -->$/ { pending = $3; next }
  /^```/ {
    if (in_code) { if (checked) check_block(); in_code = 0; checked = 0 }
    else {
      in_code = 1; n = 0; block_line = FNR; source = pending
      checked = ($0 == "```cpp" || $0 == "```cmake")
    }
    pending = ""
    next
  }
  in_code { block[++n] = $0; next }
  NF { pending = "" }
  END {
    if (examples == 0) { print FILENAME ": no checked code examples"; failures++ }
    if (failures > 0) exit 1
    print examples " examples match their sources"
  }
' "$guide"
