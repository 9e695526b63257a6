#!/usr/bin/env python3
"""Writes the building levels of the first biome from the compact descriptions below (and, through gen_highland.py,
those of the second).

For each level it writes the scene (scenes/<Level>.json), the level asset (Levels/<Level>.json) and the layout
of its main construction (Patterns/<Level>Main.json), then lists the levels in Configs/LevelsWithBiomsConfig.
Run it from anywhere after changing a description: python3 resources/scenes/generate_levels.py
"""

import json
import math
import os
import struct
import sys
import zlib

import gen_grove
import gen_training
import gen_monster_zone
import gen_yard
import gen_boats
import gen_farm_rides
import gen_sleds
import gen_ropes
import gen_sites
import gen_zombies
import gen_after_build
import gen_highland
import gen_analytics

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GRASS = "#6fa84f"
SAND = "#e3d29b"
WATER = "#3f8fd0"
PATH = "#b59a6a"

# The camera stands above and behind the player at a fixed angle; a narrow portrait screen wants it high.
CAMERA_OFFSET = [0, 13, -9]
CAMERA_PITCH = 52
CAMERA_FOV = 60

# Ids of the objects of the start intro, the finish camera and the quest target camera, apart from the sequential ones.
FINISH_PIVOT_ID = 1100
FINISH_ORIGIN_ID = 1101
FINISH_CAMERA_ID = 1102
FINISH_CAMERA_COMPONENT_ID = 1103
INTRO_ID = 1200
INTRO_DIRECTOR_ID = 1201
INTRO_CAMERA_ID = 1202
QUEST_CAMERA_ID = 1300
QUEST_CAMERA_COMPONENT_ID = 1301
# The intro looks at the main construction, then flies to where the follow camera stands behind the player.
INTRO_HOLD = 1.0
INTRO_FLIGHT = 2.0
INTRO_PRIORITY = 50
QUEST_TARGET_PRIORITY = 40
# The finish camera looks down at the construction's centre from this pitch.
FINISH_PITCH = 35
PORTRAIT_ASPECT = 9 / 16


def house(width, depth, wall_height, wall, roof, frame=None, ridge=None, base=None):
    """Nodes of a house: a ring of walls (corners of `frame` and the bottom layer of `base` when given) with a door
    in the middle of the front wall (the side facing the camera), a flat roof over it and a ridge (of `ridge`, or
    the roof's kind) one block narrower on each side."""
    nodes = []
    door = {width // 2} if width % 2 else {width // 2 - 1, width // 2}
    for y in range(wall_height):
        for x in range(width):
            for z in range(depth):
                if 0 < x < width - 1 and 0 < z < depth - 1:
                    continue
                if z == 0 and x in door and y < 2:
                    continue
                corner = x in (0, width - 1) and z in (0, depth - 1)
                kind = base if base and y == 0 else frame if frame and corner else wall
                nodes.append((kind, x, y, z))
    for x in range(width):
        for z in range(depth):
            nodes.append((roof, x, wall_height, z))
    if width > 2:
        for x in range(1, width - 1):
            for z in range(depth):
                nodes.append((ridge or roof, x, wall_height + 1, z))
    return nodes


def tower(width, height, wall, top, frame=None, rim=None, door=False):
    """Nodes of a square tower: hollow walls (corners of `frame` when given, a door in the front when asked), a full
    top layer whose outer ring is of `rim` when given, and merlons on its corners."""
    nodes = []
    doorway = {width // 2} if width % 2 else {width // 2 - 1, width // 2}
    for y in range(height):
        for x in range(width):
            for z in range(width):
                if 0 < x < width - 1 and 0 < z < width - 1:
                    continue
                if door and z == 0 and x in doorway and y < 2:
                    continue
                corner = x in (0, width - 1) and z in (0, width - 1)
                nodes.append((frame if frame and corner else wall, x, y, z))
    for x in range(width):
        for z in range(width):
            ring = x in (0, width - 1) or z in (0, width - 1)
            nodes.append((rim if rim and ring else top, x, height, z))
    for x in (0, width - 1):
        for z in (0, width - 1):
            nodes.append((frame or top, x, height + 1, z))
    return nodes


# The music of the first biome's levels (a level may name its own under "music").
MUSIC = "Music/Meadow"

# Each level: the island's size, where the player starts, the mining zones (kind of each layer, bottom first),
# the factories (a recipe under Configs/Factories; input on the left, output on the right unless turned), the
# upgrade stand and the main construction with its nodes. Positions are on the island's ground, x to the right, z away from
# the camera.
LEVELS = [
    {
        "name": "Level1",
        "tutorial": True,  # the first level's guidance and its visit of the main construction
        "backpackOffer": [-2, -1],
        "stand": [2.5, -3.5],
        "quests_reward": 150,  # a whole share for each of its quests
        "island": [16, 20],
        "spawn": [0, -5],
        "zones": [
            {"name": "Stone Zone", "at": [-6, -2], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]},
        ],
        "main": {"name": "Stone Hut", "at": [3, 5], "nodes": house(4, 3, 2, "Stone", "Stone")},
    },
    {
        "name": "Level2",
        "pigOffer": [5, -6],
        "backpackOffer": [2, -3],
        "stand": [2, -4.5],
        "blacksmith": [-8, -9.5],
        "quests_reward": 192,  # a whole share for each of its quests
        "island": [20, 24],
        "spawn": [0, -7],
        "zones": [
            {"name": "Wood Zone", "at": [-6, -1], "size": [3, 4], "layers": ["Wood", "Wood", "Wood"]},
            {"name": "Stone Zone", "at": [5, -1], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]},
        ],
        "factories": [{"name": "Sawmill", "at": [-4, -6], "site": True}],
        "main": {"name": "Cabin", "at": [0, 6],
                 "nodes": house(5, 4, 2, "Planks", "Planks", frame="Wood", ridge="Wood", base="Stone")},
    },
    {
        "name": "Level3",
        "pigOffer": [-2, -5],
        "backpackOffer": [0, -3],
        "stand": [1.5, -5],
        "quests_reward": 144,  # a whole share for each of its quests
        "island": [24, 28],
        "spawn": [0, -9],
        "zones": [
            {"name": "Wood Zone", "at": [-8, -3], "size": [4, 4], "layers": ["Wood", "Wood", "Wood"]},
            {"name": "Stone Zone", "at": [7, -3], "size": [4, 3], "layers": ["Stone", "Stone", "Stone"]},
            {"name": "Mixed Zone", "at": [-7, 6], "size": [3, 3], "layers": ["Stone", "Wood", "Wood"]},
        ],
        "factories": [{"name": "Sawmill", "at": [-5, -7], "site": True},
                      {"name": "Kiln", "at": [5, -7], "turned": True, "site": True}],
        "main": {"name": "Brick House", "at": [2, 7],
                 "nodes": house(6, 4, 3, "Brick", "Planks", frame="Stone", ridge="Wood", base="Stone")},
    },
    {
        "name": "Level4",
        "pigOffer": [3, -10],
        "backpackOffer": [0, -4],
        "stand": [1.5, -9],
        "quests_reward": 171,  # a whole share for each of its quests
        "island": [28, 32],
        "spawn": [0, -11],
        "zones": [
            {"name": "Wood Zone", "at": [-10, -4], "size": [4, 5], "layers": ["Wood", "Wood", "Wood"]},
            {"name": "Stone Zone", "at": [9, -4], "size": [4, 4], "layers": ["Stone", "Stone", "Stone"]},
            {"name": "North Stone Zone", "at": [9, 8], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]},
        ],
        "factories": [{"name": "Sawmill", "at": [-5, -9], "site": True},
                      {"name": "Carpentry", "at": [4, -6]}],
        "main": {"name": "Watch Tower", "at": [-1, 8],
                 "nodes": tower(5, 4, "Stone", "Planks", frame="Wood", rim="Stairs", door=True)},
    },
]


