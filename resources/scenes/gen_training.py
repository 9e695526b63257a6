"""The training ground: straw dummies to hit with the sword and an archer dummy that shoots arrows.

Writes the combat models (templates/Combat/: the sword, the dummies, the arrow), their hit effects
(templates/Particles/), the archer's shooting animation and the test level scenes/Training.json, played with
--scene Training. Called by generate_levels.py.
"""

import generate_levels as g

STRAW = "#d9b45a"
SACK = "#c9a877"
POST = "#8a5a2b"
ROPE = "#6b4a2a"
STEEL = "#c8d0d8"
GOLD = "#e0c040"
DARK = "#3a2e24"
FLETCH = "#e8e4d8"

SPAWN = [0, -4]
DUMMIES = [("Dummy", [0, -1]), ("Dummy Left", [-3, 1.5])]
ARCHER_AT = [5, 6]
WALL_AT = [-5, 5]


def cube(name, color, position, scale, rotation=None):
    return g.obj(None, name, position=position, rotation=rotation, scale=scale, components=g.cube(color))


def sword_template():
    """The sword, its grip at the root and its blade along +z, as a tool is held."""
    return {"object": g.obj(1, "Sword", children=[
        cube("Grip", POST, [0, 0, 0.02], [0.06, 0.06, 0.2]),
        cube("Pommel", GOLD, [0, 0, -0.1], [0.08, 0.08, 0.06]),
        cube("Guard", GOLD, [0, 0, 0.14], [0.24, 0.06, 0.05]),
        cube("Blade", STEEL, [0, 0, 0.47], [0.08, 0.03, 0.62]),
        cube("Tip", STEEL, [0, 0, 0.8], [0.045, 0.03, 0.06])])}


def dummy_body():
    """A post in a base with a straw body, rope belts, a sack head and crossbar arms."""
    return [
        cube("Base", DARK, [0, 0.08, 0], [0.7, 0.16, 0.7]),
        cube("Post", POST, [0, 0.5, 0], [0.14, 1.0, 0.14]),
        cube("Straw", STRAW, [0, 1.05, 0], [0.5, 0.7, 0.36]),
        cube("RopeLow", ROPE, [0, 0.85, 0], [0.52, 0.05, 0.38]),
        cube("RopeHigh", ROPE, [0, 1.25, 0], [0.52, 0.05, 0.38]),
        cube("Arms", POST, [0, 1.2, 0], [1.1, 0.1, 0.1]),
        cube("StrawL", STRAW, [-0.5, 1.2, 0], [0.14, 0.2, 0.14]),
        cube("StrawR", STRAW, [0.5, 1.2, 0], [0.14, 0.2, 0.14]),
        cube("Head", SACK, [0, 1.62, 0], [0.34, 0.34, 0.34]),
        cube("EyeL", DARK, [-0.08, 1.66, 0.172], [0.06, 0.04, 0.02]),
        cube("EyeR", DARK, [0.08, 1.66, 0.172], [0.06, 0.04, 0.02]),
        cube("Stitch", DARK, [0, 1.55, 0.172], [0.14, 0.025, 0.02])]


def dummy_components(health):
    return [
        g.comp("CharacterController", center=[0, 0.9, 0], radius=0.4, height=1.8),
        g.comp("TrainingDummy", soundHitConfig="Sounds/DummyHit", vibroHitConfig="Vibrations/MineHit"),
        g.comp("UnitHealth", maxHealth=health, healthBarOptions={"HealthBarType": "Enemy"})]


def dummy_template():
    return {"object": g.obj(1, "TrainingDummy", components=dummy_components(30),
                            children=[g.obj(2, "Model", children=dummy_body())])}


def archer_template():
    """A dummy with a crossbow that shoots at the player once he comes within its reach, turning toward him."""
    crossbow = g.obj(10, "Crossbow", position=[0, 1.2, 0.32], children=[
        cube("Stock", POST, [0, 0, 0], [0.08, 0.08, 0.5]),
        cube("Limbs", DARK, [0, 0, 0.2], [0.6, 0.05, 0.05]),
        cube("String", FLETCH, [0, 0, 0.12], [0.56, 0.015, 0.015])])
    model = g.obj(2, "Model", components=[
        g.comp("Animator", controller="Animations/ArcherDummy"), g.comp("AttackAnimationInvoker")],
        children=dummy_body() + [crossbow])
    return {"object": g.obj(1, "ArcherDummy", components=dummy_components(20) + [
        g.comp("PlayerMovement", speed=0),
        g.comp("AttackingUnit", autoAttackType="Default"),
        g.comp("WeaponModuleProjectile", disableMovementTime=0.3, projectilePrefab="templates/Combat/Arrow",
               spawnPoint={"ref": 3}, damage=1, targetingRange=6, attackDelay=2, startAttackInAngle=10)],
        children=[model, g.obj(3, "ArrowSpawn", position=[0, 1.2, 0.75])])}


