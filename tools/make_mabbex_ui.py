#!/usr/bin/env python3
"""Writes the follower-gathering edition's UI: its item templates
(assets/UI/Mabbex/Items/ItemType/*.json) and the canvas part of its scene (the "UI" and
"UIServices" objects of assets/scenes/Mabbex.json; the world part of that file is kept as it is).
Run it from the repository root after changing the layout: python3 tools/make_mabbex_ui.py. The
pictures it names come from tools/make_pictures.py (UI/Common and UI/Mabbex)."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_arena import GOLD, GREY, INK, LIGHT, ROOT, Tree, image, rect, stretch, text, write  # noqa: E402

ITEMS = "UI/Mabbex/Items"
SCENE = "assets/scenes/Mabbex.json"
CYAN = [0.12, 0.92, 1.0, 1.0]
SHADE = [0.0, 0.0, 0.0, 0.55]


def template(name, build):
    tree = Tree()
    write("assets/%s/ItemType/%s.json" % (ITEMS, name), {"name": name, "object": build(tree)})


# ---- item templates ----

def item_top_rating(t):
    """A row of the result list: place (or skull), colour tab, nick, size, and the two rewards."""
    t.id("root")
    return t.node("root", "ItemTopRating", [
        rect((0.5, 1), pos=(0, 0), size=(940, 96), pivot=(0.5, 1)),
        {"type": "LayoutElement", "preferredHeight": 96.0},
        {"type": "ItemTopRating", "rewardIcon": t.ref("rewardIcon"), "teamColoredImage": t.ref("team"),
         "rewardAmountText": t.ref("rewardAmount"), "moneyAmountText": t.ref("money"),
         "rewardPlacer": t.ref("rewardPlacer"), "skinsIcon": t.ref("skinsIcon"), "skinsAmountText": t.ref("skins"),
         "nicknameText": t.ref("nick"), "positionTopText": t.ref("position"),
         "positionTopPlacer": t.ref("positionPlacer"), "deathIconPlacer": t.ref("death"),
         "ownSelectionBG": t.ref("own")},
    ], [
        t.node("back", "Back", [stretch(4), image("UI/Common/panel_dark", sliced=True)]),
        t.node("own", "OwnSelection", [stretch(), image("UI/Mabbex/row_own", sliced=True)], active=False),
        t.node("team", "TeamColor", [rect((0, 0.5), pos=(24, 0), size=(14, 70)), image("UI/Mabbex/tab")]),
        t.node("positionPlacer", "Place", [rect((0, 0.5), pos=(82, 0), size=(80, 80))], [
            t.node("position", "Number", [stretch(), text("", 48)]),
        ]),
        t.node("death", "Death", [rect((0, 0.5), pos=(82, 0), size=(70, 70)), image("UI/Mabbex/skull")], active=False),
        t.node("nick", "Nick", [rect((0, 0.5), pos=(300, 0), size=(260, 70)), text("", 36, align=3)]),
        t.node("skinsIcon", "SizeIcon", [rect((0, 0.5), pos=(470, 0), size=(52, 52)), image("UI/Mabbex/people")]),
        t.node("skins", "Size", [rect((0, 0.5), pos=(545, 0), size=(90, 70)), text("", 36, align=3)]),
        t.node("moneyIcon", "CoinIcon", [rect((0, 0.5), pos=(640, 0), size=(48, 48)), image("UI/Common/coin")]),
        t.node("money", "Coins", [rect((0, 0.5), pos=(715, 0), size=(90, 70)), text("", 34, GOLD, 3)]),
        t.node("rewardPlacer", "PlaceReward", [rect((1, 0.5), pos=(-80, 0), size=(140, 70))], [
            t.node("rewardIcon", "Icon", [rect((0, 0.5), pos=(24, 0), size=(44, 44)), image("UI/Common/star_on")]),
            t.node("rewardAmount", "Amount", [rect((0, 0.5), pos=(95, 0), size=(90, 70)), text("", 32, LIGHT, 3)]),
        ], active=False),
    ])


def item_battle_top_rating(t):
    """A row of the round's ranking: the size icon and count, the nick and the live place."""
    t.id("root")
    return t.node("root", "ItemTopPlayer", [
        rect((0, 1), pos=(0, 0), size=(420, 58), pivot=(0, 1)),
        {"type": "LayoutElement", "preferredHeight": 58.0},
        {"type": "ItemTopPlayer", "skinsIcon": t.ref("skinsIcon"), "skinsAmountText": t.ref("skins"),
         "nicknameText": t.ref("nick"), "positionTopText": t.ref("position"), "ownSelectionBG": t.ref("own")},
    ], [
        t.node("back", "Back", [stretch(), image("UI/Common/panel_dark", sliced=True, color=[1.0, 1.0, 1.0, 0.8])]),
        t.node("own", "OwnSelection", [stretch(), image("UI/Mabbex/row_own", sliced=True)], active=False),
        t.node("position", "Place", [rect((0, 0.5), pos=(44, 0), size=(80, 50)), text("", 32)]),
        t.node("nick", "Nick", [rect((0, 0.5), pos=(190, 0), size=(200, 50)), text("", 30, align=3)]),
        t.node("skinsIcon", "SizeIcon", [rect((1, 0.5), pos=(-110, 0), size=(38, 38)), image("UI/Mabbex/people")]),
        t.node("skins", "Size", [rect((1, 0.5), pos=(-48, 0), size=(80, 50)), text("", 30, align=3)]),
    ])


def main():
    template("ItemTopRating", item_top_rating)
    template("ItemBattleTopRating", item_battle_top_rating)


if __name__ == "__main__":
    main()
