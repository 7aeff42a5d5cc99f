#!/usr/bin/env python3
"""The Arena's battle: writes the battle level (assets/arena/Levels/ArenaBattle.json: floor, walls,
cover, start point, spawn points by team, ways), the unit and rifle templates and the materials
they are drawn with (assets/arena/), and gives make_arena.py the battle canvas (the kill feed, the
result table and, once their modules exist, the HUD panels and the world-anchored labels).
make_arena.py calls it; run that one after changing the layout."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Half the side of the square field, in metres.
FIELD = 24.0
WALL_HEIGHT = 3.0

MATERIALS = {
    "Ground": [0.42, 0.45, 0.36, 1.0],
    "Wall": [0.55, 0.52, 0.48, 1.0],
    "Cover": [0.62, 0.44, 0.26, 1.0],
    "Soldier": [0.3, 0.42, 0.6, 1.0],
    "Head": [0.93, 0.78, 0.62, 1.0],
    "Rifle": [0.15, 0.15, 0.17, 1.0],
}

# Cover crates: centre (x, z) and size (x, y, z).
COVER = [((-8.0, 0.0), (3.0, 1.6, 1.0)), ((8.0, 0.0), (3.0, 1.6, 1.0)), ((0.0, 6.0), (1.0, 1.6, 3.0)),
         ((0.0, -6.0), (1.0, 1.6, 3.0)), ((-14.0, 10.0), (2.0, 2.2, 2.0)), ((14.0, -10.0), (2.0, 2.2, 2.0))]
# Spawn points by team: the player's team (0) at the south, the rivals at the north.
SPAWNS = {0: [(-4.0, -18.0), (0.0, -19.0), (4.0, -18.0)], 1: [(-5.0, 18.0), (0.0, 19.0), (5.0, 18.0)]}
START = (0.0, -16.0)
# The teams' colours, as the kill feed and the HUD's scores show them: the player's team blue, the
# rivals red. The name labels take them from the team service.
TEAM_COLORS = [[0.35, 0.6, 1.0, 1.0], [1.0, 0.35, 0.3, 1.0]]
# The patrol way of the bots, through the middle of the field.
WAY = [(-12.0, 12.0), (12.0, 12.0), (12.0, -3.0), (-12.0, -3.0)]


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def material(name):
    return "arena/Materials/%s" % name


def box(name, position, size, mat, solid=True):
    """A drawn box; solid boxes collide (and so are ground or obstacles of the navigation bake)."""
    comps = [{"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer", "materials": [material(mat)]}]
    obj = {"name": name, "position": [float(v) for v in position], "scale": [float(v) for v in size],
           "components": comps}
    if solid:
        comps.append({"type": "BoxCollider", "size": [1.0, 1.0, 1.0]})
    return obj


class Ids:
    def __init__(self):
        self.next = 1

    def __call__(self, obj):
        obj["id"] = self.next
        self.next += 1
        for child in obj.get("children", []):
            self(child)
        return obj


def level():
    walls = []
    for i, (x, z, sx, sz) in enumerate([(0, FIELD, 2 * FIELD + 1, 1), (0, -FIELD, 2 * FIELD + 1, 1),
                                         (FIELD, 0, 1, 2 * FIELD + 1), (-FIELD, 0, 1, 2 * FIELD + 1)]):
        walls.append(box("Wall_%d" % (i + 1), (x, WALL_HEIGHT / 2, z), (sx, WALL_HEIGHT, sz), "Wall"))
    cover = [box("Crate_%d" % (i + 1), (x, size[1] / 2, z), size, "Cover") for i, ((x, z), size) in enumerate(COVER)]
    spawns = [{"name": "Spawn_%d_%d" % (team, i + 1), "position": [x, 0.0, z],
               "rotation": [0.0, 0.0, 0.0, 1.0] if team == 0 else [0.0, 1.0, 0.0, 0.0],
               "components": [{"type": "Spawn", "team": team}]}
              for team, points in SPAWNS.items() for i, (x, z) in enumerate(points)]
    ids = Ids()
    objects = [
        box("Floor", (0.0, -0.5, 0.0), (2 * FIELD, 1.0, 2 * FIELD), "Ground"),
        {"name": "Walls", "children": walls},
        {"name": "Cover", "children": cover},
        {"name": "_StartPoints", "children": [{"name": "Team_0", "children": [
            {"name": "Point", "position": [START[0], 0.0, START[1]]}]}]},
        {"name": "Spawns", "children": spawns},
        {"name": "Way_1", "tag": "Way", "components": [{"type": "Way", "mode": 1}],
         "children": [{"name": "Waypoint_%d" % (i + 1), "position": [x, 0.0, z], "components": [{"type": "Waypoint"}]}
                      for i, (x, z) in enumerate(WAY)]},
    ]
    return {"name": "ArenaBattle", "objects": [ids(o) for o in objects]}


def soldier():
    """The soldier of both teams: a body, a head (the loader's head trigger finds it) and the
    weapon container at the right hand. It asks the battle's labels for its name and hit-point bar,
    which stand over its head; the match takes that off the player's own soldier."""
    return {"name": "Soldier", "object": {"id": 1, "name": "Soldier", "components": [
        {"type": "HighlightableUnit", "pivot": {"ref": 4}, "alwaysShow": True}], "children": [
        {"id": 2, "name": "Body", "position": [0.0, 0.8, 0.0], "scale": [0.6, 1.3, 0.4],
         "components": [{"type": "MeshFilter", "primitive": "Cube"},
                        {"type": "MeshRenderer", "materials": [material("Soldier")]}]},
        {"id": 3, "name": "Root", "children": [
            {"id": 4, "name": "Head", "position": [0.0, 1.7, 0.0], "scale": [0.36, 0.36, 0.36],
             "components": [{"type": "MeshFilter", "primitive": "Sphere"},
                            {"type": "MeshRenderer", "materials": [material("Head")]}]}]},
        {"id": 5, "name": "WeaponContainer", "position": [0.3, 1.3, 0.4]},
    ]}}


def rifle():
    return {"name": "Rifle", "object": {"id": 1, "name": "Rifle", "components": [{"type": "WeaponInitializer"}],
                                        "children": [
        {"id": 2, "name": "Body", "scale": [0.08, 0.14, 0.8],
         "components": [{"type": "MeshFilter", "primitive": "Cube"},
                        {"type": "MeshRenderer", "materials": [material("Rifle")]}]},
        {"id": 3, "name": "use_point", "position": [0.0, 0.03, 0.45]},
    ]}}


def write_assets():
    write("assets/arena/Levels/ArenaBattle.json", level())
    write("assets/arena/Units/Soldier.json", soldier())
    write("assets/arena/Weapons/Rifle.json", rifle())
    for name, color in MATERIALS.items():
        write("assets/arena/Materials/%s.material.json" % name, {"name": name, "color": color})


# ---- the battle canvas ----

def battle_canvas(t, h):
    """The battle's screens under the UI canvas: the kill feed (shown on the battle page) and the
    result table (shown by the match's Result messages), then the HUD panels and the labels of
    their own modules when those are there."""
    rect, stretch, image, text, label, title = h["rect"], h["stretch"], h["image"], h["text"], h["label"], h["title"]
    gold, light = h["GOLD"], h["LIGHT"]
    page = h["PAGE"]

    def button(key, name, rect_, picture, caption, method):
        return t.node(key, name, [rect_, image(picture, raycast=True, sliced=True),
                                  {"type": "Button", "onClick": [h["call"](t, "battle.match", "ArenaMatch", method)]}],
                      [label(t, key + ".label", "Label", stretch(8), caption, 44)])

    team_table = t.node("result.teams", "TeamTable", [rect((0.5, 0.5), pos=(0, 140), size=(960, 900))], [
        t.node("result.team.%d" % team, "Team%d" % team, [
            rect((0.5, 1), pos=(0, -40 - 440 * team), size=(940, 420), pivot=(0.5, 1)),
            # Opaque: nothing of the HUD (the crosshair in the middle) shows through the rows.
            image(None, color=[0.09, 0.13, 0.25, 1.0])], [
            label(t, "result.team.%d.name" % team, "Name", rect((0, 1), pos=(200, -40), size=(360, 60)),
                  "arena_team_%d" % team, 36, gold, 3),
            t.node("result.score.%d" % team, "Score", [rect((1, 1), pos=(-90, -40), size=(160, 60)), text("0", 44, gold)]),
            t.node("result.rows.%d" % team, "Rows", [
                rect((0, 0), (1, 1), (0, -40), (0, -80)),
                {"type": "VerticalLayoutGroup", "spacing": 4.0, "childAlignment": 1, "childForceExpandWidth": False,
                 "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}]),
        ]) for team in (0, 1)])
    result = t.node("result", "Result", [
        stretch(), image(None, raycast=True, color=[0.0, 0.0, 0.0, 0.55]),
        {"type": "WindowResult", "pages": [7], "teamResultTable": t.ref("result.teams"),
         "playerResultTable": t.ref("result.teams"), "titleText": t.ref("result.title"),
         "battleTimer": t.ref("result.timer"), "respawnButton": t.ref("result.respawn"),
         "teamRoots": [t.ref("result.rows.0"), t.ref("result.rows.1")],
         "teamScores": [t.ref("result.score.0"), t.ref("result.score.1")]}], [
        t.node("result.title", "Title", [rect((0, 1), (1, 1), (0, -150), (-80, 110)), text("", 64, gold)]),
        t.node("result.timer", "Timer", [rect((0.5, 1), pos=(0, -250), size=(400, 70)), text("", 44, light)]),
        team_table,
        # The buttons stand above the HUD's bottom row (the stack bar, the ammunition, the hint).
        button("result.respawn", "Respawn", rect((0.5, 0), pos=(-230, 330), size=(400, 140)), "UI/Common/button_green",
               "arena_respawn", "Respawn"),
        button("result.leave", "Leave", rect((0.5, 0), pos=(230, 330), size=(400, 140)), "UI/Common/button_blue",
               "arena_to_lobby", "Leave"),
    ])
    feed = t.node("feed", "Feed", [rect((1, 1), pos=(-340, -270), size=(660, 260)),
                                   {"type": "VerticalLayoutGroup", "spacing": 6.0, "childAlignment": 2,
                                    "childForceExpandWidth": False, "childForceExpandHeight": False,
                                    "childControlWidth": False, "childControlHeight": False},
                                   {"type": "PanelBattleChat", "maxItems": 4, "lifeTime": 6.0}])
    crosshair = t.node("crosshair", "Crosshair", [rect(size=(24, 24)), image("UI/Common/badge", color=[1.0, 1.0, 1.0, 0.8])])
    children = [feed]
    # The HUD and the world-anchored labels, when their layout modules are there; the HUD brings its
    # own crosshair, and its clock tells the result window the time.
    try:
        import arena_hud
        children.extend(arena_hud.hud(t, clock_listeners=("result",)))
    except ImportError:
        children.insert(0, crosshair)
    try:
        import arena_labels
        built = arena_labels.labels(t)
        children.extend(built if isinstance(built, list) else [built])
    except ImportError:
        pass
    # The battle stays behind its pause menu, the menu's confirmation and the tables.
    pages = [page["Battle"]]
    try:
        import arena_hud
        pages = arena_hud.HUD_PAGES
    except ImportError:
        pass
    battle = t.node("battle", "Battle", [stretch(), {"type": "Window", "pages": pages}], children)
    return [battle, result]


def match(t):
    """The match service of the Arena: it builds the battle on the lobby's to-battle request."""
    return t.node("battle.match", "Match", [
        {"type": "ArenaMatch", "level": "arena/Levels/ArenaBattle.json", "bots": 3, "gameTime": 120, "waitTime": 3,
         "teamColors": TEAM_COLORS}])
