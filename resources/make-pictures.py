#!/usr/bin/env python3
"""Draws the pictures the windows show, into a folder (the resources folder
by default):

  MainMenuDigc.tif  the main menu's backdrop, 514 x 483: a quiet grey field
                    with the program's name in a band across the top, a
                    process-colour rule under it, and a panel behind each of
                    the two groups of buttons;
  pdstamp.tif       the accounting menu's picture, 143 x 104: a red "PAID"
                    rubber stamp, set at a slant, on a clear ground;
  color.tif         the booklet paper page's marks beside its originals rows
  BW.tif            (26 pixels wide, two less than their wells, so the well's
  blank.tif         frame shows): a printed page in process colours beside the
                    colour rows, one in greys beside the black-and-white rows,
                    an empty sheet beside the blank-sheet row.

    python3 resources/make-pictures.py [folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kbpicture import Canvas, mix, rgb, rotation, write_colour  # noqa: E402

CYAN, MAGENTA, YELLOW, BLACK = rgb("#00A0DC"), rgb("#D6287E"), rgb("#F2D21B"), rgb("#231F20")


def main_menu(path):
    w, h = 514, 483
    c = Canvas(w, h)
    # The field: the window's own grey (C9C5C5) at mid height, a shade
    # lighter above and darker below.
    c.vertical_gradient(0, 0, w, h, rgb("#D8D4D3"), rgb("#B9B4B4"))
    # The name band, and a rule of the four process colours under it.
    band = rgb("#2F4A5F")
    c.vertical_gradient(0, 0, w, 46, rgb("#38566D"), band)
    name = "KESTRELBID"
    cap = 20
    x = (w - c.text_width(name, cap)) / 2
    c.text(name, x, 13, cap, rgb("#F1EEE8"), weight=0.18)
    for i, colour in enumerate((CYAN, MAGENTA, YELLOW, BLACK)):
        c.fill_rect(i * w // 4, 46, (i + 1) * w // 4, 50, colour)
    # A panel behind each group of buttons (buttons from x 153 to 456; the
    # upper group from y 70, the lower from y 290, the version label at 462).
    for y0, y1 in ((60, 248), (278, 432)):
        c.round_rect(137, y0 + 2, 475, y1 + 2, 9, rgb("#8E8888"), 0.35)   # a soft shadow
        c.round_rect(135, y0, 473, y1, 9, rgb("#E9E6E5"))
        c.round_ring(135, y0, 473, y1, 9, 1.2, rgb("#9C9595"))
    # Register marks in the margins, as on a press sheet.
    mark = rgb("#6F6868")
    for cx, cy in ((64, 154), (64, 355), (w - 18, 154), (w - 18, 355)):
        c.ring(cx, cy, 7, 1.3, mark)
        c.stroke([(cx - 11, cy), (cx + 11, cy)], 1.2, mark)
        c.stroke([(cx, cy - 11), (cx, cy + 11)], 1.2, mark)
    write_colour(path, c)


def paid_stamp(path):
    w, h = 143, 104
    c = Canvas(w, h, (255, 255, 255), alpha=0)
    red = rgb("#B3262E")
    turn = rotation(w / 2, h / 2, -9)
    c.round_ring(14, 24, 129, 80, 8, 4, red, 0.9, transform=turn)
    c.round_ring(20, 30, 123, 74, 4, 1.5, red, 0.9, transform=turn)
    cap = 24
    x = (w - c.text_width("PAID", cap, spacing=0.45)) / 2
    c.text("PAID", x, h / 2 - cap / 2, cap, red, weight=0.18, spacing=0.45, transform=turn)
    write_colour(path, c, alpha=True)


def page(c, x0, y0, x1, y1):
    """A sheet with its top right corner folded over; returns the area
    inside its margins."""
    fold = 6
    edge = rgb("#6C6C6C")
    c.fill_rect(x0, y0, x1, y1, (255, 255, 255))
    c.frame(x0, y0, x1, y1, edge)
    # The folded corner: the ground shows where the corner was, the flap
    # lies on the sheet.
    ground = c.px[0][0][:3]
    for i in range(fold):
        c.fill_rect(x1 - fold + i, y0, x1, y0 + i + 1, ground)
    c.stroke([(x1 - fold - 0.5, y0), (x1 - fold - 0.5, y0 + fold + 0.5), (x1, y0 + fold + 0.5)], 1, edge)
    c.stroke([(x1 - fold - 0.5, y0), (x1, y0 + fold + 0.5)], 1, edge)
    return x0 + 3, y0 + fold + 3, x1 - 3, y1 - 3


def well_picture(path, height, ink):
    """A 26-pixel-wide mark for a well of height + 2: a page, centred, printed
    with the given colours (none: blank); the paper and its edge are neutral
    greys, so a page printed in greys is in greys only."""
    w = 26
    c = Canvas(w, height, rgb("#F2F2F2"))
    top = (height - 32) // 2
    ix0, iy0, ix1, iy1 = page(c, 3, top, 23, top + 32)
    if ink:
        # A picture block in the inks, then lines of text in the darkest.
        band = (iy1 - iy0 - 6) // len(ink)
        y = iy0
        for colour in ink:
            c.fill_rect(ix0, y, ix1, y + band, colour)
            y += band
        text = ink[-1]
        y += 2
        while y + 1 <= iy1:
            c.fill_rect(ix0, y, ix1 - (3 if (y // 2) % 2 else 0), y + 1, mix(text, (255, 255, 255), 0.15))
            y += 2
    write_colour(path, c)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    main_menu(os.path.join(folder, "MainMenuDigc.tif"))
    paid_stamp(os.path.join(folder, "pdstamp.tif"))
    # The wells are 53, 49 and 55 high.
    well_picture(os.path.join(folder, "color.tif"), 51, [CYAN, MAGENTA, YELLOW, BLACK])
    well_picture(os.path.join(folder, "BW.tif"), 47, [rgb("#C8C8C8"), rgb("#8C8C8C"), rgb("#505050"), rgb("#202020")])
    well_picture(os.path.join(folder, "blank.tif"), 53, [])


if __name__ == "__main__":
    main()
