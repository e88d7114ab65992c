#!/usr/bin/env bash
# Checks that the code of a guide is the code that the tests build and run: every
# ```cpp, ```cmake and ```bat block of the guide follows a line <!-- example: <path> -->
# and appears, line for line and uninterrupted, in that file (a path relative to the
# source tree; line ends CR LF or LF). Other blocks (shell commands, file excerpts) may
# carry the line too, and are then checked the same way.
#
# check_guide_examples.sh <guide.md> <source dir>
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: check_guide_examples.sh <guide.md> <source dir>" >&2
  exit 2
fi
guide=$1
root=$2

awk -v root="$root" '
  function fail(message) { print FILENAME ":" block_line ": " message; failures++ }
  function check_block(   path, lines, count, line, start, k, found) {
    if (source == "") { fail("a code block without an <!-- example: <path> --> line before it"); return }
    path = root "/" source
    count = 0
    while ((getline line < path) > 0) { sub(/\r$/, "", line); lines[++count] = line }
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
      checked = (source != "" || $0 == "```cpp" || $0 == "```cmake" || $0 == "```bat")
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
