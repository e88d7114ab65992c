#!/usr/bin/env bash
# Checks that the third-party notices shipped in the zip cover every library whose code
# the linker put into the exe. The linker's map names each archive member and start-up
# object it pulled in; each library is either a system DLL's import library (no code of
# its own to credit), one of ours, or a runtime library that must have its section in
# the notices. A library not known here fails the check, so a new dependency cannot
# ship without its notice.
#
# check_notices.sh <linker map> <THIRD-PARTY-NOTICES.txt>
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: check_notices.sh <linker map> <THIRD-PARTY-NOTICES.txt>" >&2
  exit 2
fi
map=$1
notices=$2

# The archives and objects the linker loaded code from, by file name.
linked=$(awk '
  /^Archive member included/ { members = 1; next }
  /^(Discarded input sections|Memory Configuration|Allocating common symbols)/ { members = 0 }
  members && /^[^ ]/ { sub(/\(.*/, ""); print }
  /^LOAD .*\.(o|obj|res)$/ { print $2 }' "$map" | sed 's#.*/##' | sort -u)
if [ -z "$linked" ]; then
  echo "FAIL  no linked files found in $map"
  exit 1
fi

# The notice section a library needs ("-" for none).
section_for() {
  case $1 in
    libkernel32.a | libuser32.a | libgdi32.a | libcomctl32.a | libimm32.a | libshell32.a | \
      libcomdlg32.a | libadvapi32.a | libwinspool.a | libuuid.a | libole32.a | liboleaut32.a)
      echo "-" ;;
    libr803_*.a | *.cpp.obj | *.rc.res) echo "-" ;;
    crt2*.o | libmingw32.a | libmsvcrt.a | libmoldname.a) echo "mingw-w64 runtime" ;;
    libmingwex.a) echo "mingw-w64 runtime|gdtoa" ;;
    libpthread.a | libwinpthread.a) echo "winpthreads" ;;
    libstdc++.a | libgcc.a | libgcc_eh.a | crtbegin.o | crtend.o) echo "GCC runtime libraries" ;;
    *) echo "?" ;;
  esac
}

status=0
while read -r file; do
  sections=$(section_for "$file")
  case $sections in
    "-") continue ;;
    "?")
      echo "FAIL  $file: linked into the exe, but no notice section is known for it"
      status=1
      continue ;;
  esac
  IFS='|' read -ra wanted <<<"$sections"
  for section in "${wanted[@]}"; do
    if grep -Eq "^[0-9]+\. $section" "$notices"; then
      echo "ok    $file: $section"
    else
      echo "FAIL  $file: the notices have no section \"$section\""
      status=1
    fi
  done
done <<<"$linked"
exit $status
