#!/usr/bin/env python3
"""Writes the shooter's scene (assets/scenes/Arena.json) and its item templates
(assets/UI/Arena/Items/ItemType/*.json) from the layout below. Run it from the repository root after
changing the layout: python3 tools/make_arena.py. The pictures the layout names come from
tools/make_pictures.py (UI/Common and UI/Arena)."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_arena_battle  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Palette of the screens: the shipped game's dark panels with light text.
INK = [0.12, 0.14, 0.2, 1.0]
LIGHT = [0.96, 0.97, 1.0, 1.0]
GOLD = [1.0, 0.82, 0.3, 1.0]
GREY = [0.75, 0.78, 0.85, 1.0]
HINT = [0.36, 0.39, 0.46, 1.0]


class Tree:
    """Objects with ids; a reference to an object is {"ref": id} by its key."""

    def __init__(self, first=1):
        self.next = first
        self.ids = {}

    def id(self, key):
        if key not in self.ids:
            self.ids[key] = self.next
            self.next += 1
        return self.ids[key]

    def node(self, key, name, components, children=(), active=True):
        oid = self.id(key)
        obj = {"id": oid, "name": name, "components": components}
        if not active:
            obj["active"] = False
        if children:
            obj["children"] = list(children)
        return obj

    def ref(self, key):
        return {"ref": self.id(key)}


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0.0, 0.0), size=(100.0, 100.0), pivot=None):
    out = {"type": "RectTransform", "anchorMin": [float(v) for v in anchor_min],
           "anchorMax": [float(v) for v in (anchor_max or anchor_min)],
           "anchoredPosition": [float(v) for v in pos], "sizeDelta": [float(v) for v in size]}
    if pivot:
        out["pivot"] = [float(v) for v in pivot]
    return out


def stretch(inset=0.0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def image(path=None, raycast=False, color=None, sliced=False, fill=False):
    out = {"type": "Image", "raycastTarget": raycast}
    if path:
        out["sprite"] = {"path": path}
    if color:
        out["color"] = color
    if sliced:
        out["imageType"] = 1
    if fill:
        out["imageType"] = 2
        out["fillMethod"] = 0
        out["fillAmount"] = 1.0
    return out


def text(value, size=40, color=None, align=4, rich=False):
    out = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "raycastTarget": False,
           "color": color or LIGHT}
    if rich:
        out["richText"] = True
    return out


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def template(name, build):
    tree = Tree()
    write("assets/UI/Arena/Items/ItemType/%s.json" % name, {"name": name, "object": build(tree)})


# ---- item templates ----

def item_map(t):
    t.id("root")
    return t.node("root", "ItemMap", [
        rect(size=(940, 220)),
        image("UI/Common/panel_dark", sliced=True),
        {"type": "ItemMap", "image": t.ref("icon"), "toggle": t.ref("toggle"), "title": t.ref("title")},
    ], [
        t.node("icon", "Icon", [rect((0, 0.5), pos=(120, 0), size=(180, 180)), image(None)]),
        t.node("title", "Title", [rect((0, 0), (1, 1), (60, 0), (-420, -20)), text("", 34, align=3)]),
        t.node("toggle", "Toggle", [rect((1, 0.5), pos=(-100, 0), size=(120, 120)),
                                    image("UI/Common/toggle_off", raycast=True),
                                    {"type": "Toggle", "isOn": True, "graphic": t.ref("check")}], [
            t.node("check", "Check", [stretch(), image("UI/Common/toggle_on")]),
        ]),
    ])


def item_battle_chat(t):
    t.id("root")
    return t.node("root", "ItemBattleChat", [
        rect(size=(640, 56)),
        {"type": "HorizontalLayoutGroup", "spacing": 8.0},
        {"type": "ItemBattleChat", "performerText": t.ref("performer"), "actionText": t.ref("action"),
         "victimText": t.ref("victim"), "colors": [[0.35, 0.6, 1.0, 1.0], [1.0, 0.35, 0.3, 1.0]],
         "headShotIcon": t.ref("headShot"), "weaponIcon": t.ref("weapon")},
    ], [
        t.node("performer", "Performer", [rect(size=(220, 56)), text("", 30, align=5, rich=True)]),
        t.node("action", "Action", [rect(size=(200, 56)), text("", 30, rich=True)]),
        t.node("weapon", "Weapon", [rect(size=(96, 48)), image(None)]),
        t.node("headShot", "HeadShot", [rect(size=(48, 48)), image(None)], active=False),
        t.node("victim", "Victim", [rect(size=(220, 56)), text("", 30, align=3, rich=True)]),
    ])


def item_team_player(t):
    t.id("root")
    columns = [("login", "Login", -200, 300), ("frags", "Frags", 60, 100), ("deaths", "Deaths", 170, 100),
               ("respawns", "Respawns", 280, 100), ("ping", "Ping", 390, 100)]
    return t.node("root", "ItemTeamPlayer", [
        rect((0.5, 1), pos=(0, 0), size=(900, 60), pivot=(0.5, 1)),
        {"type": "ItemTeamPlayer", "rank": t.ref("rank"), "higlighterBlue": t.ref("blue"),
         "higlighterRed": t.ref("red"), **{key: t.ref(key) for key, _, _, _ in columns}},
    ], [
        t.node("blue", "HighlighterBlue", [stretch(), image(color=[0.35, 0.6, 1.0, 0.35])], active=False),
        t.node("red", "HighlighterRed", [stretch(), image(color=[1.0, 0.35, 0.3, 0.35])], active=False),
        t.node("rank", "Rank", [rect(pos=(-400, 0), size=(48, 48)), image(None)]),
    ] + [t.node(key, name, [rect(pos=(x, 0), size=(w, 56)), text("", 30, align=3 if key == "login" else 4)])
         for key, name, x, w in columns])


def button(t, key, name, rect_, picture, label, size=40, target=None, method=None, component=None, arg=None,
           active=True, label_key=None):
    calls = []
    if target is not None:
        call = {"target": t.ref(target), "component": component, "method": method}
        if arg is not None:
            call["argument"] = arg
        calls.append(call)
    children = []
    if label is not None:
        children.append(t.node(label_key or (key + ".label"), "Label", [stretch(8), text(label, size)]))
    return t.node(key, name, [rect_, image(picture, raycast=True, sliced=True),
                              {"type": "Button", "onClick": calls}], children, active=active)


def item_selector(t):
    t.id("root")
    return t.node("root", "ItemWindowSelectItem", [
        rect(size=(300, 300)),
        image("UI/Common/panel_dark", raycast=True, sliced=True),
        {"type": "Button"},
        {"type": "UIButtonSetPage", "page": 102},
        {"type": "ItemSelector", "itemIcon": t.ref("icon"), "indexTitle": t.ref("index"),
         "itemTitle": t.ref("title"), "lockElement": t.ref("lock"), "selectionBorder": t.ref("border")},
    ], [
        t.node("border", "Border", [stretch(-4), image("UI/Arena/frame", sliced=True)], active=False),
        t.node("icon", "Icon", [rect((0.5, 0.5), pos=(0, 20), size=(220, 160)), image(None)]),
        t.node("index", "Index", [rect((0, 1), pos=(40, -36), size=(60, 60)), text("", 36, GOLD)]),
        t.node("title", "Title", [rect((0, 0), (1, 0), (0, 40), (-16, 60)), text("", 30)]),
        t.node("lock", "Lock", [rect(size=(120, 120)), image("UI/Board/tile_locked")], active=False),
    ])


def item_customization_slot(t):
    t.id("root")
    return t.node("root", "ItemCustomizationSlot", [
        rect(size=(900, 120)),
        image("UI/Common/panel_dark", sliced=True),
        {"type": "ItemCustomizationSlot", "currentItem": t.ref("current"), "nextButton": t.ref("next"),
         "previousButton": t.ref("previous")},
    ], [
        button(t, "previous", "Previous", rect((0, 0.5), pos=(70, 0), size=(100, 100)), "UI/Common/button_blue", "<"),
        t.node("current", "Current", [rect((0, 0), (1, 1), (0, 0), (-260, 0)), text("", 36)]),
        button(t, "next", "Next", rect((1, 0.5), pos=(-70, 0), size=(100, 100)), "UI/Common/button_blue", ">"),
    ])


def item_unit(t):
    t.id("root")
    return t.node("root", "ItemUnit", [
        rect(size=(260, 300)),
        image("UI/Common/panel_dark", raycast=True, sliced=True),
        {"type": "Toggle", "graphic": t.ref("chosen"),
         "onValueChanged": [{"target": t.ref("root"), "component": "ToggleReactor", "method": "Select"}]},
        {"type": "ToggleReactor"},
        {"type": "ItemUnit", "title": t.ref("title"), "icon": t.ref("icon")},
    ], [
        t.node("chosen", "Chosen", [stretch(-4), image("UI/Arena/frame", sliced=True)]),
        t.node("icon", "Icon", [rect((0.5, 0.5), pos=(0, 30), size=(200, 200)), image(None)]),
        t.node("title", "Title", [rect((0, 0), (1, 0), (0, 40), (-16, 60)), text("", 30)]),
    ])


def item_shop(name, width=240, height=380):
    def build(t):
        t.id("root")
        mark = lambda key, label, picture, pos, size=(64, 64), active=False: t.node(
            key, label, [rect((0, 1), pos=pos, size=size), image(picture)], active=active)
        return t.node("root", name, [
            rect((0, 0.5), pos=(0, 0), size=(width, height), pivot=(0, 0.5)),
            image("UI/Common/panel_dark", raycast=True, sliced=True),
            {"type": "Button", "onClick": [{"target": t.ref("root"), "component": "ItemShop", "method": "OnClick"}]},
            {"type": "ItemShop", "title": t.ref("title"), "icon": t.ref("icon"), "iconLocked": t.ref("locked"),
             "iconSelected": t.ref("selected"), "iconBorder": t.ref("border"), "iconNewOpen": t.ref("new"),
             "price": t.ref("price"), "iconNonMoney": t.ref("nomoney"), "iconBuy": t.ref("coin"),
             "buttonBuy": t.ref("buy"), "iconBought": t.ref("bought"), "level": t.ref("level")},
        ], [
            t.node("border", "Border", [stretch(-4), image("UI/Arena/frame", sliced=True)], active=False),
            t.node("icon", "Icon", [rect((0.5, 1), pos=(0, -110), size=(200, 150)), image(None)]),
            t.node("title", "Title", [rect((0, 1), (1, 1), (0, -210), (-12, 50)), text("", 30)]),
            t.node("price", "Price", [rect((0, 0), (0, 0), (105, 125), (150, 50)), text("", 30, GOLD, 3)]),
            mark("coin", "Coin", "UI/Common/coin", (width - 36, -(height - 125)), (44, 44)),
            mark("nomoney", "NoMoney", "UI/Common/button_close", (width - 36, -(height - 125)), (44, 44)),
            mark("locked", "Locked", "UI/Board/tile_locked", (44, -44)),
            t.node("level", "Level", [rect((0, 1), pos=(110, -44), size=(80, 50)), text("", 30, GOLD)]),
            mark("selected", "Selected", "UI/Common/check", (width - 44, -44)),
            mark("bought", "Bought", "UI/Common/star_on", (width - 44, -44)),
            mark("new", "New", "UI/Common/badge", (44, -44), (56, 56)),
            t.node("buy", "Buy", [rect((0, 0), (1, 0), (0, 55), (-30, 70)),
                                  image("UI/Common/button_green", raycast=True, sliced=True),
                                  {"type": "Button", "onClick": [{"target": t.ref("root"), "component": "ItemShop",
                                                                  "method": "Buy"}]}], [
                t.node("buy.label", "Label", [stretch(4), text("iBuy", 28), {"type": "LocalizationKey", "key": "iBuy"}]),
            ], active=False),
        ])
    return build


# ---- the scene ----

PAGE = {"Login": 1, "Base": 2, "GameMode": 4, "Battle": 6, "Equipment": 12, "CloakRoom": 13, "Shop": 102}
# The pause menu's page and its confirmation's.
EXIT_MENU, APPLY_EXIT = 9, 10


def call(t, target, component, method, arg=None):
    out = {"target": t.ref(target), "component": component, "method": method}
    if arg is not None:
        out["argument"] = arg
    return out


def label(t, key, name, rect_, value, size=40, color=None, align=4, localized=True):
    comps = [rect_, text(value, size, color, align)]
    if localized and value:
        comps.append({"type": "LocalizationKey", "key": value})
    return t.node(key, name, comps)


def page_button(t, key, name, rect_, picture, caption, page, size=44):
    """A button that asks the router for a page."""
    return t.node(key, name, [rect_, image(picture, raycast=True, sliced=True), {"type": "Button"},
                              {"type": "UIButtonSetPage", "page": page}],
                  [label(t, key + ".label", "Label", stretch(8), caption, size)])


def message_button(t, key, name, rect_, picture, caption, message, size=44):
    """A button that sends a message to the router."""
    return t.node(key, name, [rect_, image(picture, raycast=True, sliced=True), {"type": "Button"},
                              {"type": "UIButton", "messageOnClick": message, "hideOnClick": False,
                               "hideOnStart": False}],
                  [label(t, key + ".label", "Label", stretch(8), caption, size)])


def method_button(t, key, name, rect_, picture, caption, target, component, method, size=44, active=True):
    return t.node(key, name, [rect_, image(picture, raycast=True, sliced=True),
                              {"type": "Button", "onClick": [call(t, target, component, method)]}],
                  [label(t, key + ".label", "Label", stretch(8), caption, size)], active=active)


def title(t, key, value, y=-130, size=64):
    return label(t, key, "Title", rect((0, 1), (1, 1), (0, y), (-80, 110)), value, size, GOLD)


def window(t, key, name, component, children, panel=True):
    comps = [stretch()]
    if panel:
        comps.append(image("UI/Common/panel_dark", raycast=True, sliced=True, color=[1.0, 1.0, 1.0, 0.0]))
    comps.append(component)
    return t.node(key, name, comps, children)


def input_field(t, key, name, y, placeholder, password=False, method=None):
    comps = [rect((0.5, 1), pos=(0, y), size=(720, 110)), image("UI/Common/panel", raycast=True, sliced=True),
             {"type": "InputField", "textComponent": t.ref(key + ".text"), "placeholder": t.ref(key + ".hint"),
              "contentType": 3 if password else 0, "characterLimit": 24,
              "onValueChanged": [call(t, "login", "WindowLogin", method)]}]
    return t.node(key, name, comps, [
        t.node(key + ".hint", "Placeholder", [stretch(24), text(placeholder, 40, HINT, 3),
                                             {"type": "LocalizationKey", "key": placeholder}]),
        t.node(key + ".text", "Text", [stretch(24), text("", 44, INK, 3)]),
    ])


def login_window(t):
    return window(t, "login", "Login", {"type": "WindowLogin", "pages": [PAGE["Login"]],
                                        "loginInputField": t.ref("login.name"),
                                        "passwordInputField": t.ref("login.password"),
                                        "rememberPassword": t.ref("login.remember"),
                                        "toBattleButton": t.ref("login.signin")}, [
        t.node("login.panel", "Panel", [rect(size=(920, 1000)), image("UI/Common/window", sliced=True)], [
            label(t, "login.title", "Title", rect((0, 1), (1, 1), (0, -80), (-80, 100)), "arena_login_title", 60, LIGHT),
            label(t, "login.note", "Note", rect((0, 1), (1, 1), (0, -290), (-120, 80)), "arena_login_note", 34, INK),
            input_field(t, "login.name", "Name", -410, "arena_login_name", method="SetLogin"),
            input_field(t, "login.password", "Password", -550, "arena_login_password", True, "SetPassword"),
            t.node("login.remember", "Remember", [rect((0.5, 1), pos=(-300, -680), size=(90, 90)),
                                                 image("UI/Common/toggle_off", raycast=True),
                                                 {"type": "Toggle", "isOn": True, "graphic": t.ref("login.remember.on"),
                                                  "onValueChanged": [call(t, "login", "WindowLogin", "SetRemember")]}], [
                t.node("login.remember.on", "On", [stretch(), image("UI/Common/toggle_on")]),
            ]),
            label(t, "login.remember.label", "RememberLabel", rect((0.5, 1), pos=(60, -680), size=(560, 90)),
                  "arena_login_remember", 38, INK, 3),
            method_button(t, "login.signin", "SignIn", rect((0.5, 0), pos=(0, 150), size=(620, 140)),
                          "UI/Common/button_green", "arena_login_signin", "login", "WindowLogin", "SignIn", 52),
        ]),
    ])


def account_strip(t):
    return t.node("account", "Account", [
        rect((0, 1), (1, 1), (0, -30), (-40, 150), pivot=(0.5, 1)), image("UI/Common/panel_dark", sliced=True),
        {"type": "WindowAccountInfo", "pages": [PAGE[p] for p in ("Base", "GameMode", "Equipment", "CloakRoom", "Shop")],
         "login": t.ref("account.login"), "level": t.ref("account.level"), "credits": t.ref("account.credits"),
         "expa": t.ref("account.expa"), "rank": t.ref("account.rank")},
    ], [
        t.node("account.rank", "Rank", [rect((0, 0.5), pos=(80, 0), size=(110, 110)), image(None)]),
        t.node("account.login", "Login", [rect((0, 0.5), pos=(330, 22), size=(360, 60)), text("", 42, LIGHT, 3, rich=True)]),
        t.node("account.level", "Level", [rect((0, 0.5), pos=(330, -30), size=(360, 46)), text("", 32, GREY, 3)]),
        t.node("account.expa.back", "ExpaBack", [rect((0, 0.5), pos=(640, 0), size=(180, 28)),
                                                  image("UI/Common/progress_back", sliced=True)], [
            t.node("account.expa", "Expa", [stretch(2), image("UI/Common/progress_fill", fill=True)]),
        ]),
        t.node("account.coin", "Coin", [rect((1, 0.5), pos=(-290, 0), size=(70, 70)), image("UI/Common/coin")]),
        t.node("account.credits", "Credits", [rect((1, 0.5), pos=(-130, 0), size=(220, 70)), text("", 44, GOLD, 3)]),
    ])


def lobby(t):
    big = lambda y: rect((0.5, 0.5), pos=(0, y), size=(760, 170))
    return window(t, "lobby", "Lobby", {"type": "WindowBase", "pages": [PAGE["Base"]]}, [
        title(t, "lobby.title", "arena_lobby_title", -300, 72),
        page_button(t, "lobby.battle", "ToMaps", big(300), "UI/Common/button_green", "arena_lobby_battle", PAGE["GameMode"], 56),
        page_button(t, "lobby.hangar", "ToHangar", big(80), "UI/Common/button_blue", "arena_lobby_hangar", PAGE["Equipment"], 56),
        page_button(t, "lobby.shop", "ToShop", big(-140), "UI/Common/button_blue", "arena_lobby_shop", PAGE["Shop"], 56),
        page_button(t, "lobby.cloak", "ToCloakroom", big(-360), "UI/Common/button_gray", "arena_lobby_cloakroom",
                    PAGE["CloakRoom"], 56),
    ])


def back_button(t, key, page=None, message=None):
    r = rect((0, 0), pos=(150, 110), size=(240, 120))
    if message is not None:
        return message_button(t, key, "Back", r, "UI/Common/button_gray", "arena_back", message)
    return page_button(t, key, "Back", r, "UI/Common/button_gray", "arena_back", page)


def mode_window(t):
    return window(t, "mode", "Maps", {"type": "WindowMode", "pages": [PAGE["GameMode"]], "mapsRoot": t.ref("mode.maps")}, [
        title(t, "mode.title", "arena_maps_title", -260),
        t.node("mode.maps", "Maps", [rect((0.5, 1), pos=(0, -360), size=(960, 900), pivot=(0.5, 1)),
                                     {"type": "VerticalLayoutGroup", "spacing": 24.0, "childAlignment": 1,
                                      "childForceExpandWidth": False, "childForceExpandHeight": False,
                                      "childControlWidth": False, "childControlHeight": False}]),
        t.node("mode.tobattle", "ToBattle", [rect((0.5, 0), pos=(120, 120), size=(560, 150)),
                                             image("UI/Common/button_green", raycast=True, sliced=True),
                                             {"type": "Button", "onClick": [call(t, "mode.tobattle", "ButtonToBattle", "ToBattle")]},
                                             {"type": "ButtonToBattle", "button": t.ref("mode.tobattle"), "hideOnStart": False}],
               [label(t, "mode.tobattle.label", "Label", stretch(8), "arena_to_battle", 52)]),
        back_button(t, "mode.back", page=PAGE["Base"]),
        t.node("mode.waiting", "Waiting", [rect((0.5, 0), pos=(0, 330), size=(700, 130)),
                                           image("UI/Common/panel", sliced=True),
                                           {"type": "PanelWaiting", "count": t.ref("mode.waiting.count"),
                                            "timer": t.ref("mode.waiting.timer"), "timerPanel": t.ref("mode.waiting.timerPanel")}], [
            label(t, "mode.waiting.label", "Label", rect((0, 0.5), pos=(200, 0), size=(360, 100)), "arena_waiting", 36, INK),
            t.node("mode.waiting.count", "Count", [rect((0, 0.5), pos=(430, 0), size=(100, 100)), text("0", 44, INK)]),
            t.node("mode.waiting.timerPanel", "TimerPanel", [rect((1, 0.5), pos=(-90, 0), size=(140, 110)),
                                                             image("UI/Common/badge")], [
                t.node("mode.waiting.timer", "Timer", [stretch(), text("", 44, LIGHT)]),
            ]),
        ]),
    ])


def hangar_window(t):
    return window(t, "hangar", "Hangar", {"type": "WindowGuns", "pages": [PAGE["Equipment"]],
                                          "gunsScroller": t.ref("hangar.slots"), "slotsCount": 3}, [
        title(t, "hangar.title", "arena_hangar_title", -260),
        label(t, "hangar.hint", "Hint", rect((0.5, 0.5), pos=(0, 20), size=(960, 80)), "arena_hangar_hint", 36, GREY),
        t.node("hangar.slots", "Slots", [rect((0.5, 0.5), pos=(0, -230), size=(980, 320)),
                                         {"type": "HorizontalLayoutGroup", "spacing": 30.0, "childAlignment": 4,
                                          "childForceExpandWidth": False, "childForceExpandHeight": False,
                                          "childControlWidth": False, "childControlHeight": False}]),
        page_button(t, "hangar.cloak", "ToCloakroom", rect((1, 0), pos=(-220, 110), size=(380, 120)),
                    "UI/Common/button_blue", "arena_lobby_cloakroom", PAGE["CloakRoom"]),
        back_button(t, "hangar.back", page=PAGE["Base"]),
    ])


def units_window(t):
    """The hangar's unit choice, a window of its own above the hangar (it shows on EntitiesInited)."""
    return t.node("hangar.units", "Units", [rect((0.5, 0.5), pos=(0, 330), size=(600, 330)),
                                     {"type": "WindowZindle", "pages": [PAGE["Equipment"]], "dynamic": True,
                                      "root": t.ref("hangar.units.root"), "toggleContainer": t.ref("hangar.units.root"),
                                      "unitsPath": "arena/Entities/Units", "anchoredPosition": [0.0, 330.0]}], [
        t.node("hangar.units.root", "Root", [stretch(),
                                             {"type": "HorizontalLayoutGroup", "spacing": 40.0, "childAlignment": 4,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False,
                                              "childControlWidth": False, "childControlHeight": False},
                                             {"type": "ToggleGroup"},
                                             {"type": "ToggleContainer", "message": 19, "saveKey": 2}]),
    ])


