"""What a factory's site brings along once it stands: quests generated right after the one that builds it, each in
a chain of its own behind the building's chain. Imported by generate_levels.py."""

# Level, factory: the kinds and counts to collect once the factory stands, with what collecting them takes (the
# sawmill's first planks: the wood it saws, then the planks).
AFTER_BUILD = {("Level4", "Sawmill"): [("Planks", 4)]}


def attach(ids, level, f, site):
    """Puts the after-build builders on the factory's site object (only a site is built during play)."""
    wanted = AFTER_BUILD.get((level["name"], f["name"])) if f.get("site") else None
    if not wanted:
        return
    builders = []
    for kind, count in wanted:
        builder = ids()
        site["components"].append({"type": "CollectResourcesMonoQuestBuilder", "id": builder, "fields": {
            "trackInAnalytic": True, "questInsertionType": "NewChainAfter", "thingConfig": "Things/" + kind,
            "destinationValue": count, "childQuests": ["Configs/Quests/CollectInFactory"],
            "defaultQuestVisualData": {"QuestName": "COLLECT", "QuestDescription": "COLLECT"}}})
        builders.append({"ref": builder})
    site["components"].append({"type": "BuildingAdditionalQuests", "fields": {"afterBuildMonoQuests": builders}})
