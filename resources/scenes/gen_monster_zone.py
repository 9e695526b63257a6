"""A monster zone to fight in: a troll camp whose trolls guard a clearing, with a reward chest for clearing it, and
a chest spawner's chests scattered around.

Writes the troll (templates/Creatures/Troll.json) with its animations (Animations/Troll.json: idle, walk, attack,
hit, death) and its action sequences (Configs/AI/Troll.json), the chest (templates/Chests/Chest.json) and its kinds (Configs/Chests/), and the test level
scenes/MonsterZone.json, played with --scene MonsterZone. Called by generate_levels.py.
"""

import gen_training
import generate_levels as g

SKIN = "#6f9a4a"
SKIN_DARK = "#557a38"
BELLY = "#9cbf6a"
HIDE = "#7a5230"
TUSK = "#efe6cf"
EYE = "#f2d23a"
PUPIL = "#2a1a10"
CLUB = "#8a5a2b"
CLUB_END = "#6a4322"
WOOD = "#9b6a3a"
WOOD_DARK = "#6a4322"
IRON = "#55606a"
GOLD = "#e0c040"

SPAWN = [0, -6]
ZONE_AT = [0, 4]
ZONE_SIZE = [11, 9]
TROLLS = [("Troll", [-1.8, 4.5]), ("Troll Big", [1.8, 6])]
REWARD_AT = [0, 1.5]
CHEST_POINTS = [[-8, -8], [8, -8], [-8, 9], [8, 9]]
CAMP_ID = 900


def cube(name, color, position, scale, rotation=None):
    return g.obj(None, name, position=position, rotation=rotation, scale=scale, components=g.cube(color))


def pivot(oid, name, position, children):
    return g.obj(oid, name, position=position, children=children)


def troll_model():
    """A squat green troll with tusks and a club in its right hand; arms and legs hang from pivots."""
    club = g.obj(None, "Club", position=[0, -0.62, 0.12], rotation=[90, 0, 0], children=[
        cube("Handle", CLUB, [0, 0, 0.1], [0.1, 0.1, 0.5]),
        cube("Head", CLUB_END, [0, 0, 0.45], [0.22, 0.22, 0.36])])
    return [
        cube("Body", SKIN, [0, 1.0, 0], [0.9, 0.8, 0.6]),
        cube("Belly", BELLY, [0, 0.95, 0.26], [0.6, 0.5, 0.1]),
        cube("Loincloth", HIDE, [0, 0.58, 0], [0.94, 0.22, 0.64]),
        cube("Head", SKIN, [0, 1.62, 0.08], [0.56, 0.46, 0.5]),
        cube("Brow", SKIN_DARK, [0, 1.76, 0.32], [0.5, 0.08, 0.06]),
        cube("EyeL", EYE, [-0.13, 1.67, 0.335], [0.1, 0.08, 0.02]),
        cube("EyeR", EYE, [0.13, 1.67, 0.335], [0.1, 0.08, 0.02]),
        cube("PupilL", PUPIL, [-0.13, 1.67, 0.347], [0.04, 0.05, 0.01]),
        cube("PupilR", PUPIL, [0.13, 1.67, 0.347], [0.04, 0.05, 0.01]),
        cube("TuskL", TUSK, [-0.16, 1.47, 0.35], [0.06, 0.12, 0.06]),
        cube("TuskR", TUSK, [0.16, 1.47, 0.35], [0.06, 0.12, 0.06]),
        cube("EarL", SKIN_DARK, [-0.33, 1.66, 0.05], [0.12, 0.16, 0.08]),
        cube("EarR", SKIN_DARK, [0.33, 1.66, 0.05], [0.12, 0.16, 0.08]),
        pivot(None, "ArmL", [-0.56, 1.32, 0], [cube("ArmLBlock", SKIN, [0, -0.36, 0], [0.24, 0.72, 0.26])]),
        pivot(None, "ArmR", [0.56, 1.32, 0], [cube("ArmRBlock", SKIN, [0, -0.36, 0], [0.24, 0.72, 0.26]), club]),
        pivot(None, "LegL", [-0.22, 0.5, 0], [cube("LegLBlock", SKIN_DARK, [0, -0.25, 0], [0.28, 0.5, 0.3])]),
        pivot(None, "LegR", [0.22, 0.5, 0], [cube("LegRBlock", SKIN_DARK, [0, -0.25, 0], [0.28, 0.5, 0.3])])]


