#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Command-line cases run as a user would, each checking exit code, messages and what is left on disk.
#   cli_cases.sh CASE CLI SAMPLEGEN DATA_DIR WORK_DIR
set -u
case_name=$1 cli=$2 samplegen=$3 data=$4 work=$5/$1
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

fail() { echo "FAIL: $*" >&2; exit 1; }
# expect CODE COMMAND...: runs the command, its standard error in err.txt and output in out.txt.
expect() {
    want=$1; shift
    "$@" >out.txt 2>err.txt
    got=$?
    [ "$got" = "$want" ] || { cat err.txt >&2; fail "$* exited $got, not $want"; }
}
says() { grep -q -- "$1" "${2:-err.txt}" || { cat "${2:-err.txt}" >&2; fail "no \"$1\" in ${2:-err.txt}"; }; }
silent() { ! grep -q -- "$1" "${2:-err.txt}" || { cat "${2:-err.txt}" >&2; fail "\"$1\" in ${2:-err.txt}"; }; }

case $case_name in
export_refuses_its_source)
    cp "$data/small.mra" same.mra && cp same.mra before.mra
    expect 2 "$cli" export same.mra same.mra
    says "nothing was written"
    expect 2 "$cli" export same.mra ./same.mra
    cmp -s same.mra before.mra || fail "the measurement file changed"
    ;;
export_keeps_the_destination)
    head -c $(($(wc -c <"$data/small.mra") - 30)) "$data/small.mra" >cut.mra # cut inside its last record
    printf 'old table' >table.xls
    expect 2 "$cli" export cut.mra table.xls
    says "nothing was written: table.xls keeps what it held"
    [ "$(cat table.xls)" = "old table" ] || fail "the destination was touched"
    : >empty.mra
    expect 2 "$cli" export empty.mra new.xls
    says "empty.mra: the file is empty"
    [ ! -e new.xls ] || fail "a table was left for an empty file"
    expect 2 "$cli" info empty.mra
    says "empty.mra: the file is empty"
    [ "$(ls)" = "$(printf 'cut.mra\nempty.mra\nerr.txt\nout.txt\ntable.xls')" ] || fail "files left: $(ls)"
    ;;
records_left_out_are_told)
    # Record 3 of small.mra is dated 31 February.
    expect 0 "$cli" info --json "$data/small.mra"
    says '"recordsLeftOut":1,"nonPositiveIntervals":0' out.txt
    says '"periodMinutes":30,' out.txt
    says "small.mra: 1 record could not be dated and was left out"
    expect 0 "$cli" export "$data/small.mra" small.xls
    says "1 record could not be dated"
    ;;
info_reads_a_pipe)
    cat "$data/small.mra" | "$cli" info /dev/stdin >out.txt 2>err.txt || fail "info of a pipe failed"
    says "Records: *3$" out.txt
    ;;
info_of_four_sensors)
    expect 0 "$samplegen" four.mra --records 6100 --sensors 4
    expect 0 "$cli" info four.mra
    silent "Battery Voltage (V) *[1-4] " out.txt
    says "Battery Voltage (V) *probe" out.txt
    silent "rreur" err.txt # the period warning is the program's, not the tool's
    [ ! -s err.txt ] || fail "messages for a valid file: $(cat err.txt)"
    ;;
read_checks_the_output_first)
    expect 2 "$cli" read nofolder/X.mra --simulate=probe.state
    says "nothing was read from the probe"
    : >empty.state
    expect 2 "$cli" probe-info --simulate=empty.state
    # Every probe command treats an unreadable state file as a file that cannot be read.
    for command in clock check "stop --yes"; do expect 2 "$cli" $command --simulate=empty.state; done
    expect 1 "$cli" probe-info --simulate=probe.state --fault=nosuchfault
    says 'unknown fault "nosuchfault"'
    ;;
read_cancelled_has_its_exit_code)
    TMPDIR=$PWD "$cli" read part.mra --simulate=probe.state --rate=20000 >out.txt 2>err.txt &
    pid=$!
    # The reading window is shown once the probe's next maintenance is told.
    for _ in $(seq 100); do grep -q "Next maintenance" err.txt && break; sleep 0.1; done
    sleep 0.3
    kill -INT $pid
    wait $pid
    code=$?
    [ $code = 4 ] || { cat err.txt >&2; fail "a cancelled reading exited $code, not 4"; }
    says "reading cancelled: part.mra holds"
    "$cli" info part.mra >/dev/null 2>&1 || fail "the partial file does not load"
    [ ! -e velmor-cli-$pid ] || fail "working folder left behind"
    ;;