def cloakroom_window(t):
    return window(t, "cloak", "Cloakroom", {"type": "WindowCloakroom", "pages": [PAGE["CloakRoom"]]}, [
        title(t, "cloak.title", "arena_cloakroom_title", -260),
        t.node("cloak.unit", "Unit", [rect((0.5, 0.5), pos=(0, 200), size=(520, 520)), image("Textures/Units/scout")]),
        t.node("cloak.skins", "Skins", [rect((0.5, 0.5), pos=(0, -200), size=(900, 140)),
                                        image("UI/Common/panel_dark", sliced=True),
                                        {"type": "SkinSelector", "title": t.ref("cloak.skin"),
                                         "nextButton": t.ref("cloak.next"), "previousButton": t.ref("cloak.previous")}], [
            t.node("cloak.previous", "Previous", [rect((0, 0.5), pos=(80, 0), size=(120, 120)),
                                                  image("UI/Common/button_blue", raycast=True, sliced=True), {"type": "Button"}],
                   [label(t, "cloak.previous.label", "Label", stretch(), "<", 56, localized=False)]),
            label(t, "cloak.skin", "Skin", rect((0.5, 0.5), size=(560, 110)), "arena_skin_default", 40),
            t.node("cloak.next", "Next", [rect((1, 0.5), pos=(-80, 0), size=(120, 120)),
                                          image("UI/Common/button_blue", raycast=True, sliced=True), {"type": "Button"}],
                   [label(t, "cloak.next.label", "Label", stretch(), ">", 56, localized=False)]),
        ]),
        back_button(t, "cloak.back", page=PAGE["Equipment"]),
    ])


