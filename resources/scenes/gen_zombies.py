"""Zombies: the block figure of a zombie, its animations, its AI sequences and the zombie templates.

Writes templates/Creatures/ (the zombie kinds), Animations/Zombie.json (walk, attack, hit, death) and
Configs/AI/ (the action assets and one sequence set per AI-driven kind) and the test level scenes/Zombies.json,
played with --scene Zombies. Called by generate_levels.py.
"""

import generate_levels as g

SKIN = "#7fa85a"
SKIN_DARK = "#5f8a44"
SHIRT = "#5a6b8c"
RAG = "#46546e"
TROUSERS = "#5a4632"
EYE = "#c8312a"
MOUTH = "#2e2a22"
HAIR = "#3b3a2c"

ARMS_OUT = -80  # arms held forward


def cube(name, color, position, scale, oid=None):
    return g.obj(oid, name, position=position, scale=scale, components=g.cube(color))


def zombie_body():
    """The block figure with green skin, red eyes, a torn shirt and arms held out in front."""
    return [
        cube("Body", SHIRT, [0, 1.15, 0], [0.5, 0.7, 0.3], 10),
        cube("Rag", RAG, [0.12, 0.86, 0.152], [0.18, 0.14, 0.01]),
        cube("Skin", SKIN_DARK, [-0.1, 1.3, 0.152], [0.12, 0.1, 0.01]),
        cube("Head", SKIN, [0, 1.68, 0], [0.34, 0.34, 0.34], 11),
        cube("EyeL", EYE, [-0.075, 1.71, 0.172], [0.06, 0.05, 0.02]),
        cube("EyeR", EYE, [0.075, 1.71, 0.172], [0.06, 0.05, 0.02]),
        cube("Mouth", MOUTH, [0.02, 1.59, 0.172], [0.16, 0.04, 0.02]),
        cube("HairTop", HAIR, [0.04, 1.87, -0.03], [0.26, 0.04, 0.26]),
        g.obj(20, "ArmL", position=[-0.33, 1.45, 0], rotation=[ARMS_OUT, 0, 0], children=[
            cube("ArmLBlock", SKIN, [0, -0.325, 0], [0.16, 0.65, 0.16], 21)]),
        g.obj(22, "ArmR", position=[0.33, 1.45, 0], rotation=[ARMS_OUT, 0, 0], children=[
            cube("ArmRBlock", SKIN, [0, -0.325, 0], [0.16, 0.65, 0.16], 23)]),
        g.obj(24, "LegL", position=[-0.12, 0.8, 0], children=[
            cube("LegLBlock", TROUSERS, [0, -0.4, 0], [0.2, 0.8, 0.22], 25)]),
        g.obj(26, "LegR", position=[0.12, 0.8, 0], children=[
            cube("LegRBlock", TROUSERS, [0, -0.4, 0], [0.2, 0.8, 0.22], 27)]),
    ]


