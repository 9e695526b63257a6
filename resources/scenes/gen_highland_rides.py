"""The rides of the Highland levels: a boat across the water between two islands. Imported by gen_highland.py."""

import gen_boats


def boat(g, ids, level, link, island_of, zone_config):
    """Open water west of the near island, its kerbs, and a boat by the near shore facing the far one."""
    near, far = island_of(level, link["near"]), island_of(level, link["far"])
    x0, x1 = far["x"][1] + 0.4, near["x"][0] - 0.4  # open water between the two kerbs
    z = link["z"]
    near_kerb, far_kerb, boat_id, trigger_owner, visual = ids(), ids(), ids(), ids(), ids()
    wall = g.cube(gen_boats.KERB) + [g.comp("BoxCollider", size=[1, 1, 1])]
    box = gen_boats.box
    return [
        box(ids(), "Loch Floor", (x0, x1), (-1, 0), z, [g.comp("BoxCollider", size=[1, 1, 1])],
            layer=gen_boats.LAKE_LAYER),
        g.obj(ids(), "Loch", position=[(x0 + x1) / 2, -0.12, (z[0] + z[1]) / 2], scale=[x1 - x0 + 0.8, 1, z[1] - z[0]],
              components=[g.comp("MeshFilter", primitive="Plane"),
                          g.comp("MeshRenderer", materials=["Materials/Water"])]),
        box(ids(), "Loch Bed", (x0 - 0.4, x1 + 0.4), (-1.1, -0.9), (z[0] - 0.4, z[1] + 0.4), g.cube(g.SAND)),
        gen_boats.kerb(near_kerb, link["near"] + " Shore", (x1, x1 + 0.4), zone_config(near["key"]), z),
        gen_boats.kerb(far_kerb, link["far"] + " Shore", (x0 - 0.4, x0), zone_config(far["key"]), z),
        box(ids(), "Loch North Wall", (x0 - 0.4, x1 + 0.4), (-0.6, 0.5), (z[1], z[1] + 0.4), wall),
        box(ids(), "Loch South Wall", (x0 - 0.4, x1 + 0.4), (-0.6, 0.5), (z[0] - 0.4, z[0]), wall),
        gen_boats.boat_building(ids(), [x1 - 1.2, 0, (z[0] + z[1]) / 2], zone_config(near["key"]), -90,
                                (boat_id, trigger_owner, visual), [near_kerb, far_kerb]),
    ]
