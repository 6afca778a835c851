#!/usr/bin/env python3
"""Draws the job-jacket form jjform.tif: a landscape page (720 x 540 points,
one pixel a point) with the boxes the form-style jacket writes into: the job
number and date at the top right, the instruction grid at the bottom left and
the charges column at the bottom right. A bilevel TIFF, PackBits-compressed.

    python3 resources/make-jjform.py resources/jjform.tif
"""
import struct
import sys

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


def packbits(row):
    out = bytearray()
    i = 0
    while i < len(row):
        j = i
        while j + 1 < len(row) and row[j + 1] == row[i] and j - i < 127:
            j += 1
        if j > i:
            out += bytes([257 - (j - i + 1)]) + bytes([row[i]])
            i = j + 1
        else:
            k = i
            while k + 1 < len(row) and (k + 2 >= len(row) or row[k + 1] != row[k + 2]) and k - i < 127:
                k += 1
            out += bytes([k - i]) + bytes(row[i:k + 1])
            i = k + 1
    return out


data = bytearray()
for y in range(H):
    bits = bytearray((W + 7) // 8)
    for x in range(W):
        if ink[y][x]:
            bits[x // 8] |= 0x80 >> (x % 8)
    data += packbits(bits)

entries = [
    (256, 3, 1, W), (257, 3, 1, H), (258, 3, 1, 1), (259, 3, 1, 32773), (262, 3, 1, 0),
    (273, 4, 1, 0), (277, 3, 1, 1), (278, 3, 1, H), (279, 4, 1, len(data)),
    (282, 5, 1, 0), (283, 5, 1, 0), (296, 3, 1, 2),
]
ifd_offset = 8
ifd_size = 2 + 12 * len(entries) + 4
res_offset = ifd_offset + ifd_size
data_offset = res_offset + 16
out = bytearray(b"II*\x00" + struct.pack("<I", ifd_offset))
out += struct.pack("<H", len(entries))
for tag, typ, count, value in entries:
    if tag == 273:
        value = data_offset
    if tag in (282, 283):
        value = res_offset if tag == 282 else res_offset + 8
    if typ == 3:
        out += struct.pack("<HHIHH", tag, typ, count, value, 0)
    else:
        out += struct.pack("<HHII", tag, typ, count, value)
out += struct.pack("<I", 0)
out += struct.pack("<IIII", 72, 1, 72, 1)
out += data
with open(sys.argv[1] if len(sys.argv) > 1 else "jjform.tif", "wb") as f:
    f.write(out)
