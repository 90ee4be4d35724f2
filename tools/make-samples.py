#!/usr/bin/env python3
"""Writes the sample statements in samples/ (CP932, CR LF line ends).

Every telephone number in them is made up: the subscriber part of each starts
with 0, which no real number does. The same seed always gives the same files,
so running this again only changes them when the script changes.
"""

import datetime
import pathlib
import random

SAMPLES = pathlib.Path(__file__).resolve().parent.parent / "samples"

# Called areas by call kind, each with a made-up number prefix.
AREAS = {
    "市内": [("東京", "03-0")],
    "県内": [("八王子", "042-0"), ("立川", "042-0"), ("府中", "042-0")],
    "県外": [
        ("大阪", "06-0"),
        ("札幌", "011-0"),
        ("那覇", "098-0"),
        ("名古屋", "052-0"),
        ("福岡", "092-0"),
        ("仙台", "022-0"),
        ("横浜", "045-0"),
        ("京都", "075-0"),
    ],
    "携帯": [("携帯電話", "090-0")],
}
KIND_WEIGHTS = [("市内", 45), ("県内", 15), ("県外", 25), ("携帯", 15)]

# Yen per started unit of seconds, by call kind.
RATES = {"市内": (10, 180), "県内": (20, 60), "県外": (40, 45), "携帯": (40, 60)}
DIAL_UP_RATE = (10, 180)  # the access point is a local call


def made_up_number(rng, prefix):
    """A number with the given prefix, completed to the usual groups of digits."""
    area, _, start = prefix.partition("-")
    # Area code and exchange take six digits together; a mobile exchange takes four.
    exchange_length = 4 if area in ("070", "080", "090") else 6 - len(area)
    exchange = start + "".join(rng.choice("0123456789") for _ in range(exchange_length - len(start)))
    line = "".join(rng.choice("0123456789") for _ in range(4))
    return f"{area}-{exchange}-{line}"


