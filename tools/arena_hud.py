#!/usr/bin/env python3
"""The battle HUD and battle windows of the shooter's Arena, on the helpers of make_arena.py.

hud(t) gives the canvas nodes (t is make_arena's Tree): the HUD panels under one container that
shows on the battle pages (the clock and team scores, the crosshair, the scope panel, the
hit-points overlay, the controls hint, the ammunition counter), then the battle information line,
the camera window, the frag strip, the achievement toast, the weapon stack bar and the pause menu.
A window that hides when it starts stays a child of the canvas: under the container it would wake
after the page it shows on was announced, and hide.
TEMPLATES names the item templates these windows make (the frag mark, the stack cell, the battle
weapon card).

Run from the repository root: python3 tools/arena_hud.py. It writes the item templates to
assets/UI/Arena/Items/ItemType/ and the HUD alone on a canvas to tests/editions/shooter/ArenaHud.json
(the window test's fixture)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_arena import (GOLD, GREY, LIGHT, ROOT, Tree, image, message_button, rect, stretch,  # noqa: E402
                        template, text, write)

# Pages the HUD stays on: the battle, the pause menu and its confirmation, the result and respawn
# tables (the HUD shows behind them).
BATTLE, RESULT, EXIT_MENU, APPLY_EXIT, RESPAWN = 6, 7, 9, 10, 11
HUD_PAGES = [BATTLE, RESULT, EXIT_MENU, APPLY_EXIT, RESPAWN]
# Message numbers the pause menu's buttons send to the router.
BATTLE_MENU_TO_EXIT, EXIT_MENU_RETURN, BATTLE_MENU_TO_BASE = 65, 76, 77
# Services the stack bar listens to besides the router.
UI_SERVICE, STACK_CONTROLLER = 0, 30

BLUE = [0.35, 0.6, 1.0, 1.0]
RED = [1.0, 0.35, 0.3, 1.0]
SHADE = [0.0, 0.0, 0.0, 0.55]


def row_layout(spacing, alignment=4):
    return {"type": "HorizontalLayoutGroup", "spacing": float(spacing), "childAlignment": alignment,
            "childForceExpandWidth": False, "childForceExpandHeight": False,
            "childControlWidth": False, "childControlHeight": False}


def plain(t, key, name, rect_, value, size=32, color=None, align=4):
    """A text that shows what the code puts in it (no translation key)."""
    return t.node(key, name, [rect_, text(value, size, color, align)])


# ---- item templates ----

def item_frag(t):
    t.id("root")
    return t.node("root", "ItemFrag", [
        rect(size=(30, 30)), image("UI/Common/star_off"),
        {"type": "Toggle", "isOn": False, "graphic": t.ref("on"), "interactable": False},
        {"type": "ItemFrag", "toggle": t.ref("root")},
    ], [t.node("on", "On", [stretch(), image("UI/Common/star_on")])])


def item_stack_element(t):
    t.id("root")
    return t.node("root", "ItemStackElement", [
        rect(size=(150, 96)), image("UI/Common/panel_dark", sliced=True),
        {"type": "Toggle", "isOn": False, "graphic": t.ref("current"), "interactable": False},
        {"type": "ItemStackElement", "toggle": t.ref("root"), "icon": t.ref("icon"),
         "itemNumberTitle": t.ref("number"), "charge": t.ref("charge")},
    ], [
        t.node("current", "Current", [stretch(-4), image("UI/Arena/frame", sliced=True)]),
        t.node("icon", "Icon", [rect((0.5, 0.5), pos=(8, 6), size=(110, 64)), image(None)]),
        plain(t, "number", "Number", rect((0, 1), pos=(20, -20), size=(36, 36)), "", 26, GOLD),
        t.node("charge.back", "ChargeBack", [rect((0, 0), (1, 0), (0, 10), (-20, 12)),
                                             image("UI/Common/progress_back", sliced=True)], [
            t.node("charge", "Charge", [stretch(1), image("UI/Common/progress_fill", fill=True)]),
        ]),
    ])


def item_weapon_battle(t):
    t.id("root")
    return t.node("root", "ItemWeaponBattle", [
        rect(size=(300, 96)), image("UI/Common/panel_dark", sliced=True),
        {"type": "ItemWeaponBattle", "icon": t.ref("icon"), "title": t.ref("title"), "cage": t.ref("cage"),
         "ammunition": t.ref("ammunition")},
    ], [
        t.node("icon", "Icon", [rect((0, 0.5), pos=(70, 0), size=(110, 64)), image(None)]),
        plain(t, "title", "Title", rect((0, 1), pos=(215, -26), size=(150, 36)), "", 24, LIGHT, 3),
        plain(t, "cage", "Cage", rect((0, 0), pos=(175, 28), size=(70, 36)), "", 28, GOLD, 5),
        plain(t, "ammunition", "Ammunition", rect((0, 0), pos=(255, 28), size=(80, 36)), "", 24, GREY, 3),
    ])


TEMPLATES = [("ItemFrag", item_frag), ("ItemStackElement", item_stack_element),
             ("ItemWeaponBattle", item_weapon_battle)]


# ---- the HUD panels ----

def scores(t, clock_listeners):
    """The clock between the two team scores (team 0 blue on the left, team 1 red on the right);
    the objects of clock_listeners (keys of t) hear BattleTime."""
    return t.node("hud.info", "BattleInfo", [
        rect((0.5, 1), pos=(0, -50), size=(380, 80)), image("UI/Common/panel_dark", sliced=True),
        {"type": "BattleInfo", "timer": t.ref("hud.info.timer"),
         "teamScores": [{"team": 0, "text": t.ref("hud.info.blue")}, {"team": 1, "text": t.ref("hud.info.red")}],
         "subscribers": [t.ref(key) for key in clock_listeners]},
    ], [
        plain(t, "hud.info.blue", "ScoreBlue", rect((0, 0.5), pos=(60, 0), size=(100, 70)), "0", 48, BLUE),
        plain(t, "hud.info.timer", "Timer", rect(size=(180, 70)), "00:00", 44, LIGHT),
        plain(t, "hud.info.red", "ScoreRed", rect((1, 0.5), pos=(-60, 0), size=(100, 70)), "0", 48, RED),
    ])


def crosshair(t):
    """One picture, so that hiding the image while zoomed hides all of it: a square reticle."""
    return t.node("hud.crosshair", "Crosshair", [
        rect(size=(48, 48)), image("UI/Arena/frame", sliced=True, color=[1.0, 1.0, 1.0, 0.9]),
        {"type": "Crosshair", "image": t.ref("hud.crosshair")},
    ])


def slider(t, key, name, rect_, fill_color, direction=0):
    return t.node(key, name, [rect_, image("UI/Common/progress_back", sliced=True),
                              {"type": "Slider", "fillRect": t.ref(key + ".fill"), "interactable": False,
                               "value": 1.0, "direction": direction}], [
        t.node(key + ".area", "FillArea", [stretch(3)], [
            t.node(key + ".fill", "Fill", [stretch(), image("UI/Common/progress_fill", sliced=True, color=fill_color)]),
        ]),
    ])


def scope(t):
    return t.node("hud.scope", "Scope", [
        stretch(), {"type": "PanelCrosshair", "timerText": t.ref("hud.scope.seconds"),
                    "timerImage": t.ref("hud.scope.timer"), "zoomValue": t.ref("hud.scope.zoom")},
    ], [
        t.node("hud.scope.shade", "Shade", [stretch(), image(None, color=[0.0, 0.0, 0.0, 0.35])]),
        t.node("hud.scope.ring", "Ring", [rect(size=(300, 300)), image("UI/Arena/frame", sliced=True)]),
        slider(t, "hud.scope.zoom", "Zoom", rect((1, 0.5), pos=(-60, 0), size=(24, 260)), GOLD, direction=2),
        slider(t, "hud.scope.timer", "AutoShot", rect(pos=(0, -190), size=(260, 24)), RED),
        plain(t, "hud.scope.seconds", "Seconds", rect(pos=(0, -225), size=(200, 40)), "", 30, LIGHT),
    ])


def controls_hint(t):
    return t.node("hud.controls", "Controls", [
        rect((0.5, 0), pos=(0, 190), size=(960, 64)), image("UI/Common/panel_dark", sliced=True),
        {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False},
        {"type": "PanelControls", "canvasGroup": t.ref("hud.controls"), "description": "[PanelControls] Controls"},
    ], [
        plain(t, "hud.controls.text", "Text", stretch(10),
              "WASD walk  ·  Mouse aim  ·  Click fire  ·  R reload  ·  Tab table  ·  Esc pause", 24, GREY),
    ])


def ammunition(t):
    return t.node("hud.ammo", "Ammunition", [
        rect((1, 0), pos=(-140, 60), size=(240, 80)), image("UI/Common/panel_dark", sliced=True),
        {"type": "Ammunition", "shells": t.ref("hud.ammo.text")},
    ], [plain(t, "hud.ammo.text", "Shells", stretch(6), "--/--", 46, GOLD)])


def hud_panels(t, clock_listeners=()):
    """The always-present elements, on a container that shows only on the battle pages."""
    return t.node("hud", "BattleHud", [stretch(), {"type": "WindowBase", "pages": HUD_PAGES}], [
        t.node("hud.damage", "Damage", [stretch(), image(None, color=[0.85, 0.05, 0.05, 0.0]),
                                        {"type": "PanelDamage", "damageImage": t.ref("hud.damage")}]),
        t.node("hud.players", "Players", [rect((0, 0.5), pos=(150, 0), size=(260, 300)), {"type": "PanelPlayers"}]),
        scope(t),
        crosshair(t),
        scores(t, clock_listeners),
        controls_hint(t),
        ammunition(t),
    ])


# ---- the battle windows ----

def placed(pos):
    """A window puts itself at its anchored position each time it shows: the same as its rect's."""
    return {"anchoredPosition": [float(v) for v in pos]}


