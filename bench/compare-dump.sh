#!/usr/bin/env bash
# Times the whole marrowick-dump process on the statement at the tables' limit
# against two others reading the same file: the plain Python reference
# (python_dump.py), and iconv converting it from CP932 to UTF-8, about the
# least any program that reads the file as text does. Measures the peak memory
# of each with /usr/bin/time -v.
#
# Usage: bench/compare-dump.sh [BUILD_DIR [RUNS]]   (defaults: build, 20)
# The programs run RUNS times, taking turns, after one warm-up run each; the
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
if ! command -v iconv >/dev/null; then
    echo "iconv is missing: install the Debian package libc-bin." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
statement="$work/statement.csv"
"$build/bench/write_bench_statement" "$statement"

dump=("$build/dump/marrowick-dump" "$statement")
python=(python3 "$root/bench/python_dump.py" "$statement")
iconv=(iconv -f CP932 -t UTF-8 "$statement")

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
# The programs take turns, so that other load on the machine falls on all
# alike.
"${dump[@]}" >/dev/null
"${python[@]}" >/dev/null
"${iconv[@]}" >/dev/null
for ((i = 0; i < runs; i++)); do
    wall_time "${dump[@]}" >>"$work/dump.times"
    wall_time "${python[@]}" >>"$work/python.times"
    wall_time "${iconv[@]}" >>"$work/iconv.times"
done
read -r dump_best dump_median < <(best_median "$work/dump.times")
read -r python_best python_median < <(best_median "$work/python.times")
read -r iconv_best iconv_median < <(best_median "$work/iconv.times")
dump_peak=$(peak_memory "${dump[@]}")
python_peak=$(peak_memory "${python[@]}")
iconv_peak=$(peak_memory "${iconv[@]}")

printf '%-16s %10s %10s %12s\n' "" "best ms" "median ms" "peak memory"
printf '%-16s %10s %10s %9s KB\n' "marrowick-dump" "$dump_best" "$dump_median" "$dump_peak"
printf '%-16s %10s %10s %9s KB\n' "python_dump.py" "$python_best" "$python_median" "$python_peak"
printf '%-16s %10s %10s %9s KB\n' "iconv" "$iconv_best" "$iconv_median" "$iconv_peak"
awk -v d="$dump_best" -v p="$python_best" -v i="$iconv_best" -v dm="$dump_median" -v pm="$python_median" \
    -v im="$iconv_median" -v peak="$dump_peak" 'BEGIN {
    printf "marrowick-dump / Python: %.3fx by best time, %.3fx by median (goal: at most 0.10x): %s\n",
        d / p, dm / pm, (d / p <= 0.10 ? "met" : "missed")
    printf "marrowick-dump / iconv: %.2fx by best time, %.2fx by median (goal: at most 2.5x): %s\n",
        d / i, dm / im, (d / i <= 2.5 ? "met" : "missed")
    printf "Peak memory of marrowick-dump: %.1f MB (goal: at most 16 MB): %s\n",
        peak / 1024, (peak <= 16 * 1024 ? "met" : "missed")
}'