def charge(seconds, rate):
    yen, unit = rate
    return yen * -(-seconds // unit)


def minutes_seconds(seconds):
    return f"{seconds // 60}:{seconds % 60:02d}"


def hours_minutes_seconds(seconds):
    return f"{seconds // 3600}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


def random_start(rng, first_day, days, evening=False):
    day = first_day + datetime.timedelta(days=rng.randrange(days))
    hour = rng.choice([19, 20, 21, 22, 23]) if evening else rng.choice(range(7, 23))
    return datetime.datetime(day.year, day.month, day.day, hour, rng.randrange(60), rng.randrange(60))


def make_calls(rng, tel_num, first_day, days, count, frequent):
    """Calls in time order; a few numbers in frequent are called again and again."""
    calls = []
    for _ in range(count):
        kind = rng.choices([k for k, _ in KIND_WEIGHTS], [w for _, w in KIND_WEIGHTS])[0]
        if kind in frequent and rng.random() < 0.6:
            area, dest = frequent[kind]
        else:
            area, prefix = rng.choice(AREAS[kind])
            dest = made_up_number(rng, prefix)
        seconds = int(rng.expovariate(1 / 240)) + 5
        calls.append(
            {
                "start": random_start(rng, first_day, days),
                "dest": dest,
                "area": area,
                "seconds": seconds,
                "charge": charge(seconds, RATES[kind]),
                "kind": kind,
            }
        )
    calls.sort(key=lambda c: c["start"])
    return calls


def make_connections(rng, first_day, days, count):
    connections = []
    for _ in range(count):
        start = random_start(rng, first_day, days, evening=True)
        seconds = rng.randrange(300, 5400)
        connections.append(
            {"start": start, "end": start + datetime.timedelta(seconds=seconds), "seconds": seconds}
        )
    connections.sort(key=lambda c: c["start"])
    for c in connections:
        c["charge"] = charge(c["seconds"], DIAL_UP_RATE)
    return connections


def write_statement(name, lines):
    path = SAMPLES / name
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp932"))
    print(f"{path.relative_to(SAMPLES.parent)}: {path.stat().st_size} bytes")


def csv_line(fields, quoted):
    if quoted:
        return ",".join('"' + str(f).replace('"', '""') + '"' for f in fields)
    for f in fields:
        assert "," not in str(f) and '"' not in str(f), f
    return ",".join(str(f) for f in fields)


def grouped(value):
    return f"{value:,}"


def statement_lines(tel_num, first_day, last_day, calls, connections, dup_id, quoted):
    tel_total = sum(c["charge"] for c in calls)
    dup_total = sum(c["charge"] for c in connections)
    # Quoted files group their amounts the way the carrier prints them; the
    # plain ones write bare digits, which the viewer groups itself.
    amount = grouped if quoted else str
    date = lambda d: d.strftime("%Y/%m/%d")
    time = lambda d: d.strftime("%H:%M:%S")
    lines = [
        csv_line(["種別", "項目", "内容", "備考", "期間"], quoted),
        csv_line(["01", "ご利用明細", tel_num, "住宅用", f"{date(first_day)}～{date(last_day)}"], quoted),
        csv_line(["02", "ご請求金額（税抜）", amount(tel_total + dup_total)], quoted),
        csv_line(["03", "サービス別内訳"], quoted),
        csv_line(
            [
                "10",
                "電話サービス",
                amount(len(calls)),
                hours_minutes_seconds(sum(c["seconds"] for c in calls)),
                amount(tel_total),
            ],
            quoted,
        ),
        csv_line(
            ["11", "電話番号", "通話開始日", "通話開始時刻", "通話先電話番号", "通話先地域名", "通話時間", "通話料金", "通話区分"],
            quoted,
        ),
    ]
    for c in calls:
        fields = ["12", tel_num, date(c["start"]), time(c["start"]), c["dest"], c["area"]]
        fields += [minutes_seconds(c["seconds"]), amount(c["charge"]), c["kind"]]
        lines.append(csv_line(fields, quoted))
    lines.append(
        csv_line(
            [
                "20",
                "ダイヤルアップ接続サービス",
                amount(len(connections)),
                hours_minutes_seconds(sum(c["seconds"] for c in connections)),
                amount(dup_total),
            ],
            quoted,
        )
    )
    lines.append(
        csv_line(["21", "接続ID", "接続開始日", "接続開始時刻", "接続終了日", "接続終了時刻", "接続時間", "接続料金"], quoted)
    )
    for c in connections:
        fields = ["22", dup_id, date(c["start"]), time(c["start"]), date(c["end"]), time(c["end"])]
        fields += [minutes_seconds(c["seconds"]), amount(c["charge"])]
        lines.append(csv_line(fields, quoted))
    return lines


def main():
    rng = random.Random(2003)
    tel_num = "03-0142-7788"
    frequent = {"県外": ("大阪", "06-0318-2290"), "携帯": ("携帯電話", "090-0071-4415"), "市内": ("東京", "03-0263-1150")}

    # A month of calls with a few dial-up connections, every field quoted.
    april = datetime.date(2003, 4, 1)
    april_calls = make_calls(rng, tel_num, april, 30, 85, frequent)
    # One long call home, so that a charge of four digits shows its group separator.
    long_call = 31 * 60 + 25
    april_calls.append(
        {
            "start": datetime.datetime(2003, 4, 19, 20, 14, 5),
            "dest": "098-056-2043",
            "area": "那覇",
            "seconds": long_call,
            "charge": charge(long_call, RATES["県外"]),
            "kind": "県外",
        }
    )
    april_calls.sort(key=lambda c: c["start"])
    write_statement(
        "2003-04.csv",
        statement_lines(
            tel_num,
            april,
            datetime.date(2003, 4, 30),
            april_calls,
            make_connections(rng, april, 30, 7),
            "mrw0142a",
            quoted=True,
        ),
    )

    # The next month: calls only, no field quoted.
    may = datetime.date(2003, 5, 1)
    write_statement(
        "2003-05.csv",
        statement_lines(
            tel_num,
            may,
            datetime.date(2003, 5, 31),
            make_calls(rng, tel_num, may, 31, 54, frequent),
            [],
            "mrw0142a",
            quoted=False,
        ),
    )

    # A second line at the same address, for one week: a handful of calls and connections.
    week = datetime.date(2003, 6, 1)
    second_line = "03-0142-7790"
    write_statement(
        "2003-06-week.csv",
        statement_lines(
            second_line,
            week,
            datetime.date(2003, 6, 7),
            make_calls(rng, second_line, week, 7, 6, {}),
            make_connections(rng, week, 7, 2),
            "mrw0142b",
            quoted=True,
        ),
    )


if __name__ == "__main__":
    main()
