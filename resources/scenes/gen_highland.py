"""The second biome, Highland: building levels of several islands at different heights, joined by ladders,
elevators, teleports and rope rides, each island a landscape zone with its own look.

Called by generate_levels.py, which passes itself in as `g` for the shared scene builders; returns the biome's
entry of Configs/LevelsWithBiomsConfig.
"""

import copy
import math

import gen_highland_pit
import gen_highland_kinds
import gen_highland_rides
import gen_sites
import gen_highland_sled

MUSIC = "Music/Highland"
STONE_GREY = "#8d939a"
HEATHER = "#7f9a5a"
SNOWFIELD = "#e9eef2"
MOSS = "#5f8f4a"
# The ground tile of each island colour: (tile name, cell of the block atlas it draws its face from).
GROUND_TILES = {HEATHER: ("Heather", [0.25, 0.25]), MOSS: ("Moss", [0.25, 0.25]),
                STONE_GREY: ("Rock", [0.0, 0.0]), SNOWFIELD: ("Snowfield", [0.25, 0.5])}

# The looks of the islands: sun colour, fog, weather and ambient loop (Configs/Environment/Highland<look>).
LOOKS = {
    "Valley": {"LightColor": "#fff4e0", "UseDefaultFog": True, "FogLerpTime": 1.5},
    "Mist": {"AmbientAudioClip": "audio/wind_loop", "LightColor": "#e4e8ec", "UseDefaultFog": False,
             "FogLerpTime": 1.5, "FogColor": "#c9d2da", "FogStartDistance": 8, "FogEndDistance": 34},
    "Rain": {"AmbientAudioClip": "audio/rain_loop", "LightColor": "#d8dde6",
             "WeatherFxPrefab": "templates/Particles/Rain", "UseDefaultFog": False, "FogLerpTime": 1.5,
             "FogColor": "#9fb0bf", "FogStartDistance": 10, "FogEndDistance": 40},
    "Snow": {"AmbientAudioClip": "audio/wind_loop", "LightColor": "#e6eeff",
             "WeatherFxPrefab": "templates/Particles/Snow", "UseDefaultFog": False, "FogLerpTime": 1.5,
             "FogColor": "#eef3f8", "FogStartDistance": 8, "FogEndDistance": 36},
    "Loch": {"AmbientAudioClip": "audio/wind_loop", "LightColor": "#e8f0f4", "UseDefaultFog": False,
             "FogLerpTime": 1.5, "FogColor": "#b8cad6", "FogStartDistance": 12, "FogEndDistance": 44},
}

