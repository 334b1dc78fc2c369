#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# velmor-cli report as a user runs it: the PDF's text holds the figures of the JSON, the PDF/A identification
# is there, and bad input gets a clear message or a page that says what is missing, the measurement file
# unchanged. Usage: cli_report.sh CASE CLI SAMPLES WORK
set -u
case_name=$1 cli=$2 samples=$3 work=$4/$1
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
cp "$samples/demo.mra" demo.mra
before=$(sha256sum demo.mra | cut -d' ' -f1)
text() { pdftotext -layout "$1" - | tr -s ' '; }
json_number() { sed -n "s/.*\"$1\":\([-0-9.e]*\).*/\1/p" "$2"; }
one_decimal() { awk -v v="$1" 'BEGIN { printf "%.1f", v }'; }

case $case_name in
figures_of_the_json)
  "$cli" report demo.mra "--from=05/01/2026 00:00" "--to=08/01/2026 00:00" --calibration-uncertainty 5 \
    --reference 100 --unit pci -o report.pdf --json >report.json || fail "exit $?"
  pdf=$(text report.pdf)
  for key in activity standard_uncertainty decision_threshold detection_limit coverage_low coverage_high; do
    value=$(one_decimal "$(json_number "$key" report.json)")
    echo "$pdf" | grep -q "$value Bq/m3" || fail "$key $value not on the page"
  done
  grep -q '"sha256":"'"$before"'"' report.json || fail "sha256 is not the file's"
  echo "$pdf" | grep -q "$before" || fail "the digest is not on the page"
  grep -q '"protocol":{"name":"short-term","met":true,' report.json || fail "protocol"
  grep -q '"reference":{"level_bq_m3":100,"decision":"above"}' report.json || fail "reference"
  grep -q '"flags":\[{"kind":"interruption","from":"05/01/2026 00:00","to":"05/01/2026 09:00"' report.json \
    || fail "the period's start before the first record is an interruption"
  echo "$pdf" | grep -q "above the reference level" || fail "decision not on the page"
  echo "$pdf" | grep -q "pCi/L" || fail "pCi/L not on the page"
  grep -aq 'pdfaid:part="1" pdfaid:conformance="B"' report.pdf || fail "no PDF/A-1b identification"
  [ "$(pdfinfo report.pdf | sed -n 's/^Page size: *//p')" = "595 x 842 pts (A4)" ] || fail "not A4 portrait"
  ;;
period_without_record)
  "$cli" report demo.mra "--from=01/03/2026 00:00" "--to=03/03/2026 00:00" -o report.pdf --json \
    >report.json 2>err.txt || fail "exit $?"
  grep -q "the period holds no counting record" err.txt || fail "no notice"
  grep -q '"met":false,"reason":"Not met: the period holds no counting record."' report.json || fail "protocol"
  text report.pdf | grep -q "Not computed: no counting record of sensor 1 in the period." || fail "page"
  ;;
coefficient_not_a_number)
  # The load converts with the coefficient: it refuses the file, naming it and the text.
  sed 's/^Radon Coefficient;5.000/Radon Coefficient;5,0/' demo.mra >comma.mra
  cmp -s demo.mra comma.mra && fail "the fixture did not change"
  "$cli" report comma.mra "--from=05/01/2026 00:00" "--to=08/01/2026 00:00" -o report.pdf 2>err.txt
  [ $? -eq 2 ] || fail "exit code"
  grep -q 'comma.mra: "5,0" is not a valid' err.txt || fail "message: $(cat err.txt)"
  [ ! -e report.pdf ] || fail "a report was written"
  # Only the counting statistics need the background's count time: the page says why there is no result.
  sed 's/^Radon Background Noise Count Time;72/Radon Background Noise Count Time;72 h/' demo.mra >hours.mra
  cmp -s demo.mra hours.mra && fail "the fixture did not change"
  "$cli" report hours.mra "--from=05/01/2026 00:00" "--to=08/01/2026 00:00" -o report.pdf --json >report.json \
    || fail "exit $?"
  grep -q '"iso11929_problem":"the header value \\"Radon Background Noise Count Time\\" is not a number"' \
    report.json || fail "json: $(cat report.json)"
  text report.pdf | tr -d '\n' | grep -q 'Not computed: the header value "Radon Background Noise Count *Time" is not a number' || fail page
  ;;
unwritable_destination)
  # A folder that does not exist (permissions would not stop root).
  "$cli" report demo.mra "--from=05/01/2026 00:00" "--to=08/01/2026 00:00" -o missing/report.pdf 2>err.txt
  [ $? -eq 2 ] || fail "exit code"
  grep -q "missing/report.pdf" err.txt || fail "message does not name the destination: $(cat err.txt)"
  [ "$(ls)" = "$(printf 'demo.mra\nerr.txt')" ] || fail "something was left: $(ls)"
  ;;
any_typed_text)
  long=$(awk 'BEGIN { for (i = 0; i < 1000; ++i) printf "Remarque-%03d ", i }')
  "$cli" report demo.mra "--from=05/01/2026 00:00" "--to=08/01/2026 00:00" "--site=Zürich – Höhle ☢ Ω" \
    "--remarks=$long" -o report.pdf || fail "exit $?"
  pdf=$(text report.pdf)
  echo "$pdf" | grep -q "Zürich – Höhle" || fail "site"
  echo "$pdf" | grep -q "Remarque-999" || fail "the end of the long remark is lost"
  ;;
*) fail "unknown case $case_name" ;;
esac
[ "$(sha256sum demo.mra | cut -d' ' -f1)" = "$before" ] || fail "the measurement file changed"
echo "PASS $case_name"
