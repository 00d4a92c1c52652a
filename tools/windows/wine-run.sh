#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly and in a prefix of its own:
#   wine-run.sh PROGRAM.exe [ARGS...]
# The cross build uses it as its CMAKE_CROSSCOMPILING_EMULATOR, so test
# discovery and CTest run the test programs through it.
#   WINEPREFIX  the Wine prefix; default build/mingw-i686/wineprefix of this
#               source tree. It is created on first use (wineboot, with a
#               timeout), under a lock so that parallel tests share one.
#   WINEPATH    where Wine looks for DLLs besides the program's directory
#               (the preset points it at the directory of decima.dll).
# Wine's own diagnostics are switched off (WINEDEBUG=-all) unless WINEDEBUG
# is set; the program's stdout, stderr and exit code pass through.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$source_dir/build/mingw-i686/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win32
# No desktop integration, no Mono or Gecko installer dialogs.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=d}
export DISPLAY=

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      timeout 300 wineboot --init >/dev/null 2>&1 || {
        echo "wine-run.sh: wineboot --init failed for $WINEPREFIX" >&2
        exit 1
      }
      # wineboot returns before the registry is written out: wait for this
      # prefix's server to finish.
      timeout 120 wineserver --wait || true
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec wine "$@"
