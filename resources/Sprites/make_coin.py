#!/usr/bin/env python3
"""Draws Coin.png: a 128 x 128 gold coin with a darker rim, a raised inner ring and a soft highlight."""
import math
import os
import struct
import zlib

SIZE = 128
RIM = (176, 112, 16)
FACE = (250, 196, 40)
RING = (214, 150, 24)
SHINE = (255, 240, 160)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixel(x, y):
    cx = cy = SIZE / 2
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    r = math.hypot(dx, dy)
    outer = SIZE / 2 - 2
    alpha = max(0.0, min(1.0, outer - r + 0.5))
    if alpha == 0:
        return (0, 0, 0, 0)
    if r > outer - 10:
        colour = RIM
    elif abs(r - (outer - 24)) < 4:
        colour = RING
    else:
        colour = FACE
        # Highlight toward the upper left.
        shine = max(0.0, 1 - math.hypot(dx + 18, dy + 18) / 34)
        colour = mix(colour, SHINE, shine * 0.8)
    return colour + (round(alpha * 255),)


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Coin.png")
    with open(out, "wb") as f:
        f.write(png(SIZE, SIZE, rows))
