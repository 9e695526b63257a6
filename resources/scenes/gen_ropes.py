"""The looks of the rope rides: posts, pulleys and ropes by type, the pulley's sparks and the sliding sounds.
Imported by generate_levels.py."""

import generate_levels as g

LOOKS = {
    # type: (post colour, bracket colour, wheel colour, rope material, rope colour)
    "Iron": ("#6d737b", "#3f444a", "#c9ccd1", "Materials/Ropes/Steel", "#50555c"),
    "Wooden": ("#6b4a2b", "#4a3220", "#c9b037", "Materials/Ropes/Hemp", "#b08d57"),
}
POST_HEIGHT = 4.3
SPARKS = "#ffcf4a"
SLIDE_SOUND = "Sounds/RopeSlide"
STOP_SOUND = "Sounds/RopeStop"


def post_template(kind):
    """A post with a bracket at its head that runs out over the rope's side (+z in the end's turned space)."""
    post, bracket, _, _, _ = LOOKS[kind]
    return {"object": g.obj(1, kind + "RopePost", children=[
        g.obj(None, "Column", position=[0, POST_HEIGHT / 2, 0], scale=[0.32, POST_HEIGHT, 0.32],
              components=g.cube(post)),
        g.obj(None, "Foot", position=[0, 0.1, 0], scale=[0.6, 0.2, 0.6], components=g.cube(bracket)),
        g.obj(None, "Bracket", position=[0, POST_HEIGHT - 0.2, 0.2], scale=[0.5, 0.14, 0.6],
              components=g.cube(bracket))])}


def pulley_template(kind):
    """The wheel on the rope and the hanger the rider holds."""
    _, bracket, wheel, _, _ = LOOKS[kind]
    return {"object": g.obj(1, kind + "RopePulley", children=[
        g.obj(None, "Wheel", position=[0, -0.12, 0], scale=[0.12, 0.36, 0.36],
              components=[g.comp("MeshFilter", primitive="Sphere"), g.comp("MeshRenderer", color=wheel)]),
        g.obj(None, "Hanger", position=[0, -0.4, 0], scale=[0.06, 0.36, 0.06], components=g.cube(bracket)),
        g.obj(None, "Grip", position=[0, -0.58, 0], scale=[0.5, 0.06, 0.06], components=g.cube(bracket))])}


def visuals():
    return [{"Type": kind, "Prefab": f"templates/RopeRide/{kind}Post",
             "RolledPrefab": f"templates/RopeRide/{kind}Pulley", "LineMaterial": LOOKS[kind][3]} for kind in LOOKS]


def sparks(oid):
    """Sparks thrown back from the wheel while it runs down the rope; off until the player rides."""
    return g.obj(oid, "Sparks", position=[0, 0, -0.15], rotation=[-150, 0, 0], components=[
        g.comp("ParticleSystem", duration=1, loop=True, playOnAwake=False, startLifetime=0.35, startSpeed=2.5,
               startSize=0.07, startColor=SPARKS, gravityModifier=1.2, maxParticles=60, rateOverTime=70,
               burstCount=0, shapeAngle=30, shapeRadius=0.05)])


def sound_receiver(source_id, receiver_id):
    """Plays the sliding loop and the end sound at the ride."""
    return [g.comp("AudioSource", source_id, outputAudioMixerGroup="audio/GameMixer/Sfx"),
            g.comp("SoundEventReceiver", receiver_id, defaultChannelAudioSource={"ref": source_id})]


def write_looks():
    for kind, (_, _, _, material, colour) in LOOKS.items():
        g.write(f"templates/RopeRide/{kind}Post.json", post_template(kind))
        g.write(f"templates/RopeRide/{kind}Pulley.json", pulley_template(kind))
        g.write(material + ".json", {"type": "Material", "fields": {"color": colour}})
    g.write(SLIDE_SOUND + ".json", {"type": "SoundEventConfig", "fields": {"ClipSets": [
        {"PlayType": "Default", "OrderType": "Loop", "VolumeScale": 0.7, "Clips": ["audio/rope_slide"]}]}})
    g.write(STOP_SOUND + ".json", {"type": "SoundEventConfig", "fields": {"ClipSets": [
        {"PlayType": "OneShot", "VolumeScale": 1, "Clips": ["audio/rope_stop"]}]}})
