#!/bin/sh
# Installs the Debian packages that building and testing decima needs and that
# are not installed yet; with everything present it only asks dpkg, and says
# nothing. Uses apt-get, through sudo when not run as root.
#
#   tools/install-deps.sh && cmake --workflow --preset default
#
# Only the library and decprobe (the `decprobe` preset) need nothing but a
# C++20 compiler and CMake. python3-mpmath gives /usr/bin/python3 the mpmath
# of the table generators; the build takes the first interpreter that imports
# it (tools/mpmath_python.cmake), so another python3 first on PATH may bring
# its own. python3-dev (CPython's headers), python3-venv and python3-pip build
# and install the Python package (python/) and run its tests.
set -eu

packages="
  cmake
  g++
  clang
  python3
  python3-mpmath
  python3-dev
  python3-venv
  python3-pip
  pkgconf
  libgtest-dev
  libboost-dev
  libmpfr-dev
  libgmp-dev
  valgrind
  libfmt-dev
  libedit-dev
"

if ! command -v dpkg >/dev/null 2>&1; then
    echo "install-deps.sh: not a Debian system; install these or their equivalents:" $packages >&2
    exit 0
fi

missing=
for p in $packages; do
    if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed$'; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
else
    echo "install-deps.sh: not root and no sudo; install:$missing" >&2
    exit 1
fi

echo "install-deps.sh: installing$missing"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# shellcheck disable=SC2086  # the package list is split on purpose
if ! { $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
       $as_root env DEBIAN_FRONTEND=noninteractive \
           apt-get install -y -q --no-install-recommends $missing; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "install-deps.sh: apt-get failed" >&2
    exit 1
fi