def curve(path, keys, prop="rotation"):
    return {"path": path, "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}


def arms(keys_l, keys_r=None):
    return [curve("ArmL", keys_l), curve("ArmR", keys_r or keys_l)]


def zombie_animation():
    """Idle sways with the arms out; the walk drags the legs; the attack swings both arms down on the target; a hit
    knocks the body back; death falls backward and stays down until the zombie is brought back."""
    out = [ARMS_OUT, 0, 0]
    still = [0, 0, 0]
    clips = [
        {"name": "Idle", "length": 1.6, "loop": True, "curves": arms([(0, out), (0.8, [ARMS_OUT + 6, 0, 0]), (1.6, out)]) + [
            curve("LegL", [(0, still)]), curve("LegR", [(0, still)]),
            curve("", [(0, still), (0.8, [0, 0, 3]), (1.6, still)])]},
        {"name": "Walk", "length": 0.8, "loop": True, "curves": [
            curve("LegL", [(0, still), (0.2, [25, 0, 0]), (0.4, still), (0.6, [-25, 0, 0]), (0.8, still)]),
            curve("LegR", [(0, still), (0.2, [-25, 0, 0]), (0.4, still), (0.6, [25, 0, 0]), (0.8, still)]),
            curve("", [(0, [0, 0, 4]), (0.4, [0, 0, -4]), (0.8, [0, 0, 4])])] + arms(
            [(0, [ARMS_OUT - 8, 0, 0]), (0.4, [ARMS_OUT + 8, 0, 0]), (0.8, [ARMS_OUT - 8, 0, 0])],
            [(0, [ARMS_OUT + 8, 0, 0]), (0.4, [ARMS_OUT - 8, 0, 0]), (0.8, [ARMS_OUT + 8, 0, 0])])},
        {"name": "Attack", "length": 0.6, "curves": arms(
            [(0, out), (0.2, [-150, 0, 0]), (0.32, [-30, 0, 0]), (0.6, out)]),
         "events": [{"time": 0.3, "function": "InvokeAttack"}]},
        {"name": "NoAttack", "length": 1, "loop": True, "curves": []},
        {"name": "Hit", "length": 0.35, "curves": [
            curve("", [(0, still), (0.08, [-14, 0, 0]), (0.35, still)])]},
        {"name": "Die", "length": 0.6, "curves": [
            curve("", [(0, still), (0.15, [-20, 0, 0]), (0.6, [-90, 0, 0])])] + arms([(0, out), (0.6, [-160, 0, 0])])},
    ]
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Speed", "type": "float"}, {"name": "Hit", "type": "trigger"},
                       {"name": "Die", "type": "bool"}, {"name": "Attack", "type": "trigger"},
                       {"name": "ResetAttack", "type": "trigger"}],
        "clips": clips,
        "layers": [
            {"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Hit", "clip": "Hit"},
                {"name": "Die", "clip": "Die"}], "transitions": [
                {"from": "Any", "to": "Die", "duration": 0.05, "conditions": [{"parameter": "Die", "mode": "If"}]},
                {"from": "Die", "to": "Idle", "duration": 0.05, "conditions": [{"parameter": "Die", "mode": "IfNot"}]},
                {"from": "Idle", "to": "Hit", "duration": 0.03, "conditions": [{"parameter": "Hit", "mode": "If"}]},
                {"from": "Walk", "to": "Hit", "duration": 0.03, "conditions": [{"parameter": "Hit", "mode": "If"}]},
                {"from": "Hit", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05},
                {"from": "Idle", "to": "Walk", "duration": 0.1,
                 "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
                {"from": "Walk", "to": "Idle", "duration": 0.15,
                 "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
            {"name": "Attack", "weight": 1, "defaultState": "NoAttack", "states": [
                {"name": "NoAttack"}, {"name": "Attack", "clip": "Attack"}], "transitions": [
                {"from": "NoAttack", "to": "Attack", "duration": 0.05,
                 "conditions": [{"parameter": "Attack", "mode": "If"}]},
                {"from": "Attack", "to": "NoAttack", "hasExitTime": True, "exitTime": 1, "duration": 0.1},
                {"from": "Any", "to": "NoAttack", "canTransitionToSelf": True,
                 "conditions": [{"parameter": "ResetAttack", "mode": "If"}]}]}]}}


def model(extra_components=()):
    """The figure under its animator (component id 3)."""
    return g.obj(2, "Model", components=[g.comp("Animator", 3, controller="Animations/Zombie")]
                 + list(extra_components), children=zombie_body())


def moving_components(speed):
    """A capsule walking the navigation mesh, kept in its landscape zone and brought back when it falls off."""
    return [
        g.comp("CharacterController", center=[0, 0.9, 0], radius=0.35, height=1.8, stepOffset=0.35),
        g.comp("PlayerMovement", speed=speed, fallModule={"use": True}),
        g.comp("AINavmeshMovementController", useCustomRepathOffset=True, unstuckHelper={"Use": True}),
        g.comp("UnitMovementStatesController"),
        g.comp("InLandscapeZoneCharacter"),
    ]


def health(points):
    return g.comp("UnitHealth", maxHealth=points, healthBarOptions={"HealthBarType": "Enemy"})


def action(kind, **fields):
    return {"type": kind, "fields": fields}


ACTIONS = {
    "FindPlayerNear": action("AIActionFindTargetConfig", targetType="UserUnit", maxDistance=6),
    "FindPlayerAnywhere": action("AIActionFindTargetConfig", targetType="UserUnit", maxDistance=200),
    "GoToPlayer": action("AIActionGoToTargetConfig", allowedDistance=1, destinationMaxDistance=1.2),
    "ReturnToSpawn": action("AIActionReturnToSpawnPointConfig", OnlyWhenUserOutOfZone=True, MaxDistanceToSpawn=99),
    "WaitShort": action("AIActionWaitConfig", waitTime=1),
    "Empty": action("AIActionEmptyConfig"),
}


def sequences(*chains):
    return {"type": "AIStateSequenceConfig", "fields": {"sequences": [
        {"Name": name, "Actions": [f"Configs/AI/Actions/{a}" for a in chain]} for name, chain in chains]}}


SEQUENCES = {
    # a wave's zombie seeks the player wherever he is
    "WaveZombie": sequences(("chase", ["FindPlayerAnywhere", "GoToPlayer"]), ("idle", ["WaitShort"])),
}


