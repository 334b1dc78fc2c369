#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# velmor-cli archive and export --format, as a user runs them: cli_archive.sh CLI SAMPLEGEN WORKDIR
set -eu
cli=$1 samplegen=$2 work=$3
rm -rf "$work" && mkdir -p "$work/in/sub"
archive="sqlite:$work/archive.sqlite"
fail() { echo "FAIL: $*"; exit 1; }

"$samplegen" "$work/in/a.mra" --days 10
"$samplegen" "$work/in/sub/other.mra" --days 5 --start 01/03/2026
cp "$work/in/a.mra" "$work/in/sub/again.mra"
printf 'HEADER\r\nnot a measurement file\r\n' > "$work/in/damaged.mra"

# A folder with a damaged file: it is named with its reason, the others are imported, the exit code says so.
status=0
"$cli" archive add "$work/in" --archive "$archive" > "$work/add.out" 2> "$work/add.err" || status=$?
[ "$status" = 2 ] || fail "add exited with $status"
grep -q "4 files: 1440 records added, 0 duplicates dropped, 0 conflicting; 0 files merged into a probe's history, 1 already archived, 1 damaged" "$work/add.out" || fail "summary: $(cat "$work/add.out")"
grep -q "damaged.mra, line" "$work/add.err" || fail "no reason: $(cat "$work/add.err")"

# A whole download comes back byte for byte; a period of it as CSV with its title line.
"$cli" archive export --probe R1042 --to "15/01/2026 08:45" "$work/back.mra" --archive "$archive" > /dev/null
cmp "$work/in/a.mra" "$work/back.mra" || fail "the exported download differs from the file imported"
"$cli" archive export --probe R1042 --from 2026-01-06 --to 2026-01-06 "$work/day.csv" --archive "$archive" > /dev/null
[ "$(wc -l < "$work/day.csv")" = 97 ] || fail "a day of records is not 96 lines and a title"
"$cli" archive verify --archive "$archive" | grep -q "2 raw files checked, 0 changed" || fail "verify"

# An archive URL of no known kind is refused with exit 2.
status=0
"$cli" archive list --archive "ftp://nowhere" 2> "$work/url.err" || status=$?
[ "$status" = 2 ] && grep -q "names no archive" "$work/url.err" || fail "unknown URL: $status"

# export --format jsonl with a given offset.
"$cli" export "$work/in/a.mra" "$work/a.jsonl" --format jsonl --utc-offset +01:00 > /dev/null
head -n 1 "$work/a.jsonl" | grep -q '"time":"2026-01-05T09:00:00+01:00"' || fail "jsonl time"
echo "archive commands as expected"
