#!/usr/bin/env python3
"""Writes the building levels of the first biome from the compact descriptions below.

For each level it writes the scene (scenes/<Level>.json), the level asset (Levels/<Level>.json) and the layout
of its main construction (Patterns/<Level>Main.json), then lists the levels in Configs/LevelsWithBiomsConfig.
Run it from anywhere after changing a description: python3 resources/scenes/generate_levels.py
"""

import json
import math
import os

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GRASS = "#6fa84f"
SAND = "#e3d29b"
WATER = "#3f8fd0"

# The camera stands above and behind the player at a fixed angle; a narrow portrait screen wants it high.
CAMERA_OFFSET = [0, 13, -9]
CAMERA_PITCH = 52
CAMERA_FOV = 60

# Ids of the objects of the start intro and the finish camera, apart from the sequential ones.
FINISH_PIVOT_ID = 1100
FINISH_ORIGIN_ID = 1101
FINISH_CAMERA_ID = 1102
FINISH_CAMERA_COMPONENT_ID = 1103
INTRO_ID = 1200
INTRO_DIRECTOR_ID = 1201
INTRO_CAMERA_ID = 1202
# The intro looks at the main construction, then flies to where the follow camera stands behind the player.
INTRO_HOLD = 1.0
INTRO_FLIGHT = 2.0
INTRO_PRIORITY = 50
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


# Each level: the island's size, where the player starts, the mining zones (kind of each layer, bottom first),
# the factories (a recipe under Configs/Factories; input on the left, output on the right unless turned) and the
# main construction with its nodes. Positions are on the island's ground, x to the right, z away from
# the camera.
LEVELS = [
    {
        "name": "Level1",
        "island": [16, 20],
        "spawn": [0, -5],
        "zones": [
            {"name": "Stone Zone", "at": [-6, -2], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]},
        ],
        "main": {"name": "Stone Hut", "at": [3, 5], "nodes": house(4, 3, 2, "Stone", "Stone")},
    },
    {
        "name": "Level2",
        "island": [20, 24],
        "spawn": [0, -7],
        "zones": [
            {"name": "Wood Zone", "at": [-6, -1], "size": [3, 4], "layers": ["Wood", "Wood", "Wood"]},
            {"name": "Stone Zone", "at": [5, -1], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]},
        ],
        "factories": [{"name": "Sawmill", "at": [-4, -6]}],
        "main": {"name": "Cabin", "at": [0, 6],
                 "nodes": house(5, 4, 2, "Planks", "Planks", frame="Wood", ridge="Wood", base="Stone")},
    },
    {
        "name": "Level3",
        "island": [24, 28],
        "spawn": [0, -9],
        "zones": [
            {"name": "Wood Zone", "at": [-8, -3], "size": [4, 4], "layers": ["Wood", "Wood", "Wood"]},
            {"name": "Stone Zone", "at": [7, -3], "size": [4, 3], "layers": ["Stone", "Stone", "Stone"]},
            {"name": "Mixed Zone", "at": [-7, 6], "size": [3, 3], "layers": ["Stone", "Wood", "Wood"]},
        ],
        "factories": [{"name": "Sawmill", "at": [-5, -7]}, {"name": "Kiln", "at": [5, -7], "turned": True}],
        "main": {"name": "Brick House", "at": [2, 7],
                 "nodes": house(6, 4, 3, "Brick", "Planks", frame="Stone", ridge="Wood", base="Stone")},
    },
    {
        "name": "Level4",
        "island": [28, 32],
        "spawn": [0, -11],
        "zones": [
            {"name": "Wood Zone", "at": [-10, -4], "size": [4, 5], "layers": ["Wood", "Wood", "Wood"]},
            {"name": "Stone Zone", "at": [9, -4], "size": [4, 4], "layers": ["Stone", "Stone", "Stone"]},
            {"name": "North Stone Zone", "at": [9, 8], "size": [3, 3], "layers": ["Stone", "Stone", "Stone"]},
        ],
        "factories": [{"name": "Sawmill", "at": [-5, -9]}, {"name": "Carpentry", "at": [4, -6]}],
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
    return [comp("MeshFilter", primitive="Cube"), comp("MeshRenderer", color=color)]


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
            components=[comp("MeshFilter", primitive="Plane"), comp("MeshRenderer", color=WATER)]),
        obj(ids(), "Beach", position=[0, -0.55, 0], scale=[width + 2, 1, depth + 2], components=cube(SAND)),
        obj(ids(), "Ground", position=[0, -0.5, 0], scale=[width, 1, depth],
            components=cube(GRASS) + [comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1])] + ground_navigation()),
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
            comp("CameraBrain", blendTime=0)]),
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
    return obj(ids(), "[LevelCanvas]", components=[
        comp("RectTransform"), comp("Canvas"),
        comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5)],
        children=[infos_panel(ids), obj(ids(), "Joystick", template="templates/Joystick")])


def infos_panel(ids):
    """The layer of widgets that float over world objects, under the joystick."""
    return obj(ids(), "ObjectInfos", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("UiObjectInfosPanel")])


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
        objects.append(factory(ids, f))
    objects.append(main_construction(ids, level))
    objects.append(player(player_id, level))
    objects.append(hud(ids))
    objects.append(level_ui(ids))
    objects.append(finish_camera(level))
    objects += intro(level)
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


def main():
    names = []
    for level in LEVELS:
        write(f"scenes/{level['name']}.json", scene(level), one_object_a_line=True)
        nodes = pattern_nodes(level["main"]["nodes"])
        write_text(f"Patterns/{level['name']}Main.json",
                   '{"type": "ThingsPatternConfig", "fields": {"CustomDescription": ' + json.dumps(level["main"]["name"])
                   + ', "Nodes": [\n' + ",\n".join("  " + json.dumps(n) for n in nodes) + "\n]}}\n")
        write(f"Levels/{level['name']}.json", {"type": "LevelInfo", "fields": {
            "sceneName": level["name"], "GameType": "BuildingGame", "CompletionReward": level.get("reward", 100),
            "QuestsSummaryReward": 100, "mainPattern": f"Patterns/{level['name']}Main"}})
        clip, timeline = intro_assets(level)
        write(f"Animations/{level['name']}Intro.json", clip)
        write(f"Timelines/{level['name']}Intro.json", timeline)
        names.append("Levels/" + level["name"])
    write("Configs/LevelsWithBiomsConfig.json", {"type": "LevelsWithBiomsConfig", "fields": {
        "gameBioms": [{"Name": "Meadow", "Levels": names}],
        "endgameBiom": {"Name": "Endgame", "Levels": names},
        "mapMetaInfo": None,
        "additionLevelsInBuild": []}})


if __name__ == "__main__":
    main()
