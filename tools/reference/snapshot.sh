#!/bin/sh
# Copies the library's sources as they stand at a commit into
# tests/reference/snapshot/, the literal reference implementation that the
# differential tests compare the library against.
#
#   tools/reference/snapshot.sh COMMIT
#
# The copy is verbatim (headers and sources of lib/include, lib/core,
# lib/explog, lib/trig, lib/special); tests/reference/CMakeLists.txt renames
# its symbols at compile time so that it links beside the library. The commit
# is recorded in tests/reference/snapshot/COMMIT and the source list in
# tests/reference/snapshot/sources.cmake.
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 COMMIT" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
commit=$(git -C "$root" rev-parse --verify "$1^{commit}")
out=$root/tests/reference/snapshot
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

git -C "$root" archive "$commit" lib | tar -x -C "$tmp"
rm -rf "$out"
mkdir -p "$out"
for dir in include core explog trig special; do
    mkdir -p "$out/$dir"
    find "$tmp/lib/$dir" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -exec cp {} "$out/$dir/" \;
done
echo "$commit" > "$out/COMMIT"
{
    echo "# Sources of the reference snapshot (written by tools/reference/snapshot.sh)."
    echo "set(decima_reference_sources"
    (cd "$out" && find . -name '*.cpp' | sed 's|^\./|  |' | LC_ALL=C sort)
    echo ")"
} > "$out/sources.cmake"
echo "snapshot of $commit in $out"