def obj(oid, name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    o = {"name": name} if oid is None else {"id": oid, "name": name}
    o.update(extra)
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(ctype, cid=None, **fields):
    c = {"type": ctype}
    if cid is not None:
        c["id"] = cid
    if fields:
        c["fields"] = fields
    return c


def cube(color):
    """A cube of one colour, drawn from the atlas's plain cell with the other blocks."""
    return [comp("MeshFilter", primitive="Cube"), comp("MeshRenderer", materials=["Materials/Plain"], color=color)]


class Ids:
    def __init__(self):
        self.next = 1

    def __call__(self):
        self.next += 1
        return self.next - 1


def environment(ids):
    return [
        obj(ids(), "[InGameContext]", components=[comp("InGameContextInitializer")]),
        obj(ids(), "Environment", components=[
            comp("SceneRenderSettings", ambientLight="#6a7480", fog=True, fogColor="#cfe3f2", fogStartDistance=22,
                 fogEndDistance=55, skyTopColor="#4a8ee0", skyHorizonColor="#cfe3f2")]),
        obj(ids(), "Sun", rotation=[50, -30, 0],
            components=[comp("Light", type="Directional", color="#fff4e0", intensity=1, shadows="Soft")]),
    ]


def ground(ids, level):
    width, depth = level["island"]
    return [
        obj(ids(), "Water", position=[0, -0.6, 0], scale=[20, 1, 20],
            components=[comp("MeshFilter", primitive="Plane"), comp("MeshRenderer", materials=["Materials/Water"])]),
        obj(ids(), "Beach", position=[0, -0.55, 0], scale=[width + 2, 1, depth + 2], components=cube(SAND)),
        obj(ids(), "Ground", position=[0, -0.5, 0], scale=[width, 1, depth],
            components=[comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1])] + ground_navigation()),
    ]


def ground_navigation():
    """The island's top is walkable navigation: a character that falls off is brought back onto it."""
    return [comp("NavMeshBoxSource", center=[0, 0, 0], size=[1, 1, 1])]


def camera(ids, player_id):
    spawn_camera = {"priority": 10, "follow": {"ref": player_id}, "followOffset": CAMERA_OFFSET,
                    "followDamping": 0.3}
    return [
        obj(ids(), "Main Camera", tag="MainCamera", rotation=[CAMERA_PITCH, 0, 0], components=[
            comp("Camera", fieldOfView=CAMERA_FOV, clearFlags="Skybox", farClipPlane=120),
            comp("CameraBrain", blendTime=0), comp("PlayerOccluderFade")]),
        obj(ids(), "Level Camera", rotation=[CAMERA_PITCH, 0, 0], components=[
            comp("VirtualCamera", **spawn_camera),
            comp("InGameMainCamera", followOffset=CAMERA_OFFSET)]),
    ]


def level_systems(ids):
    return [
        obj(ids(), "[InGameController]",
            components=[comp("InGameController"), comp("FinishingController", finishBoardDelay=2,
                                                                  finishCamera={"ref": FINISH_CAMERA_COMPONENT_ID})]),
        obj(ids(), "ThingsPositionManager", template="templates/Things/ThingsPositionManager"),
        obj(ids(), "[Economy]", components=[comp("DropItemController"), comp("MiningController")]),
    ]


def player(pid, level):
    x, z = level["spawn"]
    return obj(pid, "Player", template="templates/Player", position=[x, 0, z])


def hud(ids):
    canvas = ids()
    infos = ids()
    joystick = obj(ids(), "Joystick", template="templates/Joystick")
    overlay = ids()
    return obj(canvas, "[LevelCanvas]", components=[
        comp("RectTransform"), comp("Canvas"),
        comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5)],
        children=[infos_panel(infos, overlay), joystick, joystick_overlay(overlay)])


def infos_panel(oid, overlay):
    """The layer of widgets that float over world objects, under the joystick; widgets with buttons go to the
    overlay above it, so a tap on them is not taken for a drag."""
    return obj(oid, "ObjectInfos", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        comp("UiObjectInfosPanel", joystickOverlayTransform={"ref": overlay})])


def joystick_overlay(oid):
    return obj(oid, "ObjectInfosOverJoystick", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])])


def upgrades_stand(ids, level):
    """The stand whose world button opens the upgrade panel, beside the way from the start."""
    x, z = level["stand"]
    return obj(ids(), "UpgradesStand", template="templates/UpgradesStand", position=[x, 0, z], rotation=[0, 180, 0])


def blacksmith_stand(ids, level):
    """The blacksmith's forge, whose panel opens while the player is near it, in a corner away from the ways."""
    x, z = level["blacksmith"]
    return obj(ids(), "BlacksmithStand", template="templates/BlacksmithStand", position=[x, 0, z], rotation=[0, 180, 0])


