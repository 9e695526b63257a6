"""The lake of the Terraces test level: east of the meadow, a boat by the meadow's shore and a far shore across
the water in a zone of its own. Imported by generate_levels.py."""

import math

import generate_levels as g

FAR_ZONE = "Configs/Landscape/TerracesFarShore"
SHORE_LAYER = 4  # the shore obstacles between water and land
LAKE_LAYER = 5  # the water's floor, which the lookout's presses look for
LOOKOUT_SETTINGS = "Configs/Cameras/LakeLookout"
KERB = "#8d8f8a"
HULL = "#9b6a3c"
LAKE_X = (12.4, 21.6)  # open water between the two kerbs
LAKE_Z = (-10, -2)
BOAT_AT = [13.6, 0, -6]


HEEL_CONTROLLER = "Animations/BoatHeel"
# Bands of the heel angle (degrees between the steering and the facing) and the roll the hull shows in each.
HEEL_BANDS = [("HardLeft", -180, -35, 16), ("Left", -35, -8, 8), ("Upright", -8, 8, 0), ("Right", 8, 35, -8),
              ("HardRight", 35, 180, -16)]


def boat_module_template():
    """What the sailing player shows: the hull under his feet, long along his facing, on a keel that rolls toward
    the side he steers to."""
    return {"object": g.obj(1, "BoatModule", components=[comp_boat_module(2)], children=[
        g.obj(2, "Keel", components=[g.comp("Animator", controller=HEEL_CONTROLLER)], children=[
            g.obj(None, "Hull", position=[0, -0.12, 0], scale=[1.1, 0.35, 2.1], components=g.cube(HULL)),
            g.obj(None, "Bow", position=[0, -0.05, 1.15], scale=[0.6, 0.3, 0.4], components=g.cube(HULL))])])}


def comp_boat_module(heel_animator):
    return g.comp("CharacterAnimatorBoatModule", raiseSpeed=45, slowDownSpeed=20,
                  heelAnimator={"ref": heel_animator})


def heel(angle):
    """The "Heel" value of an angle: -180..180 degrees onto 0..1, upright 0.5."""
    return round((angle / 180 + 1) * 0.5, 4)


def heel_controller():
    """One state per band, each holding the keel at its roll; the heel moving into a band fades over to it."""
    clips, states, transitions = [], [], []
    for name, low, high, roll in HEEL_BANDS:
        clips.append({"name": name, "length": 1, "loop": True, "curves": [
            {"path": "", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, roll]}]}]})
        states.append({"name": name, "clip": name})
        conditions = []
        if low > -180:
            conditions.append({"parameter": "Heel", "mode": "Greater", "threshold": heel(low)})
        if high < 180:
            conditions.append({"parameter": "Heel", "mode": "Less", "threshold": heel(high)})
        transitions.append({"from": "Any", "to": name, "duration": 0.25, "conditions": conditions})
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Heel", "type": "float", "default": 0.5}], "clips": clips,
        "layers": [{"name": "Base", "defaultState": "Upright", "states": states, "transitions": transitions}]}}


def mount_button_template():
    """The world button over a boat: a round blue button labelled "Sail", a little above the boat."""
    return {"object": {
        "id": 1, "name": "MountButton",
        "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "sizeDelta": [220, 110]}},
            {"type": "CanvasGroup", "id": 11, "fields": {"alpha": 0, "interactable": False,
                                                          "blocksRaycasts": False}},
            {"type": "VehiclesMountButton", "fields": {"selfGroup": {"ref": 11}}}],
        "children": [
            {"id": 2, "name": "Button", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                                                     "anchoredPosition": [0, 120]}},
                {"type": "Image", "fields": {"sprite": "Sprites/Rounded", "color": "#2f7fd8"}},
                {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "method": "OnClick"}]}},
                {"type": "ButtonSimpleSound", "fields": {"onClickSoundEvent": "Sounds/ButtonClick"}}],
             "children": [
                {"name": "Label", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "sizeDelta": [0, 0]}},
                    {"type": "Text", "fields": {"text": "Sail", "fontSize": 50, "bold": True, "color": "#ffffff",
                                                "raycastTarget": False}}]}]}]}}


def box(oid, name, x, y, z, components, **extra):
    """An object filling the given x, y and z ranges."""
    return g.obj(oid, name, position=[(x[0] + x[1]) / 2, (y[0] + y[1]) / 2, (z[0] + z[1]) / 2],
                 scale=[x[1] - x[0], y[1] - y[0], z[1] - z[0]], components=components, **extra)


def kerb(oid, name, x, zone_config, z=LAKE_Z):
    """A stone wall along one shore, higher than the landing's look for it: the boat lands the player behind it,
    into the zone of its land."""
    return box(oid, name, x, (-0.6, 1.3), z, g.cube(KERB) + [
        g.comp("BoxCollider", size=[1, 1, 1]),
        g.comp("InLandscapeZoneObject", landscapeZoneConfig=zone_config)], layer=SHORE_LAYER)