# Each level: islands (x and z spans, height of the top, colour, look), the links between them, and what stands on
# which island. Terraces rise away from the camera (+z); a link of kind "stairs" or "elevator" sits on the face
# between a lower island and the one behind it, a rope ride runs down over such a face, a teleport pair joins any
# two islands. Positions are x, z on the island's top.
#
# Room is left for the devices of later work, placed at the merge: boats between the shore islands, sled hills down
# the snow slopes, spawners of trees and rocks, a trash can, a spawn trigger and a resource generator (see the
# "Later" comment of each level).
LEVELS = [
    {
        # A ladder up to the ridge, where the wood and the sawmill are.
        "name": "Highland1",
        "quests_reward": 162,  # a whole share for each of its quests
        "spawn": [0, -7],
        "stand": [3, -6.5],
        "backpackOffer": [-2, -4],
        "islands": [
            # The valley's stone is dug out of a pit, left by its ladder.
            {"key": "Valley", "x": [-10, 10], "z": [-10, 1], "h": 0, "colour": HEATHER, "look": "Valley",
             "pit": {"at": [-8, -7], "size": [3, 2]}},
            {"key": "Ridge", "x": [-10, 10], "z": [1, 11], "h": 3, "colour": STONE_GREY, "look": "Mist"},
        ],
        "links": [{"kind": "stairs", "x": -3, "low": "Valley", "high": "Ridge"}],
        "zones": [],
        # The sawmill's wood grows on the ridge: trees, felled crown first, a new one standing for each.
        "spawners": [{"name": "Ridge Wood", "kind": "Tree", "on": "Ridge", "at": [1, 4], "size": [8, 6], "count": 5}],
        "factories": [{"name": "Sawmill", "on": "Ridge", "at": [-3, 7], "site": True}],
        "main": {"name": "Shepherd Hut", "on": "Valley", "at": [5, -3],
                 "nodes": lambda g: g.house(4, 3, 2, "Planks", "Planks", base="Stone")},
        "devices": [{"name": "TrashCan", "template": "templates/Triggers/TrashCan", "on": "Valley", "at": [7, -8.5]},
                    {"name": "StoneSpawner", "template": "templates/Triggers/StoneSpawner", "on": "Valley",
                     "at": [-3, -8.5]}],
    },
    {
        # An elevator up the crag above the ladder's terrace; the stone is on the islet across the lake.
        "name": "Highland2",
        "quests_reward": 162,  # a whole share for each of its quests
        "spawn": [0, -8],
        "stand": [3, -7.5],
        "backpackOffer": [-2, -5],
        "islands": [
            {"key": "Lake", "x": [-11, 11], "z": [-11, -1], "h": 0, "colour": HEATHER, "look": "Valley"},
            {"key": "Terrace", "x": [-11, 11], "z": [-1, 7], "h": 3, "colour": MOSS, "look": "Rain"},
            {"key": "Crag", "x": [-11, 11], "z": [7, 15], "h": 6, "colour": STONE_GREY, "look": "Mist"},
            {"key": "Islet", "x": [-27, -21], "z": [-11, 0], "h": 0, "colour": HEATHER, "look": "Loch"},
        ],
        "links": [
            {"kind": "boat", "near": "Lake", "far": "Islet", "z": [-10, -2]},
            {"kind": "stairs", "x": 6, "low": "Lake", "high": "Terrace"},
            {"kind": "elevator", "x": 9, "low": "Terrace", "high": "Crag"},
        ],
        "zones": [
            {"name": "Stone Zone", "on": "Islet", "at": [-26, -7.5], "size": [3, 3], "layers": ["Stone"] * 3},
            {"name": "Wood Zone", "on": "Crag", "at": [-9, 10], "size": [3, 3], "layers": ["Wood"] * 3},
        ],
        "factories": [{"name": "Kiln", "on": "Lake", "at": [-2, -6], "site": True},
                      {"name": "Sawmill", "on": "Crag", "at": [-3, 12], "site": True}],
        "main": {"name": "Terrace Lodge", "on": "Terrace", "at": [-3, 3],
                 "nodes": lambda g: g.house(5, 3, 2, "Brick", "Planks", frame="Stone")},
        # Later, at the merge: a resource generator of stone on the terrace.
    },
    {
        # A teleport up to the snow peak across the water, a rope ride back down into a camera zone, and a sled hill
        # up and down the peak once its site at the foot is filled with wood.
        "name": "Highland3",
        "quests_reward": 160,  # a whole share for each of its quests
        "spawn": [0, -9],
        "stand": [3, -8.5],
        "backpackOffer": [-2, -6],
        "islands": [
            {"key": "Shore", "x": [-12, 12], "z": [-12, 2], "h": 0, "colour": HEATHER, "look": "Valley"},
            {"key": "Peak", "x": [-12, 12], "z": [2, 14], "h": 5, "colour": SNOWFIELD, "look": "Snow"},
        ],
        "links": [
            # First, so once its site is filled the hill is the way up and down.
            {"kind": "sled", "x": -11.2, "lift_x": -9.6, "low": "Shore", "high": "Peak", "site": [-10.9, -6.4]},
            # Before the teleport, so the way down from the peak is the ride until then.
            {"kind": "rope", "x": -8, "high": "Peak", "low": "Shore", "top_z": 9, "bottom_z": -3,
             "camera_zone": True},
            {"kind": "teleport", "a": ["Shore", 8, -5], "b": ["Peak", 9, 12]},
        ],
        "zones": [
        ],
        # Rocks on the shore come back two at a time; trees on the peak by the sawmill.
        "spawners": [{"name": "Shore Rocks", "kind": "Rock", "on": "Shore", "at": [-10, -12], "size": [8, 6],
                      "count": 5, "portion": 2},
                     {"name": "Peak Wood", "kind": "Tree", "on": "Peak", "at": [-5, 8], "size": [5, 6], "count": 3}],
        "factories": [{"name": "Sawmill", "on": "Peak", "at": [4, 5], "site": True},
                      {"name": "Carpentry", "on": "Peak", "at": [4, 11], "turned": True, "site": True}],
        "main": {"name": "Stone Keep", "on": "Shore", "at": [-3, -2],
                 "nodes": lambda g: g.tower(4, 3, "Stone", "Planks", rim="Stairs", door=True)},
        # Stone for a watched advertisement, by the start.
        "devices": [{"name": "StoneGenerator", "template": "templates/Generators/StoneGenerator", "on": "Shore",
                     "at": [9, -10], "building": True}],
    },
    {
        # A farm whose worker mines wood on its own island; every device of the biome on the way.
        "name": "Highland4",
        "quests_reward": 184,  # a whole share for each of its quests
        "spawn": [0, -11],
        "stand": [3, -10.5],
        "backpackOffer": [-2, -7],
        "islands": [
            {"key": "Meadow", "x": [-13, 13], "z": [-14, -2], "h": 0, "colour": HEATHER, "look": "Valley"},
            {"key": "Fields", "x": [-13, 13], "z": [-2, 8], "h": 3, "colour": MOSS, "look": "Rain"},
            {"key": "Heights", "x": [-13, 13], "z": [8, 18], "h": 6, "colour": SNOWFIELD, "look": "Snow"},
        ],
        "links": [
            {"kind": "stairs", "x": -9, "low": "Meadow", "high": "Fields"},
            # Before the elevator, so the way down from the heights to the fields is the ride.
            {"kind": "rope", "x": -12, "high": "Heights", "low": "Fields", "top_z": 12, "bottom_z": 2},
            {"kind": "elevator", "x": 11, "low": "Fields", "high": "Heights"},
            {"kind": "teleport", "a": ["Meadow", 10, -8], "b": ["Heights", 8, 15]},
        ],
        "zones": [
            {"name": "Stone Zone", "on": "Meadow", "at": [-11, -12], "size": [3, 3], "layers": ["Stone"] * 3},
            {"name": "Wood Zone", "on": "Fields", "at": [-3, 1], "size": [4, 4], "layers": ["Wood"] * 3},
            {"name": "North Stone Zone", "on": "Heights", "at": [-6, 14], "size": [3, 3], "layers": ["Stone"] * 3},
        ],
        "factories": [{"name": "Sawmill", "on": "Fields", "at": [4, 2], "site": True},
                      {"name": "Kiln", "on": "Heights", "at": [1, 11], "site": True}],
        "farms": [{"name": "Wood Farm", "on": "Fields", "at": [-9, 5], "site": True}],
        "main": {"name": "Highland Hall", "on": "Meadow", "at": [3, -5],
                 "nodes": lambda g: g.house(6, 4, 2, "Brick", "Planks", frame="Wood", base="Stone")},
        # Later, at the merge: a boat to an islet off the meadow; a trash can and a spawn trigger on the fields.
    },
]