def boost_offers(ids, level):
    """The bigger-backpack offer, on the way from the player's start to the main construction, and the pig."""
    x, z = level["backpackOffer"]
    offers = [obj(ids(), "BackpackOffer", template="templates/Boosts/BackpackOffer", position=[x, 0, z])]
    if "pigOffer" in level:
        offers.append(pig_offer(ids, level))
    return offers


def pig_offer(ids, level):
    """The riding pig's home; it walks on the island's navigation (the ground's source)."""
    x, z = level["pigOffer"]
    return obj(ids(), "PigOffer", template="templates/Boosts/PigOffer", position=[x, 0, z])


def level_ui(ids):
    return obj(ids(), "[LevelUI]", template="templates/ui/LevelUI")


def zone(ids, z):
    x0, z0 = z["at"]
    w, d = z["size"]
    layers = [{"FillRate": 1, "ThingsDatas": [{"ThingConfig": "Things/" + kind, "Weight": 1}]} for kind in z["layers"]]
    return obj(ids(), z["name"], position=[x0, 0, z0], components=[
        comp("SpawnZoneBounds", cellSize=1, spawnBoundsCenter=[w / 2, 0, d / 2], spawnBoundsExtents=[w / 2, 0, d / 2]),
        comp("MiningZoneSolid", autoRespawn=True, levelsGenerationDatas=layers, dropRadius=1),
    ])


def recipe_kinds(recipe):
    """The first input and output kinds of a factory recipe, as thing names (Stone, Brick...)."""
    with open(os.path.join(RESOURCES, "Configs", "Factories", recipe + ".json"), encoding="utf-8") as f:
        fields = json.load(f)["fields"]
    return fields["InInfos"][0]["Thing"].split("/")[-1], fields["OutInfos"][0]["Thing"].split("/")[-1]


def block(name, material, position, scale):
    return obj(None, name, position=position, scale=scale, components=[
        comp("MeshFilter", primitive="Cube"), comp("MeshRenderer", materials=["Materials/Things/" + material])])


def factory(ids, f):
    """A factory from the template with its recipe, and a look that tells what it takes and makes: walls of its
    input, a roof of its output and a pad of each under its input and output triggers."""
    x, z = f["at"]
    kind_in, kind_out = recipe_kinds(f["name"])
    return obj(ids(), f["name"], template="templates/Factories/Factory", position=[x, 0, z],
               rotation=[0, 180, 0] if f.get("turned") else None, components=[
                   comp("Building", defaultBuildingName=f["name"]),
                   comp("FactoryController", factoryConfig="Configs/Factories/" + f["name"])],
               children=[
                   block("Walls", kind_in, [0, 0.6, 0], [1.8, 1.2, 1.6]),
                   block("Roof", kind_out, [0, 1.35, 0], [2.1, 0.3, 1.9]),
                   block("InPad", kind_in, [-2, 0.02, 0], [1.8, 0.04, 1.8]),
                   block("OutPad", kind_out, [2, 0.02, 0], [1.8, 0.04, 1.8]),
               ])


def farm(ids, f):
    """A farm from the template; its worker gathers the farm's kind in the zones around it."""
    x, z = f["at"]
    return obj(ids(), f["name"], template="templates/Farms/Farm", position=[x, 0, z])


def pattern_nodes(nodes):
    width = max(n[1] for n in nodes) + 1
    depth = max(n[3] for n in nodes) + 1
    # Centred on the site's object: node x, z from -size/2, block centres half a unit above their layer.
    return [{"Thing": "Things/" + kind, "Position": [x - (width - 1) / 2, y + 0.5, z - (depth - 1) / 2]}
            for kind, x, y, z in nodes]


def main_construction(ids, level):
    """The site: the builder fits the pattern, its blocking box and its delivery trigger to the level's layout."""
    main = level["main"]
    x, z = main["at"]
    root, pattern, trigger, blocking, info_target = ids(), ids(), ids(), ids(), ids()
    return obj(root, main["name"], position=[x, 0, z], components=[
        comp("Building", defaultBuildingName=main["name"]),
        comp("MainConstructionBuilder", pattern={"ref": pattern}, collider={"ref": blocking}, trigerBorderSize=1,
             cornerPrefab="templates/Construction/BorderCorner", edgePrefab="templates/Construction/BorderEdge",
             standPrefab="templates/Construction/Stand", additionalZoom=1),
        comp("UiThingsPatternInfo", targetPattern={"ref": pattern}, elementPrefab="templates/ui/ThingsPatternInfo",
             targetTransform={"ref": info_target}),
    ], children=[
        obj(info_target, "InfoTarget"),
        obj(ids(), "Pattern", components=[
            comp("ThingsPattern", pattern, triggerCollider={"ref": trigger}, customSaveName=level["name"] + "Main")]),
        obj(ids(), "Blocking", components=[comp("BoxCollider", blocking)]),
        obj(ids(), "Delivery", components=[comp("BoxCollider", trigger, isTrigger=True)]),
    ])


def construction_size(level):
    nodes = level["main"]["nodes"]
    return [max(n[1] for n in nodes) + 1, max(n[2] for n in nodes) + 1, max(n[3] for n in nodes) + 1]


def finish_camera(level):
    """The pivot stands at the construction's centre when the level ends; the camera hangs behind its origin, far
    enough back for the whole construction to fit the view."""
    width, height, depth = construction_size(level)
    radius = 0.5 * math.sqrt(width * width + height * height + depth * depth)
    # The portrait screen is narrower than it is high: its horizontal view decides.
    half_width_view = math.atan(math.tan(math.radians(CAMERA_FOV / 2)) * PORTRAIT_ASPECT)
    distance = round(radius / math.tan(half_width_view) * 1.1 + 1, 2)
    return obj(FINISH_PIVOT_ID, "Finish Camera Pivot", components=[
        comp("FinishCameraController", invisibleCameraOrigin={"ref": FINISH_ORIGIN_ID})], children=[
        obj(FINISH_ORIGIN_ID, "Origin", rotation=[FINISH_PITCH, 0, 0], children=[
            obj(FINISH_CAMERA_ID, "Finish Camera", position=[0, 0, -distance], components=[
                comp("VirtualCamera", FINISH_CAMERA_COMPONENT_ID, priority=0, followDamping=0)])])])


