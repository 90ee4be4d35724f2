#!/usr/bin/env bash
# One run of marrowick.exe under Wine on a virtual display, driven by real X
# input (xdotool): Ctrl+O, the open dialog, a sample, the call list, two
# clicks on a column header, the totals window, Ctrl+Tab to a breakdown list
# and a click on its header; another process (window-probe.exe) reads the
# windows back. Run through tools/wine-desktop:
#   tools/wine-desktop PREFIX tests/win32/end-to-end.sh MARROWICK_EXE WINDOW_PROBE_EXE SAMPLES_DIR
# MARROWICK_WINE_LOCALE (ja_JP.UTF-8 or C.UTF-8) sets the system code page.
set -euo pipefail
viewer=$1
probe=$2
samples=$3
log=$(mktemp)
trap 'rm -f "$log"' EXIT

probe() { wine "$probe" "$@" | tr -d '\r'; }
fail() {
    echo "end-to-end: $*" >&2
    import -window root "${TMPDIR:-/tmp}/marrowick-end-to-end.png" 2>/dev/null || true
    exit 1
}

wine "$viewer" >"$log" 2>&1 &
viewer_pid=$!
trap 'kill "$viewer_pid" 2>/dev/null || true; rm -f "$log"' EXIT
probe wait "Marrowick" || fail "frmMain did not come up"
main=$(xdotool search --sync --name '^Marrowick$' | head -n 1)
# The first key may come before the window has the focus: try again.
for attempt in 1 2 3; do
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers ctrl+o
    probe wait "開く" 5 && break
    [ "$attempt" -lt 3 ] || fail "the open dialog did not come up"
done
dialog=$(xdotool search --sync --name '^開く$' | head -n 1)
xdotool windowactivate --sync "$dialog" 2>/dev/null
# The file name box (cmb13) takes the keys once the dialog has given it the
# focus, which on a busy machine may come after the first keys: the path is
# typed until the box holds it whole. A full path there opens that file.
path="Z:$(cd "$samples" && pwd | tr / '\\')\\2003-04.csv"
for attempt in 1 2 3; do
    xdotool key --clearmodifiers End shift+Home BackSpace
    xdotool type --delay 5 "$path"
    for _ in $(seq 30); do
        [ "$(probe text "開く" 1148)" = "$path" ] && break 2
        sleep 0.1
    done
    [ "$attempt" -lt 3 ] || fail "the file name box reads '$(probe text "開く" 1148)'"
done
xdotool key Return
for _ in $(seq 50); do
    [ "$(probe text Marrowick 1010)" = "03-0142-7788" ] && break
    sleep 0.1
done
[ "$(probe text Marrowick 1010)" = "03-0142-7788" ] || fail "txtTelNum shows '$(probe text Marrowick 1010)'"
[ "$(probe text Marrowick 1013)" = "13,040" ] || fail "txtTotal shows '$(probe text Marrowick 1013)'"

for attempt in 1 2 3; do
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers alt+t # 電話サービス(&T)...
    probe wait "明細 : 電話サービス" 5 && break
    [ "$attempt" -lt 3 ] || fail "frmTel did not come up"
done
read -r x y < <(probe header "明細 : 電話サービス" 6)
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.8 # longer than a double click
xdotool click 1
# The list is sorted when its window has handled the click, which on a busy
# machine takes its time: the order is read until it is the one expected.
for _ in $(seq 50); do
    order=$(probe column "明細 : 電話サービス" 6 | head -n 5 | paste -sd ' ')
    [ "$order" = "1,680 760 680 680 600" ] && break
    sleep 0.1
done
[ "$order" = "1,680 760 680 680 600" ] || fail "the charges read '$order' after two clicks"
rows=$(probe column "明細 : 電話サービス" 6 | wc -l)
[ "$rows" -eq 86 ] || fail "the list has $rows rows"
area=$(probe column "明細 : 電話サービス" 4 | head -n 1)
[ "$area" = "那覇" ] || fail "the dearest call's area reads '$area'"

# View, Totals: the check, and the calls per area two pages on, by charge.
for attempt in 1 2 3; do
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers alt+v s
    probe wait "集計" 5 && break
    [ "$attempt" -lt 3 ] || fail "frmAnalysis did not come up"
done
marks=$(probe column "集計" 5 5001 | sort -u | paste -sd ' ')
[ "$marks" = "一致" ] || fail "the check's marks read '$marks'"
totals=$(xdotool search --sync --name '^集計$' | head -n 1)
xdotool windowactivate --sync "$totals" 2>/dev/null
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab # to 電話 地域別
sleep 0.3
read -r x y < <(probe header "集計" 4 5005) || fail "lvwTelByArea has no header"
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.5
cheapest=$(probe column "集計" 1 5005 | head -n 1)
[ "$cheapest" = "八王子" ] || fail "the cheapest area reads '$cheapest' after a click on 料金"
echo "end-to-end ($MARROWICK_WINE_LOCALE): 86 calls, charges descending: $order; first area: $area;" \
    "totals: all $marks, cheapest area $cheapest"
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+f x # File, Exit
for _ in $(seq 50); do
    kill -0 "$viewer_pid" 2>/dev/null || exit 0
    sleep 0.1
done
fail "the viewer did not end after File, Exit"
