#!/usr/bin/env bash
# End-to-end test of the dialog's preview window with the real r803.exe under Wine on a
# private X server: the button opens an owned window beside the dialog that shows the
# dimension, an option change redraws it, the button closes it again, and OK writes
# byte for byte what OK writes without the preview; the line under the picture states
# the value OK then writes, or why OK would refuse. Screenshots of the dialog with the
# preview are left in the work folder for people to look at.
#
# With a display scale (LogPixels, e.g. 144 for 150 %), in a prefix of its own on a
# larger screen, only the scaled preview and its line are checked and photographed.
#
# run_preview_e2e.sh <r803.exe> <win_driver.exe> <objdump> <work dir> [<dpi>]
set -uo pipefail
if [ $# -lt 4 ]; then
  echo "usage: run_preview_e2e.sh <r803.exe> <win_driver.exe> <objdump> <work dir> [<dpi>]" >&2
  exit 2
fi

exe=$(realpath "$1")
driver=$(realpath "$2")
objdump=$3
work=$4
dpi=${5:-96}
[ "$dpi" = 96 ] || e2e_tag="[$dpi] "
# shellcheck source-path=SCRIPTDIR source=e2e_preamble.sh
. "$(dirname "$0")/e2e_preamble.sh"
data=$root/tests/e2e/data
dimension_data=$root/tests/data/dimension
preview_title='プレビュー'

e2e_skip_unless_runnable
if [ "$dpi" = 96 ]; then
  e2e_wine
else
  e2e_wine "$(e2e_build_dir)/wineprefix-preview-dpi$dpi"
  "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
fi
rm -rf "$work"
mkdir -p "$work"
if [ "$dpi" = 96 ]; then e2e_display "$work/x"; else e2e_display "$work/x" 1600x1200; fi

# settings_at <left> <top>: the worked example's settings with the window elsewhere.
settings_at() {
  local file=$work/settings_$1_$2.dat
  { printf '\357\273\277%s\r\n%s\r\n' "$1" "$2"; tail -n +3 "$data/worked_example_settings.dat"; } >"$file"
  echo "$file"
}

new_case() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$exe" "$dir/r803.exe"
  cp "$dimension_data/worked_example_host.txt" "$dir/JWC_TEMP.TXT"
  cp "$2" "$dir/r417.dat"
  echo "$dir"
}

# shot <out.txt> <png>: the dialog with the preview beside it.
shot() {
  local left top
  read -r _ left top _ < <(grep '^window ' "$1")
  sleep 0.5  # let both windows finish painting
  import -window root -crop "$((960 * dpi / 96))x$((500 * dpi / 96))+$((left - 10))+$((top - 10))" \
    +repage "$2" 2>/dev/null || import -window root "$2"
}

# The preview's line as the driver read it after the marker line <marker>.
line_after() { grep -A1 -xF -- "$2" "$1" | sed -n 's/^owned-text //p' | head -1; }

# The value text of the "cs" line OK wrote, in the encoding of the host's file (UTF-8
# with its byte-order mark, or the Japanese code page).
written_value() {
  if [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ]; then cat "$1"; else iconv -f CP932 -t UTF-8 "$1"; fi |
    tr -d '\r' | sed -n 's/^cs [^"]*"//p' | head -1
}

# The value between the line's brackets.
value_in_line() { sed -n 's/^寸法値「\(.*\)」　長さ .*/\1/p' <<<"$1"; }

# The worked example at the fitted view: its value, its length and its scale.
opened_line='寸法値「100」　長さ 100 mm　縮尺 1/1'
refusal_line='端点（点マーカ）の倍率を指定して下さい'

# The options both OK runs change: the start end becomes a filled circle, the precision 1.
option_changes() {
  echo "select name:ComboBox1 7"
  echo "select name:ComboBox4 0"
}

