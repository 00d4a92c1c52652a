#!/usr/bin/env bash
# Installs what the 32-bit Windows build and its check need, from Debian's
# packages: the MinGW-w64 i686 C and C++ cross compilers and binutils, and
# Wine with its 32-bit part (which needs the i386 architecture in dpkg).
# Idempotent: packages already installed are skipped, and when nothing is
# missing the script changes nothing (no apt-get update either).
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "install-toolchain.sh: must run as root (apt-get, dpkg)" >&2
  exit 1
fi

# The i686 cross compilers (both thread variants; the build uses the posix
# one) and binutils, Wine, whose i386 package wine32 runs 32-bit programs,
# and the GoogleTest sources that the check builds for the cross target.
packages=(g++-mingw-w64-i686 gcc-mingw-w64-i686 binutils-mingw-w64-i686
          mingw-w64-i686-dev wine wine32:i386 googletest)

is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "install-toolchain.sh: enabling the i386 architecture"
  dpkg --add-architecture i386
fi

missing=()
for p in "${packages[@]}"; do
  is_installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-toolchain.sh: all packages present"
  exit 0
fi

echo "install-toolchain.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
