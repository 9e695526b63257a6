"""Bridge-race courses: floors joined by bridges that racers build from the things they gather, a finish with
pedestals and a drop below the course. Imported by generate_levels.py."""

import generate_levels as g

RACER_THING = "Things/Brick"
NEUTRAL_THING = "Things/Planks"
BOT_THINGS = ["Things/Wood", "Things/Stone", "Things/Crystal", "Things/Stairs"]
STEP = 1.0  # distance between two steps of a bridge
FLOOR_TOP = 0
DEATH_DEPTH = -8
BRIDGE_WIDTH = 2.2
GAP_DEEP = "#2d5f8a"

# Each course: its floors (width and depth, along z one after another), the bridges out of each floor (their x),
# the number of steps of each bridge, and the bots (start x on the first floor; kind; brain quota).
RACES = [
    {
        "name": "BridgeRace1",
        "after": "Levels/Level2",
        "floors": [[14, 12], [14, 10]],
        "bridges": [[-3, 3], [-3, 3]],
        "steps": 10,
        "finish": [14, 8],
        "reward": 150,
        "bots": [{"x": -4, "thing": BOT_THINGS[0]}, {"x": 4, "thing": BOT_THINGS[1]}],
        "gates": [[1, -3, 3], [1, 3, 3]],  # floor, x, z from the floor's near edge
    },
    {
        "name": "BridgeRace2",
        "after": "Levels/Highland3",
        "floors": [[18, 12], [18, 10], [18, 10]],
        "bridges": [[-5, 0, 5], [-5, 0, 5], [-5, 0, 5]],
        "steps": 10,
        "finish": [18, 8],
        "reward": 250,
        "music": "Music/Highland",
        "bots": [{"x": -6, "thing": BOT_THINGS[0]}, {"x": -3, "thing": BOT_THINGS[1]},
                 {"x": 3, "thing": BOT_THINGS[2]}, {"x": 6, "thing": BOT_THINGS[3]}],
        "gates": [[1, -5, 3], [1, 5, 3], [2, -4, 3], [2, 4, 3]],
    },
]

# The exit door at a bridge's far end: two leaves that slide apart while a racer walks up to them.
DOOR_CONTROLLER = "Animations/ExitDoor"
DOOR_LEAF = [BRIDGE_WIDTH / 4, 1.1, 0]
DOOR_OPEN = [BRIDGE_WIDTH / 4 + 1.1, 1.1, 0]
DOOR_COLOUR = "#8a5a34"

# The gates a gate spot draws from, each with its weight.
GATES = [("Add", "ToAdd", 3, 50), ("Subtract", "ToSubtract", 2, 30), ("Multiply", "Multiply", 2, 30),
         ("Divide", "Divide", 2, 20)]
GATE_COLOURS = {"ToAdd": "#3fae4a", "ToSubtract": "#d8483a", "Multiply": "#2f7fd8", "Divide": "#e0a010"}
LABELS = {"ToAdd": "+", "ToSubtract": "-", "Multiply": "*", "Divide": "/"}


def gate_template(operation, number):
    """An arch with its label over a trigger as wide as a bridge."""
    colour = GATE_COLOURS[operation]
    return {"object": {"id": 1, "name": "Gate", "components": [
        g.comp("GateController", currentOperation=operation, variable=number, trigger={"ref": 2},
               textOfAktion={"ref": 3})], "children": [
        g.obj(2, "Trigger", components=[g.comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[2.4, 2, 0.6])]),
        g.obj(3, "Label", position=[0, 2.9, 0], rotation=[25, 0, 0], components=[
            g.comp("TextMesh", text=LABELS[operation] + str(number), fontSize=40, characterSize=0.12,
                   anchor="MiddleCenter", alignment="Center", color="#ffffff")]),
        g.obj(None, "Post Left", position=[-1.3, 1.1, 0], scale=[0.2, 2.2, 0.2], components=g.cube(colour)),
        g.obj(None, "Post Right", position=[1.3, 1.1, 0], scale=[0.2, 2.2, 0.2], components=g.cube(colour)),
        g.obj(None, "Bar", position=[0, 2.3, 0], scale=[2.8, 0.35, 0.2], components=g.cube(colour))]}}


