#!/usr/bin/env python3
"""Draws the molecule viewer's sixteen atom sprites: for each kind of atom a mask and a
ball picture, 32 by 32 pixels, written as PNG into data/ZVpicts/viewer.

The viewer copies a sprite in two steps: the mask with AND (black where the ball is,
white elsewhere, so the place under the ball is cleared and the rest kept), then the
ball with XOR (the shaded ball on black, so black leaves the picture as it was and the
colours land on the cleared place). Both pictures therefore must agree pixel for pixel
on where the ball is; this script checks that, and each ball's width, after drawing.

Colours follow the usual ball-and-stick conventions (hydrogen white-grey, carbon grey,
oxygen red, nitrogen blue, chlorine yellow-green, fluorine, sulfur yellow), with sizes
ordered roughly as the covalent radii. Python standard library only.

    python3 tools/viewersprites/make_sprites.py [output folder]
"""
import argparse
import math
import os
import struct
import sys
import zlib

SIZE = 32

# name of mask, name of ball, ball width in pixels, (dark, main, highlight) RGB
SPRITES = [
    ("h1m", "h1", 13, ((112, 112, 112), (176, 176, 176), (236, 236, 236))),      # grey and silver
    ("catm", "cat1", 19, ((64, 64, 64), (128, 128, 128), (214, 214, 214))),     # C and Na: silver and grey
    ("oatm", "oat1", 18, ((112, 0, 0), (220, 0, 0), (255, 150, 150))),          # red and dark red
    ("natm", "nat1", 18, ((0, 0, 112), (0, 0, 235), (120, 255, 255))),          # blue, dark blue, cyan
    ("clatm", "clat1", 25, ((110, 110, 96), (225, 225, 40), (255, 255, 190))),  # yellow and grey
    ("fatm", "fat", 18, ((70, 0, 90), (150, 40, 190), (225, 170, 255))),        # purple
    ("satm", "sat", 25, ((110, 110, 0), (235, 210, 20), (255, 250, 170))),      # yellow and olive
    ("atm", "at1", 32, ((0, 0, 100), (40, 70, 230), (170, 200, 255))),         # any other atom: blue, whole cell
]

LIGHT = (-0.45, -0.55, 0.70)


def centre(width):
    # The atom stands at pixel 16 of the cell: an odd width is centred on that pixel,
    # an even one on its top left corner.
    return SIZE / 2.0 + (0.5 if width % 2 else 0.0)


def inside(x, y, width):
    r = width / 2.0
    dx, dy = x + 0.5 - centre(width), y + 0.5 - centre(width)
    return dx * dx + dy * dy <= r * r


def shade(x, y, width, colours):
    dark, main, high = colours
    r = width / 2.0
    nx, ny = (x + 0.5 - centre(width)) / r, (y + 0.5 - centre(width)) / r
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    ln = math.sqrt(sum(c * c for c in LIGHT))
    lam = max(0.0, (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / ln)
    spec = lam ** 12
    t = 0.15 + 0.85 * lam
    rgb = [d + (m - d) * t for d, m in zip(dark, main)]
    rgb = [c + (h - c) * spec for c, h in zip(rgb, high)]
    # Never pure black inside the ball, so the ball is all colour on its cleared place.
    return tuple(max(1, min(255, int(round(c)))) for c in rgb)


def png(pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Draws the molecule viewer's atom sprites.")
    ap.add_argument("out", nargs="?", metavar="OUTPUT_FOLDER", help="default: data/ZVpicts/viewer",
                    default=os.path.join(here, "..", "..", "data", "ZVpicts", "viewer"))
    out = ap.parse_args().out
    os.makedirs(out, exist_ok=True)
    failures = 0
    for mask_name, ball_name, width, colours in SPRITES:
        mask = [[(0, 0, 0) if inside(x, y, width) else (255, 255, 255) for x in range(SIZE)] for y in range(SIZE)]
        ball = [[shade(x, y, width, colours) if inside(x, y, width) else (0, 0, 0) for x in range(SIZE)]
                for y in range(SIZE)]
        # The checks a person would make: the two pictures cover the same pixels, and the
        # ball is as wide as the table says, centred in the cell.
        for y in range(SIZE):
            for x in range(SIZE):
                if (mask[y][x] == (0, 0, 0)) != (ball[y][x] != (0, 0, 0)):
                    print(f"{ball_name}: mask and ball disagree at ({x}, {y})")
                    failures += 1
        row = ball[int(centre(width))]
        cols = [x for x in range(SIZE) if row[x] != (0, 0, 0)]
        if len(cols) != width or cols[0] + cols[-1] + 1 != 2 * centre(width):
            print(f"{ball_name}: ball {len(cols)} pixels wide, expected {width} centred")
            failures += 1
        for name, pic in ((mask_name, mask), (ball_name, ball)):
            with open(os.path.join(out, name + ".png"), "wb") as f:
                f.write(png(pic))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
