#!/usr/bin/env python3
"""Draws every picture the shipped game shows and writes them under assets/ as PNG files.

All of the look is in this one file: the palette and line widths below (STYLE), the shapes of
each picture (the draw_* functions) and the list of pictures with their paths, sizes and 9-slice
borders (CATALOGUE). Change them here and run the tool again; the output depends only on this
file (and the zlib version), so an unchanged run rewrites identical files.

    python3 tools/make_pictures.py              # every picture, assets/UI/PICTURES.md, the sheet
    python3 tools/make_pictures.py --only Units # pictures whose path contains a text
    python3 tools/make_pictures.py --jobs 1     # one process (default: up to 4)

A 9-slice picture also gets a sidecar "<picture>.png.json" ({"border": [left, bottom, right,
top]} in pixels), which the game's sprite loader reads; docs/ship_levels.png shows every ship
level side by side. Python 3 standard library only.
"""

import argparse
import json
import math
import multiprocessing
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SHEET = os.path.join(ROOT, "docs", "ship_levels.png")
LISTING = os.path.join(ASSETS, "UI", "PICTURES.md")

# ---------------------------------------------------------------------------------------------
# Raster: shapes as signed distance functions, a canvas that paints them anti-aliased (a pixel is
# covered by 0.5 - its distance in pixels, clamped to [0, 1]) and the PNG writer. Coordinates are
# design units, y down; a shape's distance is negative inside.

INF = float("inf")


class Shape:
    """A region: its signed distance at a point and a box that holds it (x0, y0, x1, y1)."""

    def __init__(self, sdf, box):
        self.sdf = sdf
        self.box = box


def _hull(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def circle(cx, cy, r):
    def sdf(x, y):
        return math.hypot(x - cx, y - cy) - r
    return Shape(sdf, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)

    def sdf(x, y):
        # Not an exact distance, but close enough near the edge, which is all the coverage needs.
        u, v = (x - cx) / rx, (y - cy) / ry
        q = math.hypot(u, v)
        if q == 0.0:
            return -k
        g = math.hypot(u / rx, v / ry)
        return (q - 1.0) * q / g if g > 0 else -k
    return Shape(sdf, (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1, r=0.0):
    """A box with corners rounded by r."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return Shape(sdf, (x0, y0, x1, y1))


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - ax - dx * t, y - ay - dy * t)


def segment(ax, ay, bx, by, r):
    """A stroke with round ends."""
    def sdf(x, y):
        return _segment_distance(x, y, ax, ay, bx, by) - r
    return Shape(sdf, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def strokes(lines, r):
    """Polylines of width 2r with round ends and joins; a line of one point is a dot."""
    segs = []
    for line in lines:
        if len(line) == 1:
            segs.append((line[0][0], line[0][1], line[0][0], line[0][1]))
        for a, b in zip(line, line[1:]):
            segs.append((a[0], a[1], b[0], b[1]))
    xs = [p[0] for line in lines for p in line]
    ys = [p[1] for line in lines for p in line]

    def sdf(x, y):
        best = INF
        for ax, ay, bx, by in segs:
            # Skip segments whose box is already farther than the best distance.
            if x < min(ax, bx) - best or x > max(ax, bx) + best or y < min(ay, by) - best or y > max(ay, by) + best:
                continue
            d = _segment_distance(x, y, ax, ay, bx, by)
            if d < best:
                best = d
        return best - r
    return Shape(sdf, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r))


def polygon(points, r=0.0):
    """A simple polygon, its corners rounded by r (the outline grows by r)."""
    pts = list(points)
    n = len(pts)

    def sdf(x, y):
        best = INF
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            d = _segment_distance(x, y, xj, yj, xi, yi)
            if d < best:
                best = d
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return (-best if inside else best) - r
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(sdf, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r))


def star(cx, cy, outer, inner, points=5, turn=-90.0, r=0.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        radius = outer if i % 2 == 0 else inner
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return polygon(pts, r)


def union(*shapes):
    def sdf(x, y):
        return min(s.sdf(x, y) for s in shapes)
    return Shape(sdf, _hull([s.box for s in shapes]))


def intersect(a, b):
    def sdf(x, y):
        return max(a.sdf(x, y), b.sdf(x, y))
    box = (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]), min(a.box[2], b.box[2]), min(a.box[3], b.box[3]))
    return Shape(sdf, box)


def subtract(a, b):
    def sdf(x, y):
        return max(a.sdf(x, y), -b.sdf(x, y))
    return Shape(sdf, a.box)


def grow(shape, d):
    """The shape widened by d (narrowed for a negative d)."""
    def sdf(x, y):
        return shape.sdf(x, y) - d
    b = shape.box
    return Shape(sdf, (b[0] - d, b[1] - d, b[2] + d, b[3] + d))


def outline(shape, width):
    """A band of the given width centred on the shape's edge."""
    def sdf(x, y):
        return abs(shape.sdf(x, y)) - width / 2
    b = shape.box
    return Shape(sdf, (b[0] - width, b[1] - width, b[2] + width, b[3] + width))


def move(shape, dx, dy):
    def sdf(x, y):
        return shape.sdf(x - dx, y - dy)
    b = shape.box
    return Shape(sdf, (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))


def rotate(shape, degrees, cx, cy):
    """The shape turned about (cx, cy); positive turns clockwise on screen (y down)."""
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        return shape.sdf(cx + dx * ca + dy * sa, cy - dx * sa + dy * ca)
    b = shape.box
    corners = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])]
    turned = [(cx + (px - cx) * ca - (py - cy) * sa, cy + (px - cx) * sa + (py - cy) * ca) for px, py in corners]
    return Shape(sdf, (min(p[0] for p in turned), min(p[1] for p in turned),
                       max(p[0] for p in turned), max(p[1] for p in turned)))


def halfplane_below(y0):
    """Everything below y0 (a large box, clipped by what it meets)."""
    def sdf(x, y):
        return y0 - y
    return Shape(sdf, (-1e4, y0, 1e4, 1e4))


# Curves as point lists, for polygons and strokes.

def arc(cx, cy, rx, ry, start, end, steps=24):
    """Points along an ellipse from angle start to end (degrees; 0 is +x, 90 is down)."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def bezier(p0, p1, p2, steps=16):
    """Points along a quadratic curve."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        pts.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return pts


# Paints: a colour, or a gradient that gives a colour at a point.

def rgba(r, g, b, a=255):
    return (r / 255.0, g / 255.0, b / 255.0, a / 255.0)


def mix(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(4))


