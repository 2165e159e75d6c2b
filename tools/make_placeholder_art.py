#!/usr/bin/env python3
"""Draws the placeholder pictures of the starter pack into assets/sprites/.

Standard library only: shapes are filled span by span into an RGBA buffer and written as
PNG with zlib. Every picture path named by assets/content gets a file; paths without a
drawing of their own get a generic badge with the initials of the file name, so new
content always has something to show.

Usage: python3 tools/make_placeholder_art.py [--root REPO]
"""
import argparse
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path

# ---------------------------------------------------------------------------------------
# PNG and canvas


def write_png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def rgb(hex_text, alpha=255):
    hex_text = hex_text.lstrip("#")
    return (int(hex_text[0:2], 16), int(hex_text[2:4], 16), int(hex_text[4:6], 16), alpha)


def shade(color, factor):
    r, g, b, a = color
    return (min(255, int(r * factor)), min(255, int(g * factor)), min(255, int(b * factor)), a)


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = bytearray(bytes(background) * (width * height))

    def span(self, y, x0, x1, color):
        y = int(y)
        if y < 0 or y >= self.h:
            return
        x0, x1 = max(0, int(round(x0))), min(self.w, int(round(x1)))
        if x1 <= x0:
            return
        start = (y * self.w + x0) * 4
        self.px[start:start + (x1 - x0) * 4] = bytes(color) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(int(y0), int(y1)):
            self.span(y, x0, x1, color)

    def ellipse(self, cx, cy, rx, ry, color):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            t = (y + 0.5 - cy) / ry
            if abs(t) <= 1:
                half = rx * math.sqrt(1 - t * t)
                self.span(y, cx - half, cx + half, color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def polygon(self, points, color):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(y, xs[i], xs[i + 1], color)

    def line(self, x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], color)

    def rounded_rect(self, x0, y0, x1, y1, radius, color):
        self.rect(x0 + radius, y0, x1 - radius, y1, color)
        self.rect(x0, y0 + radius, x1, y1 - radius, color)
        for cx, cy in ((x0 + radius, y0 + radius), (x1 - radius, y0 + radius),
                       (x0 + radius, y1 - radius), (x1 - radius, y1 - radius)):
            self.circle(cx, cy, radius, color)

    def text(self, x, y, text, scale, color):
        for ch in text.upper():
            rows = FONT.get(ch)
            if rows:
                for ry, row in enumerate(rows):
                    for rx, bit in enumerate(row):
                        if bit == "#":
                            self.rect(x + rx * scale, y + ry * scale, x + (rx + 1) * scale, y + (ry + 1) * scale, color)
            x += 6 * scale

    def centred_text(self, cx, cy, text, scale, color):
        width = (len(text) * 6 - 1) * scale
        self.text(cx - width / 2, cy - 3.5 * scale, text, scale, color)

    def save(self, path):
        write_png(path, self.w, self.h, self.px)


FONT = {}
_GLYPHS = """
A .###. #...# #...# ##### #...# #...# #...#
B ####. #...# #...# ####. #...# #...# ####.
C .###. #...# #.... #.... #.... #...# .###.
D ####. #...# #...# #...# #...# #...# ####.
E ##### #.... #.... ####. #.... #.... #####
F ##### #.... #.... ####. #.... #.... #....
G .###. #...# #.... #.### #...# #...# .###.
H #...# #...# #...# ##### #...# #...# #...#
I .###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
J ..### ...#. ...#. ...#. #..#. #..#. .##..
K #...# #..#. #.#.. ##... #.#.. #..#. #...#
L #.... #.... #.... #.... #.... #.... #####
M #...# ##.## #.#.# #.#.# #...# #...# #...#
N #...# ##..# #.#.# #..## #...# #...# #...#
O .###. #...# #...# #...# #...# #...# .###.
P ####. #...# #...# ####. #.... #.... #....
Q .###. #...# #...# #...# #.#.# #..#. .##.#
R ####. #...# #...# ####. #.#.. #..#. #...#
S .#### #.... #.... .###. ....# ....# ####.
T ##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..
U #...# #...# #...# #...# #...# #...# .###.
V #...# #...# #...# #...# #...# .#.#. ..#..
W #...# #...# #...# #.#.# #.#.# #.#.# .#.#.
X #...# #...# .#.#. ..#.. .#.#. #...# #...#
Y #...# #...# .#.#. ..#.. ..#.. ..#.. ..#..
Z ##### ....# ...#. ..#.. .#... #.... #####
$ ..#.. .#### #.#.. .###. ..#.# ####. ..#..
! ..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#..
"""
for _line in _GLYPHS.strip().splitlines():
    _key, *_rows = _line.split()
    FONT[_key] = _rows

# ---------------------------------------------------------------------------------------
# Palette

OUTLINE = rgb("2b2118")
WHITE = rgb("f4f1e8")
GOLD = rgb("e8b923")
BROWN = rgb("8a5a33")
DARK_BROWN = rgb("5c3a1f")
TAN = rgb("d9b77e")
GREY = rgb("8d8f91")
DARK_GREY = rgb("55585b")
RED = rgb("c0392b")
GREEN = rgb("3f8f3a")
BLUE = rgb("3a7bd5")
SKIN = rgb("e9b48a")

# ---------------------------------------------------------------------------------------
# Item emblems, drawn into a square of side s at (x, y)


def emblem_coins(c, x, y, s):
    for i, dy in enumerate((0.62, 0.50, 0.38)):
        c.ellipse(x + s * 0.5, y + s * (dy + 0.04), s * 0.30, s * 0.12, shade(GOLD, 0.6))
        c.ellipse(x + s * 0.5, y + s * dy, s * 0.30, s * 0.12, GOLD)
    c.centred_text(x + s * 0.5, y + s * 0.38, "C", max(1, int(s / 40)), shade(GOLD, 0.55))


def emblem_dollars(c, x, y, s):
    c.rect(x + s * 0.12, y + s * 0.28, x + s * 0.88, y + s * 0.72, shade(GREEN, 0.7))
    c.rect(x + s * 0.16, y + s * 0.32, x + s * 0.84, y + s * 0.68, rgb("8fd18a"))
    c.circle(x + s * 0.5, y + s * 0.5, s * 0.15, shade(GREEN, 0.8))
    c.centred_text(x + s * 0.5, y + s * 0.5, "$", max(1, int(s / 32)), rgb("e9f7e6"))


def emblem_wood(c, x, y, s):
    for cx, cy in ((0.33, 0.62), (0.67, 0.62), (0.5, 0.36)):
        c.circle(x + s * cx, y + s * cy, s * 0.17, DARK_BROWN)
        c.circle(x + s * cx, y + s * cy, s * 0.13, TAN)
        c.circle(x + s * cx, y + s * cy, s * 0.06, shade(TAN, 0.8))


def emblem_stone(c, x, y, s):
    c.polygon([(x + s * 0.15, y + s * 0.75), (x + s * 0.25, y + s * 0.42), (x + s * 0.5, y + s * 0.3),
               (x + s * 0.78, y + s * 0.4), (x + s * 0.88, y + s * 0.75)], DARK_GREY)
    c.polygon([(x + s * 0.22, y + s * 0.70), (x + s * 0.3, y + s * 0.46), (x + s * 0.5, y + s * 0.36),
               (x + s * 0.72, y + s * 0.45), (x + s * 0.8, y + s * 0.70)], GREY)


def emblem_clay(c, x, y, s):
    c.ellipse(x + s * 0.5, y + s * 0.66, s * 0.38, s * 0.14, shade(rgb("b5613a"), 0.7))
    c.ellipse(x + s * 0.5, y + s * 0.56, s * 0.30, s * 0.20, rgb("b5613a"))
    c.ellipse(x + s * 0.42, y + s * 0.50, s * 0.10, s * 0.06, rgb("d08a62"))


def emblem_iron_ore(c, x, y, s):
    emblem_stone(c, x, y, s)
    for cx, cy in ((0.4, 0.55), (0.6, 0.48), (0.55, 0.63), (0.33, 0.64)):
        c.circle(x + s * cx, y + s * cy, s * 0.045, rgb("c46a2b"))


def emblem_gold_nuggets(c, x, y, s):
    for cx, cy, r in ((0.36, 0.6, 0.15), (0.62, 0.56, 0.18), (0.5, 0.38, 0.12)):
        pts = [(x + s * (cx + r * math.cos(a)), y + s * (cy + r * 0.8 * math.sin(a)))
               for a in (0, 1.1, 2.0, 3.0, 3.9, 5.0)]
        c.polygon(pts, shade(GOLD, 0.75))
        c.circle(x + s * (cx - r * 0.3), y + s * (cy - r * 0.3), s * r * 0.3, rgb("fbe58a"))


def emblem_planks(c, x, y, s):
    for i in range(3):
        top = y + s * (0.3 + i * 0.15)
        c.rect(x + s * 0.14, top, x + s * 0.86, top + s * 0.12, DARK_BROWN)
        c.rect(x + s * 0.15, top + s * 0.01, x + s * 0.85, top + s * 0.11, TAN)


def emblem_bricks(c, x, y, s):
    brick, mortar = rgb("b83a25"), rgb("e6d6c2")
    c.rect(x + s * 0.12, y + s * 0.3, x + s * 0.88, y + s * 0.74, mortar)
    for row in range(3):
        offset = 0.0 if row % 2 == 0 else 0.12
        for col in range(3):
            left = 0.14 + offset + col * 0.25
            right = min(0.86, left + 0.22)
            if left < 0.86:
                c.rect(x + s * left, y + s * (0.32 + row * 0.14), x + s * right, y + s * (0.43 + row * 0.14), brick)


