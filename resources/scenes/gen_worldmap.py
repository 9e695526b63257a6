"""Writes the world map: one island per biome with a building for each of its building levels, a miniature of
the level's main construction once the level is finished, and the map's interface (income buttons and claim
window, the build panel, the money counter). Called by generate_levels.py with the biomes and their levels."""

import json
import math
import os

from generate_levels import Ids, comp, cube, obj

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MAP_LEVEL = "WorldMap"
WATER = "#3f8fd0"
SAND = "#e3d29b"
GRASS = "#6fa84f"
PLOT = "#9c7a4c"
MARKER = "#f2c14e"
ISLAND_COLOURS = [GRASS, "#c9d6df", "#d9b36c", "#7fb77e"]

# A building stands for a level at this fraction of its real size; buildings sit two abreast, in level order from
# the south (near the camera) to the north. Islands follow one another northwards, the first biome southmost.
MINIATURE_SCALE = 0.5
COLUMN_SPACING = 5.4
ROW_SPACING = 5.5
ISLAND_WIDTH = 2 * COLUMN_SPACING + 4
ISLAND_GAP = 8
# The map camera looks down steeply from high above; the pinch moves it between two heights.
CAMERA_PITCH = 55
CAMERA_HEIGHT = 26
CAMERA_FOV = 50
CAMERA_MIN_Y = 14
CAMERA_MAX_Y = 40
# Ids of the objects copied from the level interface are moved past the map's own.
COPIED_ID_OFFSET = 5000


def rect(anchor_min, anchor_max, position=(0, 0), size=(0, 0), pivot=None):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "anchoredPosition": list(position),
              "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return comp("RectTransform", **fields)


def label(name, text, size, colour="#ffffff", oid=None, bold=True):
    return obj(oid, name, components=[rect((0, 0), (1, 1)), comp("Text", text=text, fontSize=size, bold=bold,
                                                                  color=colour, raycastTarget=False)])


def pattern_extent(level):
    """The half sizes along x and z of a level's main construction, from its generated pattern."""
    with open(os.path.join(RESOURCES, "Patterns", f"{level}Main.json"), encoding="utf-8") as f:
        nodes = json.load(f)["fields"]["Nodes"]
    xs = [n["Position"][0] for n in nodes]
    zs = [n["Position"][2] for n in nodes]
    return (max(xs) - min(xs)) / 2 + 0.5, (max(zs) - min(zs)) / 2 + 0.5


def corners(ids, half_x, half_z):
    """Construction-site markers on the four corners of the plot."""
    posts = []
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        posts.append(obj(ids(), f"Corner{i}", position=[sx * half_x, 0.6, sz * half_z], scale=[0.35, 1.2, 0.35],
                         components=cube(MARKER)))
    return posts


def building(ids, level, at):
    """A level's building: the plot, the corner markers and the anchor its miniature is rebuilt under."""
    half_x, half_z = pattern_extent(level)
    anchor = ids()
    corners_root = ids()
    return obj(ids(), f"Building {level}", position=at, scale=[MINIATURE_SCALE] * 3, components=[
        comp("WorldMapBuilding", levelInfo=f"Levels/{level}", itemAnchor={"ref": anchor},
             buildingCornersRoot={"ref": corners_root})],
        children=[
            obj(None, "Plot", position=[0, 0.05, 0], scale=[half_x * 2 + 1, 0.1, half_z * 2 + 1], components=cube(PLOT)),
            obj(corners_root, "Corners", children=corners(ids, half_x + 0.5, half_z + 0.5)),
            obj(anchor, "Item", position=[0, 0.1, 0]),
        ])


def island_depth(levels):
    return (len(levels) + 1) // 2 * ROW_SPACING + 4