def gates_spawner(ids, race):
    spots = []
    for floor, x, dz in race.get("gates", []):
        spots.append(g.obj(ids(), f"Gate Spot {len(spots) + 1}", position=[x, FLOOR_TOP, floor_start(race, floor) + dz]))
    return g.obj(ids(), "[Gates]", components=[g.comp("GatesSpawner", gates=[
        {"Gate": f"templates/BridgeRace/Gate{name}", "Weight": weight} for name, _, _, weight in GATES],
        transforms=[{"ref": spot["id"]} for spot in spots])], children=spots)


def floor_start(race, floor):
    z = -race["floors"][0][1] / 2
    for width, depth in race["floors"][:floor]:
        z += depth + race["steps"] * STEP
    return z


def floor_object(ids, name, x, z0, width, depth, colour):
    """A slab of ground whose top is walkable navigation, from z0 to z0 + depth."""
    return g.obj(ids(), name, position=[x, FLOOR_TOP - 0.5, z0 + depth / 2], scale=[width, 1, depth],
                 components=[g.comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1]),
                             g.comp("NavMeshBoxSource", center=[0, 0, 0], size=[1, 1, 1])] + g.cube(colour))


def edge_rail(ids, name, z, width, bridges):
    """A low rail along a floor's far edge, open where its bridges start: the gap beside them is fenced off."""
    opening = BRIDGE_WIDTH + 0.4
    cuts = sorted(bridges)
    spans, left = [], -width / 2
    for x in cuts:
        spans.append((left, x - opening / 2))
        left = x + opening / 2
    spans.append((left, width / 2))
    parts = []
    for k, (x0, x1) in enumerate(spans):
        if x1 - x0 < 0.05:
            continue
        middle = (x0 + x1) / 2
        parts.append(g.obj(ids(), f"Rail {k + 1}", position=[middle, FLOOR_TOP + 0.3, z - 0.1],
                           scale=[x1 - x0, 0.6, 0.2], components=g.cube(g.STAIRS_WOOD)))
        parts.append(g.obj(ids(), f"Rail Wall {k + 1}", position=[middle, FLOOR_TOP + 1, z - 0.1],
                           components=[g.comp("BoxCollider", center=[0, 0, 0], size=[x1 - x0, 2, 0.2])]))
    return g.obj(ids(), name, children=parts)


def item_zone(ids, oid, name, z0, width, depth, spawns, enter, exits):
    return g.obj(oid, name, position=[0, FLOOR_TOP, z0 + depth / 2], components=[
        g.comp("SpawnZoneBounds", cellSize=2, spawnBoundsCenter=[0, 0, 0],
               spawnBoundsExtents=[width / 2 - 1, 0, depth / 2 - 1]),
        g.comp("GroundItemZone", startSpawns=spawns, enterBridges=[{"ref": b} for b in enter],
               exitBridges=[{"ref": b} for b in exits])])


