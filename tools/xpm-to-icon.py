#!/usr/bin/env python3
"""Writes XPM pictures as a Windows icon or cursor file of 16 colours.

    xpm-to-icon.py icon OUT.ico A.xpm [B.xpm ...]    one icon, one image per picture
    xpm-to-icon.py cursor OUT.cur X Y A.xpm          a cursor whose hot spot is (X, Y)

"None" in a picture is transparent; the other colours, at most 16 per
picture, go into the image's palette.
"""
import re
import struct
import sys


def read_xpm(path):
    with open(path, encoding="ascii") as source:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', source.read())
    width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1 : 1 + count]:
        key, spec = line[:per_pixel], line[per_pixel:].split()
        value = spec[spec.index("c") + 1]
        colours[key] = None if value.lower() == "none" else int(value.lstrip("#"), 16)
    rows = []
    for line in strings[1 + count : 1 + count + height]:
        rows.append([colours[line[i : i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)])
    if len(rows) != height or any(len(row) != width for row in rows):
        sys.exit(f"{path}: the picture is not {width} x {height}")
    return width, height, rows


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def image_bytes(path):
    """One image of an icon or cursor file: a header, a palette, colours and mask."""
    width, height, rows = read_xpm(path)
    palette = sorted({c for row in rows for c in row if c is not None})
    if len(palette) > 16:
        sys.exit(f"{path}: more than 16 colours")
    palette += [0] * (16 - len(palette))
    index = {c: i for i, c in enumerate(palette)}
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    colour_table = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in palette)
    colours = b""
    mask = b""
    for row in reversed(rows):  # bottom-up
        nibbles = [0 if c is None else index[c] for c in row]
        nibbles += [0] * (len(nibbles) % 2)
        colours += padded(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, len(nibbles), 2)))
        bits = [1 if c is None else 0 for c in row]
        bits += [0] * (-len(bits) % 8)
        mask += padded(bytes(int("".join(map(str, bits[i : i + 8])), 2) for i in range(0, len(bits), 8)))
    return width, height, header + colour_table + colours + mask


def write(out, kind, images, hot_spot=(0, 0)):
    directory = struct.pack("<HHH", 0, 2 if kind == "cursor" else 1, len(images))
    offset = 6 + 16 * len(images)
    data = b""
    for width, height, image in images:
        planes, bits = hot_spot if kind == "cursor" else (1, 4)
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, planes, bits, len(image), offset)
        offset += len(image)
        data += image
    with open(out, "wb") as target:
        target.write(directory + data)


def main(args):
    if len(args) >= 3 and args[0] == "icon":
        write(args[1], "icon", [image_bytes(p) for p in args[2:]])
    elif len(args) == 5 and args[0] == "cursor":
        write(args[1], "cursor", [image_bytes(args[4])], (int(args[2]), int(args[3])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
