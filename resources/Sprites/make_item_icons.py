#!/usr/bin/env python3
"""Draws the equipment items' icons, 96 x 96 each, under Items/: a sword, helmet, armour, trousers, ring, shield or
figure in its material's colour, with a dark outline; and the cards' stat marks StatDamage.png and StatHealth.png."""
import json
import math
import os

from make_coin import png

SIZE = 96
HERE = os.path.dirname(os.path.abspath(__file__))

MATERIALS = {"Wooden": (168, 112, 58), "Stone": (150, 150, 150), "Iron": (200, 204, 212), "Crystal": (111, 224, 255),
             "Leather": (138, 90, 43), "Chain": (176, 180, 188), "Copper": (208, 128, 64), "Miner": (240, 192, 32),
             "Knight": (80, 112, 208)}


def box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def sword(x, y):
    blade = abs(x - y) < 7 and 16 <= x <= 70 and 16 <= y <= 70
    guard = abs(x + y - 150) < 6 and abs(x - y) < 22
    grip = abs(x - y) < 4 and 74 <= x <= 86
    return "main" if blade else ("dark" if guard or grip else None)


def helmet(x, y):
    if math.hypot(x - 48, y - 56) < 32 and y <= 60:
        return "main"
    if box(x, y, 14, 58, 82, 68):
        return "dark"
    return None


def armor(x, y):
    body = box(x, y, 26, 22, 70, 80)
    sleeves = box(x, y, 12, 22, 84, 44)
    neck = math.hypot(x - 48, y - 20) < 10
    return None if neck else ("main" if body or sleeves else None)


def pants(x, y):
    belt = box(x, y, 22, 16, 74, 26)
    legs = box(x, y, 22, 26, 45, 82) or box(x, y, 51, 26, 74, 82)
    return "dark" if belt else ("main" if legs else None)


def ring(x, y):
    r = math.hypot(x - 48, y - 56)
    if math.hypot(x - 48, y - 24) < 10:
        return "gem"
    return "main" if 18 < r < 28 else None


def shield(x, y):
    inside = abs(x - 48) < 32 - max(0, y - 50) * 0.75 and 14 <= y <= 88
    boss = math.hypot(x - 48, y - 46) < 8
    return "dark" if boss else ("main" if inside else None)


def skin(x, y):
    head = box(x, y, 34, 10, 62, 36)
    body = box(x, y, 30, 38, 66, 64)
    legs = box(x, y, 32, 66, 46, 88) or box(x, y, 50, 66, 64, 88)
    return "dark" if head else ("main" if body or legs else None)


SHAPES = {"Weapon": sword, "Helmet": helmet, "Armor": armor, "Pants": pants, "Ring": ring, "Shield": shield,
          "Skin": skin}


def picture(shape, color):
    def at(x, y):
        part = shape(x, y)
        if part == "main":
            return color + (255,)
        if part == "dark":
            return tuple(int(c * 0.55) for c in color) + (255,)
        if part == "gem":
            return (230, 60, 90, 255)
        # a dark rim around the shape
        for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)):
            if shape(x + dx, y + dy):
                return (40, 30, 25, 255)
        return (0, 0, 0, 0)

    return [[at(x, y) for x in range(SIZE)] for y in range(SIZE)]


def write(name, rows):
    with open(os.path.join(HERE, name + ".png"), "wb") as f:
        f.write(png(SIZE, SIZE, rows))
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        json.dump({"type": "Sprite", "fields": {"texture": f"Sprites/{name}.png", "rect": [0, 0, SIZE, SIZE]}}, f)
        f.write("\n")


def main():
    items = os.path.join(HERE, "..", "Configs", "Inventory", "Items")
    for file in sorted(os.listdir(items)):
        fields = json.load(open(os.path.join(items, file)))["fields"]
        material = next(m for m in MATERIALS if file.startswith(m))
        write("Items/" + file[:-5], picture(SHAPES[fields["ItemType"]], MATERIALS[material]))
    write("StatDamage", picture(sword, (224, 58, 47)))
    heart = lambda x, y: "main" if (math.hypot(x - 34, y - 36) < 16 or math.hypot(x - 62, y - 36) < 16 or
                                    (y >= 36 and abs(x - 48) < 30 - (y - 36) * 0.75 and y < 78)) else None
    write("StatHealth", picture(heart, (63, 174, 74)))


if __name__ == "__main__":
    main()