def shade(c, k):
    """Darker (k < 0) or lighter (k > 0) by a fraction, alpha kept."""
    if k < 0:
        return (c[0] * (1 + k), c[1] * (1 + k), c[2] * (1 + k), c[3])
    return (c[0] + (1 - c[0]) * k, c[1] + (1 - c[1]) * k, c[2] + (1 - c[2]) * k, c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


class Linear:
    """A gradient from c0 at (x0, y0) to c1 at (x1, y1), flat beyond the ends."""

    def __init__(self, x0, y0, c0, x1, y1, c1):
        self.x0, self.y0, self.c0, self.c1 = x0, y0, c0, c1
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0
        self.ux, self.uy = dx / length2, dy / length2

    def __call__(self, x, y):
        t = max(0.0, min(1.0, (x - self.x0) * self.ux + (y - self.y0) * self.uy))
        return mix(self.c0, self.c1, t)


class Radial:
    """c0 at the centre to c1 at the radius, flat beyond."""

    def __init__(self, cx, cy, radius, c0, c1):
        self.cx, self.cy, self.radius, self.c0, self.c1 = cx, cy, radius, c0, c1

    def __call__(self, x, y):
        t = min(1.0, math.hypot(x - self.cx, y - self.cy) / self.radius)
        return mix(self.c0, self.c1, t)


class Canvas:
    """Premultiplied RGBA pixels, transparent at first. Shapes and paints are given in design units;
    scale is pixels per unit."""

    def __init__(self, width, height, scale=1.0):
        self.width, self.height, self.scale = width, height, scale
        self.pixels = [0.0] * (width * height * 4)

    def fill(self, shape, paint, opacity=1.0):
        s = self.scale
        b = shape.box
        x0 = max(0, int(math.floor(b[0] * s)) - 1)
        y0 = max(0, int(math.floor(b[1] * s)) - 1)
        x1 = min(self.width, int(math.ceil(b[2] * s)) + 1)
        y1 = min(self.height, int(math.ceil(b[3] * s)) + 1)
        if x0 >= x1 or y0 >= y1:
            return
        sdf = shape.sdf
        px = self.pixels
        solid = isinstance(paint, tuple)
        if solid:
            pr, pg, pb, pa = paint
        inv = 1.0 / s
        for iy in range(y0, y1):
            y = (iy + 0.5) * inv
            row = iy * self.width
            for ix in range(x0, x1):
                x = (ix + 0.5) * inv
                d = sdf(x, y) * s
                if d >= 0.5:
                    continue
                cover = 1.0 if d <= -0.5 else 0.5 - d
                if not solid:
                    pr, pg, pb, pa = paint(x, y)
                a = pa * cover * opacity
                if a <= 0.0:
                    continue
                k = (row + ix) * 4
                rest = 1.0 - a
                px[k] = pr * a + px[k] * rest
                px[k + 1] = pg * a + px[k + 1] * rest
                px[k + 2] = pb * a + px[k + 2] * rest
                px[k + 3] = a + px[k + 3] * rest

    def paste(self, other, left, top):
        """Lays another canvas's pixels over this one at a pixel offset."""
        for iy in range(other.height):
            ty = iy + top
            if ty < 0 or ty >= self.height:
                continue
            for ix in range(other.width):
                tx = ix + left
                if tx < 0 or tx >= self.width:
                    continue
                k = (iy * other.width + ix) * 4
                a = other.pixels[k + 3]
                if a <= 0.0:
                    continue
                t = (ty * self.width + tx) * 4
                rest = 1.0 - a
                for c in range(3):
                    self.pixels[t + c] = other.pixels[k + c] + self.pixels[t + c] * rest
                self.pixels[t + 3] = a + self.pixels[t + 3] * rest

    def silhouette(self, colour):
        """Every pixel in one colour, its coverage kept."""
        px = self.pixels
        for i in range(0, len(px), 4):
            a = px[i + 3]
            px[i], px[i + 1], px[i + 2] = colour[0] * a, colour[1] * a, colour[2] * a

    def rgba_bytes(self):
        """Straight (not premultiplied) 8-bit RGBA, rows top to bottom."""
        out = bytearray(self.width * self.height * 4)
        px = self.pixels
        for i in range(0, len(px), 4):
            a = px[i + 3]
            if a <= 0.0:
                continue
            a = min(a, 1.0)
            out[i] = min(255, int(px[i] / a * 255.0 + 0.5))
            out[i + 1] = min(255, int(px[i + 1] / a * 255.0 + 0.5))
            out[i + 2] = min(255, int(px[i + 2] / a * 255.0 + 0.5))
            out[i + 3] = int(a * 255.0 + 0.5)
        return bytes(out)


def png_bytes(width, height, rgba):
    """A PNG file of 8-bit RGBA rows. Each row is filtered by its left neighbour (Sub), which packs
    flat colours well; the output depends only on the pixels and the zlib version."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        raw.append(1)
        filtered = bytearray(stride)
        filtered[:4] = row[:4]
        for i in range(4, stride):
            filtered[i] = (row[i] - row[i - 4]) & 0xFF
        raw += filtered

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


class View:
    """Draws into a canvas through a local frame: local (x, y) lands on (ox + k x, oy + k y) of
    the canvas's design space. Drawings are written for their own frame (128 units for an icon)
    and placed with sub()."""

    def __init__(self, canvas, ox=0.0, oy=0.0, k=1.0):
        self.canvas, self.ox, self.oy, self.k = canvas, ox, oy, k

    def layer(self):
        """The same frame on a new transparent canvas of the same size (see put)."""
        c = self.canvas
        return View(Canvas(c.width, c.height, c.scale), self.ox, self.oy, self.k)

    def put(self, layer):
        """Lays a layer made by layer() over this view's canvas."""
        self.canvas.paste(layer.canvas, 0, 0)

    def sub(self, ox, oy, k=1.0):
        return View(self.canvas, self.ox + self.k * ox, self.oy + self.k * oy, self.k * k)

    def fill(self, shape, paint, opacity=1.0):
        ox, oy, k = self.ox, self.oy, self.k
        if ox == 0.0 and oy == 0.0 and k == 1.0:
            self.canvas.fill(shape, paint, opacity)
            return
        inner = shape.sdf

        def sdf(x, y):
            return inner((x - ox) / k, (y - oy) / k) * k
        b = shape.box
        placed = Shape(sdf, (ox + k * b[0], oy + k * b[1], ox + k * b[2], oy + k * b[3]))
        if not isinstance(paint, tuple):
            local = paint

            def paint(x, y):
                return local((x - ox) / k, (y - oy) / k)
        self.canvas.fill(placed, paint, opacity)


# The stroke font: digits and the few letters the pictures write, as polylines in a box one unit
# high (y down), each with its advance width.

def _glyphs():
    g = {}
    g["0"] = (0.6, [arc(0.3, 0.5, 0.3, 0.5, 0, 360, 32)])
    g["1"] = (0.42, [[(0.06, 0.22), (0.3, 0.0), (0.3, 1.0)]])
    g["2"] = (0.62, [arc(0.3, 0.3, 0.28, 0.28, 200, 380, 16) + [(0.02, 1.0), (0.62, 1.0)]])
    g["3"] = (0.6, [arc(0.3, 0.26, 0.26, 0.25, -160, 90, 16), arc(0.3, 0.74, 0.29, 0.26, -90, 160, 16)])
    g["4"] = (0.64, [[(0.46, 1.0), (0.46, 0.0), (0.0, 0.68), (0.64, 0.68)]])
    g["5"] = (0.6, [[(0.56, 0.0), (0.12, 0.0), (0.07, 0.47)] + arc(0.3, 0.68, 0.3, 0.32, -140, 150, 18)])
    g["6"] = (0.6, [bezier((0.52, 0.04), (0.04, 0.12), (0.02, 0.7), 12), arc(0.31, 0.7, 0.29, 0.3, 180, 540, 28)])
    g["7"] = (0.6, [[(0.0, 0.0), (0.6, 0.0), (0.2, 1.0)]])
    g["8"] = (0.6, [arc(0.3, 0.25, 0.24, 0.25, 0, 360, 24), arc(0.3, 0.74, 0.29, 0.26, 0, 360, 24)])
    g["9"] = (0.6, [arc(0.29, 0.3, 0.29, 0.3, 0, 360, 28), bezier((0.58, 0.3), (0.58, 0.9), (0.08, 0.97), 12)])
    g["x"] = (0.5, [[(0.0, 0.38), (0.5, 1.0)], [(0.5, 0.38), (0.0, 1.0)]])
    g["h"] = (0.5, [[(0.0, 0.0), (0.0, 1.0)],
                    bezier((0.0, 0.62), (0.02, 0.36), (0.26, 0.36), 8) + bezier((0.26, 0.36), (0.5, 0.36), (0.5, 0.62), 8)[1:]
                    + [(0.5, 1.0)]])
    g["X"] = (0.62, [[(0.0, 0.0), (0.62, 1.0)], [(0.62, 0.0), (0.0, 1.0)]])
    g["P"] = (0.57, [[(0.0, 1.0), (0.0, 0.0), (0.3, 0.0)] + arc(0.3, 0.27, 0.27, 0.27, -90, 90, 12) + [(0.0, 0.54)]])
    g["?"] = (0.6, [arc(0.3, 0.27, 0.28, 0.26, -170, 60, 16) + [(0.3, 0.66)], [(0.3, 0.97)]])
    g["+"] = (0.6, [[(0.3, 0.2), (0.3, 0.8)], [(0.0, 0.5), (0.6, 0.5)]])
    g["%"] = (0.62, [[(0.56, 0.0), (0.06, 1.0)], arc(0.12, 0.18, 0.12, 0.16, 0, 360, 12),
                     arc(0.5, 0.82, 0.12, 0.16, 0, 360, 12)])
    g["!"] = (0.2, [[(0.1, 0.0), (0.1, 0.64)], [(0.1, 0.97)]])
    return g


GLYPHS = _glyphs()


def text_shape(text, cx, cy, height, weight):
    """The text centred on (cx, cy), its digits `height` tall, strokes `weight` x height wide."""
    r = height * weight / 2
    gap = 0.16 + weight
    total = sum(GLYPHS[ch][0] for ch in text) + gap * (len(text) - 1)
    x = cx - total * height / 2
    top = cy - height / 2
    lines = []
    for ch in text:
        width, glyph = GLYPHS[ch]
        for line in glyph:
            lines.append([(x + px * height, top + py * height) for px, py in line])
        x += (width + gap) * height
    return strokes(lines, r)


# ---------------------------------------------------------------------------------------------
# STYLE: the palette and the line widths every picture uses. One flat look: a dark rim around
# every part, a lighter band along the top of a part and a darker lip along its bottom.

class STYLE:
    line = rgba(38, 44, 74)          # the rim of every part
    line_width = 3.0                 # rim width, in units of a 128-unit picture
    text_line = 2.6                  # rim of written numbers
    light = 0.38                     # how much lighter the top band is
    dark = -0.24                     # how much darker the bottom lip is
    white = rgba(255, 255, 255)
    cream = rgba(252, 246, 230)
    navy = rgba(38, 52, 96)
    wood = rgba(178, 116, 64)
    wood_dark = rgba(122, 76, 44)
    gold = rgba(255, 200, 46)
    gold_dark = rgba(214, 138, 22)
    silver = rgba(206, 216, 230)
    bronze = rgba(214, 132, 74)
    red = rgba(234, 78, 68)
    orange = rgba(255, 158, 44)
    green = rgba(88, 196, 82)
    blue = rgba(58, 150, 238)
    purple = rgba(150, 92, 226)
    teal = rgba(40, 186, 190)
    pink = rgba(240, 96, 170)
    gray = rgba(150, 160, 178)
    water = rgba(64, 166, 232)
    water_light = rgba(150, 216, 250)
    # Faces that carry white writing (buttons, the window's frame and title band, tabs): dark
    # enough for white text of any size to stand at 4.5:1 or more against them.
    button_orange = rgba(180, 84, 10)
    button_green = rgba(30, 128, 48)
    button_blue = rgba(28, 94, 178)
    button_red = rgba(196, 48, 40)
    button_gray = rgba(96, 104, 120)
    tab_idle = rgba(64, 86, 130)
    sea = rgba(34, 96, 170)
    silhouette = rgba(70, 82, 112)
    silhouette_mark = rgba(160, 176, 206)
    glow = rgba(255, 240, 150)
    # Ship hulls by tier of four levels: hull, trim (rail, stripes), sail, sail stripe, flag.
    tiers = [
        dict(hull=rgba(178, 112, 60), trim=rgba(238, 196, 120), sail=rgba(252, 248, 236), mark=None,
             flag=rgba(234, 78, 68), number=rgba(150, 88, 44)),
        dict(hull=rgba(58, 164, 92), trim=rgba(186, 236, 150), sail=rgba(252, 252, 244), mark=None,
             flag=rgba(255, 200, 46), number=rgba(40, 130, 70)),
        dict(hull=rgba(52, 116, 214), trim=rgba(150, 206, 255), sail=rgba(250, 252, 255), mark=rgba(112, 172, 246),
             flag=rgba(234, 78, 68), number=rgba(40, 96, 190)),
        dict(hull=rgba(132, 76, 202), trim=rgba(214, 180, 255), sail=rgba(252, 248, 255), mark=rgba(186, 140, 240),
             flag=rgba(255, 200, 46), number=rgba(112, 60, 180)),
        dict(hull=rgba(196, 44, 62), trim=rgba(255, 206, 70), sail=rgba(255, 250, 236), mark=rgba(255, 196, 60),
             flag=rgba(255, 206, 70), number=rgba(176, 36, 52)),
    ]
    # Rank badges by tier of five ranks.
    rank_tiers = [rgba(214, 132, 74), rgba(196, 208, 226), rgba(255, 200, 46), rgba(72, 204, 140), rgba(110, 200, 255)]


# Drawing helpers: a part with its rim, and the flat bevel.

def rim(v, shape, width=None, colour=None):
    v.fill(grow(shape, STYLE.line_width if width is None else width), STYLE.line if colour is None else colour)


def part(v, shape, colour, depth=4.0, width=None, light=None, dark=None):
    """A part: its rim, its colour, a lighter band along the top and a darker lip along the bottom
    (each `depth` deep; 0 for a flat part)."""
    if width is None or width > 0:
        rim(v, shape, width)
    v.fill(shape, colour)
    if depth > 0 and isinstance(colour, tuple):
        v.fill(subtract(shape, move(shape, 0, -depth)), shade(colour, STYLE.dark if dark is None else dark))
        v.fill(subtract(shape, move(shape, 0, depth * 0.7)), shade(colour, STYLE.light if light is None else light))


def write(v, text, cx, cy, height, colour=None, line=None, weight=0.15, width=None):
    """A number or short word with its rim."""
    shape = text_shape(text, cx, cy, height, weight)
    width = STYLE.text_line if width is None else width
    if width > 0:
        v.fill(grow(shape, width), STYLE.line if line is None else line)
    v.fill(shape, STYLE.white if colour is None else colour)


def silhouette(v, colour, draw):
    """What draw paints, as one flat shape in one colour."""
    layer = v.layer()
    draw(layer)
    layer.canvas.silhouette(colour)
    v.put(layer)


def sparkle(v, cx, cy, size, colour=None):
    v.fill(star(cx, cy, size, size * 0.28, 4, -90), STYLE.white if colour is None else colour)


def disc(v, cx, cy, radius, colour, depth=None):
    """A round badge in one colour with its rim and bevel."""
    part(v, circle(cx, cy, radius), colour, radius * 0.14 if depth is None else depth)


# ---------------------------------------------------------------------------------------------
# Ships. Twenty levels read as a progression: the hull grows and changes colour every four
# levels, the stripes on the hull count the level within its colour, masts go from one to four,
# sails from a single triangle to three square sails a mast, and from level 5 on the ship gains a
# stern castle and a bowsprit, from 9 portholes and striped sails, from 11 a lookout, from 13
# pennants. The level number is written on the main sail.

# Masts by level: one for the first four, then two, three and four.
MASTS = [1] * 4 + [2] * 6 + [3] * 6 + [4] * 4


def ship_tier(level):
    return STYLE.tiers[min(len(STYLE.tiers) - 1, (level - 1) // 4)]


def ship_frame(level):
    """The sizes of a level's ship in a 128-unit picture."""
    t = (level - 1) / 19.0
    length = 54 + 46 * t
    depth = 15 + 11 * t
    middle = 62 - 2 * t
    deck = 80 - 6 * t
    masts = MASTS[level - 1] if level <= len(MASTS) else MASTS[-1]
    return dict(t=t, length=length, depth=depth, deck=deck, bottom=deck + depth, x0=middle - length / 2,
                x1=middle + length / 2, masts=masts, mast=40 + 26 * t)


def mast_positions(f, level=5):
    if f["masts"] == 1:
        return [f["x0"] + f["length"] * (0.34 if level <= 3 else 0.52)]
    a, b = f["x0"] + f["length"] * 0.22, f["x1"] - f["length"] * 0.2
    return [a + (b - a) * i / (f["masts"] - 1) for i in range(f["masts"])]


def square_sail(mx, top, bottom, width):
    h = width / 2
    mid = (top + bottom) / 2
    pts = [(mx - h, top), (mx + h, top)]
    pts += bezier((mx + h, top), (mx + h + 2, mid), (mx + h * 0.92, bottom), 6)[1:]
    pts += bezier((mx + h * 0.92, bottom), (mx, bottom + 3.5), (mx - h * 0.92, bottom), 8)[1:]
    pts += bezier((mx - h * 0.92, bottom), (mx - h - 2, mid), (mx - h, top), 6)[1:-1]
    return polygon(pts, 1.0)


def draw_ship_side(v, level, water=True, number=True):
    """The ship seen from the side, bow to the right, in a 128-unit square."""
    p = ship_tier(level)
    f = ship_frame(level)
    t, x0, x1, deck, bottom, length = f["t"], f["x0"], f["x1"], f["deck"], f["bottom"], f["length"]
    if water:
        v.fill(ellipse((x0 + x1) / 2, bottom - 1, length * 0.64, 6 + 2 * t), alpha(STYLE.water_light, 0.85))
        foam = [bezier((x0 - 6, bottom + 1), (x0 - 1, bottom - 3), (x0 + 5, bottom), 6),
                bezier((x1 - 4, bottom), (x1 + 3, bottom - 3), (x1 + 9, bottom + 1), 6)]
        v.fill(strokes(foam, 1.4), STYLE.white)
    positions = mast_positions(f, level)
    main = (len(positions) - 1) // 2
    spacing = (positions[-1] - positions[0]) / (len(positions) - 1) if len(positions) > 1 else length * 0.7
    sail_width = min(spacing * 1.12, 30 + 16 * t)
    sails_per_mast = 1 if level < 7 else (2 if level < 14 else 3)
    number_at = None
    # Stern castle and bowsprit stand behind the hull.
    if level >= 5:
        castle_top = deck - 11 - 7 * t
        castle = rect(x0 - 1, castle_top, x0 + length * 0.24, deck + 2, 2.5)
        part(v, castle, p["trim"] if level >= 17 else STYLE.wood, 3)
        if level >= 9:
            v.fill(rect(x0 + length * 0.06, castle_top + 3.5, x0 + length * 0.17, castle_top + 7.5, 1.2), STYLE.navy)
        sprit = segment(x1 + 3, deck - 6 - 3 * t, x1 + 9 + 6 * t, deck - 13 - 6 * t, 1.5)
        part(v, sprit, STYLE.wood_dark, 0)
    # Masts and their sails; the main mast last, so that its numbered sail is in front.
    order = [i for i in range(len(positions)) if i != main] + [main]
    for i in order:
        mx = positions[i]
        height = f["mast"] * (1.0 if i == main else 0.84)
        top = deck - height
        part(v, segment(mx, deck + 2, mx, top, 1.7), STYLE.wood_dark, 0)
        if level >= 13 or level == 2:
            pennant = polygon([(mx + 1, top - 1), (mx + 11 + 4 * t, top + 2.5), (mx + 1, top + 6)], 0.8)
            part(v, pennant, p["flag"], 0)
        if level >= 11 and i == main:
            nest = rect(mx - 4.5, top + height * 0.3 - 3, mx + 4.5, top + height * 0.3 + 2, 1.2)
            part(v, nest, STYLE.wood, 0)
        if level <= 3:
            # A sloop: one triangular sail aft of the mast, and a jib forward at level 3.
            tip = (mx + 2, top + 3)
            foot = (mx + 2, deck - 7)
            clew = (mx + length * 0.5, deck - 8)
            pts = [tip, foot, clew] + bezier(clew, (mx + length * 0.3, top + height * 0.45), tip, 8)[1:-1]
            sail = polygon(pts, 1.0)
            part(v, sail, p["sail"], 3)
            if level == 3:
                jib = polygon([(mx - 2, top + 8), (mx - 2, deck - 7), (mx - length * 0.3, deck - 7)], 1.0)
                part(v, jib, p["sail"], 3)
            number_at = ((tip[0] + foot[0] + clew[0]) / 3 + 1, (tip[1] + foot[1] + clew[1]) / 3,
                         min(16.0, (foot[1] - tip[1]) * 0.36))
            continue
        stack_top = top + 4
        stack_bottom = deck - 12 - 3 * t
        # The lowest sail (the course) is the biggest; the main mast's carries the number.
        weights = [1.0] * (sails_per_mast - 1) + [1.7]
        unit = (stack_bottom - stack_top) / sum(weights)
        edges = [stack_top + unit * sum(weights[:k]) for k in range(sails_per_mast + 1)]
        for s in range(sails_per_mast):
            a = edges[s] + 1.5
            b = edges[s + 1] - 1.5
            width = sail_width * (0.72 + 0.28 * (s + 1) / sails_per_mast) * (1.0 if i == main else 0.9)
            sail = square_sail(mx, a, b, width)
            part(v, sail, p["sail"], 2.5, 2.4)
            numbered = i == main and s == sails_per_mast - 1
            if p["mark"] is not None and not numbered:
                v.fill(intersect(sail, rect(mx - width * 0.14, a - 2, mx + width * 0.14, b + 6)), p["mark"])
            part(v, segment(mx - width / 2 - 1, a - 0.3, mx + width / 2 + 1, a - 0.3, 1.0), STYLE.wood_dark, 0, 1.2)
            if numbered:
                number_at = (mx, (a + b) / 2 + 1.0, min(17.0, (b - a) * 0.7, width * 0.58))
    # The hull.
    stern_top = (x0 - 2, deck - 5 - 4 * t)
    bow_top = (x1 + 4, deck - 7 - 3 * t)
    pts = bezier(stern_top, ((x0 + x1) / 2, deck + 3), bow_top, 12)
    pts += bezier(bow_top, (x1 - 2, bottom), (x1 - length * 0.22, bottom), 10)[1:]
    pts += bezier((x0 + length * 0.12, bottom), (x0 + 1, bottom), stern_top, 8)[:-1]
    hull = polygon(pts, 1.5)
    rim(v, hull)
    v.fill(hull, p["hull"])
    v.fill(intersect(hull, halfplane_below(bottom - f["depth"] * 0.24)), shade(p["hull"], STYLE.dark))
    stripes = 1 + (level - 1) % 4
    lo, hi = deck + f["depth"] * 0.46, bottom - 4.5
    thick = 2.0 + 0.6 * t
    for s in range(stripes):
        y = lo + (hi - lo) * (s + 0.5) / stripes
        v.fill(intersect(hull, rect(-1e3, y - thick / 2, 1e3, y + thick / 2)), p["trim"])
    v.fill(subtract(hull, move(hull, 0, 4)), p["trim"])
    if level >= 9:
        holes = 2 + (level - 9) // 2
        a, b = x0 + length * 0.22, x1 - length * 0.26
        for s in range(holes):
            hx = a + (b - a) * s / max(1, holes - 1)
            v.fill(circle(hx, deck + f["depth"] * 0.27, 2.7 + 0.4 * t), p["trim"])
            v.fill(circle(hx, deck + f["depth"] * 0.27, 1.6 + 0.3 * t), STYLE.navy)
    if number and number_at is not None:
        write(v, str(level), number_at[0], number_at[1], number_at[2], p["number"], width=2.2, weight=0.17)


def draw_ship_top(v, level):
    """The ship seen from above, bow to the right, in a 128 x 64 frame (as it sails a lane)."""
    p = ship_tier(level)
    f = ship_frame(level)
    t = f["t"]
    length = 60 + 50 * t
    beam = 20 + 16 * t
    cy = 32
    x0 = 64 - length / 2 + 2
    x1 = x0 + length
    # The wake behind the stern.
    wake = [[(x0 + 6, cy - beam * 0.42), (x0 - 4, cy - beam * 0.55), (x0 - 12, cy - beam * 0.6)],
            [(x0 + 6, cy + beam * 0.42), (x0 - 4, cy + beam * 0.55), (x0 - 12, cy + beam * 0.6)],
            [(x0 - 2, cy), (x0 - 10, cy)]]
    v.fill(strokes(wake, 1.6), alpha(STYLE.white, 0.85))
    upper = bezier((x0, cy - beam * 0.4), (x0 + length * 0.72, cy - beam * 0.64), (x1, cy), 14)
    lower = [(x, 2 * cy - y) for x, y in reversed(upper)]
    stern = arc(x0, cy, beam * 0.14, beam * 0.4, 90, 270, 8)
    hull = polygon(upper + lower[1:] + stern[1:-1], 1.2)
    part(v, hull, p["hull"], 0)
    deck = grow(hull, -3.6)
    v.fill(deck, STYLE.wood if level < 17 else rgba(214, 158, 96))
    for s in range(1, 4):
        y = cy - beam * 0.3 + beam * 0.6 * s / 4
        v.fill(intersect(deck, rect(-1e3, y - 0.4, 1e3, y + 0.4)), alpha(STYLE.wood_dark, 0.5))
    if level >= 5:
        part(v, segment(x1 - 2, cy, x1 + 6 + 4 * t, cy, 1.4), STYLE.wood_dark, 0, 1.6)
    positions = mast_positions(dict(f, x0=x0 + length * 0.12, x1=x1, length=length * 0.88))
    for i, mx in enumerate(positions):
        span = beam * (0.6 if level <= 3 else 1.0)
        sail = strokes([bezier((mx - 1, cy - span / 2), (mx + 5 + 2 * t, cy), (mx - 1, cy + span / 2), 10)], 1.7 + 0.5 * t)
        part(v, sail, p["sail"], 0, 1.6)
        if p["mark"] is not None:
            v.fill(intersect(sail, rect(-1e3, cy - 2.5, 1e3, cy + 2.5)), p["mark"])
        part(v, circle(mx - 2, cy, 2.4), STYLE.wood_dark, 0, 1.6)
    badge = circle(x0 + 9 + 2 * t, cy, 7.5 + 1.5 * t)
    part(v, badge, STYLE.white, 0, 2.0)
    write(v, str(level), x0 + 9 + 2 * t, cy, 8.5 + 1.5 * t, p["number"], width=0.0, weight=0.2)


def draw_ship_slot(v, level):
    draw_ship_side(v, level)


def draw_ship_hidden(v, level):
    """A ship not yet discovered: its outline in one colour, with a question mark."""
    silhouette(v, STYLE.silhouette, lambda layer: draw_ship_side(layer, level, water=False, number=False))
    f = ship_frame(level)
    write(v, "?", (f["x0"] + f["x1"]) / 2, f["deck"] - f["mast"] * 0.45, 34, STYLE.silhouette_mark, STYLE.silhouette)


def draw_ship_icon(v, level):
    """The ship's own icon: the ship on a round medallion of its tier's colour."""
    p = ship_tier(level)
    medal = circle(64, 64, 58)
    rim(v, medal)
    v.fill(medal, p["hull"])
    v.fill(circle(64, 64, 50), Radial(64, 44, 60, rgba(236, 248, 255), rgba(168, 214, 246)))
    v.fill(outline(circle(64, 64, 50), 2.5), shade(p["hull"], -0.3))
    draw_ship_side(v.sub(13, 10, 0.82), level)


def draw_ship_back(v, level):
    """The card behind a ship in the shop: its tier's colour, light at the top (9-slice)."""
    p = ship_tier(level)
    card = rect(3, 3, 125, 125, 22)
    rim(v, card)
    v.fill(card, shade(p["hull"], 0.45))
    v.fill(subtract(card, move(card, 0, -8)), shade(p["hull"], 0.15))
    v.fill(subtract(card, move(card, 0, 6)), shade(p["hull"], 0.7))


# ---------------------------------------------------------------------------------------------
# Coins, gems and the other things icons are made of (each in a 128-unit square).

def draw_coin(v, emboss=True):
    coin = circle(64, 64, 54)
    rim(v, coin)
    v.fill(coin, STYLE.gold_dark)
    face = circle(64, 60, 50)
    v.fill(face, STYLE.gold)
    v.fill(outline(circle(64, 60, 40), 4), shade(STYLE.gold_dark, 0.25))
    if emboss:
        v.fill(star(64, 61, 25, 11, 5, -90, 2), shade(STYLE.gold, 0.45))
    v.fill(ellipse(44, 38, 9, 5), alpha(STYLE.white, 0.7))


def draw_gem(v, colour=None):
    colour = colour or rgba(72, 206, 255)
    outline_pts = [(30, 34), (98, 34), (118, 56), (64, 114), (10, 56)]
    gem = polygon(outline_pts, 2)
    rim(v, gem)
    v.fill(gem, colour)
    v.fill(polygon([(10, 56), (118, 56), (98, 34), (30, 34)], 1), shade(colour, 0.35))
    v.fill(polygon([(40, 56), (88, 56), (64, 112)], 0.5), shade(colour, -0.12))
    v.fill(polygon([(10, 56), (40, 56), (64, 112)], 0.5), shade(colour, 0.12))
    v.fill(polygon([(46, 34), (82, 34), (88, 56), (40, 56)], 0.5), shade(colour, 0.6))
    sparkle(v, 36, 44, 9)


def draw_premium(v):
    """Upgrade points: a purple token with a rising arrow."""
    hexagon = polygon([(64 + 52 * math.cos(math.radians(a)), 66 + 52 * math.sin(math.radians(a)))
                       for a in range(-90, 270, 60)], 8)
    part(v, hexagon, STYLE.purple, 7)
    arrow = polygon([(64, 28), (94, 60), (76, 60), (76, 96), (52, 96), (52, 60), (34, 60)], 3)
    part(v, arrow, STYLE.white, 4, 2.5, dark=-0.12)


def draw_experience(v):
    """Experience: a blue star marked XP."""
    body = star(64, 68, 60, 30, 5, -90, 6)
    part(v, body, rgba(76, 150, 255), 6)
    write(v, "XP", 64, 72, 28, STYLE.white, width=2.6, weight=0.17)


def draw_play(v, colour=None):
    """A rewarded video: a film frame with a play mark."""
    colour = colour or STYLE.purple
    frame = rect(10, 24, 118, 104, 18)
    part(v, frame, colour, 7)
    play = polygon([(50, 44), (88, 64), (50, 84)], 5)
    part(v, play, STYLE.white, 3, 2.5, dark=-0.1)


def draw_clock(v, cx=64, cy=64, r=54, colour=None):
    face = circle(cx, cy, r)
    part(v, face, colour or STYLE.blue, r * 0.12)
    v.fill(circle(cx, cy, r * 0.78), STYLE.cream)
    for i in range(12):
        a = math.radians(i * 30)
        inner = r * (0.62 if i % 3 == 0 else 0.68)
        v.fill(segment(cx + inner * math.cos(a), cy + inner * math.sin(a), cx + r * 0.72 * math.cos(a),
                       cy + r * 0.72 * math.sin(a), r * 0.03), STYLE.navy)
    v.fill(segment(cx, cy, cx, cy - r * 0.5, r * 0.06), STYLE.navy)
    v.fill(segment(cx, cy, cx + r * 0.36, cy + r * 0.1, r * 0.06), STYLE.navy)
    v.fill(circle(cx, cy, r * 0.09), STYLE.red)


def draw_ad_timer(v, colour, mark):
    """A video's cooldown: the video, a clock on its corner and a mark of what it is for."""
    draw_play(v.sub(0, -4, 0.86), colour)
    draw_clock(v, 92, 92, 30, STYLE.navy)
    if mark:
        mark(v.sub(2, 2, 0.36))


def draw_hourglass(v, label=None):
    top = rect(26, 10, 102, 24, 6)
    bottom = rect(26, 104, 102, 118, 6)
    glass = polygon([(36, 24), (92, 24), (92, 30)] + bezier((92, 30), (92, 54), (68, 64), 6)[1:]
                    + bezier((68, 64), (92, 74), (92, 98), 6)[1:] + [(92, 104), (36, 104), (36, 98)]
                    + bezier((36, 98), (36, 74), (60, 64), 6)[1:] + bezier((60, 64), (36, 54), (36, 30), 6)[1:-1], 1)
    part(v, glass, rgba(214, 240, 255), 0)
    v.fill(intersect(glass, polygon([(40, 40), (88, 40), (64, 62)])), STYLE.gold)
    v.fill(intersect(glass, polygon([(64, 70), (90, 102), (38, 102)])), STYLE.gold)
    v.fill(segment(64, 60, 64, 96, 2), STYLE.gold)
    for post in (30, 98):
        part(v, rect(post - 4, 20, post + 4, 108, 3), STYLE.wood_dark, 0, 2.5)
    part(v, top, STYLE.wood, 4)
    part(v, bottom, STYLE.wood, 4)
    if label:
        pill = rect(20, 78, 108, 118, 20)
        part(v, pill, STYLE.red, 5)
        write(v, label, 64, 98, 24, STYLE.white, weight=0.17)


def draw_lightning(v, colour=None):
    bolt = polygon([(72, 6), (30, 70), (60, 70), (48, 122), (98, 52), (68, 52), (86, 6)], 3)
    part(v, bolt, colour or STYLE.gold, 6)


def draw_boost(v, text, colour):
    """A timed boost: a coin with its multiplier."""
    draw_coin(v.sub(0, 0, 0.86))
    pill = rect(50, 74, 124, 118, 20)
    part(v, pill, colour, 5)
    write(v, text, 87, 97, 28, STYLE.white, weight=0.17)


def draw_speed(v):
    """The speed boost: a lightning bolt on a blue disc with speed lines."""
    disc(v, 64, 64, 56, STYLE.blue)
    for y, length in ((44, 26), (64, 34), (84, 26)):
        v.fill(segment(16, y, 16 + length, y, 3.5), alpha(STYLE.white, 0.55))
    draw_lightning(v.sub(22, 16, 0.74))


def draw_balloon(v, colour=None, cargo=None):
    colour = colour or STYLE.red
    v.fill(strokes([[(50, 76), (54, 92)], [(78, 76), (74, 92)]], 1.5), STYLE.line)
    balloon = polygon(arc(64, 44, 38, 40, 160, 380, 24) + [(70, 84), (58, 84)], 2)
    part(v, balloon, colour, 6)
    v.fill(ellipse(48, 30, 7, 11), alpha(STYLE.white, 0.6))
    if cargo:
        cargo(v.sub(36, 78, 0.44))
    else:
        part(v, rect(50, 90, 78, 112, 4), STYLE.wood, 4)


def draw_crate(v, open_=False):
    """The usual box: a wooden crate."""
    body = rect(18, 50, 110, 114, 7)
    part(v, body, STYLE.wood, 5)
    inner = rect(28, 58, 100, 106, 3)
    v.fill(outline(inner, 2.5), STYLE.wood_dark)
    v.fill(intersect(inner, strokes([[(30, 104), (98, 60)]], 4)), STYLE.wood_dark)
    for y in (72, 90):
        v.fill(intersect(inner, rect(0, y - 1, 128, y + 1)), shade(STYLE.wood, -0.15))
    lid = rect(12, 34, 116, 54, 6)
    if open_:
        _box_glow(v)
        v.fill(rect(22, 48, 106, 58, 3), STYLE.wood_dark)
        part(v, rotate(move(lid, -2, -2), -22, 12, 36), shade(STYLE.wood, 0.1), 5)
    else:
        part(v, lid, shade(STYLE.wood, 0.1), 5)
        part(v, rect(56, 36, 72, 52, 3), STYLE.blue, 0, 2.2)


def draw_gift(v, open_=False):
    """The box bought in the shop: a blue gift with a golden ribbon."""
    body = rect(22, 56, 106, 114, 7)
    part(v, body, STYLE.blue, 5)
    v.fill(intersect(body, rect(56, 0, 72, 128)), STYLE.gold)
    lid = rect(14, 40, 114, 60, 6)
    if open_:
        _box_glow(v)
        v.fill(rect(26, 54, 102, 62, 3), shade(STYLE.blue, -0.45))
        tilted = rotate(move(lid, 2, -2), 20, 116, 42)
        part(v, tilted, shade(STYLE.blue, 0.15), 5)
        v.fill(intersect(tilted, rotate(move(rect(56, 0, 72, 128), 2, -2), 20, 116, 42)), STYLE.gold)
        return
    part(v, lid, shade(STYLE.blue, 0.15), 5)
    v.fill(intersect(lid, rect(56, 0, 72, 128)), STYLE.gold)
    for side in (-1, 1):
        loop = rotate(ellipse(64 + side * 17, 30, 17, 10), side * -22, 64 + side * 17, 30)
        part(v, loop, STYLE.gold, 3)
        v.fill(rotate(ellipse(64 + side * 17, 30, 8, 4), side * -22, 64 + side * 17, 30), STYLE.gold_dark)
    part(v, circle(64, 36, 8), STYLE.gold, 2)


def draw_chest(v, open_=False):
    """The golden box: a chest banded in dark metal."""
    body = rect(16, 62, 112, 114, 8)
    band = STYLE.navy
    if open_:
        _box_glow(v)
        back = polygon(arc(64, 62, 48, 20, 180, 360, 16), 2)
        part(v, back, shade(STYLE.gold_dark, -0.3), 0)
        for x in (40, 56, 72, 88):
            part(v, circle(x, 62, 9), STYLE.gold, 2, 2)
    part(v, body, STYLE.gold, 5)
    for x in (32, 96):
        v.fill(intersect(body, rect(x - 5, 0, x + 5, 128)), band)
    if not open_:
        lid = polygon(arc(64, 64, 48, 36, 180, 360, 20), 2)
        part(v, lid, shade(STYLE.gold, 0.08), 5)
        for x in (32, 96):
            v.fill(intersect(lid, rect(x - 5, 0, x + 5, 128)), band)
    part(v, rect(52, 58, 76, 84, 5), STYLE.silver, 3, 2.5)
    v.fill(circle(64, 67, 3.5), STYLE.navy)
    v.fill(rect(62.5, 68, 65.5, 77, 1), STYLE.navy)


def _box_glow(v):
    for i, a in enumerate(range(-150, -20, 26)):
        ray = polygon([(64, 56), (64 + 70 * math.cos(math.radians(a - 7)), 56 + 70 * math.sin(math.radians(a - 7))),
                       (64 + 70 * math.cos(math.radians(a + 7)), 56 + 70 * math.sin(math.radians(a + 7)))])
        v.fill(ray, alpha(STYLE.glow, 0.55))
    v.fill(ellipse(64, 52, 42, 18), alpha(STYLE.glow, 0.7))


def draw_padlock(v, colour=None):
    shackle = strokes([arc(64, 52, 22, 24, 180, 360, 16)], 7)
    part(v, shackle, STYLE.silver, 0, 3)
    body = rect(28, 52, 100, 114, 12)
    part(v, body, colour or STYLE.gold, 6)
    v.fill(circle(64, 78, 7), STYLE.navy)
    v.fill(rect(60, 80, 68, 96, 3), STYLE.navy)


def draw_trophy(v, colour, label=None):
    cup = polygon(bezier((26, 18), (28, 82), (64, 84), 10) + bezier((64, 84), (100, 82), (102, 18), 10)[1:], 2)
    handles = strokes([arc(28, 40, 16, 16, 90, 270, 10), arc(100, 40, 16, 16, -90, 90, 10)], 4.5)
    part(v, handles, colour, 0)
    part(v, rect(54, 80, 74, 100, 2), shade(colour, -0.1), 0)
    part(v, rect(34, 98, 94, 116, 5), STYLE.wood_dark, 4)
    part(v, cup, colour, 6)
    v.fill(ellipse(46, 38, 6, 14), alpha(STYLE.white, 0.5))
    if label:
        write(v, label, 64, 46, 28, STYLE.white, weight=0.18)


def draw_medal(v, colour, label):
    ribbon = polygon([(34, 6), (56, 6), (70, 52), (48, 52)], 1)
    ribbon2 = polygon([(94, 6), (72, 6), (58, 52), (80, 52)], 1)
    part(v, ribbon, STYLE.blue, 0)
    part(v, ribbon2, STYLE.red, 0)
    disc(v, 64, 78, 44, colour)
    v.fill(outline(circle(64, 78, 34), 3), shade(colour, -0.2))
    write(v, label, 64, 79, 36, STYLE.white, weight=0.18)


def draw_wheel(v, sectors=6):
    wheel = circle(64, 64, 58)
    rim(v, wheel, 4)
    colours = [STYLE.red, STYLE.gold, STYLE.blue, STYLE.green, STYLE.purple, STYLE.orange]
    for i in range(sectors):
        a0, a1 = -90 + 360 * i / sectors, -90 + 360 * (i + 1) / sectors
        wedge = polygon([(64, 64)] + arc(64, 64, 52, 52, a0, a1, 10))
        v.fill(wedge, colours[i % len(colours)])
    v.fill(outline(circle(64, 64, 55), 6), STYLE.navy)
    for i in range(sectors):
        a = math.radians(-90 + 360 * i / sectors)
        v.fill(circle(64 + 55 * math.cos(a), 64 + 55 * math.sin(a), 3.5), STYLE.gold)
    disc(v, 64, 64, 12, STYLE.white)


def draw_ship_wheel(v, colour):
    for i in range(8):
        a = math.radians(i * 45)
        part(v, segment(64 + 20 * math.cos(a), 64 + 20 * math.sin(a), 64 + 58 * math.cos(a),
                        64 + 58 * math.sin(a), 5), colour, 0, 2.5)
    part(v, outline(circle(64, 64, 38), 9), colour, 0)
    disc(v, 64, 64, 13, shade(colour, 0.2))


def draw_tag(v):
    """A price tag marked %."""
    tag = rotate(polygon([(20, 64), (46, 32), (106, 32), (106, 96), (46, 96)], 6), -30, 64, 64)
    part(v, tag, STYLE.orange, 6)
    v.fill(rotate(circle(40, 64, 6), -30, 64, 64), STYLE.line)
    write(v, "%", 74, 66, 36, STYLE.white, weight=0.16)


def draw_moon(v):
    disc(v, 64, 64, 56, STYLE.navy)
    moon = subtract(circle(58, 58, 32), circle(74, 48, 28))
    part(v, moon, STYLE.gold, 3, 2.5)
    sparkle(v, 90, 34, 8)
    sparkle(v, 98, 66, 6)


def draw_arrow_up(v, colour=None):
    arrow = polygon([(64, 8), (110, 56), (82, 56), (82, 118), (46, 118), (46, 56), (18, 56)], 4)
    part(v, arrow, colour or STYLE.green, 7)


def draw_arrow_right(v, colour=None):
    arrow = polygon([(120, 64), (70, 16), (70, 44), (10, 44), (10, 84), (70, 84), (70, 112)], 4)
    part(v, arrow, colour or STYLE.green, 7)


def draw_merge(v):
    """Two ships' arrows meeting in a spark."""
    for side in (-1, 1):
        arrow = polygon([(64 - side * 8, 64), (64 - side * 40, 34), (64 - side * 40, 52), (64 - side * 58, 52),
                         (64 - side * 58, 76), (64 - side * 40, 76), (64 - side * 40, 94)], 3)
        part(v, arrow, STYLE.teal, 5)
    part(v, star(64, 64, 22, 9, 4, -90, 1), STYLE.gold, 3)


def draw_calendar_badge(v):
    page = rect(70, 70, 122, 122, 8)
    part(v, page, STYLE.white, 0)
    v.fill(intersect(page, rect(0, 0, 128, 84)), STYLE.red)
    write(v, "1", 96, 103, 20, STYLE.navy, width=0)


def draw_calendar(v):
    """A whole calendar page (the daily bonus's menu button): a red band with two rings over a
    white page showing day 1."""
    page = rect(14, 22, 114, 116, 14)
    part(v, page, STYLE.white, 4)
    v.fill(intersect(page, rect(0, 0, 128, 50)), STYLE.red)
    for x in (40, 88):
        part(v, rect(x - 6, 10, x + 6, 36, 6), STYLE.gray, 0, 2.5)
    write(v, "1", 64, 86, 44, STYLE.navy, width=0)


def draw_person(v, colour=None):
    colour = colour or STYLE.white
    v.fill(circle(64, 44, 24), colour)
    v.fill(intersect(ellipse(64, 112, 46, 40), rect(0, 0, 128, 116)), colour)


def draw_hand(v):
    """The tutorial's pointing hand: a white glove, its index finger pointing up; the fingertip is
    at (44, 6) of 128."""
    finger = segment(44, 18, 44, 80, 12)
    palm = rect(32, 58, 106, 112, 24)
    knuckles = [circle(66, 62, 11), circle(84, 64, 11), circle(99, 70, 10)]
    thumb = segment(38, 90, 18, 70, 10)
    glove = union(palm, finger, thumb, *knuckles)
    rim(v, glove, 3.5)
    v.fill(glove, STYLE.white)
    v.fill(subtract(glove, move(glove, 0, -6)), rgba(210, 222, 238))
    for x, y in ((66, 62), (84, 64)):
        v.fill(segment(x + 8, y + 2, x + 8, y + 10, 1.3), alpha(STYLE.line, 0.55))
    cuff = rotate(rect(52, 104, 112, 126, 8), -8, 82, 114)
    part(v, cuff, STYLE.blue, 4)


def draw_star_badge(v, colour):
    part(v, star(64, 66, 58, 28, 5, -90, 6), colour, 6)
    v.fill(ellipse(50, 42, 6, 9), alpha(STYLE.white, 0.5))


def draw_trash(v):
    can = polygon([(34, 38), (94, 38), (88, 110), (40, 110)], 4)
    part(v, can, STYLE.white, 0, 3)
    for x in (52, 64, 76):
        v.fill(segment(x, 50, x + (x - 64) * 0.1, 98, 2.5), STYLE.red)
    part(v, rect(26, 24, 102, 36, 4), STYLE.white, 0, 3)
    part(v, rect(52, 14, 76, 26, 4), STYLE.white, 0, 3)


def draw_back_arrow(v, colour=None):
    arrow = union(polygon([(18, 64), (56, 28), (56, 100)], 4), rect(48, 50, 108, 78, 6))
    part(v, arrow, colour or STYLE.white, 0, 3)


def draw_cross(v, colour=None):
    cross = union(segment(38, 38, 90, 90, 10), segment(90, 38, 38, 90, 10))
    part(v, cross, colour or STYLE.white, 0, 3)


def draw_plus(v, colour=None):
    plus = union(segment(64, 30, 64, 98, 11), segment(30, 64, 98, 64, 11))
    part(v, plus, colour or STYLE.white, 0, 3)


def draw_check(v, colour=None):
    check = strokes([[(24, 66), (52, 94), (104, 34)]], 11)
    part(v, check, colour or STYLE.green, 0, 3.5)


def draw_return(v):
    """The call-back mark: an arrow turning back."""
    turn = strokes([arc(64, 66, 30, 30, -200, 40, 20)], 7)
    part(v, turn, STYLE.white, 0, 3)
    head = polygon([(18, 40), (50, 46), (26, 74)], 3)
    part(v, head, STYLE.white, 0, 3)


# ---------------------------------------------------------------------------------------------
# Frames, buttons and bars. A 9-slice picture keeps everything that is not flat inside its
# border, so that the stretched middle stays one colour.

def draw_button(v, colour, w, h):
    body = rect(3, 3, w - 3, h - 3, 20)
    rim(v, body)
    v.fill(body, shade(colour, -0.3))
    face = rect(3, 3, w - 3, h - 9, 20)
    v.fill(face, colour)
    v.fill(subtract(face, move(face, 0, 7)), shade(colour, STYLE.light))


def draw_round_button(v, colour, mark):
    body = circle(64, 64, 58)
    rim(v, body, 4)
    v.fill(body, shade(colour, -0.3))
    face = circle(64, 60, 56)
    v.fill(intersect(face, body), colour)
    v.fill(subtract(intersect(face, body), move(face, 0, 9)), shade(colour, STYLE.light))
    mark(v.sub(14, 10, 0.78))


def draw_window(v, w, h, header):
    frame = rect(3, 3, w - 3, h - 3, 40)
    rim(v, frame, 4)
    v.fill(frame, STYLE.button_blue)
    v.fill(subtract(frame, move(frame, 0, 8)), shade(STYLE.button_blue, STYLE.light))
    v.fill(subtract(frame, move(frame, 0, -6)), shade(STYLE.button_blue, STYLE.dark))
    body = rect(16, (52 if header else 16), w - 16, h - 18, 28)
    rim(v, body, 3)
    v.fill(body, STYLE.cream)
    v.fill(subtract(body, move(body, 0, 6)), shade(STYLE.cream, -0.08))


def draw_panel(v, w, h, colour, line):
    body = rect(3, 3, w - 3, h - 3, 20)
    v.fill(grow(body, 2.5), line)
    v.fill(body, colour)
    v.fill(subtract(body, move(body, 0, 5)), shade(colour, -0.12) if colour[3] > 0.9 else alpha(STYLE.line, 0.35))


def draw_pill(v, w, h, colour, line=None, depth=4):
    body = rect(3, 3, w - 3, h - 3, (h - 6) / 2)
    v.fill(grow(body, 2.5), line or STYLE.line)
    v.fill(body, colour)
    if depth:
        v.fill(subtract(body, move(body, 0, depth)), shade(colour, STYLE.light) if colour[3] > 0.9
               else alpha(STYLE.white, 0.15))


def draw_bar(v, w, h, fill):
    body = rect(3, 3, w - 3, h - 3, (h - 6) / 2)
    rim(v, body, 3)
    if fill:
        # Counts are written over the fill in white.
        v.fill(body, STYLE.button_green)
        v.fill(subtract(body, move(body, 0, -5)), shade(STYLE.button_green, STYLE.dark))
        v.fill(intersect(body, rect(0, 8, w, 14)), shade(STYLE.button_green, 0.45))
    else:
        v.fill(body, rgba(28, 38, 70))
        v.fill(subtract(body, move(body, 0, 5)), rgba(14, 20, 40))


def draw_tab(v, w, h, active):
    # Tab labels are white in both states: the chosen tab is the window's bright blue, the others
    # a dull slate.
    colour = STYLE.button_blue if active else STYLE.tab_idle
    body = rect(3, 3, w - 3, h + 30, 20)
    clip = rect(0, 0, w, h)
    rim_shape = intersect(grow(body, 3), clip)
    v.fill(rim_shape, STYLE.line)
    face = intersect(body, clip)
    v.fill(face, colour)
    v.fill(intersect(subtract(body, move(body, 0, 6)), clip), shade(colour, STYLE.light))


def draw_toggle(v, on):
    body = rect(3, 3, 125, 61, 29)
    part(v, body, STYLE.green if on else STYLE.gray, 5)
    knob = circle(95 if on else 33, 32, 23)
    part(v, knob, STYLE.white, 4, 2.5, dark=-0.12)


def draw_tile(v, colour, line, glow=None):
    """A board cell (9-slice, 96 pixels)."""
    body = rect(4, 4, 92, 92, 16)
    v.fill(grow(body, 2.5), line)
    v.fill(body, colour)
    v.fill(subtract(body, move(body, 0, 6)), shade(colour, -0.1))
    v.fill(subtract(body, move(body, 0, -4)), shade(colour, 0.35))
    if glow:
        v.fill(outline(rect(10, 10, 86, 86, 12), 6), glow)
        v.fill(outline(body, 3), shade(glow, 0.3))


def draw_glow(v, colour, ring=0.0):
    """A soft round glow fading outwards; with ring > 0, a glowing ring of that radius whose
    middle stays clear."""
    steps = 14
    if ring <= 0:
        for i in range(steps):
            v.fill(circle(64, 64, 62 * (1 - i / steps)), alpha(colour, 0.09))
        return
    for i in range(steps):
        width = 36 * (1 - i / steps)
        v.fill(outline(circle(64, 64, ring), width), alpha(colour, 0.1))
    v.fill(outline(circle(64, 64, ring), 5), alpha(STYLE.white, 0.9))


def draw_lane(v, colour):
    """A water lane of the track (9-slice)."""
    lane = rect(3, 10, 125, 86, 28)
    v.fill(grow(lane, 2.5), shade(colour, -0.45))
    v.fill(lane, colour)
    v.fill(intersect(lane, rect(0, 0, 128, 22)), shade(colour, 0.3))
    v.fill(intersect(lane, rect(0, 76, 128, 96)), shade(colour, -0.15))
    for x in (14, 112):
        v.fill(strokes([bezier((x - 6, 48), (x, 42), (x + 6, 48), 6)], 1.6), alpha(STYLE.white, 0.6))


def draw_sea(v):
    sea = rect(3, 3, 125, 125, 28)
    rim(v, sea, 3)
    v.fill(sea, STYLE.sea)
    v.fill(subtract(sea, move(sea, 0, 10)), shade(STYLE.sea, 0.25))
    v.fill(subtract(sea, move(sea, 0, -8)), shade(STYLE.sea, -0.25))


def draw_buoy(v):
    v.fill(ellipse(64, 104, 40, 10), alpha(STYLE.water_light, 0.9))
    body = polygon(arc(64, 74, 30, 34, 180, 360, 16) + [(94, 98), (34, 98)], 2)
    part(v, body, STYLE.red, 0)
    v.fill(intersect(body, rect(0, 62, 128, 78)), STYLE.white)
    part(v, segment(64, 40, 64, 16, 3), STYLE.navy, 0, 2)
    part(v, circle(64, 16, 8), STYLE.gold, 2, 2)


def draw_finish(v):
    """The earning mark: a checkered flag with a coin at its foot."""
    part(v, segment(30, 116, 30, 12, 4), STYLE.wood_dark, 0)
    flag_pts = [(34, 14)] + bezier((34, 14), (70, 4), (108, 18), 10)[1:] + [(108, 62)] + \
        bezier((108, 62), (70, 48), (34, 60), 10)[1:]
    flag = polygon(flag_pts, 1.5)
    rim(v, flag)
    v.fill(flag, STYLE.white)
    for row in range(4):
        for col in range(6):
            if (row + col) % 2 == 0:
                v.fill(intersect(flag, rect(34 + col * 12.5, 8 + row * 13.5, 46.5 + col * 12.5, 21.5 + row * 13.5)),
                       STYLE.navy)
    draw_coin(v.sub(52, 70, 0.42))


def draw_pier(v):
    """The cargo mark: a wooden pier with crates."""
    for x in (24, 56, 88):
        part(v, rect(x, 70, x + 10, 116, 3), STYLE.wood_dark, 0, 2.5)
    deck = rect(10, 62, 118, 80, 4)
    part(v, deck, STYLE.wood, 4)
    draw_cargo(v.sub(20, 4, 0.5))
    draw_cargo(v.sub(62, 16, 0.4))


def draw_cargo(v):
    crate = rect(16, 24, 112, 112, 8)
    part(v, crate, rgba(204, 150, 86), 6)
    inner = rect(28, 36, 100, 100, 3)
    v.fill(outline(inner, 4), STYLE.wood_dark)
    v.fill(intersect(inner, strokes([[(30, 98), (98, 38)]], 5)), STYLE.wood_dark)


def draw_level_badge(v):
    disc(v, 64, 64, 56, STYLE.navy, 6)
    v.fill(outline(circle(64, 64, 46), 5), alpha(STYLE.white, 0.35))


def draw_loading_back(v):
    sky = rect(0, 0, 64, 256)
    v.fill(sky, Linear(0, 0, rgba(120, 200, 250), 0, 150, rgba(200, 236, 255)))
    v.fill(rect(0, 150, 64, 256), Linear(0, 150, STYLE.water, 0, 256, STYLE.sea))
    v.fill(rect(0, 148, 64, 154), alpha(STYLE.white, 0.7))


# ---------------------------------------------------------------------------------------------
# Icons of the designer records: resources, upgrade lines and grades, boosts, bonuses, time
# warps, features, ranks, quests and rewards (each in a 128-unit square).

def draw_corner_badge(v, mark, colour=None):
    """A small round badge on the bottom-right corner holding a mark."""
    disc(v, 98, 98, 27, colour or STYLE.white, 3)
    mark(v.sub(76, 76, 0.34))


def draw_clock_with(v, mark):
    draw_clock(v.sub(0, 0, 0.92))
    draw_corner_badge(v, mark)


def draw_bag(v):
    bag = polygon([(24, 46), (104, 46), (112, 116), (16, 116)], 6)
    handle = strokes([arc(64, 46, 20, 22, 180, 360, 12)], 5)
    part(v, handle, STYLE.wood_dark, 0, 2.5)
    part(v, bag, STYLE.orange, 6)
    draw_cross(v.sub(34, 46, 0.46))


def draw_upgrade_line(v, line):
    if line == "trackEarning":
        draw_coin(v.sub(0, 14, 0.84))
        draw_arrow_up(v.sub(72, 0, 0.44))
    elif line == "unitsDiscount":
        draw_tag(v)
    else:
        draw_moon(v.sub(0, 0, 0.9))
        draw_coin(v.sub(70, 70, 0.42))


def draw_grade(v, line, grade):
    draw_upgrade_line(v.sub(0, 0, 0.92), line)
    disc(v, 100, 100, 24, STYLE.blue, 3)
    write(v, str(grade), 100, 100, 24, STYLE.white, weight=0.18, width=2.2)


def draw_rank(v, rank, tiers):
    colour = STYLE.rank_tiers[min(len(STYLE.rank_tiers) - 1, (rank - 1) // tiers)]
    shield = polygon([(64, 8), (112, 24), (108, 72)] + bezier((108, 72), (100, 104), (64, 122), 8)[1:]
                     + bezier((64, 122), (28, 104), (20, 72), 8)[1:] + [(16, 24)], 4)
    part(v, shield, colour, 7)
    inner = grow(shield, -11)
    v.fill(inner, shade(colour, -0.28))
    stars = (rank - 1) % tiers + 1
    for i in range(stars):
        x = 64 + (i - (stars - 1) / 2) * 15
        part(v, star(x, 30, 7.5, 3.2, 5, -90, 0.5), STYLE.white, 0, 1.8)
    write(v, str(rank), 64, 72, 38, STYLE.white, weight=0.17)


def draw_award(v, colour, active):
    if not active:
        silhouette(v, STYLE.silhouette, lambda layer: draw_trophy(layer, colour))
        return
    draw_trophy(v, colour)
    sparkle(v, 104, 20, 10)


def draw_on_disc(v, colour, inner, k=0.72):
    disc(v, 64, 64, 58, colour)
    inner(v.sub(64 - 64 * k, 64 - 64 * k, k))


def draw_quest(v, kind):
    daily = kind.startswith("daily_")
    kind = kind[6:] if daily else kind
    if kind == "merge":
        draw_on_disc(v, STYLE.teal, draw_merge)
    elif kind == "unit":
        draw_on_disc(v, STYLE.blue, lambda w: draw_ship_side(w, 10), 0.86)
    elif kind == "rating":
        draw_on_disc(v, STYLE.purple, lambda w: draw_trophy(w, STYLE.gold))
    elif kind == "ads":
        draw_on_disc(v, STYLE.pink, lambda w: draw_play(w, STYLE.purple))
    else:
        draw_on_disc(v, STYLE.navy, lambda w: draw_star_badge(w, STYLE.gold))
    if daily:
        draw_calendar_badge(v)


def draw_exchange(v):
    draw_coin(v.sub(0, 4, 0.56))
    draw_premium(v.sub(56, 52, 0.56))
    draw_arrow_right(v.sub(50, 10, 0.34))


def draw_reward_slot(v):
    draw_tile(v.sub(8, 8, 1.16), rgba(206, 226, 242), rgba(120, 150, 186))
    draw_corner_badge(v, draw_plus, STYLE.green)


def draw_reward_lane(v):
    draw_lane(v.sub(0, 16, 1.0), STYLE.water)
    draw_ship_top(v.sub(14, 34, 0.78), 5)
    draw_corner_badge(v, draw_plus, STYLE.green)


def draw_arrow_down(v, colour=None):
    arrow = polygon([(64, 120), (110, 72), (82, 72), (82, 10), (46, 10), (46, 72), (18, 72)], 4)
    part(v, arrow, colour or STYLE.gold, 7)


def draw_ribbon(v, w, h):
    for side in (0, 1):
        x = 4 if side == 0 else w - 4
        d = 1 if side == 0 else -1
        tail = polygon([(x, 22), (x + d * 50, 22), (x + d * 50, 76), (x, 76), (x + d * 16, 49)], 2)
        part(v, tail, shade(STYLE.red, -0.3), 0)
    body = rect(34, 8, w - 34, 68, 8)
    part(v, body, STYLE.red, 6)


def draw_pointer(v):
    pointer = polygon([(64, 118), (30, 30)] + arc(64, 34, 34, 28, 180, 360, 12)[1:-1] + [(98, 30)], 3)
    part(v, pointer, STYLE.red, 5)
    disc(v, 64, 36, 10, STYLE.white, 2)


def draw_avatar_back(v):
    ring_shape = circle(64, 64, 58)
    rim(v, ring_shape, 4)
    v.fill(ring_shape, STYLE.white)
    v.fill(subtract(ring_shape, move(ring_shape, 0, -7)), rgba(214, 220, 232))


# ---------------------------------------------------------------------------------------------
# Settings: the menu strip's gear.

def draw_menu_settings(v):
    """A gear: eight teeth around a ring, the hole showing through."""
    teeth = []
    for i in range(8):
        a = math.radians(i * 45.0)
        cx, cy = 64 + 38 * math.cos(a), 64 + 38 * math.sin(a)
        teeth.append(rotate(rect(cx - 9, cy - 9, cx + 9, cy + 9, 3), i * 45.0, cx, cy))
    gear = subtract(union(circle(64, 64, 36), *teeth), circle(64, 64, 14))
    part(v, gear, STYLE.silver, 5)

# The shops' menu buttons.

def draw_menu_shop(v):
    """The ship shop: a ship with a price coin."""
    draw_ship_side(v.sub(0, 8, 0.9), 3, number=False)
    draw_coin(v.sub(66, 4, 0.46))


def draw_menu_upgrades(v):
    """The upgrade shop: a rising arrow over three bars."""
    for i, height in enumerate((28, 44, 60)):
        x = 18 + i * 34
        part(v, rect(x, 118 - height, x + 24, 118, 4), STYLE.blue, 4)
    draw_arrow_up(v.sub(30, 0, 0.55), STYLE.green)


def draw_menu_timewarps(v):
    """The time-warp shop: an hourglass with a coin."""
    draw_hourglass(v.sub(0, 0, 0.9))
    draw_coin(v.sub(70, 70, 0.42))


# ---------------------------------------------------------------------------------------------
# CATALOGUE: every picture, at the path the designer data, the records or the templates ask for.
# The ships' paths are made by the ship records from the level (icon, _slot, _track, _hidden,
# _back, and the upgrade windows' variant _slot_hr); the upgrade grades' from their ids; a
# "_slot_hr" picture is the large variant the congratulation windows ask a price's record for.

SHIP_LEVELS = 20
RANKS = 25
RANKS_A_TIER = 5
UPGRADE_LINES = ("trackEarning", "unitsDiscount", "offlineEarnings")
UPGRADE_GRADES = 11


class Picture:
    def __init__(self, path, size, draw, note, border=None, design=None):
        self.path = path
        self.width, self.height = size
        self.draw = draw
        self.note = note
        # Left, bottom, right, top in pixels, for a 9-slice picture.
        self.border = border
        # The drawing's own frame; the picture is that frame scaled to its size.
        self.design = design or (128.0, 128.0 * self.height / self.width)


# ---- The career and quests windows, the floating bonus ----

def draw_menu_career(v):
    """The player's record: a person with a gold star."""
    draw_person(v.sub(4, 10, 0.86), STYLE.white)
    draw_star_badge(v.sub(70, 62, 0.44), STYLE.gold)


def draw_menu_quests(v):
    """A list of tasks with a tick."""
    sheet = rect(24, 14, 104, 114, 10)
    part(v, sheet, rgba(246, 236, 208), 4)
    for y in (40, 64, 88):
        v.fill(segment(58, y, 90, y, 4), STYLE.navy)
    check = strokes([[(30, 62), (40, 72), (54, 52)]], 6)
    part(v, check, STYLE.green, 0, 2)
    v.fill(circle(42, 40, 6), STYLE.navy)
    v.fill(circle(42, 88, 6), STYLE.navy)


def draw_menu_edit(v):
    """A pencil: edit a text."""
    body = rotate(rect(54, 10, 76, 94, 4), 40, 64, 64)
    tip = rotate(polygon([(54, 94), (76, 94), (65, 118)], 1), 40, 64, 64)
    part(v, body, STYLE.gold, 3)
    part(v, tip, rgba(246, 220, 170), 2)
    v.fill(rotate(rect(54, 10, 76, 24, 4), 40, 64, 64), STYLE.pink)


def draw_floating_bonus(v):
    """The floating random bonus: a gift carried by a balloon."""
    draw_balloon(v, STYLE.pink)
    sparkle(v, 24, 22, 10)
    sparkle(v, 104, 96, 8)


def _bind(function, *args):
    def draw(v):
        function(v, *args)
    return draw


# ---------------------------------------------------------------------------------------------
# The kids' edition (Wumpe): soft, round pictures in bright colours, drawn in 128 units.

KIDS_PLACES = {
    "forest": (rgba(120, 200, 90), rgba(40, 130, 60), rgba(255, 214, 80)),
    "sea": (rgba(110, 190, 240), rgba(30, 110, 190), rgba(255, 236, 150)),
    "space": (rgba(90, 80, 170), rgba(40, 30, 100), rgba(250, 250, 210)),
}


def draw_kids_place(v, name, soon=False):
    """A location's round picture: sky, hills (or waves, or planets) and a sun; greyed when soon."""
    light, dark, sun = KIDS_PLACES[name]
    if soon:
        light, dark, sun = mix(light, rgba(200, 200, 200), 0.7), mix(dark, rgba(120, 120, 120), 0.7), rgba(230, 230, 230)
    frame = circle(64, 64, 58)
    rim(v, frame, 4)
    v.fill(frame, Linear(64, 8, light, 64, 120, mix(light, STYLE.white, 0.4)))
    v.fill(circle(88, 40, 14), sun)
    v.fill(intersect(frame, circle(40, 130, 52)), dark)
    v.fill(intersect(frame, circle(100, 140, 50)), shade(dark, 0.85))
    if soon:
        v.fill(circle(64, 64, 20), alpha(STYLE.white, 0.9))
        v.fill(rect(61, 52, 67, 68, 3), STYLE.navy)
        v.fill(circle(64, 74, 3.5), STYLE.navy)


def draw_kids_backdrop(v, name):
    """A level-select background: sky to ground in the place's colours (design 108 x 192)."""
    light, dark, sun = KIDS_PLACES[name]
    v.fill(rect(0, 0, 108, 192), Linear(0, 0, mix(light, STYLE.white, 0.5), 0, 192, light))
    v.fill(circle(84, 30, 12), sun)
    v.fill(circle(20, 230, 80), dark)
    v.fill(circle(100, 240, 70), shade(dark, 0.8))


KIDS_LEVEL_COLOURS = [rgba(240, 90, 90), rgba(250, 170, 60), rgba(250, 220, 70), rgba(120, 200, 90),
                      rgba(80, 190, 200), rgba(90, 130, 230), rgba(160, 100, 220), rgba(230, 110, 180),
                      rgba(255, 200, 40)]


def draw_kids_level(v, index):
    """A level's picture: a round tile with as many dots as its place in the order (the bonus a star)."""
    colour = KIDS_LEVEL_COLOURS[index]
    disc(v, 64, 64, 52, colour)
    if index == 8:
        v.fill(star(64, 64, 34, 15, 5, -90), STYLE.white)
        return
    count = index + 1
    for i in range(count):
        angle = math.radians(-90 + 360.0 * i / count)
        r = 0 if count == 1 else 26
        v.fill(circle(64 + r * math.cos(angle), 64 + r * math.sin(angle), 9), STYLE.white)


def draw_kids_tile(v, colour):
    """The back of a level icon."""
    part(v, rect(8, 8, 120, 120, 28), colour, 6)


def draw_kids_arrow(v, direction):
    """A round arrow button pointing left (-1) or right (+1)."""
    disc(v, 64, 64, 52, STYLE.blue)
    x = 64 + 12 * direction
    v.fill(polygon([(x + 22 * direction, 64), (x - 18 * direction, 36), (x - 18 * direction, 92)], 4), STYLE.white)


def draw_kids_button(v, colour, mark):
    """A round flow button with its mark: map, replay, next, back, close, win."""
    disc(v, 64, 64, 52, colour)
    white = STYLE.white
    if mark == "map":
        v.fill(polygon([(34, 44), (54, 36), (74, 44), (94, 36), (94, 84), (74, 92), (54, 84), (34, 92)], 3), white)
    elif mark == "replay":
        v.fill(strokes([arc(64, 64, 24, 24, 40, 320, 20)], 7), white)
        v.fill(polygon([(78, 34), (94, 48), (72, 54)], 2), white)
    elif mark == "next":
        v.fill(polygon([(48, 36), (84, 64), (48, 92)], 4), white)
    elif mark == "back":
        v.fill(polygon([(80, 36), (44, 64), (80, 92)], 4), white)
    elif mark == "close":
        v.fill(strokes([[(44, 44), (84, 84)], [(84, 44), (44, 84)]], 7), white)
    elif mark == "win":
        v.fill(star(64, 66, 36, 16, 5, -90), white)


# The kids' drag levels and the colouring picture: items, holes and baskets in the four kinds'
# colours (red, blue, yellow, green), drawn in 128 units.

KIDS_KINDS = {"red": rgba(235, 80, 80), "blue": rgba(70, 130, 230), "yellow": rgba(250, 205, 50),
              "green": rgba(100, 190, 80)}
KIDS_GREY = rgba(215, 215, 222)


def kids_shape(kind):
    if kind == "circle":
        return circle(64, 64, 50)
    if kind == "square":
        return rect(16, 16, 112, 112, 10)
    if kind == "triangle":
        return polygon([(64, 12), (118, 112), (10, 112)], 8)
    return star(64, 66, 54, 24, 5, -90, 4)


def draw_kids_shape(v, kind, colour):
    """A shape to sort: circle, square, triangle or star, in one colour."""
    part(v, kids_shape(kind), colour, 6)


def draw_kids_hole(v, kind):
    """The hole a shape fits in: the shape's outline, dark inside."""
    shape = kids_shape(kind)
    v.fill(shape, rgba(60, 50, 80, 200))
    rim(v, shape, 5, rgba(255, 255, 255))


def draw_kids_basket(v, colour):
    """A basket in a kind's colour, open at the top."""
    body = polygon([(10, 50), (118, 50), (104, 118), (24, 118)], 8)
    part(v, body, colour, 5)
    for x in (40, 64, 88):
        v.fill(rect(x - 3, 58, x + 3, 110, 2), shade(colour, 0.75))
    v.fill(strokes([arc(64, 50, 40, 36, 180, 360, 16)], 6), shade(colour, 0.7))


def draw_kids_fish(v, colour):
    """A round fish facing left."""
    part(v, union(ellipse(56, 64, 40, 28), polygon([(88, 64), (120, 36), (120, 92)], 4)), colour, 5)
    v.fill(circle(34, 56, 7), STYLE.white)
    v.fill(circle(32, 56, 3.5), STYLE.navy)


def draw_kids_box(v, colour):
    """An open box to put things in."""
    part(v, rect(12, 40, 116, 116, 8), colour, 5)
    v.fill(rect(12, 40, 116, 56, 6), shade(colour, 0.8))


def draw_kids_fruit(v, kind):
    """An apple or a pear."""
    if kind == "apple":
        part(v, union(circle(48, 72, 36), circle(80, 72, 36)), rgba(225, 60, 60), 5)
    else:
        part(v, union(circle(64, 84, 36), circle(64, 46, 22)), rgba(170, 210, 70), 5)
    v.fill(rect(61, 12, 67, 36, 3), rgba(120, 80, 40))
    v.fill(ellipse(82, 24, 14, 7), rgba(90, 170, 70))


def draw_kids_toy(v, kind):
    """A ball or a car."""
    if kind == "ball":
        disc(v, 64, 64, 50, rgba(70, 130, 230))
        v.fill(strokes([arc(64, 64, 50, 18, 0, 360, 24)], 5), STYLE.white)
    else:
        part(v, union(rect(10, 56, 118, 96, 14), rect(32, 28, 96, 64, 12)), rgba(250, 150, 40), 5)
        disc(v, 36, 98, 15, rgba(60, 60, 70))
        disc(v, 92, 98, 15, rgba(60, 60, 70))


def draw_kids_number(v, count):
    """A number card: as many dots as the number."""
    part(v, rect(10, 10, 118, 118, 18), rgba(255, 250, 235), 5)
    places = {1: [(64, 64)], 2: [(40, 64), (88, 64)], 3: [(34, 84), (64, 40), (94, 84)]}[count]
    for x, y in places:
        v.fill(circle(x, y, 14), STYLE.navy)


def draw_kids_dot(v):
    """One thing to count: a small red apple."""
    part(v, union(circle(50, 72, 36), circle(78, 72, 36)), rgba(225, 60, 60), 5)
    v.fill(rect(61, 14, 67, 38, 3), rgba(120, 80, 40))


def draw_kids_part(v, shape, colour):
    """A part of the colouring picture, coloured (colour) or as its outline (None)."""
    if shape == "sun":
        body = union(circle(64, 64, 36), star(64, 64, 60, 40, 12, -90))
    elif shape == "roof":
        body = polygon([(64, 10), (124, 118), (4, 118)], 6)
    elif shape == "tree":
        body = union(circle(64, 54, 46), rect(54, 80, 74, 124, 4))
    else:
        body = rect(6, 6, 122, 122, 8)
    if colour is None:
        v.fill(body, rgba(250, 250, 252))
        v.fill(outline(body, 3), rgba(90, 90, 110))
    else:
        part(v, body, colour, 5)


def draw_kids_paint(v, colour):
    """A colour to pick: a round blob of paint."""
    part(v, union(circle(64, 64, 46), circle(40, 92, 18), circle(92, 34, 14)), colour, 6)


def draw_kids_frame(v):
    """The ring around the selected colour."""
    v.fill(subtract(circle(64, 64, 62), circle(64, 64, 50)), rgba(255, 255, 255))


# The kids' victory balloons and pops, the parents' gate button and the settings switches.

KIDS_BALLOONS = [rgba(240, 90, 90), rgba(80, 150, 235), rgba(250, 205, 50), rgba(110, 200, 90)]


def draw_kids_balloon(v, colour):
    """A balloon on its string (design 128 x 192)."""
    v.fill(strokes([bezier((64, 150), (52, 170), (68, 190))], 2.5), STYLE.navy)
    v.fill(polygon([(56, 152), (72, 152), (64, 140)], 2), shade(colour, 0.8))
    part(v, ellipse(64, 72, 48, 62), colour, 5)
    v.fill(ellipse(46, 48, 10, 18), alpha(STYLE.white, 0.7))


def draw_kids_pop(v, colour):
    """The burst of a popped balloon."""
    v.fill(star(64, 64, 58, 26, 8, -90, 4), alpha(colour, 0.85))
    v.fill(star(64, 64, 34, 16, 8, -68, 3), alpha(STYLE.white, 0.8))


def draw_kids_gear(v):
    """The parents' button: a small grey gear."""
    disc(v, 64, 64, 52, rgba(150, 160, 180))
    teeth = [rotate(rect(58, 22, 70, 40, 3), 45.0 * i, 64, 64) for i in range(8)]
    v.fill(subtract(union(circle(64, 64, 26), *teeth), circle(64, 64, 11)), STYLE.white)


def draw_kids_switch(v, mark, on):
    """A round settings switch: a speaker (sound) or a note (music), crossed out when off."""
    disc(v, 64, 64, 52, rgba(120, 200, 90) if on else rgba(170, 170, 180))
    white = STYLE.white
    if mark == "sound":
        v.fill(polygon([(36, 52), (50, 52), (68, 36), (68, 92), (50, 76), (36, 76)], 3), white)
        if on:
            v.fill(strokes([arc(70, 64, 14, 16, -50, 50, 8), arc(70, 64, 26, 28, -50, 50, 10)], 4), white)
    else:
        v.fill(strokes([[(58, 84), (58, 38)], [(58, 38), (86, 32)], [(86, 32), (86, 76)]], 5), white)
        v.fill(ellipse(50, 86, 11, 8), white)
        v.fill(ellipse(78, 78, 11, 8), white)
    if not on:
        v.fill(strokes([[(34, 34), (94, 94)]], 7), rgba(220, 70, 70))

# The kids' maze: the walker, its glow while dragged, the key and the smile, drawn in 128 units.

def draw_kids_walker(v, colour):
    """The maze's walker: a round little face."""
    part(v, circle(64, 64, 50), colour, 6)
    disc(v, 48, 52, 8, STYLE.white)
    disc(v, 80, 52, 8, STYLE.white)
    v.fill(strokes([arc(64, 66, 22, 18, 20, 160, 12)], 5), STYLE.white)


def draw_kids_glow(v):
    """The ring round the walker while a child drags it."""
    v.fill(strokes([arc(64, 64, 54, 54, 0, 360, 36)], 10), rgba(255, 236, 150))


def draw_kids_key(v):
    """The golden key at the end of the maze."""
    v.fill(strokes([arc(40, 64, 22, 22, 0, 360, 24)], 10), STYLE.gold)
    v.fill(rect(60, 58, 116, 70, 3), STYLE.gold)
    v.fill(rect(92, 70, 102, 90, 2), STYLE.gold)
    v.fill(rect(106, 70, 116, 84, 2), STYLE.gold)


def draw_kids_smile(v):
    """The happy face over the opened chest."""
    part(v, circle(64, 64, 54), rgba(250, 205, 50), 6)
    disc(v, 46, 50, 8, rgba(60, 40, 30))
    disc(v, 82, 50, 8, rgba(60, 40, 30))
    v.fill(strokes([arc(64, 66, 30, 24, 20, 160, 14)], 7), rgba(60, 40, 30))


# ---------------------------------------------------------------------------------------------
# The shooter (Arena): weapons as side views on a dark plate, maps as round terrain medallions,
# the units as helmeted heads, and the hangar's backdrop, in the same rim-and-bevel look.

ARENA_STEEL = rgba(96, 108, 128)
ARENA_WOOD = rgba(150, 98, 56)
ARENA_OLIVE = rgba(104, 122, 70)


def _weapon_plate(v):
    plate = rect(6, 22, 122, 106, 16)
    rim(v, plate, 3)
    v.fill(plate, Linear(64, 22, rgba(58, 70, 96), 64, 106, rgba(34, 42, 62)))


def draw_arena_weapon(v, kind):
    """A weapon's shop picture: its side view, muzzle to the right, on a dark plate."""
    _weapon_plate(v)
    body = {"rifle": (22, 56, 104, 68), "smg": (34, 54, 92, 68), "pistol": (42, 52, 82, 64),
            "shotgun": (18, 56, 110, 66), "sniper": (12, 58, 116, 66)}[kind]
    x0, y0, x1, y1 = body
    if kind != "pistol":
        part(v, polygon([(x0, y0 + 2), (x0 + 18, y0 + 2), (x0 + 22, y1 + 12), (x0 - 2, y1 + 16)]),
             ARENA_WOOD if kind in ("rifle", "shotgun", "sniper") else ARENA_STEEL, 3)
    part(v, rect(x0 + 12, y0, x1, y1, 4), ARENA_OLIVE if kind in ("rifle", "sniper") else ARENA_STEEL, 3)
    part(v, rect(x1 - 4, y0 + 3, x1 + 8, y0 + 8, 2), STYLE.gray, 2)
    grip_x = x0 + 30 if kind != "pistol" else x0 + 4
    part(v, polygon([(grip_x, y1), (grip_x + 12, y1), (grip_x + 8, y1 + 22), (grip_x - 4, y1 + 20)]), rgba(60, 64, 76), 3)
    if kind in ("rifle", "smg"):
        part(v, polygon([(grip_x + 20, y1), (grip_x + 30, y1), (grip_x + 34, y1 + 20), (grip_x + 24, y1 + 22)]),
             rgba(60, 64, 76), 3)
    if kind == "sniper":
        part(v, rect(x0 + 40, y0 - 14, x0 + 78, y0 - 4, 4), rgba(40, 44, 56), 3)
        disc(v, x0 + 78, y0 - 9, 4, STYLE.blue)
    if kind == "shotgun":
        part(v, rect(x0 + 44, y1 + 2, x1 - 14, y1 + 9, 3), ARENA_WOOD, 2)


def draw_arena_empty(v):
    """The empty weapon place: a plate with a dashed outline."""
    _weapon_plate(v)
    for x in range(24, 104, 16):
        v.fill(rect(x, 60, x + 9, 68, 2), rgba(150, 160, 178, 200))


def draw_arena_map(v, kind):
    """A map's medallion: its terrain under its sky."""
    sky, ground, detail = {"dunes": (rgba(255, 206, 130), rgba(222, 160, 80), rgba(180, 110, 50)),
                           "harbor": (rgba(150, 206, 250), rgba(40, 110, 180), rgba(180, 80, 60)),
                           "factory": (rgba(170, 180, 200), rgba(90, 96, 110), rgba(214, 132, 74))}[kind]
    frame = circle(64, 64, 58)
    rim(v, frame, 4)
    v.fill(frame, Linear(64, 8, sky, 64, 120, mix(sky, STYLE.white, 0.3)))
    if kind == "dunes":
        v.fill(intersect(frame, circle(30, 140, 60)), ground)
        v.fill(intersect(frame, circle(100, 150, 62)), detail)
        v.fill(circle(90, 38, 12), STYLE.white)
    elif kind == "harbor":
        v.fill(intersect(frame, rect(0, 78, 128, 128)), ground)
        v.fill(intersect(frame, rect(20, 56, 60, 80, 3)), detail)
        v.fill(intersect(frame, rect(66, 46, 104, 80, 3)), rgba(230, 190, 70))
    else:
        v.fill(intersect(frame, rect(0, 84, 128, 128)), ground)
        v.fill(intersect(frame, rect(22, 50, 58, 86, 2)), shade(ground, 0.8))
        v.fill(intersect(frame, rect(64, 34, 76, 86, 2)), detail)
        v.fill(intersect(frame, rect(82, 58, 112, 86, 2)), shade(ground, 0.9))


def draw_arena_unit(v, colour):
    """A unit's portrait: a helmeted head on a round plate."""
    plate = circle(64, 64, 58)
    rim(v, plate, 4)
    v.fill(plate, Linear(64, 8, rgba(70, 84, 118), 64, 120, rgba(36, 44, 66)))
    part(v, intersect(plate, ellipse(64, 124, 44, 34)), colour, 4)
    part(v, circle(64, 66, 24), rgba(232, 190, 150), 4)
    part(v, intersect(circle(64, 58, 28), halfplane_below(58)), colour, 4)
    v.fill(rect(50, 62, 78, 68, 3), rgba(40, 44, 56))


def draw_arena_frame(v):
    """The frame of the chosen shop row: a gold rim, open inside (9-slice)."""
    ring = subtract(rect(4, 4, 92, 92, 22), rect(12, 12, 84, 84, 16))
    rim(v, ring, 2)
    v.fill(ring, Linear(48, 4, STYLE.gold, 48, 92, STYLE.gold_dark))


def draw_arena_rank(v, rank):
    """A rank's badge: a steel shield with one gold chevron a rank, the highest on top."""
    shield = polygon([(64, 8), (114, 24), (110, 72)] + bezier((110, 72), (100, 104), (64, 122), 8)[1:]
                     + bezier((64, 122), (28, 104), (18, 72), 8)[1:] + [(14, 24)], 4)
    rim(v, shield, 4)
    v.fill(shield, Linear(64, 8, rgba(70, 84, 118), 64, 122, rgba(36, 44, 66)))
    v.fill(subtract(shield, grow(shield, -6)), ARENA_STEEL)
    top = 62 - (rank - 1) * 11
    for i in range(rank):
        y = top + i * 22
        part(v, strokes([[(36, y - 10), (64, y + 8), (92, y - 10)]], 7), STYLE.gold, 3)


def draw_arena_back(v):
    """The hangar's backdrop: a steel wall over a lit floor (design 108 x 192)."""
    v.fill(rect(0, 0, 108, 192), Linear(0, 0, rgba(44, 54, 78), 0, 192, rgba(20, 24, 36)))
    for y in range(24, 130, 26):
        v.fill(rect(0, y, 108, y + 1.2), rgba(70, 84, 112))
    v.fill(rect(0, 130, 108, 192), Linear(0, 130, rgba(52, 60, 80), 0, 192, rgba(30, 34, 48)))
    v.fill(ellipse(54, 150, 40, 10), rgba(255, 220, 140, 60))


# ---- the follower-gathering edition's screens ----

def draw_mabbex_tab(v):
    """A band's colour tab: a white rounded bar with a dark rim, tinted by the band's colour."""
    body = rect(3, 3, 21, 93, 9)
    rim(v, body, 2)
    v.fill(body, STYLE.white)


def draw_mabbex_skull(v):
    """A dead band's mark: a white skull on a dark disc."""
    v.fill(circle(64, 64, 60), rgba(20, 24, 40, 230))
    head = union(circle(64, 56, 36), rect(40, 64, 88, 100, 8))
    rim(v, head, 3)
    v.fill(head, STYLE.white)
    for cx in (50, 78):
        v.fill(circle(cx, 58, 10), rgba(20, 24, 40))
    v.fill(polygon([(64, 70), (58, 82), (70, 82)]), rgba(20, 24, 40))
    for x in (52, 64, 76):
        v.fill(rect(x - 1.5, 90, x + 1.5, 100), rgba(20, 24, 40))


def draw_mabbex_people(v):
    """A band's size: three white figures, the middle one in front (tinted by the band's colour)."""
    for cx, cy, k in ((36, 50, 0.75), (92, 50, 0.75), (64, 44, 1.0)):
        head = circle(cx, cy, 17 * k)
        body = intersect(ellipse(cx, cy + 62 * k, 34 * k, 34 * k), rect(0, 0, 128, cy + 66 * k))
        figure = union(head, body)
        rim(v, figure, 3)
        v.fill(figure, STYLE.white)
# ---- The follower-gathering edition: labels over the bands, the bonus pointer, the running
# bonuses, the skins shop and its small windows. Pictures that take a band's or a skin's colour
# are drawn white, so that the image's colour tints them.

def draw_mabbex_label_back(v):
    body = rect(4, 4, 92, 52, 24)
    v.fill(grow(body, 3), STYLE.line)
    v.fill(body, STYLE.white)
    v.fill(subtract(body, move(body, 0, -5)), rgba(200, 204, 214))


def draw_mabbex_label_arrow(v):
    arrow = polygon([(4, 6), (60, 6), (32, 42)], 3)
    v.fill(grow(arrow, 3), STYLE.line)
    v.fill(arrow, STYLE.white)


def draw_mabbex_bonus_pointer(v):
    ring = circle(64, 64, 56)
    v.fill(grow(ring, 3), STYLE.line)
    v.fill(ring, STYLE.gold)
    v.fill(circle(64, 64, 44), STYLE.navy)
    v.fill(subtract(circle(64, 64, 44), move(circle(64, 64, 44), 0, 6)), shade(STYLE.navy, -0.3))


def draw_mabbex_bonus_slot(v):
    disc_ = circle(64, 64, 58)
    v.fill(grow(disc_, 3), STYLE.line)
    v.fill(disc_, alpha(STYLE.navy, 0.85))
    v.fill(outline(circle(64, 64, 52), 3), alpha(STYLE.white, 0.35))


def draw_mabbex_shield(v):
    shield = polygon([(64, 8), (112, 26), (106, 78), (64, 120), (22, 78), (16, 26)], 6)
    part(v, shield, STYLE.blue, 6)
    v.fill(polygon([(64, 28), (92, 40), (88, 74), (64, 100)], 2), shade(STYLE.blue, STYLE.light))


def draw_mabbex_radius(v):
    for r, c in ((56, STYLE.teal), (40, shade(STYLE.teal, 0.3)), (22, STYLE.white)):
        part(v, circle(64, 64, r), c, 3)


def draw_mabbex_magnet(v):
    body = union(subtract(circle(64, 58, 48), circle(64, 58, 22)), rect(16, 58, 42, 110), rect(86, 58, 112, 110))
    body = subtract(body, rect(42, 58, 86, 120))
    part(v, body, STYLE.red, 5)
    part(v, rect(16, 92, 42, 114, 3), STYLE.silver, 3)
    part(v, rect(86, 92, 112, 114, 3), STYLE.silver, 3)


def draw_mabbex_double(v):
    part(v, circle(64, 64, 56), STYLE.purple, 5)
    write(v, "x2", 64, 66, 54)


def draw_mabbex_skin(v, colour):
    """A follower standing: a round body in the skin's colour with a head and a face."""
    body = rect(34, 56, 94, 122, 28)
    part(v, body, colour, 6)
    head = circle(64, 40, 28)
    part(v, head, colour, 5)
    v.fill(circle(54, 38, 5), STYLE.navy)
    v.fill(circle(74, 38, 5), STYLE.navy)
    v.fill(subtract(circle(64, 48, 10), move(circle(64, 48, 10), 0, -5)), STYLE.navy)


def draw_mabbex_card(v):
    body = rect(4, 4, 124, 124, 22)
    v.fill(grow(body, 3), STYLE.line)
    v.fill(body, STYLE.white)


def draw_mabbex_gradient(v):
    body = rect(4, 4, 124, 124, 22)
    v.fill(body, Linear(0, 4, alpha(STYLE.white, 0.9), 0, 124, alpha(STYLE.white, 0.0)))


def draw_mabbex_island(v):
    v.fill(ellipse(64, 96, 58, 20), STYLE.water)
    part(v, ellipse(64, 88, 46, 18), rgba(240, 214, 150), 4)
    part(v, polygon([(60, 88), (66, 88), (70, 34), (62, 34)], 2), STYLE.wood, 2)
    for dx, dy in ((-26, 4), (26, 4), (-14, -12), (14, -12)):
        v.fill(rotate(ellipse(66 + dx * 0.8, 32 + dy, 22, 8), dx * 1.2, 66, 34), STYLE.green)



def draw_mabbex_rank(v, level, colour):
    """A band's rank: a round badge in the rank's metal with a gathered band's figures over its
    number, a star per rank along the rim's top."""
    part(v, circle(64, 66, 56), colour, 6)
    v.fill(circle(64, 66, 44), shade(colour, -0.3))
    for cx, cy, k in ((46, 50, 0.55), (82, 50, 0.55), (64, 44, 0.7)):
        figure = union(circle(cx, cy, 12 * k), intersect(ellipse(cx, cy + 30 * k, 20 * k, 18 * k), rect(0, 0, 128, cy + 34 * k)))
        v.fill(figure, STYLE.white)
    write(v, str(level), 64, 88, 34, STYLE.white, weight=0.17)
    for i in range(level):
        x = 64 + (i - (level - 1) / 2) * 16
        part(v, star(x, 12, 8, 3.4, 5, -90, 0.5), STYLE.gold, 0, 1.8)


def _catalogue():
    pics = []

    def add(path, size, function, note, *args, border=None, design=None, large=False):
        pics.append(Picture(path, size, _bind(function, *args), note, border, design))
        if large:
            pics.append(Picture(path + "_slot_hr", (256, 256), _bind(function, *args), note + ", large", border, design))

    def flat(path, size, function, note, *args, border=None):
        """A picture drawn at one unit a pixel."""
        add(path, size, function, note, *args, border=border, design=size)

    for level in range(1, SHIP_LEVELS + 1):
        base = "UI/Icons/Units/unit_%d" % level
        add(base, (128, 128), draw_ship_icon, "ship level %d: its icon (medallion)" % level, level)
        add(base + "_slot", (128, 128), draw_ship_slot, "ship level %d on the board" % level, level)
        add(base + "_slot_hr", (256, 256), draw_ship_slot, "ship level %d, large (upgrade windows)" % level, level)
        add(base + "_track", (128, 64), draw_ship_top, "ship level %d sailing a lane, bow to the right" % level, level)
        add(base + "_hidden", (128, 128), draw_ship_hidden, "ship level %d not yet discovered" % level, level)
        add(base + "_back", (128, 128), draw_ship_back, "card behind ship level %d in the shop" % level, level,
            border=(32, 32, 32, 32))
    add("UI/Textures/Units/ship001", (128, 128), draw_ship_side, "the first ship (default award and bar icon)", 1)

    res = "UI/Icons/Resources/"
    add(res + "gold", (128, 128), draw_coin, "gold", large=True)
    add(res + "gems", (128, 128), draw_gem, "gems", large=True)
    add(res + "premium", (128, 128), draw_premium, "upgrade points", large=True)
    add(res + "experience", (128, 128), draw_experience, "experience", large=True)
    add(res + "ads", (128, 128), draw_play, "watched videos")
    ship_mark = _bind(draw_ship_side, 5)
    timers = [("timeUnitAds", STYLE.blue, ship_mark, "video for a ship"),
              ("timeUnitLevelUpAds", STYLE.green, draw_arrow_up, "video for a ship upgrade"),
              ("timeShopCloseAds", STYLE.orange, draw_cross, "video on closing the shop"),
              ("timeRouletteAds", STYLE.pink, draw_wheel, "video for a roulette spin"),
              ("timeRandomBonusAds", STYLE.teal, draw_balloon, "video for a floating bonus"),
              ("timeBoostAds", STYLE.purple, draw_lightning, "video for a boost")]
    for name, colour, mark, what in timers:
        add(res + name, (128, 128), draw_ad_timer, "cooldown of the " + what, colour, mark)
    add(res + "timeQuestDailyMerges", (128, 128), draw_clock_with, "daily merge quest's restart", draw_merge)
    add(res + "timeQuestDailyAds", (128, 128), draw_clock_with, "daily video quest's restart",
        _bind(draw_play, STYLE.purple))
    add(res + "timeRateUs", (128, 128), draw_clock_with, "rate-us prompt's wait", _bind(draw_star_badge, STYLE.gold))
    add(res + "shopCloseCount", (128, 128), draw_bag, "shop closes counted")

    for line in UPGRADE_LINES:
        base = "UI/Icons/PermanentBonuses/permanentBonuses_" + line
        add(base + "_icon", (128, 128), draw_upgrade_line, "upgrade line " + line, line, large=True)
        for grade in range(UPGRADE_GRADES):
            add(base + "_grade%02d_icon" % grade, (128, 128), draw_grade, "%s grade %d" % (line, grade), line, grade)

    tb = "UI/Icons/TimeBonuses/"
    add(tb + "speed", (128, 128), draw_speed, "speed boost", large=True)
    add(tb + "earningboost", (128, 128), draw_boost, "earning x4 boost", "x4", STYLE.orange, large=True)
    add(tb + "earningsboost", (128, 128), draw_boost, "earning x2 boost", "x2", STYLE.green, large=True)
    rb = "UI/Icons/RandomBonuses/"
    add(rb + "earning", (128, 128), draw_balloon, "floating bonus: earning boost", STYLE.red, draw_coin, large=True)
    add(rb + "goldbox", (128, 128), draw_balloon, "floating bonus: golden boxes", STYLE.blue, draw_chest, large=True)
    for hours in (2, 4, 24):
        add("UI/Icons/TimeWarps/hours%d" % hours, (128, 128), draw_hourglass, "time warp of %d hours" % hours,
            "%dh" % hours)
    feat = "UI/Icons/Features/"
    add(feat + "randomBonuses", (128, 128), draw_balloon, "feature: floating bonuses")
    add(feat + "roulette", (128, 128), draw_wheel, "feature: roulette")
    add(feat + "timeWarps", (128, 128), draw_hourglass, "feature: time warps")
    for rank in range(1, RANKS + 1):
        add("UI/Icons/Ranks/rank_%d" % rank, (128, 128), draw_rank, "rank %d" % rank, rank, RANKS_A_TIER)
    quests = "UI/Icons/Quests/"
    for kind in ("merge", "unit", "rating", "ads", "rank", "daily_merges", "daily_ads"):
        add(quests + kind, (128, 128), draw_quest, "quest: " + kind.replace("_", " "), kind)
    for n, colour in enumerate((STYLE.bronze, STYLE.silver, STYLE.gold, rgba(110, 200, 255)), 1):
        add(quests + "award_%d" % n, (128, 128), draw_award, "leaderboard award %d, won" % n, colour, True)
        add(quests + "award_%d_off" % n, (128, 128), draw_award, "leaderboard award %d, not yet" % n, colour, False)
    add("UI/Icons/Actions/goldtopremium", (128, 128), draw_exchange, "exchange gold for upgrade points")
    add("UI/Icons/Rewards/slot", (128, 128), draw_reward_slot, "reward: a board slot")
    add("UI/Icons/Rewards/lane", (128, 128), draw_reward_lane, "reward: a track lane")
    add("UI/Icons/Icon_lock", (128, 128), draw_padlock, "locked")

    board = "UI/Board/"
    tile = rgba(206, 226, 242)
    tile_line = rgba(120, 150, 186)
    flat(board + "tile", (96, 96), draw_tile, "board cell", tile, tile_line, border=(28, 28, 28, 28))
    flat(board + "tile_highlight", (96, 96), draw_tile, "board cell a dragged ship can merge with", tile, tile_line,
         rgba(120, 230, 90), border=(28, 28, 28, 28))
    add(board + "tile_locked", (96, 96), _bind(lambda v: (draw_tile(v.sub(0, 0, 4 / 3), rgba(150, 166, 194), tile_line),
                                                        draw_padlock(v.sub(34, 30, 0.46)))), "board cell not yet open")
    flat(board + "board_back", (128, 128), draw_panel, "behind the board", 128, 128, rgba(44, 96, 160), rgba(24, 52, 96),
         border=(40, 40, 40, 40))
    add(board + "level_badge", (48, 48), draw_level_badge, "behind a ship's level on its cell")
    for kind, function, what in (("usual", draw_crate, "usual box"), ("shop", draw_gift, "box bought in the shop"),
                                 ("gold", draw_chest, "golden box")):
        add(board + "box_" + kind, (128, 128), function, what + ", closed", False)
        add(board + "box_" + kind + "_open", (128, 128), function, what + ", opening", True)
    add(board + "remove", (96, 96), draw_round_button, "drop a ship here to remove it", STYLE.red, draw_trash)
    add(board + "return", (64, 64), draw_round_button, "call a sailing ship back", STYLE.blue, draw_return)
    add(board + "merge_glow", (128, 128), draw_glow, "glow of a merge", rgba(255, 236, 120))

    track = "UI/Track/"
    flat(track + "track_back", (128, 128), draw_sea, "behind the track", border=(40, 40, 40, 40))
    flat(track + "water", (128, 96), draw_lane, "a lane", STYLE.water, border=(40, 32, 40, 32))
    flat(track + "water_dark", (128, 96), draw_lane, "a lane, the darker of two neighbours", shade(STYLE.water, -0.15),
         border=(40, 32, 40, 32))
    add(track + "waypoint", (48, 48), draw_buoy, "a turning point")
    add(track + "finish", (96, 96), draw_finish, "the earning point")
    add(track + "start", (96, 96), draw_pier, "the cargo point")
    add(track + "cargo", (48, 48), draw_cargo, "cargo on a ship")
    add(track + "lane_on", (48, 48), draw_ship_wheel, "a lane in use", STYLE.gold)
    add(track + "lane_off", (48, 48), draw_ship_wheel, "a free lane", STYLE.gray)

    common = "UI/Common/"
    for name, colour in (("button", STYLE.button_orange), ("button_green", STYLE.button_green),
                         ("button_blue", STYLE.button_blue), ("button_red", STYLE.button_red),
                         ("button_gray", STYLE.button_gray)):
        flat(common + name, (128, 72), draw_button, name.replace("_", ", ") + " (9-slice)", colour, 128, 72,
             border=(28, 28, 28, 28))
    add(common + "button_close", (64, 64), draw_round_button, "close", STYLE.red, draw_cross)
    add(common + "button_back", (64, 64), draw_round_button, "back", STYLE.blue, draw_back_arrow)
    flat(common + "window", (192, 192), draw_window, "window with a title band", 192, 192, True,
         border=(48, 48, 48, 84))
    flat(common + "window_plain", (160, 160), draw_window, "window without a title band", 160, 160, False,
         border=(48, 48, 48, 48))
    flat(common + "panel", (96, 96), draw_panel, "light panel inside a window", 96, 96, rgba(232, 240, 250),
         rgba(168, 188, 216), border=(28, 28, 28, 28))
    flat(common + "panel_dark", (96, 96), draw_panel, "dark see-through panel", 96, 96, rgba(24, 34, 64, 190),
         rgba(255, 255, 255, 70), border=(28, 28, 28, 28))
    flat(common + "ribbon", (256, 80), draw_ribbon, "title ribbon", 256, 80, border=(56, 32, 56, 32))
    flat(common + "progress_back", (128, 44), draw_bar, "progress bar, back", 128, 44, False, border=(22, 20, 22, 20))
    flat(common + "progress_fill", (128, 44), draw_bar, "progress bar, fill", 128, 44, True, border=(22, 20, 22, 20))
    add(common + "star_on", (96, 96), draw_star_badge, "star, on", STYLE.gold)
    add(common + "star_off", (96, 96), draw_star_badge, "star, off", STYLE.gray)
    add(common + "coin", (64, 64), draw_coin, "coin (tutorial)")
    add(common + "hand", (128, 128), draw_hand, "tutorial hand; the fingertip is at (44, 6) from the top left")
    add(common + "tutorial_highlight", (128, 128), draw_glow, "tutorial highlight (a ring, clear inside)", rgba(255, 244, 160), 40.0)
    add(common + "arrow", (96, 96), draw_arrow_down, "pointing down (tutorial)")
    add(common + "arrow_right", (64, 64), draw_arrow_right, "pointing right")
    flat(common + "tab_active", (128, 64), draw_tab, "tab, chosen", 128, 64, True, border=(24, 0, 24, 24))
    flat(common + "tab_inactive", (128, 64), draw_tab, "tab, not chosen", 128, 64, False, border=(24, 0, 24, 24))
    add(common + "badge", (48, 48), disc, "red dot (notice, sale)", 64, 64, 54, STYLE.red)
    add(common + "check", (64, 64), draw_check, "owned, done")
    add(common + "toggle_on", (96, 48), draw_toggle, "switch, on", True)
    add(common + "toggle_off", (96, 48), draw_toggle, "switch, off", False)
    flat(common + "loading_back", (64, 256), draw_loading_back, "loading screen (stretched)")
    add(common + "wheel", (256, 256), draw_wheel, "roulette wheel, six sectors")
    add(common + "wheel_pointer", (64, 64), draw_pointer, "roulette pointer")

    items = "UI/Items/"
    flat(items + "Resource/back", (144, 72), draw_pill, "resource counter", 144, 72, rgba(20, 30, 60, 170),
         rgba(255, 255, 255, 90), border=(36, 36, 36, 36))
    add(items + "Resource/add", (64, 64), draw_round_button, "get more of a resource", STYLE.green, draw_plus)
    add(items + "Top/avatar", (96, 96), draw_person, "a member (tinted by the row)")
    add(items + "Top/avatarBack", (96, 96), draw_avatar_back, "behind a member (tinted by the row)")
    flat(items + "Top/backMy", (128, 64), draw_panel, "the player's row", 128, 64, rgba(64, 80, 132), STYLE.gold,
         border=(24, 24, 24, 24))
    flat(items + "Top/backOther", (128, 64), draw_panel, "another member's row", 128, 64, rgba(38, 52, 92, 235),
         rgba(96, 116, 168), border=(24, 24, 24, 24))
    flat(items + "Top/delta", (96, 36), draw_pill, "places gained", 96, 36, STYLE.green, None, 3,
         border=(18, 16, 18, 16))
    for name, colour, place in (("medalGold", STYLE.gold, "1"), ("medalSilver", STYLE.silver, "2"),
                                ("medalBronze", STYLE.bronze, "3")):
        add(items + "Top/" + name, (80, 80), draw_medal, "place " + place, colour, place)
    add(items + "Top/placeMy", (80, 80), disc, "the player's place", 64, 64, 54, STYLE.gold)
    add(items + "Top/placeOther", (80, 80), disc, "another member's place", 64, 64, 54, rgba(96, 116, 168))
    flat(items + "Top/scoreMy", (128, 56), draw_pill, "the player's score", 128, 56, rgba(20, 30, 60, 200),
         STYLE.gold, border=(26, 26, 26, 26))
    flat(items + "Top/scoreOther", (128, 56), draw_pill, "another member's score", 128, 56, rgba(20, 30, 60, 200),
         rgba(96, 116, 168), border=(26, 26, 26, 26))
    add("UI/Icons/Menu/settings", (128, 128), draw_menu_settings, "menu strip: settings")


    # The daily bonus, the roulette and the leaderboard: their menu buttons and the daily stamp.
    menu = "UI/Icons/Menu/"
    add(menu + "daily", (128, 128), draw_calendar, "menu: daily bonus")
    add(menu + "roulette", (128, 128), draw_wheel, "menu: roulette")
    add(menu + "leaderboard", (128, 128), draw_trophy, "menu: leaderboard", STYLE.gold)
    add(res + "timeDaily", (128, 128), draw_clock_with, "daily bonus's last day", draw_calendar_badge)

    # The shops' menu buttons.
    menu = "UI/Icons/Menu/"
    add(menu + "shop", (128, 128), draw_menu_shop, "menu: the ship shop")
    add(menu + "upgrades", (128, 128), draw_menu_upgrades, "menu: the upgrade shop")
    add(menu + "timewarps", (128, 128), draw_menu_timewarps, "menu: the time-warp shop")

    # The career and quests windows, the floating bonus.
    add("UI/Icons/Menu/career", (128, 128), draw_menu_career, "menu: the career window")
    add("UI/Icons/Menu/quests", (128, 128), draw_menu_quests, "menu: the quests window")
    add("UI/Icons/Menu/edit", (96, 96), draw_menu_edit, "edit the user name")
    add("UI/Icons/RandomBonuses/floating", (160, 160), draw_floating_bonus, "the random bonus floating by")
    # The kids' edition (Wumpe): locations, level pictures, the level icons' backs, the lock, the
    # hint hand, the carousel's arrows, the flow buttons and the backgrounds.
    wumpe = "UI/Wumpe/"
    for name in ("forest", "sea", "space"):
        add(wumpe + "Locations/" + name, (256, 256), draw_kids_place, "kids: the %s location" % name, name)
        add(wumpe + "Locations/" + name + "_soon", (256, 256), draw_kids_place,
            "kids: the %s location, coming soon" % name, name, True)
    for name in ("forest", "sea"):
        flat(wumpe + "Backgrounds/" + name, (108, 192), draw_kids_backdrop, "kids: behind the %s levels" % name, name)
    flat(wumpe + "Backgrounds/map", (108, 192), draw_kids_backdrop, "kids: behind the map", "space")
    for index, kind in enumerate(("ColorSorting", "Coloring", "Memorize", "Puzzle", "TypeSorting", "ShapeSorting",
                                  "AmountSorting", "SizeSorting", "Bonus")):
        add(wumpe + "Levels/" + kind, (128, 128), draw_kids_level, "kids: the %s level" % kind, index)
    add(wumpe + "Levels/won", (128, 128), draw_check, "kids: a won level's mark")
    add(wumpe + "Icons/level_back", (128, 128), draw_kids_tile, "kids: back of a level icon", rgba(255, 248, 230))
    add(wumpe + "Icons/bonus_back", (128, 128), draw_kids_tile, "kids: back of the bonus icon", STYLE.gold)
    add(wumpe + "Icons/lock", (128, 128), draw_padlock, "kids: the bonus lock")
    add(wumpe + "Icons/hand", (128, 128), draw_hand, "kids: the hint hand")
    add(wumpe + "Icons/arrow_left", (128, 128), draw_kids_arrow, "kids: carousel arrow left", -1)
    add(wumpe + "Icons/arrow_right", (128, 128), draw_kids_arrow, "kids: carousel arrow right", 1)
    for mark, colour in (("map", STYLE.blue), ("replay", rgba(120, 200, 90)), ("next", rgba(250, 170, 60)),
                         ("back", STYLE.blue), ("close", rgba(240, 90, 90)), ("win", STYLE.gold)):
        add(wumpe + "Icons/button_" + mark, (128, 128), draw_kids_button, "kids: the %s button" % mark, colour, mark)
    # The kids' drag levels and the colouring picture.
    drag = wumpe + "Drag/"
    for name, colour in KIDS_KINDS.items():
        for kind in ("circle", "star"):
            add(drag + "%s_%s" % (kind, name), (128, 128), draw_kids_shape, "kids: a %s %s to sort" % (name, kind),
                kind, colour)
        add(drag + "basket_" + name, (128, 128), draw_kids_basket, "kids: the %s basket" % name, colour)
        add(drag + "paint_" + name, (128, 128), draw_kids_paint, "kids: the %s paint" % name, colour)
    for kind in ("square", "triangle"):
        add(drag + "%s_green" % kind, (128, 128), draw_kids_shape, "kids: a green %s to sort" % kind, kind,
            KIDS_KINDS["green"])
        add(drag + "%s_blue" % kind, (128, 128), draw_kids_shape, "kids: a blue %s to sort" % kind, kind,
            KIDS_KINDS["blue"])
    for kind in ("circle", "square", "triangle"):
        add(drag + "hole_" + kind, (128, 128), draw_kids_hole, "kids: the %s hole" % kind, kind)
    add(drag + "fish", (128, 128), draw_kids_fish, "kids: a fish to sort by size", rgba(250, 150, 40))
    add(drag + "box", (128, 128), draw_kids_box, "kids: a box for things by size", rgba(170, 120, 80))
    add(drag + "bowl", (128, 128), draw_kids_box, "kids: the fruit box", rgba(120, 190, 90))
    add(drag + "toybox", (128, 128), draw_kids_box, "kids: the toy box", rgba(90, 130, 220))
    for kind in ("apple", "pear"):
        add(drag + kind, (128, 128), draw_kids_fruit, "kids: a fruit (%s)" % kind, kind)
    for kind in ("ball", "car"):
        add(drag + kind, (128, 128), draw_kids_toy, "kids: a toy (%s)" % kind, kind)
    for count in (1, 2, 3):
        add(drag + "number_%d" % count, (128, 128), draw_kids_number, "kids: the number %d card" % count, count)
    add(drag + "dot", (128, 128), draw_kids_dot, "kids: one thing to count")
    add(drag + "frame", (128, 128), draw_kids_frame, "kids: the ring of the selected colour")
    colouring = wumpe + "Coloring/"
    for shape, colour in (("sun", "yellow"), ("roof", "red"), ("wall", "blue"), ("door", "red"),
                          ("tree", "green"), ("grass", "green")):
        add(colouring + shape, (128, 128), draw_kids_part, "kids: the %s, coloured" % shape,
            "wall" if shape in ("door", "grass") else shape, KIDS_KINDS[colour])
        add(colouring + shape + "_line", (128, 128), draw_kids_part, "kids: the %s to colour" % shape,
            "wall" if shape in ("door", "grass") else shape, None)
    # The kids' victory balloons and pops, the parents' gate button and the settings switches.
    for index, colour in enumerate(KIDS_BALLOONS):
        add(wumpe + "Victory/balloon_%d" % (index + 1), (128, 192), draw_kids_balloon,
            "kids: victory balloon %d" % (index + 1), colour)
        add(wumpe + "Victory/pop_%d" % (index + 1), (128, 128), draw_kids_pop, "kids: pop of balloon %d" % (index + 1),
            colour)
    add(wumpe + "Icons/button_parents", (128, 128), draw_kids_gear, "kids: the parents' button")
    for mark in ("sound", "music"):
        for on in (True, False):
            add(wumpe + "Icons/%s_%s" % (mark, "on" if on else "off"), (128, 128), draw_kids_switch,
                "kids: the %s switch, %s" % (mark, "on" if on else "off"), mark, on)

    # The kids' memory level: the treasures with their small pictures for the found row, the cover
    # of a cell and a slot of the row.
    memory = wumpe + "Memory/"
    for kind in ("apple", "pear"):
        add(memory + kind, (128, 128), draw_kids_fruit, "kids: a treasure to remember (%s)" % kind, kind)
        add(memory + kind + "_small", (64, 64), draw_kids_fruit, "kids: a found treasure (%s)" % kind, kind)
    for kind in ("ball", "car"):
        add(memory + kind, (128, 128), draw_kids_toy, "kids: a treasure to remember (%s)" % kind, kind)
        add(memory + kind + "_small", (64, 64), draw_kids_toy, "kids: a found treasure (%s)" % kind, kind)
    add(memory + "fish", (128, 128), draw_kids_fish, "kids: a treasure to remember (fish)", rgba(250, 150, 40))
    add(memory + "fish_small", (64, 64), draw_kids_fish, "kids: a found treasure (fish)", rgba(250, 150, 40))
    add(memory + "cover", (128, 128), draw_kids_tile, "kids: the cover of a memory cell", rgba(110, 150, 230))
    add(memory + "slot", (64, 64), draw_kids_tile, "kids: a slot of the found row", rgba(255, 248, 230))
    # The kids' maze.
    maze = wumpe + "Maze/"
    add(maze + "walker", (128, 128), draw_kids_walker, "kids: the maze's walker", STYLE.blue)
    add(maze + "walker_glow", (128, 128), draw_kids_glow, "kids: the walker while it is dragged")
    add(maze + "key", (128, 128), draw_kids_key, "kids: the key at the end of the maze")
    add(maze + "smile", (128, 128), draw_kids_smile, "kids: the smile over the opened chest")
    # The shooter's weapons, maps, units and hangar backdrop.
    for kind in ("rifle", "smg", "pistol", "shotgun", "sniper"):
        add("Textures/ShopItems/" + kind, (128, 128), draw_arena_weapon, "shooter: the %s in the shop" % kind, kind)
    add("Textures/ShopItems/empty", (128, 128), draw_arena_empty, "shooter: an empty weapon place")
    for kind in ("dunes", "harbor", "factory"):
        add("Textures/UI/Maps/" + kind, (128, 128), draw_arena_map, "shooter: the %s map" % kind, kind)
    add("Textures/Units/ranger", (128, 128), draw_arena_unit, "shooter: the ranger", ARENA_OLIVE)
    add("Textures/Units/scout", (128, 128), draw_arena_unit, "shooter: the scout", STYLE.button_blue)
    flat("UI/Arena/background", (108, 192), draw_arena_back, "shooter: behind the hangar screens")
    flat("UI/Arena/frame", (96, 96), draw_arena_frame, "shooter: the frame of the chosen shop row", border=(28, 28, 28, 28))
    for rank in (1, 2, 3):
        add("UI/Arena/Ranks/rank_%d" % rank, (128, 128), draw_arena_rank, "shooter: rank %d" % rank, rank)
    # The follower-gathering edition's rows and marks.
    flat("UI/Mabbex/tab", (24, 96), draw_mabbex_tab, "followers: a band's colour tab (tinted)")
    add("UI/Mabbex/skull", (64, 64), draw_mabbex_skull, "followers: a dead band's mark")
    add("UI/Mabbex/people", (64, 64), draw_mabbex_people, "followers: a band's size (tinted)")
    # The follower-gathering edition.
    mabbex = "UI/Mabbex/"
    flat(mabbex + "label_back", (96, 56), draw_mabbex_label_back, "followers: behind a band's size (takes the band's colour)",
         border=(26, 26, 26, 26))
    flat(mabbex + "label_arrow", (64, 48), draw_mabbex_label_arrow, "followers: the arrow of a label towards its leader, pointing down (turned by the label)")
    add(mabbex + "bonus_pointer", (128, 128), draw_mabbex_bonus_pointer, "followers: the ring of the pointer to the nearest bonus")
    add(mabbex + "bonus_slot", (128, 128), draw_mabbex_bonus_slot, "followers: behind a running bonus's icon")
    add(mabbex + "skin_card", (128, 128), draw_mabbex_card, "followers: a skin's card in the shop (takes the set's back colour)",
        border=(30, 30, 30, 30))
    add(mabbex + "skin_gradient", (128, 128), draw_mabbex_gradient, "followers: the shine over a skin's card (takes the set's colour)",
        border=(30, 30, 30, 30))
    add(mabbex + "island", (128, 128), draw_mabbex_island, "followers: the new island banner")
    bonuses = "UI/Icons/Bonuses/"
    add(bonuses + "bonuses.speed.icon", (128, 128), draw_lightning, "followers: the speed bonus")
    add(bonuses + "bonuses.shield.icon", (128, 128), draw_mabbex_shield, "followers: the shield of a starting band")
    add(bonuses + "bonuses.radius.icon", (128, 128), draw_mabbex_radius, "followers: the wider recruiting circle")
    add(bonuses + "bonuses.magnet.icon", (128, 128), draw_mabbex_magnet, "followers: the magnet bonus")
    add(bonuses + "bonuses.x2.icon", (128, 128), draw_mabbex_double, "followers: the double bonus")
    ranks = mabbex + "Ranks/"
    for level, colour in ((1, rgba(196, 120, 60)), (2, STYLE.silver), (3, STYLE.gold), (4, STYLE.teal), (5, STYLE.purple)):
        add(ranks + "rank_%d" % level, (128, 128), draw_mabbex_rank, "followers: the band rank %d" % level, level, colour)
    skins = mabbex + "Skins/"
    for skin, colour in (("unit.neutral", STYLE.gray), ("unit.default", STYLE.gold), ("unit.red", STYLE.red), ("unit.blue", STYLE.blue),
                         ("unit.green", STYLE.green), ("unit.purple", STYLE.purple)):
        add(skins + skin, (128, 128), draw_mabbex_skin, "followers: the skin %s" % skin, colour)
    return pics


CATALOGUE = _catalogue()


# ---------------------------------------------------------------------------------------------
# Writing the pictures.

def render(index):
    """Draws one picture of the catalogue; gives its path and PNG bytes."""
    pic = CATALOGUE[index]
    canvas = Canvas(pic.width, pic.height, pic.width / pic.design[0])
    pic.draw(View(canvas))
    pixels = canvas.rgba_bytes()
    return pic.path, png_bytes(pic.width, pic.height, pixels), pixels


def write_file(path, data):
    """Writes beside the target and renames over it, so an interrupted run leaves no half file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as old:
            if old.read() == data:
                return False
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)
    return True


def sidecar_text(pic):
    return json.dumps({"border": list(pic.border)}) + "\n"


def contact_sheet(images):
    """Every ship level side by side: the board pictures in two rows of ten, the lane pictures
    below them, on a light ground so that the rims and the white sails show."""
    cell = 128
    width = cell * 10
    height = cell * 2 + 64 * 2 + 24
    sheet = Canvas(width, height)
    sheet.fill(rect(0, 0, width, height), rgba(214, 226, 238))
    sheet.fill(rect(0, cell * 2 + 8, width, height), rgba(120, 190, 236))
    for level in range(1, SHIP_LEVELS + 1):
        col, row = (level - 1) % 10, (level - 1) // 10
        sheet.paste(images["UI/Icons/Units/unit_%d_slot" % level], col * cell, row * cell)
        sheet.paste(images["UI/Icons/Units/unit_%d_track" % level], col * cell, cell * 2 + 16 + row * 64)
    return png_bytes(width, height, sheet.rgba_bytes())


def canvas_of(width, height, pixels):
    """A canvas holding straight 8-bit RGBA pixels (premultiplied again)."""
    canvas = Canvas(width, height)
    for i in range(0, len(pixels), 4):
        a = pixels[i + 3] / 255.0
        canvas.pixels[i:i + 4] = [pixels[i] / 255.0 * a, pixels[i + 1] / 255.0 * a, pixels[i + 2] / 255.0 * a, a]
    return canvas


def listing():
    """assets/UI/PICTURES.md: every picture with its size and border, grouped by folder."""
    lines = ["# Pictures", "",
             "Every picture the shipped game shows is drawn by `tools/make_pictures.py` (Python 3, standard",
             "library only); this list is written by it too. Do not edit the PNG files by hand: change the",
             "drawing or the palette (`STYLE`) in the tool and run it again from the repository root:", "",
             "    python3 tools/make_pictures.py            # all pictures, this list, docs/ship_levels.png",
             "    python3 tools/make_pictures.py --only Units  # only paths containing a text", "",
             "Paths are resources paths (the file is the path + \".png\" under assets/). Sizes are in pixels.",
             "A border (left, bottom, right, top) marks a 9-slice picture: those edges keep their size and",
             "the middle stretches; it is stored beside the picture in \"<picture>.png.json\", which the",
             "sprite loader reads into the sprite's border. Pictures without a border are shown simple.",
             "", "Where the paths come from:", "",
             "- ships: each ship record makes its pictures from its level (`UI/Icons/Units/unit_<level>` and",
             "  the same with `_slot`, `_track`, `_hidden`, `_back`); the upgrade windows ask for `_slot_hr`;",
             "- upgrade grades: from the grade's id (`UI/Icons/PermanentBonuses/<id with . as _>_icon`);",
             "- every other record names its icon in assets/tessarks/*.json (`icon`, and `iconUnactive` of",
             "  the leaderboard awards); a congratulation asks the paid record for its icon + `_slot_hr`;",
             "- templates under assets/UI/ name their sprites (`{\"path\": \"UI/Items/Top/medalGold\"}`);",
             "- `UI/Board`, `UI/Track` and `UI/Common` hold the pieces of the board, track and windows for",
             "  the screens' templates to name.", "",
             "The content test `PicturesExist` fails, naming the file, when the designer data, a scene or a",
             "template names a picture that is missing or broken (it walks assets/UI/ when it runs, so new",
             "templates are checked too); the edition's test `ShippedPictures` does the same for the",
             "pictures the records make from levels and ids.", ""]
    group = None
    for pic in CATALOGUE:
        folder = pic.path.rsplit("/", 1)[0]
        if folder != group:
            group = folder
            lines += ["", "## " + folder, "", "| picture | size | border | what |", "|---|---|---|---|"]
        border = ", ".join(str(b) for b in pic.border) if pic.border else ""
        lines.append("| %s | %d x %d | %s | %s |" % (pic.path.rsplit("/", 1)[1], pic.width, pic.height, border, pic.note))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Draws the game's pictures under assets/.")
    parser.add_argument("--only", default="", help="only pictures whose path contains this text")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1), help="processes to draw with")
    args = parser.parse_args()
    paths = [p.path for p in CATALOGUE]
    doubles = sorted({p for p in paths if paths.count(p) > 1})
    if doubles:
        sys.exit("make_pictures: pictures listed twice: " + ", ".join(doubles))
    chosen = [i for i, p in enumerate(CATALOGUE) if args.only in p.path]
    if args.jobs > 1 and len(chosen) > 1:
        with multiprocessing.Pool(args.jobs) as pool:
            results = pool.map(render, chosen, chunksize=1)
    else:
        results = [render(i) for i in chosen]
    changed = 0
    images = {}
    for (path, data, pixels), i in zip(results, chosen):
        pic = CATALOGUE[i]
        target = os.path.join(ASSETS, *path.split("/")) + ".png"
        changed += write_file(target, data)
        sidecar = target + ".json"
        if pic.border:
            changed += write_file(sidecar, sidecar_text(pic).encode())
        elif os.path.exists(sidecar):
            os.remove(sidecar)
            changed += 1
        images[path] = (pic.width, pic.height, pixels)
    if not args.only:
        changed += write_file(LISTING, listing().encode())
        ships = {}
        for level in range(1, SHIP_LEVELS + 1):
            for kind in ("slot", "track"):
                path = "UI/Icons/Units/unit_%d_%s" % (level, kind)
                ships[path] = canvas_of(*images[path])
        changed += write_file(SHEET, contact_sheet(ships))
    print("make_pictures: %d pictures drawn, %d files changed" % (len(chosen), changed))


if __name__ == "__main__":
    main()