def emblem_iron_ingots(c, x, y, s):
    metal = rgb("9aa7b4")
    for cx, cy in ((0.35, 0.64), (0.65, 0.64), (0.5, 0.44)):
        c.polygon([(x + s * (cx - 0.17), y + s * (cy + 0.08)), (x + s * (cx + 0.17), y + s * (cy + 0.08)),
                   (x + s * (cx + 0.12), y + s * (cy - 0.08)), (x + s * (cx - 0.12), y + s * (cy - 0.08))],
                  shade(metal, 0.7))
        c.polygon([(x + s * (cx - 0.12), y + s * (cy - 0.08)), (x + s * (cx + 0.12), y + s * (cy - 0.08)),
                   (x + s * (cx + 0.09), y + s * (cy - 0.03)), (x + s * (cx - 0.09), y + s * (cy - 0.03))], metal)


def emblem_meat(c, x, y, s):
    c.line(x + s * 0.55, y + s * 0.55, x + s * 0.8, y + s * 0.8, s * 0.08, WHITE)
    c.circle(x + s * 0.82, y + s * 0.76, s * 0.05, WHITE)
    c.circle(x + s * 0.76, y + s * 0.82, s * 0.05, WHITE)
    c.ellipse(x + s * 0.42, y + s * 0.42, s * 0.26, s * 0.22, rgb("8e3b26"))
    c.ellipse(x + s * 0.40, y + s * 0.40, s * 0.20, s * 0.16, rgb("c25b3f"))


def emblem_water(c, x, y, s):
    c.circle(x + s * 0.5, y + s * 0.6, s * 0.22, BLUE)
    c.polygon([(x + s * 0.5, y + s * 0.18), (x + s * 0.3, y + s * 0.52), (x + s * 0.7, y + s * 0.52)], BLUE)
    c.ellipse(x + s * 0.42, y + s * 0.6, s * 0.05, s * 0.09, rgb("a9cdf5"))


def emblem_axe(c, x, y, s):
    c.line(x + s * 0.3, y + s * 0.85, x + s * 0.62, y + s * 0.2, s * 0.08, BROWN)
    c.polygon([(x + s * 0.55, y + s * 0.2), (x + s * 0.85, y + s * 0.15), (x + s * 0.88, y + s * 0.45),
               (x + s * 0.58, y + s * 0.36)], GREY)
    c.polygon([(x + s * 0.82, y + s * 0.15), (x + s * 0.88, y + s * 0.15), (x + s * 0.9, y + s * 0.45),
               (x + s * 0.85, y + s * 0.45)], WHITE)


def emblem_pickaxe(c, x, y, s):
    c.line(x + s * 0.28, y + s * 0.85, x + s * 0.62, y + s * 0.28, s * 0.08, BROWN)
    c.polygon([(x + s * 0.18, y + s * 0.3), (x + s * 0.45, y + s * 0.14), (x + s * 0.75, y + s * 0.16),
               (x + s * 0.92, y + s * 0.42), (x + s * 0.72, y + s * 0.28), (x + s * 0.45, y + s * 0.26)], GREY)


def emblem_wheelbarrow(c, x, y, s):
    c.line(x + s * 0.55, y + s * 0.5, x + s * 0.92, y + s * 0.38, s * 0.05, BROWN)
    c.line(x + s * 0.55, y + s * 0.6, x + s * 0.92, y + s * 0.46, s * 0.05, BROWN)
    c.polygon([(x + s * 0.12, y + s * 0.38), (x + s * 0.7, y + s * 0.38), (x + s * 0.6, y + s * 0.62),
               (x + s * 0.22, y + s * 0.62)], rgb("a0522d"))
    c.circle(x + s * 0.32, y + s * 0.72, s * 0.12, OUTLINE)
    c.circle(x + s * 0.32, y + s * 0.72, s * 0.06, GREY)


def emblem_hunting_rifle(c, x, y, s):
    c.line(x + s * 0.12, y + s * 0.78, x + s * 0.9, y + s * 0.2, s * 0.05, DARK_GREY)
    c.polygon([(x + s * 0.08, y + s * 0.8), (x + s * 0.2, y + s * 0.62), (x + s * 0.45, y + s * 0.5),
               (x + s * 0.48, y + s * 0.58), (x + s * 0.22, y + s * 0.88)], BROWN)


def emblem_hearty_breakfast(c, x, y, s):
    c.circle(x + s * 0.45, y + s * 0.55, s * 0.32, WHITE)
    c.circle(x + s * 0.45, y + s * 0.55, s * 0.26, rgb("e4ddd0"))
    c.ellipse(x + s * 0.4, y + s * 0.52, s * 0.14, s * 0.11, WHITE)
    c.circle(x + s * 0.4, y + s * 0.52, s * 0.06, GOLD)
    c.rect(x + s * 0.72, y + s * 0.3, x + s * 0.9, y + s * 0.5, rgb("5b3a29"))
    c.rect(x + s * 0.74, y + s * 0.3, x + s * 0.88, y + s * 0.34, rgb("3b2215"))


def emblem_lucky_horseshoe(c, x, y, s):
    steel = rgb("a9b0b8")
    for i in range(0, 181, 6):
        a = math.radians(i)
        c.circle(x + s * (0.5 + 0.27 * math.cos(a)), y + s * (0.5 + 0.27 * math.sin(a)), s * 0.08, steel)
    for side in (0.23, 0.77):
        c.rect(x + s * (side - 0.08), y + s * 0.18, x + s * (side + 0.08), y + s * 0.5, steel)
    for a in (20, 60, 120, 160):
        r = math.radians(a)
        c.circle(x + s * (0.5 + 0.27 * math.cos(r)), y + s * (0.5 + 0.27 * math.sin(r)), s * 0.025, OUTLINE)


def emblem_pocket_watch(c, x, y, s):
    c.circle(x + s * 0.5, y + s * 0.2, s * 0.07, GOLD)
    c.circle(x + s * 0.5, y + s * 0.56, s * 0.32, shade(GOLD, 0.8))
    c.circle(x + s * 0.5, y + s * 0.56, s * 0.26, WHITE)
    c.line(x + s * 0.5, y + s * 0.56, x + s * 0.5, y + s * 0.36, s * 0.04, OUTLINE)
    c.line(x + s * 0.5, y + s * 0.56, x + s * 0.65, y + s * 0.62, s * 0.04, OUTLINE)


def emblem_wheat(c, x, y, s):
    stalk = rgb("c9a23a")
    for dx in (-0.14, 0.0, 0.14):
        c.line(x + s * (0.5 + dx * 0.4), y + s * 0.82, x + s * (0.5 + dx), y + s * 0.3, s * 0.03, shade(stalk, 0.7))
        for k in range(4):
            cy = 0.3 + k * 0.09
            c.ellipse(x + s * (0.5 + dx - 0.035), y + s * cy, s * 0.035, s * 0.05, stalk)
            c.ellipse(x + s * (0.5 + dx + 0.035), y + s * (cy + 0.03), s * 0.035, s * 0.05, stalk)


def emblem_sack(c, x, y, s, cloth, label=None):
    c.ellipse(x + s * 0.5, y + s * 0.6, s * 0.28, s * 0.24, shade(cloth, 0.75))
    c.ellipse(x + s * 0.5, y + s * 0.58, s * 0.25, s * 0.22, cloth)
    c.rect(x + s * 0.4, y + s * 0.28, x + s * 0.6, y + s * 0.38, cloth)
    c.rect(x + s * 0.38, y + s * 0.36, x + s * 0.62, y + s * 0.4, DARK_BROWN)
    if label:
        c.centred_text(x + s * 0.5, y + s * 0.6, label, max(1, int(s / 40)), shade(cloth, 0.5))


def emblem_flour(c, x, y, s):
    emblem_sack(c, x, y, s, rgb("ece3cf"), "F")


def emblem_bread(c, x, y, s):
    crust = rgb("c07a32")
    c.ellipse(x + s * 0.5, y + s * 0.6, s * 0.34, s * 0.18, shade(crust, 0.7))
    c.ellipse(x + s * 0.5, y + s * 0.56, s * 0.32, s * 0.17, crust)
    for dx in (-0.14, 0.0, 0.14):
        c.line(x + s * (0.5 + dx - 0.05), y + s * 0.6, x + s * (0.5 + dx + 0.05), y + s * 0.5, s * 0.025, rgb("f0c98a"))


def emblem_provisions(c, x, y, s):
    c.rect(x + s * 0.18, y + s * 0.4, x + s * 0.82, y + s * 0.78, DARK_BROWN)
    c.rect(x + s * 0.21, y + s * 0.43, x + s * 0.79, y + s * 0.75, BROWN)
    c.rect(x + s * 0.47, y + s * 0.4, x + s * 0.53, y + s * 0.78, DARK_BROWN)
    emblem_bread(c, x + s * 0.1, y - s * 0.12, s * 0.5)
    emblem_meat(c, x + s * 0.42, y - s * 0.1, s * 0.45)


def emblem_nails(c, x, y, s):
    metal = rgb("9aa7b4")
    for i, dx in enumerate((0.3, 0.45, 0.6, 0.72)):
        top = 0.26 + (i % 2) * 0.06
        c.line(x + s * dx, y + s * top, x + s * (dx - 0.04), y + s * 0.8, s * 0.04, shade(metal, 0.8))
        c.ellipse(x + s * dx, y + s * top, s * 0.07, s * 0.025, metal)


def emblem_gold_bars(c, x, y, s):
    for cx, cy in ((0.35, 0.64), (0.65, 0.64), (0.5, 0.44)):
        c.polygon([(x + s * (cx - 0.17), y + s * (cy + 0.08)), (x + s * (cx + 0.17), y + s * (cy + 0.08)),
                   (x + s * (cx + 0.12), y + s * (cy - 0.08)), (x + s * (cx - 0.12), y + s * (cy - 0.08))],
                  shade(GOLD, 0.7))
        c.polygon([(x + s * (cx - 0.12), y + s * (cy - 0.08)), (x + s * (cx + 0.12), y + s * (cy - 0.08)),
                   (x + s * (cx + 0.09), y + s * (cy - 0.03)), (x + s * (cx - 0.09), y + s * (cy - 0.03))],
                  rgb("fbe58a"))


