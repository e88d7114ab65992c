#!/usr/bin/env bash
# Times r803.exe against min_window.exe under Wine on a private X server with a window
# manager, as on a desktop, with the same driver: from process start to the window
# being shown (visible and answering messages), and from OK to the end of the process
# (with its file written). Prints the median of several runs; the two programs take
# turns.
# Usage: compare_startup.sh <build dir of a Windows preset> [runs]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-7}
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=ja_JP.UTF-8
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
loader=$("$root/scripts/wine-loader.sh")
work=$(mktemp -d /tmp/r803-timing.XXXXXX)
# shellcheck source=../../scripts/xvfb-session.sh
. "$root/scripts/xvfb-session.sh"
trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_session_stop; rm -rf "$work"' EXIT
xvfb_session_start "$work/x"
wineserver -k >/dev/null 2>&1 || true
wineserver -p  # keep one Wine session for all runs, as on a desktop

# measure <name> <exe> <title> <commands before OK...>: prints "shown ok_to_exit" in ms.
measure() {
  local name=$1 exe=$2 title=$3 extra=$4 dir=$work/$1
  rm -rf "$dir"; mkdir -p "$dir"
  cp "$exe" "$dir/"
  cp "$root/samples/JWC_TEMP.TXT" "$dir/"
  printf 'timeout 120000\nlaunch %s\nwait-window %s\ntime shown\n%s\ntime ok\nclick name:Button1\nwait-gone\ntime gone\nwait-exit\ntime exit\n' \
    "$dir/$(basename "$exe")" "$title" "$extra" >"$dir/script"
  "$loader" "$build/tools/win_driver/win_driver.exe" "$dir/script" 2>/dev/null |
    awk '/^time shown/{s=$3} /^time ok/{o=$3} /^time gone/{g=$3} /^time exit/{e=$3} END{printf "%.1f %.1f %.1f\n", s, e-o, g-o}'
}

median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

run_program() {  # run_program <name>: one measured run, appended to its times
  if [ "$1" = min_window ]; then
    measure min_window "$build/tools/min_window/min_window.exe" min_window 'echo'
  else
    measure r803 "$build/src/win/r803.exe" 'r803－線長寸法線Ｂ' 'select name:ComboBox3 0'
  fi >>"$work/$1.times"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
run_program r803 && run_program min_window  # warm-up: file caches, fonts
declare -A shown exit_after_ok gone_after_ok
: >"$work/min_window.times"
: >"$work/r803.times"
# The programs take turns, so that a change in the machine's load hits both alike.
for _ in $(seq "$runs"); do
  run_program min_window
  run_program r803
done
for name in min_window r803; do
  shown[$name]=$(cut -d' ' -f1 "$work/$name.times" | median)
  exit_after_ok[$name]=$(cut -d' ' -f2 "$work/$name.times" | median)
  gone_after_ok[$name]=$(cut -d' ' -f3 "$work/$name.times" | median)
done
printf '%-12s %16s %20s %16s %12s\n' program "start->shown ms" "OK->window gone ms" "OK->exit ms" "exe bytes"
printf '%-12s %16s %20s %16s %12s\n' min_window "${shown[min_window]}" "${gone_after_ok[min_window]}" \
  "${exit_after_ok[min_window]}" "$(stat -c %s "$build/tools/min_window/min_window.exe")"
printf '%-12s %16s %20s %16s %12s\n' r803 "${shown[r803]}" "${gone_after_ok[r803]}" \
  "${exit_after_ok[r803]}" "$(stat -c %s "$build/src/win/r803.exe")"
awk -v a="${shown[r803]}" -v b="${shown[min_window]}" -v c="${exit_after_ok[r803]}" \
  -v d="${exit_after_ok[min_window]}" 'BEGIN{printf "ratio r803/min_window: shown %.2f, OK->exit %.2f\n", a/b, c/d}'
echo "medians of $runs runs each, taking turns; load average before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