interrupt_removes_the_working_folder)
    TMPDIR=$PWD "$cli" probe-info --simulate=probe.state --rate=100 >out.txt 2>err.txt &
    pid=$!
    for _ in $(seq 100); do [ -e velmor-cli-$pid ] && break; sleep 0.1; done
    [ -e velmor-cli-$pid ] || fail "no working folder to see"
    kill -INT $pid
    wait $pid
    [ ! -e velmor-cli-$pid ] || fail "working folder left behind"
    ;;
help_and_arguments)
    expect 0 "$cli" --help
    says "velmor-cli read OUT.mra .*--rate=B/S" out.txt
    says "velmor-cli probe-info .*--rate=B/S" out.txt
    expect 0 "$cli" --version
    expect 0 "$cli" export --help
    says "usage: velmor-cli export FILE.mra OUT.xls" out.txt
    expect 1 "$cli" nosuchcommand
    expect 1 "$cli" info a.mra b.mra
    says 'unexpected argument "b.mra"'
    expect 1 "$cli" activity "$data/small.mra" --from "03/02/2014 14:00" --to "03/02/2014 15:00" --peak-filter=yes
    says "peak-filter takes no value"
    expect 1 "$cli" activity "$data/small.mra" --from "03/02/2014 14:00" --from "03/02/2014 14:00" --to "03/02/2014 15:00"
    says "given more than once"
    expect 1 "$cli" activity "$data/small.mra" --from "03/02/2014 14:00" --to
    says "\-\-to needs a value"
    expect 1 "$cli" activity "$data/small.mra" --from "03/02/2014 15:00" --to "03/02/2014 14:00"
    says "ends (03/02/2014 14:00) before it starts"
    expect 1 "$cli" activity "$data/small.mra" --from "01/01/2020 00:00" --to "02/01/2020 00:00"
    says "wholly outside"
    expect 0 "$samplegen" --help
    [ ! -e --help ] || fail "samplegen wrote a file named --help"
    expect 1 "$samplegen" x.mra --records -5
    expect 1 "$samplegen" x.mra --records 70000
    expect 1 "$samplegen" x.mra --start 99/99/2026
    [ ! -e x.mra ] || fail "samplegen wrote a file for wrong arguments"
    ;;
killed_runs_are_cleaned_up)
    sh -c 'exit 0' & wait $!
    dead=$!
    mkdir velmor-cli-$dead && : >velmor-cli-$dead/meas.tmp
    for name in .out.xls.velmor-$dead-1f.writing .out.xls.velmor-$$-2e.writing out.xls.writing; do
        printf mine >$name
    done
    TMPDIR=$PWD "$cli" probe-info --simulate=probe.state >/dev/null 2>&1
    [ ! -e velmor-cli-$dead ] || fail "a killed run's working folder was left"
    expect 0 "$cli" export "$data/small.mra" out.xls
    [ ! -e .out.xls.velmor-$dead-1f.writing ] || fail "a killed run's temporary file was left"
    [ "$(cat .out.xls.velmor-$$-2e.writing)" = mine ] || fail "a running process's temporary file was touched"
    [ "$(cat out.xls.writing)" = mine ] || fail "the user's out.xls.writing was touched"
    ;;
limits_are_told)
    printf 'old' >big.xls
    (ulimit -f 1; "$cli" export "$data/small.mra" big.xls) >out.txt 2>err.txt
    code=$?
    [ $code = 2 ] || { cat err.txt >&2; fail "a file-size limit exited $code, not 2"; }
    says "Cannot write big.xls: File too large"
    [ "$(cat big.xls)" = old ] || fail "the old table was harmed"
    expect 2 "$cli" info /dev/zero
    says "line 1: the line is longer than 65536 bytes"
    expect 1 "$samplegen" x.mra --start 01/01/1999
    says "a probe dates records from 2000 to 2255"
    # Out of memory: a message and exit 2, not an abort (the sanitizers' runtime needs more address space).
    if ! ldd "$cli" | grep -q libasan; then
        "$samplegen" big.mra --records 65535 --sensors 4 || fail "no sample"
        # The limit leaves 20 MB above what the tool and its libraries need to start, far below the file's series.
        start=20000
        until (ulimit -v $start; "$cli" --version) >/dev/null 2>&1 || [ $start -ge 1000000 ]; do
            start=$((start + 10000))
        done
        (ulimit -v $((start + 20000)); "$cli" info big.mra) >out.txt 2>err.txt
        code=$?
        [ $code = 2 ] || { cat err.txt >&2; fail "out of memory exited $code, not 2"; }
        says "big.mra: not enough memory to load the file"
        rm big.mra
    fi
    [ "$(ls -A | grep -v -e '^err.txt$' -e '^out.txt$' -e '^big.xls$')" = "" ] || fail "files left: $(ls -A)"
    ;;
*) fail "unknown case $case_name" ;;
esac
