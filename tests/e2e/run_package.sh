#!/usr/bin/env bash
# The user's zip under test: packs it with packaging/make_zip.sh, checks the BAT's
# bytes, unpacks it into a folder whose path has spaces, brackets and Japanese
# characters whose second Shift_JIS byte is a backslash (表, ソ), and runs the BAT the
# way the host does (cmd /c, from another folder) with the host's file beside it. The
# driver presses OK in the dialog that the BAT's exe opens.
#
# run_package.sh <r803.exe (x64)> <win_driver.exe> <work dir>
# The x86 exe is built by make_zip.sh (win32 preset). Wine's prefix is 64-bit, so the
# BAT starts the x64 exe here, which is the one under test.
set -uo pipefail

exe=$(realpath "$1")
driver=$(realpath "$2")
work=$3
# shellcheck source-path=SCRIPTDIR source=e2e_preamble.sh
. "$(dirname "$0")/e2e_preamble.sh"
host_file=$root/tests/data/dimension/worked_example_host.txt
expected_reply=$root/tests/data/dimension/worked_example_expected.txt
settings=$root/tests/e2e/data/worked_example_settings.dat
expected_settings=$root/tests/e2e/data/worked_example_settings_expected.dat

finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
  exit
}

rm -rf "$work"
mkdir -p "$work"

# --- The zip -------------------------------------------------------------------------
if ! R803_X64_EXE=$exe "$root/packaging/make_zip.sh" "$work/dist" >"$work/make_zip.txt" 2>&1; then
  fail "make_zip.sh" "$(tail -n 5 "$work/make_zip.txt")"
  finish
fi
zip=$work/dist/r803.zip
listing=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort | tr '\n' ' ')
expected_listing="r803/LICENSE.txt r803/THIRD-PARTY-NOTICES.txt r803/r803.bat r803/r803.exe r803/r803_x86.exe r803/readme.txt "
if [ "$listing" == "$expected_listing" ]; then
  pass "the zip holds the BAT, both exes, the readme, the licence and the third-party notices"
else
  fail "zip contents" "expected: $expected_listing" "got:      $listing"
fi

# A folder as users name them, with characters that break naive path handling: 表 and
# ソ end in byte 0x5C (a backslash) in Shift_JIS.
unpack_dir="$work/Jw_cad 外部変形 (表ソ) [test]"
mkdir -p "$unpack_dir"
unzip -q "$zip" -d "$unpack_dir"
tool_dir=$unpack_dir/r803
bat=$tool_dir/r803.bat

# --- The BAT's bytes -------------------------------------------------------------------
# Shift_JIS: it decodes as CP932 into the Japanese description, and it is not UTF-8.
first_line=$(head -n 1 "$bat" | iconv -f CP932 -t UTF-8 2>/dev/null)
if [[ "$first_line" == "REM 線長寸法線Ｂ"* ]] && ! iconv -f UTF-8 -t UTF-8 "$bat" >/dev/null 2>&1; then
  pass "the BAT is Shift_JIS (CP932)"
else
  fail "BAT encoding" "first line: $(head -n 1 "$bat" | od -An -c | head -n 2)"
fi
# CR LF after every line, empty lines included: as many CRs as LFs, each CR before an LF.
lf=$(tr -cd '\n' <"$bat" | wc -c)
cr=$(tr -cd '\r' <"$bat" | wc -c)
cr_lf=$(grep -c $'\r$' "$bat")
last=$(tail -c 1 "$bat" | od -An -tx1 | tr -d ' ')
if [ "$lf" -gt 0 ] && [ "$cr" -eq "$lf" ] && [ "$cr_lf" -eq "$lf" ] && [ "$last" == 0a ]; then
  pass "every line of the BAT ends in CR LF"
else
  fail "BAT line ends" "LF $lf, CR $cr, lines ending in CR LF $cr_lf, last byte $last"