def intro_poses(level):
    """Where the intro camera starts (above the front of the construction) and ends (the follow camera's pose)."""
    x, z = level["main"]["at"]
    _, height, depth = construction_size(level)
    back = CAMERA_OFFSET[2] - depth / 2
    start = [x, height / 2 + CAMERA_OFFSET[1] * 0.6, z + back * 0.6]
    sx, sz = level["spawn"]
    end = [sx + CAMERA_OFFSET[0], CAMERA_OFFSET[1], sz + CAMERA_OFFSET[2]]
    return start, end


def intro_assets(level):
    """The intro's clip (the camera's flight) and its timeline (the camera live for the flight)."""
    start, end = intro_poses(level)
    middle = [(a + b) / 2 for a, b in zip(start, end)]
    middle[1] += 3
    length = INTRO_HOLD + INTRO_FLIGHT
    clip = {"type": "AnimationClip", "fields": {"name": level["name"] + "Intro", "length": length, "curves": [
        {"path": "", "property": "position", "keys": [
            {"time": 0, "value": start}, {"time": INTRO_HOLD, "value": start},
            {"time": INTRO_HOLD + INTRO_FLIGHT / 2, "value": middle}, {"time": length, "value": end}]},
        {"path": "", "property": "rotation", "keys": [
            {"time": 0, "value": [CAMERA_PITCH - 10, 0, 0]}, {"time": INTRO_HOLD, "value": [CAMERA_PITCH - 10, 0, 0]},
            {"time": length, "value": [CAMERA_PITCH, 0, 0]}]}]}}
    timeline = {"type": "TimelineAsset", "fields": {"duration": length, "tracks": [
        {"type": "ActivationTrack", "name": "Camera", "fields": {"postPlaybackState": "Inactive"},
         "clips": [{"start": 0, "duration": length}]},
        {"type": "AnimationTrack", "name": "Flight", "clips": [{"start": 0, "duration": length, "asset": {
            "type": "AnimationPlayableAsset", "fields": {"clip": f"Animations/{level['name']}Intro"}}}]}]}}
    return clip, timeline


def intro(level):
    start, _ = intro_poses(level)
    return [
        obj(INTRO_CAMERA_ID, "Intro Camera", active=False, position=start, rotation=[CAMERA_PITCH - 10, 0, 0],
            components=[comp("VirtualCamera", priority=INTRO_PRIORITY, followDamping=0)]),
        obj(INTRO_ID, "[StartIntro]", components=[
            comp("PlayableDirector", INTRO_DIRECTOR_ID, playableAsset=f"Timelines/{level['name']}Intro",
                 playOnAwake=False, bindings=[{"track": "Camera", "target": {"ref": INTRO_CAMERA_ID}},
                                              {"track": "Flight", "target": {"ref": INTRO_CAMERA_ID}}]),
            comp("StartIntroController", introTimeline={"ref": INTRO_DIRECTOR_ID})]),
    ]


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def tile_picture(level):
    """One pixel a ground tile, rows from the beach's south edge: grass, sand on the island's rim and the beach
    round it, and paths from the spawn to every zone, factory and the main construction."""
    width, depth = level["island"][0] + 2, level["island"][1] + 2
    grid = [[GRASS] * width for _ in range(depth)]

    def cell(x, z):
        return int(math.floor(x + width / 2)), int(math.floor(z + depth / 2))

    def lay(x, z, colour):
        cx, cz = cell(x, z)
        if 1 < cx < width - 2 and 1 < cz < depth - 2:
            grid[cz][cx] = colour

    sx, sz = level["spawn"]
    targets = [(z["at"][0] + z["size"][0] / 2, z["at"][1] - 0.5) for z in level["zones"]]
    targets += [tuple(f["at"]) for f in level.get("factories", [])]
    targets.append(tuple(level["main"]["at"]))
    for tx, tz in targets:
        step = 1 if tz >= sz else -1
        # From the tile in front of the spawn, so the player starts on grass.
        for z in range(int(sz) + step, int(tz) + step, step):
            lay(sx, z, PATH)
        step = 1 if tx >= sx else -1
        for x in range(int(sx), int(tx) + step, step):
            lay(x, tz, PATH)
    for z in range(depth):
        for x in range(width):
            if min(x, z, width - 1 - x, depth - 1 - z) < 2:
                grid[z][x] = SAND
    return grid