def emblem_scythe(c, x, y, s):
    c.line(x + s * 0.3, y + s * 0.85, x + s * 0.62, y + s * 0.2, s * 0.05, BROWN)
    c.line(x + s * 0.4, y + s * 0.6, x + s * 0.5, y + s * 0.62, s * 0.04, BROWN)
    for k in range(8):
        a0, a1 = k / 8.0, (k + 1) / 8.0
        px0, py0 = 0.62 - a0 * 0.45, 0.2 + math.sin(a0 * math.pi) * 0.12 - a0 * 0.02
        px1, py1 = 0.62 - a1 * 0.45, 0.2 + math.sin(a1 * math.pi) * 0.12 - a1 * 0.02
        c.line(x + s * px0, y + s * py0, x + s * px1, y + s * py1, s * (0.06 - a0 * 0.05), rgb("c8d0d8"))


def emblem_gold_pan(c, x, y, s):
    c.line(x + s * 0.72, y + s * 0.55, x + s * 0.9, y + s * 0.45, s * 0.06, DARK_GREY)
    c.ellipse(x + s * 0.45, y + s * 0.58, s * 0.34, s * 0.17, DARK_GREY)
    c.ellipse(x + s * 0.45, y + s * 0.56, s * 0.29, s * 0.13, rgb("7d8790"))
    for dx, dy in ((-0.08, 0.0), (0.05, 0.03), (0.1, -0.02)):
        c.circle(x + s * (0.45 + dx), y + s * (0.56 + dy), s * 0.03, GOLD)


def emblem_star(c, x, y, s, color=GOLD):
    pts = []
    for i in range(10):
        r = 0.38 if i % 2 == 0 else 0.16
        a = math.radians(-90 + i * 36)
        pts.append((x + s * (0.5 + r * math.cos(a)), y + s * (0.52 + r * math.sin(a))))
    c.polygon(pts, color)


def emblem_book(c, x, y, s):
    c.rect(x + s * 0.18, y + s * 0.25, x + s * 0.82, y + s * 0.78, rgb("6b2f3a"))
    c.rect(x + s * 0.22, y + s * 0.28, x + s * 0.78, y + s * 0.72, rgb("f1e6cc"))
    c.rect(x + s * 0.49, y + s * 0.28, x + s * 0.51, y + s * 0.72, rgb("6b2f3a"))


def emblem_wheel(c, x, y, s):
    for a in range(0, 360, 5):
        r = math.radians(a)
        c.circle(x + s * (0.5 + 0.285 * math.cos(r)), y + s * (0.52 + 0.285 * math.sin(r)), s * 0.04, BROWN)
    for a in range(0, 180, 45):
        r = math.radians(a)
        c.line(x + s * (0.5 - 0.27 * math.cos(r)), y + s * (0.52 - 0.27 * math.sin(r)),
               x + s * (0.5 + 0.27 * math.cos(r)), y + s * (0.52 + 0.27 * math.sin(r)), s * 0.05, BROWN)
    c.circle(x + s * 0.5, y + s * 0.52, s * 0.07, DARK_BROWN)


def emblem_house(c, x, y, s, wall=rgb("b07a4a"), roof=rgb("7a3b2a")):
    c.rect(x + s * 0.25, y + s * 0.48, x + s * 0.75, y + s * 0.8, wall)
    c.polygon([(x + s * 0.18, y + s * 0.5), (x + s * 0.5, y + s * 0.22), (x + s * 0.82, y + s * 0.5)], roof)
    c.rect(x + s * 0.44, y + s * 0.62, x + s * 0.56, y + s * 0.8, DARK_BROWN)


EMBLEMS = {
    "coins": emblem_coins, "dollars": emblem_dollars, "wood": emblem_wood, "stone": emblem_stone,
    "clay": emblem_clay, "iron_ore": emblem_iron_ore, "gold_nuggets": emblem_gold_nuggets,
    "planks": emblem_planks, "bricks": emblem_bricks, "iron_ingots": emblem_iron_ingots,
    "meat": emblem_meat, "water": emblem_water, "axe": emblem_axe, "pickaxe": emblem_pickaxe,
    "wheelbarrow": emblem_wheelbarrow, "hunting_rifle": emblem_hunting_rifle,
    "hearty_breakfast": emblem_hearty_breakfast, "lucky_horseshoe": emblem_lucky_horseshoe,
    "pocket_watch": emblem_pocket_watch, "star": emblem_star, "book": emblem_book,
    "wheel": emblem_wheel, "house": emblem_house,
    "wheat": emblem_wheat, "flour": emblem_flour, "bread": emblem_bread, "provisions": emblem_provisions,
    "nails": emblem_nails, "gold_bars": emblem_gold_bars, "scythe": emblem_scythe, "gold_pan": emblem_gold_pan,
}

ITEM_BADGES = {
    "coins": "5a3e8c", "dollars": "2f5d3a", "wood": "5e7d3a", "stone": "4d5a66", "clay": "8a5a44",
    "iron_ore": "3e4650", "gold_nuggets": "6b4f1d", "planks": "7a5a36", "bricks": "6e3b30",
    "iron_ingots": "44546a", "meat": "6a3a2e", "water": "2b5c8a", "axe": "51606e",
    "pickaxe": "4e5b4a", "wheelbarrow": "6a5236", "hunting_rifle": "4a3b2e",
    "hearty_breakfast": "b06a2c", "lucky_horseshoe": "7b2d42", "pocket_watch": "2d4b7b",
    "wheat": "6b7a2a", "flour": "8a7a5a", "bread": "7a4a22", "provisions": "4e5a3a", "nails": "4a5560",
    "gold_bars": "6b4f1d", "scythe": "55603e", "gold_pan": "3e5a6a",
}


def badge(size, color_hex, border_hex=None):
    c = Canvas(size, size)
    base = rgb(color_hex)
    c.rounded_rect(0, 0, size, size, size * 0.18, rgb(border_hex) if border_hex else shade(base, 0.6))
    c.rounded_rect(size * 0.05, size * 0.05, size * 0.95, size * 0.95, size * 0.14, base)
    c.rounded_rect(size * 0.05, size * 0.05, size * 0.95, size * 0.5, size * 0.14, shade(base, 1.15))
    c.rect(size * 0.05, size * 0.35, size * 0.95, size * 0.5, shade(base, 1.15))
    return c


def item_icon(slug, size=128):
    c = badge(size, ITEM_BADGES.get(slug, "555555"))
    EMBLEMS[slug](c, 0, 0, size)
    return c

# ---------------------------------------------------------------------------------------
# Heroes


HEROES = {
    # slug: (coat, hat, hat style, rarity frame, beard)
    "martha_quill": ("3f7a3a", "6b4a2b", "wide", "9aa3ad", False),
    "silas_crane": ("7a5a2e", "3a2a1e", "tall", "9aa3ad", True),
    "dolores_vega": ("8c2f2f", "2e2e2e", "band", "4f8fd6", False),
    "judge_ezra_holt": ("1f1f2e", "111111", "tall", "e8b923", True),
}


def hero_portrait(slug, size=128):
    coat, hat, style, frame, beard = HEROES[slug]
    c = badge(size, "d8c7a3", frame)
    s = size
    c.ellipse(s * 0.5, s * 0.95, s * 0.38, s * 0.3, rgb(coat))
    c.polygon([(s * 0.44, s * 0.66), (s * 0.56, s * 0.66), (s * 0.5, s * 0.8)], WHITE)
    c.circle(s * 0.5, s * 0.48, s * 0.2, SKIN)
    c.circle(s * 0.43, s * 0.47, s * 0.025, OUTLINE)
    c.circle(s * 0.57, s * 0.47, s * 0.025, OUTLINE)
    if beard:
        c.ellipse(s * 0.5, s * 0.6, s * 0.15, s * 0.09, rgb("8a8a8a" if slug == "judge_ezra_holt" else "6b4a2b"))
    c.rect(s * 0.45, s * 0.57, s * 0.55, s * 0.585, rgb("8a3b30"))
    hat_color = rgb(hat)
    c.ellipse(s * 0.5, s * 0.33, s * (0.34 if style == "wide" else 0.28), s * 0.05, hat_color)
    top = 0.12 if style == "tall" else 0.2
    c.rounded_rect(s * 0.35, s * top, s * 0.65, s * 0.34, s * 0.05, hat_color)
    if style == "band":
        c.rect(s * 0.35, s * 0.27, s * 0.65, s * 0.31, rgb("c9a227"))
    return c


def hero_part(slug, size=128):
    coat, _, _, frame, _ = HEROES[slug]
    c = badge(size, "3b3346", frame)
    s = size
    piece = rgb(coat)
    c.rect(s * 0.25, s * 0.3, s * 0.75, s * 0.8, piece)
    c.circle(s * 0.5, s * 0.3, s * 0.1, piece)
    c.circle(s * 0.75, s * 0.55, s * 0.1, piece)
    c.circle(s * 0.25, s * 0.55, s * 0.09, rgb("3b3346"))
    initials = "".join(word[0] for word in slug.split("_"))[-2:]
    c.centred_text(s * 0.5, s * 0.58, initials, max(1, int(s / 32)), WHITE)
    return c

# ---------------------------------------------------------------------------------------
# Buildings: one picture for menus and four stages for the map


