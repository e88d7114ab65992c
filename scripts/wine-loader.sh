#!/usr/bin/env bash
# Prints the Wine loader to use: the 64-bit one, which runs x64 programs itself and
# hands x86 programs to the 32-bit loader. Debian's `wine` wrapper would start the
# 32-bit loader first, which on machines that only emulate 32-bit code is very slow.
set -euo pipefail
for loader in /usr/lib/wine/wine64 /usr/lib/wine/wine; do
  if [ -x "$loader" ] && "$loader" --version >/dev/null 2>&1; then
    echo "$loader"
    exit 0
  fi
done
command -v wine64 2>/dev/null || command -v wine
