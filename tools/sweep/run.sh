#!/bin/sh
# Builds libdecima.so from two revisions and the sweep tool, and sweeps them.
#
#   tools/sweep/run.sh OLD_REV [NEW_REV] [-- SWEEP_OPTIONS...]
#
# OLD_REV and NEW_REV are git revisions of this repository; NEW_REV "." or
# left out stands for the working tree as it is. Each revision's sources are
# exported with git archive into build/sweep/REV (never touching the
# repository's worktrees) and its shared library built there; the tool is
# built into build/sweep/sweep. SWEEP_OPTIONS go to the tool: --seed S,
# --count N (calls per function), --show K, --only NAME. The exit status is
# the tool's: 1 when a result differs outside the mend regions.
#
#   tools/sweep/run.sh 9d65515                      # the mends against the library before them
#   tools/sweep/run.sh main . -- --seed 5 --count 20000
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 OLD_REV [NEW_REV] [-- SWEEP_OPTIONS...]" >&2
    exit 2
fi
old_rev=$1
shift
new_rev=.
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    new_rev=$1
    shift
fi
[ $# -gt 0 ] && [ "$1" = "--" ] && shift

root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build/sweep
mkdir -p "$out"

# build_library REV: prints the path of the shared library built from REV.
build_library() {
    rev=$1
    if [ "$rev" = "." ]; then
        src=$root
        dir=$out/tree
    else
        sha=$(git -C "$root" rev-parse --verify "$rev^{commit}")
        src=$out/src-$sha
        dir=$out/build-$sha
        if [ ! -d "$src" ]; then
            mkdir -p "$src.tmp"
            git -C "$root" archive "$sha" | tar -x -C "$src.tmp"
            mv "$src.tmp" "$src"
        fi
    fi
    cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECIMA_BUILD_TESTS=OFF \
        -DDECIMA_BUILD_DRIVER=OFF >/dev/null
    cmake --build "$dir" --target decima -j 8 >/dev/null
    echo "$dir/lib/libdecima.so"
}

old_lib=$(build_library "$old_rev")
new_lib=$(build_library "$new_rev")

python3 "$root/tools/registry/generate.py" "$root/lib/exports" "$out/generated/function_list.h"
${CXX:-c++} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror \
    -I "$root/lib/include" -I "$out/generated" "$root"/tools/sweep/*.cpp -ldl -o "$out/sweep"
exec "$out/sweep" "$old_lib" "$new_lib" "$@"