BUILDINGS = {
    # slug: (wall, roof, style)
    "cleaning_the_territory": ("8a6a45", "5e7d3a", "clearing"),
    "log_cabin": ("9b6536", "6b3a22", "cabin"),
    "boarding_house": ("b5513a", "4a3b35", "twostorey"),
    "frontier_camp": ("d8c39a", "a3472f", "tents"),
    "town_hall": ("e3d7bf", "3d5a80", "hall"),
    "chapel": ("f2efe6", "7a4a2e", "chapel"),
    "woodcutters_hut": ("7a5a36", "4e6b2e", "woodcutter"),
    "stone_quarry": ("8d8f91", "6b6e70", "quarry"),
    "iron_mine": ("6b5a4a", "3a3330", "mine"),
    "hunting_lodge": ("6e4a2a", "3f5b2c", "lodge"),
    "warehouse": ("a8432f", "5a3a2a", "barn"),
    "bank": ("d9d4c7", "6b6b6b", "bank"),
    "water_tower": ("7a5a36", "5b7c99", "tower"),
    "sawmill": ("9b7a4f", "5e4630", "sawmill"),
    "brickworks": ("b0523a", "4a4040", "kiln"),
    "smithy": ("5a4e46", "2f2a28", "smithy"),
    "trading_post": ("c49a5a", "2f5d3a", "hall"),
    "clay_pit": ("b5613a", "8a5a44", "quarry"),
    "gold_sluice": ("8a6a3a", "c9a227", "mine"),
    "farm": ("c9a23a", "a3472f", "barn"),
    "row_houses": ("a8553c", "3a3a44", "twostorey"),
    "saloon": ("9b6a3a", "5a2e22", "lodge"),
    "mill": ("e3d7bf", "6b4a2b", "sawmill"),
    "bakery": ("d8b07a", "7a3b2a", "kiln"),
}


def draw_building(c, wall_hex, roof_hex, style, cx, ground, s, height_fraction=1.0):
    """The building standing on y = ground, centred on cx, s wide. height_fraction < 1 draws
    only the lower part of the walls (a site under construction)."""
    wall, roof = rgb(wall_hex), rgb(roof_hex)
    left, right = cx - s * 0.38, cx + s * 0.38
    top = ground - s * 0.45
    partial = height_fraction < 1.0
    if partial:
        cut = ground - (ground - top) * height_fraction
        c.rect(left, cut, right, ground, wall)
        c.rect(left, cut, right, cut + s * 0.02, shade(wall, 0.7))
        return

    def door(x, w=0.1, h=0.2, color=DARK_BROWN):
        c.rect(x - s * w / 2, ground - s * h, x + s * w / 2, ground, color)

    def window(x, y, w=0.09, h=0.09):
        c.rect(x - s * w / 2 - 2, y - 2, x + s * w / 2 + 2, y + s * h + 2, shade(wall, 0.6))
        c.rect(x - s * w / 2, y, x + s * w / 2, y + s * h, rgb("f3d98b"))

    def gable(l, r, t, peak):
        c.polygon([(l - s * 0.05, t), (cx + (l + r) / 2 - cx, peak), (r + s * 0.05, t)], roof)

    if style == "clearing":
        c.ellipse(cx, ground - s * 0.05, s * 0.42, s * 0.14, rgb("b89563"))
        for dx in (-0.22, 0.05, 0.25):
            c.ellipse(cx + s * dx, ground - s * 0.08, s * 0.06, s * 0.03, DARK_BROWN)
            c.rect(cx + s * dx - s * 0.05, ground - s * 0.14, cx + s * dx + s * 0.05, ground - s * 0.08, BROWN)
            c.ellipse(cx + s * dx, ground - s * 0.14, s * 0.05, s * 0.025, TAN)
        c.line(cx - s * 0.05, ground - s * 0.05, cx + s * 0.12, ground - s * 0.4, s * 0.03, BROWN)
        c.polygon([(cx - s * 0.1, ground - s * 0.02), (cx - s * 0.01, ground - s * 0.12),
                   (cx + s * 0.04, ground - s * 0.02)], GREY)
    elif style == "tents":
        for dx, scale in ((-0.18, 0.9), (0.16, 1.0)):
            w = s * 0.2 * scale
            c.polygon([(cx + s * dx - w, ground), (cx + s * dx, ground - s * 0.38 * scale), (cx + s * dx + w, ground)], wall)
            c.polygon([(cx + s * dx, ground - s * 0.38 * scale), (cx + s * dx + w, ground), (cx + s * dx + w * 0.2, ground)],
                      shade(wall, 0.8))
            c.polygon([(cx + s * dx - w * 0.25, ground), (cx + s * dx, ground - s * 0.16), (cx + s * dx + w * 0.25, ground)], OUTLINE)
        c.ellipse(cx, ground - s * 0.02, s * 0.06, s * 0.025, DARK_GREY)
        c.polygon([(cx - s * 0.04, ground - s * 0.02), (cx, ground - s * 0.12), (cx + s * 0.04, ground - s * 0.02)], rgb("f08a24"))
        c.line(cx + s * 0.16, ground - s * 0.38, cx + s * 0.16, ground - s * 0.52, s * 0.015, BROWN)
        c.polygon([(cx + s * 0.16, ground - s * 0.52), (cx + s * 0.28, ground - s * 0.48), (cx + s * 0.16, ground - s * 0.44)], roof)
    elif style == "quarry":
        c.polygon([(left - s * 0.05, ground), (cx - s * 0.15, top + s * 0.05), (cx + s * 0.1, top - s * 0.02),
                   (right + s * 0.05, ground)], GREY)
        c.polygon([(cx - s * 0.1, ground), (cx - s * 0.02, top + s * 0.2), (cx + s * 0.2, top + s * 0.15),
                   (cx + s * 0.25, ground)], DARK_GREY)
        for dx, dy in ((-0.3, 0.05), (-0.2, 0.03), (0.3, 0.04)):
            c.ellipse(cx + s * dx, ground - s * dy, s * 0.05, s * 0.035, rgb("a5a7a9"))
        c.line(cx + s * 0.2, ground, cx + s * 0.32, ground - s * 0.25, s * 0.02, BROWN)
    elif style == "mine":
        c.polygon([(left - s * 0.08, ground), (cx - s * 0.1, top - s * 0.05), (cx + s * 0.15, top),
                   (right + s * 0.08, ground)], rgb("7d6b58"))
        c.ellipse(cx, ground - s * 0.12, s * 0.13, s * 0.14, OUTLINE)
        c.rect(cx - s * 0.13, ground - s * 0.12, cx + s * 0.13, ground, OUTLINE)
        c.rect(cx - s * 0.16, ground - s * 0.28, cx + s * 0.16, ground - s * 0.24, BROWN)
        for dx in (-0.15, 0.13):
            c.rect(cx + s * dx, ground - s * 0.28, cx + s * (dx + 0.03), ground, BROWN)
        c.rect(cx + s * 0.2, ground - s * 0.08, cx + s * 0.34, ground - s * 0.02, DARK_GREY)
        c.circle(cx + s * 0.23, ground - s * 0.02, s * 0.02, OUTLINE)
        c.circle(cx + s * 0.31, ground - s * 0.02, s * 0.02, OUTLINE)
    elif style == "tower":
        for dx in (-0.2, 0.18):
            c.line(cx + s * dx, ground, cx + s * dx * 0.6, ground - s * 0.4, s * 0.03, wall)
        c.line(cx - s * 0.19, ground - s * 0.05, cx + s * 0.11, ground - s * 0.38, s * 0.015, wall)
        c.line(cx + s * 0.17, ground - s * 0.05, cx - s * 0.13, ground - s * 0.38, s * 0.015, wall)
        c.rounded_rect(cx - s * 0.2, ground - s * 0.68, cx + s * 0.2, ground - s * 0.4, s * 0.03, roof)
        for i in range(4):
            c.rect(cx - s * 0.2, ground - s * (0.62 - i * 0.06), cx + s * 0.2, ground - s * (0.615 - i * 0.06), shade(roof, 0.75))
        c.polygon([(cx - s * 0.22, ground - s * 0.68), (cx, ground - s * 0.78), (cx + s * 0.22, ground - s * 0.68)], shade(roof, 0.7))
    else:
        body_top = top
        if style == "twostorey":
            body_top = ground - s * 0.6
        if style == "barn":
            left, right = cx - s * 0.42, cx + s * 0.42
        if style == "chapel":
            left, right = cx - s * 0.26, cx + s * 0.26
        c.rect(left, body_top, right, ground, wall)
        if style in ("cabin", "woodcutter", "lodge"):
            for i in range(1, 7):
                y = body_top + (ground - body_top) * i / 7
                c.rect(left, y, right, y + 2, shade(wall, 0.72))
        if style == "bank":
            c.rect(left - s * 0.03, body_top - s * 0.04, right + s * 0.03, body_top + s * 0.02, shade(wall, 0.85))
            c.polygon([(left - s * 0.05, body_top - s * 0.04), (cx, body_top - s * 0.18), (right + s * 0.05, body_top - s * 0.04)], roof)
            for i in range(5):
                x = left + s * 0.06 + i * (right - left - s * 0.12) / 4
                c.rect(x - s * 0.025, body_top + s * 0.04, x + s * 0.025, ground - s * 0.02, WHITE)
            c.rect(left - s * 0.04, ground - s * 0.03, right + s * 0.04, ground, shade(wall, 0.8))
            c.centred_text(cx, body_top - s * 0.085, "$", max(1, int(s / 60)), GOLD)
        elif style == "hall":
            gable(left, right, body_top, body_top - s * 0.2)
            c.rect(cx - s * 0.08, body_top - s * 0.34, cx + s * 0.08, body_top - s * 0.05, wall)
            c.polygon([(cx - s * 0.1, body_top - s * 0.34), (cx, body_top - s * 0.46), (cx + s * 0.1, body_top - s * 0.34)], roof)
            c.circle(cx, body_top - s * 0.2, s * 0.05, WHITE)
            c.line(cx, body_top - s * 0.2, cx, body_top - s * 0.24, 2, OUTLINE)
            c.line(cx, body_top - s * 0.2, cx + s * 0.03, body_top - s * 0.2, 2, OUTLINE)
            c.line(cx, body_top - s * 0.46, cx, body_top - s * 0.58, 2, OUTLINE)
            c.rect(cx, body_top - s * 0.58, cx + s * 0.1, body_top - s * 0.52, RED)
            for x in (left + s * 0.12, right - s * 0.12):
                window(x, body_top + s * 0.1)
            door(cx, 0.12, 0.2)
        elif style == "chapel":
            gable(left, right, body_top, body_top - s * 0.22)
            c.rect(cx - s * 0.07, body_top - s * 0.42, cx + s * 0.07, body_top - s * 0.12, wall)
            c.polygon([(cx - s * 0.09, body_top - s * 0.42), (cx, body_top - s * 0.6), (cx + s * 0.09, body_top - s * 0.42)], roof)
            c.rect(cx - s * 0.008, body_top - s * 0.72, cx + s * 0.008, body_top - s * 0.6, GOLD)
            c.rect(cx - s * 0.04, body_top - s * 0.68, cx + s * 0.04, body_top - s * 0.66, GOLD)
            c.ellipse(cx, body_top + s * 0.12, s * 0.05, s * 0.07, rgb("8fc3e8"))
            door(cx, 0.1, 0.18)
        elif style == "barn":
            c.polygon([(left - s * 0.04, body_top), (left + s * 0.1, body_top - s * 0.2), (right - s * 0.1, body_top - s * 0.2),
                       (right + s * 0.04, body_top)], roof)
            c.rect(cx - s * 0.14, ground - s * 0.3, cx + s * 0.14, ground, WHITE)
            c.rect(cx - s * 0.12, ground - s * 0.28, cx + s * 0.12, ground, shade(wall, 0.8))
            c.line(cx - s * 0.12, ground - s * 0.28, cx + s * 0.12, ground, s * 0.025, WHITE)
            c.line(cx + s * 0.12, ground - s * 0.28, cx - s * 0.12, ground, s * 0.025, WHITE)
        else:
            gable(left, right, body_top, body_top - s * 0.22)
            if style == "twostorey":
                for row in (0.1, 0.32):
                    for x in (left + s * 0.12, cx, right - s * 0.12):
                        window(x, body_top + s * row)
                door(cx, 0.1, 0.16)
            else:
                window(left + s * 0.15, body_top + s * 0.15)
                door(cx + s * 0.12, 0.12, 0.24)
        if style == "woodcutter":
            for i in range(3):
                c.circle(right + s * 0.02 + (i % 2) * s * 0.05, ground - s * (0.04 + i * 0.06), s * 0.04, TAN)
            c.line(left - s * 0.08, ground, left - s * 0.02, ground - s * 0.2, s * 0.02, BROWN)
            c.polygon([(left - s * 0.05, ground - s * 0.2), (left + s * 0.02, ground - s * 0.22), (left, ground - s * 0.15)], GREY)
        elif style == "lodge":
            c.line(cx - s * 0.1, body_top - s * 0.08, cx - s * 0.16, body_top - s * 0.16, s * 0.02, TAN)
            c.line(cx + s * 0.1, body_top - s * 0.08, cx + s * 0.16, body_top - s * 0.16, s * 0.02, TAN)
            c.circle(cx, body_top - s * 0.06, s * 0.04, BROWN)
        elif style == "sawmill":
            c.circle(right + s * 0.04, ground - s * 0.16, s * 0.16, DARK_BROWN)
            c.circle(right + s * 0.04, ground - s * 0.16, s * 0.12, rgb("5b8fc9"))
            for a in range(0, 180, 30):
                r = math.radians(a)
                c.line(right + s * 0.04 - s * 0.15 * math.cos(r), ground - s * 0.16 - s * 0.15 * math.sin(r),
                       right + s * 0.04 + s * 0.15 * math.cos(r), ground - s * 0.16 + s * 0.15 * math.sin(r), s * 0.02, BROWN)
        elif style == "kiln":
            c.rect(right - s * 0.14, body_top - s * 0.4, right - s * 0.04, body_top, shade(wall, 0.8))
            c.circle(right - s * 0.09, body_top - s * 0.44, s * 0.04, rgb("c9c9c9"))
            c.circle(right - s * 0.03, body_top - s * 0.48, s * 0.05, rgb("dedede"))
            c.ellipse(cx - s * 0.1, ground - s * 0.08, s * 0.08, s * 0.08, rgb("f08a24"))
        elif style == "smithy":
            c.rect(left + s * 0.05, body_top - s * 0.3, left + s * 0.14, body_top, DARK_GREY)
            c.circle(left + s * 0.1, body_top - s * 0.36, s * 0.05, rgb("9a9a9a"))
            c.polygon([(right + s * 0.02, ground - s * 0.12), (right + s * 0.16, ground - s * 0.12),
                       (right + s * 0.12, ground - s * 0.08), (right + s * 0.06, ground - s * 0.08)], OUTLINE)
            c.rect(right + s * 0.07, ground - s * 0.08, right + s * 0.11, ground, OUTLINE)
            c.rect(cx - s * 0.16, ground - s * 0.2, cx, ground - s * 0.06, rgb("f08a24"))


