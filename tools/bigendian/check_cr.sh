#!/bin/sh
# The correctly rounded library on a big-endian machine: builds decima_cr,
# with the library's objects, and its probes (tests/cr/probe.cpp and
# tests/cr/explog_probe.cpp) for the host, for the host in the portable
# arithmetic (DECIMA_PORTABLE_ARITHMETIC) and for s390x (cross compiler,
# run under qemu-user), then runs every sweep group of tools/cr/sweep.py and
# every entry of the hard-case table in every mode through each of the
# three; any difference from the expected results fails the check.
#
#   tools/bigendian/check_cr.sh [SCALE]
#
# The sweeps run at SCALE tenths of the suite's counts (DECIMA_SWEEP_SCALE
# SCALE, --divisor 10; default 1: 400 to 3500 calls a group, 18100 in all,
# and the 5560 calls of the hard-case table, on each build). Needs the
# packages g++-s390x-linux-gnu and qemu-user (installed when missing).
# Builds in build/bigendian-cr, at most JOBS (default 6) compilers at once.
set -eu
scale=${1:-1}
jobs=${JOBS:-6}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build/bigendian-cr
mkdir -p "$out"
if ! command -v s390x-linux-gnu-g++ >/dev/null || ! command -v qemu-s390x >/dev/null; then
    apt-get update -qq && apt-get install -y -qq g++-s390x-linux-gnu qemu-user >/dev/null
fi

# build CXX NAME EXTRA_FLAGS: the probes, linked statically, in $out/NAME.
build() {
    cxx=$1; name=$2; extra=$3
    dir=$out/$name
    mkdir -p "$dir"
    flags="-std=c++20 -O2 -fno-exceptions -fno-rtti -fno-threadsafe-statics -DDECIMA_STATIC -DDECIMA_CR_STATIC $extra"
    # One line per object: SOURCE OBJECT INCLUDES (decima_cr's own headers
    # first: both trees have an explog/explog.h).
    {
        for f in $(cd "$root/lib" && ls core/*.cpp explog/*.cpp trig/*.cpp special/*.cpp); do
            echo "$root/lib/$f $dir/lib_$(echo "$f" | tr / _).o -I$root/lib/include -I$root/lib"
        done
        for f in $(cd "$root/cr" && find . -name '*.cpp' | sed 's|^\./||' | sort); do
            echo "$root/cr/$f $dir/cr_$(echo "$f" | tr / _).o -I$root/cr/include -I$root/cr -I$root/lib/include -I$root/lib"
        done
    } >"$dir/objects"
    # shellcheck disable=SC2016
    xargs -P "$jobs" -L 1 sh -c 'cxx=$0 src=$1 obj=$2; shift 2; $cxx '"$flags"' "$@" -c "$src" -o "$obj"' \
        "$cxx" <"$dir/objects"
    objs=$(cut -d' ' -f2 "$dir/objects" | tr '\n' ' ')
    # The probe of the exports (without the case runner, which needs
    # GoogleTest) and the probe of the logarithms' internal entry points.
    # shellcheck disable=SC2086
    $cxx -std=c++20 -O2 -DDECIMA_STATIC -DDECIMA_CR_STATIC $extra -I"$root/lib/include" -I"$root/cr/include" \
        -I"$root/tests/cr/support" "$root/tests/cr/probe.cpp" "$root/tests/cr/support/cr_functions.cpp" $objs \
        -static -o "$dir/cr_probe" &
    probe=$!
    # shellcheck disable=SC2086
    $cxx -std=c++20 -O2 -DDECIMA_STATIC -DDECIMA_CR_STATIC $extra -I"$root/cr/include" -I"$root/cr" \
        -I"$root/lib/include" -I"$root/lib" "$root/tests/cr/explog_probe.cpp" $objs -static -o "$dir/cr_explog_probe" &
    wait "$probe"
    wait $!
}

build g++ host ""
build g++ portable -DDECIMA_PORTABLE_ARITHMETIC
build s390x-linux-gnu-g++ s390x ""

# check BUILD/PART COMMAND...: runs the command, its output prefixed with
# the build's name; a failure adds BUILD/PART to the list.
failed=""
check() {
    label=$1; shift
    status=0
    "$@" >"$out/last.txt" 2>&1 || status=$?
    sed "s|^|${label%%/*}: |" "$out/last.txt"
    [ "$status" = 0 ] || failed="$failed $label"
}

groups=$(cd "$root/tools/cr" && python3 -c 'import sweep; print(" ".join(sorted(sweep.SECTIONS)))')
for name in host portable s390x; do
    run=""
    [ "$name" = s390x ] && run=qemu-s390x
    for group in $groups; do
        probe=$out/$name/cr_probe
        [ "$group" = explog ] && probe=$out/$name/cr_explog_probe
        # shellcheck disable=SC2086
        check "$name/$group" env DECIMA_SWEEP_SCALE="$scale" python3 "$root/tools/cr/sweep.py" --group "$group" \
            --divisor 10 --probe $run "$probe"
    done
    # shellcheck disable=SC2086
    check "$name/hard-cases" python3 "$root/tools/cr/run_hard_cases.py" --probe $run "$out/$name/cr_probe"
done
if [ -n "$failed" ]; then
    echo "big-endian check of decima_cr failed:$failed" >&2
    exit 1
fi
echo "big-endian check of decima_cr: no differences"
