#!/usr/bin/env python3
"""Builds the fuzzers' seed corpora from statement files.

    make_seeds.py OUT_DIR SOURCE_DIR...

Writes three corpora under OUT_DIR:
  files/   each statement file, cut to its first 64 KiB, for the reader;
  fields/  each field of those files, and each pair of neighbouring fields
           joined by a space (a date and a time), for the conversions;
  cells/   three fields of one column from neighbouring lines, separated by
           0x00 bytes, for the comparators;
  records/ a byte that sets the number of repeats, a record line to repeat
           up to the tables' limit and a line after it, for the limit's fuzzer;
  tables/  each file's summary and rows in the lines the analysis fuzzer
           reads (fuzz/AnalysisFuzzer.cpp).
"""
import hashlib
import os
import re
import sys

MAX_FILE_SEED = 64 * 1024
MAX_FIELD_SEED = 256

# A few cells of each kind, so that every corpus has a start of its own.
BUILT_IN_CELLS = [
    [b"980", b"1,500", b"12,000"],
    [b"2003/03/31 23:59:00", b"2003/04/01 0:00:05", b"2003/4/1 9:05:03"],
    [b"0:59", b"1:02", b"10:00"],
    [b"1:00", b"0:60", b"1:02:03"],
    [b"03-1234-5678", b"090-1234-5678", b"ABC"],
]


# Around the limit of 32767 rows: the first byte picks 32763 + (byte % 8) repeats.
BUILT_IN_RECORDS = [
    b"\x04" + "12,03-1234-5678,2003/03/31,23:59:00,06-6123-4567,大阪,3:07,80,県外\r\n"
    "22,user01,2003/03/02,22:10:00,0570-00-1234,東京,45:00,0\r\n".encode("cp932"),
    b"\x05" + "22,user01,2003/03/02,22:10:00,0570-00-1234,東京,45:00,0\r\n"
    "12,03-1234-5678,2003/03/31,23:59:00,06-6123-4567,大阪,3:07,80,県外\r\n".encode("cp932"),
    b"\x03" + "12,a,2003/04/01,9:00:00,b,c,1:00,10,d,22,e,2003/04/01,9:00:00,f,g,1:00,0\n".encode("cp932"),
]


def write(directory, data):
    os.makedirs(directory, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()
    with open(os.path.join(directory, name), "wb") as seed:
        seed.write(data)


def statement_files(sources):
    for source in sources:
        for root, _, names in os.walk(source):
            for name in sorted(names):
                yield os.path.join(root, name)


def lines_of_fields(data):
    for line in re.split(rb"\r\n|\r|\n", data):
        yield [field.strip(b' "') for field in line.split(b",")]


def analysis_table(lines):
    """The summary (total, calls' count, time, subtotal, connections' count,
    time, subtotal; b"!" where the file gives none) and one line per row."""
    summary = [b"!"] * 7
    rows = []
    for line in lines:
        code = line[0].strip()
        if code == b"02" and len(line) > 2:
            summary[0] = line[2]
        elif code in (b"10", b"20") and len(line) > 4:
            at = 1 if code == b"10" else 4
            summary[at:at + 3] = line[2:5]
        elif code == b"12" and len(line) > 8:
            rows.append(b",".join([b"t", line[4], line[5], line[8], line[6], line[7], line[2][-2:]]))
        elif code == b"22" and len(line) > 7:
            rows.append(b",".join([b"d", line[6], line[7], line[2][-2:]]))
    return b"\0" + b"\n".join(summary + rows)


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    files, fields, cells, records, tables = (
        os.path.join(out, kind) for kind in ("files", "fields", "cells", "records", "tables"))
    for record in BUILT_IN_RECORDS:
        write(records, record)
    for group in BUILT_IN_CELLS:
        write(cells, b"\0".join(group))
        for cell in group:
            write(fields, cell)

    for path in statement_files(sources):
        with open(path, "rb") as f:
            data = f.read(MAX_FILE_SEED)
        write(files, data)
        lines = [line for line in lines_of_fields(data) if any(line)]
        write(tables, analysis_table(lines))
        for line in lines:
            for first, second in zip(line, line[1:] + [None]):
                if first and len(first) <= MAX_FIELD_SEED:
                    write(fields, first)
                if first and second:
                    write(fields, (first + b" " + second)[:MAX_FIELD_SEED])
        for above, middle, below in zip(lines, lines[1:], lines[2:]):
            for column in zip(above, middle, below):
                if any(column) and sum(map(len, column)) <= MAX_FIELD_SEED:
                    write(cells, b"\0".join(column))

    for kind in (files, fields, cells, tables):
        os.makedirs(kind, exist_ok=True)


if __name__ == "__main__":
    main()