def ground_patch(c, cx, ground, s, color):
    c.ellipse(cx, ground, s * 0.5, s * 0.12, shade(color, 0.8))
    c.ellipse(cx, ground - s * 0.01, s * 0.46, s * 0.1, color)


def building_pictures(slug, size=256):
    wall, roof, style = BUILDINGS[slug]
    rng = random.Random(slug)
    cx, ground, s = size / 2, size * 0.82, size * 0.9
    pictures = {}

    menu = Canvas(size, size)
    draw_building(menu, wall, roof, style, cx, size * 0.88, s)
    pictures[slug + ".png"] = menu

    burn = Canvas(size, size)
    ground_patch(burn, cx, ground, s, rgb("3b322b"))
    for _ in range(14):
        burn.ellipse(cx + rng.uniform(-0.38, 0.38) * s, ground + rng.uniform(-0.07, 0.06) * s,
                     rng.uniform(0.03, 0.08) * s, rng.uniform(0.015, 0.03) * s, rgb(rng.choice(["6e6a66", "8a847c", "2a2320"])))
    for _ in range(5):
        x = cx + rng.uniform(-0.3, 0.3) * s
        burn.line(x, ground + rng.uniform(-0.04, 0.04) * s, x + rng.uniform(-0.15, 0.15) * s,
                  ground - rng.uniform(0.05, 0.2) * s, s * 0.025, rgb("1c1714"))
    pictures[slug + "_burn.png"] = burn

    start = Canvas(size, size)
    ground_patch(start, cx, ground, s, rgb("b08d5e"))
    start.rect(cx - s * 0.38, ground - s * 0.04, cx + s * 0.38, ground, GREY)
    start.rect(cx - s * 0.36, ground - s * 0.035, cx + s * 0.36, ground - s * 0.005, rgb("b08d5e"))
    for dx in (-0.38, 0.36):
        start.rect(cx + s * dx, ground - s * 0.16, cx + s * (dx + 0.02), ground, BROWN)
    for _ in range(3):
        x = cx + rng.uniform(-0.3, 0.3) * s
        start.rect(x, ground + s * 0.04, x + s * 0.12, ground + s * 0.06, TAN)
    for i in range(3):
        start.rect(cx - s * (0.12 - i * 0.02), ground - s * (0.08 + i * 0.04), cx + s * (0.12 - i * 0.02),
                   ground - s * (0.045 + i * 0.04), shade(rgb(wall), 1.0 - i * 0.1))
    pictures[slug + "_start.png"] = start

    middle = Canvas(size, size)
    ground_patch(middle, cx, ground, s, rgb("b08d5e"))
    draw_building(middle, wall, roof, style, cx, ground, s, height_fraction=0.5)
    for dx in (-0.42, -0.1, 0.2, 0.4):
        middle.rect(cx + s * dx, ground - s * 0.42, cx + s * (dx + 0.015), ground, TAN)
    middle.rect(cx - s * 0.43, ground - s * 0.3, cx + s * 0.42, ground - s * 0.285, TAN)
    middle.rect(cx - s * 0.43, ground - s * 0.4, cx + s * 0.42, ground - s * 0.385, TAN)
    pictures[slug + "_middle.png"] = middle

    end = Canvas(size, size)
    ground_patch(end, cx, ground, s, rgb("6f9a4a"))
    draw_building(end, wall, roof, style, cx, ground, s * 0.95)
    pictures[slug + "_end.png"] = end
    return pictures

# ---------------------------------------------------------------------------------------
# Recipes, researches and quests: an emblem on a badge of their own colour