def write_png(relative, grid):
    """grid rows from the bottom of the picture up."""
    rows = [b"\x00" + bytes(c for colour in row for c in hex_rgb(colour) + (255,)) for row in reversed(grid)]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(grid[0]), len(grid), 8, 6, 0, 0, 0)
    path = os.path.join(RESOURCES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


def ground_tiles(ids, level):
    """The ground's tiles, laid from the level's tile picture; the grid is centred half a tile before the object."""
    options = [{"ObjectForColoring": "templates/Tiles/" + name, "Color": colour}
               for name, colour in (("Grass", GRASS), ("Path", PATH), ("Sand", SAND))]
    return obj(ids(), "Ground Tiles", position=[0.5, 0, 0.5], components=[
        comp("TileSetController"),
        comp("TileSetColorGeneration", objects=options, images=[f"Textures/Tiles/{level['name']}"], tileSize=[1, 1])])


def swimmers(ids, level, player_id):
    """Schools of fish kept round the player just out of view, and jellyfish off each shore, under the clear water."""
    width, depth = level["island"]
    kinds = [{"GroupsOnScreen": 3, "XOfsset": [2, 5], "ZOfsset": [2, 5], "YBorder": [-1.1, -0.8], "Speed": [0.8, 1.6],
              "LookAtOffset": [-40, 40], "AvailableGroups": ["templates/Swimmers/FishSchool",
                                                             "templates/Swimmers/FishPair"]}]
    objects = [obj(ids(), "Swimmers", components=[
        comp("MovingGroupController", characterTransform={"ref": player_id}, groups=kinds)])]
    x, z = width / 2 + 2.5, depth / 2 + 2.5
    for n, (jx, jz) in enumerate([(-x, -z / 3), (x, z / 4), (-x / 2, z), (x / 3, -z)]):
        objects.append(obj(ids(), f"Jellyfish {n + 1}", template="templates/Swimmers/Jellyfish",
                           position=[jx, -1.6 - 0.2 * (n % 2), jz]))
    return objects
def quests(ids, arrow_id=None):
    """The level's quest owner: its chains start at the delivery builder, which puts the collect quests (and, for
    a factory's product, the collect quests of its inputs) in front of each delivery to the main construction."""
    fields = {"lockOnTargetTime": 1, "questsGenerator": {"initialQuestConfig": "Configs/Quests/PutResourcesOnMainBuilding"},
              "questTargetCamera": {"ref": QUEST_CAMERA_COMPONENT_ID}}
    if arrow_id is not None:
        fields["arrow"] = {"ref": arrow_id}
    # Shows a quest's target as the follow camera shows the player, over it while it is live.
    target_camera = obj(QUEST_CAMERA_ID, "Quest Target Camera", active=False, rotation=[CAMERA_PITCH, 0, 0], components=[
        comp("VirtualCamera", QUEST_CAMERA_COMPONENT_ID, priority=QUEST_TARGET_PRIORITY, followOffset=CAMERA_OFFSET,
             followDamping=0)])
    return obj(ids(), "[Quests]", components=[comp("QuestsController", **fields)], children=[target_camera])


def destination_arrow(ids):
    """The arrow lying at the player's feet toward the active quest's target: a flat sprite, tip forward."""
    arrow_id, sprite_id = ids(), ids()
    sprite = obj(None, "Sprite", position=[0, 0, 0.9], rotation=[90, 0, 0], components=[
        comp("SpriteRenderer", sprite_id, sprite="Sprites/Arrow", pixelsPerUnit=160, color="#ffe066")])
    return arrow_id, obj(arrow_id, "[DestinationArrow]", components=[
        comp("DestinationArrow", selfSprite={"ref": sprite_id}, showEase=[[0, 0], [0.7, 1.15], [1, 1]])],
        children=[sprite])


def first_tutorial(ids, level, arrow_id):
    """The first level's guidance; its camera frames the main construction as the follow camera frames the player."""
    x, z = level["main"]["at"]
    camera_id = ids()
    return [
        obj(camera_id, "Main Building Camera", active=False,
            position=[x + CAMERA_OFFSET[0], CAMERA_OFFSET[1], z + CAMERA_OFFSET[2]], rotation=[CAMERA_PITCH, 0, 0],
            components=[comp("VirtualCamera", priority=INTRO_PRIORITY, followDamping=0)]),
        obj(ids(), "[FirstTutorial]", components=[
            comp("FirstTutorialController", destinationArrow={"ref": arrow_id}, mainBuildingCamera={"ref": camera_id})]),
    ]


def scene(level):
    ids = Ids()
    objects = environment(ids)
    objects += ground(ids, level)
    player_id = 1000
    objects += camera(ids, player_id)
    objects += level_systems(ids)
    for z in level["zones"]:
        objects.append(zone(ids, z))
    for f in level.get("factories", []):
        made = factory(ids, f)
        objects.append(gen_sites.factory_site(ids, level, f, made) if f.get("site") else made)
        gen_after_build.attach(ids, level, f, objects[-1])
    for f in level.get("farms", []):
        objects.append(farm(ids, f))
    objects.append(main_construction(ids, level))
    objects += boost_offers(ids, level)
    objects.append(player(player_id, level))
    objects.append(hud(ids))
    objects.append(level_ui(ids))
    objects.append(finish_camera(level))
    objects += intro(level)
    if "stand" in level:
        objects.append(upgrades_stand(ids, level))
    objects.append(ground_tiles(ids, level))
    objects += swimmers(ids, level, player_id)
    arrow_id, arrow = destination_arrow(ids)
    objects.append(arrow)
    objects.append(quests(ids, arrow_id))
    if level.get("tutorial"):
        objects += first_tutorial(ids, level, arrow_id)
    if "blacksmith" in level:
        objects.append(blacksmith_stand(ids, level))
    return {"objects": objects}


def write_text(relative, text):
    path = os.path.join(RESOURCES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write(relative, document, one_object_a_line=False):
    if one_object_a_line:
        write_text(relative, '{"objects": [\n' + ",\n".join("  " + json.dumps(o) for o in document["objects"]) + "\n]}\n")
    else:
        write_text(relative, json.dumps(document, indent=1) + "\n")


# The test level of two terraces: a lower meadow in the rain and an upper snowfield, joined by stairs, a teleport
# pair and an elevator. Each side has its own look, which the teleport switches. Played with --scene Terraces.
TERRACE_HEIGHT = 3
TERRACE_FACE_Z = 2
LOWER_ZONE = "Configs/Landscape/TerracesLower"
UPPER_ZONE = "Configs/Landscape/TerracesUpper"
LOWER_LOOK = "Configs/Environment/TerracesLower"
UPPER_LOOK = "Configs/Environment/TerracesUpper"
SNOW = "#e9eef2"
CLIMB_SOUND = "Sounds/Climb"
STAIRS_WOOD = "#8a5a2b"
TELEPORT_PAD = "#8c52d9"
ELEVATOR_CABIN = "#9aa3ad"
ROPE_PULLEY = "#c9b037"


def connector_building(oid, name, position, zone_config, children):
    return obj(oid, name, position=position, components=[
        comp("Building", defaultBuildingName=name), comp("InLandscapeZoneBuilding", landscapeZoneConfig=zone_config)],
        children=children)


def end_trigger(center):
    return comp("BoxCollider", isTrigger=True, center=center, size=[1.8, 1.8, 1.2])


def terraces_stairs(ids, x):
    """A ladder against the upper terrace's face: the climb goes straight up, the top end faces +z."""
    h, face = TERRACE_HEIGHT, TERRACE_FACE_Z
    top, bottom = ids(), ids()
    rungs = [obj(None, f"Rung{i}", position=[0, -0.5 + (i + 0.5) / 6, -0.6], scale=[1, 0.03, 0.4],
                 components=cube(STAIRS_WOOD)) for i in range(6)]
    return connector_building(ids(), "Stairs", [x, 0, 0], LOWER_ZONE, [
        obj(ids(), "Ladder", position=[0, h / 2, face - 0.25], scale=[1.4, h, 0.5], components=cube(STAIRS_WOOD) + [
            comp("Stairs", topTransform={"ref": top}, bottomTransform={"ref": bottom}, offset=0.5,
                 climbSound=CLIMB_SOUND)],
            children=rungs),
        obj(top, "Top", position=[0, h, face - 0.5], components=[
            comp("StairsComponent", onExitLandscapeZone=UPPER_ZONE), end_trigger([0, 0.9, 1.6])]),
        obj(bottom, "Bottom", position=[0, 0, face - 1], components=[
            comp("StairsComponent", onExitLandscapeZone=LOWER_ZONE), end_trigger([0, 0.9, -1.4])]),
    ])


def terraces_teleport(ids, oid, name, position, zone_config, look, pair, out):
    out_id = ids()
    return connector_building(ids(), name + " Building", position, zone_config, [
        obj(oid, name, components=[
            comp("BoxCollider", isTrigger=True, center=[0, 0.6, 0], size=[1.2, 1.2, 1.2]),
            comp("Teleport", teleportTo={"ref": pair}, myOutPosition={"ref": out_id}, environmentConfig=look,
                 teleportFxPref="templates/Particles/TeleportFlash", TeleportSoundConfig="Sounds/Teleport")],
            children=[obj(None, "Pad", position=[0, 0.05, 0], scale=[1.4, 0.1, 1.4], components=cube(TELEPORT_PAD)),
                      obj(None, "Glow", position=[0, 1.2, 0], scale=[0.3, 0.3, 0.3],
                          components=[comp("MeshFilter", primitive="Sphere"),
                                      comp("MeshRenderer", color=TELEPORT_PAD)])]),
        obj(out_id, "Out", position=out),
    ])


def terraces_elevator(ids, oid, name, position, zone_config, exit_id, up):
    cabin, zone_id = ids(), ids()
    return connector_building(ids(), name + " Building", position, zone_config, [
        obj(oid, name, components=[comp("ElevatorController", exitElevator={"ref": exit_id}, moveToUp=up,
                                        movablePart={"ref": cabin}, elevatorEnterZone={"ref": zone_id},
                                        rideSound="Sounds/ElevatorRide")]),
        obj(cabin, "Cabin", position=[0, 0.1, 0], scale=[1.6, 0.2, 1.6], components=cube(ELEVATOR_CABIN)),
        obj(None, "EnterZone", position=[0, 0.9, 0], components=[
            comp("BoxCollider", isTrigger=True, size=[1.2, 1.6, 1.2]), comp("ElevatorTriggerZone", zone_id)]),
    ])


def terraces_rope_ride(ids, x, top_z=9, bottom_z=-4, h=TERRACE_HEIGHT, upper=UPPER_ZONE, lower=LOWER_ZONE,
                       look="Wooden"):
    """A one-way rope ride from the upper terrace's back down over the face to the meadow, riders facing -z."""
    run = top_z - bottom_z
    controller, rope, pulley = ids(), ids(), ids()
    start, start_attach, start_on, finish, climb_off, rolled_exit = ids(), ids(), ids(), ids(), ids(), ids()
    exit_part, exit_attach, exit_on = ids(), ids(), ids()
    wheel, sparks, source, receiver = ids(), ids(), ids(), ids()

    def end(pid, name, at, use, attach, attach_y, children, **fields):
        return obj(pid, name, position=at, rotation=[0, 180, 0], components=[
            comp("BoxCollider", isTrigger=True, center=[0, 0.9, 0], size=[1.4, 1.8, 1.4]),
            comp("BungiePart", use=use, bungie={"ref": controller}, lineAttachmentPoint={"ref": attach}, **fields)],
            children=[obj(attach, "Attach", position=[0, attach_y, 0])] + children)

    # The end's children are in its own turned space: +z there runs down the rope.
    top = end(start, "Top End", [0, 0, 0], True, start_attach, 4.2, [
        obj(start_on, "OnRope", position=[0, 2.3, 0]),
        obj(finish, "Finish", position=[0, 1.2 - h, run - 0.8]),
        obj(rolled_exit, "PulleyExit", position=[0, 3.1 - h, run - 0.8]),
        obj(climb_off, "ClimbOff", position=[0, 0.05 - h, run + 1.5])],
        startTransform={"ref": start_on}, finishTransform={"ref": finish}, climbOffPosition={"ref": climb_off},
        RolledExitTransform={"ref": rolled_exit}, metersPerSecond=5, movingCurve=[[0, 0, 0, 0], [1, 1, 0, 0]])
    bottom = end(exit_part, "Bottom End", [0, -h, -run], False, exit_attach, 3.2, [
        obj(exit_on, "OnRope", position=[0, 1.2, 0])], startTransform={"ref": exit_on})
    return connector_building(ids(), "Rope Ride", [x, h, top_z], upper, [
        obj(controller, "Rope Ride", components=gen_ropes.sound_receiver(source, receiver) + [
            comp("BungieController", exitZoneConfig=lower, climbOffTime=0.6, startBungie={"ref": start},
                 exitBungie={"ref": exit_part}, rolledParts=[{"ref": pulley}], line={"ref": rope},
                 soundReceiver={"ref": receiver}, soundLoop=gen_ropes.SLIDE_SOUND, stopSound=gen_ropes.STOP_SOUND,
                 bungieType=look, visuals=gen_ropes.visuals())]),
        obj(rope, "Rope", components=[comp("LineRenderer", startColor="#ffffff", endColor="#ffffff")]),
        obj(pulley, "Pulley", components=[
            comp("RolledBungiePart", visual={"ref": wheel}, bungieSparks=[{"ref": sparks}])], children=[
            obj(wheel, "Wheel", position=[0, -0.15, 0], scale=[0.35, 0.35, 0.35], components=cube(ROPE_PULLEY)),
            gen_ropes.sparks(sparks)]),
        top,
        bottom,
    ])


def terraces_camera_zone(ids, at, size, camera_at, camera_rotation):
    """A trigger area that shows its own camera while the player stands in it."""
    camera_id, zone_id = ids(), ids()
    return obj(zone_id, "Camera Zone", position=at, components=[
        comp("BoxCollider", isTrigger=True, center=[0, size[1] / 2, 0], size=size),
        comp("CameraZone", camera={"ref": camera_id}, priority=20, triggerCollider={"ref": zone_id})], children=[
        obj(camera_id, "Zone Camera", position=camera_at, rotation=camera_rotation,
            components=[comp("VirtualCamera", priority=0)])])


def terraces_scene():
    ids = Ids()
    h = TERRACE_HEIGHT
    objects = environment(ids)
    objects += [
        obj(ids(), "Water", position=[0, -0.6, 0], scale=[20, 1, 20],
            components=[comp("MeshFilter", primitive="Plane"), comp("MeshRenderer", color=WATER)]),
        obj(ids(), "Lower Terrace", position=[0, -0.5, 0], scale=[24, 1, 28],
            components=cube(GRASS) + [comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1])]),
        obj(ids(), "Upper Terrace", position=[0, h / 2, 8], scale=[24, h, 12],
            components=cube(SNOW) + [comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1])]),
    ]
    player_id = 1000
    cameras = camera(ids, player_id)
    cameras[0]["components"].append(comp("CameraWeatherFxController"))
    objects += cameras
    objects += [
        obj(ids(), "[InGameController]", components=[
            comp("InGameController"), comp("EnvironmentController", defaultEnvironmentConfig=LOWER_LOOK)]),
        obj(ids(), "ThingsPositionManager", template="templates/Things/ThingsPositionManager"),
        obj(ids(), "[Economy]", components=[comp("DropItemController"), comp("MiningController")]),
        zone(ids, {"name": "Stone Zone", "at": [-10, -9], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]}),
        terraces_stairs(ids, -5),
        terraces_teleport(ids, 1300, "Lower Teleport", [6, 0, -3], LOWER_ZONE, LOWER_LOOK, 1301, [0, 0, -2.5]),
        terraces_teleport(ids, 1301, "Upper Teleport", [6, h, 8], UPPER_ZONE, UPPER_LOOK, 1300, [0, 0, -2.5]),
        terraces_elevator(ids, 1302, "Lower Elevator", [0, 0, 0.9], LOWER_ZONE, 1303, True),
        terraces_elevator(ids, 1303, "Upper Elevator", [0, h, 3.1], UPPER_ZONE, 1302, False),
        terraces_rope_ride(ids, -9),
        # The meadow under the rope is seen from the side, the rope running down to the landing.
        terraces_camera_zone(ids, [-9, 0, -5.5], [4, 3, 3], [12, 4, 4.5], [17, -111, 0]),
        *gen_boats.terraces_lake(ids),
        gen_sleds.terraces_sled_hill(ids),
        obj(player_id, "Player", template="templates/Player", position=[0, 0, -6],
            components=[comp("InLandscapeZoneCharacter", landscapeZoneConfig=LOWER_ZONE)]),
        hud(ids),
        level_ui(ids),
    ]
    return {"objects": objects}


