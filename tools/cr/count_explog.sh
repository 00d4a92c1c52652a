#!/bin/sh
# Instruction counts of decima_cr's exponentials, logarithms and power beside
# MPFR's at 193 bits: medians over a shuffled pool of random operands, or over
# the function's entries of tests/cr/hard_cases.txt, under callgrind.
#
#   tools/cr/count_explog.sh BUILD_DIR FUNCTION [COUNT]     a random pool
#   tools/cr/count_explog.sh BUILD_DIR hard:FUNCTION        the hard cases
#
# BUILD_DIR is a configured and built tree (cmake --preset default builds
# build/default); FUNCTION is exp, exp10, log, log10 or pow. Needs valgrind,
# MPFR and GMP (Debian: valgrind, libmpfr-dev, libgmp-dev).
set -eu
build=$1
function=$2
count=${3:-4096}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
${CXX:-c++} -O2 -std=c++20 "$root/tools/cr/count_explog.cpp" -I"$root/cr/include" -I"$root/lib/include" \
    -L"$build/cr" -L"$build/lib" -ldecima_cr -ldecima -lmpfr -lgmp \
    -Wl,-rpath,"$build/cr:$build/lib" -o "$work/count_explog"
case $function in
hard:*)
    name=${function#hard:}
    grep "^$name " "$root/tests/cr/hard_cases.txt" | cut -d'|' -f1 | cut -d' ' -f2- | sed 's|/[0-9a-f]*||g' \
        > "$work/arguments"
    valgrind --tool=callgrind --callgrind-out-file="$work/c.%p" "$work/count_explog" "$function" \
        < "$work/arguments" > /dev/null 2>&1
    ;;
*)
    valgrind --tool=callgrind --callgrind-out-file="$work/c.%p" "$work/count_explog" "$function" "$count" \
        > /dev/null 2>&1
    ;;
esac
python3 "$root/tools/cr/count_explog.py" "$work"/c.*.*