def bridge(ids, oid, name, x, z0, steps):
    """A bridge from z0 over the gap; its steps stand a step apart from just past its start to just before its end,
    its trigger reaches a little beyond both ends and rails keep racers on the deck."""
    length = steps * STEP
    half = BRIDGE_WIDTH / 2
    return g.obj(oid, name, position=[x, FLOOR_TOP, z0], components=[
        g.comp("BridgeController", startPoint={"ref": oid + 1}, endPoint={"ref": oid + 2}, trigger={"ref": oid + 3},
               targetCount=steps, wallPrefab="templates/BridgeRace/BridgeWall")], children=[
        g.obj(oid + 1, "StartPoint", position=[0, 0, STEP / 2]),
        g.obj(oid + 2, "EndPoint", position=[0, 0, length - STEP / 2]),
        g.obj(oid + 3, "Trigger", components=[
            g.comp("BoxCollider", isTrigger=True, center=[0, 1, length / 2], size=[BRIDGE_WIDTH - 0.2, 2, length + 1.6])]),
        g.obj(ids(), "Deck", position=[0, -0.25, length / 2], scale=[BRIDGE_WIDTH, 0.5, length],
              components=[g.comp("BoxCollider", center=[0, 0, 0], size=[1, 1, 1]),
                          g.comp("NavMeshBoxSource", center=[0, 0, 0], size=[1, 1, 1])] + g.cube(g.PATH)),
        g.obj(ids(), "Rail Left", position=[-half - 0.1, 0.1, length / 2], scale=[0.2, 0.2, length],
              components=g.cube(g.STAIRS_WOOD)),
        g.obj(ids(), "Rail Right", position=[half + 0.1, 0.1, length / 2], scale=[0.2, 0.2, length],
              components=g.cube(g.STAIRS_WOOD)),
        g.obj(ids(), "Rail Walls", components=[
            g.comp("BoxCollider", center=[-half - 0.1, 1, length / 2], size=[0.2, 2, length]),
            g.comp("BoxCollider", center=[half + 0.1, 1, length / 2], size=[0.2, 2, length])]),
        exit_door(ids, oid + 4, length),
    ])


def exit_door(ids, oid, length):
    """The door over the bridge's far end, its trigger over the last steps; the leaves have no collider: the
    racer's wall is what stops it."""
    half = BRIDGE_WIDTH / 2
    leaf = [BRIDGE_WIDTH / 2, 2.2, 0.12]
    return g.obj(oid, "Exit Door", position=[0, 0, length], components=[
        g.comp("Animator", controller=DOOR_CONTROLLER), g.comp("GateExit", triger={"ref": oid + 1})], children=[
        g.obj(oid + 1, "Trigger", components=[
            g.comp("BoxCollider", isTrigger=True, center=[0, 1, -1.5], size=[BRIDGE_WIDTH - 0.2, 2, 4])]),
        g.obj(None, "Left", position=[-DOOR_LEAF[0], DOOR_LEAF[1], 0], scale=leaf, components=g.cube(DOOR_COLOUR)),
        g.obj(None, "Right", position=DOOR_LEAF, scale=leaf, components=g.cube(DOOR_COLOUR)),
        g.obj(ids(), "Post Left", position=[-half - 0.2, 1.3, 0], scale=[0.25, 2.6, 0.25],
              components=g.cube(g.STAIRS_WOOD)),
        g.obj(ids(), "Post Right", position=[half + 0.2, 1.3, 0], scale=[0.25, 2.6, 0.25],
              components=g.cube(g.STAIRS_WOOD)),
        g.obj(ids(), "Lintel", position=[0, 2.7, 0], scale=[BRIDGE_WIDTH + 0.7, 0.25, 0.25],
              components=g.cube(g.STAIRS_WOOD)),
    ])


def door_controller():
    """Shut, sliding open while "Open" holds and back when it goes."""
    def slide(name, frm, to, length=0.3):
        keys = [(0, frm), (length, to)] if to else [(0, frm)]
        return {"name": name, "length": length, "loop": False, "curves": [
            {"path": leaf, "property": "position",
             "keys": [{"time": t, "value": [sign * at[0], at[1], at[2]]} for t, at in keys]}
            for leaf, sign in (("Left", -1), ("Right", 1))]}

    def when(frm, to, mode):
        return {"from": frm, "to": to, "duration": 0, "conditions": [{"parameter": "Open", "mode": mode}]}
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Open", "type": "bool"}],
        "clips": [slide("Shut", DOOR_LEAF, None, 1), slide("Opening", DOOR_LEAF, DOOR_OPEN),
                  slide("Closing", DOOR_OPEN, DOOR_LEAF)],
        "layers": [{"name": "Base", "defaultState": "Shut", "states": [
            {"name": "Shut", "clip": "Shut"}, {"name": "Open", "clip": "Opening"},
            {"name": "Closing", "clip": "Closing"}],
            "transitions": [when("Shut", "Open", "If"), when("Open", "Closing", "IfNot"),
                            when("Closing", "Open", "If"),
                            {"from": "Closing", "to": "Shut", "hasExitTime": True, "exitTime": 1, "duration": 0}]}]}}