def write_terraces():
    write("scenes/Terraces.json", terraces_scene(), one_object_a_line=True)
    gen_boats.write_lake()
    gen_sleds.write_sled_hill()
    gen_ropes.write_looks()
    for zone_config in (LOWER_ZONE, UPPER_ZONE):
        write(zone_config + ".json", {"type": "LandscapeZoneConfig"})


# The test level of a pit: a 4 x 4 hole three layers deep in a meadow, filled with blocks that hang below the
# ground's top, with a ladder against its near wall that the pit places at start. Played with --scene Pits.
PIT_SIZE = 4
PIT_DEPTH = 3
PIT_STRIP = 1  # the strip between the last points and the far wall, where the ladder stands
EARTH = "#8b6a45"


def pit_stairs_template():
    """A ladder for the pit's far wall, climbing toward +z as the climbing mode wants it; both ends keep the
    climber's zone."""
    h = PIT_DEPTH
    rungs = [obj(None, f"Rung{i}", position=[0, -0.5 + (i + 0.5) / 6, -0.6], scale=[1, 0.03, 0.4],
                 components=cube(STAIRS_WOOD)) for i in range(6)]
    flight = obj(2, "Flight", children=[
        obj(3, "Ladder", position=[0, h / 2, -0.25], scale=[1.4, h, 0.5], components=cube(STAIRS_WOOD) + [
            comp("Stairs", topTransform={"ref": 4}, bottomTransform={"ref": 5}, offset=0.5, climbSound=CLIMB_SOUND)], children=rungs),
        obj(4, "Top", position=[0, h, -0.5], components=[comp("StairsComponent"), end_trigger([0, 0.9, 1.6])]),
        obj(5, "Bottom", position=[0, 0, -1], components=[comp("StairsComponent"), end_trigger([0, 0.9, -1.4])]),
    ])
    return {"object": obj(1, "PitStairs", children=[flight])}