def terraces_lake(ids):
    west_kerb, east_kerb = ids(), ids()
    boat, trigger_owner, visual = ids(), ids(), ids()
    x0, x1 = LAKE_X
    z0, z1 = LAKE_Z
    solid = [g.comp("BoxCollider", size=[1, 1, 1])]
    nav = [g.comp("NavMeshBoxSource", center=[0, 0, 0], size=[1, 1, 1])]
    return [
        # The boat sails on the water's floor, flush with the land; the picture of the water lies a little lower.
        box(ids(), "Lake Floor", (x0, x1), (-1, 0), LAKE_Z, solid, layer=LAKE_LAYER),
        g.obj(ids(), "Lake", position=[(x0 + x1) / 2, -0.12, (z0 + z1) / 2], scale=[x1 - x0 + 0.8, 1, z1 - z0],
              components=[g.comp("MeshFilter", primitive="Plane"),
                          g.comp("MeshRenderer", materials=["Materials/Water"])]),
        box(ids(), "Lake Bed", (x0 - 0.4, x1 + 0.4), (-1.1, -0.9), (z0 - 0.4, z1 + 0.4), g.cube(g.SAND)),
        kerb(west_kerb, "Meadow Shore", (x0 - 0.4, x0), g.LOWER_ZONE),
        kerb(east_kerb, "Far Shore Edge", (x1, x1 + 0.4), FAR_ZONE),
        box(ids(), "Lake North Wall", (x0 - 0.4, x1 + 0.4), (-0.6, 0.5), (z1, z1 + 0.4),
            g.cube(KERB) + solid),
        box(ids(), "Lake South Wall", (x0 - 0.4, x1 + 0.4), (-0.6, 0.5), (z0 - 0.4, z0),
            g.cube(KERB) + solid),
        # Walkable ground on both sides, for the landing.
        box(ids(), "Meadow Shore Navigation", (6, x0 - 0.4), (-1, 0), (z0 - 2, z1 + 2), nav),
        box(ids(), "Far Shore", (x1 + 0.4, x1 + 6.4), (-1, 0), (z0 - 2, z1 + 2), g.cube(g.GRASS) + solid + nav),
        boat_building(ids(), BOAT_AT, g.LOWER_ZONE, 90, (boat, trigger_owner, visual), [west_kerb, east_kerb]),
    ] + lookout(ids)


def boat_building(oid, at, zone_config, yaw, parts, shores):
    """A boat lying at `at` facing `yaw`, landing on the given shores; `parts` are the ids of the boat, its trigger
    and its look."""
    boat, trigger_owner, visual = parts
    return g.connector_building(oid, "Boat", at, zone_config, [
        g.obj(boat, "Boat", rotation=[0, yaw, 0], components=[
            g.comp("SphereCollider", trigger_owner, isTrigger=True, radius=2),
            g.comp("BoatController", mountPrefab="templates/ui/MountButton", selfCollider={"ref": trigger_owner},
                   objectVisual={"ref": visual}, waterObstacleLayer=1 << SHORE_LAYER,
                   AnimationMovementModule="templates/BoatModule", shores=[{"ref": s} for s in shores])],
              children=[g.obj(visual, "Boat Look", children=[
                  g.obj(None, "Hull", position=[0, -0.2, 0], scale=[1.1, 0.35, 2.1], components=g.cube(HULL)),
                  g.obj(None, "Bow", position=[0, -0.13, 1.15], scale=[0.6, 0.3, 0.4], components=g.cube(HULL))])])])


LOOKOUT_POINT = [17, 0, -6]  # the lake's middle


def lookout(ids):
    """At the back of the far shore a camera zone whose camera looks back over the lake and orbits its middle: a
    press on the water turns it on its own toward the finger's side, a drag elsewhere turns it by hand."""
    zone_id, camera_id, point_id = ids(), ids(), ids()
    at = [26.4, 0, -6]
    size = [3.8, 3, 12]
    yaw, pitch, distance = -90, 30, 13
    forward = [math.sin(math.radians(yaw)) * math.cos(math.radians(pitch)), -math.sin(math.radians(pitch)),
               math.cos(math.radians(yaw)) * math.cos(math.radians(pitch))]
    world = [LOOKOUT_POINT[i] - forward[i] * distance for i in range(3)]
    return [
        g.obj(point_id, "Lookout Point", position=LOOKOUT_POINT),
        g.obj(zone_id, "Lookout", position=at, components=[
            g.comp("BoxCollider", isTrigger=True, center=[0, size[1] / 2, 0], size=size),
            g.comp("CameraZone", camera={"ref": camera_id}, priority=20, triggerCollider={"ref": zone_id},
                   rotationCamera={"ref": camera_id})], children=[
            g.obj(camera_id, "Lookout Camera", position=[round(world[i] - at[i], 3) for i in range(3)],
                  rotation=[pitch, yaw, 0], components=[
                      g.comp("VirtualCamera", priority=0),
                      g.comp("RotationCamera", mode="AutoOnHitAndManual", rotationPointTransform={"ref": point_id},
                             rotationCameraSettings=LOOKOUT_SETTINGS, hitMask=1 << LAKE_LAYER)])]),
    ]


def write_lake():
    g.write(LOOKOUT_SETTINGS + ".json", {"type": "RotationCameraSettings", "fields": {
        "rotationSpeed": [40, 15], "screenInnerEdge": [0.15, 0.15], "screenOuterEdge": [0.95, 0.95],
        "clampRotationX": [15, 60], "manualModeSpeed": [300, 200]}})
    g.write("templates/BoatModule.json", boat_module_template())
    g.write(HEEL_CONTROLLER + ".json", heel_controller())
    g.write("templates/ui/MountButton.json", mount_button_template())
    g.write(FAR_ZONE + ".json", {"type": "LandscapeZoneConfig"})
