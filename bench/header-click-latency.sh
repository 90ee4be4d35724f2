#!/usr/bin/env bash
# Times real header clicks on the list of 32767 calls: starts an X server of
# its own (Xvfb), and has build/bench/header_click_latency click with xdotool.
# Usage: bench/header-click-latency.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exec xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$build/bench/header_click_latency"
