#!/usr/bin/env bash
# Fails when a Windows program needs a DLL that Windows itself does not have
# (the C++ runtime, winpthread...): the package holds the programs alone.
#   tests/win32/check-imports.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
system='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|msvcrt|ole32|oleaut32|shlwapi|psapi|ucrtbase|api-ms-win-.*)\.dll$'
status=0
for program; do
    while read -r dll; do
        if ! grep -qiE "$system" <<<"$dll"; then
            echo "$(basename "$program") needs $dll, which is not part of Windows" >&2
            status=1
        fi
    done < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
done
exit "$status"
