#!/usr/bin/env python3
"""Draws the game's desktop icon in the hicolor sizes into packaging/icons/.

The log cabin of the placeholder art on a round sky-and-meadow badge with a gold coin for a
sun. Each size is drawn four times larger and averaged down, so the small sizes keep smooth
edges.

Usage: python3 tools/make_app_icon.py [--root REPO]
"""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_placeholder_art as art  # noqa: E402

APP_ID = "org.dustmere.Dustmere"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
OVERSAMPLE = 4


def draw_icon(s):
    c = art.Canvas(s, s)
    c.rounded_rect(s * 0.04, s * 0.04, s * 0.96, s * 0.96, s * 0.18, art.OUTLINE)
    c.rounded_rect(s * 0.07, s * 0.07, s * 0.93, s * 0.93, s * 0.155, art.rgb("6fa84a"))
    c.rounded_rect(s * 0.07, s * 0.07, s * 0.93, s * 0.66, s * 0.155, art.rgb("8cc4e8"))
    c.rect(s * 0.07, s * 0.5, s * 0.93, s * 0.66, art.rgb("8cc4e8"))
    c.ellipse(s * 0.5, s * 0.80, s * 0.40, s * 0.07, art.rgb("b08d5e"))
    c.circle(s * 0.74, s * 0.24, s * 0.12, art.shade(art.GOLD, 0.7))
    c.circle(s * 0.74, s * 0.24, s * 0.10, art.GOLD)
    art.draw_building(c, "9b6536", "6b3a22", "cabin", s * 0.46, s * 0.80, s * 0.74)
    return c


def shrink(canvas, factor):
    """Averages factor x factor blocks, weighting colour by alpha so edges do not darken."""
    size = canvas.w // factor
    out = bytearray(size * size * 4)
    px, w = canvas.px, canvas.w
    for y in range(size):
        for x in range(size):
            r = g = b = a = 0
            for sy in range(y * factor, (y + 1) * factor):
                row = (sy * w + x * factor) * 4
                for i in range(row, row + factor * 4, 4):
                    alpha = px[i + 3]
                    r += px[i] * alpha
                    g += px[i + 1] * alpha
                    b += px[i + 2] * alpha
                    a += alpha
            o = (y * size + x) * 4
            if a:
                out[o:o + 4] = bytes((r // a, g // a, b // a, a // (factor * factor)))
    return size, out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    icons = args.root / "packaging" / "icons"
    for size in SIZES:
        shrunk, rgba = shrink(draw_icon(size * OVERSAMPLE), OVERSAMPLE)
        art.write_png(icons / ("%dx%d" % (size, size)) / "apps" / (APP_ID + ".png"), shrunk, shrunk, rgba)
    print("wrote %d icons into %s" % (len(SIZES), icons))


if __name__ == "__main__":
    main()
