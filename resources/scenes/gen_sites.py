"""Factories the player builds before they work: a site of blocks where the factory will stand, with counters of
what it still takes; once it is filled the site goes and the factory comes. The level's quests ask for each site
when the factory's product is first needed, and the building locks keep later sites shut until then."""

import json

# What each factory's site takes: (kind, count). Its blocks lie in rows of two where the factory will stand. Every
# site takes a mined kind: the quests ask for a factory's site before the factories that make what it takes, so a
# site taking planks would be asked for before the sawmill and leave the player stuck.
SITES = {"Sawmill": ("Wood", 4), "Kiln": ("Stone", 4), "Carpentry": ("Wood", 4), "WoodFarm": ("Wood", 4),
         "StoneFarm": ("Stone", 4)}


def site_key(name):
    return name.replace(" ", "")


def site_pattern(kind, count):
    nodes = [{"Thing": "Things/" + kind, "Position": [(i % 2) - 0.5, 0.5, (i // 2) - (count // 2 - 1) / 2]}
             for i in range(count)]
    return ('{"type": "ThingsPatternConfig", "fields": {"CustomDescription": "Site", "Nodes": [\n'
            + ",\n".join("  " + json.dumps(n) for n in nodes) + "\n]}}\n")


def write_site_patterns(write_text):
    for name, (kind, count) in SITES.items():
        write_text(f"Patterns/{name}Site.json", site_pattern(kind, count))


def factory_site(ids, level, f, works):
    """The factory or farm object `works` (as the level would place it) inside a building with a site: the works
    start switched off and are switched on when the site is filled."""
    key = site_key(f["name"])
    root, pattern, trigger, works_id, info_target, look = ids(), ids(), ids(), works["id"], ids(), ids()
    position, rotation = works.pop("position"), works.pop("rotation", None)
    works["active"] = False
    works["position"] = [0, 0, 0]
    return {"id": root, "name": f["name"] + " Site", "position": position,
            **({"rotation": rotation} if rotation else {}),
            "components": [
                {"type": "Building", "fields": {"defaultBuildingName": f["name"]}},
                {"type": "BuildableConstruction", "fields": {
                    "thingsPattern": {"ref": pattern}, "forActivation": [{"ref": works_id}],
                    "forDeactivation": [{"ref": look}]}},
                {"type": "UiThingsPatternInfo", "fields": {
                    "targetPattern": {"ref": pattern}, "elementPrefab": "templates/ui/ThingsPatternInfo",
                    "targetTransform": {"ref": info_target}}}],
            "children": [
                {"id": info_target, "name": "InfoTarget", "position": [0, 1.6, 0]},
                {"id": ids(), "name": "Site", "components": [
                    {"type": "ThingsPattern", "id": pattern, "fields": {
                        "triggerCollider": {"ref": trigger}, "patternConfig": f"Patterns/{key}Site",
                        "customSaveName": level["name"] + key + "Site"}}]},
                {"id": ids(), "name": "Delivery", "position": [0, 0.5, 0], "components": [
                    {"type": "BoxCollider", "id": trigger, "fields": {"isTrigger": True, "size": [4, 1, 4]}}]},
                # The plot the factory will stand on, in the colour of what the site takes, with corner posts.
                {"id": look, "name": "Plot", "children": [
                    {"name": "Ground", "position": [0, 0.02, 0], "scale": [3.2, 0.04, 3.2], "components": [
                        {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Things/" + SITES[key][0]]}}]},
                    *[{"name": f"Post {n}", "position": [px, 0.35, pz], "scale": [0.25, 0.7, 0.25], "components": [
                        {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Things/Planks"]}}]}
                      for n, (px, pz) in enumerate([(-1.6, -1.6), (1.6, -1.6), (-1.6, 1.6), (1.6, 1.6)])]]},
                works]}


def quest_configs(write):
    """The building builders: a factory is asked for before its product is collected, and what its site takes
    is collected before it (through the factories that make that, in turn)."""
    write("Configs/Quests/CreateFactory.json", {"type": "CreateFactoryQuestConfig", "fields": {
        "trackInAnalytic": True, "childQuests": ["Configs/Quests/CollectForSite", "Configs/Quests/AfterBuilding"],
        "defaultQuestVisualData": {"QuestName": "BUILD", "QuestDescription": "BUILD"}}})
    # What a site brings along once it stands (gen_after_build.py).
    write("Configs/Quests/AfterBuilding.json", {"type": "AfterBuildingQuestConfig", "fields": {}})
    # A farm is asked for once what its site takes can be had, at the front of the chain that finds it so.
    write("Configs/Quests/CreateFarm.json", {"type": "CreateFarmQuestConfig", "fields": {
        "trackInAnalytic": True, "childQuests": ["Configs/Quests/CollectForSite"],
        "defaultQuestVisualData": {"QuestName": "BUILD", "QuestDescription": "BUILD"}}})
    write("Configs/Quests/CollectForSite.json", {"type": "CollectToBuildBuildingResourcesQuestConfig", "fields": {
        "trackInAnalytic": True, "maxCount": 16, "childQuests": ["Configs/Quests/CreateFactory"],
        "defaultQuestVisualData": {"QuestName": "COLLECT", "QuestDescription": "COLLECT"}}})
