"""Variants of the FarmTerraces test level, each keeping some of the connectors between the terraces, so that the
farm worker has to ride those (`--scene FarmStairs`, `FarmRopeRide`, `FarmSledHill`, `FarmElevator`). Imported by
generate_levels.py."""

import copy

TELEPORTS = ("Lower Teleport Building", "Upper Teleport Building")
ELEVATORS = ("Lower Elevator Building", "Upper Elevator Building")

# The scene and the connector buildings it goes without.
VARIANTS = {
    # The ladder both ways; the elevators stay beside it, which workers don't ride.
    "FarmStairs": TELEPORTS + ("Rope Ride", "Sled Hill"),
    # Down by the rope, back up the ladder.
    "FarmRopeRide": TELEPORTS + ELEVATORS + ("Sled Hill",),
    # Down the slope and up the lift.
    "FarmSledHill": TELEPORTS + ELEVATORS + ("Stairs", "Rope Ride"),
    # Only the elevators: no way a worker takes.
    "FarmElevator": TELEPORTS + ("Stairs", "Rope Ride", "Sled Hill"),
}


def write_variants(write, document):
    for name, removed in VARIANTS.items():
        variant = copy.deepcopy(document)
        variant["objects"] = [o for o in variant["objects"] if o["name"] not in removed]
        write(f"scenes/{name}.json", variant, one_object_a_line=True)