def racer_parts(thing):
    """What makes a character a racer: its own kind, the floor pick-up, the zone count, the stun and the
    animator feed."""
    return [g.comp("BackPackController", savable=False),
            g.comp("GroundItemPickUpUnit", racerThing=thing),
            g.comp("BridgeCharacterZoneIdentificator"),
            g.comp("CharacterStunController"),
            g.comp("BridgeCharacterAnimatorController")]


def bot(ids, index, b, z):
    return g.obj(ids(), f"Bot {index + 1}", template="templates/BridgeRace/BridgeBot", position=[b["x"], 0, z],
                 components=racer_parts(b["thing"]))


def finish(ids, z0, width, depth, racers):
    """The finish floor with a pedestal for each racer, the winner's highest; the first three are gold, silver
    and bronze."""
    pedestals = ([[0, 0.9, 0], [-2, 0.6, 0.3], [2, 0.3, 0.3]] + [[-4, 0.15, 0.6], [4, 0.15, 0.6]])[:max(racers, 3)]
    zone_id = ids()
    pedestal_ids = [ids() for _ in pedestals]
    camera_id = ids()
    centre = z0 + depth / 2
    return [
        floor_object(ids, "Finish Floor", 0, z0, width, depth, g.SAND),
        g.obj(zone_id, "Finish", position=[0, FLOOR_TOP, centre], components=[
            g.comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[width, 2, depth - 2]),
            g.comp("BridgeRaceFinishZone", victoryPedestals=[{"ref": p} for p in pedestal_ids],
                   finishCamera={"ref": camera_id})], children=[
            g.obj(pid, f"Pedestal {i + 1}", position=[x, y, 1 + dz], rotation=[0, 180, 0], children=[
                g.obj(None, "Block", position=[0, -y / 2, 0], scale=[1.6, y, 1.6],
                      components=g.cube(["#e8c33a", "#c0c6cc", "#c98a4a", "#9a8f80", "#9a8f80"][i]))])
            for i, (pid, (x, y, dz)) in enumerate(zip(pedestal_ids, pedestals))]),
        # High over the finish floor's near edge, the exit doors at the foot of the view and the pedestals, all within
        # the portrait view, in its middle.
        g.obj(camera_id, "Finish Camera", active=False, position=[0, 14, z0 + 1], rotation=[70, 0, 0],
              components=[g.comp("VirtualCamera", priority=100, followDamping=0)]),
    ]


def race_camera(ids, player_id):
    return [
        g.obj(ids(), "Main Camera", tag="MainCamera", rotation=[g.CAMERA_PITCH, 0, 0], components=[
            g.comp("Camera", fieldOfView=g.CAMERA_FOV, clearFlags="Skybox", farClipPlane=160),
            g.comp("CameraBrain", blendTime=0)]),
        g.obj(RACE_CAMERA_ID, "Race Camera", rotation=[g.CAMERA_PITCH, 0, 0], components=[
            g.comp("VirtualCamera", RACE_CAMERA_COMPONENT_ID, priority=10, follow={"ref": player_id},
                   lookAt={"ref": player_id}, followOffset=g.CAMERA_OFFSET, followDamping=0.3),
            g.comp("BridgeMainCamera"), g.comp("BridgeFogController")]),
    ]


RACE_CAMERA_ID = 900
RACE_CAMERA_COMPONENT_ID = 901
PLAYER_ID = 1000
ZONE_IDS = 2000
BRIDGE_IDS = 3000


