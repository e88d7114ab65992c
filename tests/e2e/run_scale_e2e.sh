#!/usr/bin/env bash
# End-to-end tests of r803.exe at one display scale under Wine: a prefix of its own
# with the given LogPixels (96 = 100 %, 120 = 125 %, 144 = 150 %, 192 = 200 %), its
# own X server. The dialog must be the 96-DPI layout with every edge scaled by
# dpi/96 (within one pixel), the help text must fit its box, OK must write the same
# bytes as at 100 %, and a saved position off every monitor must open on screen.
#
# run_scale_e2e.sh <r803.exe> <win_driver.exe> <objdump> <work dir> <dpi>
set -uo pipefail
if [ $# -lt 5 ]; then
  echo "usage: run_scale_e2e.sh <r803.exe> <win_driver.exe> <objdump> <work dir> <dpi>" >&2
  exit 2
fi

exe=$(realpath "$1")
driver=$(realpath "$2")
objdump=$3
work=$4
dpi=$5
timeout_ms=120000
e2e_tag="[$dpi] "
# shellcheck source-path=SCRIPTDIR source=e2e_preamble.sh
. "$(dirname "$0")/e2e_preamble.sh"
data=$root/tests/e2e/data
dimension_data=$root/tests/data/dimension
screen_width=1600
screen_height=1200

e2e_skip_unless_runnable
# A prefix per scale: its LogPixels is the scale.
e2e_wine "$(e2e_build_dir)/wineprefix-dpi$dpi"
"$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w
rm -rf "$work"
mkdir -p "$work"
e2e_display "$work/x" "${screen_width}x${screen_height}"

# --- Helpers ------------------------------------------------------------------------

# The one scaling rule: value * dpi / 96 to the nearest pixel, halves away from zero.
scaled() { local p=$(($1 * dpi)); ((p >= 0)) && echo $(((p + 48) / 96)) || echo $(((p - 48) / 96)); }
near() { local d=$(($1 - $2)); ((d >= -1 && d <= 1)); }

# new_case <name> <settings file>: a fresh folder with the exe, the worked example's
# host file and the settings.
new_case() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$exe" "$dir/r803.exe"
  cp "$dimension_data/worked_example_host.txt" "$dir/JWC_TEMP.TXT"
  cp "$2" "$dir/r417.dat"
  echo "$dir"
}

