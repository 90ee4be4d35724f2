#!/usr/bin/env bash
# Pictures of the Windows viewer's windows under Wine, for the README:
#   tools/wine-desktop PREFIX tests/win32/screenshots.sh MARROWICK_EXE SAMPLE OUT_DIR
# writes OUT_DIR/win32-frmMain.png, -frmTel.png, -frmDup.png, -frmAnalysis.png
# and -frmAbout.png.
set -euo pipefail
viewer=$1
sample=$2
out=$3
mkdir -p "$out"

shoot() { # caption file
    local window
    window=$(xdotool search --sync --name "^$1\$" | head -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.7
    import -frame -window "$window" "$out/$2"
}

click_header() { # caption x: a click on the list's header, x pixels into the window
    local window
    window=$(xdotool search --sync --name "^$1\$" | head -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" "$2" 10 click 1
    sleep 0.7 # past the double-click time, so that a second click is one of its own
}

path="Z:$(cd "$(dirname "$sample")" && pwd | tr / '\\')\\$(basename "$sample")"
wine "$viewer" "$path" >/dev/null 2>&1 &
viewer_pid=$!
trap 'kill "$viewer_pid" 2>/dev/null || true' EXIT
main=$(xdotool search --sync --name '^Marrowick$' | head -n 1)
sleep 1
xdotool windowmove "$main" 40 40
shoot "Marrowick" win32-frmMain.png

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+t
# Sorted as a user leaves them, so that the pictures show the sort arrow:
# the calls by charge (the sixth column), highest first, the connections by time.
click_header "明細 : 電話サービス" 498
click_header "明細 : 電話サービス" 498
xdotool mousemove 0 0
shoot "明細 : 電話サービス" win32-frmTel.png
xdotool key --clearmodifiers alt+F4

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+d
click_header "明細 : ダイヤルアップ接続サービス" 270
xdotool mousemove 0 0
shoot "明細 : ダイヤルアップ接続サービス" win32-frmDup.png
xdotool key --clearmodifiers alt+F4

# The totals window on the chart's page, as it opens.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+v s
xdotool mousemove 0 0
shoot "集計" win32-frmAnalysis.png
xdotool key --clearmodifiers alt+F4

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+h a
shoot "バージョン情報" win32-frmAbout.png
xdotool key --clearmodifiers Return
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
wait "$viewer_pid" || true