def scene(race):
    ids = g.Ids()
    objects = g.environment(ids)
    objects += [
        g.obj(ids(), "[InGameController]", components=[g.comp("InGameControllerBridge")]),
        g.obj(ids(), "ThingsPositionManager", template="templates/Things/ThingsPositionManager"),
        g.obj(ids(), "[GroundItems]", components=[g.comp("GroundItemController", universalThing=NEUTRAL_THING)]),
        # the player's drop pick-up looks for the drops' controller; nothing drops in a race
        g.obj(ids(), "[Economy]", components=[g.comp("DropItemController")]),
        g.obj(ids(), "Deep", position=[0, DEATH_DEPTH + 2, 20], scale=[120, 1, 120],
              components=[g.comp("MeshFilter", primitive="Plane"),
                          g.comp("MeshRenderer", materials=["Materials/Plain"], color=GAP_DEEP)]),
    ]
    kinds = [RACER_THING] + [b["thing"] for b in race["bots"]]
    z = -race["floors"][0][1] / 2
    enter = []
    built = 0
    for i, (width, depth) in enumerate(race["floors"]):
        exits = [BRIDGE_IDS + 10 * (built + j) for j in range(len(race["bridges"][i]))]
        built += len(exits)
        objects.append(floor_object(ids, f"Floor {i + 1}", 0, z, width, depth, g.GRASS))
        spawns = [{"Factor": round(0.9 / len(kinds), 2), "Thing": k} for k in kinds] if i == 0 else []
        objects.append(item_zone(ids, ZONE_IDS + i, f"Floor {i + 1} Items", z, width, depth, spawns, enter, exits))
        z += depth
        objects.append(edge_rail(ids, f"Floor {i + 1} Edge", z, width, race["bridges"][i]))
        for j, (x, bid) in enumerate(zip(race["bridges"][i], exits)):
            objects.append(bridge(ids, bid, f"Bridge {i + 1}{'abc'[j]}", x, z, race["steps"]))
        enter = exits
        z += race["steps"] * STEP
    objects += finish(ids, z, *race["finish"], 1 + len(race["bots"]))
    death_size = [80, 4, z + race["finish"][1] + 60]
    objects.append(g.obj(ids(), "Death Zone", position=[0, DEATH_DEPTH, death_size[2] / 2 - 30], components=[
        g.comp("BoxCollider", isTrigger=True, center=[0, 0, 0], size=death_size),
        g.comp("BridgeRaceDeathZone", virtualCamera={"ref": RACE_CAMERA_COMPONENT_ID})]))
    start_z = -race["floors"][0][1] / 2 + 2
    # the race's boost controller: saved boosts are announced, but neither run nor count down here
    aspects = dict(g.comp("CharacterBridgeGameAspectsController", autoSaveDelay=10,
                          characterAspects="Configs/CharacterAspectsConfig"), replaces="CharacterAspectsController")
    objects.append(g.obj(PLAYER_ID, "Player", template="templates/Player", position=[0, 0, start_z],
                         components=racer_parts(RACER_THING) + [aspects]))
    bots = [bot(ids, i, b, start_z) for i, b in enumerate(race["bots"])]
    objects += bots
    # developer aid: C points the camera at the next racer (with the debug panel on)
    objects.append(g.obj(ids(), "[RaceDebug]", components=[g.comp(
        "BridgeDebugHelper", cam={"ref": RACE_CAMERA_COMPONENT_ID},
        players=[{"ref": PLAYER_ID}] + [{"ref": b["id"]} for b in bots])]))
    objects += race_camera(ids, PLAYER_ID)
    objects.append(g.hud(ids))
    objects.append(g.obj(ids(), "[RaceUI]", template="templates/ui/BridgeRaceUI"))
    objects.append(gates_spawner(ids, race))
    return {"objects": objects}


def with_races(names):
    """The level list with each course whose level it follows is in it, after that level."""
    out = list(names)
    for race in RACES:
        if race["after"] in out:
            out.insert(out.index(race["after"]) + 1, "Levels/" + race["name"])
    return out


def write_races():
    g.write(DOOR_CONTROLLER + ".json", door_controller())
    for name, operation, number, _ in GATES:
        g.write(f"templates/BridgeRace/Gate{name}.json", gate_template(operation, number))
    for race in RACES:
        g.write(f"scenes/{race['name']}.json", scene(race), one_object_a_line=True)
        g.write(f"Levels/{race['name']}.json", {"type": "LevelInfo", "fields": {
            "sceneName": race["name"], "GameType": "BridgeGame", "CompletionReward": race["reward"],
            "Music": race.get("music", g.MUSIC)}})
