"""A stone pit dug into a Highland island: the island's ground round a hole, the hole's floor and the pit of block
layers hanging in it, with the ladder it places against the hole's far wall. Imported by gen_highland.py for an
island that names a "pit" (x, z of the hole's corner and its size in blocks)."""

WALL = "#7a5c3c"  # the earth seen inside the hole
RAIL_HEIGHT = 0.6  # above what a step takes
LADDER_GAP = 1.4  # the ladder's width
PIT_ID, STAIRS_POSITION_ID = 1400, 1401  # apart from the level's own numbering, which stays as it was


def hole(g, i):
    """The x and z spans of the island's hole: the pit's cells and the strip past them."""
    (px, pz), (w, d) = i["pit"]["at"], i["pit"]["size"]
    return (px, px + w), (pz, pz + d + g.PIT_STRIP)


def tiled_ground(g, i):
    """The parts of the island's top that lay their tiles as the other islands do: all round the hole but its near
    rim, which lays its own (name, x span, z span)."""
    (x0, x1), (z0, z1) = i["x"], i["z"]
    hx, hz = hole(g, i)
    return [("West", (x0, hx[0]), (z0, z1)), ("East", (hx[1], x1), (z0, z1)), ("North", hx, (hz[1], z1))]


def pit_island(g, ids, i, tile_material):
    """The island's top as four slabs round the hole and the hole's floor below the pit's last layer; the hole
    reaches one block past the last row of blocks, for the ladder. The near rim, the slab between the hole and the
    camera with its wall and its tiles, is a group of its own, so it fades as one when it hides the player in the
    hole."""
    (x0, x1), (z0, z1), h = i["x"], i["z"], i["h"]
    depth, strip = g.PIT_DEPTH, g.PIT_STRIP
    hx, hz = hole(g, i)
    bottom = h - depth - 1

    def slab(name, xs, zs, top=h, colour=i["colour"], walkable=True):
        return g.obj(None, name, position=[(xs[0] + xs[1]) / 2, (bottom + top) / 2, (zs[0] + zs[1]) / 2],
                     scale=[xs[1] - xs[0], top - bottom, zs[1] - zs[0]],
                     components=g.cube(colour) + [g.comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1])]
                     + (g.ground_navigation() if walkable else []))

    def lining(name, xs, zs):
        """The hole's wall, a thin face of earth just inside it (no collider: the slab behind stands)."""
        return g.obj(None, name, position=[(xs[0] + xs[1]) / 2, h - depth / 2 - 0.01, (zs[0] + zs[1]) / 2],
                     scale=[xs[1] - xs[0], depth, zs[1] - zs[0]], components=g.cube(WALL))

    def tile(x, z):
        """A ground tile as the tile templates lay it, a hair above the slab."""
        return g.obj(None, "Tile", position=[x + 0.5, h + 0.01 - 0.05, z + 0.5], scale=[1, 0.1, 1], components=[
            g.comp("MeshFilter", primitive="Cube"), g.comp("MeshRenderer", materials=[tile_material])])

    e = 0.02
    near_rim = g.obj(None, "Near Rim", children=[
        slab("South", hx, (z0, hz[0])),
        lining("South Wall", hx, (hz[0], hz[0] + e)),
    ] + [tile(x, z) for x in range(hx[0], hx[1]) for z in range(z0, hz[0])])
    return g.obj(ids(), i["key"] + " Island", children=[
        slab("West", (x0, hx[0]), (z0, z1)),
        slab("East", (hx[1], x1), (z0, z1)),
        near_rim,
        slab("North", hx, (hz[1], z1)),
        slab("Pit Floor", hx, hz, top=h - depth, colour=g.EARTH, walkable=False),
        lining("West Wall", (hx[0], hx[0] + e), hz),
        lining("East Wall", (hx[1] - e, hx[1]), hz),
        lining("North Wall", hx, (hz[1] - e, hz[1])),
    ] + rails(g, hx, (hz[1] - strip, hz[1]), h))


