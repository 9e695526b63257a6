"""The analytics' authoring: every scene of the level list has an "Analytics" object with the level timer and,
but for the world map, the tutorial's listener (the timer adds that one itself), and
the first biome's factory buildings and main constructions name the steps sent when the player first builds and
feeds them. A step is sent once per installation, so the first level that has the building sends it."""

import json
import os

# The steps of a factory building: the first thing of its site's kind placed on the site, the site's completion,
# the first thing put into the factory. The sawmill makes planks and the carpentry stairs.
FACTORY_STEPS = {
    "Sawmill": {"site": ("Wood", "050_sawmill_site_first_wood"), "built": "060_sawmill_built",
                "placed": "070_sawmill_first_wood"},
    "Kiln": {"site": ("Stone", "092_kiln_site_first_stone"), "built": "094_kiln_built",
             "placed": "096_kiln_first_stone"},
    "Carpentry": {"site": ("Planks", "100_carpentry_site_first_planks"), "built": "110_carpentry_built",
                  "placed": "120_carpentry_first_planks"},
}
# The first thing of each kind placed on a main construction.
MAIN_STEPS = [("Stone", "035_main_first_stone"), ("Planks", "090_main_first_planks"),
              ("Brick", "098_main_first_bricks"), ("Stairs", "140_main_first_stairs")]
# The biome whose buildings carry the steps.
TUTORIAL_BIOME = "Meadow"


def events(entries):
    return [{"Thing": "Things/" + kind, "addEventName": step} for kind, step in entries]


def components_of(o, ctype):
    return [c for c in o.get("components", []) if c["type"] == ctype]


def descendants(o):
    yield o
    for child in o.get("children", []):
        yield from descendants(child)


def factory_helper(o):
    """The helper for a top-level building that holds a factory (its site's root when it has one), or None."""
    for part in descendants(o):
        for controller in components_of(part, "FactoryController"):
            steps = FACTORY_STEPS.get(controller["fields"]["factoryConfig"].split("/")[-1])
            if steps:
                return {"type": "FactoryAnalHelper", "fields": {
                    "buildResourceEvents": events([steps["site"]]), "completeBuildingEvent": steps["built"],
                    "onResourcePlacedEvent": steps["placed"]}}
    return None


def main_helper(o):
    for builder in components_of(o, "MainConstructionBuilder"):
        return {"type": "MainConstructionAnalHelper", "fields": {
            "thingsPattern": builder["fields"]["pattern"], "buildResourceEvents": events(MAIN_STEPS)}}
    return None


def add_helper(o, helper):
    if helper and not components_of(o, helper["type"]):
        o.setdefault("components", []).append(helper)


def add_to_scene(document, tutorial_buildings, tutorial=True):
    objects = document["objects"]
    # Last, so no object of the scene moves.
    analytics = next((o for o in objects if o["name"] == "Analytics"), None)
    if analytics is None:
        analytics = {"name": "Analytics"}
        objects.append(analytics)
    add_helper(analytics, {"type": "TovikSceneAnalHelper"})
    if tutorial:
        add_helper(analytics, {"type": "TovikTutorAnalHelper"})
    if tutorial_buildings:
        for o in objects:
            add_helper(o, factory_helper(o) or main_helper(o))


def write_analytics(g):
    """Adds the analytics to the scenes of the level list, once they are written."""
    def read(relative):
        with open(os.path.join(g.RESOURCES, relative), encoding="utf-8") as f:
            return json.load(f)

    config = read("Configs/LevelsWithBiomsConfig.json")["fields"]
    seen = set()
    for biom in config["gameBioms"]:
        for level_name in biom["Levels"]:
            level = read(level_name + ".json")["fields"]
            scene = level["sceneName"]
            if scene in seen:
                continue
            seen.add(scene)
            document = read(f"scenes/{scene}.json")
            map_meta = level.get("GameType") == "MapMeta"
            add_to_scene(document, biom["Name"] == TUTORIAL_BIOME and level.get("GameType") == "BuildingGame",
                         tutorial=not map_meta)
            g.write(f"scenes/{scene}.json", document, one_object_a_line=True)
