#!/usr/bin/env python3
"""Reference for compare-dump.sh: the plain way to turn a statement into JSON.

Reads FILE with the csv module (code page 932) and prints its call ("12") and
dial-up connection ("22") rows as one JSON object, the way a user might script
it without marrowick-dump.
"""

import csv
import json
import sys


def main():
    if len(sys.argv) != 2:
        print("usage: python_dump.py FILE", file=sys.stderr)
        return 2
    calls = []
    connections = []
    with open(sys.argv[1], encoding="cp932", newline="") as file:
        for row in csv.reader(file):
            code = row[0].strip() if row else ""
            if code == "12" and len(row) >= 9:
                calls.append(
                    {
                        "TelNum": row[1].strip(),
                        "StartTime": f"{row[2]} {row[3]}",
                        "DestTelNum": row[4].strip(),
                        "DestArea": row[5].strip(),
                        "Duration": row[6].strip(),
                        "Charge": int(row[7].replace(",", "")),
                        "CallKind": row[8].strip(),
                    }
                )
            elif code == "22" and len(row) >= 8:
                connections.append(
                    {
                        "DupId": row[1].strip(),
                        "StartTime": f"{row[2]} {row[3]}",
                        "Duration": row[6].strip(),
                        "Charge": int(row[7].replace(",", "")),
                    }
                )
    # One write of the whole text: json.dump would write it piece by piece,
    # which takes several times longer and would flatter the comparison.
    sys.stdout.write(json.dumps({"TelDetails": calls, "DupDetails": connections}, ensure_ascii=False) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
