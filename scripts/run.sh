#!/usr/bin/env bash
# Builds Bendwright when needed and starts it on the embedded database beside the executable.
# On first use it creates a demo database there and prints the demo administrator's login once.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
BUILD=${BENDWRIGHT_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

BIN="$BUILD/bin"
if [ ! -f "$BIN/Bendwright.ini" ]; then
  "$BIN/bendwright-cli" demo "$BIN"
fi

if [ -x "$BIN/bendwright" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: the desktop program needs a graphical session. Start it under a virtual display:"
    echo "  xvfb-run -a -s '-screen 0 1600x1000x24' scripts/run.sh"
    echo "or use the headless tool: $BIN/bendwright-cli help"
    exit 1
  fi
  # The demo database speaks Hebrew, and a Hebrew installation starts only on a system whose language
  # is Hebrew: run the program under a Hebrew locale (BENDWRIGHT_LANG=en_US.UTF-8 for an English one).
  # (set through env, so the shell itself does not complain when the system lacks that locale)
  unset LC_ALL LC_MESSAGES LC_NUMERIC LANGUAGE
  exec env LANG="${BENDWRIGHT_LANG:-he_IL.UTF-8}" LC_CTYPE=C.UTF-8 "$BIN/bendwright"
fi
# Without the desktop program, the headless tool is the program's face.
"$BIN/bendwright-cli" version
"$BIN/bendwright-cli" check
echo "The desktop program was not built; use $BIN/bendwright-cli (see: $BIN/bendwright-cli help)."