def stat_bar(t, key, name, y, caption):
    return t.node(key + ".row", name, [rect((0, 1), (1, 1), (0, y), (-60, 60))], [
        label(t, key + ".caption", "Caption", rect((0, 0.5), pos=(150, 0), size=(260, 60)), caption, 32, GREY, 3),
        t.node(key + ".back", "Back", [rect((0, 0.5), pos=(620, 0), size=(560, 30)),
                                       image("UI/Common/progress_back", sliced=True)], [
            t.node(key, "Fill", [stretch(2), image("UI/Common/progress_fill", fill=True)]),
        ]),
    ])


def shop_window(t):
    detail_button = lambda key, name, x, picture, caption, method: method_button(
        t, key, name, rect((0, 0), pos=(x, 90), size=(230, 110)), picture, caption, "shop", "WindowShop", method, 40)
    tab = lambda key, name, x, kind, caption: t.node(key, name, [
        rect((0, 1), pos=(x, -300), size=(300, 100)), image("UI/Common/tab_inactive", raycast=True, sliced=True),
        {"type": "Button"}, {"type": "WindowTabs", "itemType": kind, "bodyImage": t.ref(key),
                             "selectionColor": [1.0, 0.85, 0.35, 1.0], "baseColor": [1.0, 1.0, 1.0, 1.0]}],
        [label(t, key + ".label", "Label", stretch(6), caption, 38)])
    return window(t, "shop", "Shop", {"type": "WindowShop", "pages": [PAGE["Shop"]], "itemsContainer": t.ref("shop.content"),
                                      "detailItemDamage": t.ref("shop.damage"), "detailItemCage": t.ref("shop.cage"),
                                      "detailItemDispersion": t.ref("shop.dispersion"),
                                      "detailItemDescription": t.ref("shop.description"),
                                      "detailItemTitle": t.ref("shop.detailTitle"), "detailItemBuy": t.ref("shop.buy"),
                                      "detailItemSell": t.ref("shop.sell"), "detailItemSet": t.ref("shop.set"),
                                      "detailItemUnlock": t.ref("shop.unlock")}, [
        title(t, "shop.title", "arena_shop_title", -230),
        tab("shop.tab.primary", "TabPrimary", 200, 1, "arena_tab_primary"),
        tab("shop.tab.secondary", "TabSecondary", 520, 2, "arena_tab_secondary"),
        t.node("shop.rows", "Rows", [rect((0, 1), (1, 1), (0, -600), (-40, 440)),
                                     image("UI/Common/panel", raycast=True, sliced=True, color=[1.0, 1.0, 1.0, 0.15]),
                                     {"type": "RectMask"},
                                     {"type": "ScrollRect", "content": t.ref("shop.content"), "viewport": t.ref("shop.rows"),
                                      "horizontal": True, "vertical": False, "movementType": 2}], [
            t.node("shop.content", "Content", [rect((0, 0.5), (0, 0.5), (20, 0), (1600, 400), pivot=(0, 0.5))]),
        ]),
        t.node("shop.detail", "Detail", [rect((0, 0), (1, 0), (0, 560), (-40, 660)), image("UI/Common/panel_dark", sliced=True)], [
            t.node("shop.detailTitle", "Title", [rect((0, 1), (1, 1), (0, -60), (-60, 80)), text("", 48, GOLD)]),
            t.node("shop.description", "Description", [rect((0, 1), (1, 1), (0, -150), (-80, 100)), text("", 32, LIGHT)]),
            stat_bar(t, "shop.damage", "Damage", -250, "arena_stat_damage"),
            stat_bar(t, "shop.cage", "Cage", -320, "arena_stat_cage"),
            stat_bar(t, "shop.dispersion", "Dispersion", -390, "arena_stat_dispersion"),
            detail_button("shop.buy", "Buy", 150, "UI/Common/button_green", "iBuy", "BuyDetailedShopEntity"),
            detail_button("shop.sell", "Sell", 400, "UI/Common/button_red", "iSell", "SellDetailedShopEntity"),
            detail_button("shop.set", "Set", 650, "UI/Common/button_blue", "iSet", "SetDetailedShopEntity"),
            detail_button("shop.unlock", "Unlock", 900, "UI/Common/button", "iUnlockButton",
                          "UnlockDetailedShopEntity"),
        ]),
        method_button(t, "shop.back", "Back", rect((0, 0), pos=(150, 110), size=(240, 120)), "UI/Common/button_gray",
                      "arena_back", "shop", "WindowShop", "OnClickReturn"),
    ])


