#!/usr/bin/env bash
# Times the whole marrowick-dump process against the plain Python reference
# (python_dump.py) on the statement at the tables' limit, and measures the
# peak memory of each with /usr/bin/time -v.
#
# Usage: bench/compare-dump.sh [BUILD_DIR [RUNS]]   (defaults: build, 20)
# Both programs run RUNS times, taking turns, after one warm-up run each; the
# best and the median wall time are reported, since other load on the machine
# only ever adds time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-20}

for tool in "$build/bench/write_bench_statement" "$build/dump/marrowick-dump"; do
    if [ ! -x "$tool" ]; then
        echo "$tool is missing: build the project first (tools/build $build)." >&2
        exit 1
    fi
done
if [ ! -x /usr/bin/time ]; then
    echo "/usr/bin/time is missing: install the Debian package time." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement="$work/statement.csv"
"$build/bench/write_bench_statement" "$statement"

dump=("$build/dump/marrowick-dump" "$statement")
python=(python3 "$root/bench/python_dump.py" "$statement")

# Wall time of one run, in microseconds. The shell's own clock is read, as
# starting date(1) around each run would add its own start-up to the time.
wall_time() {
    local start end
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    end=${EPOCHREALTIME/[.,]/}
    echo $((end - start))
}

# Prints "best median" of the wall times in a file, in milliseconds.
best_median() {
    sort -n "$1" | awk '{ t[NR] = $1 } END { printf "%.1f %.1f\n", t[1] / 1000, t[int((NR + 1) / 2)] / 1000 }'
}

# Peak resident memory of one run, in kilobytes.
peak_memory() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'
}

echo "Statement: $(stat -c %s "$statement") bytes, 32767 calls and 32767 connections"
echo "Machine: $(nproc) cores; $runs runs each"
# The two programs take turns, so that other load on the machine falls on
# both alike.
"${dump[@]}" >/dev/null
"${python[@]}" >/dev/null
for ((i = 0; i < runs; i++)); do
    wall_time "${dump[@]}" >>"$work/dump.times"
    wall_time "${python[@]}" >>"$work/python.times"
done
read -r dump_best dump_median < <(best_median "$work/dump.times")
read -r python_best python_median < <(best_median "$work/python.times")
dump_peak=$(peak_memory "${dump[@]}")
python_peak=$(peak_memory "${python[@]}")

printf '%-16s %10s %10s %12s\n' "" "best ms" "median ms" "peak memory"
printf '%-16s %10s %10s %9s KB\n' "marrowick-dump" "$dump_best" "$dump_median" "$dump_peak"
printf '%-16s %10s %10s %9s KB\n' "python_dump.py" "$python_best" "$python_median" "$python_peak"
awk -v d="$dump_best" -v p="$python_best" -v dm="$dump_median" -v pm="$python_median" -v peak="$dump_peak" 'BEGIN {
    printf "Python / marrowick-dump: %.1fx by best time, %.1fx by median (goal: at least 7x): %s\n",
        p / d, pm / dm, (p / d >= 7 ? "met" : "missed")
    printf "Peak memory of marrowick-dump: %.1f MB (goal: under 64 MB): %s\n",
        peak / 1024, (peak < 64 * 1024 ? "met" : "missed")
}'