RECIPES = {
    "sawing_planks": "planks", "firing_bricks": "bricks", "smelting_iron": "iron_ingots",
    "forging_an_axe": "axe", "forging_a_pickaxe": "pickaxe", "building_a_wheelbarrow": "wheelbarrow",
    "making_a_hunting_rifle": "hunting_rifle", "milling_flour": "flour", "baking_bread": "bread",
    "packing_provisions": "provisions", "casting_nails": "nails", "casting_gold_bars": "gold_bars",
    "forging_a_scythe": "scythe", "making_a_gold_pan": "gold_pan",
}
RESEARCHES = {
    "carpentry": "planks", "masonry": "bricks", "pack_animals": "lucky_horseshoe", "wagon_roads": "wheel",
    "mining_engineering": "pickaxe", "metallurgy": "iron_ingots", "gunsmithing": "hunting_rifle",
    "banking": "dollars", "trade_routes": "wheelbarrow", "surveying": "clay", "prospecting": "gold_nuggets",
    "farming": "wheat", "irrigation": "water", "milling": "flour", "baking": "bread", "provisioning": "provisions",
    "toolmaking": "nails", "goldsmithing": "gold_bars", "architecture": "house", "hospitality": "meat",
}
QUESTS = {
    "a_fresh_start": "star", "a_roof_over_our_heads": "house", "timber": "wood", "hands_to_work": "wheelbarrow",
    "set_in_stone": "stone", "learning_the_trade": "book", "camp_by_the_river": "water",
    "a_firm_hand": "dollars", "planks_for_the_town": "planks", "room_to_grow": "coins",
    "lumber_baron": "wood", "growing_town": "house", "scholar": "book", "strike_it_rich": "gold_nuggets",
    "open_for_business": "dollars", "bricks_and_mortar": "bricks", "strength_in_numbers": "house",
    "clay_for_the_kiln": "clay", "water_for_all": "water", "deep_roots": "pickaxe", "iron_in_the_hills": "iron_ore",
    "a_quiet_prayer": "star", "fire_and_iron": "iron_ingots", "the_first_ingots": "iron_ingots",
    "a_keg_of_nails": "nails", "banking_on_it": "coins", "gold_fever": "gold_nuggets",
    "while_you_were_away": "pocket_watch", "fields_of_grain": "wheat", "grist_for_the_mill": "flour",
    "daily_bread": "bread", "water_to_the_fields": "scythe", "packed_for_the_trail": "provisions",
    "row_upon_row": "house", "pure_gold": "gold_bars", "trade_winds": "wheelbarrow",
    "evenings_at_the_saloon": "meat", "roads_for_wagons": "wheel", "sharpshooters": "hunting_rifle",
    "a_town_on_the_map": "star",
    "breadbasket": "bread", "gold_hoard": "gold_bars", "iron_will": "iron_ingots", "brick_by_brick": "bricks",
    "full_larder": "provisions", "from_field_to_table": "wheat", "master_builder": "house",
    "learned_town": "book",
}
ACHIEVEMENTS = {"lumber_baron", "growing_town", "scholar", "strike_it_rich", "breadbasket", "gold_hoard",
                "iron_will", "brick_by_brick", "full_larder", "from_field_to_table", "master_builder",
                "learned_town"}


def recipe_icon(slug, size=128):
    c = badge(size, "5b4a3a", "2f261d")
    EMBLEMS[RECIPES[slug]](c, size * 0.05, size * 0.05, size * 0.9)
    c.circle(size * 0.8, size * 0.8, size * 0.13, rgb("c9a227"))
    c.circle(size * 0.8, size * 0.8, size * 0.06, rgb("5b4a3a"))
    return c


def research_icon(slug, size=128):
    c = badge(size, "2e4a6b", "182a3f")
    c.circle(size * 0.5, size * 0.5, size * 0.38, rgb("3f6590"))
    EMBLEMS[RESEARCHES[slug]](c, size * 0.1, size * 0.08, size * 0.8)
    return c


def quest_icon(slug, size=128):
    if slug in ACHIEVEMENTS:
        c = badge(size, "3f4a5c", "e8b923")
        EMBLEMS[QUESTS[slug]](c, size * 0.12, size * 0.16, size * 0.76)
        emblem_star(c, size * 0.58, size * 0.02, size * 0.4)
    else:
        c = badge(size, "c9b48a", "7a6440")
        c.rect(size * 0.14, size * 0.14, size * 0.86, size * 0.86, rgb("efe2c0"))
        EMBLEMS[QUESTS[slug]](c, size * 0.1, size * 0.1, size * 0.8)
    return c


def generic_icon(stem, size=128):
    c = badge(size, "5a5a6a")
    initials = "".join(word[0] for word in stem.replace("-", "_").split("_") if word)[:2] or "?"
    c.centred_text(size * 0.5, size * 0.5, initials, max(1, int(size / 20)), WHITE)
    return c

# ---------------------------------------------------------------------------------------
# The map and interface pieces


def river_centre(size, y):
    return size * 0.22 + math.sin(y / 260.0) * 110 + math.sin(y / 97.0) * 25


def map_background(size=2048):
    rng = random.Random(7)
    grass, grass_dark = rgb("6f9a4a"), rgb("5f8a3e")
    c = Canvas(size, size, grass)
    for _ in range(260):
        c.ellipse(rng.uniform(0, size), rng.uniform(0, size), rng.uniform(20, 90), rng.uniform(10, 45), grass_dark)
    for _ in range(120):
        c.ellipse(rng.uniform(0, size), rng.uniform(0, size), rng.uniform(8, 30), rng.uniform(4, 14), rgb("86b05a"))
    # A river from top to bottom on the left, with sandy banks.
    for y in range(size):
        centre = river_centre(size, y)
        width = 70 + math.sin(y / 180.0) * 12
        c.span(y, centre - width - 18, centre + width + 18, rgb("cdbb86"))
        c.span(y, centre - width, centre + width, rgb("3f7fc1"))
        c.span(y, centre - width * 0.45, centre - width * 0.2, rgb("5b97d3"))
    # A dirt road across the map, crossing the river on a bridge.
    road_y = []
    for x in range(size):
        road_y.append(size * 0.55 + math.sin(x / 300.0) * 80)
    for x in range(0, size, 2):
        y = road_y[x]
        c.rect(x, y - 34, x + 2, y + 34, rgb("a88a5c"))
        c.rect(x, y - 26, x + 2, y + 26, rgb("c2a574"))
    for y in range(size):
        centre = river_centre(size, y)
        if abs(y - road_y[int(centre)]) < 40:
            c.span(y, centre - 100, centre + 100, rgb("8a5a33") if y % 12 else rgb("5c3a1f"))
    # Woods along the edges, rocks in the hills to the north-east.
    for _ in range(220):
        edge = rng.random()
        x = rng.uniform(0, size)
        y = rng.uniform(0, size * 0.12) if edge < 0.35 else rng.uniform(size * 0.88, size) if edge < 0.7 else rng.uniform(0, size)
        if edge >= 0.7:
            x = rng.uniform(size * 0.9, size)
        r = rng.uniform(18, 34)
        if abs(x - river_centre(size, y)) < 150:
            continue
        c.circle(x + 4, y + 6, r, rgb("3c5e2a"))
        c.circle(x, y, r, rgb("2f6b2c"))
        c.circle(x - r * 0.3, y - r * 0.3, r * 0.4, rgb("3f8a3a"))
    for _ in range(40):
        x, y = rng.uniform(size * 0.6, size * 0.9), rng.uniform(size * 0.12, size * 0.3)
        r = rng.uniform(10, 26)
        c.ellipse(x, y, r, r * 0.7, DARK_GREY)
        c.ellipse(x - r * 0.2, y - r * 0.2, r * 0.7, r * 0.45, GREY)
    return c


def area_weights(source, target):
    # For each target pixel, the source pixels it covers and how much of each.
    step = source / target
    weights = []
    for i in range(target):
        start, end = i * step, (i + 1) * step
        taps = []
        for j in range(int(start), min(source, int(math.ceil(end)))):
            taps.append((j, (min(end, j + 1) - max(start, j)) / step))
        weights.append(taps)
    return weights


def downscaled(canvas, width, height):
    # Each new pixel the average of the old ones it covers, rows first, then columns.
    columns, rows = area_weights(canvas.w, width), area_weights(canvas.h, height)
    src = canvas.px
    narrow = [None] * canvas.h
    for y in range(canvas.h):
        line = src[y * canvas.w * 4:(y + 1) * canvas.w * 4]
        out = []
        for taps in columns:
            for c in range(4):
                out.append(sum(line[j * 4 + c] * w for j, w in taps))
        narrow[y] = out
    result = Canvas(width, height)
    px = result.px
    for y, taps in enumerate(rows):
        base = y * width * 4
        for i in range(width * 4):
            px[base + i] = min(255, int(sum(narrow[j][i] * w for j, w in taps) + 0.5))
    return result


def downscaled_to_width(canvas, width):
    return downscaled(canvas, width, round(canvas.h * width / canvas.w))


def ui_pieces():
    panel = Canvas(256, 256)
    panel.rounded_rect(0, 0, 256, 256, 28, rgb("5c3a1f"))
    panel.rounded_rect(8, 8, 248, 248, 22, rgb("efe2c0"))
    panel.rounded_rect(14, 14, 242, 242, 18, rgb("f6ecd2"))
    button = Canvas(256, 96)
    button.rounded_rect(0, 0, 256, 96, 24, rgb("5c3a1f"))
    button.rounded_rect(6, 6, 250, 90, 20, rgb("b8752f"))
    button.rounded_rect(6, 6, 250, 48, 20, rgb("cf8c3f"))
    button.rect(6, 30, 250, 48, rgb("cf8c3f"))
    mark = Canvas(48, 48)
    mark.circle(24, 24, 23, rgb("7a1a12"))
    mark.circle(24, 24, 20, RED)
    mark.centred_text(24, 24, "!", 4, WHITE)
    return {"ui/panel.png": panel, "ui/button.png": button, "ui/red_mark.png": mark,
            "ui/inhabitants.png": inhabitants_icon(), "ui/quest_completed.png": completed_mark(),
            "ui/notifications.png": bell_button(), "ui/notification_null.png": notice_icon()}


def fortune_pieces():
    return {"ui/fortune_wheel.png": fortune_wheel(), "ui/fortune_pointer.png": fortune_pointer(),
            "ui/fortune_button.png": fortune_button()}