def arrow_template():
    """A trigger that flies; its visual turns along the flight."""
    visual = g.obj(2, "Visual", children=[
        cube("Shaft", POST, [0, 0, 0], [0.035, 0.035, 0.5]),
        cube("Head", STEEL, [0, 0, 0.27], [0.07, 0.07, 0.08]),
        cube("Fletching", FLETCH, [0, 0, -0.22], [0.12, 0.02, 0.1])])
    return {"object": g.obj(1, "Arrow", components=[
        g.comp("Rigidbody", mass=0.1, useGravity=False),
        g.comp("SphereCollider", isTrigger=True, radius=0.1),
        g.comp("ArrowProjectile", flyDistance=10, speed=8, endingParticle="templates/Particles/ArrowPoof",
               hitParticle="templates/Particles/ArrowHit", rotateToVelocityRoot={"ref": 2})],
        children=[visual])}


def burst(name, duration, colour, count, speed, size, gravity, angle, lifetime=None, on_awake=True):
    """A one-shot effect: a silent root over one burst, as the mining chips are made."""
    return {"object": g.obj(1, name, components=[
        g.comp("ParticleSystem", duration=duration, loop=False, playOnAwake=on_awake, rateOverTime=0,
               burstCount=0)], children=[
        g.obj(2, "Burst", rotation=[-90, 0, 0], components=[g.comp(
            "ParticleSystem", duration=duration, loop=False, startLifetime=lifetime or duration, startSpeed=speed,
            playOnAwake=on_awake, startSize=size, startColor=colour, gravityModifier=gravity, maxParticles=count * 2, rateOverTime=0,
            burstCount=count, shapeAngle=angle, shapeRadius=0.1)])])}


def archer_animation():
    """Idle holds still; the shot kicks the crossbow back and releases at 0.15 s."""
    def recoil(keys):
        return {"path": "Crossbow", "property": "position",
                "keys": [{"time": t, "value": [0, 1.2, z]} for t, z in keys]}
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "ResetAttack", "type": "trigger"}],
        "clips": [
            {"name": "Aim", "length": 1, "loop": True, "curves": [recoil([(0, 0.32)])]},
            {"name": "Shoot", "length": 0.5, "curves": [recoil([(0, 0.32), (0.15, 0.36), (0.22, 0.2), (0.5, 0.32)])],
             "events": [{"time": 0.15, "function": "InvokeAttack"}]}],
        "layers": [{"name": "Base", "defaultState": "Aim", "states": [
            {"name": "Aim", "clip": "Aim"}, {"name": "Shoot", "clip": "Shoot"}], "transitions": [
            {"from": "Aim", "to": "Shoot", "conditions": [{"parameter": "Attack", "mode": "If"}]},
            {"from": "Shoot", "to": "Aim", "hasExitTime": True, "exitTime": 1, "duration": 0.05},
            {"from": "Any", "to": "Aim", "canTransitionToSelf": True,
             "conditions": [{"parameter": "ResetAttack", "mode": "If"}]}]}]}}


def arena(ids, player_id):
    """A square of grass with walkable navigation, the follow camera and the level's systems: the ground of the
    combat test levels."""
    objects = g.environment(ids)
    objects.append(g.obj(ids(), "Ground", position=[0, -0.5, 1], scale=[24, 1, 24],
                         components=g.cube(g.GRASS) + [g.comp("BoxCollider", size=[1, 1, 1])]
                         + g.ground_navigation()))
    objects += g.camera(ids, player_id)
    return objects + [
        g.obj(ids(), "[InGameController]", components=[g.comp("InGameController")]),
        g.obj(ids(), "ThingsPositionManager", template="templates/Things/ThingsPositionManager"),
        g.obj(ids(), "[Economy]", components=[g.comp("DropItemController"), g.comp("MiningController")]),
    ]


def training_scene():
    ids = g.Ids()
    player_id = 1000
    objects = arena(ids, player_id)
    for name, (x, z) in DUMMIES:
        objects.append(g.obj(ids(), name, template="templates/Combat/TrainingDummy", position=[x, 0, z],
                             rotation=[0, 180, 0]))
    objects += [
        g.obj(ids(), "Archer Dummy", template="templates/Combat/ArcherDummy", position=[ARCHER_AT[0], 0, ARCHER_AT[1]],
              rotation=[0, 180, 0]),
        g.obj(ids(), "Wall", position=[WALL_AT[0], 1, WALL_AT[1]], scale=[3, 2, 0.6],
              components=g.cube("#9a9a9a") + [g.comp("BoxCollider", size=[1, 1, 1])]),
        g.obj(player_id, "Player", template="templates/Player", position=[SPAWN[0], 0, SPAWN[1]]),
        g.hud(ids),
        g.level_ui(ids),
    ]
    return {"objects": objects}


def write_training():
    g.write("templates/Combat/Sword.json", sword_template())
    g.write("templates/Combat/TrainingDummy.json", dummy_template())
    g.write("templates/Combat/ArcherDummy.json", archer_template())
    g.write("templates/Combat/Arrow.json", arrow_template())
    g.write("templates/Particles/SwordHit.json", burst("SwordHit", 0.35, "#fff2b0", 12, 3.5, 0.08, 0.5, 60,
                                                           on_awake=False))
    g.write("templates/Particles/ArrowHit.json", burst("ArrowHit", 0.4, "#b08850", 10, 2.5, 0.07, 1, 50))
    g.write("templates/Particles/ArrowPoof.json", burst("ArrowPoof", 0.5, "#d8d8d8", 8, 0.8, 0.16, -0.2, 80))
    g.write("Animations/ArcherDummy.json", archer_animation())
    g.write("scenes/Training.json", training_scene(), one_object_a_line=True)
