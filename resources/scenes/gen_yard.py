"""The yard pieces of the FarmMeadow test level: a stone generator paid by rewarded advertisements, a pad that
hands out stone while the player stands on it, a trash can beside the start and a stand that keeps one plank."""

# Object ids of these pieces start here, clear of the level's own.
FIRST_ID = 5000

YARD = [
    ("StoneGenerator", "templates/Generators/StoneGenerator", [6, 2]),
    ("StoneSpawner", "templates/Triggers/StoneSpawner", [9, -12]),
    ("TrashCan", "templates/Triggers/TrashCan", [-4, -13]),
    ("PlanksStand", "templates/Triggers/PlanksStand", [-9, -12]),
]


def yard_objects():
    objects = []
    for i, (name, template, (x, z)) in enumerate(YARD):
        objects.append({"id": FIRST_ID + i, "name": name, "template": template, "position": [x, 0, z]})
    return objects
