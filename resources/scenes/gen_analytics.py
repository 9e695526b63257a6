"""Puts the level analytics on an "Analytics" object at the end of every level scene of the level list (building
levels, races and the world map). Called by generate_levels.py once every scene is written."""

import json
import os

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OBJECT_NAME = "Analytics"
COMPONENTS = ["TovikSceneAnalHelper"]


def level_scenes():
    """The scene names of every level asset listed in the level list, each once, in list order."""
    with open(os.path.join(RESOURCES, "Configs", "LevelsWithBiomsConfig.json"), encoding="utf-8") as f:
        fields = json.load(f)["fields"]
    assets = [a for biom in fields["gameBioms"] + [fields["endgameBiom"]] for a in biom["Levels"]]
    assets.append(fields["mapMetaInfo"])
    names = []
    for asset in assets:
        with open(os.path.join(RESOURCES, asset + ".json"), encoding="utf-8") as f:
            name = json.load(f)["fields"]["sceneName"]
        if name not in names:
            names.append(name)
    return names


def with_analytics(document):
    """The scene with the analytics components on its "Analytics" object, which comes last when it is new, so no
    object of the scene moves."""
    objects = document["objects"]
    holder = next((o for o in objects if o.get("name") == OBJECT_NAME), None)
    if holder is None:
        holder = {"name": OBJECT_NAME, "components": []}
        objects.append(holder)
    present = {c["type"] for c in holder.setdefault("components", [])}
    holder["components"] += [{"type": t} for t in COMPONENTS if t not in present]
    return document


def add_to_level_scenes(write):
    for name in level_scenes():
        with open(os.path.join(RESOURCES, "scenes", name + ".json"), encoding="utf-8") as f:
            document = json.load(f)
        write(f"scenes/{name}.json", with_analytics(document), one_object_a_line=True)
