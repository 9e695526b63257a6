#!/usr/bin/env python3
"""Writes resources/templates/PlayerFigure.json: the player's block figure alone, for the preview stages.

It is the "Model" object of templates/Player.json without what drives it in play (components that name the
player's other parts, the tools' look switches), with a RotatableCharacter on its root, so a drag can turn it.
Run it again after changing the player's figure. Usage: python3 resources/templates/gen_figure.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PLAY_ONLY = {"ToolVisual", "CharacterAnimationSoundsHelper", "AttackAnimationInvoker"}


def refs(value):
    if isinstance(value, dict):
        if set(value) == {"ref"}:
            yield value["ref"]
        for v in value.values():
            yield from refs(v)
    elif isinstance(value, list):
        for v in value:
            yield from refs(v)


def ids(obj):
    found = {obj["id"]} if "id" in obj else set()
    for c in obj.get("components", []):
        if "id" in c:
            found.add(c["id"])
    for child in obj.get("children", []):
        found |= ids(child)
    return found


def strip(obj, own):
    obj["components"] = [c for c in obj.get("components", [])
                         if c["type"] not in PLAY_ONLY and all(r in own for r in refs(c))]
    if not obj["components"]:
        del obj["components"]
    for child in obj.get("children", []):
        strip(child, own)
    return obj


def main():
    with open(os.path.join(HERE, "Player.json")) as f:
        player = json.load(f)["object"]
    model = next(c for c in player["children"] if c["name"] == "Model")
    figure = strip(model, ids(model))
    figure["name"] = "PlayerFigure"
    figure.setdefault("components", []).append({"type": "RotatableCharacter"})
    with open(os.path.join(HERE, "PlayerFigure.json"), "w") as f:
        json.dump({"object": figure}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
