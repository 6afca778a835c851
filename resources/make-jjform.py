#!/usr/bin/env python3
"""Draws the job-jacket form jjform.tif: a landscape page (720 x 540 points,
one pixel a point) with the boxes the form-style jacket writes into: the job
number and date at the top right, the instruction grid at the bottom left and
the charges column at the bottom right. A bilevel TIFF, PackBits-compressed.

    python3 resources/make-jjform.py resources/jjform.tif
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kbpicture import write_bilevel  # noqa: E402

W, H = 720, 540
ink = [[0] * W for _ in range(H)]


def hline(x0, x1, y, t=1):
    for yy in range(y, min(H, y + t)):
        for x in range(max(0, x0), min(W, x1)):
            ink[yy][x] = 1


def vline(x, y0, y1, t=1):
    for y in range(max(0, y0), min(H, y1)):
        for xx in range(x, min(W, x + t)):
            ink[y][xx] = 1


def box(x0, y0, x1, y1, t=2):
    hline(x0, x1, y0, t)
    hline(x0, x1, y1 - t, t)
    vline(x0, y0, y1, t)
    vline(x1 - t, y0, y1, t)


box(0, 0, W, H)                 # the page frame
box(640, 0, W, 30)              # job number (drawn at 660, 15)
box(640, 95, W, 118)            # date (drawn at 685, 110)
box(0, 335, 466, H)             # instruction grid from 347, rows of 11
box(464, 335, W, H)             # charges column from 351, rows of 9
for row in range(1, 18):        # faint rules under the instruction rows
    y = 347 + row * 11 + 2
    if y < H - 4:
        for x in range(4, 462, 4):
            ink[y][x] = 1


write_bilevel(sys.argv[1] if len(sys.argv) > 1 else "jjform.tif", ink, W, H)
