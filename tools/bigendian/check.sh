#!/bin/sh
# The library's bytes on a big-endian machine: builds the library, the
# reference and tools/bigendian/sweep.cpp for the host and for s390x
# (cross compiler, run under qemu-user), and for the host once more with the
# portable arithmetic (DECIMA_PORTABLE_ARITHMETIC); all three must report no
# mismatch and the same hash.
#
#   tools/bigendian/check.sh [CALLS]     (calls per export, default 2000)
#
# Needs the packages g++-s390x-linux-gnu and qemu-user (installed when
# missing). Builds in build/bigendian.
set -eu
calls=${1:-2000}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build/bigendian
mkdir -p "$out"
if ! command -v s390x-linux-gnu-g++ >/dev/null || ! command -v qemu-s390x >/dev/null; then
    apt-get update -qq && apt-get install -y -qq g++-s390x-linux-gnu qemu-user >/dev/null
fi

# The registry's list of functions, which the sweep's tables are built from.
python3 "$root/tools/registry/generate.py" "$root/lib/exports" "$out/generated/function_list.h"

# build CXX NAME EXTRA_FLAGS
build() {
    cxx=$1; name=$2; extra=$3
    dir=$out/$name
    mkdir -p "$dir"
    objs=""
    for f in $(cd "$root/lib" && ls core/*.cpp explog/*.cpp trig/*.cpp special/*.cpp); do
        o=$dir/lib_$(echo "$f" | tr / _).o
        $cxx -std=c++20 -O2 -fno-exceptions -fno-rtti -DDECIMA_STATIC $extra -I"$root/lib/include" -I"$root/lib" \
            -c "$root/lib/$f" -o "$o" &
        objs="$objs $o"
    done
    for f in $(cd "$root/reference" && find . -name '*.cpp' | sed 's|^\./||'); do
        o=$dir/ref_$(echo "$f" | tr / _).o
        $cxx -std=c++20 -O2 -fno-exceptions -fno-rtti -I"$root" -I"$root/lib/include" \
            -c "$root/reference/$f" -o "$o" &
        objs="$objs $o"
    done
    wait
    # shellcheck disable=SC2086
    $cxx -std=c++20 -O2 -DDECIMA_STATIC -I"$root" -I"$root/lib/include" -I"$root/tests/support" -I"$root/tests/reference" -I"$out/generated" \
        "$root/tools/bigendian/sweep.cpp" "$root/tests/support/all_functions.cpp" \
        "$root/tests/support/random_records.cpp" "$root/tests/reference/reference_functions.cpp" $objs \
        -static -o "$dir/sweep"
}

build g++ host ""
build g++ portable -DDECIMA_PORTABLE_ARITHMETIC
build s390x-linux-gnu-g++ s390x ""
host=$("$out/host/sweep" "$calls")
portable=$("$out/portable/sweep" "$calls")
s390x=$(qemu-s390x "$out/s390x/sweep" "$calls")
echo "host:     $host"
echo "portable: $portable"
echo "s390x:    $s390x"
[ "$host" = "$portable" ] && [ "$host" = "$s390x" ] && case $host in "mismatches 0,"*) exit 0 ;; esac
echo "big-endian check failed" >&2
exit 1
