#!/usr/bin/env bash
# Builds the 64-bit Windows viewer with its figures program and runs it under
# Wine on a virtual display of its own, and on the same display, in the same
# run, the Qt viewer's figures of the same steps (from a Linux build with the
# windows, built here too), so that the two are compared side by side:
#   bench/win32/run-figures.sh [BUILD_DIR [QT_BUILD_DIR]]
#                              (default build-windows/bench-x86_64 and build)
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-windows/bench-x86_64}
qt=${2:-build}
tools/build "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DMARROWICK_GUI=OFF -DMARROWICK_TESTS=OFF -DMARROWICK_BENCH=ON >/dev/null
cmake --build "$qt" --target analysis_window_latency detail_window_latency >/dev/null
echo "nproc: $(nproc)"
ls -l "$dir/win32/app/marrowick.exe" | awk '{print "marrowick.exe: " $5 " bytes"}'
tools/wine-desktop build-windows/wine-prefix-desktop bash -c '
    echo "== The Windows viewer under Wine"
    wine "$1/bench/win32_viewer_figures.exe" "$1/win32/app/marrowick.exe" "$1/dump/marrowick-dump.exe"
    echo "== The Qt viewer on the same display"
    env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$2/bench/detail_window_latency" | tail -n 1
    env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$2/bench/analysis_window_latency" | tail -n 1
' _ "$dir" "$qt"
