#!/usr/bin/env python3
"""Draws the HUD's boost pictures, 128 x 128 each: BoostTools.png (a glowing pickaxe), BoostBackpack.png (a
backpack) and BoostPig.png (a pig's face)."""
import math
import os

from make_coin import png

SIZE = 128


def segment_distance(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - t * vx, py - ay - t * vy)


def tools(x, y):
    # Handle from the lower left to the upper right, head across its top; a violet glow around both.
    handle = segment_distance(x, y, 30, 104, 88, 40)
    head = segment_distance(x, y, 52, 22, 112, 70) if math.hypot(x - 82, y - 46) < 44 else 99
    if head < 9:
        return (120, 230, 255, 255)
    if handle < 6:
        return (190, 120, 255, 255)
    glow = min(head - 9, handle - 6)
    if glow < 14:
        return (170, 80, 255, round(150 * (1 - glow / 14)))
    return (0, 0, 0, 0)


def backpack(x, y):
    if 30 <= x <= 98 and 34 <= y <= 112 and math.hypot(max(0, abs(x - 64) - 22), max(0, abs(y - 73) - 27)) < 12:
        if 44 <= x <= 84 and 74 <= y <= 100:
            return (150, 90, 40, 255)  # pocket
        return (196, 124, 56, 255)
    if abs(math.hypot(x - 64, y - 34) - 16) < 5 and y < 36:
        return (120, 72, 30, 255)  # strap
    return (0, 0, 0, 0)


def pig(x, y):
    r = math.hypot(x - 64, y - 68)
    if math.hypot(x - 64, y - 80) < 17:
        if math.hypot(x - 57, y - 80) < 4 or math.hypot(x - 71, y - 80) < 4:
            return (150, 60, 80, 255)
        return (240, 130, 150, 255)
    if math.hypot(x - 46, y - 56) < 6 or math.hypot(x - 82, y - 56) < 6:
        return (40, 30, 30, 255)
    for ex in (30, 98):
        if abs(x - ex) + abs(y - 30) < 18:
            return (230, 120, 140, 255)
    if r < 46:
        return (250, 170, 185, 255)
    return (0, 0, 0, 0)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in (("BoostTools", tools), ("BoostBackpack", backpack), ("BoostPig", pig)):
        rows = [[draw(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
        with open(os.path.join(here, name + ".png"), "wb") as f:
            f.write(png(SIZE, SIZE, rows))
