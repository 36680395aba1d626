#!/usr/bin/env bash
# scripts/check-test-names on listings shaped as `ctest -N` prints them, read
# from a stand-in ctest first on PATH. ctest pads every number to the width of
# the largest, so "#7" of 1203 tests reads "  Test    #7: ".
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/build"
cat >"$work/bin/ctest" <<'FAKE'
#!/usr/bin/env bash
[ "$*" = "--test-dir $FAKE_BUILD -N" ] || { echo "ctest called with: $*" >&2; exit 2; }
printf 'Test project %s\n' "$FAKE_BUILD"
cat "$FAKE_LISTING"
printf '\nTotal Tests: %s\n' "$FAKE_TOTAL"
FAKE
chmod +x "$work/bin/ctest"

failures=0
# case name, total tests, expected exit status, expected error output; the
# listing's lines on stdin.
expect() {
  local name=$1 total=$2 status=$3 errors=$4
  cat >"$work/listing"
  local out err rc
  out=$(PATH="$work/bin:$PATH" FAKE_BUILD="$work/build" FAKE_LISTING="$work/listing" FAKE_TOTAL=$total \
        "$check" "$work/build" 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
  if [ "$rc" != "$status" ] || [ "$err" != "$errors" ] || [ -n "$out" ]; then
    echo "FAIL $name: exit $rc (expected $status)"
    echo "  error output: $err"
    echo "  expected:     $errors"
    [ -z "$out" ] || echo "  output: $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
twice='Test names used more than once:'

expect "one digit, all different" 3 0 "" <<'L'
  Test #1: Viewer.Pages
  Test #2: Viewer.Zoom
  Test #3: Reports/Keys.Turn/Zoom
L
expect "one digit, first and last alike" 3 1 "$twice
Viewer.Pages" <<'L'
  Test #1: Viewer.Pages
  Test #2: Viewer.Zoom
  Test #3: Viewer.Pages
L
expect "two digits, apart" 12 1 "$twice
Viewer.Pages" <<'L'
  Test  #4: Viewer.Pages
  Test  #5: Viewer.Zoom
  Test #11: Viewer.Pages
  Test #12: Viewer.Print
L
expect "three digits, apart" 317 1 "$twice
Viewer.Pages" <<'L'
  Test   #9: Viewer.Pages
  Test  #42: Viewer.Zoom
  Test #317: Viewer.Pages
L
# Two pairs, each of two widths: every padding is read.
expect "four digits, two pairs apart" 1203 1 "$twice
Viewer.Pages
Viewer.Zoom" <<'L'
  Test    #7: Viewer.Pages
  Test   #58: Viewer.Zoom
  Test   #59: Viewer.Print
  Test  #904: Viewer.Zoom
  Test #1203: Viewer.Pages
L
expect "four digits, all different" 1203 0 "" <<'L'
  Test    #7: Viewer.Pages
  Test   #58: Viewer.Zoom
  Test  #904: Viewer.Print
  Test #1203: Viewer.Pages/Zoom
L
expect "no tests" 0 1 "no tests listed in $work/build" </dev/null

[ "$failures" = 0 ] || { echo "$failures case(s) failed"; exit 1; }