def frag_strip(t):
    return t.node("hud.frags", "Frags", [
        rect((1, 1), pos=(-160, -50), size=(280, 80)), image("UI/Common/panel_dark", sliced=True),
        {"type": "WindowBattleRankSystem", "pages": HUD_PAGES, **placed((-160, -50)),
         "grid": t.ref("hud.frags.grid"), "level": t.ref("hud.frags.level")},
    ], [
        plain(t, "hud.frags.level", "Level", rect((0, 1), (1, 1), (0, -20), (-20, 34)), "", 24, GOLD),
        t.node("hud.frags.grid", "Grid", [rect((0, 0), (1, 0), (0, 24), (-20, 34)), row_layout(6)]),
    ])


def toast(t):
    return t.node("hud.toast", "Achievement", [
        rect((0.5, 1), pos=(0, -150), size=(520, 80)),
        {"type": "WindowBattleAchievements", "pages": HUD_PAGES, **placed((0, -150)),
         "action": t.ref("hud.toast.action"), "points": t.ref("hud.toast.points"), "group": t.ref("hud.toast")},
        {"type": "CanvasGroup", "alpha": 0.0, "interactable": False, "blocksRaycasts": False},
    ], [
        t.node("hud.toast.back", "Back", [stretch(), image("UI/Common/ribbon", sliced=True)]),
        plain(t, "hud.toast.action", "Action", rect((0, 0.5), pos=(185, 0), size=(290, 60)), "", 34, LIGHT, 5),
        plain(t, "hud.toast.points", "Points", rect((1, 0.5), pos=(-100, 0), size=(150, 60)), "", 38, GOLD, 3),
    ])


