"""Highland's own kind of things: crystal, grown on the high islands of the crag and the heights and set as the ridge
of those levels' main constructions, so the player fetches it from up there. Imported by gen_highland.py, which
hands its level list to `add_kinds`.
"""

# Per level: where the crystals stand (an island's top, x and z of the spawner's corner, its extent) and how many
# at a time. The grove's crystal model, four hits each; a worn-out one grows back on another point.
CRYSTALS = {
    "Highland2": {"name": "Crag Crystals", "kind": "Crystal", "on": "Crag", "at": [1, 10], "size": [6, 4],
                  "count": 4},
    "Highland4": {"name": "Heights Crystals", "kind": "Crystal", "on": "Heights", "at": [-1, 13], "size": [6, 4],
                  "count": 4},
}


def crystal_ridge(nodes):
    """The nodes with the topmost layer (the house's ridge) made of crystal."""
    top = max(y for _, _, y, _ in nodes)
    return [("Crystal" if y == top else kind, x, y, z) for kind, x, y, z in nodes]


def add_kinds(levels):
    for level in levels:
        crystals = CRYSTALS.get(level["name"])
        if not crystals:
            continue
        level.setdefault("spawners", []).append(dict(crystals))
        main = level["main"]
        main["nodes"] = lambda g, built=main["nodes"]: crystal_ridge(built(g))