gen_highland_kinds.add_kinds(LEVELS)


def island_of(level, key):
    return next(i for i in level["islands"] if i["key"] == key)


def zone_config(key):
    return "Configs/Landscape/Highland" + key


def look_config(look):
    return "Configs/Environment/Highland" + look


def on_island(g, level, o, key, building=True):
    """Raises the object onto its island's top and puts it in the island's landscape zone."""
    h = island_of(level, key)["h"]
    o["position"][1] = h
    kind = "InLandscapeZoneBuilding" if building else "InLandscapeZoneObject"
    o.setdefault("components", []).append(g.comp(kind, landscapeZoneConfig=zone_config(key)))
    return o


def placed(g, ids, level, f, made):
    """A factory or farm on its island; inside its site when it starts as one."""
    made = on_island(g, level, made, f["on"])
    return on_island(g, level, gen_sites.factory_site(ids, level, f, made), f["on"]) if f.get("site") else made


def island(g, ids, level, i):
    if "pit" in i:
        return gen_highland_pit.pit_island(g, ids, i, "Materials/Tiles/" + GROUND_TILES[i["colour"]][0])
    (x0, x1), (z0, z1), h = i["x"], i["z"], i["h"]
    # Down into the water, so a face between two islands is a wall and no gap.
    return g.obj(ids(), i["key"] + " Island", position=[(x0 + x1) / 2, (h - 1) / 2, (z0 + z1) / 2],
                 scale=[x1 - x0, h + 1, z1 - z0],
                 components=g.cube(i["colour"]) + [g.comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1])]
                 + g.ground_navigation())


