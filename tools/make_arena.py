#!/usr/bin/env python3
"""Writes the shooter's scene (assets/scenes/Arena.json) and its item templates
(assets/UI/Arena/Items/ItemType/*.json) from the layout below. Run it from the repository root after
changing the layout: python3 tools/make_arena.py. The pictures the layout names come from
tools/make_pictures.py (UI/Common and UI/Arena)."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Palette of the screens: the shipped game's dark panels with light text.
INK = [0.12, 0.14, 0.2, 1.0]
LIGHT = [0.96, 0.97, 1.0, 1.0]
GOLD = [1.0, 0.82, 0.3, 1.0]
GREY = [0.75, 0.78, 0.85, 1.0]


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
        out["imageType"] = 3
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
        {"type": "ItemSelector", "itemIcon": t.ref("icon"), "indexTitle": t.ref("index"),
         "itemTitle": t.ref("title"), "lockElement": t.ref("lock"), "selectionBorder": t.ref("border")},
    ], [
        t.node("border", "Border", [stretch(-6), image("UI/Common/tutorial_highlight", sliced=True)], active=False),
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
        t.node("chosen", "Chosen", [stretch(-6), image("UI/Common/tutorial_highlight", sliced=True)]),
        t.node("icon", "Icon", [rect((0.5, 0.5), pos=(0, 30), size=(200, 200)), image(None)]),
        t.node("title", "Title", [rect((0, 0), (1, 0), (0, 40), (-16, 60)), text("", 30)]),
    ])


def item_shop(name, width=240, height=330):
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
            t.node("border", "Border", [stretch(-6), image("UI/Common/tutorial_highlight", sliced=True)], active=False),
            t.node("icon", "Icon", [rect((0.5, 1), pos=(0, -110), size=(200, 150)), image(None)]),
            t.node("title", "Title", [rect((0, 1), (1, 1), (0, -210), (-12, 50)), text("", 30)]),
            t.node("price", "Price", [rect((0, 0), (1, 0), (20, 40), (-60, 50)), text("", 30, GOLD)]),
            mark("coin", "Coin", "UI/Common/coin", (200, -300), (44, 44)),
            mark("nomoney", "NoMoney", "UI/Common/button_close", (200, -300), (44, 44)),
            mark("locked", "Locked", "UI/Board/tile_locked", (44, -44)),
            t.node("level", "Level", [rect((0, 1), pos=(110, -44), size=(80, 50)), text("", 30, GOLD)]),
            mark("selected", "Selected", "UI/Common/check", (width - 44, -44)),
            mark("bought", "Bought", "UI/Common/star_on", (width - 44, -44)),
            mark("new", "New", "UI/Common/badge", (44, -44), (56, 56)),
            t.node("buy", "Buy", [rect((0, 0), (1, 0), (0, -40), (-20, 60)),
                                  image("UI/Common/button_green", raycast=True, sliced=True),
                                  {"type": "Button", "onClick": [{"target": t.ref("root"), "component": "ItemShop",
                                                                  "method": "Buy"}]}], [
                t.node("buy.label", "Label", [stretch(4), text("iBuy", 28), {"type": "LocalizationKey", "key": "iBuy"}]),
            ], active=False),
        ])
    return build


def main():
    template("ItemShop", item_shop("ItemShop"))
    template("ItemShopBattle", item_shop("ItemShopBattle", 200, 260))
    template("ItemMap", item_map)
    template("ItemWindowSelectItem", item_selector)
    template("ItemCustomizationSlot", item_customization_slot)
    template("ItemUnit", item_unit)


if __name__ == "__main__":
    main()
