"""The grove: trees, rocks and crystals standing on spawners, and a pile that fills the backpack.

Writes the models (templates/Grove/), the crystal kind (Things/Crystal with its material, visuals and icon) and the
test level scenes/Grove.json, played with --scene Grove. Called by generate_levels.py.
"""

import generate_levels as g

LEAVES = "#4f9a3a"
CRYSTAL = "#5fd3e6"
LEAVES_CELL = [0.0, 0.75]
GLASS_CELL = [0.75, 0.75]


def block(name, material, position, scale):
    """A cube of a thing's textured block look."""
    return g.obj(None, name, position=position, scale=scale, components=[
        g.comp("MeshFilter", primitive="Cube"), g.comp("MeshRenderer", materials=[material])])


WOOD = "Materials/Things/Wood"
STONE = "Materials/Things/Stone"
PLANKS = "Materials/Things/Planks"
LEAVES_MATERIAL = "Materials/Grove/Leaves"
CRYSTAL_MATERIAL = "Materials/Things/Crystal"


def looks(models, factors):
    """A model per damage look, each at unit scale (the looks' punch sets it), in descending share."""
    return [g.obj(oid, name, children=cubes) for oid, name, cubes in models], [
        {"Visual": {"ref": oid}, "DurabilityFactor": f} for (oid, _, _), f in zip(models, factors)]


def part(oid, name, kind, durability, models, factors, drop_radius=1.0):
    children, visuals = looks(models, factors)
    return g.obj(oid, name, components=[
        g.comp("Durability", maxDurability=durability),
        g.comp("MiningObject", thingToSpawn="Things/" + kind, dropRadius=drop_radius),
        g.comp("DestructionVisualProgressive", visuals=visuals, punchOnChange=True)], children=children)


def tree_template():
    """Crown first: both parts stand at the tree's foot, so the crown is the nearer on a tie and goes first."""
    crown_full = [block(f"Leaves{i}", LEAVES_MATERIAL, p, [1.1, 1.1, 1.1]) for i, p in enumerate(
        [[0, 3.2, 0], [0.9, 2.8, 0], [-0.9, 2.8, 0], [0, 2.8, 0.9], [0, 2.8, -0.9], [0, 4.1, 0]])]
    crown_thin = [block(f"Leaves{i}", LEAVES_MATERIAL, p, [1, 1, 1]) for i, p in enumerate(
        [[0, 3.1, 0], [0.8, 2.8, 0.3], [-0.6, 2.9, -0.6]])]
    crown_bare = [block("Twig0", WOOD, [0.5, 3.0, 0], [0.8, 0.25, 0.25]), block("Twig1", WOOD, [0, 3.3, 0.4],
                                                                                [0.25, 0.25, 0.7]),
                  block("Leaves0", LEAVES_MATERIAL, [-0.3, 3.3, -0.2], [0.6, 0.6, 0.6])]
    trunk_tall = [block("Log", WOOD, [0, 1.25, 0], [0.7, 2.5, 0.7])]
    trunk_cut = [block("Log", WOOD, [0, 0.8, 0], [0.7, 1.6, 0.7])]
    trunk_stump = [block("Stump", WOOD, [0, 0.3, 0], [0.8, 0.6, 0.8])]
    crown = part(2, "Crown", "Wood", 3, [(10, "Full", crown_full), (11, "Thin", crown_thin),
                                         (12, "Bare", crown_bare)], [1, 0.67, 0.34])
    trunk = part(3, "Trunk", "Wood", 3, [(20, "Tall", trunk_tall), (21, "Cut", trunk_cut),
                                         (22, "Stump", trunk_stump)], [1, 0.67, 0.34])
    return {"object": g.obj(1, "Tree", components=[
        g.comp("CompoziteMiningObject"), g.comp("BoxCollider", center=[0, 1, 0], size=[0.8, 2, 0.8])],
        children=[crown, trunk])}