def ground_tile_assets(g):
    """A one-tile template and its material for each island colour, drawn from the block atlas like the first
    biome's ground tiles."""
    for colour, (name, offset) in GROUND_TILES.items():
        g.write(f"Materials/Tiles/{name}.json", {"type": "Material", "fields": {
            "color": colour, "mainTexture": "Textures/Blocks", "mainTextureScale": [0.25, 0.25],
            "mainTextureOffset": offset}})
        g.write(f"templates/Tiles/{name}.json", {"name": name + "Tile", "children": [
            {"name": "Cube", "position": [0, -0.05, 0], "scale": [1, 0.1, 1], "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                {"type": "MeshRenderer", "fields": {"materials": [f"Materials/Tiles/{name}"]}}]}]})


def ground_tiles(g, ids, level, i, xs=None, zs=None, part=""):
    """The island's top (or the part of it over xs, zs) laid in tiles of its colour, a hair above the island so the
    two never fight."""
    (x0, x1), (z0, z1), h = xs or i["x"], zs or i["z"], i["h"]
    name = GROUND_TILES[i["colour"]][0]
    picture = f"Textures/Tiles/{level['name']}{i['key']}{part}"
    g.write_png(picture + ".png", [[i["colour"]] * (x1 - x0) for _ in range(z1 - z0)])
    g.write(picture + ".json", {"type": "Texture2D", "fields": {
        "file": picture + ".png", "filterMode": "Point", "wrapMode": "Clamp"}})
    return g.obj(ids(), i["key"] + part + " Ground Tiles",
                 position=[(x0 + x1) / 2 + 0.5, h + 0.01, (z0 + z1) / 2 + 0.5],
                 components=[g.comp("TileSetController"), g.comp("TileSetColorGeneration", objects=[
                     {"ObjectForColoring": "templates/Tiles/" + name, "Color": i["colour"]}], images=[picture],
                     tileSize=[1, 1])])


def island_tiles(g, ids, level, i):
    """The top's tiles; an island with a pit has them on the ground round the hole, its near rim laying its own."""
    if "pit" not in i:
        return [ground_tiles(g, ids, level, i)]
    return [ground_tiles(g, ids, level, i, xs, zs, part)
            for part, xs, zs in gen_highland_pit.tiled_ground(g, i)]


WATER_LEVEL = -0.6
CLIFF_OUT = 0.06  # how far a cliff tile's middle stands out of the face


def cliff_tile_assets(g):
    """Rock tiles standing on a face, one for faces across z and one for faces across x."""
    for axis, scale in (("Z", [1, 1, 0.1]), ("X", [0.1, 1, 1])):
        g.write(f"templates/Tiles/Cliff{axis}.json", {"name": f"Cliff{axis}Tile", "children": [
            {"name": "Cube", "position": [0, 0.5, 0], "scale": scale, "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                {"type": "MeshRenderer", "fields": {"materials": ["Materials/Tiles/Rock"]}}]}]})


def cliff_picture(g, across, along):
    """A picture of the cliff's rock, `across` tiles on x and `along` on z."""
    picture = f"Textures/Tiles/Cliff{across}x{along}"
    g.write_png(picture + ".png", [[STONE_GREY] * across for _ in range(along)])
    g.write(picture + ".json", {"type": "Texture2D", "fields": {
        "file": picture + ".png", "filterMode": "Point", "wrapMode": "Clamp"}})
    return picture


def cliff_faces(g, ids, level):
    """Every island side that stands above its neighbour (or the water) laid in rock tiles: a tile set for each
    block of height lays one line of tiles along the side, a hair out of it."""
    islands = level["islands"]

    def top_at(x, z):
        for other in islands:
            if other["x"][0] <= x < other["x"][1] and other["z"][0] <= z < other["z"][1]:
                return other["h"]
        return WATER_LEVEL

    objects = []
    for i in islands:
        (x0, x1), (z0, z1), h = i["x"], i["z"], i["h"]
        # the cells along the side, the point just outside a cell, where the side's tiles stand, which tile
        sides = [
            ("South", range(x0, x1), lambda c: (c + 0.5, z0 - 0.5), z0 - CLIFF_OUT, "Z"),
            ("North", range(x0, x1), lambda c: (c + 0.5, z1 + 0.5), z1 + CLIFF_OUT, "Z"),
            ("West", range(z0, z1), lambda c: (x0 - 0.5, c + 0.5), x0 - CLIFF_OUT, "X"),
            ("East", range(z0, z1), lambda c: (x1 + 0.5, c + 0.5), x1 + CLIFF_OUT, "X"),
        ]
        for side, cells, outside, at, axis in sides:
            below = [top_at(*outside(c)) for c in cells]
            start = 0
            while start < len(below):
                end = start
                while end < len(below) and below[end] == below[start]:
                    end += 1
                low, length = below[start], end - start
                along = cells[start] + length / 2 + 0.5
                if low < h:
                    picture = cliff_picture(g, length, 1) if axis == "Z" else cliff_picture(g, 1, length)
                    for row in range(math.ceil(h - low - 1e-6)):
                        y = h - 1 - row
                        position = [along, y, at + 0.5] if axis == "Z" else [at + 0.5, y, along]
                        objects.append(g.obj(ids(), f"{i['key']} {side} Cliff {row}", position=position,
                                             components=[g.comp("TileSetController"), g.comp(
                                                 "TileSetColorGeneration", objects=[
                                                     {"ObjectForColoring": f"templates/Tiles/Cliff{axis}",
                                                      "Color": STONE_GREY}], images=[picture], tileSize=[1, 1])]))
                start = end
    return objects


def stairs(g, ids, level, link):
    """A ladder against the higher island's face, climbed toward +z."""
    low, high = island_of(level, link["low"]), island_of(level, link["high"])
    face, h = high["z"][0], high["h"] - low["h"]
    top, bottom = ids(), ids()
    rungs = [g.obj(None, f"Rung{i}", position=[0, -0.5 + (i + 0.5) / (2 * h), -0.6], scale=[1, 0.03, 0.4],
                   components=g.cube(g.STAIRS_WOOD)) for i in range(2 * h)]
    building = g.connector_building(ids(), "Stairs", [link["x"], low["h"], 0], zone_config(low["key"]), [
        g.obj(ids(), "Ladder", position=[0, h / 2, face - 0.25], scale=[1.4, h, 0.5],
              components=g.cube(g.STAIRS_WOOD) + [
                  g.comp("Stairs", topTransform={"ref": top}, bottomTransform={"ref": bottom}, offset=0.5,
                         climbSound=g.CLIMB_SOUND)],
              children=rungs),
        g.obj(top, "Top", position=[0, h, face - 0.5], components=[
            g.comp("StairsComponent", onExitLandscapeZone=zone_config(high["key"])), g.end_trigger([0, 0.9, 1.6])]),
        g.obj(bottom, "Bottom", position=[0, 0, face - 1], components=[
            g.comp("StairsComponent", onExitLandscapeZone=zone_config(low["key"])), g.end_trigger([0, 0.9, -1.4])]),
    ])
    return [building]


def elevator(g, ids, level, link):
    """A cabin at the foot of the face and one on the edge above, each taking its rider to the other."""
    low, high = island_of(level, link["low"]), island_of(level, link["high"])
    face, x = high["z"][0], link["x"]
    lower, upper = ids(), ids()
    return [
        g.terraces_elevator(ids, lower, "Lower Elevator", [x, low["h"], face - 1.1], zone_config(low["key"]), upper,
                            True),
        g.terraces_elevator(ids, upper, "Upper Elevator", [x, high["h"], face + 1.1], zone_config(high["key"]),
                            lower, False),
    ]


def teleport(g, ids, level, link):
    (ka, xa, za), (kb, xb, zb) = link["a"], link["b"]
    a, b = ids(), ids()
    ia, ib = island_of(level, ka), island_of(level, kb)
    return [
        g.terraces_teleport(ids, a, f"{ka} Teleport", [xa, ia["h"], za], zone_config(ka), look_config(ia["look"]), b,
                            [0, 0, -2.5]),
        g.terraces_teleport(ids, b, f"{kb} Teleport", [xb, ib["h"], zb], zone_config(kb), look_config(ib["look"]), a,
                            [0, 0, -2.5]),
    ]


def rope(g, ids, level, link):
    """The Terraces level's rope ride, fitted to the two islands' heights and the given ends."""
    high, low = island_of(level, link["high"]), island_of(level, link["low"])
    h, top_z, bottom_z = high["h"] - low["h"], link["top_z"], link["bottom_z"]
    ride = g.terraces_rope_ride(ids, link["x"], top_z=top_z, bottom_z=bottom_z, h=h, upper=zone_config(high["key"]),
                                lower=zone_config(low["key"]), look="Iron")
    ride["position"][1] = high["h"]
    objects = [ride]
    if link.get("camera_zone"):
        # The landing seen from the side, the rope running down to it.
        at = [link["x"], low["h"], bottom_z - 1.5]
        objects.append(g.terraces_camera_zone(ids, at, [4, 3, 3], [12, 4, 4.5], [17, -111, 0]))
    return objects


def spawner(g, ids, s):
    """Trees or rocks of the grove's models standing on a spawner's cells; with a portion, rocks come back by it."""
    (x, z), (w, d) = s["at"], s["size"]
    bounds = g.comp("SpawnZoneBounds", cellSize=3, spawnBoundsCenter=[w / 2, 0, d / 2],
                    spawnBoundsExtents=[w / 2, 0, d / 2])
    prefabs = ["templates/Grove/" + s["kind"]]
    if "portion" in s:
        kind = g.comp("MiningZoneDelayPartSpawner", count=s["count"], portionToSpawn=s["portion"], spawnDelay=10,
                      zonePrefabs=prefabs)
    else:
        kind = g.comp("MiningZoneSpawner", count=s["count"], zonePrefabs=prefabs)
    return g.obj(ids(), s["name"], position=[x, 0, z], components=[bounds, kind])


def boat(g, ids, level, link):
    return gen_highland_rides.boat(g, ids, level, link, island_of, zone_config)


LINKS = {"stairs": stairs, "elevator": elevator, "teleport": teleport, "rope": rope, "boat": boat,
         "sled": gen_highland_sled.sled_hill}


def bounds(level):
    xs = [x for i in level["islands"] for x in i["x"]]
    zs = [z for i in level["islands"] for z in i["z"]]
    return min(xs), max(xs), min(zs), max(zs)


def flat(level, g):
    """The level as the shared builders read it: nodes built, the island's extent as one island."""
    flat_level = copy.deepcopy({k: v for k, v in level.items() if k != "main"})
    flat_level["main"] = dict(level["main"], nodes=level["main"]["nodes"](g))
    x0, x1, z0, z1 = bounds(level)
    flat_level["island"] = [x1 - x0, z1 - z0]
    return flat_level


def scene(g, level):
    ids = g.Ids()
    spawn_island = level["islands"][0]
    objects = highland_environment(g, ids)
    x0, x1, z0, z1 = bounds(level)
    objects.append(g.obj(ids(), "Water", position=[(x0 + x1) / 2, -0.6, (z0 + z1) / 2], scale=[20, 1, 20],
                         components=[g.comp("MeshFilter", primitive="Plane"),
                                     g.comp("MeshRenderer", materials=["Materials/Water"])]))
    objects += [island(g, ids, level, i) for i in level["islands"]]
    for i in level["islands"]:
        objects += island_tiles(g, ids, level, i)
    objects += cliff_faces(g, ids, level)
    player_id = 1000
    cameras = g.camera(ids, player_id)
    cameras[0]["components"].append(g.comp("CameraWeatherFxController"))
    objects += cameras
    systems = g.level_systems(ids)
    systems[0]["components"] += [
        g.comp("EnvironmentController", defaultEnvironmentConfig=look_config(spawn_island["look"])),
        g.comp("LandscapeZoneLooks", looks=[{"zone": zone_config(i["key"]), "look": look_config(i["look"])}
                                            for i in level["islands"]])]
    objects += systems
    for z in level["zones"]:
        objects.append(on_island(g, level, g.zone(ids, z), z["on"], building=False))
    gen_highland_pit.dig(g, level, objects, zone_config)
    for f in level.get("factories", []):
        objects.append(placed(g, ids, level, f, g.factory(ids, f)))
    for s in level.get("spawners", []):
        objects.append(on_island(g, level, spawner(g, ids, s), s["on"], building=False))
    for d in level.get("devices", []):
        x, z = d["at"]
        # A generator's offer shows in the zone of its building.
        objects.append(on_island(g, level, g.obj(ids(), d["name"], template=d["template"], position=[x, 0, z]), d["on"],
                                 building=d.get("building", False)))
    for f in level.get("farms", []):
        objects.append(placed(g, ids, level, f, g.farm(ids, f)))
    for link in level["links"]:
        objects += LINKS[link["kind"]](g, ids, level, link)
    objects.append(on_island(g, level, g.main_construction(ids, level), level["main"]["on"]))
    objects += g.boost_offers(ids, level)
    sx, sz = level["spawn"]
    objects.append(g.obj(player_id, "Player", template="templates/Player", position=[sx, spawn_island["h"], sz],
                         components=[g.comp("InLandscapeZoneCharacter",
                                            landscapeZoneConfig=zone_config(spawn_island["key"]))]))
    objects.append(g.hud(ids))
    objects.append(g.level_ui(ids))
    pivot = g.finish_camera(level)
    objects.append(pivot)
    objects += g.intro(level)
    objects.append(g.upgrades_stand(ids, level))
    objects += g.swimmers(ids, level, player_id)
    arrow_id, arrow = g.destination_arrow(ids)
    objects.append(arrow)
    objects.append(g.quests(ids, arrow_id))
    return {"objects": objects}


def highland_environment(g, ids):
    """A cooler sky than the meadow's, and its fog."""
    objects = g.environment(ids)
    settings = objects[1]["components"][0]["fields"]
    settings.update(ambientLight="#66707c", fogColor="#d6e2ea", fogStartDistance=24, fogEndDistance=60,
                    skyTopColor="#3d78c4", skyHorizonColor="#d6e2ea")
    return objects


def write_levels(g):
    for look, fields in LOOKS.items():
        g.write(look_config(look) + ".json", {"type": "EnvironmentConfig", "fields": fields})
    keys = sorted({i["key"] for level in LEVELS for i in level["islands"]})
    for key in keys:
        g.write(zone_config(key) + ".json", {"type": "LandscapeZoneConfig"})
    ground_tile_assets(g)
    cliff_tile_assets(g)
    names = []
    for level in LEVELS:
        built = flat(level, g)
        g.write(f"scenes/{level['name']}.json", scene(g, built), one_object_a_line=True)
        g.write_level_assets(built, MUSIC)
        names.append("Levels/" + level["name"])
    return {"Name": "Highland", "Levels": names}
