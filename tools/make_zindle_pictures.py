#!/usr/bin/env python3
"""Draws the pictures of the tower-building edition (Zindle) under assets/UI/Zindle/ as PNG files,
in the look of the shipped game's pictures: the shapes, palette and rims of tools/make_pictures.py,
which this tool reads.

    python3 tools/make_zindle_pictures.py

An unchanged run rewrites identical files. Python 3 standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
from make_pictures import (STYLE, Canvas, Linear, View, alpha, arc, circle, ellipse, intersect,  # noqa: E402
                           part, polygon, rect, rgba, shade, star, union)

# Skin colours, in gallery order: the builder's orange first.
SKIN_COLOURS = [STYLE.orange, STYLE.blue, STYLE.red, STYLE.teal, STYLE.purple, STYLE.green, STYLE.gray, STYLE.pink]
TOWER_GRADES = 5


def draw_skin(v, n):
    """A round badge with the figure of a builder in the skin's colour and a hat by kind."""
    colour = SKIN_COLOURS[n % len(SKIN_COLOURS)]
    mp.disc(v, 64, 64, 56, shade(colour, 0.35))
    body = intersect(ellipse(64, 118, 40, 36), rect(0, 0, 128, 116))
    part(v, body, colour, 4)
    part(v, circle(64, 54, 22), STYLE.cream, 3)
    v.fill(circle(56, 52, 3), STYLE.navy)
    v.fill(circle(72, 52, 3), STYLE.navy)
    hats = [
        lambda: part(v, polygon(arc(64, 44, 26, 22, 180, 360, 14), 2), STYLE.gold, 4),       # hard hat
        lambda: part(v, rect(40, 26, 88, 40, 4), STYLE.gray, 3),                             # miner's cap
        lambda: part(v, polygon([(40, 44), (64, 14), (88, 44)], 3), STYLE.silver, 4),       # helmet
        lambda: part(v, outline_ring(64, 54, 30), alpha(STYLE.white, 0.8), 2),               # visor
        lambda: part(v, polygon([(34, 40), (64, 22), (94, 40)], 3), STYLE.navy, 4),         # tricorn
        lambda: part(v, rect(46, 12, 82, 38, 8), STYLE.white, 3),                            # chef's hat
        lambda: part(v, rect(56, 14, 72, 32, 2), STYLE.red, 3),                              # antenna
        lambda: part(v, polygon([(42, 40), (64, 2), (86, 40)], 2), STYLE.purple, 4),        # wizard's hat
    ]
    hats[n % len(hats)]()


def outline_ring(cx, cy, r):
    return mp.outline(circle(cx, cy, r), 5)


def draw_tower(v, built):
    """The tower with `built` of its grades standing, the rest in outline, on a patch of grass."""
    part(v, intersect(ellipse(64, 248, 62, 14), rect(0, 0, 128, 256)), STYLE.green, 3)
    block = 44
    for g in range(TOWER_GRADES):
        top = 232 - (g + 1) * block
        shape = rect(22 + g * 3, top, 106 - g * 3, top + block - 2, 4)
        if g < built:
            part(v, shape, mp.mix(STYLE.wood, STYLE.silver, g / TOWER_GRADES), 4)
            v.fill(rect(56, top + 12, 72, top + 32, 3), STYLE.navy)
        else:
            v.fill(mp.outline(shape, 2.5), alpha(STYLE.navy, 0.45))
    if built >= TOWER_GRADES:
        top = 232 - TOWER_GRADES * block
        part(v, polygon([(30, top), (64, top - 30), (98, top)], 3), STYLE.red, 4)
        v.fill(star(64, top - 40, 10, 4, 5, -90, 1), STYLE.gold)


def draw_season(v, kind):
    skies = {"summer": (rgba(110, 196, 250), rgba(200, 236, 255)),
             "winter": (rgba(120, 150, 210), rgba(226, 236, 252)),
             "desert": (rgba(246, 170, 90), rgba(252, 226, 160))}
    top, bottom = skies[kind]
    v.fill(rect(0, 0, 128, 128, 14), Linear(0, 0, top, 0, 128, bottom))
    if kind == "summer":
        part(v, circle(40, 40, 18), STYLE.gold, 3)
        part(v, intersect(ellipse(64, 128, 90, 40), rect(0, 0, 128, 128)), STYLE.green, 3)
    elif kind == "winter":
        part(v, intersect(ellipse(64, 132, 96, 44), rect(0, 0, 128, 128)), STYLE.white, 3)
        for x, y in ((34, 34), (92, 28), (66, 56)):
            v.fill(star(x, y, 10, 4, 6, -90, 1), STYLE.white)
    else:
        part(v, circle(96, 36, 16), STYLE.orange, 3)
        part(v, intersect(ellipse(40, 136, 80, 44), rect(0, 0, 128, 128)), rgba(232, 190, 110), 3)
        part(v, rect(80, 70, 90, 112, 4), STYLE.green, 3)


def draw_sky(v):
    v.fill(rect(0, 0, 128, 228), Linear(0, 0, rgba(86, 170, 240), 0, 228, rgba(206, 236, 252)))
    for x, y, k in ((30, 40, 1.0), (96, 70, 0.8), (60, 120, 0.6)):
        v.fill(union(ellipse(x, y, 22 * k, 10 * k), ellipse(x + 14 * k, y - 6 * k, 14 * k, 10 * k)),
               alpha(STYLE.white, 0.85))


def pictures():
    out = [
        ("UI/Zindle/Icons/coin", (96, 96), mp.draw_coin),
        ("UI/Zindle/Icons/wheel", (256, 256), lambda v: mp.draw_wheel(v, 8)),
        ("UI/Zindle/Icons/chest", (256, 256), lambda v: mp.draw_chest(v, False)),
        ("UI/Zindle/Icons/chest_open", (256, 256), lambda v: mp.draw_chest(v, True)),
        ("UI/Zindle/Icons/calendar", (128, 128), mp.draw_calendar),
        ("UI/Zindle/Icons/play", (128, 128), mp.draw_play),
        ("UI/Zindle/Icons/gift", (128, 128), lambda v: mp.draw_gift(v, False)),
        ("UI/Zindle/Backgrounds/sky", (540, 960), draw_sky),
    ]
    for built in range(TOWER_GRADES + 1):
        out.append(("UI/Zindle/Tower/tower_%d" % built, (256, 512), lambda v, b=built: draw_tower(v, b)))
    for n in range(len(SKIN_COLOURS)):
        out.append(("UI/Zindle/Skins/skin%d" % n, (160, 160), lambda v, n=n: draw_skin(v, n)))
    for kind in ("summer", "winter", "desert"):
        out.append(("UI/Zindle/Seasons/" + kind, (256, 256), lambda v, k=kind: draw_season(v, k)))
    return out


def main():
    changed = 0
    for path, (width, height), draw in pictures():
        design = (128.0, 128.0 * height / width)
        canvas = Canvas(width, height, width / design[0])
        draw(View(canvas))
        data = mp.png_bytes(width, height, canvas.rgba_bytes())
        changed += mp.write_file(os.path.join(mp.ASSETS, *path.split("/")) + ".png", data)
    print("make_zindle_pictures: %d files changed" % changed)


if __name__ == "__main__":
    main()