def stack_bar(t):
    return t.node("hud.stack", "Stack", [
        rect((0.5, 0), pos=(0, 70), size=(520, 100)),
        {"type": "WindowBattleStack", "pages": HUD_PAGES, "senders": [UI_SERVICE, STACK_CONTROLLER], **placed((0, 70)),
         "parent": t.ref("hud.stack")},
        row_layout(12),
    ])


def pause_menu(t):
    button = lambda key, name, y, picture, caption, message: message_button(
        t, key, name, rect((0.5, 0.5), pos=(0, y), size=(460, 96)), picture, caption, message, 40)
    # The captions are plain texts: drop the translation keys message_button gives them.
    nodes = [button("hud.menu.resume", "Resume", 60, "UI/Common/button_green", "Resume", EXIT_MENU_RETURN),
             button("hud.menu.base", "ToBase", -60, "UI/Common/button_blue", "To base", BATTLE_MENU_TO_BASE),
             button("hud.menu.exit", "Exit", -180, "UI/Common/button_red", "Exit game", BATTLE_MENU_TO_EXIT)]
    for node in nodes:
        for child in node.get("children", []):
            child["components"] = [c for c in child["components"] if c.get("type") != "LocalizationKey"]
    return t.node("hud.menu", "BattleMenu", [
        stretch(), image(None, raycast=True, color=SHADE), {"type": "WindowBattleMenu", "pages": [EXIT_MENU]},
    ], [
        t.node("hud.menu.panel", "Panel", [rect(size=(600, 560)), image("UI/Common/window", sliced=True)], [
            plain(t, "hud.menu.title", "Title", rect((0, 1), (1, 1), (0, -70), (-60, 90)), "Pause", 54, LIGHT),
        ] + nodes),
    ])


def information(t):
    return t.node("hud.information", "Information", [
        rect((0.5, 1), pos=(0, -250), size=(760, 50)),
        {"type": "WindowBattleInformation", "pages": HUD_PAGES, **placed((0, -250)),
         "label": t.ref("hud.information.label")},
    ], [plain(t, "hud.information.label", "Label", stretch(), "", 30, LIGHT)])


def camera_window(t):
    """Shown only by ShowWindowRequest [true] (no page shows it)."""
    return t.node("hud.camera", "Camera", [rect((0, 0), pos=(150, 330), size=(240, 150)),
                                           image("UI/Arena/frame", sliced=True),
                                           {"type": "WindowCamera", "pages": [0], **placed((150, 330))}])


def hud(t, clock_listeners=()):
    """The canvas nodes of the battle HUD and windows, in drawing order (the pause menu last).
    clock_listeners: keys of t whose objects hear the clock's BattleTime (the result window)."""
    return [hud_panels(t, clock_listeners), information(t), camera_window(t), frag_strip(t), toast(t), stack_bar(t), pause_menu(t)]


def fixture():
    """The HUD alone on a canvas root, as a template document (the window test puts it under its
    own router)."""
    t = Tree()
    return {"name": "ArenaHud", "object": t.node("root", "ArenaHud", [stretch()], hud(t))}


def main():
    for name, build in TEMPLATES:
        template(name, build)
    write(os.path.relpath(os.path.join(ROOT, "tests/editions/shooter/ArenaHud.json"), ROOT), fixture())


if __name__ == "__main__":
    main()
