#!/usr/bin/env python3
"""Draws the upgrade cards' pictures and the farmers' and factories' boost pictures, 128 x 128 each, in the
blocks' pixel look: 16 x 16 cells of 8 x 8 pixels, each cell lit on its upper left and shaded on its lower right,
and a darker rim wherever a shape meets the transparent background.

Upgrade<Name>.png: Speed (a boot with speed lines), Backpack (a backpack with a plus), Mining and MiningCrystal (a
pickaxe with flying blocks; the crystal head for the higher levels), FactorySpeed (a gear with a bolt),
FarmStorage (a barn), FarmerBackpack (a straw hat over a backpack), FarmerSpeed (a straw hat with speed lines).
BoostFarmers.png (two farmers' heads) and BoostFactories.png (a factory with a bolt).
Usage: resources/Sprites/make_upgrade_icons.py
"""
import os

from make_coin import png

CELLS = 16
CELL = 8
SIZE = CELLS * CELL

PALETTE = {
    "K": (60, 44, 30),     # dark outline strokes
    "B": (74, 150, 224),   # boot blue
    "b": (40, 96, 170),    # boot shade
    "W": (250, 250, 250),  # white
    "w": (200, 214, 230),  # speed line
    "N": (196, 124, 56),   # leather
    "n": (140, 84, 36),    # leather shade
    "G": (70, 180, 80),    # plus green
    "H": (160, 104, 52),   # wooden handle
    "S": (150, 150, 158),  # stone head
    "s": (104, 104, 112),  # stone shade
    "C": (110, 230, 250),  # crystal
    "c": (60, 160, 220),   # crystal shade
    "O": (236, 150, 30),   # gear orange
    "o": (180, 100, 20),   # gear shade
    "Y": (255, 214, 60),   # bolt yellow
    "R": (204, 64, 50),    # barn red
    "r": (150, 40, 34),    # barn shade
    "T": (238, 204, 110),  # straw
    "t": (190, 150, 70),   # straw shade
    "F": (244, 196, 160),  # face
    "D": (40, 30, 30),     # eyes
    "P": (130, 130, 140),  # factory wall
    "p": (96, 96, 106),    # factory shade
}