def troll_template():
    model = g.obj(2, "Model", components=[
        g.comp("Animator", controller="Animations/Troll"), g.comp("AttackAnimationInvoker")],
        children=troll_model())
    return {"object": g.obj(1, "Troll", components=[
        g.comp("CharacterController", center=[0, 0.9, 0], radius=0.45, height=1.8, stepOffset=0.35),
        g.comp("PlayerMovement", speed=2, fallModule={"use": True}),
        g.comp("AINavmeshMovementController", useCustomRepathOffset=True, unstuckHelper={"Use": True}),
        g.comp("UnitMovementStatesController"),
        g.comp("PVEMonsterBase", soundHitConfig="Sounds/DummyHit", vibroHitConfig="Vibrations/MineHit",
               rewardedGemsCount=10, gemsSoundConfig="Sounds/Coins"),
        g.comp("UnitHealth", maxHealth=20, healthBarOptions={"HealthBarType": "Enemy"}),
        g.comp("CharacterAnimatorController", singleAnimator={"ref": 2}),
        g.comp("AIUnit", defaultSequences="Configs/AI/Troll"),
        g.comp("AttackingUnit", autoAttackType="Default"),
        g.comp("WeaponModuleSword", disableMovementTime=0.5, targetingRange=1.4, baseAttackDelay=1.6,
               startAttackInAngle=40, sectorDamage={"isActive": True, "baseAttackDamage": 4, "baseAttackRange": 1.6,
                                                    "baseAttackAngle": 90}, sphereDamage={"isActive": False})],
        children=[model])}


def troll_sequences():
    """Inside its camp a troll goes for a player within 6 of it; with the player gone it walks back home."""
    return {"type": "AIStateSequenceConfig", "fields": {"sequences": [
        {"Name": "chase", "Actions": ["Configs/AI/Actions/FindPlayerNear", "Configs/AI/Actions/GoToPlayer"]},
        {"Name": "home", "Actions": ["Configs/AI/Actions/ReturnToSpawn"]}]}}


