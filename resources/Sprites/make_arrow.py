#!/usr/bin/env python3
"""Draws Arrow.png: a 128 x 128 white chevron with a dark outline pointing up, tinted and faded in play."""
import os

from make_coin import png

SIZE = 128
FILL = (255, 255, 255)
EDGE = (40, 40, 40)


def inside(x, y, grow):
    """Whether a point lies in the chevron (tip at the top), grown outward by `grow` pixels: the outer triangle
    without a second one pushed down from its tip."""
    cx, top, bottom, half, notch = SIZE / 2, 10 - grow, SIZE - 12 + grow, SIZE / 2 - 8 + grow, 58 + 2 * grow

    def triangle(tip):
        return tip <= y <= bottom and abs(x - cx) <= half * (y - tip) / (bottom - top)

    return triangle(top) and not triangle(top + notch)


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    if inside(px, py, 0):
        return FILL + (255,)
    if inside(px, py, 5):
        return EDGE + (230,)
    return (0, 0, 0, 0)


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Arrow.png")
    with open(out, "wb") as f:
        f.write(png(SIZE, SIZE, rows))