def rails(g, hx, strip, h):
    """A rail round the strip at the ladder's foot, open at the ladder's top: no one drops into the strip from the
    ground by mistake, and the pit is stepped into over its blocks."""
    t, ladder = 0.1, (hx[0] + hx[1]) / 2

    def rail(name, xs, zs):
        return g.obj(None, name, position=[(xs[0] + xs[1]) / 2, h + RAIL_HEIGHT / 2, (zs[0] + zs[1]) / 2],
                     scale=[xs[1] - xs[0], RAIL_HEIGHT, zs[1] - zs[0]],
                     components=g.cube(g.STAIRS_WOOD) + [g.comp("BoxCollider", size=[1, 1, 1])])
    back = (strip[1], strip[1] + t)
    return [
        rail("West Rail", (hx[0] - t, hx[0]), (strip[0], strip[1] + t)),
        rail("East Rail", (hx[1], hx[1] + t), (strip[0], strip[1] + t)),
        rail("Back Rail West", (hx[0] - t, ladder - LADDER_GAP / 2), back),
        rail("Back Rail East", (ladder + LADDER_GAP / 2, hx[1] + t), back),
    ]


def dig(g, level, objects, zone_config):
    """Adds the pits of the level's islands, each in its hole, after the level's systems, which a pit looks up as it
    wakes; the water plane is cut round each hole, so a pit dug below the water's height shows dry."""
    for i in level["islands"]:
        if "pit" not in i:
            continue
        (px, pz) = i["pit"]["at"]
        cut_water(g, objects, *hole(g, i))
        objects.append(pit(g, i, [px, i["h"], pz], i["pit"]["size"], zone_config(i["key"])))


def cut_water(g, objects, hx, hz):
    """The level's water plane (a primitive plane is 10 units square) as four planes round the hole."""
    water = next(o for o in objects if o["name"] == "Water" and "components" in o)
    (cx, y, cz), (sx, _, sz) = water.pop("position"), water.pop("scale")
    look = water.pop("components")
    x0, x1, z0, z1 = cx - 5 * sx, cx + 5 * sx, cz - 5 * sz, cz + 5 * sz

    def plane(name, xs, zs):
        return g.obj(None, name, position=[(xs[0] + xs[1]) / 2, y, (zs[0] + zs[1]) / 2],
                     scale=[(xs[1] - xs[0]) / 10, 1, (zs[1] - zs[0]) / 10], components=look)
    water["children"] = water.get("children", []) + [
        plane("West", (x0, hx[0]), (z0, z1)), plane("East", (hx[1], x1), (z0, z1)),
        plane("South", hx, (z0, hz[0])), plane("North", hx, (hz[1], z1))]


def pit(g, i, at, size, zone_config):
    """Stone in every layer; points on x from the low bound to the high one, on z up to the high one only, so the
    blocks fill the hole's cells; the ladder stands in the strip past them."""
    w, d = size
    stairs = STAIRS_POSITION_ID
    layers = [{"FillRate": 1, "ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]}] * g.PIT_DEPTH
    return g.obj(PIT_ID, i["key"] + " Pit", position=at, components=[
        g.comp("SpawnZoneBounds", cellSize=1, spawnBoundsCenter=[(w - 1) / 2, 0, d / 2],
               spawnBoundsExtents=[(w - 1) / 2, 0, d / 2]),
        g.comp("VerticalMiningZoneSolid", autoRespawn=True, levelsGenerationDatas=layers, dropRadius=0.4,
               stairsPrefab="templates/PitStairs", stairsPosition={"ref": stairs}),
        g.comp("InLandscapeZoneObject", landscapeZoneConfig=zone_config),
    ], children=[g.obj(stairs, "Stairs Position", position=[w / 2, -g.PIT_DEPTH, d + g.PIT_STRIP])])
