#!/usr/bin/env bash
# End-to-end tests of the real r803.exe under Wine on a private X server: each case
# puts the exe and its input files into a fresh folder, plays the user with
# win_driver.exe and compares what the driver saw and the files left behind.
#
# run_e2e.sh <r803.exe> <win_driver.exe> <planted dll> <objdump> <work dir> [headless tool]
#
# The headless tool (the same form on the in-memory backend, built natively) is
# optional: when given, the OK case also compares the exe's output with its output.
set -uo pipefail
if [ $# -lt 5 ]; then
  echo "usage: run_e2e.sh <r803.exe> <win_driver.exe> <planted dll> <objdump> <work dir> [headless tool]" >&2
  exit 2
fi

exe=$(realpath "$1")
driver=$(realpath "$2")
planted_dll=$(realpath "$3")
objdump=$4
work=$5
headless=${6:-}
# shellcheck source-path=SCRIPTDIR source=e2e_preamble.sh
. "$(dirname "$0")/e2e_preamble.sh"
data=$root/tests/e2e/data
dimension_data=$root/tests/data/dimension

e2e_skip_unless_runnable
e2e_wine
rm -rf "$work"
mkdir -p "$work"
e2e_display "$work/x"

# new_case <name> [host file] [settings file]: a fresh folder with the exe and inputs.
new_case() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$exe" "$dir/r803.exe"
  [ -n "${2:-}" ] && cp "$2" "$dir/JWC_TEMP.TXT"
  [ -n "${3:-}" ] && cp "$3" "$dir/r417.dat"
  echo "$dir"
}

# --- Case: OK with saved settings writes the worked example's reply ---------------
case_ok_worked_example() {
  local dir
  dir=$(new_case ok "$dimension_data/worked_example_host.txt" "$data/worked_example_settings.dat")
  # A DLL planted beside the program must not be loaded.
  cp "$planted_dll" "$dir/version.dll"
  # The driver stops while the dialog is open so that a screenshot can be taken.
  drive "$dir" <<EOF &
window
items name:ComboBox3
rects
focus
signal $dir/ready
wait-file $dir/shot-taken
click name:Button1
wait-exit
EOF
  local driver_pid=$! out=$dir/out.txt
  if wait_for_file "$dir/ready" "$driver_pid"; then
    local left top
    read -r _ left top _ < <(grep '^window ' "$out")
    sleep 0.5  # let the window finish painting
    import -window root -crop "530x480+$((left - 10))+$((top - 10))" "$work/dialog.png" 2>/dev/null ||
      import -window root "$work/dialog.png"
  fi
  touch "$dir/shot-taken"
  wait "$driver_pid"

  if has_line "$out" "window 120 80 493 406 sysmenu minimize"; then
    pass "window opens at the saved position with a fixed frame and a 493 x 406 client area"
  else
    fail "saved position" "$(grep '^window' "$out")"
  fi
  if diff <(grep -E '^items |^item ' "$out") "$data/worked_example_styles.txt" >/dev/null; then
    pass "the text-style list shows the host's current style and its ten styles"
  else
    fail "text-style list" "$(diff <(grep -E '^items |^item ' "$out") "$data/worked_example_styles.txt" | head -5)"
  fi
  check_geometry "$out"
  if has_line "$out" "focus ComboBox1"; then
    pass "the first control has the focus"
  else
    fail "initial focus" "$(grep '^focus' "$out")"
  fi
  if has_line "$out" "exit 0"; then
    pass "OK ends the program with exit code 0"
  else
    fail "exit code after OK" "$(tail -3 "$out")"
  fi
  if same_bytes "$dir/JWC_TEMP.TXT" "$dimension_data/worked_example_expected.txt"; then
    pass "OK writes the worked example's reply byte for byte"
  else
    fail "reply file" "$(diff <(tr -d '\r' <"$dir/JWC_TEMP.TXT") <(tr -d '\r' <"$dimension_data/worked_example_expected.txt") | head -8)"
  fi
  if same_bytes "$dir/r417.dat" "$data/worked_example_settings_expected.dat"; then
    pass "OK saves the options, the window position and the run's values"
  else
    fail "settings file" "$(diff <(tr -d '\r' <"$dir/r417.dat") <(tr -d '\r' <"$data/worked_example_settings_expected.dat") | head -8)"
  fi
  if [ ! -e "$dir/planted_dll_loaded.txt" ]; then
    pass "a version.dll planted beside the exe is not loaded"
  else
    fail "planted DLL was loaded"
  fi
  local leftovers
  leftovers=$(leftovers_in "$dir" 'r803.exe|JWC_TEMP.TXT|r417.dat|version.dll|script.txt|out.txt|ready|shot-taken')
  if [ -z "$leftovers" ]; then
    pass "no temporary files are left behind"
  else
    fail "left behind: $leftovers"
  fi

  if [ -n "$headless" ] && [ -x "$headless" ]; then
    compare_with_headless "$dir"
  fi
}