case_preview() {
  local settings dir
  settings=$(settings_at 20 40)
  dir=$(new_case preview "$settings")
  drive "$dir" <<EOF &
window
click name:Button3
owned $preview_title
echo line opened
owned-text $preview_title
signal $dir/opened
wait-file $dir/shot-opened
$(option_changes)
sleep 500
echo line changed
owned-text $preview_title
signal $dir/changed
wait-file $dir/shot-changed
owned-wheel 360 $preview_title
sleep 300
signal $dir/zoomed
wait-file $dir/shot-zoomed
owned-double-click $preview_title
sleep 300
signal $dir/fitted
wait-file $dir/shot-fitted
type name:Edit1 0
no-message 500
echo line refused
owned-text $preview_title
signal $dir/refused
wait-file $dir/shot-refused
type name:Edit1 1
click name:Button3
owned-gone $preview_title
echo closed
click name:Button3
owned $preview_title
echo line before OK
owned-text $preview_title
click name:Button1
wait-exit
EOF
  local driver_pid=$! out=$dir/out.txt
  wait_for_file "$dir/opened" "$driver_pid" && shot "$out" "$work/preview_open.png"
  touch "$dir/shot-opened"
  wait_for_file "$dir/changed" "$driver_pid" && shot "$out" "$work/preview_changed.png"
  touch "$dir/shot-changed"
  wait_for_file "$dir/zoomed" "$driver_pid" && shot "$out" "$work/preview_zoomed.png"
  touch "$dir/shot-zoomed"
  wait_for_file "$dir/fitted" "$driver_pid" && shot "$out" "$work/preview_fitted.png"
  touch "$dir/shot-fitted"
  wait_for_file "$dir/refused" "$driver_pid" && shot "$out" "$work/preview_refused.png"
  touch "$dir/shot-refused"
  wait "$driver_pid"

  local owned
  owned=$(grep '^owned ' "$out" | head -1)
  if [[ "$owned" == "owned right "*" resizable" ]]; then
    pass "the button opens a resizable window that the dialog owns, right beside it"
  else
    fail "preview window" "${owned:-none}" "$(grep -E '^error' "$out")"
  fi
  local pictures=("$work/preview_open.png" "$work/preview_changed.png")
  if [ -f "${pictures[0]}" ] && [ -f "${pictures[1]}" ]; then
    local colours
    colours=$(identify -format '%k' "${pictures[0]}" 2>/dev/null || echo 0)
    if [ "$colours" -gt 8 ]; then
      pass "the preview draws a picture ($colours colours on screen)"
    else
      fail "the preview looks empty" "$colours colours"
    fi
    if [ "$(compare -metric AE "${pictures[0]}" "${pictures[1]}" null: 2>&1 | cut -d' ' -f1)" != 0 ]; then
      pass "changing the ends and the precision changes the picture"
    else
      fail "the picture did not change"
    fi
  else
    fail "no screenshots" "$(tail -3 "$out")"
  fi
  differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
  if [ -f "$work/preview_zoomed.png" ] && [ -f "$work/preview_fitted.png" ] &&
     [ "$(differing "${pictures[1]}" "$work/preview_zoomed.png")" != 0 ] &&
     [ "$(differing "${pictures[1]}" "$work/preview_fitted.png")" == 0 ]; then
    pass "the mouse wheel zooms the picture and a double click fits it again"
  else
    fail "zoom and fit" "$(grep -E '^error' "$out")"
  fi
  if ! grep -q '^error' "$out" && grep -qxF "closed" "$out"; then
    pass "an invalid value shows no message box; the button closes the preview and opens it again"
  else
    fail "toggling the preview" "$(grep -E '^error' "$out")"
  fi
  if grep -qxF "exit 0" "$out"; then
    pass "OK with the preview open ends the program"
  else
    fail "exit" "$(tail -3 "$out")"
  fi
  local line
  line=$(line_after "$out" "line opened")
  if [ "$line" = "$opened_line" ]; then
    pass "the line under the picture states the value, the length and the scale"
  else
    fail "line when opened" "expected $opened_line" "got ${line:-nothing}"
  fi
  line=$(line_after "$out" "line refused")
  if [ "$line" = "$refusal_line" ]; then
    pass "where OK would refuse, the line gives the reason"
  else
    fail "line when refused" "expected $refusal_line" "got ${line:-nothing}"
  fi
  local shown written
  shown=$(value_in_line "$(line_after "$out" "line before OK")")
  written=$(written_value "$dir/JWC_TEMP.TXT")
  [ -n "$shown" ] && [ "$shown" = "$written" ] &&
    if [ "$(value_in_line "$(line_after "$out" "line changed")")" = "$written" ]; then
      pass "the line's value is the value OK writes ($written)"
    else
      fail "line and written value" "line: ${shown:-nothing}" "written: ${written:-nothing}"
    fi

  # The same options without the preview: both runs must leave the same files.
  local plain
  plain=$(new_case plain "$settings")
  { option_changes; echo "click name:Button1"; echo "wait-exit"; } | drive "$plain"
  if cmp -s "$dir/JWC_TEMP.TXT" "$plain/JWC_TEMP.TXT" && cmp -s "$dir/r417.dat" "$plain/r417.dat" &&
     ! cmp -s "$dir/JWC_TEMP.TXT" "$dimension_data/worked_example_host.txt"; then
    pass "OK after previewing writes the same bytes as OK without the preview"
  else
    fail "OK output differs with the preview" "$(diff <(tr -d '\r' <"$dir/JWC_TEMP.TXT") <(tr -d '\r' <"$plain/JWC_TEMP.TXT") | head -5)"
  fi
  local leftovers
  leftovers=$(leftovers_in "$dir" 'r803.exe|JWC_TEMP.TXT|r417.dat|script.txt|out.txt|opened|changed|zoomed|fitted|refused|shot-.*')
  if [ -z "$leftovers" ]; then
    pass "the preview leaves no file of its own"
  else
    fail "left behind: $leftovers"
  fi
}

