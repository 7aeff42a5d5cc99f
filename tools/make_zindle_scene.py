#!/usr/bin/env python3
"""Writes the tower-building edition's scene (assets/scenes/Zindle.json) and its item templates
(assets/UI/Zindle/Items/ItemType/*.json) from the layout below: every window of the edition on one
1080 x 1920 canvas, with the pages, texts and pictures the designers set.

    python3 tools/make_zindle_scene.py

Objects are written in the scene format (ids, components, children, {"ref": id} links); the
output depends only on this file. Python 3 standard library only.
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

# Pages (core/types/Page.h).
BASE, CLOAKROOM, EQUIPMENT, LOADING, BATTLE, RESULT, SETTINGS, APPLY_EXIT, PRIVACY = 2, 13, 12, 5, 6, 7, 8, 10, 17
ROULETTE, CONGRATULATION, CONGRATULATION_REWARD = 109, 110, 131
CHEST, SKIN_OFFER, SEASONS, NEW_SEASON, COMBO, NEW_THING, NEW_TOP, DAILY = 501, 502, 504, 505, 507, 508, 509, 511

NAVY = [0.15, 0.2, 0.36, 1.0]
WHITE = [1.0, 1.0, 1.0, 1.0]
DIM = [0.0, 0.0, 0.1, 0.7]
GOLD = [1.0, 0.8, 0.2, 1.0]


class O:
    """A scene object: its name, components and children; linked to by R(object)."""

    def __init__(self, name, *components, children=(), active=True):
        self.name = name
        self.components = list(components)
        self.children = list(children)
        self.active = active
        self.id = None

    def add(self, *children):
        self.children.extend(children)
        return self


class R:
    def __init__(self, target):
        self.target = target


def number(objects, start):
    for o in objects:
        o.id = start
        start += 1
        start = number(o.children, start)
    return start


def out(value):
    if isinstance(value, R):
        return {"ref": value.target.id}
    if isinstance(value, O):
        return {"ref": value.id}
    if isinstance(value, dict):
        return {k: out(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [out(v) for v in value]
    return value


def write(o):
    d = {"id": o.id, "name": o.name, "components": [out(c) for c in o.components]}
    if o.children:
        d["children"] = [write(c) for c in o.children]
    if not o.active:
        d["active"] = False
    return d


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchorMin": [float(amin[0]), float(amin[1])],
         "anchorMax": [float((amax or amin)[0]), float((amax or amin)[1])],
         "anchoredPosition": [float(pos[0]), float(pos[1])], "sizeDelta": [float(size[0]), float(size[1])]}
    if pivot:
        r["pivot"] = [float(pivot[0]), float(pivot[1])]
    return r


def full():
    return rect((0, 0), (1, 1), size=(0, 0))


def image(sprite=None, color=None, raycast=True, sliced=False, aspect=False):
    i = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        i["sprite"] = {"path": sprite}
    if color:
        i["color"] = color
    if sliced:
        i["imageType"] = 1
    if aspect:
        i["preserveAspect"] = True
    return i


def text(value, size=48, color=NAVY, align=4, key=None, bold=False):
    t = [{"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}]
    if bold:
        t[0]["fontStyle"] = 1
    if key:
        t.append({"type": "LocalizationKey", "key": key})
    return t


def label(name, value, pos, size, font=48, color=NAVY, key=None, amin=(0.5, 0.5), amax=None, bold=False, active=True):
    return O(name, rect(amin, amax, pos, size), *text(value, font, color, key=key, bold=bold), active=active)


def button(name, pos, size, caption=None, key=None, sprite="UI/Common/button_green", font=52, extra=(), amin=(0.5, 0.5),
           children=(), active=True, interactable=True):
    b = O(name, rect(amin, None, pos, size), image(sprite, sliced=True), {"type": "Button", "interactable": interactable},
          *extra, children=list(children), active=active)
    if caption is not None:
        b.add(O("Label", full(), *text(caption, font, WHITE, key=key, bold=True)))
    b.components[2]["targetGraphic"] = R(b)
    return b


def page_button(name, pos, size, caption, key, page, back=None, sprite="UI/Common/button_blue", font=44, amin=(0.5, 0.5)):
    b = button(name, pos, size, caption, key, sprite, font, amin=amin)
    setter = {"type": "UIButtonSetPage", "page": page, "button": R(b)}
    if back:
        setter["returningPage"] = back
    b.components.append(setter)
    return b


def window(name, kind, pages, fields, children, background=DIM, sprite=None, extra=None):
    w = O(name, full(), image(sprite, background))
    settings = {"type": kind, "pages": pages}
    settings.update(extra or {})
    w.components.append(settings)
    w.add(*children)
    for key, value in fields.items():
        settings[key] = value
    return w


def panel(name, size, title, key, children, pos=(0, 0)):
    p = O(name, rect((0.5, 0.5), None, pos, size), image("UI/Common/window_plain", sliced=True))
    # The title stands inside the frame, on the window's light face.
    p.add(O("Title", rect((0, 1), (1, 1), (0, -135), (-160, 100), (0.5, 1)), *text(title, 60, NAVY, key=key, bold=True)))
    p.add(*children)
    return p


def coin_amount(name, pos, size=(320, 100), font=56, amin=(0.5, 0.5), color=NAVY, active=True):
    """An amount with a coin beside it; gives the holder and its text."""
    amount = O("Amount", rect((0, 0), (1, 1), (40, 0), (-80, 0)), *text("0", font, color, bold=True))
    holder = O(name, rect(amin, None, pos, size),
               children=[O("Coin", rect((0, 0.5), None, (40, 0), (72, 72)), image("UI/Zindle/Icons/coin", raycast=False)),
                         amount], active=active)
    return holder, amount


# ---------------------------------------------------------------------------------------------
# The windows.

def main_menu():
    gold_amount = O("Amount", rect((0, 0), (1, 1), (40, 0), (-80, 0)), *text("0", 60, NAVY, bold=True))
    gold_holder = O("Gold", rect((1, 1), None, (-30, -30), (360, 110), (1, 1)), image("UI/Common/panel", sliced=True),
                    children=[O("Coin", rect((0, 0.5), None, (50, 0), (80, 80)), image("UI/Zindle/Icons/coin", raycast=False)),
                              gold_amount])
    gold = gold_amount
    best = O("Value", rect((0, 0), (1, 0), (0, 10), (0, 70), (0.5, 0)), *text("0", 52, NAVY, bold=True))
    best_holder = O("Best", rect((0, 1), None, (30, -30), (300, 150), (0, 1)), image("UI/Common/panel", sliced=True),
                    children=[O("Caption", rect((0, 1), (1, 1), (0, -10), (0, 60), (0.5, 1)),
                                *text("Best", 40, NAVY, key="zindle_best")), best])
    cost_holder, cost = coin_amount("Cost", (0, -60), (300, 80), 48, color=WHITE)
    build = button("Build", (0, -260), (640, 200), None, extra=(), children=[
        label("Label", "Build next floor", (0, 40), (-40, 70), 48, WHITE, key="zindle_build", amin=(0, 0.5), amax=(1, 0.5),
              bold=True), cost_holder])
    missing_holder, missing = coin_amount("Missing", (0, -50), (320, 80), 48)
    caption = O("NeedGold", rect((0.5, 0.5), None, (0, -260), (700, 200)), image("UI/Common/panel", sliced=True),
                children=[label("Label", "Gold still needed", (0, 40), (-40, 70), 44, key="zindle_need_gold",
                                amin=(0, 0.5), amax=(1, 0.5)), missing_holder], active=False)
    start = button("Play", (0, -520), (640, 200), "Play", "zindle_play", "UI/Common/button")
    states = {"type": "ZINDLE.PanelStates", "goldAmount": R(gold), "bestPoints": R(best)}
    hud = O("Top", full(), states, children=[gold_holder, best_holder])
    menu_row = O("Menu", rect((0, 0), (1, 0), (0, 130), (-60, 170), (0.5, 0)), children=[
        page_button("SkinsButton", (-400, 0), (240, 150), "Skins", "zindle_skins", CLOAKROOM, BASE),
        page_button("SeasonsButton", (-135, 0), (240, 150), "Seasons", "zindle_seasons", SEASONS, BASE),
        page_button("RentButton", (135, 0), (240, 150), "Try", "zindle_rent", SKIN_OFFER, BASE),
        page_button("SettingsButton", (400, 0), (240, 150), "Settings", "zindle_settings", SETTINGS, BASE),
    ])
    title = label("Title", "Zindle", (0, -290), (-80, 160), 120, WHITE, key="zindle_title", amin=(0, 1), amax=(1, 1),
                  bold=True)
    tower = O("Tower", rect((0.5, 0.5), None, (0, 250), (320, 640)), image("UI/Zindle/Tower/tower_5", raycast=False, aspect=True))
    w = window("MainMenu", "ZINDLE.WindowMainMenuFribboZindle", [BASE], {
        "gameStart": R(start), "buildButton": R(build), "buildInCaptionPlacer": R(caption),
        "buildInAmountText": R(missing), "buildCostAmountText": R(cost)},
        [hud, title, tower, build, caption, start, menu_row], background=WHITE, sprite="UI/Zindle/Backgrounds/sky",
        extra={"hideOnStart": True, "pageOnClose": BASE})
    return w


def battle():
    score = label("Score", "0", (0, -120), (-80, 140), 110, WHITE, amin=(0, 1), amax=(1, 1), bold=True)
    best = label("Best", "0", (40, -260), (400, 80), 44, WHITE, amin=(0, 1), bold=True)
    gold_holder, gold = coin_amount("Gold", (-40, -260), (360, 100), 52, amin=(1, 1), color=WHITE)
    states = {"type": "ZINDLE.PanelStates", "curPoints": R(score), "bestPoints": R(best), "goldAmount": R(gold)}
    hud = O("States", full(), states, children=[score, best, gold_holder])
    return window("Battle", "WindowBase", [BATTLE, COMBO, NEW_THING, NEW_TOP], {}, [hud], background=[0, 0, 0, 0],
                  extra={"hideOnStart": True})


def loading():
    return window("Loading", "COMMON.WindowLoadingScreen", [LOADING], {}, [
        label("Title", "Loading", (0, 200), (-120, 240), 110, WHITE, key="loading_title", amin=(0, 0.5), amax=(1, 0.5))],
        background=[0.3, 0.55, 0.85, 1.0], extra={"hideOnStart": False})


def privacy():
    agree = button("Agree", (0, 190), (560, 170), "I agree", "privacy_agree", amin=(0.5, 0))
    content = panel("Content", (900, 900), "Privacy policy", "privacy_title", [
        label("Text", "Please read our privacy policy and agree to it to play.", (0, 60), (-120, 400), 48,
              key="privacy_text", amin=(0, 0.5), amax=(1, 0.5)), agree])
    return window("PrivatePolicy", "WindowPrivatePolicy", [PRIVACY], {"buttonAgree": R(agree)}, [content])


def death():
    wheel_holder = O("WheelButtonPlace", rect((0.5, 0.5), None, (0, 180), (640, 200)))
    wheel = button("Wheel", (0, 0), (600, 180), "Spin the wheel", "zindle_spin", "UI/Common/button")
    wheel_holder.add(wheel)
    win_caption = label("WinPrize", "Spin the wheel for a new skin!", (0, 330), (820, 90), 46, key="zindle_win_prize")
    missing_holder, missing = coin_amount("Missing", (0, 0), (320, 90), 52)
    prize_in = label("PrizeIn", "Gold needed for a spin:", (0, 330), (820, 90), 46, key="zindle_prize_in", active=False)
    amount_place = O("AmountPlace", rect((0.5, 0.5), None, (0, 220), (400, 100)), children=[missing_holder], active=False)
    gift_place = O("GiftPlace", rect((0.5, 0.5), None, (0, -60), (640, 200)))
    gift = button("Gift", (0, 0), (600, 180), "Open the chest", "zindle_open_chest", "UI/Common/button_green")
    gift_place.add(gift)
    time_text = label("Time", "00:00", (0, -40), (400, 80), 56, bold=True)
    gift_caption = O("GiftCaption", rect((0.5, 0.5), None, (0, -60), (700, 200)), image("UI/Common/panel", sliced=True),
                     children=[label("Label", "Next chest in", (0, 40), (-40, 70), 44, key="zindle_chest_in",
                                     amin=(0, 0.5), amax=(1, 0.5)), time_text], active=False)
    share = button("Leaderboard", (-170, 190), (300, 150), "Top", "zindle_top", "UI/Common/button_blue", 44, amin=(0.5, 0))
    play = button("Play", (170, 190), (300, 150), "Back", "zindle_back", "UI/Common/button", 44, amin=(0.5, 0))
    content = panel("Content", (960, 1200), "Round over", "zindle_round_over", [
        win_caption, prize_in, wheel_holder, amount_place, gift_place, gift_caption, share, play])
    fields = {"shareButton": R(share), "playButton": R(play), "getGiftButton": R(gift), "rollFortuneButton": R(wheel),
              "getBonusCaptionPlace": R(gift_caption), "getBonusButtonPlace": R(gift_place),
              "timeAmountText": R(time_text), "prizeAmountText": R(missing), "prizeInCaptionPlace": R(prize_in),
              "winPrizeCaptionPlace": R(win_caption), "rouleteButtonPlace": R(wheel_holder),
              "amountContainerPlace": R(amount_place),
              "requirementChest": {"id": "requirements.chest", "timeResource": "resources.time.chest", "seconds": 600},
              "priceADS": {"id": "prices.ads.endbattle", "placementId": "end_of_round", "resourceId": "resources.ads",
                           "amount": -1.0,
                           "requirement": {"id": "prices.ads.endbattle.cooldown", "timeResource": "resources.time.ads",
                                           "seconds": 30}}}
    return window("Result", "WindowDeathZindle", [RESULT], fields, [content], extra={"pageOnClose": BASE})


def fortune():
    sectors, toggles, icons = [], [], []
    import math
    for i in range(8):
        a = math.radians(90 - 45 * i)
        x, y = 300 * math.cos(a), 300 * math.sin(a)
        glow = O("Lit", rect((0.5, 0.5), None, (0, 0), (200, 200)), image("UI/Common/badge", GOLD, raycast=False))
        icon = O("Icon", rect((0.5, 0.5), None, (0, 0), (150, 150)), image("UI/Zindle/Skins/skin0", raycast=False, aspect=True))
        sector = O("Sector%d" % i, rect((0.5, 0.5), None, (x, y), (200, 200)), image("UI/Common/panel", sliced=True),
                   children=[glow, icon])
        sector.components.append({"type": "Toggle", "graphic": R(glow), "interactable": False})
        sectors.append(sector)
        toggles.append(R(sector))
        icons.append(R(icon))
    # The ring stands under the title: its top sector clears the title line.
    ring = O("Ring", rect((0.5, 0.5), None, (0, 100), (860, 860)), children=[
        O("Wheel", rect((0.5, 0.5), None, (0, 0), (380, 380)), image("UI/Zindle/Icons/wheel", raycast=False))] + sectors)
    cost_holder, cost = coin_amount("Cost", (0, -55), (300, 70), 44, color=WHITE)
    start = button("Spin", (0, -460), (560, 190), None, children=[
        label("Label", "Spin", (0, 35), (-40, 70), 52, WHITE, key="zindle_spin_short", amin=(0, 0.5), amax=(1, 0.5),
              bold=True), cost_holder])
    missing_holder, missing = coin_amount("Missing", (0, -40), (320, 80), 48)
    roll_in = O("NeedGold", rect((0.5, 0.5), None, (0, -460), (700, 190)), image("UI/Common/panel", sliced=True),
                children=[label("Label", "Gold needed for a spin", (0, 40), (-40, 70), 44, key="zindle_prize_in_short",
                                amin=(0, 0.5), amax=(1, 0.5)), missing_holder], active=False)
    close = button("Close", (-70, -70), (120, 120), None, sprite="UI/Common/button_close", amin=(1, 1))
    content = panel("Content", (1000, 1500), "Fortune wheel", "zindle_wheel", [ring, start, roll_in, close])
    fields = {"closeButton": R(close), "startFortune": R(start), "rollCostText": R(cost), "sectorToggles": toggles,
              "sectorIcons": icons, "rollInInfoPlace": R(roll_in), "rollInAmountText": R(missing)}
    return window("Fortune", "MABBEX.WindowFortuneZindle", [ROULETTE], fields, [content], extra={"pageOnClose": RESULT})


def chest():
    crown = O("Crown", rect((0.5, 0.5), None, (0, 260), (160, 160)), image("UI/Common/badge", GOLD, raycast=False))
    img = O("Chest", rect((0.5, 0.5), None, (0, 40), (420, 420)), image("UI/Zindle/Icons/chest", raycast=False, aspect=True))
    open_ = button("Open", (0, -330), (560, 180), "Open", "zindle_open", "UI/Common/button")
    content = panel("Content", (900, 1100), "Your chest", "zindle_chest", [img, crown, open_])
    fields = {"openChestButton": R(open_), "Crown": R(crown), "chestImage": R(img),
              "chestOpenSprites": [{"path": "UI/Zindle/Icons/chest"}, {"path": "UI/Zindle/Icons/chest_open"}]}
    return window("OpenChest", "MABBEX.WindowOpenChest", [CHEST], fields, [content], extra={"pageOnClose": RESULT})


def daily():
    def layout(name, placements, seventh_pos, collect_pos, size):
        placers = [O("Day%d" % (b + 1), rect((0.5, 0.5), None, p, (1, 1))) for b, p in enumerate(placements)]
        mark = O("Current", rect((0.5, 0.5), None, (0, 0), (250, 330)), image("UI/Common/badge", GOLD, raycast=False),
                 active=False)
        caption = label("Caption", "Day 7", (0, -30), (-20, 60), 40, WHITE, amin=(0, 1), amax=(1, 1), bold=True)
        icon = O("Prize", rect((0.5, 0.5), None, (0, -10), (170, 170)), image("UI/Zindle/Icons/gift", raycast=False, aspect=True))
        seventh = O("Day7", rect((0.5, 0.5), None, seventh_pos, (220, 300)), image("UI/Common/panel_dark", sliced=True),
                    children=[mark, caption, icon])
        collect = button("Collect", collect_pos, (560, 170), "Collect", "zindle_collect", "UI/Common/button")
        view = O(name, full(), children=placers + [seventh, collect])
        return view, placers, seventh, caption, icon, mark, collect

    vertical = [(-260 + 260 * (b % 3), 330 - 300 * (b // 3)) for b in range(6)]
    v_view, v_placers, _, v_caption, v_icon, v_mark, v_collect = layout("Vertical", vertical, (0, -250), (0, -500), None)
    horizontal = [(-690 + 230 * b, 80) for b in range(6)]
    h_view, h_placers, _, h_caption, h_icon, h_mark, h_collect = layout("Horizontal", horizontal, (690, 80), (0, -260), None)
    h_view.active = False
    content = O("Content", rect((0.5, 0.5), None, (0, 0), (1000, 1500)), image("UI/Common/window_plain", sliced=True),
                children=[O("Title", rect((0, 1), (1, 1), (0, -135), (-160, 100), (0.5, 1)),
                            *text("Daily bonus", 60, NAVY, key="zindle_daily", bold=True)), v_view, h_view])
    fields = {"collectButtonV": R(v_collect), "collectButtonH": R(h_collect),
              "verticalItemsPlacer": [R(p) for p in v_placers], "verticalViewPort": R(v_view),
              "horizontalItemPlacer": [R(p) for p in h_placers], "horizontalViewPort": R(h_view),
              "extrabonusHeaderCaptionV": R(v_caption), "extrabonusIconV": R(v_icon), "extraCurrentMarkV": R(v_mark),
              "extrabonusHeaderCaptionH": R(h_caption), "extrabonusIconH": R(h_icon), "extraCurrentMarkH": R(h_mark)}
    return window("DailyBonus", "WindowsDailyBonus", [DAILY], fields, [content], extra={"pageOnClose": BASE})


def seasons():
    name = label("Name", "Season", (0, 100), (520, 110), 64, bold=True)
    left = button("Left", (-360, 100), (150, 150), None, sprite="UI/Wumpe/Icons/arrow_left")
    right = button("Right", (360, 100), (150, 150), None, sprite="UI/Wumpe/Icons/arrow_right")
    play = button("Play", (0, -110), (520, 170), "Play", "zindle_play", "UI/Common/button")
    back = page_button("Back", (0, 190), (400, 140), "Back", "zindle_back", BASE, amin=(0.5, 0))
    content = panel("Content", (960, 1000), "Seasons", "zindle_seasons", [name, left, right, play, back])
    return window("Seasons", "MABBEX.WindowSeasons", [SEASONS],
                  {"leftArrow": R(left), "rightArrow": R(right), "playButton": R(play), "seasonNameText": R(name)},
                  [content], extra={"pageOnClose": BASE})


def new_season():
    icon = O("Icon", rect((0.5, 0.5), None, (0, 60), (420, 420)), image("UI/Zindle/Seasons/winter", raycast=False, aspect=True))
    try_ = button("Try", (0, -380), (520, 170), "Try it", "zindle_try", "UI/Common/button")
    content = panel("Content", (900, 1100), "New season", "zindle_new_season", [icon, try_])
    return window("NewSeason", "MABBEX.WindowNewSeason", [NEW_SEASON], {"seasonIcon": R(icon), "tryButton": R(try_)},
                  [content], extra={"pageOnClose": BASE})


def skins():
    group = O("Toggles", rect(), {"type": "ToggleGroup", "allowSwitchOff": False})
    items = O("Content", rect((0, 0.5), None, (0, 0), (0, 300), (0, 0.5)),
              {"type": "HorizontalLayoutGroup", "spacing": 40.0, "childForceExpandWidth": False,
               "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
               "childAlignment": 3},
              {"type": "ContentSizeFitter", "horizontalFit": 2})
    viewport = O("Viewport", full(), {"type": "RectMask"}, children=[items])
    carousel = O("Carousel", rect((0.5, 0.5), None, (0, 180), (720, 300)),
                 {"type": "ScrollRect", "content": R(items), "viewport": R(viewport), "vertical": False,
                  "movementType": 2}, children=[viewport])
    carousel.components.append({"type": "DragSnapper", "scrollRect": R(carousel), "elementSize": 3.0})
    name = label("Name", "Skin", (0, 420), (800, 100), 60, bold=True)
    left = button("Left", (-420, 180), (110, 110), None, sprite="UI/Wumpe/Icons/arrow_left")
    right = button("Right", (420, 180), (110, 110), None, sprite="UI/Wumpe/Icons/arrow_right")
    informer = O("Informer", rect((0.5, 0.5), None, (0, -230), (800, 330)))
    list_ = page_button("All", (-200, 190), (340, 140), "All skins", "zindle_all_skins", EQUIPMENT, CLOAKROOM, amin=(0.5, 0))
    back = page_button("Back", (200, 190), (340, 140), "Back", "zindle_back", BASE, amin=(0.5, 0))
    content = panel("Content", (1020, 1500), "Skins", "zindle_skins", [name, carousel, left, right, informer, list_, back, group])
    fields = {"dragger": R(carousel), "skinInformerPlacer": R(informer), "root": R(items), "skinsToggleGroup": R(group),
              "skinNameText": R(name), "scrollLeftButton": R(left), "scrollRightButton": R(right),
              "closeAdDayId": "longs.skins.closead",
              "priceShopCloseAds": {"id": "prices.ads.skins", "placementId": "skins_close", "resourceId": "resources.ads",
                                    "amount": -1.0,
                                    "requirement": {"id": "prices.ads.skins.cooldown", "timeResource": "resources.time.ads",
                                                    "seconds": 30}}}
    return window("Skins", "ZINDLE.WindowSkins", [CLOAKROOM], fields, [content], extra={"pageOnClose": BASE})


def level_skins():
    group = O("Toggles", rect(), {"type": "ToggleGroup", "allowSwitchOff": False})
    grid = O("Grid", rect((0.5, 0.5), None, (0, 200), (900, 700)),
             {"type": "GridLayoutGroup", "cellSize": [200.0, 200.0], "spacing": [30.0, 30.0], "childAlignment": 1})
    informer = O("Informer", rect((0.5, 0.5), None, (0, -300), (800, 200)))
    w = None
    back = page_button("Back", (0, 190), (400, 140), "Back", "zindle_back", CLOAKROOM, amin=(0.5, 0))
    content = panel("Content", (1000, 1500), "All skins", "zindle_all_skins", [grid, informer, back, group])
    w = window("LevelSkins", "ZINDLE.WindowLevelSkins", [EQUIPMENT],
               {"skinsPlacer": R(grid), "skinInformerPlacer": R(informer), "skinsToggleGroup": R(group)}, [content],
               extra={"pageOnClose": CLOAKROOM})
    return w


def rent():
    placer = O("Offers", rect((0.5, 0.5), None, (0, 40), (900, 420)),
               {"type": "HorizontalLayoutGroup", "spacing": 30.0, "childForceExpandWidth": False,
                "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
                "childAlignment": 4})
    back = page_button("Back", (0, 190), (400, 140), "Back", "zindle_back", BASE, amin=(0.5, 0))
    content = panel("Content", (980, 1000), "Try a skin", "zindle_rent", [
        label("Text", "Play one round with a skin you do not own yet.", (0, 300), (-120, 140), 42, key="zindle_rent_text",
              amin=(0, 0.5), amax=(1, 0.5)), placer, back])
    return window("RentSkins", "MABBEX.WindowRentSkins", [SKIN_OFFER], {"skinsOfferPlacer": R(placer)}, [content],
                  extra={"pageOnClose": BASE})


def congratulation():
    icon = O("Icon", rect((0.5, 0.5), None, (0, 60), (360, 360)), image("UI/Zindle/Icons/gift", raycast=False, aspect=True))
    caption = label("Caption", "You got a new skin!", (0, -220), (800, 100), 52, key="zindle_got_skin", bold=True)
    ok = button("Ok", (0, -400), (440, 160), "OK", "zindle_ok", "UI/Common/button")
    content = panel("Content", (900, 1100), "Congratulations", "zindle_congratulations", [icon, caption, ok])
    return window("Congratulation", "WindowsCongratulationReward", [CONGRATULATION, CONGRATULATION_REWARD],
                  {"okButton": R(ok), "rewardIcon": R(icon)}, [content], extra={"pageOnClose": BASE})


def settings():
    sign_in = button("SignIn", (0, 240), (620, 160), "Sign in", "zindle_sign_in", "UI/Common/button_blue", 46)
    board = button("Leaderboard", (0, 65), (620, 160), "Leaderboard", "zindle_leaderboard", "UI/Common/button_blue", 46)
    achievements = button("Achievements", (0, -110), (620, 160), "Achievements", "zindle_achievements",
                          "UI/Common/button_blue", 46)
    exit_ = page_button("Exit", (-170, 190), (300, 140), "Exit", "zindle_exit", APPLY_EXIT, sprite="UI/Common/button_red",
                        amin=(0.5, 0))
    back = page_button("Back", (170, 190), (300, 140), "Back", "zindle_back", BASE, amin=(0.5, 0))
    content = panel("Content", (900, 1000), "Settings", "zindle_settings", [sign_in, board, achievements, exit_, back])
    return window("Settings", "ZINDLE.WindowSettingsFribboZindle", [SETTINGS],
                  {"signInButton": R(sign_in), "leaderBoardButton": R(board), "achievmentButton": R(achievements)},
                  [content], extra={"pageOnClose": BASE})


def exit_window():
    apply_ = button("Apply", (-180, -200), (320, 150), "Quit", "zindle_quit", "UI/Common/button_red", 46)
    cancel = page_button("Cancel", (180, -200), (320, 150), "Stay", "zindle_stay", BASE)
    content = panel("Content", (860, 700), "Quit the game?", "zindle_quit_title", [apply_, cancel])
    return window("ExitConfirm", "MABBEX.WindowExitFribboZindle", [APPLY_EXIT], {"applyExit": R(apply_), "cancelButton": R(cancel)},
                  [content])


def play_panels():
    combo_text = label("Value", "0", (0, 0), (400, 160), 110, GOLD, bold=True)
    combo = window("Combo", "ZINDLE.PanelCombo", [COMBO], {"comboValueText": R(combo_text)}, [
        O("Box", rect((0.5, 1), None, (0, -520), (440, 260)), image("UI/Common/panel_dark", sliced=True), children=[
            label("Label", "Combo", (0, 90), (400, 70), 48, WHITE, key="zindle_combo", bold=True), combo_text])],
        background=[0, 0, 0, 0], extra={"pageOnClose": BATTLE})
    top_caption = label("Caption", "New best!", (0, 0), (800, 140), 90, WHITE, key="zindle_new_top", bold=True)
    new_top = window("NewTop", "ZINDLE.PanelNewTop", [NEW_TOP], {"captionLabel": R(top_caption)}, [
        O("Box", rect((0.5, 1), None, (0, -520), (860, 200)), image("UI/Common/panel_dark", sliced=True),
          children=[top_caption])], background=[0, 0, 0, 0], extra={"pageOnClose": BATTLE})
    bonus_icon = O("Icon", rect((0, 0.5), None, (100, 0), (140, 140)), image("UI/Zindle/Icons/gift", raycast=False, aspect=True))
    bonus_name = label("Name", "", (80, 0), (-220, 140), 52, WHITE, amin=(0, 0.5), amax=(1, 0.5), bold=True)
    bonus = window("Bonus", "ZINDLE.PanelBonusItem", [NEW_THING], {"bonusIcon": R(bonus_icon), "bonusName": R(bonus_name)}, [
        O("Box", rect((0.5, 1), None, (0, -520), (860, 200)), image("UI/Common/panel_dark", sliced=True),
          children=[bonus_icon, bonus_name])], background=[0, 0, 0, 0], extra={"pageOnClose": BATTLE})
    return [combo, new_top, bonus]


def files():
    kinds = [("resources", 1), ("strings", 7), ("bools", 16), ("longs", 18), ("units", 101), ("roulettes", 110),
             ("seasons", 501), ("towers", 502), ("counterRewards", 20)]
    settings = [{"path": "zindle/players/%s.json" % name, "referenceType": kind} for name, kind in kinds]
    settings.append({"path": "zindle/profile.json", "type": 1})
    return settings


def scene():
    services = O("Services", {"type": "EventsQueue"}, {"type": "Routines"}, {"type": "Files", "settings": files()},
                 {"type": "ReferencesContainerZindle", "designerFiles": ["zindle/designer.json"]},
                 {"type": "ProfileZindle"}, {"type": "CoinsReceiverZindle"})
    ui = O("UI", {"type": "Canvas"}, {"type": "CanvasScaler"})
    ui.components.append({"type": "UIMain", "mode": 0, "pathToLoading": "", "pathToBase": "", "pathToBattle": "",
                          "pathToCommon": "", "canvas": R(ui), "root": R(ui), "canvasScaler": R(ui),
                          "referenceResolution": [1080.0, 1920.0]})
    ui.add(main_menu(), battle(), *play_panels(), death(), fortune(), chest(), daily(), seasons(), new_season(), skins(),
           level_skins(), rent(), settings(), exit_window(), congratulation(), loading(), privacy())
    ui_services = O("UIServices", {"type": "ResourcesLoader"}, {"type": "TweenAnimation"},
                    {"type": "ItemsFactory", "pathToItems": "UI/Zindle/Items"},
                    {"type": "Localization", "tableFile": "zindle/localization.json", "displayLanguages": [10, 15, 14],
                     "availableLanguages": [10, 15, 14]})
    state = O("GameState", {"type": "GameStateHandler", "pageRelations": []})
    roots = [services, ui, ui_services, state]
    number(roots, 1)
    objects = []
    for o in roots:
        d = write(o)
        d["survivesSceneLoad"] = True
        objects.append(d)
    return {"name": "Zindle", "objects": objects}


# ---------------------------------------------------------------------------------------------
# The item templates.

def template(root):
    number([root], 1)
    return {"name": root.name, "object": write(root)}


def item_level_skin():
    dark = O("Dark", rect((0.5, 0.5), None, (0, 10), (170, 170)), image("UI/Zindle/Skins/skin0", [0.3, 0.3, 0.4, 1.0],
                                                                       raycast=False, aspect=True))
    icon = O("Icon", rect((0.5, 0.5), None, (0, 10), (170, 170)), image("UI/Zindle/Skins/skin0", raycast=False, aspect=True))
    shore = O("Shore", rect((0, 0), (1, 0), (0, 20), (-20, 30), (0.5, 0)), image(None, [0, 0, 0, 0.42], raycast=False))
    locked = O("Locked", rect((0.5, 0.5), None, (0, 10), (180, 180)), image("UI/Common/panel_dark", [1, 1, 1, 0.75],
                                                                          raycast=False, sliced=True), children=[
        O("Lock", rect((0.5, 0.5), None, (0, 0), (90, 90)), image("UI/Icons/Icon_lock", raycast=False, aspect=True))],
        active=False)
    used = O("Used", rect((1, 0), None, (-30, 30), (64, 64)), image("UI/Common/check", raycast=False), active=False)
    root = O("ItemLevelSkin", rect((0.5, 0.5), None, (0, 0), (200, 200)), image("UI/Common/panel", sliced=True),
             children=[shore, dark, icon, locked, used])
    root.components.append({"type": "Toggle", "graphic": R(icon)})
    root.components.append({"type": "ItemLevelSkin", "skinIcon": R(icon), "darkIcon": R(dark), "shoreImage": R(shore),
                            "lockedBG": R(locked), "usedSkinCheckIcon": R(used), "skinToggle": R(root)})
    root.components.append({"type": "Button", "onClick": [{"target": R(root), "component": "ItemLevelSkin",
                                                          "method": "OnItemClick"}]})
    return root


def item_skin_informer():
    selected = label("Selected", "Worn", (30, 0), (300, 80), 46, WHITE, key="zindle_worn", bold=True)
    select = label("Select", "Wear", (0, 0), (300, 80), 46, WHITE, key="zindle_wear", bold=True)
    check = O("Check", rect((0, 0.5), None, (70, 0), (64, 64)), image("UI/Common/check", raycast=False))
    toggle = O("Toggle", rect((0.5, 0.5), None, (0, -40), (420, 130)), image("UI/Common/button_green", sliced=True),
               children=[check, select, selected])
    toggle.components.append({"type": "Toggle", "graphic": R(check)})
    owned = O("Owned", rect((0.5, 0.5), None, (0, 0), (800, 330)), children=[toggle,
              label("Label", "You own this skin", (0, 100), (700, 70), 42, key="zindle_owned")])
    slider_fill = O("Fill", rect((0, 0), (1, 1), size=(0, 0)), image("UI/Common/progress_fill", sliced=True, raycast=False))
    slider = O("Progress", rect((0.5, 0.5), None, (0, 0), (600, 50)), image("UI/Common/progress_back", sliced=True),
               children=[slider_fill])
    slider.components.append({"type": "Slider", "fillRect": R(slider_fill), "interactable": False})
    progress_text = label("ProgressText", "", (0, -60), (600, 60), 40)
    task = label("Task", "", (0, 90), (760, 70), 42)
    unavailable = O("Task", rect((0.5, 0.5), None, (0, 0), (800, 330)), children=[task, slider, progress_text], active=False)
    type_caption = label("Type", "", (0, 0), (760, 80), 44, active=False)
    root = O("ItemSkinInformer", rect((0.5, 0.5), None, (0, 0), (800, 330)), children=[owned, unavailable, type_caption])
    root.components.append({"type": "ZINDLE.ItemSkinInformer", "selectedContainer": R(owned),
                            "unawailableContainer": R(unavailable), "unitTypeCaption": R(type_caption),
                            "progressSlider": R(slider), "progressText": R(progress_text), "taskCaptionText": R(task),
                            "selectionToggle": R(toggle), "selectCaption": R(select), "selectedCaption": R(selected)})
    return root


def item_level_skin_info():
    play = button("Wear", (0, 0), (420, 140), "Wear", "zindle_wear", "UI/Common/button_green", 46)
    caption = label("Caption", "", (0, 0), (760, 80), 44, active=False)
    selected = label("Selected", "Worn", (0, 0), (420, 80), 48, key="zindle_worn", bold=True, active=False)
    root = O("ItemLevelSkinInfo", rect((0.5, 0.5), None, (0, 0), (800, 200)), children=[play, caption, selected])
    root.components.append({"type": "ItemLevelSkinInfo", "playButton": R(play), "additionalCaptionText": R(caption),
                            "selectedTextPlacer": R(selected)})
    return root


def item_skin_offer():
    icon = O("Icon", rect((0.5, 0.5), None, (0, 50), (220, 220)), image("UI/Zindle/Skins/skin0", raycast=False, aspect=True))
    apply_ = button("Take", (0, -140), (240, 110), "Take", "zindle_take", "UI/Common/button_green", 44)
    root = O("ItemSkinOffer", rect((0.5, 0.5), None, (0, 0), (270, 400)), image("UI/Common/panel", sliced=True),
             children=[icon, apply_])
    root.components.append({"type": "ItemSkinOffer", "skinIcon": R(icon), "applySkinButton": R(apply_)})
    return root


def dump(path, data):
    target = os.path.join(ASSETS, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    text = json.dumps(data, indent=4, ensure_ascii=False) + "\n"
    with open(target + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(target + ".tmp", target)


def main():
    dump("scenes/Zindle.json", scene())
    for build in (item_level_skin, item_skin_informer, item_level_skin_info, item_skin_offer):
        root = build()
        dump("UI/Zindle/Items/ItemType/%s.json" % root.name, template(root))
    with open(os.path.join(ASSETS, "UI", "Items", "ItemType", "ItemDailyBonus.json"), encoding="utf-8") as f:
        day = json.load(f)
    day["object"]["components"][0]["sizeDelta"] = [220.0, 270.0]
    dump("UI/Zindle/Items/ItemType/ItemDailyBonus.json", day)
    print("make_zindle_scene: scenes/Zindle.json and the item templates written")


if __name__ == "__main__":
    main()