def rock_template():
    whole = [block("Base", STONE, [0, 0.45, 0], [1.3, 0.9, 1.1]), block("Top", STONE, [0.1, 1.0, 0.05],
                                                                          [0.8, 0.5, 0.7]),
             block("Side", STONE, [-0.6, 0.3, 0.4], [0.6, 0.6, 0.6])]
    cracked = [block("Base", STONE, [0, 0.4, 0], [1.2, 0.8, 1.0]), block("Chip", STONE, [0.55, 0.2, -0.55],
                                                                          [0.4, 0.4, 0.4])]
    rubble = [block(f"Rubble{i}", STONE, p, [0.45, 0.35, 0.45]) for i, p in enumerate(
        [[0, 0.17, 0], [0.45, 0.17, 0.2], [-0.35, 0.17, -0.3]])]
    rock = part(1, "Rock", "Stone", 4, [(10, "Whole", whole), (11, "Cracked", cracked), (12, "Rubble", rubble)],
                [1, 0.5, 0.25])
    rock["components"].append(g.comp("BoxCollider", center=[0, 0.4, 0], size=[1.2, 0.8, 1.0]))
    return {"object": rock}


def crystal_template():
    """Shards that vanish one by one, the last listed first."""
    shards = [(10, [0, 0.6, 0], [0.45, 1.2, 0.45]), (11, [0.4, 0.4, 0.1], [0.3, 0.8, 0.3]),
              (12, [-0.35, 0.35, 0.2], [0.3, 0.7, 0.3]), (13, [0.05, 0.3, -0.4], [0.28, 0.6, 0.28])]
    children = [g.obj(oid, f"Shard{i}", children=[block("Cube", CRYSTAL_MATERIAL, p, s)])
                for i, (oid, p, s) in enumerate(shards)]
    return {"object": g.obj(1, "Crystal", components=[
        g.comp("Durability", maxDurability=4),
        g.comp("MiningObject", thingToSpawn="Things/Crystal", dropRadius=1.0),
        g.comp("DurabilityVisual", visuals=[{"ref": oid} for oid, _, _ in shards]),
        g.comp("BoxCollider", center=[0, 0.5, 0], size=[0.9, 1, 0.9])], children=children)}