def fortune_wheel(size=512, sectors=9):
    # Sector k is centred k * 360 / sectors degrees clockwise from the top, the prize pictures
    # lie over it; the wheel is turned as a whole by the screen.
    c = Canvas(size, size)
    centre, radius = size / 2, size / 2 - 2
    c.circle(centre, centre, radius, DARK_BROWN)
    c.circle(centre, centre, radius - 14, GOLD)
    inner = radius - 22
    colors = (rgb("f3e2b8"), rgb("e2b877"), rgb("cf9a5a"))
    step = 360 / sectors
    for k in range(sectors):
        start = math.radians(k * step - step / 2 - 90)
        end = math.radians(k * step + step / 2 - 90)
        arc = [(centre + inner * math.cos(start + (end - start) * i / 24),
                centre + inner * math.sin(start + (end - start) * i / 24)) for i in range(25)]
        c.polygon([(centre, centre)] + arc, colors[k % 3])
    for k in range(sectors):
        a = math.radians(k * step - step / 2 - 90)
        c.line(centre, centre, centre + inner * math.cos(a), centre + inner * math.sin(a), 5, DARK_BROWN)
        c.circle(centre + (radius - 7) * math.cos(a), centre + (radius - 7) * math.sin(a), 5, WHITE)
    c.circle(centre, centre, 34, DARK_BROWN)
    c.circle(centre, centre, 26, GOLD)
    return c


def fortune_pointer(size=64):
    c = Canvas(size, size)
    c.polygon([(4, 4), (60, 4), (32, 62)], DARK_BROWN)
    c.polygon([(12, 9), (52, 9), (32, 50)], RED)
    return c


def fortune_button(size=96):
    c = Canvas(size, size)
    c.circle(48, 48, 46, DARK_BROWN)
    c.circle(48, 48, 41, rgb("cf8c3f"))
    c.circle(48, 52, 30, DARK_BROWN)
    for k in range(6):
        start, end = math.radians(k * 60 - 90), math.radians(k * 60 - 30)
        arc = [(48 + 27 * math.cos(start + (end - start) * i / 8),
                52 + 27 * math.sin(start + (end - start) * i / 8)) for i in range(9)]
        c.polygon([(48, 52)] + arc, GOLD if k % 2 else rgb("f3e2b8"))
    c.circle(48, 52, 6, DARK_BROWN)
    c.polygon([(40, 10), (56, 10), (48, 26)], RED)
    return c


def inhabitants_icon(size=96):
    c = Canvas(size, size)
    s = size / 96
    c.circle(48 * s, 48 * s, 46 * s, OUTLINE)
    c.circle(48 * s, 48 * s, 42 * s, TAN)
    # two settlers behind, one in front
    for dx, dy, shade_factor in ((-20, -4, 0.75), (20, -4, 0.75), (0, 4, 1.0)):
        body = shade(BROWN, shade_factor)
        x, y = (48 + dx) * s, (48 + dy) * s
        c.ellipse(x, y + 24 * s, 13 * s, 14 * s, OUTLINE)
        c.ellipse(x, y + 24 * s, 11 * s, 12 * s, body)
        c.circle(x, y - 2 * s, 10 * s, OUTLINE)
        c.circle(x, y - 2 * s, 8 * s, SKIN)
    return c


def completed_mark(size=64):
    c = Canvas(size, size)
    c.circle(32, 32, 31, rgb("1f4d1c"))
    c.circle(32, 32, 27, GREEN)
    c.line(17, 33, 28, 44, 7, WHITE)
    c.line(27, 44, 47, 21, 7, WHITE)
    return c


def bell_button(size=96):
    c = Canvas(size, size)
    c.circle(48, 48, 46, DARK_BROWN)
    c.circle(48, 48, 41, rgb("cf8c3f"))
    c.polygon([(30, 64), (34, 40), (42, 28), (54, 28), (62, 40), (66, 64)], GOLD)
    c.rect(26, 62, 70, 68, shade(GOLD, 0.8))
    c.circle(48, 72, 6, shade(GOLD, 0.7))
    c.circle(48, 25, 4, shade(GOLD, 0.7))
    # the counter sits on this red badge
    c.circle(72, 72, 21, rgb("7a1a12"))
    c.circle(72, 72, 18, RED)
    return c


def notice_icon(size=96):
    c = Canvas(size, size)
    c.rounded_rect(8, 8, 88, 88, 14, DARK_BROWN)
    c.rounded_rect(13, 13, 83, 83, 11, rgb("f6ecd2"))
    c.centred_text(48, 48, "!", 7, DARK_BROWN)
    return c


# Menu icons are light silhouettes: the menu tints them to show which screen is open.
LIGHT = rgb("ffffff")
SHADOW = rgb("b9b2a6")


def menu_icon_town(c, s):
    c.rect(s * 0.22, s * 0.5, s * 0.78, s * 0.86, LIGHT)
    c.polygon([(s * 0.12, s * 0.52), (s * 0.5, s * 0.16), (s * 0.88, s * 0.52)], LIGHT)
    c.rect(s * 0.43, s * 0.64, s * 0.57, s * 0.86, SHADOW)


def menu_icon_build(c, s):
    c.line(s * 0.28, s * 0.84, s * 0.62, s * 0.4, s * 0.1, LIGHT)
    c.polygon([(s * 0.42, s * 0.3), (s * 0.62, s * 0.12), (s * 0.88, s * 0.38), (s * 0.7, s * 0.56)], LIGHT)
    c.line(s * 0.5, s * 0.33, s * 0.72, s * 0.53, s * 0.04, SHADOW)


def menu_icon_research(c, s):
    c.rect(s * 0.14, s * 0.22, s * 0.86, s * 0.8, LIGHT)
    c.rect(s * 0.48, s * 0.22, s * 0.52, s * 0.8, SHADOW)
    for y in (0.36, 0.48, 0.6):
        c.rect(s * 0.22, s * y, s * 0.42, s * (y + 0.03), SHADOW)
        c.rect(s * 0.58, s * y, s * 0.78, s * (y + 0.03), SHADOW)


def menu_icon_heroes(c, s):
    c.circle(s * 0.5, s * 0.32, s * 0.17, LIGHT)
    c.ellipse(s * 0.5, s * 0.82, s * 0.32, s * 0.26, LIGHT)
    c.rect(s * 0.1, s * 0.84, s * 0.9, s * 1.0, (0, 0, 0, 0))
    # A frontier hat: brim and crown.
    c.rect(s * 0.2, s * 0.18, s * 0.8, s * 0.23, SHADOW)
    c.rect(s * 0.34, s * 0.06, s * 0.66, s * 0.19, SHADOW)


def menu_icon_boosts(c, s):
    c.polygon([(s * 0.58, s * 0.08), (s * 0.22, s * 0.56), (s * 0.48, s * 0.56), (s * 0.4, s * 0.92),
               (s * 0.78, s * 0.42), (s * 0.52, s * 0.42)], LIGHT)


def menu_icon_shop(c, s):
    c.polygon([(s * 0.16, s * 0.34), (s * 0.84, s * 0.34), (s * 0.76, s * 0.88), (s * 0.24, s * 0.88)], LIGHT)
    c.line(s * 0.36, s * 0.34, s * 0.4, s * 0.16, s * 0.06, LIGHT)
    c.line(s * 0.64, s * 0.34, s * 0.6, s * 0.16, s * 0.06, LIGHT)
    c.line(s * 0.4, s * 0.16, s * 0.6, s * 0.16, s * 0.06, LIGHT)
    c.circle(s * 0.5, s * 0.6, s * 0.08, SHADOW)


def icon_workers(c, s):
    for cx, scale_, colour in ((0.34, 0.8, shade(TAN, 0.8)), (0.62, 1.0, TAN)):
        c.circle(s * cx, s * (0.34 + (1 - scale_) * 0.1), s * 0.13 * scale_, SKIN)
        c.ellipse(s * cx, s * 0.8, s * 0.22 * scale_, s * 0.26 * scale_, colour)
    c.rect(0, s * 0.9, s, s, (0, 0, 0, 0))


def gift_button(size=96):
    c = Canvas(size, size)
    c.circle(size * 0.5, size * 0.5, size * 0.48, DARK_BROWN)
    c.circle(size * 0.5, size * 0.5, size * 0.44, rgb("f2d48a"))
    c.rect(size * 0.24, size * 0.42, size * 0.76, size * 0.76, RED)
    c.rect(size * 0.2, size * 0.32, size * 0.8, size * 0.44, shade(RED, 1.2))
    c.rect(size * 0.45, size * 0.32, size * 0.55, size * 0.76, GOLD)
    c.ellipse(size * 0.4, size * 0.27, size * 0.1, size * 0.06, GOLD)
    c.ellipse(size * 0.6, size * 0.27, size * 0.1, size * 0.06, GOLD)
    return c


def menu_icons(size=96):
    pictures = {}
    for name, draw in (("town", menu_icon_town), ("build", menu_icon_build), ("research", menu_icon_research),
                       ("heroes", menu_icon_heroes), ("boosts", menu_icon_boosts), ("shop", menu_icon_shop),
                       ("workers", icon_workers)):
        c = Canvas(size, size)
        draw(c, size)
        pictures["ui/menu_%s.png" % name if name != "workers" else "ui/workers.png"] = c
    pictures["ui/gift.png"] = gift_button()
    return pictures

def gear_button(size=96):
    c = Canvas(size, size)
    c.circle(48, 48, 46, DARK_BROWN)
    c.circle(48, 48, 41, rgb("cf8c3f"))
    for tooth in range(8):
        angle = tooth * math.pi / 4
        c.line(48 + math.cos(angle) * 14, 48 + math.sin(angle) * 14,
               48 + math.cos(angle) * 31, 48 + math.sin(angle) * 31, 11, rgb("f2e6c8"))
    c.circle(48, 48, 24, rgb("f2e6c8"))
    c.circle(48, 48, 10, rgb("cf8c3f"))
    return c