def apply_window(t):
    return t.node("apply", "Apply", [stretch(), image(None, raycast=True, color=[0.0, 0.0, 0.0, 0.6]),
                                     {"type": "WindowApplyOperation", "pages": [0],
                                      "captionTitle": t.ref("apply.title"), "captionText": t.ref("apply.text")}], [
        t.node("apply.panel", "Panel", [rect(size=(860, 620)), image("UI/Common/window", sliced=True)], [
            t.node("apply.title", "Title", [rect((0, 1), (1, 1), (0, -80), (-80, 100)), text("", 50, LIGHT)]),
            t.node("apply.text", "Text", [rect((0, 0.5), (1, 0.5), (0, 40), (-100, 200)), text("", 38, INK)]),
            message_button(t, "apply.ok", "Apply", rect((0.5, 0), pos=(-190, 110), size=(320, 130)),
                           "UI/Common/button_green", "iYes", 114),
            message_button(t, "apply.cancel", "Cancel", rect((0.5, 0), pos=(190, 110), size=(320, 130)),
                           "UI/Common/button_red", "iNo", 115),
        ]),
    ])


def exit_window(t):
    """The confirmation behind the pause menu's ways out (to the base, out of the game): the router
    gives it the question and opens its page; it comes in front of the battle when it shows."""
    return t.node("exit", "ApplyExit", [stretch(), image(None, raycast=True, color=[0.0, 0.0, 0.0, 0.6]),
                                        {"type": "WindowApplyExit", "pages": [APPLY_EXIT],
                                         "captionText": t.ref("exit.text")}], [
        t.node("exit.panel", "Panel", [rect(size=(860, 520)), image("UI/Common/window", sliced=True)], [
            t.node("exit.text", "Text", [rect((0, 0.5), (1, 0.5), (0, 70), (-100, 200)), text("", 46, LIGHT)]),
            message_button(t, "exit.ok", "Apply", rect((0.5, 0), pos=(-190, 110), size=(320, 130)),
                           "UI/Common/button_green", "iYes", 84),
            message_button(t, "exit.cancel", "Cancel", rect((0.5, 0), pos=(190, 110), size=(320, 130)),
                           "UI/Common/button_red", "iNo", 85),
        ]),
    ])


