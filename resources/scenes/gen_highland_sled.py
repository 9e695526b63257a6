"""A sled hill of the Highland levels: a sled slope down the high island's face and a lift beside it back up, which
come once the player has filled their site of wood at the foot. Imported by gen_highland.py."""

import gen_sites
import gen_sleds

SITE_KIND, SITE_COUNT = "Wood", 4
SITE_PATTERN = "Patterns/HighlandSledHillSite"
SITE_SIZE = 2
# Off the slope well past the lift's trigger, and onto the lift close to its foot, so a rider walking off either
# way does not walk into the other.
STEP_OFF, BOARD, STEP_OFF_TIME = 6.4, 4.4, 0.8


def sled_hill(g, ids, level, link):
    """The hill's building, switched off until its site is filled, and the site by the foot of its two ways. The
    link gives the x of the slope and of the lift, the low and high islands, and the site's x and z."""
    import gen_highland as h

    low, high = h.island_of(level, link["low"]), h.island_of(level, link["high"])
    face = high["z"][0]
    down_x, up_x = link["x"], link["lift_x"]
    upper, lower = h.zone_config(high["key"]), h.zone_config(low["key"])
    base = [down_x, high["h"], face + 3]
    works, ways = gen_sleds.sled_hill_parts(ids, base, down_x, up_x, face, low["h"], high["h"], upper, lower,
                                            step_off=STEP_OFF, board=BOARD,
                                            hill_fields={"toDownEndingDuration": STEP_OFF_TIME})
    hill = g.connector_building(ids(), "Sled Hill", base, upper, [works] + ways)
    hill["active"] = False
    site_at = [link["site"][0], low["h"], link["site"][1]]
    g.write_text(SITE_PATTERN + ".json", gen_sites.site_pattern(SITE_KIND, SITE_COUNT))
    return [hill, site(g, ids, level, site_at, lower, hill["id"])]


def site(g, ids, level, at, zone, hill):
    """The plot at the foot of the hill, with the counters of the wood it still takes; filled, it switches the
    hill on and goes."""
    root, pattern, trigger, info_target, plot = ids(), ids(), ids(), ids(), ids()
    n = SITE_SIZE
    return g.obj(root, "Sled Hill Site", position=at, components=[
        g.comp("InLandscapeZoneObject", landscapeZoneConfig=zone),
        g.comp("BuildableConstruction", thingsPattern={"ref": pattern}, forActivation=[{"ref": hill}],
               forDeactivation=[{"ref": plot}]),
        g.comp("UiThingsPatternInfo", targetPattern={"ref": pattern}, elementPrefab="templates/ui/ThingsPatternInfo",
               targetTransform={"ref": info_target})], children=[
        g.obj(info_target, "InfoTarget", position=[0, 1.6, 0]),
        g.obj(ids(), "Site", components=[g.comp("ThingsPattern", pattern, triggerCollider={"ref": trigger},
                                                patternConfig=SITE_PATTERN,
                                                customSaveName=level["name"] + "SledHillSite")]),
        g.obj(ids(), "Delivery", position=[0, 0.5, 0], components=[
            g.comp("BoxCollider", trigger, isTrigger=True, size=[n, 1, n])]),
        g.obj(plot, "Plot", children=[
            g.obj(None, "Ground", position=[0, 0.02, 0], scale=[n, 0.04, n], components=g.cube(gen_sleds.SLOPE)),
            # A red sign toward the hill, a sled's colour.
            g.obj(None, "Sign", position=[0, 0.5, n / 2], scale=[1.2, 1, 0.15], components=g.cube(gen_sleds.SLED))]),
    ])