def island(ids, biom, index, z):
    """A biome's island: its income controller with the biome's buildings below it, in level order."""
    name, levels = biom
    depth = island_depth(levels)
    colour = ISLAND_COLOURS[index % len(ISLAND_COLOURS)]
    south = -depth / 2 + 2 + ROW_SPACING / 2
    target = ids()
    children = [
        obj(None, "Beach", position=[0, -0.55, 0], scale=[ISLAND_WIDTH + 2, 1, depth + 2], components=cube(SAND)),
        obj(None, "Ground", position=[0, -0.5, 0], scale=[ISLAND_WIDTH, 1, depth], components=cube(colour)),
        # on the shore nearest the camera: a view centred on it shows the island above the build button
        obj(target, "IncomeTarget", position=[0, 0, -depth / 2 + 0.5]),
    ]
    for i, level in enumerate(levels):
        x = (i % 2 - 0.5) * COLUMN_SPACING
        children.append(building(ids, level, [x, 0, south + i // 2 * ROW_SPACING]))
    if index > 0:
        children.append(locked_label(ids, index))
    return obj(ids(), name, position=[0, 0, z], components=[comp("MapBiomIncomeController",
                                                              buttonTarget={"ref": target})],
               children=children)


def locked_label(ids, index):
    """The level number at which a biome opens, floating over its island until the player gets there."""
    text = ids()
    return obj(ids(), "Opens At", position=[0, 3, 0], rotation=[CAMERA_PITCH, 0, 0], components=[
        comp("TextMesh", text, text="Level", fontSize=40, characterSize=0.5, anchor="MiddleCenter",
             alignment="Center", color="#ffffff"),
        comp("BiomOpenController", biomIndex=index, textMesh={"ref": text})])


def shift_ids(node):
    """A copy of an interface block with its ids and references moved past the map's own."""
    if isinstance(node, dict):
        out = {}
        for k, v in node.items():
            if k in ("id", "ref") and isinstance(v, int):
                out[k] = v + COPIED_ID_OFFSET
            else:
                out[k] = shift_ids(v)
        return out
    if isinstance(node, list):
        return [shift_ids(v) for v in node]
    return node


def money_counter():
    """The money counter of the level interface and the layer its coins fly in."""
    with open(os.path.join(RESOURCES, "templates", "ui", "LevelUI.json"), encoding="utf-8") as f:
        level_ui = json.load(f)["object"]
    blocks = [c for c in level_ui["children"] if c.get("name") in ("MoneyInfoBlock", "FlyingCoins")]
    return [shift_ids(b) for b in blocks]


def button(oid, name, anchor, position, size, colour, target, method, text, text_size=56, extra=None):
    return obj(oid, name, components=[
        rect(anchor, anchor, position, size), comp("Image", sprite="Sprites/Rounded", color=colour),
        comp("Button", onClick=[{"target": {"ref": target}, "method": method}]),
        comp("ButtonSimpleSound", onClickSoundEvent="Sounds/ButtonClick")] + (extra or []),
        children=[label("Label", text, text_size)])


BUILD_PANEL_ID = 2002


def build_panel(ids):
    panel = BUILD_PANEL_ID
    group = ids()
    build = ids()
    return obj(panel, "BuildPanel", components=[
        rect((0, 0), (1, 0), (0, 0), (0, 300), pivot=(0.5, 0)), comp("CanvasGroup", group),
        comp("BuildPanel", startFromHiden=False, showBuildButtonAnimator={"ref": build})],
        children=[button(build, "BuildButton", (0.5, 0.5), (0, 40), (560, 160), "#3fae4a", panel, "LoadNextLevel",
                         "Next level", 64, extra=[comp("Animator", controller="Animations/MapBuildButton")])])


def income_button(ids, panel, fill, coin):
    """The button that opens the claim window, with its alert mark, the islands' mean progress below it and a coin
    that pulses on every tick of income."""
    alert = ids()
    made = button(ids(), "IncomeButton", (0, 1), (150, -150), (220, 120), "#e0a21e", panel, "ShowClaimWindow",
                  "Income", 46, extra=[comp("UiMapIncomeButton", alertObject={"ref": alert})])
    made["children"].append(obj(ids(), "ProgressBack", components=[
        rect((0, 0), (1, 0), (0, -22), (0, 18)), comp("Image", color="#00000055", raycastTarget=False)], children=[
        obj(fill, "Fill", components=[rect((0, 0), (1, 1)), comp("Image", color="#3fae4a", type="Filled",
                                                                 fillAmount=0, raycastTarget=False)])]))
    made["children"].append(obj(coin, "TickCoin", components=[
        rect((1, 0.5), (1, 0.5), (44, 0), (64, 64)), comp("Image", sprite="Sprites/Coin", raycastTarget=False),
        comp("Animator", controller="Animations/MapIncomeTick")]))
    made["children"].append(obj(alert, "Alert", components=[
        rect((1, 1), (1, 1), (-6, -6), (52, 52)), comp("Image", sprite="Sprites/Rounded", color="#e03a2e",
                                                       raycastTarget=False)],
        children=[label("Mark", "!", 40)]))
    return made


def income_panel(ids):
    panel = ids()
    buttons_root = ids()
    window = ids()
    amount = ids()
    revenue = ids()
    built = ids()
    fill = ids()
    ads_button = ids()
    ads_mark = ids()
    spinner = ids()
    spawn = ids()
    always_fill = ids()
    tick_coin = ids()
    claim_window = obj(window, "ClaimWindow", active=False, components=[
        rect((0, 0), (1, 1)), comp("Image", color="#10203099")], children=[
        obj(ids(), "Board", components=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (860, 760)),
                                        comp("Image", sprite="Sprites/Rounded", color="#fff3d6")], children=[
            obj(ids(), "Title", components=[rect((0.5, 1), (0.5, 1), (0, -90), (760, 100)),
                                            comp("Text", text="Island income", fontSize=64, bold=True,
                                                 color="#4a3520", raycastTarget=False)]),
            obj(spawn, "Coins", components=[rect((0.5, 0.5), (0.5, 0.5), (0, 130), (90, 90)),
                                            comp("Image", sprite="Sprites/Coin", raycastTarget=False)]),
            obj(amount, "Amount", components=[rect((0.5, 0.5), (0.5, 0.5), (0, 30), (700, 100)),
                                              comp("Text", text="0", fontSize=80, bold=True, color="#c98a12",
                                                   raycastTarget=False)]),
            obj(ids(), "ProgressBack", components=[rect((0.5, 0.5), (0.5, 0.5), (0, -55), (640, 36)),
                                                   comp("Image", color="#00000033")], children=[
                obj(fill, "Fill", components=[rect((0, 0), (1, 1)), comp("Image", color="#3fae4a", type="Filled",
                                                                         fillAmount=0)])]),
            obj(revenue, "Revenue", components=[rect((0.5, 0.5), (0.5, 0.5), (-170, -120), (320, 70)),
                                                comp("Text", text="", fontSize=44, color="#4a3520",
                                                     raycastTarget=False)]),
            obj(built, "Built", components=[rect((0.5, 0.5), (0.5, 0.5), (170, -120), (320, 70)),
                                            comp("Text", text="", fontSize=44, color="#4a3520", raycastTarget=False)]),
            button(ids(), "ClaimButton", (0.5, 0), (-200, 110), (340, 130), "#3fae4a", panel, "ClaimMoney", "Claim"),
            obj(ads_button, "TripleButton", components=[
                rect((0.5, 0), (0.5, 0), (200, 110), (340, 130)), comp("Image", sprite="Sprites/Rounded",
                                                                     color="#e08a1e"),
                comp("Button", onClick=[{"target": {"ref": panel}, "method": "ClaimWithAds"}]),
                comp("ButtonSimpleSound", onClickSoundEvent="Sounds/ButtonClick")], children=[
                obj(ads_mark, "Ready", children=[label("Label", "x3 Watch", 52)],
                    components=[rect((0, 0), (1, 1))]),
                obj(spinner, "Waiting", active=False, children=[label("Label", "...", 52)],
                    components=[rect((0, 0), (1, 1))])]),
            button(ids(), "CloseButton", (1, 1), (-70, -70), (100, 100), "#b04a3a", panel, "HideClaimWindow", "X", 56),
        ])])
    return obj(panel, "IncomePanel", components=[
        rect((0, 0), (1, 1)), comp("CanvasGroup"), comp("PanelHider", startFromHiden=False),
        comp("UiMapBiomIncomePanel", createMapButtons=True, buttonTemplate="templates/ui/MapBiomIncomeButton",
             buttonsRoot={"ref": buttons_root}, claimWindow={"ref": window}, hideOnShow=[{"ref": BUILD_PANEL_ID}],
             amountText={"ref": amount},
             revenueText={"ref": revenue}, builtCountText={"ref": built}, progress={"ref": fill},
             moneySpawnPoint={"ref": spawn}, gemsConfig="Sounds/Coins", adsButton={"ref": ads_button},
             adsElement={"ref": ads_mark}, rotationElement={"ref": spinner}, alwaysUpdateProgress={"ref": always_fill},
             diamondTickAnimator={"ref": tick_coin}, screenMargins=[20, 20, 330, 320])],
        children=[
            obj(buttons_root, "BiomButtons", components=[rect((0, 0), (1, 1)), comp("CanvasGroup"),
                                                         comp("PanelHider", startFromHiden=False)]),
            income_button(ids, panel, always_fill, tick_coin),
            claim_window,
        ])


def income_button_template():
    """The button floating over a biome: what it holds of its full amount, and its income per minute."""
    return {"object": {"id": 1, "name": "MapBiomIncomeButton", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (300, 150)),
        comp("Image", sprite="Sprites/Rounded", color="#000000aa"), comp("Button"),
        comp("ButtonSimpleSound", onClickSoundEvent="Sounds/ButtonClick"),
        comp("UiMapBiomIncomeButton", amountText={"ref": 2}, revenueText={"ref": 3}, progress={"ref": 4})],
        "children": [
            obj(5, "Coin", components=[rect((0, 1), (0, 1), (45, -45), (70, 70)),
                                       comp("Image", sprite="Sprites/Coin", raycastTarget=False)]),
            obj(2, "Amount", components=[rect((0, 1), (1, 1), (35, -45), (-70, 70)),
                                         comp("Text", text="0/0", fontSize=46, bold=True, color="#ffd54a",
                                              raycastTarget=False)]),
            obj(3, "Revenue", components=[rect((0, 0), (1, 0), (0, 55), (0, 50)),
                                          comp("Text", text="", fontSize=34, color="#ffffff", raycastTarget=False)]),
            obj(6, "ProgressBack", components=[rect((0, 0), (1, 0), (0, 14), (-30, 14)),
                                               comp("Image", color="#ffffff33")], children=[
                obj(4, "Fill", components=[rect((0, 0), (1, 1)), comp("Image", color="#3fae4a", type="Filled",
                                                                      fillAmount=0)])]),
        ]}}


