#!/usr/bin/env bash
# Builds the 32-bit Windows DLL and driver with the mingw-i686 preset and
# checks them under Wine:
#   1. decima.dll exports exactly the entries of lib/exports, each under its
#      ordinal, and imports from the system DLLs only; decima_cr.dll exports
#      exactly the names of cr/exports and imports from the system DLLs and
#      decima.dll at most;
#   2. decprobe.exe imports its twenty entries of decima.dll by ordinal;
#   3. decprobe.exe, beside decima.dll, prints the same three lines as the
#      Linux driver, nothing on stderr, and exits with 0;
#   4. decprobe.exe without decima.dll does not start;
#   5. the test suite, cross-built against GoogleTest from Debian's source
#      package (/usr/src/googletest), passes under Wine.
# Needs the packages of install-toolchain.sh. Everything it writes is under
# build/: build/mingw-i686 (with the Wine prefix), build/mingw-i686-googletest.
#
# The reference output is that of a Linux decprobe: $DECIMA_LINUX_DECPROBE,
# else build/default/driver/decprobe if it exists; without either, the three
# lines the driver is known to print.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$source_dir"
build_dir=$source_dir/build/mingw-i686
gtest_dir=$source_dir/build/mingw-i686-googletest
toolchain=$source_dir/tools/windows/mingw-i686.cmake
wine_run=$source_dir/tools/windows/wine-run.sh
check_pe=$source_dir/tools/windows/check_pe.py
export OBJDUMP=i686-w64-mingw32-objdump

export WINEPREFIX=$build_dir/wineprefix
export WINEDEBUG=-all
unset WINEPATH

step() { printf '\n== %s\n' "$*"; }
fail() { echo "check.sh: FAILED: $*" >&2; exit 1; }

for tool in i686-w64-mingw32-g++-posix i686-w64-mingw32-dlltool "$OBJDUMP" wine wineboot wineserver; do
  command -v "$tool" >/dev/null || fail "$tool not found; run tools/windows/install-toolchain.sh"
done

# Stop this prefix's Wine server when the check ends, so that nothing of it
# outlives the script.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

step "GoogleTest for the cross target"
tests=OFF
if [ -f /usr/src/googletest/CMakeLists.txt ]; then
  if [ ! -f "$gtest_dir/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest_dir/build" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_INSTALL_PREFIX="$gtest_dir/install" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$gtest_dir/build" -j8 >/dev/null
    cmake --install "$gtest_dir/build" >/dev/null
  fi
  tests=ON
  echo "built in $gtest_dir"
else
  echo "no /usr/src/googletest (package googletest): the test suite is left out"
fi

step "configure and build (preset mingw-i686)"
cmake --preset mingw-i686 -DDECIMA_BUILD_TESTS=$tests \
  -DGTest_DIR="$gtest_dir/install/lib/cmake/GTest" >"$build_dir.configure.log" 2>&1 \
  || { cat "$build_dir.configure.log"; fail "configure"; }
cmake --build --preset mingw-i686 >"$build_dir.build.log" 2>&1 \
  || { tail -n 60 "$build_dir.build.log"; fail "build"; }
dll=$build_dir/lib/decima.dll
exe=$build_dir/driver/decprobe.exe
[ -f "$dll" ] || fail "no $dll"
echo "$dll"
[ -f "$exe" ] && echo "$exe"

step "export table of decima.dll"
python3 "$check_pe" dll lib/exports "$dll" || fail "decima.dll exports"

step "export table of decima_cr.dll"
cr_dll=$build_dir/lib/decima_cr.dll
[ -f "$cr_dll" ] || fail "no $cr_dll"
python3 "$check_pe" dll-names cr/exports "$cr_dll" decima.dll || fail "decima_cr.dll exports"

if [ ! -f "$exe" ]; then
  echo "decprobe.exe is not built (driver/ has no program yet): its checks are left out"
else
  step "import table of decprobe.exe"
  python3 "$check_pe" exe lib/exports "$exe" 20 || fail "decprobe.exe imports"

  step "decprobe.exe under Wine"
  # The Wine prefix is made here (wineboot, with a timeout) if it is new.
  "$wine_run" cmd /c exit 0 >/dev/null 2>&1 || fail "Wine does not start (prefix $WINEPREFIX)"
  stage=$build_dir/stage
  rm -rf "$stage" && mkdir -p "$stage/with" "$stage/without"
  cp "$exe" "$dll" "$stage/with/"
  cp "$exe" "$stage/without/"

  expected_lines='+1.772453850905516027298167483341145182797549456122387128213E+0000
+8.862269254527580136490837416705725913987747280611935641013E-0001
+1.241391559253607267086228904737337503852148635467776000000E+0061'
  linux_decprobe=${DECIMA_LINUX_DECPROBE:-$source_dir/build/default/driver/decprobe}
  if [ -x "$linux_decprobe" ]; then
    expected=$("$linux_decprobe")
    echo "reference: $linux_decprobe"
  else
    expected=$expected_lines
    echo "reference: the driver's three known lines (no Linux decprobe built)"
  fi

  set +e
  (cd "$stage/with" && "$wine_run" decprobe.exe) </dev/null >"$stage/stdout" 2>"$stage/stderr"
  rc=$?
  set -e
  # The Windows C run time writes \r\n line ends.
  actual=$(tr -d '\r' <"$stage/stdout")
  printf '%s\n' "$actual"
  [ "$rc" -eq 0 ] || fail "decprobe.exe exited with $rc"
  [ "$actual" = "$expected" ] || { printf 'expected:\n%s\n' "$expected"; fail "decprobe.exe output differs"; }
  [ ! -s "$stage/stderr" ] || { cat "$stage/stderr"; fail "decprobe.exe wrote to stderr"; }
  echo "same three lines as the reference, exit code 0"

  step "decprobe.exe without decima.dll"
  # Wine's loader errors are wanted here: they say which DLL is missing.
  set +e
  (cd "$stage/without" && WINEDEBUG=err+module "$wine_run" decprobe.exe) </dev/null \
    >"$stage/stdout" 2>"$stage/stderr"
  rc=$?
  set -e
  [ "$rc" -ne 0 ] || fail "decprobe.exe ran without decima.dll"
  [ ! -s "$stage/stdout" ] || fail "decprobe.exe wrote output without decima.dll"
  grep -qi 'decima.dll' "$stage/stderr" || { cat "$stage/stderr"; fail "no loader error naming decima.dll"; }
  echo "refused to start (exit code $rc): $(grep -i -m1 'decima.dll' "$stage/stderr" | tr -d '\r')"
fi

if [ "$tests" = ON ]; then
  step "test suite under Wine"
  # Under Wine on a loaded machine a test process now and then crashes on
  # its way out after its test has passed; a test that fails is therefore
  # run once more, alone, and the check fails only when it fails again.
  if ! ctest --preset mingw-i686; then
    echo "check.sh: running the failed tests once more" >&2
    ctest --preset mingw-i686 --rerun-failed -j1 || fail "test suite under Wine"
  fi
fi

step "Windows build checked"