def pit_ground(ids):
    """Earth round the hole, its top at 0, and a floor under the pit's last layer."""
    n, d, strip = PIT_SIZE, PIT_DEPTH + 1, PIT_STRIP
    w = 24

    def slab(name, x0, x1, z0, z1, bottom=-d, top=0):
        # the ground round the hole is walkable, for the farm's worker
        return obj(ids(), name, position=[(x0 + x1) / 2, (bottom + top) / 2, (z0 + z1) / 2],
                   scale=[x1 - x0, top - bottom, z1 - z0],
                   components=cube(GRASS if top == 0 else EARTH) + [comp("BoxCollider", size=[1, 1, 1])]
                   + (ground_navigation() if top == 0 else []))
    return [
        slab("Ground West", -w / 2, 0, -w / 2, w / 2),
        slab("Ground East", n, w / 2, -w / 2, w / 2),
        slab("Ground South", 0, n, -w / 2, 0),
        slab("Ground North", 0, n, n + strip, w / 2),
        slab("Pit Floor", 0, n, 0, n + strip, top=-PIT_DEPTH),
    ]


def pit_zone(ids):
    stairs = ids()
    layers = [{"FillRate": 1, "ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]}] * PIT_DEPTH
    n = PIT_SIZE
    pit = obj(ids(), "Stone Pit", components=[
        # Points on x from the low bound to the high one, on z up to the high one only.
        comp("SpawnZoneBounds", cellSize=1, spawnBoundsCenter=[(n - 1) / 2, 0, n / 2],
             spawnBoundsExtents=[(n - 1) / 2, 0, n / 2]),
        comp("VerticalMiningZoneSolid", autoRespawn=True, levelsGenerationDatas=layers, dropRadius=1,
             stairsPrefab="templates/PitStairs", stairsPosition={"ref": stairs}),
    ], children=[obj(stairs, "Stairs Position", position=[n / 2, -PIT_DEPTH, n + PIT_STRIP])])
    return pit


def pit_bots_anchor(ids, pit):
    """Where a farm worker's way into the pit is taken from: on the ground past the ladder's top."""
    anchor = ids()
    pit["children"].append(obj(anchor, "Bots Anchor", position=[PIT_SIZE / 2, 0, PIT_SIZE + PIT_STRIP + 0.3]))
    next(c for c in pit["components"] if c["type"] == "VerticalMiningZoneSolid")["fields"]["botsAnchorPosition"] = {
        "ref": anchor}


def pits_scene():
    ids = Ids()
    objects = environment(ids) + pit_ground(ids)
    player_id = 1000
    objects += camera(ids, player_id)
    objects += [
        obj(ids(), "[InGameController]", components=[comp("InGameController")]),
        obj(ids(), "ThingsPositionManager", template="templates/Things/ThingsPositionManager"),
        obj(ids(), "[Economy]", components=[comp("DropItemController"), comp("MiningController")]),
        pit_zone(ids),
        obj(player_id, "Player", template="templates/Player", position=[-3, 0, 2]),
        hud(ids),
        level_ui(ids),
    ]
    # A stone farm on a site of stone by the pit: once built, its worker digs the pit from inside.
    pit_bots_anchor(ids, next(o for o in objects if o["name"] == "Stone Pit"))
    farm = obj(ids(), "Stone Farm", template="templates/Farms/Farm", position=[-5, 0, 8],
               components=[comp("FarmController", config="Configs/Farms/StoneFarm")])
    objects.append(gen_sites.factory_site(ids, {"name": "Pits"}, {"name": "Stone Farm"}, farm))
    return {"objects": objects}


def write_pits():
    write("scenes/Pits.json", pits_scene(), one_object_a_line=True)
    write("templates/PitStairs.json", pit_stairs_template())


def main():
    names = []
    for level in LEVELS:
        write(f"scenes/{level['name']}.json", scene(level), one_object_a_line=True)
        write_level_assets(level, level.get("music", MUSIC))
        write_png(f"Textures/Tiles/{level['name']}.png", tile_picture(level))
        write(f"Textures/Tiles/{level['name']}.json", {"type": "Texture2D", "fields": {
            "file": f"Textures/Tiles/{level['name']}.png", "filterMode": "Point", "wrapMode": "Clamp"}})
        names.append("Levels/" + level["name"])
    import gen_bridgerace
    gen_bridgerace.write_races()
    names = gen_bridgerace.with_races(names)
    from gen_worldmap import write_world_map

    highland = gen_highland.write_levels(sys.modules[__name__])
    world_map = write_world_map(write, [("Meadow", [level["name"] for level in LEVELS]),
                                        (highland["Name"], [name.split("/")[-1] for name in highland["Levels"]])])
    highland["Levels"] = gen_bridgerace.with_races(highland["Levels"])
    write("Configs/LevelsWithBiomsConfig.json", {"type": "LevelsWithBiomsConfig", "fields": {
        "gameBioms": [{"Name": "Meadow", "Levels": names + [world_map]},
                      dict(highland, Levels=highland["Levels"] + [world_map])],
        "endgameBiom": {"Name": "Endgame", "Levels": names},
        "mapMetaInfo": world_map,
        "additionLevelsInBuild": []}})
    gen_sites.write_site_patterns(write_text)
    gen_sites.quest_configs(write)
    write_terraces()
    write_pits()
    gen_zombies.write_zombies()
    write_farm_meadow()
    write_farm_terraces()
    gen_grove.write_grove()
    gen_training.write_training()
    gen_monster_zone.write_monster_zone()
    gen_analytics.write_analytics(sys.modules[__name__])


def write_level_assets(level, music):
    """The level asset, the layout of its main construction and its start intro."""
    nodes = pattern_nodes(level["main"]["nodes"])
    write_text(f"Patterns/{level['name']}Main.json",
               '{"type": "ThingsPatternConfig", "fields": {"CustomDescription": ' + json.dumps(level["main"]["name"])
               + ', "Nodes": [\n' + ",\n".join("  " + json.dumps(n) for n in nodes) + "\n]}}\n")
    write(f"Levels/{level['name']}.json", {"type": "LevelInfo", "fields": {
        "sceneName": level["name"], "GameType": "BuildingGame", "CompletionReward": level.get("reward", 100),
        "QuestsSummaryReward": level.get("quests_reward", 100), "mainPattern": f"Patterns/{level['name']}Main",
        "Music": music}})
    clip, timeline = intro_assets(level)
    write(f"Animations/{level['name']}Intro.json", clip)
    write(f"Timelines/{level['name']}Intro.json", timeline)


def write_farm_meadow():
    """A test level: the fourth level with a wood farm beside its wood zone (`--scene FarmMeadow`)."""
    level = dict(LEVELS[3], farms=[{"name": "Wood Farm", "at": [-11, 5]}],
                 factories=[dict(f, site=False) for f in LEVELS[3]["factories"]])
    document = scene(level)
    document["objects"] += gen_yard.yard_objects()
    write("scenes/FarmMeadow.json", document, one_object_a_line=True)


def write_farm_terraces():
    """A test level: the terraces with a wood farm on the upper one and its wood on the lower, the teleports between
    (`--scene FarmTerraces`); both terraces carry navigation."""
    document = terraces_scene()
    objects = document["objects"]
    for o in objects:
        if o["name"] in ("Lower Terrace", "Upper Terrace"):
            o["components"] += ground_navigation()
    ids = Ids()
    ids.next = 5000
    wood = zone(ids, {"name": "Wood Zone", "at": [1, -10], "size": [3, 3], "layers": ["Wood", "Wood", "Wood"]})
    wood["components"].append(comp("InLandscapeZoneObject", landscapeZoneConfig=LOWER_ZONE))
    home = farm(ids, {"name": "Wood Farm", "at": [0, 11]})
    home["position"][1] = TERRACE_HEIGHT
    home["components"] = [comp("InLandscapeZoneBuilding", landscapeZoneConfig=UPPER_ZONE)]
    objects += [wood, home]
    write("scenes/FarmTerraces.json", document, one_object_a_line=True)
    gen_farm_rides.write_variants(write, document)


if __name__ == "__main__":
    main()
