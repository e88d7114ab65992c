# shellcheck shell=bash
# A private X display with a window manager, as on a desktop: Xvfb plus openbox, a
# small floating window manager that decorates windows and leaves their size and
# position as the program asks. Users always have a window manager; without one Wine
# takes other paths (it draws no decorations, places and activates windows itself),
# so screenshots and timings taken that way are not what users see.
#
# Wine must leave its windows to the window manager (the X11 driver's Managed
# setting, Wine's default, as scripts/wine-fonts.reg states it for the test prefixes):
# windows that Wine keeps to itself get no decorations, and when one of them that had
# the focus closes, the focus falls to the root window, the window manager takes it
# for itself, and Wine deactivates the program's other windows.
#
# Source this file, then:
#   xvfb_session_start <state dir> [<width>x<height>]   starts both (screen 1024x768
#                                                       unless given), exports DISPLAY
#   xvfb_session_stop                     stops the window manager, then the X server
# Stop Wine (wineserver -k) before xvfb_session_stop: its windows belong to the display.

xvfb_session_xvfb_pid=
xvfb_session_wm_pid=

xvfb_session_start() {
  local dir=$1 size=${2:-1024x768}
  mkdir -p "$dir"
  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_session_xvfb_pid=$!
  local _
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
  if [ ! -s "$dir/display" ]; then
    echo "xvfb-session: cannot start Xvfb" >&2
    return 1
  fi
  DISPLAY=:$(head -1 "$dir/display")
  export DISPLAY
  # Clients may connect a moment after the server has named its display.
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  # The packaged configuration, not one from the user's home: the same behaviour on
  # every machine.
  local config=()
  [ -f /etc/xdg/openbox/rc.xml ] && config=(--config-file /etc/xdg/openbox/rc.xml)
  openbox --sm-disable "${config[@]}" >"$dir/openbox.log" 2>&1 &
  xvfb_session_wm_pid=$!
  # The window manager is in charge once it has announced itself on the root window;
  # a window mapped before that would stay undecorated.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$xvfb_session_wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "xvfb-session: the window manager did not start (see $dir/openbox.log)" >&2
  return 1
}

xvfb_session_stop() {
  local pid
  for pid in "$xvfb_session_wm_pid" "$xvfb_session_xvfb_pid"; do
    [ -n "$pid" ] || continue
    # Safe under set -e: wait reports the signal that ended the process.
    { kill "$pid" && wait "$pid"; } 2>/dev/null || true
  done
  xvfb_session_wm_pid=
  xvfb_session_xvfb_pid=
  return 0
}