# A dialog near the screen's right edge: the preview opens on its left.
case_preview_left() {
  local dir
  dir=$(new_case left "$(settings_at 560 40)")
  printf '%s\n' "click name:Button3" "owned $preview_title" "key escape" "wait-exit" | drive "$dir"
  local owned
  owned=$(grep '^owned ' "$dir/out.txt")
  if [[ "$owned" == "owned left "* ]]; then
    pass "with no room on the right, the preview opens on the left"
  else
    fail "preview on the left" "${owned:-none}" "$(grep -E '^error' "$dir/out.txt")"
  fi
  if grep -qxF "exit 0" "$dir/out.txt" && cmp -s "$dir/JWC_TEMP.TXT" "$dimension_data/worked_example_host.txt"; then
    pass "Escape with the preview open still writes nothing"
  else
    fail "Escape with the preview" "$(tail -2 "$dir/out.txt")"
  fi
}

# At a display scale: the line in the scaled font, and a screenshot of it.
case_preview_scaled() {
  local dir out
  dir=$(new_case scaled "$(settings_at 20 40)")
  out=$dir/out.txt
  drive "$dir" <<EOF &
window
click name:Button3
owned $preview_title
echo line opened
owned-text $preview_title
signal $dir/opened
wait-file $dir/shot-opened
key escape
wait-exit
EOF
  local driver_pid=$!
  wait_for_file "$dir/opened" "$driver_pid" && shot "$out" "$work/preview_open-$dpi.png"
  touch "$dir/shot-opened"
  wait "$driver_pid"
  local owned line
  owned=$(grep '^owned ' "$out" | head -1)
  if [[ "$owned" == "owned right "* ]]; then
    pass "the scaled preview opens right beside the dialog"
  else
    fail "scaled preview window" "${owned:-none}" "$(grep -E '^error' "$out")"
  fi
  line=$(line_after "$out" "line opened")
  if [ "$line" = "$opened_line" ]; then
    pass "the scaled preview's line states the value"
  else
    fail "scaled line" "expected $opened_line" "got ${line:-nothing}"
  fi
  if grep -qxF "exit 0" "$out" && same_bytes "$dir/JWC_TEMP.TXT" "$dimension_data/worked_example_host.txt"; then
    pass "Escape from the scaled preview writes nothing"
  else
    fail "Escape" "$(tail -2 "$out")"
  fi
}

if [ "$dpi" = 96 ]; then
  case_preview
  case_preview_left
  echo "screenshots: $work/preview_open.png $work/preview_changed.png $work/preview_refused.png"
else
  case_preview_scaled
  echo "screenshot: $work/preview_open-$dpi.png"
fi
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
