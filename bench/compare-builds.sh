#!/usr/bin/env bash
# The Qt viewer's figures of two builds side by side, taken in turns so that a
# busy machine slows both alike: header click to list repainted (real clicks
# under Xvfb), filling the list of 32767 calls, and peak memory with both lists
# open. Prints each figure's median over the rounds and the ratio new / old.
# Usage: bench/compare-builds.sh OLD_BUILD_DIR NEW_BUILD_DIR [ROUNDS]
# (a build dir of another checkout runs that checkout's programs).
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-3}
declare -A click fill memory

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for ((round = 1; round <= rounds; ++round)); do
    for side in old new; do
        dir=${!side}
        click[$side]+=" $(xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
            "$dir/bench/header_click_latency" 2>/dev/null | awk '/^median/ { print $2 }')"
        fill[$side]+=" $(QT_QPA_PLATFORM=offscreen "$dir/bench/bench_detail_lists" --benchmark_filter='^BM_SynchroData$' \
            --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null | awk -F, '/BM_SynchroData/ { print $3 }')"
        memory[$side]+=" $( { QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%M' "$dir/bench/detail_windows_memory" \
            >/dev/null; } 2>&1 | tail -n 1)"
    done
done

report() {
    local name=$1 unit=$2 old_values=$3 new_values=$4
    local a b
    a=$(echo "$old_values" | median)
    b=$(echo "$new_values" | median)
    printf '%-38s old %10s %s   new %10s %s   new/old %.3f\n' "$name" "$a" "$unit" "$b" "$unit" "$(echo "$b / $a" | bc -l)"
}
echo "$rounds rounds in turns (nproc: $(nproc)); medians"
report "header click to list repainted" ms "${click[old]}" "${click[new]}"
report "list fill (32767 calls)" ms "${fill[old]}" "${fill[new]}"
report "peak memory, both lists open" KiB "${memory[old]}" "${memory[new]}"