# --- Case: the scaled layout, the help text, a screenshot, and OK's files -----------
case_scaled_dialog() {
  local dir out
  dir=$(new_case ok "$data/worked_example_settings.dat")
  out=$dir/out.txt
  drive "$dir" <<EOF2 &
window
rects
text-width name:Memo1
signal $dir/ready
wait-file $dir/shot-taken
click name:Button1
wait-exit
EOF2
  local driver_pid=$!
  if wait_for_file "$dir/ready" "$driver_pid"; then
    local left top width height
    read -r _ left top width height _ < <(grep '^window ' "$out")
    sleep 1
    import -window root -crop "$((width + 40))x$((height + 80))+$((left - 10))+$((top - 10))" \
      "$work/dialog-$dpi.png" 2>/dev/null || import -window root "$work/dialog-$dpi.png"
  fi
  touch "$dir/shot-taken"
  wait "$driver_pid"

  local expected_window
  expected_window="window 120 80 $(scaled 493) $(scaled 406)"
  if grep -q "^$expected_window " "$out"; then
    pass "the window opens at the saved position with the scaled client area"
  else
    fail "window" "expected $expected_window" "$(grep '^window' "$out")"
  fi

  local bad=()
  while read -r name l t w h; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    local actual
    actual=$(grep "^rect $name " "$out" | head -1)
    if [ -z "$actual" ]; then bad+=("$name missing"); continue; fi
    read -r _ _ al at aw ah <<<"$actual"
    local el et
    el=$(scaled "$l"); et=$(scaled "$t")
    if ! near "$al" "$el" || ! near "$at" "$et"; then
      bad+=("$name: place $al $at, expected $el $et")
    elif [ -n "$w" ]; then
      local er eb
      er=$(scaled $((l + w))); eb=$(scaled $((t + h)))
      near $((al + aw)) "$er" && near $((at + ah)) "$eb" ||
        bad+=("$name: right/bottom $((al + aw)) $((at + ah)), expected $er $eb")
    fi
  done <"$data/geometry.txt"
  if [ ${#bad[@]} -eq 0 ]; then
    pass "every control has the layout's rectangle, scaled by its edges"
  else
    fail "control rectangles" "${bad[@]}"
  fi

  local widest room
  read -r _ _ widest room < <(grep '^text-width Memo1 ' "$out")
  if [ -n "${widest:-}" ] && [ "$widest" -le "$room" ]; then
    pass "the help text's widest line ($widest px) fits its box ($room px)"
  else
    fail "help text clipped" "$(grep '^text-width' "$out")"
  fi

  # A label sizes itself to its caption in the scaled font: it must stay inside the
  # options panel and end before any control to its right on its row.
  local clipped=() name l t w h ll lt lw lh other ol ot ow oh
  while read -r name l t w h; do
    [[ "$name" != Label* || -n "$w" ]] && continue
    read -r _ _ ll lt lw lh < <(grep "^rect $name " "$out" | head -1)
    [ -z "${lh:-}" ] && continue # reported with the rectangles
    ((ll + lw <= $(scaled 493))) || clipped+=("$name ends at $((ll + lw)), past the panel")
    while read -r other _ _ ow _; do
      [[ -z "$ow" || "$other" =~ ^(Panel|Button) ]] && continue
      read -r _ _ ol ot ow oh < <(grep "^rect $other " "$out" | head -1)
      [ -z "${oh:-}" ] && continue
      ((ol > ll && ot < lt + lh && lt < ot + oh && ll + lw > ol)) &&
        clipped+=("$name ($ll $lt $lw $lh) runs into $other ($ol $ot $ow $oh)")
    done < <(grep -v '^#' "$data/geometry.txt")
  done < <(grep -v '^#' "$data/geometry.txt")
  if [ ${#clipped[@]} -eq 0 ]; then
    pass "every label shows its whole caption"
  else
    fail "labels clipped" "${clipped[@]}"
  fi

  if grep -qx "exit 0" "$out"; then
    pass "OK ends the program"
  else
    fail "exit" "$(tail -3 "$out")"
  fi
  if cmp -s "$dir/JWC_TEMP.TXT" "$dimension_data/worked_example_expected.txt"; then
    pass "OK writes the worked example's reply byte for byte"
  else
    fail "reply file" "$(diff <(tr -d '\r' <"$dir/JWC_TEMP.TXT") <(tr -d '\r' <"$dimension_data/worked_example_expected.txt") | head -8)"
  fi
  if cmp -s "$dir/r417.dat" "$data/worked_example_settings_expected.dat"; then
    pass "OK saves the settings with the position in screen pixels"
  else
    fail "settings file" "$(diff <(tr -d '\r' <"$dir/r417.dat") <(tr -d '\r' <"$data/worked_example_settings_expected.dat") | head -8)"
  fi
}

# --- Case: a saved position off every monitor opens on screen -----------------------
case_off_screen_position() {
  local settings=$work/off_screen.dat
  # The saved position is the first two lines after the byte-order mark.
  { printf '\xef\xbb\xbf5000\r\n4000\r\n'; tail -n +3 "$data/worked_example_settings.dat"; } >"$settings"
  local dir
  dir=$(new_case off_screen "$settings")
  drive "$dir" <<EOF2
window
key escape
wait-exit
EOF2
  local left top width height
  read -r _ left top width height _ < <(grep '^window ' "$dir/out.txt")
  if [ -n "${left:-}" ] && ((left >= 0 && top >= 0 && left + width <= screen_width &&
                             top + height <= screen_height)); then
    pass "a position off every monitor opens the window on screen ($left, $top)"
  else
    fail "off-screen position" "$(grep '^window' "$dir/out.txt")"
  fi
}

case_scaled_dialog
case_off_screen_position
echo "screenshot: $work/dialog-$dpi.png"
[ "$failures" -eq 0 ]