check_geometry() {
  local out=$1 bad=()
  while read -r name left top width height; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    local actual
    actual=$(grep "^rect $name " "$out" | head -1)
    if [ -z "$actual" ]; then bad+=("$name missing"); continue; fi
    read -r _ _ a_left a_top a_width a_height <<<"$actual"
    if [ "$a_left $a_top" != "$left $top" ] ||
       { [ -n "$width" ] && [ "$a_width $a_height" != "$width $height" ]; }; then
      bad+=("$name: expected $left $top ${width:-} ${height:-}, got $a_left $a_top $a_width $a_height")
    fi
  done <"$data/geometry.txt"
  if [ ${#bad[@]} -eq 0 ]; then
    pass "every control has the layout's rectangle"
  else
    fail "control rectangles" "${bad[@]}"
  fi
}

compare_with_headless() {
  local dir=$1 twin=$work/ok-headless
  mkdir -p "$twin"
  cp "$dimension_data/worked_example_host.txt" "$twin/JWC_TEMP.TXT"
  cp "$data/worked_example_settings.dat" "$twin/r417.dat"
  if "$headless" "$twin" >/dev/null 2>&1 && same_bytes "$twin/JWC_TEMP.TXT" "$dir/JWC_TEMP.TXT" &&
     same_bytes "$twin/r417.dat" "$dir/r417.dat"; then
    pass "the exe writes the same files as the headless tool"
  else
    fail "exe and headless tool differ"
  fi
}

# --- Case: every way of closing without OK leaves both files as they were --------
case_close_without_ok() {
  local action name
  while IFS='|' read -r name action; do
    local dir
    dir=$(new_case "close-$name" "$root/samples/JWC_TEMP.TXT" "$data/worked_example_settings.dat")
    drive "$dir" <<EOF
type name:Edit1 2
$action
wait-exit
EOF
    if has_line "$dir/out.txt" "exit 0" && same_bytes "$dir/JWC_TEMP.TXT" "$root/samples/JWC_TEMP.TXT" &&
       same_bytes "$dir/r417.dat" "$data/worked_example_settings.dat" &&
       [ "$(ls "$dir" | wc -l)" -eq 5 ]; then
      pass "$name closes the program and leaves both files untouched"
    else
      fail "$name" "$(tail -3 "$dir/out.txt")"
    fi
  done <<'EOF'
Cancel button|click name:Button2
Escape|key escape
close box|close-box
Alt+F4|key alt+f4
EOF
}

# --- Case: validation failures show their message and keep the window open --------
# One session: each row sets a value, presses OK (click or Enter), expects the message
# and the focus, then puts the value right again.
case_validation() {
  local dir
  dir=$(new_case validation "$root/samples/JWC_TEMP.TXT")
  local script=$dir/steps.txt rows=()
  : >"$script"
  echo "window" >>"$script"
  echo "items name:ComboBox3" >>"$script"
  while IFS='|' read -r setup press message focus restore; do
    [ -z "$setup" ] && continue
    rows+=("$message|$focus")
    {
      echo "$setup"
      echo "$press"
      echo "message"
      echo "dismiss"
      echo "focus"
      echo "$restore"
    } >>"$script"
  done <<'EOF'
echo no text style chosen yet|click name:Button1|寸法値の文字種類を指定して下さい|ComboBox3|select name:ComboBox3 0
type name:Edit1 0|key enter|端点（点マーカ）の倍率を指定して下さい|Edit1|type name:Edit1 1
type name:Edit1 abc|click name:Button1|端点（点マーカ）の倍率を指定して下さい|Edit1|type name:Edit1 1
set-text name:Edit7 1000.01|click name:Button1|矢印の長さを入力して下さい|Edit7|set-text name:Edit7 1000
set-text name:Edit8 180|click name:Button1|矢印の角度を入力して下さい|Edit8|set-text name:Edit8 179.9
set-text name:Edit5 -0.1|click name:Button1|計測点と寸法補助線の距離　を入力して下さい|Edit5|set-text name:Edit5 2
set-text name:Edit6 -2|click name:Button1|寸法補助線のはみ出し距離　を入力して下さい|Edit6|set-text name:Edit6 2
set-text name:Edit9 -0.5|click name:Button1|逆矢印の寸法はみだし距離　を入力して下さい|Edit9|set-text name:Edit9 2
select name:ComboBox2 -1|click name:Button1|終点側の端点・矢印を指定して下さい|ComboBox2|select name:ComboBox2 11
select name:ComboBox1 -1|key enter|始点側の端点・矢印を指定して下さい|ComboBox1|select name:ComboBox1 1
EOF
  # Limits on typing, and the tab order from the first control round to it again.
  {
    echo "type name:Edit1 12345678901234567890"
    echo "text name:Edit1"
    echo "type name:Edit1 1"
    echo "type name:Edit7 1234567890"
    echo "text name:Edit7"
    echo "type name:Edit2 $(printf 'あ%.0s' $(seq 40))"
    echo "text name:Edit2"
    for _ in $(seq 23); do echo "key tab"; echo "focus"; done
    echo "key escape"
    echo "wait-exit"
  } >>"$script"
  drive "$dir" <"$script"
  local out=$dir/out.txt
  if has_line "$out" "window 50 50 493 406 sysmenu minimize"; then
    pass "without a settings file the window opens at (50, 50)"
  else
    fail "default position" "$(grep '^window' "$out")"
  fi
  if has_line "$out" "items ComboBox3 -1 11"; then
    pass "without a settings file the text-style list has no selection"
  else
    fail "initial text style" "$(grep '^items' "$out")"
  fi
  local messages focuses i=0 row
  mapfile -t messages < <(grep '^message ' "$out")
  mapfile -t focuses < <(grep '^focus ' "$out")
  for row in "${rows[@]}"; do
    local message=${row%%|*} focus=${row##*|}
    local expected="message $title|$message|icon=0|OK"
    if [ "${messages[$i]:-}" == "$expected" ] && [ "${focuses[$i]:-}" == "focus $focus" ]; then
      pass "validation: \"$message\" in a plain box, focus on $focus"
    else
      fail "validation row $((i + 1))" "expected: $expected / focus $focus" \
        "got:      ${messages[$i]:-none} / ${focuses[$i]:-none}"
    fi
    i=$((i + 1))
  done
  has_line "$out" "text Edit1 1234567890123456" && has_line "$out" "text Edit7 12345678" &&
    if has_line "$out" "text Edit2 $(printf 'あ%.0s' $(seq 32))"; then
      pass "typing stops at each edit's maximum length"
    else
      fail "maximum lengths" "$(grep '^text' "$out")"
    fi
  local order
  order=$(grep '^focus ' "$out" | tail -23 | cut -d' ' -f2 | tr '\n' ' ')
  local expected_order="ComboBox2 ComboBox3 Edit1 Edit2 Edit3 Edit4 ComboBox4 Edit7 Edit8 CheckBox1 CheckBox2 ComboBox5 RadioGroup1[0] RadioGroup2[0] CheckBox3 CheckBox4 Edit5 Edit6 Edit9 Button1 Button2 Button3 ComboBox1 "
  if [ "$order" == "$expected_order" ]; then
    pass "Tab visits the controls in the dialog's order"
  else
    fail "tab order" "expected: $expected_order" "got:      $order"
  fi
  has_line "$out" "exit 0" && same_bytes "$dir/JWC_TEMP.TXT" "$root/samples/JWC_TEMP.TXT" &&
    if [ ! -e "$dir/r417.dat" ]; then
      pass "after failed checks, Escape still writes nothing"
    else
      fail "files after validation" "$(tail -2 "$out")"
    fi
}

# --- Case: a zero-length line shows its message and writes no reply ---------------
case_zero_length() {
  local dir host=$work/zero_host.txt
  sed 's/^0 0 100 0\r$/30 40 30 40\r/' "$dimension_data/worked_example_host.txt" >"$host"
  dir=$(new_case zero "$host" "$data/worked_example_settings.dat")
  drive "$dir" <<'EOF'
key enter
message
dismiss
wait-exit
EOF
  local out=$dir/out.txt
  if has_line "$out" "message 確認|寸法が「0」になりますので作図出来ません|icon=1|OK"; then
    pass "a zero-length line shows the question box with only OK"
  else
    fail "zero-length message" "$(grep -E '^message|^error' "$out")"
  fi
  if has_line "$out" "exit 0" && same_bytes "$dir/JWC_TEMP.TXT" "$host"; then
    pass "a zero-length line leaves the exchange file untouched"
  else
    fail "zero-length reply" "$(tail -2 "$out")"
  fi
  if head -2 "$dir/r417.dat" | tr -d '\r\357\273\277' | tr '\n' ' ' | grep -qx '120 80 '; then
    pass "a zero-length run still saves the settings"
  else
    fail "zero-length settings"
  fi
}

case_ok_worked_example
case_close_without_ok
case_validation
case_zero_length

echo "screenshot: $work/dialog.png"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
