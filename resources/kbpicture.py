"""Drawing and TIFF writing for the program's pictures (the resources folder).

A Canvas holds RGBA pixels; shapes are given by an inside test and painted
with 4 x 4 samples a pixel, so edges and strokes are smooth. The writers make
baseline TIFF files that every TIFF reader takes: bilevel pictures with
PackBits, colour pictures as 8-bit RGB (or RGBA) with Deflate and the
horizontal predictor.
"""
import math
import struct
import zlib

SAMPLES = 4


def rgb(hex_colour):
    """'#RRGGBB' as an (r, g, b) tuple."""
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, width, height, colour=(255, 255, 255), alpha=255):
        self.w, self.h = width, height
        self.px = [[list(colour) + [alpha] for _ in range(width)] for _ in range(height)]

    # --- plain fills (whole pixels)
    def fill_rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1)):
                row[x] = list(colour) + [255]

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(max(0, y0), min(self.h, y1)):
            c = mix(top, bottom, (y - y0) / max(1, y1 - y0 - 1))
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = list(c) + [255]

    def frame(self, x0, y0, x1, y1, colour, t=1):
        self.fill_rect(x0, y0, x1, y0 + t, colour)
        self.fill_rect(x0, y1 - t, x1, y1, colour)
        self.fill_rect(x0, y0, x0 + t, y1, colour)
        self.fill_rect(x1 - t, y0, x1, y1, colour)

    # --- smooth shapes
    def paint(self, inside, box, colour, opacity=1.0):
        """Covers the pixels of box (x0, y0, x1, y1) where inside(x, y) holds
        at sample points, blending colour over what is there."""
        x0, y0, x1, y1 = box
        n = SAMPLES
        for y in range(max(0, int(math.floor(y0))), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(math.floor(x0))), min(self.w, int(math.ceil(x1)))):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(x + (sx + 0.5) / n, y + (sy + 0.5) / n):
                            hits += 1
                if hits:
                    self.blend(x, y, colour, opacity * hits / (n * n))

    def blend(self, x, y, colour, a):
        p = self.px[y][x]
        old_a = p[3] / 255
        out_a = a + old_a * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = round((colour[i] * a + p[i] * old_a * (1 - a)) / out_a)
        p[3] = round(out_a * 255)

    def round_rect(self, x0, y0, x1, y1, r, colour, opacity=1.0, transform=None):
        def inside(x, y):
            if transform:
                x, y = transform(x, y)
            if x < x0 or x >= x1 or y < y0 or y >= y1:
                return False
            cx = min(max(x, x0 + r), x1 - r)
            cy = min(max(y, y0 + r), y1 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
        self.paint(inside, self._box(x0, y0, x1, y1, transform), colour, opacity)

    def round_ring(self, x0, y0, x1, y1, r, width, colour, opacity=1.0, transform=None):
        """The outline of a rounded rectangle, width thick, inside its bounds."""
        def within(x, y, a0, b0, a1, b1, rr):
            if x < a0 or x >= a1 or y < b0 or y >= b1:
                return False
            cx = min(max(x, a0 + rr), a1 - rr)
            cy = min(max(y, b0 + rr), b1 - rr)
            return (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr

        def inside(x, y):
            if transform:
                x, y = transform(x, y)
            return within(x, y, x0, y0, x1, y1, r) and not within(
                x, y, x0 + width, y0 + width, x1 - width, y1 - width, max(0.0, r - width))
        self.paint(inside, self._box(x0, y0, x1, y1, transform), colour, opacity)

    def circle(self, cx, cy, r, colour, opacity=1.0):
        self.paint(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                   (cx - r, cy - r, cx + r, cy + r), colour, opacity)

    def ring(self, cx, cy, r, width, colour, opacity=1.0):
        inner = max(0.0, r - width)
        self.paint(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                   (cx - r, cy - r, cx + r, cy + r), colour, opacity)

    def stroke(self, points, width, colour, opacity=1.0, transform=None):
        """A polyline of round-capped segments, all painted in one pass so
        their joins are not covered twice."""
        half = width / 2
        segs = list(zip(points, points[1:])) or [(points[0], points[0])]

        def near(x, y):
            if transform:
                x, y = transform(x, y)
            for (ax, ay), (bx, by) in segs:
                dx, dy = bx - ax, by - ay
                ll = dx * dx + dy * dy
                t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
                if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                    return True
            return False
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        box = (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half)
        self.paint(near, self._box(*box, transform), colour, opacity)

    def _box(self, x0, y0, x1, y1, transform):
        if not transform:
            return (x0, y0, x1, y1)
        # A rotated shape: the box that holds it whatever the angle.
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        r = math.hypot(x1 - x0, y1 - y0) / 2 + 1
        return (cx - r, cy - r, cx + r, cy + r)

    # --- lettering
    def text(self, word, x, y, cap, colour, weight=0.16, spacing=0.34, transform=None):
        """Capitals of our own stroke alphabet, their top-left at (x, y), cap
        pixels high; returns the width drawn."""
        unit = cap / 6
        at = x
        for ch in word:
            if ch == " ":
                at += 3 * unit
                continue
            strokes, advance = GLYPHS[ch]
            for s in strokes:
                pts = [(at + px * unit, y + py * unit) for px, py in s]
                self.stroke(pts, cap * weight, colour, transform=transform)
            at += (advance + spacing * 6) * unit
        return at - x - spacing * 6 * unit

    def text_width(self, word, cap, spacing=0.34):
        unit = cap / 6
        w = 0.0
        for ch in word:
            w += 3 * unit if ch == " " else (GLYPHS[ch][1] + spacing * 6) * unit
        return w - spacing * 6 * unit


def rotation(cx, cy, degrees):
    """The inverse of turning by degrees about (cx, cy): maps a point of the
    picture to where it lies in the shape's own, upright coordinates."""
    a = math.radians(-degrees)
    c, s = math.cos(a), math.sin(a)

    def back(x, y):
        dx, dy = x - cx, y - cy
        return cx + dx * c - dy * s, cy + dx * s + dy * c
    return back


def arc(cx, cy, rx, ry, a0, a1, steps=14):
    """Points along an ellipse from angle a0 to a1 (degrees, y downwards)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# Capitals on a grid 6 units high: strokes (polylines) and the advance.
GLYPHS = {
    "A": ([[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]], 4),
    "B": ([[(0, 0), (0, 6)], [(0, 0), (2.3, 0)] + arc(2.3, 1.5, 1.5, 1.5, -90, 90) + [(0, 3)],
           [(0, 3), (2.5, 3)] + arc(2.5, 4.5, 1.5, 1.5, -90, 90) + [(0, 6)]], 4),
    "D": ([[(0, 0), (0, 6)], [(0, 0), (1.2, 0)] + arc(1.2, 3, 2.8, 3, -90, 90) + [(0, 6)]], 4),
    "E": ([[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (3, 3)]], 3.6),
    "I": ([[(0, 0), (0, 6)]], 0),
    "K": ([[(0, 0), (0, 6)], [(3.6, 0), (0, 3.7)], [(1.3, 2.5), (3.8, 6)]], 3.8),
    "L": ([[(0, 0), (0, 6), (3.4, 6)]], 3.4),
    "P": ([[(0, 6), (0, 0), (2.3, 0)] + arc(2.3, 1.6, 1.6, 1.6, -90, 90) + [(0, 3.2)]], 3.9),
    "R": ([[(0, 6), (0, 0), (2.3, 0)] + arc(2.3, 1.6, 1.6, 1.6, -90, 90) + [(0, 3.2)],
           [(1.8, 3.2), (3.9, 6)]], 3.9),
    "S": ([arc(2, 1.5, 1.9, 1.5, -20, -270) + arc(2, 4.5, 2, 1.5, -90, 160)], 4),
    "T": ([[(0, 0), (4, 0)], [(2, 0), (2, 6)]], 4),
}


# ------------------------------------------------------------------ TIFF files

def _ifd(entries, extra):
    """A little-endian TIFF: header, one IFD, then extra (values and data).
    entries: (tag, type, count, value) with value an int, or ('at', k) for
    the offset of byte k of extra."""
    entries = sorted(entries)
    ifd_offset = 8
    extra_offset = ifd_offset + 2 + 12 * len(entries) + 4
    out = bytearray(b"II*\x00" + struct.pack("<I", ifd_offset))
    out += struct.pack("<H", len(entries))
    for tag, typ, count, value in entries:
        if isinstance(value, tuple):
            value = extra_offset + value[1]
            out += struct.pack("<HHII", tag, typ, count, value)
        elif typ == 3 and count == 1:
            out += struct.pack("<HHIHH", tag, typ, count, value, 0)
        else:
            out += struct.pack("<HHII", tag, typ, count, value)
    out += struct.pack("<I", 0)
    return out + extra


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


def write_bilevel(path, ink, width, height):
    """ink[y][x] true for black; white is zero (photometric 0), PackBits."""
    data = bytearray()
    for y in range(height):
        bits = bytearray((width + 7) // 8)
        for x in range(width):
            if ink[y][x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        data += packbits(bits)
    extra = struct.pack("<IIII", 72, 1, 72, 1) + bytes(data)
    entries = [
        (256, 3, 1, width), (257, 3, 1, height), (258, 3, 1, 1), (259, 3, 1, 32773), (262, 3, 1, 0),
        (273, 4, 1, ("at", 16)), (277, 3, 1, 1), (278, 3, 1, height), (279, 4, 1, len(data)),
        (282, 5, 1, ("at", 0)), (283, 5, 1, ("at", 8)), (296, 3, 1, 2),
    ]
    with open(path, "wb") as f:
        f.write(_ifd(entries, extra))


def write_colour(path, canvas, alpha=False):
    """8-bit RGB (RGBA with unassociated alpha), Deflate with the horizontal
    predictor, 72 pixels an inch."""
    n = 4 if alpha else 3
    # The horizontal predictor: each sample as its difference from the one
    # before it in the row.
    data = bytearray()
    for row in canvas.px:
        prev = [0] * n
        for p in row:
            for i in range(n):
                data.append((p[i] - prev[i]) & 0xFF)
            prev = p
    packed = zlib.compress(bytes(data), 9)
    bits = struct.pack("<" + "H" * n, *([8] * n))
    extra = bits + struct.pack("<IIII", 72, 1, 72, 1) + packed
    at_res = len(bits)
    at_data = at_res + 16
    entries = [
        (256, 3, 1, canvas.w), (257, 3, 1, canvas.h), (258, 3, n, ("at", 0)), (259, 3, 1, 8),
        (262, 3, 1, 2), (273, 4, 1, ("at", at_data)), (277, 3, 1, n), (278, 3, 1, canvas.h),
        (279, 4, 1, len(packed)), (282, 5, 1, ("at", at_res)), (283, 5, 1, ("at", at_res + 8)),
        (284, 3, 1, 1), (296, 3, 1, 2), (317, 3, 1, 2),
    ]
    if alpha:
        entries.append((338, 3, 1, 2))
    with open(path, "wb") as f:
        f.write(_ifd(entries, extra))
