#!/usr/bin/env python3
"""Writes the tiny 8-bit bitmaps of gaugehost's test gauges into this folder.

Each picture is a list of rows of palette letters; the files are checked in,
and this script says how they were made. Run it from anywhere."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {  # letter: (red, green, blue); '.' is pure black, never drawn
    '.': (0, 0, 0), 'g': (100, 100, 100), 'r': (255, 0, 0), 'G': (0, 255, 0),
    'b': (0, 0, 255), 'y': (255, 255, 0), 'm': (255, 0, 255), 'w': (255, 255, 255),
}
LETTERS = list(PALETTE)


def bmp(rows, image_size=None, height=None):
    h, w = len(rows), len(rows[0])
    stride = (w + 3) & ~3
    pixels = b''.join(bytes(LETTERS.index(c) for c in row) + bytes(stride - w) for row in reversed(rows))
    size = len(pixels) if image_size is None else image_size
    info = struct.pack('<IiiHHIIiiII', 40, w, h if height is None else height, 1, 8, 0, size, 2835, 2835, 256, 0)
    table = b''.join(bytes((PALETTE[c][2], PALETTE[c][1], PALETTE[c][0], 0)) for c in LETTERS)
    table += bytes(4 * (256 - len(LETTERS)))
    body = info + table + pixels
    return struct.pack('<2sIHHI', b'BM', 14 + len(body), 0, 0, 14 + 40 + 1024) + body


def solid(w, h, c):
    return [c * w for _ in range(h)]


def needle(colour):  # 9 x 3, pivot at (1, 1), pointing right
    return ['.........', '.' + colour * 8, '.........']


FILES = {
    'face.bmp': bmp(solid(64, 64, 'g')),
    'plain_needle.bmp': bmp(needle('r')),
    'table_needle.bmp': bmp(needle('G')),
    'slider.bmp': bmp(solid(3, 3, 'b')),
    'icon_state0.bmp': bmp(solid(4, 4, 'y')),
    'icon_state1.bmp': bmp(['.mmm', 'mmmm', 'mmmm', 'mmmm']),
    'marker.bmp': bmp(solid(2, 2, 'w')),
    # Its header claims 40 rows, but the resource holds 4.
    'lying_size.bmp': bmp(solid(4, 4, 'y'), height=40, image_size=160),
}

for name, data in FILES.items():
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)
