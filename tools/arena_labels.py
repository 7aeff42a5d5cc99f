#!/usr/bin/env python3
"""The shooter's world-anchored labels: the item templates of the damage numbers, the name labels
with their hit-point bars, the interactives' use button and countdown
(assets/UI/Arena/Items/ItemType/), the damage numbers' animations
(assets/UI/Arena/Animators/DamageNumber.controller.json), and `labels(t)`, the battle canvas's
indicators window. The arena's scene generator puts labels(t) in its battle canvas when this module
is present; `python3 tools/arena_labels.py` writes the templates alone."""

import make_arena as arena
from make_arena import GOLD, LIGHT, image, rect, stretch, text

DAMAGE_ANIMATOR = "UI/Arena/Animators/DamageNumber.controller"
BATTLE_PAGE = 6  # Page::Battle

# The four designer states a damage number picks from at random: a pop, a slow fade-out by scale,
# a grow, and a wobble; each calls DestroySelf at its end.
DAMAGE_CLIPS = [
    ("Pop", 0.9, [("Scale", [[0.0, 0.4], [0.15, 1.3], [0.3, 1.0], [0.7, 1.0], [0.9, 0.0]])]),
    ("Sink", 1.1, [("Scale", [[0.0, 1.2], [0.2, 1.0], [0.8, 0.9], [1.1, 0.0]])]),
    ("Grow", 1.0, [("Scale", [[0.0, 0.6], [0.6, 1.4], [1.0, 0.0]])]),
    ("Wobble", 1.0, [("Scale", [[0.0, 0.5], [0.2, 1.1], [0.8, 1.0], [1.0, 0.0]]),
                     ("Angle", [[0.0, 0.0], [0.25, 12.0], [0.5, -12.0], [0.75, 6.0], [1.0, 0.0]])]),
]

NAME_SIZE = (170.0, 62.0)
PLATE = [0.08, 0.1, 0.14, 0.6]
BAR = [0.35, 0.85, 0.4, 1.0]


def damage_animator():
    clips = [{"name": name, "length": length,
              "curves": [{"property": prop, "keys": keys} for prop, keys in curves],
              "events": [{"time": length, "function": "DestroySelf"}]}
             for name, length, curves in DAMAGE_CLIPS]
    states = [{"name": "Idle"}] + [{"name": name, "clip": name} for name, _, _ in DAMAGE_CLIPS]
    any_state = [{"to": name, "conditions": [{"parameter": "State", "mode": "Equals", "threshold": float(i + 1)}]}
                 for i, (name, _, _) in enumerate(DAMAGE_CLIPS)]
    return {"parameters": [{"name": "State", "type": "Int"}], "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states, "anyState": any_state}]}


def corner(size, pivot=None):
    """A world-anchored item's rectangle: moved by its anchored position from the canvas's corner;
    its pivot is the point that stands on the followed one (the centre unless given)."""
    return rect((0, 0), pos=(0, 0), size=size, pivot=pivot)


def item_damage(t):
    t.id("root")
    return t.node("root", "ItemDamageContext", [
        corner((200, 70)),
        {"type": "Animator", "controller": DAMAGE_ANIMATOR},
        {"type": "Damage", "label": t.ref("label"), "animator": t.ref("root"), "localOffset": [0.0, 1.4, 0.0]},
    ], [
        t.node("label", "Label", [stretch(), text("", 52, [1.0, 0.45, 0.25, 1.0])]),
    ])


def item_name_label(t):
    t.id("root")
    # The label stands on the point just over its unit's head, so it never covers the head.
    return t.node("root", "ItemLoginContext", [
        corner(NAME_SIZE, pivot=(0.5, 0)),
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "LoginContext", "label": t.ref("name"), "canvasGroup": t.ref("root"), "localOffset": [0.0, 0.3, 0.0]},
        {"type": "HitPointsContext", "hp": t.ref("fill")},
    ], [
        t.node("plate", "Plate", [rect((0, 1), (1, 1), (0, -20), (0, 40)), image("UI/Common/panel_dark", sliced=True, color=PLATE)]),
        t.node("name", "Name", [rect((0, 1), (1, 1), (0, -20), (0, 40)), text("", 28, LIGHT, rich=True)]),
        t.node("back", "Bar", [rect((0.5, 0), pos=(0, 9), size=(120, 14)), image("UI/Common/progress_back", sliced=True)], [
            t.node("fill", "Fill", [stretch(2), image("UI/Common/progress_fill", fill=True, color=BAR)]),
        ]),
    ])


def use_button(t, key, name):
    """The interactives' use button: it follows the interactive within reach."""
    t.id(key)
    return t.node(key, name, [
        corner((150, 70)),
        image("UI/Common/button_blue", sliced=True),
        {"type": "InteractiveButtonContext", "localOffset": [0.0, 1.2, 0.0]},
    ], [
        t.node(key + ".label", "Label", [stretch(6), text("Use", 36, LIGHT)]),
    ])


def item_countdown(t):
    t.id("root")
    return t.node("root", "InteractiveTimer", [
        corner((150, 64)),
        image("UI/Common/panel_dark", sliced=True),
        {"type": "InteractiveTimer", "timerText": t.ref("time"), "captionImage": t.ref("icon")},
    ], [
        t.node("icon", "Icon", [rect((0, 0.5), pos=(34, 0), size=(48, 48)), image(None)]),
        t.node("time", "Time", [rect((0, 0), (1, 1), (30, 0), (-70, 0)), text("", 40, GOLD)]),
    ])


def write_templates():
    arena.write("assets/%s.json" % DAMAGE_ANIMATOR, damage_animator())
    arena.template("ItemDamageContext", item_damage)
    arena.template("ItemLoginContext", item_name_label)
    arena.template("ItemButtonContext", lambda t: use_button(t, "root", "ItemButtonContext"))
    arena.template("InteractiveTimer", item_countdown)


def labels(t):
    """The battle canvas's nodes of the world-anchored labels: the indicators window (shown on the
    battle page) that makes the damage numbers (under its "Numbers" child) and the name labels, with
    the interactives' use button inside it. The item templates are written as well."""
    write_templates()
    window = t.node("labels", "WindowIndicators", [
        stretch(),
        {"type": "WindowIndicators", "pages": [BATTLE_PAGE], "root": t.ref("labels.numbers")},
    ], [
        t.node("labels.numbers", "Numbers", [stretch()]),
        use_button(t, "labels.use", "UseButton"),
    ])
    return [window]


if __name__ == "__main__":
    write_templates()
