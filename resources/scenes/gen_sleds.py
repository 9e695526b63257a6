"""The sled hill of the Terraces test level: a sled slope from the snowfield's edge down to the meadow and a sled
lift beside it back up. Imported by generate_levels.py."""

import math

import generate_levels as g

SLED = "#c0392b"
SLOPE = "#dfe8ee"
LIFT = "#8a9099"


def sled_template():
    """A low red sled, wider than its rider, its runners at the pivot."""
    return {"object": g.obj(1, "Sled", children=[
        g.obj(None, "Seat", position=[0, 0.15, 0], scale=[1.1, 0.2, 1.6], components=g.cube(SLED)),
        g.obj(None, "Nose", position=[0, 0.32, 0.75], scale=[1.1, 0.24, 0.2], components=g.cube(SLED))])}


def ramp(name, x, bottom, top, color):
    """A board from the bottom point up to the top one (both [y, z])."""
    dy, dz = top[0] - bottom[0], top[1] - bottom[1]
    return g.obj(None, name, position=[x, (top[0] + bottom[0]) / 2 - 0.1, (top[1] + bottom[1]) / 2],
                 rotation=[-math.degrees(math.atan2(dy, dz)), 0, 0], scale=[1.2, 0.2, math.hypot(dy, dz)],
                 components=g.cube(color))


def sled_hill_parts(ids, base, down_x, up_x, face, low_y, high_y, upper, lower, step_off=4.8, board=4.6,
                    hill_fields=None):
    """The hill's working part and its ways, placed from `base`: a slope at down_x from the high ground's edge at the
    face (z) down to the foot, and a lift at up_x beside it back up. The slope lets its rider off `step_off` before
    the face; the lift is boarded `board` before it; `hill_fields` are more fields of the hill."""
    hill = ids()
    down_trigger, down_start, down_end, down_finish = ids(), ids(), ids(), ids()
    up_trigger, up_start, up_end, up_finish = ids(), ids(), ids(), ids()
    foot = low_y + 0.02

    def local(at):
        return [round(at[i] - base[i], 3) for i in range(3)]

    def point(pid, name, at, yaw):
        return g.obj(pid, name, position=local(at), rotation=[0, yaw, 0])

    def trigger(tid, name, at):
        return g.obj(tid, name, position=local(at), components=[
            g.comp("BoxCollider", isTrigger=True, center=[0, 0.9, 0], size=[1, 1.8, 1]), g.comp("OnTriggerObserver")])

    # Each way runs straight along its board, from the edge of the top to the foot.
    curve = [[0, 0, 0, 0], [1, 1, 2, 0]]  # slow at the top, fast at the bottom
    works = g.obj(hill, "Sled Hill", components=[g.comp(
        "SledHill", slidePrefab="templates/Sled", rideSound="Sounds/SledRide",
        toDownTrigger={"ref": down_trigger}, toDownStart={"ref": down_start}, toDownEnd={"ref": down_end},
        toDownFinish={"ref": down_finish}, toDownProgressDuration=1.4, movingDownCurve=curve,
        movingDownExitZoneConfig=lower,
        toUpTrigger={"ref": up_trigger}, toUpStart={"ref": up_start}, toUpEnd={"ref": up_end},
        toUpFinish={"ref": up_finish}, toUpProgressDuration=2,
        movingUpCurve=[[0, 0, 1, 1], [1, 1, 1, 1]], movingUpExitZoneConfig=upper, **(hill_fields or {}))])
    bottom, top = [low_y - base[1], face - 3.4 - base[2]], [high_y - base[1], face - base[2]]
    return works, [
        trigger(down_trigger, "Down Trigger", [down_x, high_y, face + 1.2]),
        point(down_start, "Down Start", [down_x, high_y, face + 0.1], 180),
        point(down_end, "Down End", [down_x, foot, face - 3.4], 180),
        point(down_finish, "Down Finish", [down_x, foot, face - step_off], 180),
        trigger(up_trigger, "Up Trigger", [up_x, low_y, face - board]),
        point(up_start, "Up Start", [up_x, foot, face - 3.5], 0),
        point(up_end, "Up End", [up_x, high_y, face + 0.1], 0),
        point(up_finish, "Up Finish", [up_x, high_y, face + 1.3], 0),
        ramp("Slope", down_x - base[0], bottom, top, SLOPE),
        ramp("Lift", up_x - base[0], bottom, top, LIFT),
    ]


def terraces_sled_hill(ids):
    h = g.TERRACE_HEIGHT
    face = g.TERRACE_FACE_Z
    down_x, up_x = 9.6, 11.2
    base = [down_x, h, face + 3]
    works, ways = sled_hill_parts(ids, base, down_x, up_x, face, 0, h, g.UPPER_ZONE, g.LOWER_ZONE)
    return g.connector_building(ids(), "Sled Hill", base, g.UPPER_ZONE, [works] + ways)


def write_sled_hill():
    g.write("templates/Sled.json", sled_template())
