#!/usr/bin/env bash
# The README and the licence of the Windows package as Notepad on a Japanese
# Windows reads them: UTF-8 with a byte-order mark, every line ended by CR LF,
# the text itself unchanged.
#   tests/win32/check-windows-text.sh CMAKE SCRIPT FILE...
set -euo pipefail
cmake=$1
script=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for file; do
    "$cmake" -DINPUT="$file" -DOUTPUT="$scratch/out.txt" -P "$script"
    python3 - "$file" "$scratch/out.txt" <<'PYTHON'
import sys
source, made = (open(name, "rb").read() for name in sys.argv[1:])
name = sys.argv[1]
assert made.startswith(b"\xef\xbb\xbf"), f"{name}: no byte-order mark"
body = made[3:]
assert body.count(b"\n") == body.count(b"\r\n") == source.count(b"\n"), f"{name}: a line not ended by CR LF"
assert b"\r\r" not in body, f"{name}: a doubled CR"
assert body.replace(b"\r\n", b"\n") == source, f"{name}: the text changed"
body.decode("utf-8")
PYTHON
done
echo "Windows text: $#"