def speaker_button(on, size=96):
    c = Canvas(size, size)
    c.circle(48, 48, 46, DARK_BROWN)
    c.circle(48, 48, 41, rgb("cf8c3f") if on else rgb("8a7a66"))
    c.rect(22, 38, 36, 58, LIGHT)
    c.polygon([(34, 38), (52, 22), (52, 74), (34, 58)], LIGHT)
    if on:
        c.line(60, 38, 66, 48, 5, LIGHT)
        c.line(66, 48, 60, 58, 5, LIGHT)
        c.line(68, 30, 77, 48, 5, LIGHT)
        c.line(77, 48, 68, 66, 5, LIGHT)
    else:
        c.line(58, 34, 78, 62, 7, RED)
        c.line(78, 34, 58, 62, 7, RED)
    return c


def settings_icons():
    return {"ui/settings.png": gear_button(), "ui/volume_enabled.png": speaker_button(True),
            "ui/volume_disabled.png": speaker_button(False)}


# ---------------------------------------------------------------------------------------
# What moves and shows on the map: carriers, worker figures, clouds, the countdown badge,
# the empty plot and the full-store mark. Figures face right; the game mirrors them.


def settler(c, s, shirt, hat=DARK_BROWN, stride=0.0):
    """A small settler seen from the side, facing right; s is the canvas side."""
    for leg, dx in ((0, -stride), (1, stride)):
        c.line(s * 0.47, s * 0.66, s * (0.45 + dx), s * 0.9, s * 0.07, DARK_BROWN)
        c.rect(s * (0.43 + dx), s * 0.88, s * (0.53 + dx), s * 0.93, OUTLINE)
    c.ellipse(s * 0.48, s * 0.56, s * 0.13, s * 0.17, OUTLINE)
    c.ellipse(s * 0.48, s * 0.56, s * 0.11, s * 0.15, shirt)
    c.circle(s * 0.5, s * 0.3, s * 0.1, OUTLINE)
    c.circle(s * 0.5, s * 0.3, s * 0.085, SKIN)
    c.circle(s * 0.57, s * 0.29, s * 0.015, OUTLINE)
    c.rect(s * 0.36, s * 0.2, s * 0.64, s * 0.23, hat)
    c.rect(s * 0.42, s * 0.13, s * 0.58, s * 0.21, hat)


def carrier(loaded, size=128):
    c = Canvas(size, size)
    s = size
    settler(c, s, rgb("3a6ea5"), stride=0.06)
    if loaded:
        # A bundle of goods on the back, strapped on, and the arms holding it.
        c.rounded_rect(s * 0.12, s * 0.3, s * 0.44, s * 0.62, s * 0.05, OUTLINE)
        c.rounded_rect(s * 0.14, s * 0.32, s * 0.42, s * 0.6, s * 0.04, TAN)
        for dy in (0.36, 0.44, 0.52):
            c.circle(s * 0.2, s * (dy + 0.02), s * 0.035, BROWN)
            c.circle(s * 0.28, s * (dy + 0.02), s * 0.035, BROWN)
            c.circle(s * 0.36, s * (dy + 0.02), s * 0.035, BROWN)
        c.rect(s * 0.12, s * 0.45, s * 0.44, s * 0.48, DARK_BROWN)
        c.line(s * 0.52, s * 0.5, s * 0.42, s * 0.42, s * 0.05, SKIN)
    else:
        c.line(s * 0.5, s * 0.5, s * 0.6, s * 0.66, s * 0.05, SKIN)
    return c


def worker_figure(size=128):
    c = Canvas(size, size)
    s = size
    settler(c, s, rgb("a0522d"), hat=rgb("8a6a3a"))
    # A pick over the shoulder.
    c.line(s * 0.5, s * 0.52, s * 0.72, s * 0.22, s * 0.04, BROWN)
    c.line(s * 0.62, s * 0.18, s * 0.82, s * 0.28, s * 0.05, DARK_GREY)
    return c


def cloud(width, height, seed):
    rng = random.Random(seed)
    c = Canvas(width, height)
    puffs = [(width * rng.uniform(0.22, 0.78), height * rng.uniform(0.42, 0.62), height * rng.uniform(0.2, 0.34))
             for _ in range(7)]
    for x, y, r in puffs:
        c.circle(x, y + r * 0.25, r, rgb("d7dde3", 230))
    for x, y, r in puffs:
        c.circle(x, y, r * 0.92, rgb("f7f8fa", 240))
    c.ellipse(width * 0.5, height * 0.7, width * 0.34, height * 0.14, rgb("f7f8fa", 240))
    return c


def countdown_badge(width=272, height=100):
    c = Canvas(width, height)
    c.rounded_rect(0, 0, width, height, 30, DARK_BROWN)
    c.rounded_rect(6, 6, width - 6, height - 6, 25, rgb("f6ecd2"))
    # A clock at the left.
    c.circle(44, 50, 32, DARK_BROWN)
    c.circle(44, 50, 26, WHITE)
    c.line(44, 50, 44, 32, 5, OUTLINE)
    c.line(44, 50, 58, 56, 5, OUTLINE)
    return c


def empty_plot(size=256):
    rng = random.Random("plot")
    c = Canvas(size, size)
    cx, ground, s = size / 2, size * 0.82, size * 0.9
    ground_patch(c, cx, ground, s, rgb("a98a5c"))
    for _ in range(10):
        x = cx + rng.uniform(-0.36, 0.36) * s
        y = ground + rng.uniform(-0.06, 0.05) * s
        c.ellipse(x, y, s * 0.03, s * 0.012, rgb("8f744c"))
    # Corner pegs marking out the plot.
    for dx, dy in ((-0.34, -0.05), (0.34, -0.05), (-0.3, 0.05), (0.3, 0.05)):
        x, y = cx + dx * s, ground + dy * s
        c.rect(x - 3, y - s * 0.07, x + 3, y, BROWN)
        c.rect(x - 5, y - s * 0.07, x + 5, y - s * 0.055, RED)
    return c


def store_full_mark(size=64):
    c = Canvas(size, size)
    c.circle(32, 32, 31, rgb("7a4a12"))
    c.circle(32, 32, 27, rgb("e8a323"))
    # A crate filled to the top.
    c.rect(16, 26, 48, 48, DARK_BROWN)
    c.rect(19, 29, 45, 45, BROWN)
    c.rect(19, 36, 45, 38, DARK_BROWN)
    for x in (20, 29, 38):
        c.circle(x + 3, 22, 6, rgb("8a5a33"))
    return c


def map_pieces():
    return {"map/carrier_empty.png": carrier(False), "map/carrier_loaded.png": carrier(True),
            "map/worker.png": worker_figure(), "map/cloud_1.png": cloud(340, 170, 1),
            "map/cloud_2.png": cloud(240, 120, 2), "map/badge.png": countdown_badge(),
            "map/empty_plot.png": empty_plot(), "map/store_full.png": store_full_mark()}

# ---------------------------------------------------------------------------------------


def all_pictures():
    pictures = {}
    for slug in EMBLEMS:
        if slug in ITEM_BADGES:
            pictures["items/%s.png" % slug] = lambda slug=slug: item_icon(slug)
    for slug in HEROES:
        pictures["heroes/%s.png" % slug] = lambda slug=slug: hero_portrait(slug)
        pictures["heroes/%s_part.png" % slug] = lambda slug=slug: hero_part(slug)
    for slug in BUILDINGS:
        for name, canvas in building_pictures(slug).items():
            pictures["buildings/" + name] = lambda canvas=canvas: canvas
    for slug in RECIPES:
        pictures["recipes/%s.png" % slug] = lambda slug=slug: recipe_icon(slug)
    for slug in RESEARCHES:
        pictures["researches/%s.png" % slug] = lambda slug=slug: research_icon(slug)
    for slug in QUESTS:
        pictures["quests/%s.png" % slug] = lambda slug=slug: quest_icon(slug)
    for path, canvas in (list(ui_pieces().items()) + list(fortune_pieces().items()) + list(menu_icons().items()) + list(settings_icons().items()) +
                         list(map_pieces().items())):
        pictures[path] = lambda canvas=canvas: canvas
    pictures["map/background.png"] = map_background
    # The map as the game first shows it: 20 world units at 60 pixels each in the 540x960
    # window. The game takes this copy whenever the map is drawn no wider, so the large picture
    # is only read when the player zooms in.
    pictures["map/background@1200.png"] = lambda: downscaled(map_background(), 1200, 1200)
    # A building on the map stands 2.4 world units wide: 144 pixels at the starting zoom.
    on_map = [path for path in pictures if path.startswith("buildings/") or path == "map/empty_plot.png"]
    for path in on_map:
        pictures[path[:-len(".png")] + "@144.png"] = lambda draw=pictures[path]: downscaled_to_width(draw(), 144)
    return pictures


PICTURE_FIELDS = {"image", "imagePart", "sprite", "spriteBurn", "startOfConstruction",
                  "middleOfConstruction", "endOfConstruction"}


def content_picture_paths(content_dir):
    paths = set()
    for path in sorted(content_dir.glob("*/*.json")):
        for asset in json.loads(path.read_text(encoding="utf-8")):
            for field in PICTURE_FIELDS & asset.keys():
                paths.add(asset[field])
    return paths


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    sprites = args.root / "assets" / "sprites"
    pictures = all_pictures()
    for path, draw in sorted(pictures.items()):
        draw().save(sprites / path)
    for path in sorted(content_picture_paths(args.root / "assets" / "content") - pictures.keys()):
        print("no drawing of its own, generic badge written:", path, file=sys.stderr)
        generic_icon(Path(path).stem).save(sprites / path)
    print("wrote %d pictures into %s" % (len(pictures), sprites))


if __name__ == "__main__":
    main()