def interface(ids):
    canvas = ids()
    back = obj(ids(), "BackEvents", components=[rect((0, 0), (1, 1)), comp("Image", color="#00000000"),
                                                comp("BackEventTrigger")])
    return obj(canvas, "[MapUI]", components=[
        comp("RectTransform"), comp("Canvas", sortingOrder=10),
        comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5)],
        children=[back, income_panel(ids), build_panel(ids)] + money_counter())


def camera(ids, first_z, last_z):
    """The map's camera over the first island; the slide keeps its view on the islands."""
    back = CAMERA_HEIGHT / math.tan(math.radians(CAMERA_PITCH))
    zoom = ids()
    middle = (first_z + last_z) / 2 - back
    return [
        obj(ids(), "Main Camera", tag="MainCamera", rotation=[CAMERA_PITCH, 0, 0], components=[
            comp("Camera", fieldOfView=CAMERA_FOV, clearFlags="Skybox", farClipPlane=150),
            comp("CameraBrain", blendTime=0)]),
        obj(ids(), "Map Camera", position=[0, CAMERA_HEIGHT, first_z - back], rotation=[CAMERA_PITCH, 0, 0],
            components=[
                comp("VirtualCamera", priority=10, lens={"fieldOfView": CAMERA_FOV, "farClipPlane": 150}),
                comp("CameraZoomFromUI", zoom, moveZoom=True, minY=CAMERA_MIN_Y, maxY=CAMERA_MAX_Y),
                comp("SlideMoveCamera", cameraZoomFrom={"ref": zoom}, boundsCenter=[0, 27, middle],
                     boundsExtents=[ISLAND_WIDTH / 2, 14, (last_z - first_z) / 2 + 6])]),
    ]