fi
mapfile -t bat_lines < <(tr -d '\r' <"$bat" | iconv -f CP932 -t UTF-8)
late=()
for line in "${bat_lines[@]}"; do
  [[ "$line" =~ ^[[:space:]]*[Rr][Ee][Mm][[:space:]]+# ]] || continue
  prefix=${line%%#*}
  [ "$(printf '%s' "$prefix" | wc -c)" -lt 10 ] || late+=("$line")
done
directives=$(printf '%s\n' "${bat_lines[@]}" | sed -n 's/^REM \(#[a-z0-9]*\).*/\1/p' | tr '\n' ' ')
if [ ${#late[@]} -eq 0 ] && [ "$directives" == "#jww #cd #h1 #g1 #hc #2 #3 #e " ]; then
  pass "the directives start within the first 10 bytes of their lines, #g1 right after #h1"
else
  fail "BAT directives" "order: $directives" "${late[@]}"
fi
if [ "${bat_lines[1]:-}" == "@echo off" ] && [[ "${bat_lines[0]}" != *"#"* ]]; then
  pass "the description comes first and @echo off second"
else
  fail "BAT head" "${bat_lines[0]:-}" "${bat_lines[1]:-}"
fi

# --- Running it as the host does -------------------------------------------------------
e2e_wine  # code page 932: cmd reads the BAT as Shift_JIS
e2e_display "$work/x"

cp "$host_file" "$tool_dir/JWC_TEMP.TXT"
cp "$settings" "$tool_dir/r417.dat"

# The driver runs the BAT as Windows runs one for the host (cmd /c, with the host's own
# folder as the current one), follows the exe the BAT starts and presses OK. When the
# BAT ends, the exe must have ended already: the host reads its file back then.
drive_script=$work/script.txt
cat >"$drive_script" <<EOF
timeout $timeout_ms
run-bat $bat|$work/console.txt
attach r803.exe
wait-window $title
bat-state
click name:Button1
wait-bat
wait-exit
EOF
(cd "$work" && exec "$loader" "$driver" "$drive_script") >"$work/driver.txt" 2>/dev/null
out=$work/driver.txt

if grep -qx 'bat running' "$out"; then
  pass "the BAT is still running while the dialog is open"
else
  fail "BAT while the dialog is open" "$(cat "$out")" \
      "$(iconv -f CP932 -t UTF-8 "$work/console.txt" 2>/dev/null | head -n 3)"
fi
if grep -qx 'exit 0' "$out"; then
  pass "OK ends the exe with exit code 0"
else
  fail "exe exit" "$(tail -n 3 "$out")"
fi
if grep -qx 'bat-exit 0 program ended' "$out"; then
  pass "the BAT ends after the exe"
else
  fail "end order" "$(grep -E '^bat-exit|^error' "$out")"
fi
if [ "$(head -c 2 "$tool_dir/JWC_TEMP.TXT")" != hq ] && cmp -s "$tool_dir/JWC_TEMP.TXT" "$expected_reply"; then
  pass "the host's file holds the drawing commands, no longer hq"
else
  fail "reply file" "$(diff <(tr -d '\r' <"$tool_dir/JWC_TEMP.TXT") <(tr -d '\r' <"$expected_reply") | head -n 8)"
fi
if cmp -s "$tool_dir/r417.dat" "$expected_settings"; then
  pass "the settings are saved beside the exe in the unpacked folder"
else
  fail "settings file" "$(diff <(tr -d '\r' <"$tool_dir/r417.dat") <(tr -d '\r' <"$expected_settings") | head -n 8)"
fi
# Echo is still on for the first line, the description; @echo off hides the rest.
mapfile -t echoed < <(tr -d '\r' <"$work/console.txt" | iconv -f CP932 -t UTF-8 | sed 's/[[:space:]]*$//' | grep -v '^$')
if [ ${#echoed[@]} -eq 1 ] && [[ "${echoed[0]}" == *"${bat_lines[0]}" ]]; then
  pass "the console shows only the BAT's first line while the tool runs"
else
  fail "console output" "${echoed[@]}"
fi

finish