def wave_zombie_template():
    """The zombie of the waves, a monster brought back from wave to wave: seeks the player wherever he is and
    strikes him with both arms."""
    return {"object": g.obj(1, "WaveZombie", components=moving_components(2.2) + [
        g.comp("PVEMonsterBase", soundHitConfig="Sounds/DummyHit", vibroHitConfig="Vibrations/MineHit",
               rewardedGemsCount=10, gemsSoundConfig="Sounds/Coins"),
        health(20),
        g.comp("CharacterAnimatorController", singleAnimator={"ref": 3}),
        g.comp("AttackingUnit", autoAttackType="Default"),
        g.comp("WeaponModuleSword", disableMovementTime=0.5, targetingRange=1.4, baseAttackDelay=1.5,
               startAttackInAngle=40, sectorDamage={"isActive": True, "baseAttackDamage": 3, "baseAttackRange": 1.6,
                                                    "baseAttackAngle": 90}, sphereDamage={"isActive": False}),
        g.comp("AIUnit", defaultSequences="Configs/AI/WaveZombie")],
        children=[model([g.comp("AttackAnimationInvoker")])])}


def raider_template():
    """The raiding zombie: a backpack that factories hand their products to (it gives them nothing) and a
    ground pick-up; its rendered body tells it when the camera has seen it."""
    body = zombie_body()
    body[0] = dict(body[0], components=body[0]["components"] + [g.comp("ZombieBecameVisualInvoker", 40)])
    figure = g.obj(2, "Model", components=[g.comp("Animator", 3, controller="Animations/Zombie")], children=body + [
        g.obj(30, "Pack", position=[0, 0.85, -0.15], children=[g.obj(31, "PileRoot", position=[0.44, 0.2, -0.22])])])
    return {"object": g.obj(1, "Zombie", components=moving_components(1.6) + [
        g.comp("ZombieController", selfAnimator={"ref": 3}, visualInvoker={"ref": 40}, backPack={"ref": 41},
               soundConfig="Sounds/Coins", soundHitConfig="Sounds/DummyHit", vibroHitConfig="Vibrations/MineHit",
               rewardedGemsCount=10, timeToExit=3),
        health(20),
        g.comp("BackPackController", 41, root={"ref": 31}, defaultThingsCount=5, ableGetFromFactory=True,
               ableGiveToFactory=False),
        g.comp("DropItemPickUpUnit", pickUpRadius=1.5)], children=[figure])}


def passive_template():
    """The passive zombie: guards its spot and chases the player who comes near."""
    return {"object": g.obj(1, "ZombiePassive", components=moving_components(2.4) + [
        g.comp("ZombiePassiveController", selfAnimator={"ref": 3}, killSoundC="Sounds/Coins",
               soundHitConfig="Sounds/DummyHit", vibroHitConfig="Vibrations/MineHit", agrRange=4, goHomeRange=8,
               killMoneyReward=10),
        health(25),
        g.comp("CharacterAnimatorController", singleAnimator={"ref": 3})], children=[model()])}


RAIDER_HOME = [8, 10]
GUARD_AT = [-7, 8]
WAVE_POINTS = [[-8, 0, -10], [8, 0, -10], [-8, 0, 10]]


def zombies_scene():
    """A test level (`--scene Zombies`): the second level with its sawmill standing, a raiding zombie at its home
    in the far corner, a passive zombie guarding the west and a spawner sending two wave zombies now and then from
    the island's corners."""
    level = dict(g.LEVELS[1], factories=[dict(f, site=False) for f in g.LEVELS[1]["factories"]])
    document = g.scene(level)
    document["objects"] += [
        g.obj(6000, "Raider", template="templates/Creatures/Zombie", position=[RAIDER_HOME[0], 0, RAIDER_HOME[1]],
              rotation=[0, 180, 0]),
        g.obj(6001, "Guard", template="templates/Creatures/ZombiePassive", position=[GUARD_AT[0], 0, GUARD_AT[1]],
              rotation=[0, 90, 0]),
        g.obj(6002, "Zombie Spawner", components=[g.comp(
            "ZombieSpawner", spawnedPositions=WAVE_POINTS, firstWaveDelay=20, nextWavesDelay=60,
            maxMonstersInScreenCount=3, monsterTemplates=["templates/Creatures/WaveZombie"] * 2,
            firstMonsterCamera={"ref": 6004}, zombieConfig="Sounds/DummyHit")]),
        g.obj(6003, "First Zombie Camera", rotation=[40, 0, 0], active=False, components=[g.comp(
            "VirtualCamera", 6004, priority=20, followOffset=[0, 6, -6], followDamping=0.3)]),
    ]
    return document


def write_zombies():
    g.write("Animations/Zombie.json", zombie_animation())
    for name, asset in ACTIONS.items():
        g.write(f"Configs/AI/Actions/{name}.json", asset)
    for name, asset in SEQUENCES.items():
        g.write(f"Configs/AI/{name}.json", asset)
    g.write("templates/Creatures/WaveZombie.json", wave_zombie_template())
    g.write("templates/Creatures/Zombie.json", raider_template())
    g.write("templates/Creatures/ZombiePassive.json", passive_template())
    g.write("scenes/Zombies.json", zombies_scene(), one_object_a_line=True)
