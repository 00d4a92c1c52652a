#!/bin/sh
# Builds one fuzz target with the fuzz preset and runs it for a given time.
#
#   tools/fuzz/run.sh TARGET SECONDS      TARGET: records, normalised, text,
#                                         reference, from_chars, calc or cr
#                                         (or fuzz_records, ...)
#
# The run starts from the committed seed corpus (tests/fuzz/corpus/TARGET,
# never written) and keeps what it learns in build/fuzz/work/TARGET. Every
# single input must finish within TIMEOUT seconds (default 10), or it counts
# as a hang. A finding (crash, sanitizer report, failed check, hang, leak) is
# saved under build/fuzz/findings/TARGET/ (emptied at the start) and makes the script fail; replay it
# with build/fuzz/tests/fuzz/fuzz_TARGET FILE.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 records|normalised|text|reference|from_chars|calc|cr SECONDS" >&2
    exit 2
fi
target=${1#fuzz_}
seconds=$2
timeout=${TIMEOUT:-10}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz

cd "$root"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz --target "fuzz_$target" >/dev/null

work=$build/work/$target
findings=$build/findings/$target
# Findings are those of this run only.
rm -rf "$findings"
mkdir -p "$work" "$findings"
log=$build/fuzz_$target.log

# Texts may be long: far beyond the digits and exponent characters the parser
# keeps.
max_len=4096
if [ "$target" = text ]; then
    max_len=16384
fi

status=0
"$build/tests/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout="$timeout" -max_len="$max_len" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$work" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
if [ -z "$runs" ]; then
    runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)
fi
count=$(find "$findings" -type f | wc -l)
echo "fuzz_$target: ${runs:-0} executions in $seconds s, $count finding(s)"
if [ "$count" -ne 0 ] || [ "$status" -ne 0 ]; then
    find "$findings" -type f | sed 's/^/  /'
    grep -E 'ERROR|SUMMARY|decima fuzz check failed|runtime error' "$log" | head -n 20 | sed 's/^/  /'
    echo "  full log: $log"
    exit 1
fi
