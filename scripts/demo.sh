#!/usr/bin/env bash
# Shows r803.exe at work on a sample drawing: builds the x64 exe, puts it with the
# sample exchange file samples/JWC_TEMP.TXT (as the host writes it, Shift_JIS) into a
# fresh folder and runs it under Wine as the host would.
#   With a usable display ($DISPLAY): the dialog opens and you press OK yourself.
#   Without one: a private X server is started, the driver chooses the host's current
#   text style and presses OK, and a screenshot of the dialog is saved.
# Then it prints the drawing commands the tool wrote back for the host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ -z "${R803_DEMO_SETUP_DONE:-}" ]; then
  "$root/scripts/setup.sh"
  # The C library of this shell looked for locales once, when the shell started, maybe
  # before setup.sh generated ja_JP.UTF-8, and never looks again: switching to it below
  # would warn. Go on in a fresh shell, which sees the locales as they are now.
  exec env R803_DEMO_SETUP_DONE=1 bash "$root/scripts/demo.sh" "$@"
fi

echo "demo: building the Windows program (x64)"
cmake --preset win64 >/dev/null
cmake --build build/win64 -j2 --target r803 win_driver >/dev/null

export WINEPREFIX=$root/build/win64/wineprefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=ja_JP.UTF-8  # a Japanese Windows: code page 932, like the host's users
if [ ! -f "$WINEPREFIX/.r803-ready" ]; then
  echo "demo: creating the Wine prefix (once; this takes a few minutes)"
fi
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
loader=$("$root/scripts/wine-loader.sh")

demo=$(mktemp -d /tmp/r803-demo.XXXXXX)
cp build/win64/src/win/r803.exe "$demo/"
cp samples/JWC_TEMP.TXT "$demo/"
echo "demo: folder $demo"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "demo: the dialog is open on your display: choose a text style and press OK"
  "$loader" "$demo/r803.exe" || true
else
  # shellcheck source-path=SCRIPTDIR source=xvfb-session.sh
  . "$root/scripts/xvfb-session.sh"
  trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_session_stop' EXIT
  xvfb_session_start "$demo/.x"
  echo "demo: no display; running on a private X server with a window manager ($DISPLAY) and pressing OK"
  cat >"$demo/.script" <<SCRIPT
timeout 120000
launch $demo/r803.exe
wait-window r803－線長寸法線Ｂ
window
select name:ComboBox3 0
signal $demo/.ready
wait-file $demo/.shot
click name:Button1
wait-exit
SCRIPT
  "$loader" build/win64/tools/win_driver/win_driver.exe "$demo/.script" >"$demo/.driver.txt" 2>/dev/null &
  driver_pid=$!
  for _ in $(seq 1200); do [ -f "$demo/.ready" ] && break; sleep 0.1; done
  sleep 0.5
  read -r _ left top _ < <(grep '^window ' "$demo/.driver.txt" || echo "window 50 50")
  import -window root -crop "530x480+$((left - 10))+$((top - 10))" "$demo/dialog.png" || true
  touch "$demo/.shot"
  wait "$driver_pid" || { cat "$demo/.driver.txt"; exit 1; }
  echo "demo: screenshot of the dialog: $demo/dialog.png"
fi

echo "demo: the commands r803 wrote back to the host ($demo/JWC_TEMP.TXT):"
if [ "$(head -c 3 "$demo/JWC_TEMP.TXT" | od -An -tx1 | tr -d ' ')" = "efbbbf" ]; then
  tail -c +4 "$demo/JWC_TEMP.TXT" | tr -d '\r'
else
  iconv -f CP932 -t UTF-8 "$demo/JWC_TEMP.TXT" | tr -d '\r'
fi

# A picture of the drawing after OK: the host's file with the commands r803 wrote back
# read after it, as the host reads them.
echo "demo: drawing the result (native r803_render)"
cmake --preset native >/dev/null
cmake --build build/native -j2 --target render_tool >/dev/null
build/native/tools/render/r803_render samples/JWC_TEMP.TXT "$demo/JWC_TEMP.TXT" "$demo/preview.svg"
rsvg-convert "$demo/preview.svg" -o "$demo/preview.png"
echo "demo: picture of the drawing after OK: $demo/preview.svg and $demo/preview.png"