def wood_pile_template():
    """Planks handed straight into the backpack of who stands by it, lower and lower."""
    def stack(layers):
        return [block(f"Board{i}", PLANKS, [0, 0.15 + 0.3 * (i // 2), 0.3 if i % 2 else -0.3], [1.6, 0.28, 0.55])
                for i in range(layers * 2)]
    models = [(10, "High", stack(3)), (11, "Low", stack(2)), (12, "Last", stack(1))]
    children, visuals = looks(models, [1, 0.5, 0.2])
    return {"object": g.obj(1, "WoodPile", components=[
        g.comp("Durability", maxDurability=30),
        g.comp("DestroyableSpawnTrigger", thingToSpawn="Things/Planks", lostDurability=5, timeDelay=1.5),
        g.comp("DestructionVisualProgressive", visuals=visuals, punchOnChange=True),
        g.comp("BoxCollider", isTrigger=True, center=[0, 0.9, 0], size=[3, 1.8, 3])], children=children)}


def material(color, cell):
    return {"type": "Material", "fields": {"color": color, "mainTexture": "Textures/Blocks",
                                           "mainTextureScale": [0.25, 0.25], "mainTextureOffset": cell}}


def crystal_icon():
    """A 64 x 64 icon: a cyan gem on a clear ground, rows from the bottom up."""
    grid = []
    for y in range(64):
        row = []
        for x in range(64):
            dx, dy = abs(x - 31.5), y - 31.5
            inside = dx / 20 + abs(dy) / 28 <= 1
            if not inside:
                row.append("#00000000")
            elif dx / 20 + abs(dy) / 28 > 0.86:
                row.append("#1f6f7d")
            else:
                row.append("#bff4fb" if x < 32 and dy > 0 else CRYSTAL)
        grid.append(row)
    return grid


def write_png_rgba(relative, grid):
    import os
    import struct
    import zlib

    def rgba(colour):
        colour = colour.lstrip("#")
        values = [int(colour[i:i + 2], 16) for i in range(0, len(colour), 2)]
        return tuple(values) + ((255,) if len(values) == 3 else ())
    rows = [b"\x00" + bytes(c for colour in row for c in rgba(colour)) for row in reversed(grid)]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", len(grid[0]), len(grid), 8, 6, 0, 0, 0)
    path = os.path.join(g.RESOURCES, relative)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


def write_crystal_kind():
    g.write("Materials/Things/Crystal.json", material(CRYSTAL, GLASS_CELL))
    g.write("Materials/Grove/Leaves.json", material(LEAVES, LEAVES_CELL))
    g.write("templates/Things/Crystal.json", {"name": "Crystal", "components": [
        g.comp("MeshFilter", primitive="Cube"), g.comp("MeshRenderer", materials=[CRYSTAL_MATERIAL])]})
    g.write("templates/Things/CrystalDropped.json", {"name": "CrystalDropped", "children": [
        block("Cube", CRYSTAL_MATERIAL, [0, 0.2, 0], [0.4, 0.4, 0.4])]})
    write_png_rgba("Icons/Things/Crystal.png", crystal_icon())
    g.write("Icons/Things/Crystal.json", {"type": "Sprite", "fields": {"texture": "Icons/Things/Crystal.png",
                                                                       "rect": [0, 0, 64, 64]}})
    g.write("Things/Crystal.json", {"type": "ThingConfig", "fields": {
        "ThingType": "Things/Types/StoneType", "MiningToolConfig": "Things/Tools/Pickaxe",
        "UseOutlineOnBackpack": False, "TrashMerchantWorth": 8, "Icon": "Icons/Things/Crystal",
        "DescriptionName": "CRYSTAL", "DynamicVisualPrefab": "templates/Things/Crystal",
        "DroppedVisualObjectPrefab": "templates/Things/CrystalDropped"}})


# The level: trees to the west, rocks to the east, crystals on marked points to the north, the pile by the start.
TREES_AT = [-8, -1]
TREES_SIZE = [6, 9]
ROCKS_AT = [2, -1]
ROCKS_SIZE = [6, 9]
CRYSTAL_POINTS = [[-2, 8], [0.5, 9], [3, 8], [-1, 10.5], [2, 10.5]]
PILE_AT = [0.5, -7]
SPAWN = [0.5, -3]


def bounds(at, size):
    w, d = size
    return g.comp("SpawnZoneBounds", cellSize=3, spawnBoundsCenter=[w / 2, 0, d / 2],
                  spawnBoundsExtents=[w / 2, 0, d / 2])


def grove_scene():
    ids = g.Ids()
    objects = g.environment(ids)
    objects.append(g.obj(ids(), "Ground", position=[0, -0.5, 2], scale=[30, 1, 30],
                         components=g.cube(g.GRASS) + [g.comp("BoxCollider", size=[1, 1, 1])]
                         + g.ground_navigation()))
    player_id = 1000
    objects += g.camera(ids, player_id)
    markers = [ids() for _ in CRYSTAL_POINTS]
    objects += [
        g.obj(ids(), "[InGameController]", components=[g.comp("InGameController")]),
        g.obj(ids(), "ThingsPositionManager", template="templates/Things/ThingsPositionManager"),
        g.obj(ids(), "[Economy]", components=[g.comp("DropItemController"), g.comp("MiningController")]),
        g.obj(ids(), "Tree Grove", position=[TREES_AT[0], 0, TREES_AT[1]], components=[
            bounds(TREES_AT, TREES_SIZE),
            g.comp("MiningZoneSpawner", count=5, zonePrefabs=["templates/Grove/Tree"])]),
        g.obj(ids(), "Rock Field", position=[ROCKS_AT[0], 0, ROCKS_AT[1]], components=[
            bounds(ROCKS_AT, ROCKS_SIZE),
            g.comp("MiningZoneDelayPartSpawner", count=5, portionToSpawn=2, spawnDelay=10,
                   zonePrefabs=["templates/Grove/Rock"])]),
        g.obj(ids(), "Crystal Points", components=[
            g.comp("MiningZoneInPointsSpawner", fillRate=0.6, spawnInfos=[{
                "Points": [{"ref": m} for m in markers], "MiningObjectPrefabs": ["templates/Grove/Crystal"]}])],
            children=[g.obj(m, f"Point{i}", position=[x, 0, z]) for i, (m, (x, z)) in
                      enumerate(zip(markers, CRYSTAL_POINTS))]),
        g.obj(ids(), "Wood Pile", template="templates/Grove/WoodPile", position=[PILE_AT[0], 0, PILE_AT[1]]),
        g.obj(player_id, "Player", template="templates/Player", position=[SPAWN[0], 0, SPAWN[1]]),
        g.hud(ids),
        g.level_ui(ids),
    ]
    return {"objects": objects}


def write_grove():
    write_crystal_kind()
    g.write("templates/Grove/Tree.json", tree_template())
    g.write("templates/Grove/Rock.json", rock_template())
    g.write("templates/Grove/Crystal.json", crystal_template())
    g.write("templates/Grove/WoodPile.json", wood_pile_template())
    g.write("scenes/Grove.json", grove_scene(), one_object_a_line=True)