def world_map_scene(bioms):
    ids = Ids()
    objects = [
        obj(ids(), "Environment", components=[
            comp("SceneRenderSettings", ambientLight="#6a7480", fog=True, fogColor="#cfe3f2", fogStartDistance=40,
                 fogEndDistance=110, skyTopColor="#4a8ee0", skyHorizonColor="#cfe3f2")]),
        obj(ids(), "Sun", rotation=[50, -30, 0],
            components=[comp("Light", type="Directional", color="#fff4e0", intensity=1, shadows="Soft")]),
        obj(ids(), "[WorldMap]", components=[comp("WorldMapController", mainCamera={"ref": 2000},
                                                  salutFx={"ref": 2001}, salutSoundConfig="Sounds/Coins",
                                                  vibroSalutConfig="Vibrations/Coins"),
                                             comp("WorldMapBuildingsController")]),
    ]
    islands = []
    z = 0
    for index, biom in enumerate(bioms):
        depth = island_depth(biom[1])
        islands.append(island(ids, biom, index, z + depth / 2))
        z += depth + ISLAND_GAP
    total = z - ISLAND_GAP
    objects.append(obj(ids(), "Water", position=[0, -0.6, total / 2], scale=[12, 1, total / 10 + 12], components=[
        comp("MeshFilter", primitive="Plane"), comp("MeshRenderer", materials=["Materials/Water"])]))
    objects += islands
    cam = camera(ids, islands[0]["position"][2], islands[-1]["position"][2])
    cam[1]["id"] = 2000
    objects += cam
    objects.append(obj(2001, "Salute", position=[0, 1, 0], rotation=[-90, 0, 0], components=[
        comp("ParticleSystem", duration=1.2, loop=False, playOnAwake=False, startLifetime=1.2, startSpeed=6,
             startSize=0.3, startColor="#ffd54a", gravityModifier=0.6, maxParticles=80, rateOverTime=0,
             burstCount=60, shapeAngle=35, shapeRadius=1)]))
    objects.append(interface(ids))
    return {"objects": objects}


def write_world_map(write, bioms):
    """The map scene, its level asset and the biome button's template. `bioms` lists (name, building levels)."""
    write(f"scenes/{MAP_LEVEL}.json", world_map_scene(bioms), one_object_a_line=True)
    write(f"Levels/{MAP_LEVEL}.json", {"type": "LevelInfo", "fields": {"sceneName": MAP_LEVEL, "GameType": "MapMeta"}})
    write("templates/ui/MapBiomIncomeButton.json", income_button_template())
    return f"Levels/{MAP_LEVEL}"
