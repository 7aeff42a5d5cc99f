#!/usr/bin/env python3
"""Writes the follower-gathering edition's UI: its item templates
(assets/UI/Mabbex/Items/ItemType/*.json) and the canvas part of its scene (the "UI" and
"UIServices" objects of assets/scenes/Mabbex.json), with the round's follow camera ("Main Camera")
and the progress services ("Progress": ranks, daily bonus); the rest of the world part of that file
is kept as it is.
Run it from the repository root after changing the layout: python3 tools/make_mabbex_ui.py. The
pictures it names come from tools/make_pictures.py (UI/Common and UI/Mabbex)."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_arena import (GOLD, GREY, INK, LIGHT, ROOT, Tree, image, label, message_button, rect, stretch,  # noqa: E402
                        text, window, write)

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
        t.node("own", "OwnSelection", [rect((0, 0), (1, 0), (0, 8), (-40, 6)), image(None, color=GOLD)], active=False),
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
        # Solid and dark enough under the bands' colours (the grey and the blue ones too) to read over
        # any ground: the dark panel picture lets the ground through.
        t.node("back", "Back", [stretch(), image(None, color=[0.06, 0.07, 0.1, 0.95])]),
        t.node("own", "OwnSelection", [rect((0, 0), (1, 0), (0, 5), (-24, 5)), image(None, color=GOLD)], active=False),
        t.node("position", "Place", [rect((0, 0.5), pos=(44, 0), size=(80, 50)), text("", 32)]),
        t.node("nick", "Nick", [rect((0, 0.5), pos=(190, 0), size=(200, 50)), text("", 30, align=3)]),
        t.node("skinsIcon", "SizeIcon", [rect((1, 0.5), pos=(-110, 0), size=(38, 38)), image("UI/Mabbex/people")]),
        t.node("skins", "Size", [rect((1, 0.5), pos=(-48, 0), size=(80, 50)), text("", 30, align=3)]),
    ])


# ---- the canvas ----

PAGE = {"Base": 2, "Battle": 6, "Result": 7, "Respawn": 11, "BattleInfo": 19, "Loading": 5, "TimeInformer": 401}
MESSAGE = {"ToBattle": 31}
# The round's HUD stays through the router's Loading page (its answer to ToBattle, after the round
# manager asked for Battle) and under the two banners, which are pages of their own.
HUD_PAGES = [PAGE["Battle"], PAGE["Loading"], PAGE["BattleInfo"], PAGE["TimeInformer"]]
RED = [1.0, 0.3, 0.28, 1.0]


def method_button(t, key, name, rect_, picture, caption, size=44):
    """A button whose press a window binds in its own code."""
    return t.node(key, name, [rect_, image(picture, raycast=True, sliced=True), {"type": "Button"}],
                  [label(t, key + ".label", "Label", stretch(8), caption, size)])


# The pages of the pop-ups over the base page: Congratulation, LevelUp, RateUs, DailyBonus.
BASE_POPUPS = [110, 112, 124, 511]


# The base page's rating check, on a day with a win: at most once a day (the wait is kept in the
# player's time resource "resources.timeRateUs"), never again once the player has rated.
RATE_US_HELPER = {"rateUsKey": "bools.rateUs",
                  "refRateUsTime": {"timeResource": "resources.timeRateUs", "seconds": 86400}}


def base_window(t):
    # The scene opens on the base page: nothing loads a level first to ask for it. It stays under
    # the pop-ups of the base page (a skin unlocked, a rank up, the rating prompt, the daily bonus).
    return window(t, "base", "Base", {"type": "MABBEX.WindowMainMenu", "pages": [PAGE["Base"]] + BASE_POPUPS,
                                      "hideOnStart": False,
                                      "peoplesBonusPlacer": t.ref("base.bonus"),
                                      "editUserNicknameButton": t.ref("base.name"),
                                      "rateUsHelper": RATE_US_HELPER}, [
        t.node("base.titleBack", "TitleBack", [rect((0.5, 1), pos=(0, -150), size=(860, 150)),
                                               image("UI/Common/ribbon", sliced=True)], [
            label(t, "base.title", "Title", stretch(12), "mabbex_title", 64),
        ]),
        method_button(t, "base.name", "EditName", rect((0, 1), pos=(230, -330), size=(380, 110)),
                      "UI/Common/button_blue", "mabbex_edit_name", 38),
        t.node("base.bonus", "StartBonus", [rect((0.5, 0), pos=(0, 560), size=(820, 150)),
                                            image("UI/Common/panel", sliced=True)], [
            t.node("base.bonus.icon", "Icon", [rect((0, 0.5), pos=(90, 0), size=(100, 100)),
                                               image("UI/Mabbex/people", color=[0.2, 0.6, 1.0, 1.0])]),
            label(t, "base.bonus.label", "Label", rect((0, 0), (1, 1), (70, 0), (-200, -20)),
                  "mabbex_start_bonus", 38, INK, 3),
        ]),
        message_button(t, "base.play", "Play", rect((0.5, 0), pos=(0, 330), size=(640, 180)),
                       "UI/Common/button_green", "mabbex_play", MESSAGE["ToBattle"], 72),
    ], panel=False)


def hud_window(t):
    column = {"type": "VerticalLayoutGroup", "spacing": 6.0, "childAlignment": 0, "childForceExpandWidth": False,
              "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}
    return window(t, "hud", "RoundHud", {"type": "Window", "pages": HUD_PAGES}, [
        t.node("hud.ranking", "Ranking", [rect((0, 1), pos=(250, -40), size=(440, 260), pivot=(0.5, 1)),
                                          {"type": "PanelPlayersMabbex", "topMembersPlacer": t.ref("hud.top"),
                                           "ownNonTopMemberPlacer": t.ref("hud.own")}], [
            t.node("hud.top", "Top", [rect((0, 1), (1, 1), (0, 0), (0, 190), pivot=(0.5, 1)), column]),
            t.node("hud.own", "Own", [rect((0, 1), (1, 1), (0, -200), (0, 60), pivot=(0.5, 1)), column]),
        ]),
        t.node("hud.timer", "Timer", [rect((1, 1), pos=(-150, -90), size=(250, 100)),
                                      image("UI/Common/badge", sliced=False, color=[0.1, 0.12, 0.2, 0.85]),
                                      {"type": "PanelTimer", "timer": t.ref("hud.timer.text")}], [
            t.node("hud.timer.text", "Time", [stretch(6), text("02:00", 54)]),
        ]),
        t.node("hud.kills", "Kills", [rect((1, 1), pos=(-150, -210), size=(250, 90)),
                                      image("UI/Common/panel_dark", sliced=True, color=[1.0, 1.0, 1.0, 0.85]),
                                      {"type": "PanelKills", "killsAmountText": t.ref("hud.kills.text")}], [
            t.node("hud.kills.icon", "Icon", [rect((0, 0.5), pos=(55, 0), size=(64, 64)), image("UI/Mabbex/skull")]),
            t.node("hud.kills.text", "Count", [rect((0, 0), (1, 1), (50, 0), (-110, 0)), text("0", 48)]),
        ]),
    ], panel=False)


def result_window(t):
    rows = {"type": "VerticalLayoutGroup", "spacing": 8.0, "childAlignment": 1, "childForceExpandWidth": False,
            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}
    return t.node("result", "Result", [stretch(), image(None, raycast=True, color=[0.08, 0.1, 0.17, 0.97]),
                                       {"type": "MABBEX.WindowResult", "pages": [PAGE["Result"]],
                                        "pageOnClose": PAGE["Base"], "playersTopPlacer": t.ref("result.rows"),
                                        "buttonDoubleReward": t.ref("result.double"),
                                        "buttonSingleReward": t.ref("result.single"),
                                        "getRewardText": t.ref("result.double.label")}], [
        t.node("result.panel", "Panel", [rect(size=(1000, 1560)), image("UI/Common/panel_dark", sliced=True)], [
            label(t, "result.title", "Title", rect((0, 1), (1, 1), (0, -75), (-80, 100)), "mabbex_result_title", 60),
            t.node("result.rows", "Rows", [rect((0.5, 1), pos=(0, -170), size=(960, 1080), pivot=(0.5, 1)), rows]),
            method_button(t, "result.single", "SingleReward", rect((0.5, 0), pos=(-235, 130), size=(420, 150)),
                          "UI/Common/button_blue", "mabbex_take_reward", 44),
            method_button(t, "result.double", "DoubleReward", rect((0.5, 0), pos=(235, 130), size=(420, 150)),
                          "UI/Common/button_green", "c_get_extra_reward_caption", 44),
        ]),
    ])


def own_killed_window(t):
    return t.node("killed", "OwnKilled", [rect((0.5, 1), pos=(0, -560), size=(960, 860)),
                                          {"type": "WindowOwnKilled", "pages": [PAGE["Respawn"]],
                                           "pageOnClose": PAGE["Base"], "topPositionText": t.ref("killed.place"),
                                           "killerNickNameText": t.ref("killed.killer"),
                                           "rewardAmountText": t.ref("killed.experience"),
                                           "moneyAmountText": t.ref("killed.coins"),
                                           "rewardIcon": t.ref("killed.experience.icon"),
                                           "coloredImage": t.ref("killed.tab"), "okButton": t.ref("killed.ok")}], [
        t.node("killed.panel", "Panel", [stretch(), image("UI/Common/window", sliced=True)], [
            label(t, "killed.title", "Title", rect((0, 1), (1, 1), (0, -75), (-80, 100)), "mabbex_killed_title", 56),
            label(t, "killed.by", "By", rect((0.5, 1), pos=(0, -210), size=(820, 70)), "mabbex_killed_by", 38, INK),
            t.node("killed.tab", "KillerColor", [rect((0.5, 1), pos=(-330, -300), size=(22, 80)), image("UI/Mabbex/tab")]),
            t.node("killed.killer", "Killer", [rect((0.5, 1), pos=(0, -300), size=(600, 90)), text("", 56)]),
            label(t, "killed.placeCaption", "PlaceCaption", rect((0.5, 1), pos=(-130, -420), size=(360, 80)),
                  "mabbex_place", 40, INK, 5),
            t.node("killed.place", "Place", [rect((0.5, 1), pos=(120, -420), size=(160, 90)), text("", 64, GOLD, 3)]),
            t.node("killed.coins.icon", "CoinIcon", [rect((0.5, 1), pos=(-250, -540), size=(70, 70)), image("UI/Common/coin")]),
            t.node("killed.coins", "Coins", [rect((0.5, 1), pos=(-120, -540), size=(170, 80)), text("", 48, GOLD, 3)]),
            t.node("killed.experience.icon", "ExperienceIcon", [rect((0.5, 1), pos=(90, -540), size=(70, 70)),
                                                                image("UI/Common/star_on")]),
            t.node("killed.experience", "Experience", [rect((0.5, 1), pos=(220, -540), size=(170, 80)),
                                                       text("", 48, INK, 3)]),
            method_button(t, "killed.ok", "Ok", rect((0.5, 0), pos=(0, 120), size=(440, 150)),
                          "UI/Common/button_blue", "mabbex_ok", 52),
        ]),
    ])


def continue_window(t):
    return t.node("continue", "DeathContinue", [rect((0.5, 0), pos=(0, 420), size=(960, 560)),
                                                {"type": "WindowDeathContinue", "pages": [PAGE["Respawn"]],
                                                 "pageOnClose": PAGE["Result"], "showADSButton": t.ref("continue.ad"),
                                                 "timeText": t.ref("continue.count"),
                                                 "priceADS": {"placementId": "death_continue"}}], [
        t.node("continue.panel", "Panel", [stretch(), image("UI/Common/panel_dark", sliced=True)], [
            label(t, "continue.title", "Title", rect((0, 1), (1, 1), (0, -70), (-80, 90)), "mabbex_continue_title", 50),
            t.node("continue.clock", "Clock", [rect((0.5, 0.5), pos=(0, 30), size=(170, 170)),
                                               image("UI/Common/badge", color=[0.95, 0.3, 0.28, 1.0])], [
                t.node("continue.count", "Count", [stretch(), text("9", 84)]),
            ]),
            method_button(t, "continue.ad", "WatchAd", rect((0.5, 0), pos=(0, 100), size=(560, 140)),
                          "UI/Common/button_green", "mabbex_continue_ad", 44),
        ]),
    ])


def banners(t):
    kill = t.node("banner.kill", "KillBanner", [rect((0.5, 1), pos=(0, -420), size=(900, 200)),
                                                {"type": "WindowInformer", "pages": [PAGE["BattleInfo"]],
                                                 "pageOnClose": PAGE["Battle"], "informerIcon": t.ref("banner.kill.icon"),
                                                 "informerTopText": t.ref("banner.kill.top"),
                                                 "informerBottomText": t.ref("banner.kill.bottom")}], [
        t.node("banner.kill.back", "Back", [stretch(), image("UI/Common/ribbon", sliced=True)]),
        t.node("banner.kill.icon", "Icon", [rect((0, 0.5), pos=(110, 0), size=(110, 110)), image("UI/Mabbex/skull")]),
        t.node("banner.kill.top", "Top", [rect((0, 0.5), (1, 0.5), (60, 35), (-260, 70)), text("", 44)]),
        t.node("banner.kill.bottom", "Bottom", [rect((0, 0.5), (1, 0.5), (60, -35), (-260, 70)), text("", 44)]),
    ])
    time = t.node("banner.time", "TimeBanner", [rect((0.5, 0.5), pos=(0, 300), size=(700, 300)),
                                                {"type": "WindowTimeInformer", "pages": [PAGE["TimeInformer"]],
                                                 "pageOnClose": PAGE["Battle"], "informerText": t.ref("banner.time.text")}], [
        t.node("banner.time.text", "Text", [stretch(), text("", 96)]),
    ])
    return [kill, time]


def warning_panel(t):
    return t.node("warning", "Warning", [stretch(), {"type": "PanelWarning", "selfRect": t.ref("warning.banner"),
                                                     "warningText": t.ref("warning.text")}], [
        t.node("warning.banner", "Banner", [rect((0.5, 0.5), pos=(0, -500), size=(900, 150)),
                                            image("UI/Common/ribbon", sliced=True)], [
            t.node("warning.text", "Text", [stretch(16), text("", 42)]),
        ], active=False),
    ])


def canvas(t):
    t.id("ui")
    return t.node("ui", "UI", [
        {"type": "Canvas"}, {"type": "CanvasScaler"},
        {"type": "UIMain", "mode": 0, "pathToLoading": "", "pathToBase": "", "pathToBattle": "", "pathToCommon": "",
         "canvas": t.ref("ui"), "root": t.ref("ui"), "canvasScaler": t.ref("ui"), "referenceResolution": [1080.0, 1920.0]},
    ], [base_window(t), window_template(t, "PanelContextPlayers"), hud_window(t), window_template(t, "PanelBonuses")] +
       banners(t) +
       [own_killed_window(t), continue_window(t), result_window(t)] +
       [window_template(t, name) for name in WINDOW_TEMPLATES] + [warning_panel(t)])


# The labels over the bands' leaders and the pointer to the nearest bonus (PanelContextPlayers)
# lie over the whole canvas, under the round's HUD; they follow the main camera below.

# The edition's window templates (assets/UI/Mabbex/Windows/), in drawing order: the shadow under
# the windows it darkens, the shop and its skin pop-up, rank-up, the new island, exit, daily bonus,
# and the rating prompt the base page asks for after a won round (it closes to the base page).
WINDOW_TEMPLATES = ["WindowZShadow", "WindowObjectsMabbexShop", "WindowSkinUnlocked", "WindowRankUp", "PanelNewIsland",
                    "WindowExit", "WindowDailyBonusCommon", "WindowRateUs"]


def window_template(t, name):
    """An object of the canvas made from the window template of that name."""
    return {"id": t.id("template." + name), "name": name, "template": "UI/Mabbex/Windows/%s.json" % name}


def ui_services(t):
    return t.node("uiservices", "UIServices", [
        {"type": "ResourcesLoader"}, {"type": "TweenAnimation"}, {"type": "GameStateHandler"},
        {"type": "ItemsFactory", "pathToItems": ITEMS},
        {"type": "Localization", "tableFile": "mabbex/UI/localization.json", "displayLanguages": [10],
         "availableLanguages": [10]},
    ])


def camera_rig(t):
    """The main camera service: a follow rig over the player's leader (the round manager aims it at
    the display group's leader, a round at the player's unit). The rig turns, its "Pitch" child
    tilts, the camera sits back along the pitch's depth: 16 m over the base page, farther as the band
    grows (the band's zoom fraction), nearer and lower in the shop."""
    return t.node("camera", "Main Camera", [
        {"type": "TopDownCamera", "transform": t.ref("camera"), "mainCamera": t.ref("camera.eye"), "speed": 6.0,
         "defaultMode": 0, "zoomConstraints": {"min": -16.0, "current": -16.0, "max": -34.0}},
    ], [
        t.node("camera.pitch", "Pitch", [], [
            t.node("camera.eye", "Camera", [{"type": "Camera", "fieldOfView": 60.0, "nearClipPlane": 0.1,
                                             "farClipPlane": 220.0}]),
        ]),
    ])


def progress_services(t):
    """The rank ladder over the experience and the daily bonus's day rule (on the base page)."""
    return t.node("progress", "Progress", [
        {"type": "RankSystem", "expResourceId": "resources.experience"},
        {"type": "DailyBonusController", "dataCounterId": "rewards.counter.daily", "dataTimeId": "resources.time.daily"},
    ])


# The edition's texts (English).
TEXTS = {
    "mabbex_title": "Gather your band", "mabbex_edit_name": "Edit name", "mabbex_play": "PLAY",
    "mabbex_start_bonus": "Start bonus: extra followers next round", "mabbex_result_title": "Round over",
    "mabbex_take_reward": "Take", "c_get_extra_reward_caption": "x2 (watch ad)", "mabbex_killed_title": "Your band is gone",
    "mabbex_killed_by": "Taken by", "mabbex_place": "Place", "mabbex_ok": "OK", "mabbex_continue_title": "Continue?",
    "mabbex_continue_ad": "Watch ad and play again", "warning_text_no_video": "No video right now",
    "caption_you_kill": "You took", "caption_kill_to": " took", "caption_you": "you", "caption_killed": "You were taken",
    "label_you_killed": "Band taken", "label_sec": "sec",
    "label_day": "Day {0}", "label_rare": "Rare", "label_epic": "Epic", "quest_rounds": "Rounds played",
    "rate_us_title": "Enjoying the game?", "rate_us_text": "Tap the stars to rate us.", "label_rate": "Rate",
}


def take_round_data(services):
    """The round manager of the scene takes its designer data from assets/mabbex/round.json (the
    headless tests read the same file), so that the scene's rounds lay bonuses, sound the timer and
    show the interstitial as those tests do."""
    with open(os.path.join(ROOT, "assets/mabbex/round.json"), encoding="utf-8") as source:
        data = json.load(source)
    for component in services["components"]:
        if component["type"] == "GameManagerMabbex":
            component.update(data)


def write_canvas():
    """The objects made here replace those of the same names in the scene file (ids from 1000, above
    the world part's); every other object of the file is kept as it stands."""
    path = os.path.join(ROOT, SCENE)
    with open(path, encoding="utf-8") as source:
        scene = json.load(source)
    t = Tree(first=1000)
    made = {"UI": canvas(t), "UIServices": ui_services(t)}
    for name, obj in made.items():
        obj["survivesSceneLoad"] = True
    made["Main Camera"] = camera_rig(t)
    made["Progress"] = progress_services(t)
    made["Progress"]["survivesSceneLoad"] = True
    objects = []
    for obj in scene["objects"]:
        if obj["name"] == "Services":
            take_round_data(obj)
        objects.append(made.pop(obj["name"], obj))
    objects.extend(made.values())
    scene["objects"] = objects
    write(SCENE, scene)
    write("assets/mabbex/UI/localization.json", {key: {"EN": value} for key, value in TEXTS.items()})


def main():
    template("ItemTopRating", item_top_rating)
    template("ItemBattleTopRating", item_battle_top_rating)
    write_canvas()


if __name__ == "__main__":
    main()