ICONS = {
    "UpgradeSpeed": [
        "................",
        "................",
        "......KKKKK.....",
        "......KBBBK.....",
        ".ww...KBBbK.....",
        "......KBBbK.....",
        "..www.KBBbK.....",
        "......KBBbKKK...",
        ".wwww.KBBBBBBK..",
        "......KBBBBBBBK.",
        "...ww.KBBBBBBbK.",
        "......KWWWWWWWK.",
        "......KKKKKKKKK.",
        "................",
        "................",
        "................",
    ],
    "UpgradeBackpack": [
        "................",
        "....nnnnn.......",
        "...n.....n......",
        "..KKKKKKKKK.....",
        ".KNNNNNNNNNK....",
        ".KNNNNNNNNNK....",
        ".KnnnnnnnnnK....",
        ".KNNNNNNNNNK....",
        ".KNnnnnnnNNK.GG.",
        ".KNnNNNNnNNK.GG.",
        ".KNnNNNNnNNGGGGG",
        ".KNnnnnnnNNGGGGG",
        ".KNNNNNNNNNK.GG.",
        "..KKKKKKKKK..GG.",
        "................",
        "................",
    ],
    "UpgradeMining": [
        "................",
        "...SSSSSS.......",
        ".SSSSSSSSSS.....",
        "SSss...HHsSSS...",
        "Ss.....HH..sSS..",
        "S.....HH....sS..",
        "s.....HH.....S..",
        ".....HH......s..",
        ".....HH.....SS..",
        "....HH......Ss..",
        "....HH..........",
        "...HH.....SS....",
        "...HH.....Ss....",
        "..HH............",
        "..HH............",
        "................",
    ],
    "UpgradeFactorySpeed": [
        "................",
        "......OOOO......",
        "...O..OOOO..O...",
        "..OOOOOOOOOOOO..",
        "...OOOooooOOO...",
        "...OOo....oOO...",
        ".OOOo...YY.oOOO.",
        ".OOOo..YY..oOOO.",
        ".OOOo.YYYY.oOOO.",
        ".OOOo..YY..oOOO.",
        "...OOoYY..oOO...",
        "...OOOooooOOO...",
        "..OOOOOOOOOOOO..",
        "...O..OOOO..O...",
        "......OOOO......",
        "................",
    ],
    "UpgradeFarmStorage": [
        "................",
        ".......RR.......",
        ".....RRRRRR.....",
        "...RRRRRRRRRR...",
        ".RRRRRRRRRRRRRR.",
        "..RrrrrrrrrrrR..",
        "..RRRRRRRRRRRR..",
        "..RRRWWWWWWRRR..",
        "..RRRWW..WWRRR..",
        "..RRRW.WW.WRRR..",
        "..RRRW.WW.WRRR..",
        "..RRRWW..WWRRR..",
        "..RRRWWWWWWRRR..",
        "..rrrrrrrrrrrr..",
        "................",
        "................",
    ],
    "UpgradeFarmerBackpack": [
        "................",
        ".....TTTTTT.....",
        "....TTTTTTTT....",
        "..TTTTTTTTTTTT..",
        "..tttttttttttt..",
        "................",
        "....KKKKKKKK....",
        "...KNNNNNNNNK...",
        "...KnnnnnnnnK...",
        "...KNNNNNNNNK...",
        "...KNnnnnnNNK...",
        "...KNnNNNnNNK...",
        "...KNnnnnnNNK...",
        "...KNNNNNNNNK...",
        "....KKKKKKKK....",
        "................",
    ],
    "UpgradeFarmerSpeed": [
        "................",
        "................",
        "........TTTTTT..",
        ".......TTTTTTTT.",
        ".ww..TTTTTTTTTTT",
        ".....tttttttttt.",
        "..www..FFFFFFF..",
        ".......FDFFFDF..",
        ".wwww..FFFFFFF..",
        ".......FFFFFFF..",
        "...ww...FFFFF...",
        "........GGGGG...",
        ".......GGGGGGG..",
        ".......GGGGGGG..",
        "................",
        "................",
    ],
    "BoostFarmers": [
        "................",
        "................",
        "..TTTT....TTTT..",
        ".TTTTTT..TTTTTT.",
        "TTTTTTTTTTTTTTTT",
        ".tttttt..tttttt.",
        "..FFFF....FFFF..",
        "..DFFD....DFFD..",
        "..FFFF....FFFF..",
        "..FFFF....FFFF..",
        ".GGGGGG..GGGGGG.",
        "GGGGGGGGGGGGGGGG",
        "GGGGGGGGGGGGGGGG",
        "GGGGGGGGGGGGGGGG",
        "................",
        "................",
    ],
    "BoostFactories": [
        "................",
        "..pp............",
        "..pp...........Y",
        "..PP..........YY",
        "..PP.........YY.",
        "..PP........YYYY",
        "..PP..PP.....YY.",
        "..PP.PPP....YY..",
        "..PPPPPPP.PPY...",
        "..PPPPPPPPPPP...",
        "..PPYYPPYYPPP...",
        "..PPYYPPYYPPP...",
        "..PPPPPPPPPPP...",
        "..ppppppppppp...",
        "................",
        "................",
    ],
}

# The crystal-headed pickaxe of the higher mining levels.
ICONS["UpgradeMiningCrystal"] = [row.replace("S", "C").replace("s", "c") for row in ICONS["UpgradeMining"]]


def scaled(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def draw(rows):
    assert len(rows) == CELLS and all(len(r) == CELLS for r in rows), rows

    def filled(cx, cy):
        return 0 <= cx < CELLS and 0 <= cy < CELLS and rows[cy][cx] != "."

    out = []
    for y in range(SIZE):
        cy, iy = divmod(y, CELL)
        line = []
        for x in range(SIZE):
            cx, ix = divmod(x, CELL)
            key = rows[cy][cx]
            if key == ".":
                line.append((0, 0, 0, 0))
                continue
            colour = PALETTE[key]
            # the cell's own light and shade, like a block face
            if ix == 0 or iy == 0:
                colour = scaled(colour, 1.12)
            elif ix == CELL - 1 or iy == CELL - 1:
                colour = scaled(colour, 0.86)
            # a rim where the shape meets the background
            edge = ((ix == 0 and not filled(cx - 1, cy)) or (ix == CELL - 1 and not filled(cx + 1, cy))
                    or (iy == 0 and not filled(cx, cy - 1)) or (iy == CELL - 1 and not filled(cx, cy + 1)))
            if edge:
                colour = scaled(PALETTE[key], 0.55)
            line.append(colour + (255,))
        out.append(line)
    return out


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, rows in ICONS.items():
        with open(os.path.join(here, name + ".png"), "wb") as f:
            f.write(png(SIZE, SIZE, draw(rows)))