def troll_animation():
    """Idle breathes, walk swings the legs and arms, the attack raises the club and brings it down (the blow lands
    at 0.35 s), a hit rocks the body back, and death tips the troll over."""
    def rot(path, keys):
        return {"path": path, "property": "rotation", "keys": [{"time": t, "value": v} for t, v in keys]}

    def pos(path, keys):
        return {"path": path, "property": "position", "keys": [{"time": t, "value": v} for t, v in keys]}

    # Standing upright again after a death, for a troll brought back.
    upright = [rot("", [(0, [0, 0, 0])]), pos("", [(0, [0, 0, 0])])]
    clips = [
        {"name": "Idle", "length": 1.6, "loop": True, "curves": upright + [
            rot("LegL", [(0, [0, 0, 0])]), rot("LegR", [(0, [0, 0, 0])]), rot("Body", [(0, [0, 0, 0])]),
            rot("Head", [(0, [0, 0, 0]), (0.8, [-6, 0, 0]), (1.6, [0, 0, 0])]),
            rot("ArmL", [(0, [0, 0, 8]), (0.8, [4, 0, 12]), (1.6, [0, 0, 8])]),
            rot("ArmR", [(0, [-20, 0, -8]), (0.8, [-24, 0, -12]), (1.6, [-20, 0, -8])])]},
        {"name": "Walk", "length": 0.8, "loop": True, "curves": upright + [
            rot("LegL", [(0, [30, 0, 0]), (0.4, [-30, 0, 0]), (0.8, [30, 0, 0])]),
            rot("LegR", [(0, [-30, 0, 0]), (0.4, [30, 0, 0]), (0.8, [-30, 0, 0])]),
            rot("ArmL", [(0, [-25, 0, 8]), (0.4, [25, 0, 8]), (0.8, [-25, 0, 8])]),
            rot("ArmR", [(0, [0, 0, -8]), (0.4, [-40, 0, -8]), (0.8, [0, 0, -8])]),
            rot("Body", [(0, [0, 0, 3]), (0.4, [0, 0, -3]), (0.8, [0, 0, 3])])]},
        {"name": "Attack", "length": 0.7, "curves": [
            rot("ArmR", [(0, [-20, 0, -8]), (0.25, [-160, 0, -8]), (0.35, [-40, 0, -8]), (0.7, [-20, 0, -8])]),
            rot("Body", [(0, [0, 0, 0]), (0.25, [-8, 0, 0]), (0.35, [12, 0, 0]), (0.7, [0, 0, 0])])],
         "events": [{"time": 0.35, "function": "InvokeAttack"}]},
        {"name": "Hit", "length": 0.35, "curves": [
            rot("Body", [(0, [0, 0, 0]), (0.1, [-15, 0, 0]), (0.35, [0, 0, 0])]),
            rot("Head", [(0, [0, 0, 0]), (0.1, [-20, 0, 0]), (0.35, [0, 0, 0])]),
            rot("ArmL", [(0, [0, 0, 8]), (0.1, [0, 0, 40]), (0.35, [0, 0, 8])]),
            rot("ArmR", [(0, [-20, 0, -8]), (0.1, [-20, 0, -40]), (0.35, [-20, 0, -8])])]},
        {"name": "Die", "length": 0.8, "curves": [
            {"path": "", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                           {"time": 0.6, "value": [-85, 0, 0]},
                                                           {"time": 0.8, "value": [-80, 0, 0]}]},
            pos("", [(0, [0, 0, 0]), (0.6, [0, 0.3, 0]), (0.8, [0, 0.3, 0])]),
            rot("ArmL", [(0, [0, 0, 8]), (0.6, [0, 0, 70])]),
            rot("ArmR", [(0, [-20, 0, -8]), (0.6, [-20, 0, -70])])]}]
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Speed", "type": "float"}, {"name": "Hit", "type": "trigger"},
                       {"name": "Die", "type": "bool"}, {"name": "Attack", "type": "trigger"},
                       {"name": "ResetAttack", "type": "trigger"}],
        "clips": clips,
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": name, "clip": name} for name in ("Idle", "Walk", "Attack", "Hit", "Die")], "transitions": [
            {"from": "Any", "to": "Die", "duration": 0.1, "conditions": [{"parameter": "Die", "mode": "If"}]},
            {"from": "Die", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Die", "mode": "IfNot"}]},
            {"from": "Idle", "to": "Attack", "duration": 0.05, "conditions": [{"parameter": "Attack", "mode": "If"}]},
            {"from": "Walk", "to": "Attack", "duration": 0.05, "conditions": [{"parameter": "Attack", "mode": "If"}]},
            {"from": "Attack", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.1},
            {"from": "Idle", "to": "Hit", "duration": 0.05, "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Walk", "to": "Hit", "duration": 0.05, "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Hit", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.1},
            {"from": "Idle", "to": "Walk", "duration": 0.1,
             "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
            {"from": "Walk", "to": "Idle", "duration": 0.15,
             "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]}]}}


def chest_template():
    """A wooden chest with iron bands; its lid hangs on a hinge along the front edge and tips up backwards."""
    lid = g.obj(3, "Top", position=[0, 0.62, 0.4], children=[
        cube("Lid", WOOD, [0, 0.09, -0.4], [1.0, 0.18, 0.8]),
        cube("LidBand", IRON, [0, 0.09, -0.4], [0.12, 0.2, 0.82]),
        cube("Lock", GOLD, [0, 0, 0.02], [0.16, 0.14, 0.04])])
    return {"object": g.obj(1, "Chest", components=[
        g.comp("BoxCollider", isTrigger=True, center=[0, 0.5, 0], size=[1.6, 1, 1.6]),
        g.comp("Chest", topTransform={"ref": 3}, chestOpening="Sounds/SwitchOn", chestDropping="Sounds/DropItem",
               openingVibtation="Vibrations/DropItem", dropRadius=2)], children=[
        cube("Box", WOOD, [0, 0.31, 0], [1.0, 0.62, 0.8]),
        cube("Rim", WOOD_DARK, [0, 0.6, 0], [1.04, 0.06, 0.84]),
        cube("BandL", IRON, [-0.3, 0.31, 0], [0.08, 0.64, 0.82]),
        cube("BandR", IRON, [0.3, 0.31, 0], [0.08, 0.64, 0.82]),
        lid])}


def chest_kind(stacks):
    return {"type": "ChestConfig", "fields": {
        "ChestVisual": "templates/Chests/Chest",
        "LootStacks": [{"ThingConfig": "Things/" + kind, "ThingsCount": count} for kind, count in stacks]}}


def zone(ids):
    """The camp: one trigger observer over the clearing, the trolls, the reward point and the chest camera."""
    x, z = ZONE_AT
    w, d = ZONE_SIZE
    camera_id, reward_id = ids(), ids()
    children = [
        g.obj(ids(), "Fight Area", components=[
            g.comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[w, 2, d]),
            g.comp("PVEZoneTriggerObserver")]),
        g.obj(reward_id, "Reward Point", position=[REWARD_AT[0] - x, 0, REWARD_AT[1] - z]),
        g.obj(camera_id, "Chest Camera", active=False, rotation=[g.CAMERA_PITCH, 0, 0], components=[
            g.comp("VirtualCamera", priority=g.QUEST_TARGET_PRIORITY, followOffset=g.CAMERA_OFFSET,
                   followDamping=0)]),
        g.obj(None, "Fence", position=[0, 0.3, d / 2], scale=[w, 0.6, 0.3], components=g.cube(WOOD_DARK))]
    for name, (tx, tz) in TROLLS:
        children.append(g.obj(ids(), name, template="templates/Creatures/Troll", position=[tx - x, 0, tz - z],
                              rotation=[0, 180, 0]))
    return g.obj(CAMP_ID, "Troll Camp", position=[x, 0, z], components=[
        g.comp("PVEZone", rewardConfig="Configs/Chests/ZoneReward", rewardPointTransform={"ref": reward_id},
               chestCamera={"ref": camera_id}, spawnRadius=3),
        g.comp("PVEZoneClearMonoQuestBuilder", pVEZone={"ref": CAMP_ID}, defaultQuestVisualData={
            "Icon": "Icons/Things/Crystal", "QuestName": "CLEAR_THE_CAMP", "QuestDescription": "CLEAR_THE_CAMP"})],
        children=children)


def quests(ids, arrow_id):
    """The level's one quest, to clear the camp, made by the camp's own builder."""
    return g.obj(ids(), "[Quests]", components=[g.comp("QuestsController", lockOnTargetTime=1, arrow={"ref": arrow_id},
                                                       questsGenerator={"sceneCustomStages": [
                                                           {"AddType": "BeforeAll", "MonoQuset": {"ref": CAMP_ID}}]})])


def chest_spawner(ids):
    points = [ids() for _ in CHEST_POINTS]
    return g.obj(ids(), "Chest Spawner", components=[
        g.comp("ChestSpawner", chestConfigs=["Configs/Chests/Wooden"], rate=0.5,
               transforms=[{"ref": p} for p in points])],
        children=[g.obj(p, f"Chest Point {n + 1}", position=[x, 0, z], rotation=[0, 180, 0])
                  for n, (p, (x, z)) in enumerate(zip(points, CHEST_POINTS))])


def monster_zone_scene():
    ids = g.Ids()
    player_id = 1000
    objects = gen_training.arena(ids, player_id)
    arrow_id, arrow = g.destination_arrow(ids)
    # The player before the camp: the trolls look for him as they wake.
    objects += [
        g.obj(player_id, "Player", template="templates/Player", position=[SPAWN[0], 0, SPAWN[1]]),
        zone(ids),
        chest_spawner(ids),
        arrow,
        quests(ids, arrow_id),
        g.hud(ids),
        g.level_ui(ids),
    ]
    return {"objects": objects}


def write_monster_zone():
    g.write("templates/Creatures/Troll.json", troll_template())
    g.write("Animations/Troll.json", troll_animation())
    g.write("Configs/AI/Troll.json", troll_sequences())
    g.write("templates/Chests/Chest.json", chest_template())
    g.write("Configs/Chests/ZoneReward.json", chest_kind([("Crystal", 6)]))
    g.write("Configs/Chests/Wooden.json", chest_kind([("Wood", 3), ("Stone", 3)]))
    g.write("scenes/MonsterZone.json", monster_zone_scene(), one_object_a_line=True)
