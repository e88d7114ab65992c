#!/usr/bin/env bash
# Checks that the given object files and static libraries (the project's own code of
# the x86 build) use no instruction beyond SSE2, so that the x86 exe runs on every
# processor that Windows 7 runs on with SSE2. The runtime libraries are not checked:
# they choose their code paths at run time.
#
# check_sse2.sh <objdump> <object or archive>...
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: check_sse2.sh <objdump> <object or archive>..." >&2
  exit 2
fi
objdump=$1
shift
# CMake hands the objects of a target as one argument, separated by semicolons.
files=()
for argument in "$@"; do
  IFS=';' read -ra parts <<<"$argument"
  files+=("${parts[@]}")
done

# Mnemonics of the extensions after SSE2, by extension.
newer='(addsubp[sd]|h(add|sub)p[sd]|lddqu|movddup|movs[hl]dup|fisttp[lsq]?|monitor|mwait'  # SSE3
newer+='|pabs[bwd]|palignr|ph(add|sub)(w|d|sw)|pmaddubsw|pmulhrsw|pshufb|psign[bwd]'       # SSSE3
newer+='|blendv?p[sd]|dpp[sd]|extractps|insertps|movntdqa|mpsadbw|packusdw|pblend(vb|w)'    # SSE4.1
newer+='|pcmpeqq|pextr[bdq]|pinsr[bdq]|pm(ax|in)(sb|sd|ud|uw)|pmov[sz]x[bwd][wdq]|pmuldq'
newer+='|pmulld|ptest|phminposuw|round[ps][sd]'
newer+='|crc32[bwlq]?|pcmp[ei]str[im]|pcmpgtq|popcnt[wlq]?'                               # SSE4.2
newer+='|extrq|insertq|movnts[sd]'                                                         # SSE4a
newer+='|v[a-z0-9]+'                                                                       # AVX and later
# tzcnt is left out: its bytes are those of "rep bsf", which GCC emits for a count of
# trailing zeros of a value known not to be zero, and which every older processor runs
# as bsf with the same result. (lzcnt has no such reading: bsr counts from the other end.)
newer+='|andn|bextr|blsi|blsmsk|blsr|bzhi|mulx|pdep|pext|rorx|sarx|shlx|shrx|lzcnt'        # BMI, ABM
newer+='|movbe|aes[a-z]*|pclmulqdq|sha(1|256)[a-z0-9]*)'

failures=0
for file in "${files[@]}"; do
  # "<function> <mnemonic>" for every instruction.
  listing=$(LC_ALL=C "$objdump" -d --no-show-raw-insn "$file" | awk '
    /^[0-9a-f]+ <.*>:$/ { function_name = $2; gsub(/[<>:]/, "", function_name); next }
    /^ *[0-9a-f]+:\t/ { split($0, parts, "\t"); split(parts[2], words, " ");
                        print function_name, words[1] }')
  if [ -z "$listing" ]; then
    echo "FAIL  no instructions found in $file"
    failures=$((failures + 1))
    continue
  fi
  # verr/verw are old system instructions that only share the "v".
  offending=$(awk '{ print $2, $1 }' <<<"$listing" | grep -E "^($newer) " | grep -vE '^ver[rw] ' |
              sort | uniq -c | sort -rn)
  if [ -n "$offending" ]; then
    echo "FAIL  $(basename "$file") has instructions beyond SSE2 (count, mnemonic, function):"
    echo "$offending" | head -20 | sed 's/^/      /'
    failures=$((failures + 1))
  else
    echo "ok    $(basename "$file"): $(wc -l <<<"$listing") instructions, none beyond SSE2"
  fi
done
[ "$failures" -eq 0 ]
