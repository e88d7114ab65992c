#!/usr/bin/env bash
# End-to-end test of the dialog's preview window with the real r803.exe under Wine on a
# private X server: the button opens an owned window beside the dialog that shows the
# dimension, an option change redraws it, the button closes it again, and OK writes
# byte for byte what OK writes without the preview. Screenshots of the dialog with the
# preview are left in the work folder for people to look at.
#
# run_preview_e2e.sh <r803.exe> <win_driver.exe> <objdump> <work dir>
set -uo pipefail

exe=$(realpath "$1")
driver=$(realpath "$2")
objdump=$3
work=$4
# shellcheck source-path=SCRIPTDIR source=e2e_preamble.sh
. "$(dirname "$0")/e2e_preamble.sh"
data=$root/tests/e2e/data
dimension_data=$root/tests/data/dimension
preview_title='プレビュー'

e2e_skip_unless_runnable
e2e_wine
rm -rf "$work"
mkdir -p "$work"
e2e_display "$work/x"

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
  import -window root -crop "960x500+$((left - 10))+$((top - 10))" +repage "$2" 2>/dev/null ||
    import -window root "$2"
}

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
signal $dir/opened
wait-file $dir/shot-opened
$(option_changes)
sleep 500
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
signal $dir/refused
wait-file $dir/shot-refused
type name:Edit1 1
click name:Button3
owned-gone $preview_title
echo closed
click name:Button3
owned $preview_title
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
  [[ "$owned" == "owned right "*" resizable" ]] &&
    pass "the button opens a resizable window that the dialog owns, right beside it" ||
    fail "preview window" "${owned:-none}" "$(grep -E '^error' "$out")"
  local pictures=("$work/preview_open.png" "$work/preview_changed.png")
  if [ -f "${pictures[0]}" ] && [ -f "${pictures[1]}" ]; then
    local colours
    colours=$(identify -format '%k' "${pictures[0]}" 2>/dev/null || echo 0)
    [ "$colours" -gt 8 ] && pass "the preview draws a picture ($colours colours on screen)" ||
      fail "the preview looks empty" "$colours colours"
    [ "$(compare -metric AE "${pictures[0]}" "${pictures[1]}" null: 2>&1 | cut -d' ' -f1)" != 0 ] &&
      pass "changing the ends and the precision changes the picture" ||
      fail "the picture did not change"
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
  ! grep -q '^error' "$out" && grep -qxF "closed" "$out" &&
    pass "an invalid value shows no message box; the button closes the preview and opens it again" ||
    fail "toggling the preview" "$(grep -E '^error' "$out")"
  grep -qxF "exit 0" "$out" && pass "OK with the preview open ends the program" ||
    fail "exit" "$(tail -3 "$out")"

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
  leftovers=$(cd "$dir" && ls | grep -v -x -E 'r803.exe|JWC_TEMP.TXT|r417.dat|script.txt|out.txt|opened|changed|zoomed|fitted|refused|shot-.*')
  [ -z "$leftovers" ] && pass "the preview leaves no file of its own" || fail "left behind: $leftovers"
}

# A dialog near the screen's right edge: the preview opens on its left.
case_preview_left() {
  local dir
  dir=$(new_case left "$(settings_at 560 40)")
  printf '%s\n' "click name:Button3" "owned $preview_title" "key escape" "wait-exit" | drive "$dir"
  local owned
  owned=$(grep '^owned ' "$dir/out.txt")
  [[ "$owned" == "owned left "* ]] && pass "with no room on the right, the preview opens on the left" ||
    fail "preview on the left" "${owned:-none}" "$(grep -E '^error' "$dir/out.txt")"
  grep -qxF "exit 0" "$dir/out.txt" && cmp -s "$dir/JWC_TEMP.TXT" "$dimension_data/worked_example_host.txt" &&
    pass "Escape with the preview open still writes nothing" ||
    fail "Escape with the preview" "$(tail -2 "$dir/out.txt")"
}

case_preview
case_preview_left

echo "screenshots: $work/preview_open.png $work/preview_changed.png $work/preview_refused.png"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
