#!/usr/bin/env python3
"""Builds the program's icon file from its text picture.

usage: make_icon.py PICTURE.txt OUTPUT.ico

The picture is 32 rows of 32 letters, one letter a pixel, each naming a colour of the
standard 16-colour palette (see PALETTE); '.' is transparent. Lines that begin with '#'
are comments. The icon holds this one 32 x 32, 4-bit image with its transparency mask:
766 bytes in all.
"""
import struct
import sys

SIZE = 32

# letter: (palette index, (red, green, blue)), in the order of the standard palette.
PALETTE = {
    "k": (0, (0x00, 0x00, 0x00)),   # black
    "r": (1, (0x80, 0x00, 0x00)),   # maroon
    "g": (2, (0x00, 0x80, 0x00)),   # green
    "o": (3, (0x80, 0x80, 0x00)),   # olive
    "n": (4, (0x00, 0x00, 0x80)),   # navy
    "p": (5, (0x80, 0x00, 0x80)),   # purple
    "t": (6, (0x00, 0x80, 0x80)),   # teal
    "s": (7, (0xC0, 0xC0, 0xC0)),   # silver
    "d": (8, (0x80, 0x80, 0x80)),   # grey
    "R": (9, (0xFF, 0x00, 0x00)),   # red
    "G": (10, (0x00, 0xFF, 0x00)),  # lime
    "Y": (11, (0xFF, 0xFF, 0x00)),  # yellow
    "B": (12, (0x00, 0x00, 0xFF)),  # blue
    "M": (13, (0xFF, 0x00, 0xFF)),  # fuchsia
    "C": (14, (0x00, 0xFF, 0xFF)),  # aqua
    "W": (15, (0xFF, 0xFF, 0xFF)),  # white
}
TRANSPARENT = "."


def read_picture(path):
    with open(path, encoding="ascii") as source:
        rows = [line.rstrip("\n") for line in source if not line.startswith("#")]
    rows = [row for row in rows if row.strip()]
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        raise SystemExit(f"{path}: the picture must be {SIZE} rows of {SIZE} letters")
    for y, row in enumerate(rows, 1):
        for letter in row:
            if letter != TRANSPARENT and letter not in PALETTE:
                raise SystemExit(f"{path}: row {y}: unknown colour letter {letter!r}")
    return rows


def image_bytes(rows):
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, 0, 0, 0, 0, 0)
    palette = bytes()
    for index, (red, green, blue) in sorted(PALETTE.values()):
        palette += bytes((blue, green, red, 0))
    colours = bytearray()
    mask = bytearray()
    # Both bitmaps are stored bottom-up; a 4-bit row of 32 pixels is 16 bytes and a 1-bit
    # row is 4 bytes, both already a multiple of 32 bits.
    for row in reversed(rows):
        indices = [0 if c == TRANSPARENT else PALETTE[c][0] for c in row]
        colours += bytes(indices[i] << 4 | indices[i + 1] for i in range(0, SIZE, 2))
        bits = 0
        for c in row:
            bits = bits << 1 | (c == TRANSPARENT)
        mask += bits.to_bytes(SIZE // 8, "big")
    return header + palette + bytes(colours) + bytes(mask)


def icon_file(rows):
    image = image_bytes(rows)
    directory_header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory_header + entry + image


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    data = icon_file(read_picture(argv[1]))
    assert len(data) == 766, len(data)
    with open(argv[2], "wb") as output:
        output.write(data)


if __name__ == "__main__":
    main(sys.argv)