def banner(t):
    # A window moves to its anchoredPosition each time it shows: the same place as its rect's,
    # under the clock, the frag strip and the kill feed's four rows.
    place = (0, -490)
    return t.node("banner", "Announcement", [rect((0.5, 1), pos=place, size=(900, 140)),
                                             image("UI/Common/ribbon", sliced=True),
                                             {"type": "WindowAnnoncement", "pages": [PAGE["Battle"]], "label": t.ref("banner.label"),
                                              "anchoredPosition": [float(v) for v in place]}], [
        t.node("banner.label", "Label", [stretch(10), text("", 48)]),
    ])


def scene():
    t = Tree()
    files = [("resources", 1), ("strings", 7), ("bools", 16), ("longs", 18)]
    services = t.node("services", "Services", [
        {"type": "EventsQueue"}, {"type": "Routines"},
        {"type": "Files", "settings": [{"path": "arena/players/%s.json" % n, "referenceType": r} for n, r in files] +
                                      [{"path": "arena/profile.json", "type": 1}]},
        {"type": "ReferencesContainerShooter", "designerFiles": ["arena/designer.json"]},
        {"type": "RankSystem"}, {"type": "ProfileBase"}, {"type": "ProfileShooter"},
        {"type": "StackController", "startItems": [1, -1, -1]},
        {"type": "EntitiesContainer", "unitssEntitiesPath": "arena/Entities/Units",
         "shopEntitiesPath": "arena/Entities/Shop", "weaponsEntitiesPath": "arena/Entities/Weapons"},
        {"type": "ItemShopController"},
        {"type": "Scenes", "mapsPath": "arena/Maps"},
    ])
    services["survivesSceneLoad"] = True
    # In a battle the back key (Esc) opens the pause menu, and closes it again or its confirmation.
    state = t.node("state", "GameState", [{"type": "GameStateHandler", "pageRelations": [
        {"currentPage": PAGE["Battle"], "previousPage": EXIT_MENU, "isBattleRelation": True},
        {"currentPage": EXIT_MENU, "previousPage": PAGE["Battle"], "isBattleRelation": True},
        {"currentPage": APPLY_EXIT, "previousPage": EXIT_MENU, "isBattleRelation": True}]}])
    ui_services = t.node("uiservices", "UIServices", [
        {"type": "ResourcesLoader"}, {"type": "TweenAnimation"}, {"type": "ItemsFactory", "pathToItems": "UI/Arena/Items"},
        {"type": "Localization", "tableFile": "arena/localization.json", "displayLanguages": [10], "availableLanguages": [10]},
    ])
    t.id("ui")
    ui = t.node("ui", "UI", [
        {"type": "Canvas"}, {"type": "CanvasScaler"},
        {"type": "UIMain", "mode": 0, "pathToLoading": "", "pathToBase": "", "pathToBattle": "", "pathToCommon": "",
         "canvas": t.ref("ui"), "root": t.ref("ui"), "canvasScaler": t.ref("ui"), "referenceResolution": [1080.0, 1920.0]},
    ], [
        # The lobby's backdrop; the battle shows the 3D view under the canvas instead.
        t.node("background", "Background", [stretch(), image("UI/Arena/background"),
                                            {"type": "Window", "hideOnStart": False,
                                             "pages": [v for k, v in PAGE.items() if k != "Battle"] + [5]}]),
        lobby(t), mode_window(t), hangar_window(t), units_window(t), cloakroom_window(t), shop_window(t),
        account_strip(t), apply_window(t), banner(t), login_window(t),
    ] + make_arena_battle.battle_canvas(t, globals()) + [exit_window(t)])
    ui["survivesSceneLoad"] = True
    return {"name": "Arena", "objects": [services, state, ui_services, ui, make_arena_battle.match(t)]}


def main():
    write("assets/scenes/Arena.json", scene())
    make_arena_battle.write_assets()
    template("ItemShop", item_shop("ItemShop"))
    template("ItemShopBattle", item_shop("ItemShopBattle", 200, 320))
    template("ItemMap", item_map)
    template("ItemWindowSelectItem", item_selector)
    template("ItemCustomizationSlot", item_customization_slot)
    template("ItemUnit", item_unit)
    template("ItemBattleChat", item_battle_chat)
    template("ItemTeamPlayer", item_team_player)


if __name__ == "__main__":
    main()
