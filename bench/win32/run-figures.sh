#!/usr/bin/env bash
# Builds the 64-bit Windows viewer with its figures program and runs it under
# Wine on a virtual display of its own:
#   bench/win32/run-figures.sh [BUILD_DIR]     (default build-windows/bench-x86_64)
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-windows/bench-x86_64}
tools/build "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DMARROWICK_GUI=OFF -DMARROWICK_TESTS=OFF -DMARROWICK_BENCH=ON >/dev/null
echo "nproc: $(nproc)"
ls -l "$dir/win32/app/marrowick.exe" | awk '{print "marrowick.exe: " $5 " bytes"}'
tools/wine-desktop build-windows/wine-prefix-desktop \
    wine "$dir/bench/win32_viewer_figures.exe" "$dir/win32/app/marrowick.exe" "$dir/dump/marrowick-dump.exe"
