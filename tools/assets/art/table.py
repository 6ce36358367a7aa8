"""The table window's own pictures: the felt, the panels, the seat and
location frames, clock, badge, mascot, cursor and the painted window frame."""

import math

from PIL import Image

from .cards import pip
from .draw import (BLACK_SUIT, CAPTION, FIELD, GOLD, GOLD_DARK, HOVER_RING, PANEL_BOTTOM, PANEL_TOP, RED_SUIT,
                   Canvas, avatar_frame, caption, darker, lighter, mix, rgba, star, well)


def table_felt(w, h, centre, edge):
    """The felt: lighter in the middle, a gold pinstripe oval, darker rim."""
    c = Canvas(w, h, bg=rgba(edge), ss=1)
    ramp = Image.radial_gradient("L").resize((w, h), Image.Resampling.BILINEAR)
    ramp = ramp.point(lambda v: min(255, int((v / 255) ** 1.6 * 255 * 1.15) // 6 * 6))
    felt = Image.composite(Image.new("RGBA", (w, h), rgba(edge)), Image.new("RGBA", (w, h), rgba(centre)),
                           ramp)
    c.im.paste(felt)
    big = Canvas(w, h, ss=2)
    cx, cy = w / 2, h * 0.47
    rx, ry = w * 0.43, h * 0.33
    big.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), outline=(255, 220, 130, 70), width=2 * w / 1024)
    big.ellipse((cx - rx - 8 * w / 1024, cy - ry - 8 * h / 768, cx + rx + 8 * w / 1024, cy + ry + 8 * h / 768),
                outline=(0, 0, 0, 40), width=3 * w / 1024)
    c.im.alpha_composite(big.picture())
    return c.picture()


def panel_fill(c, box, top=PANEL_TOP, bottom=PANEL_BOTTOM, r=0):
    c.gradient(box, top, bottom, r=r)


def seat_fields(c, x, top_rows, width=167):
    """Captions 个人信息 / 当前现金 / 当前级别 and their fields; x is the fields' left."""
    for label, (y0, y1) in zip(("个人信息", "当前现金", "当前级别"), top_rows):
        well(c, (x - 3, y0, x - 3 + width, y1), r=2)
        c.text((x - 7, (y0 + y1) / 2 + 0.5), label, "cjk", 12, CAPTION, anchor="rm")


def top_panel():
    w, h = 1024, 96
    c = Canvas(w, h, ss=2)
    panel_fill(c, (0, 0, w, h))
    c.rect((0, h - 3, w, h - 1), fill=GOLD)
    c.rect((0, h - 1, w, h), fill=(10, 10, 14))
    for x0 in (7, 350, 693):  # seats 2, 3, 4: avatar at (x0, 15), fields from x0 + 158
        avatar_frame(c, (x0 - 4, 11, x0 + 74, 81))
        seat_fields(c, x0 + 158, ((14, 39), (40, 58), (63, 82)))
    return c.picture()


def bottom_panel():
    w, h = 1024, 117
    c = Canvas(w, h, ss=2)
    panel_fill(c, (0, 0, w, h))
    c.rect((0, 0, w, 1), fill=(10, 10, 14))
    c.rect((0, 1, w, 3), fill=GOLD)
    avatar_frame(c, (6, 13, 99, 111))               # own avatar at (10, 17), 85 x 90
    seat_fields(c, 181, ((48, 73), (73, 91), (93, 111)), width=124)  # stops short of the ticker
    well(c, (308, 42, 622, 78))                     # two ticker lines and their arrows
    for y0, up in ((45, True), (61, False)):
        c.rect((596, y0, 619, y0 + 15), fill=(60, 68, 86), r=2)
        tip, base = (y0 + 4, y0 + 11) if up else (y0 + 11, y0 + 4)
        c.polygon([(601, base), (614, base), (607.5, tip)], CAPTION)
    well(c, (308, 79, 566, 116))                    # chat line
    c.rect((642, 44, 924, 114), fill=(20, 23, 31), outline=(84, 74, 50), width=1, r=5)  # toolbar tray
    avatar_frame(c, (932, 25, 1022, 113))           # web panel over the mascot
    return c.picture()


def seat_frame():
    """Frame of the side seats' avatars (avatar at 8, 13, 70 x 62)."""
    w, h = 86, 85
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=GOLD_DARK, r=6)
    c.gradient((1, 1, w - 1, h - 1), PANEL_TOP, PANEL_BOTTOM, r=5)
    c.rect((5, 10, 81, 78), fill=GOLD, r=3)
    c.rect((7, 12, 79, 76), fill=FIELD, r=2)
    for x in (30, 43, 56):
        star(c, x, 5.5, 3, GOLD)
    return c.picture()


def location_panel(phrase1, phrase2):
    w, h = 394, 39
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=GOLD_DARK, r=6)
    c.gradient((1, 1, w - 1, h - 1), PANEL_TOP, PANEL_BOTTOM, r=5)
    c.paste_picture(phrase1, 8, 5)
    c.paste_picture(phrase2, 8, 21)
    caption(c, (66, 6, 122, 34), "当前位置", 12, CAPTION, stroke=0)  # lies under the warehouse button
    well(c, (125, 8, 300, 35), r=3)
    return c.picture()


def clock():
    """Turn clock: an alarm clock and the window the seconds show in (48, 5, 24 x 24)."""
    w, h = 81, 38
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=GOLD_DARK, r=8)
    c.gradient((1, 1, w - 1, h - 1), PANEL_TOP, PANEL_BOTTOM, r=7)
    cx, cy = 22, 21
    for bx in (-9, 9):
        c.circle(cx + bx, cy - 11, 4.2, (220, 60, 50), outline=(90, 20, 20), width=0.8)
    c.line([(cx - 8, cy + 11), (cx - 11, cy + 15)], (200, 200, 200), 1.6)
    c.line([(cx + 8, cy + 11), (cx + 11, cy + 15)], (200, 200, 200), 1.6)
    c.circle(cx, cy, 13, (220, 60, 50), outline=(90, 20, 20), width=0.8)
    c.circle(cx, cy, 10.5, (252, 250, 240))
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(cx + 8.5 * math.cos(a), cy + 8.5 * math.sin(a)),
                (cx + 10 * math.cos(a), cy + 10 * math.sin(a))], (60, 60, 60), 0.8)
    c.line([(cx, cy), (cx, cy - 7)], (30, 30, 30), 1.4)
    c.line([(cx, cy), (cx + 5, cy + 2)], (30, 30, 30), 1.4)
    c.circle(cx, cy, 1.3, (200, 40, 40))
    well(c, (45, 3, 76, 34), r=4)
    return c.picture()


def wealth_badge():
    """Wealth-multiple badge; the multiple is written from x = 52."""
    w, h = 80, 29
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=(120, 76, 10), r=7)
    c.gradient((1, 1, w - 1, h - 1), (250, 214, 110), (200, 140, 30), r=6)
    caption(c, (2, 0, 50, h), "倍数", 14, (110, 40, 10), stroke=0.8, stroke_fill=(255, 240, 200))
    well(c, (50, 3, 77, 26), r=3)
    return c.picture()


def mascot():
    """A round bird on a sky, shown where the advert panel has no page."""
    w, h = 82, 80
    c = Canvas(w, h)
    c.gradient((0, 0, w, h), (150, 210, 250), (220, 240, 255), r=6)
    c.ellipse((6, 58, 40, 72), fill=(255, 255, 255, 200))
    c.ellipse((44, 8, 76, 20), fill=(255, 255, 255, 200))
    c.line([(14, 70), (70, 70)], (120, 80, 40), 3)          # the branch
    c.ellipse((20, 24, 64, 68), fill=(250, 190, 40), outline=(150, 90, 10), width=1.2)
    c.ellipse((28, 42, 56, 66), fill=(255, 236, 170))
    c.pieslice((14, 34, 40, 60), 100, 260, (230, 150, 20))    # wing
    c.circle(47, 36, 5.5, (255, 255, 255), outline=(60, 40, 20), width=0.8)
    c.circle(48, 36.5, 2.6, (30, 20, 20))
    c.polygon([(58, 40), (70, 44), (58, 48)], (240, 110, 30), (150, 60, 10), 0.6)
    c.circle(42, 48, 3, (250, 140, 120, 150))
    for x in (36, 46):
        c.line([(x, 66), (x, 71)], (150, 90, 10), 1.5)
    return c.picture()


def shuffle_bar():
    w, h = 185, 35
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=(130, 90, 20), r=10)
    c.gradient((1, 1, w - 1, h - 1), (255, 242, 200), (236, 200, 120), r=9)
    c.rect((3, 3, w - 3, h - 3), outline=(255, 255, 255, 160), width=0.8, r=7)
    return c.picture()


def window_icon():
    """Two cards fanned: a spade behind a heart."""
    w, h = 32, 32
    c = Canvas(w, h)
    for dx, ang, suit, ink, px in ((-6, -14, "spade", BLACK_SUIT, 6.5), (6, 14, "heart", RED_SUIT, 9)):
        card = Canvas(18, 24)
        card.rect((0, 0, 18, 24), fill=(90, 90, 90), r=3)
        card.rect((0.8, 0.8, 17.2, 23.2), fill=(250, 250, 246), r=2.4)
        pip(card, px, 10, 10, suit, ink)
        pic = card.picture().rotate(-ang, resample=Image.Resampling.BICUBIC, expand=True)
        c.paste_picture(pic, 16 + dx - pic.width / 2, 16 - pic.height / 2)
    return c.picture()


def hand_cursor():
    """A white pointing hand with a black outline; the fingertip is at (HAND_HOT_X, 1)."""
    w, h = 32, 32
    shapes = [
        ("rect", (9.5, 1, 15.5, 19), 3),      # index finger
        ("rect", (15, 10, 19.5, 19), 2.2),    # middle
        ("rect", (19, 11.5, 23.5, 20), 2.2),  # ring
        ("rect", (23, 13.5, 27, 21), 2),      # little finger
        ("rect", (7, 16, 27, 30), 5),         # palm
        ("poly", [(8, 24), (2.5, 17.5), (3.5, 14.5), (6.5, 15), (10, 19.5)], 0),  # thumb
    ]
    c = Canvas(w, h)
    outline = c.layer()
    for kind, geo, r in shapes:
        if kind == "rect":
            x0, y0, x1, y1 = geo
            outline.rect((x0 - 1, y0 - 1, x1 + 1, y1 + 1), fill=(0, 0, 0), r=r + 1)
        else:
            outline.polygon(geo, (0, 0, 0))
            outline.line(geo, (0, 0, 0), 2.2)
    c.compose(outline)
    for kind, geo, r in shapes:
        if kind == "rect":
            c.rect(geo, fill=(255, 255, 255), r=r)
        else:
            c.polygon(geo, (255, 255, 255))
    for x, y0, y1 in ((15.2, 11, 18), (19.2, 12.5, 19), (23.2, 14.5, 20)):
        c.line([(x, y0), (x, y1)], (0, 0, 0), 0.8)
    c.line([(9.5, 20), (7.5, 22)], (0, 0, 0), 0.8)
    return c.picture()


def title_button(kind, state):
    """16 x 16 close or minimise button of the painted frame."""
    base = (196, 58, 48) if kind == "close" else (70, 110, 170)
    if state == "hover":
        base = lighter(base, 0.3)
    elif state == "pressed":
        base = darker(base, 0.25)
    shift = 0.7 if state == "pressed" else 0
    c = Canvas(16, 16)
    c.rect((0, 0, 16, 16), fill=darker(base, 0.55), r=3)
    c.gradient((1, 1, 15, 15), lighter(base, 0.3), darker(base, 0.1), r=2.4)
    if state == "hover":
        c.rect((0.4, 0.4, 15.6, 15.6), outline=HOVER_RING, width=1, r=3)
    ink = (255, 255, 255)
    if kind == "close":
        c.line([(4.5 + shift, 4.5 + shift), (11.5 + shift, 11.5 + shift)], ink, 1.8)
        c.line([(11.5 + shift, 4.5 + shift), (4.5 + shift, 11.5 + shift)], ink, 1.8)
    else:
        c.rect((4 + shift, 10 + shift, 12 + shift, 12 + shift), fill=ink)
    return c.picture()


def skin():
    """Frame bitmap: columns 0..7 left, 8..15 edge, 38..45 right; bands 0..19
    title, 20..211 sides, 212..219 bottom. Edges stretch, so the title band
    varies only downwards and the side columns only across."""
    w, h = 46, 220
    c = Canvas(w, h, bg=(0, 0, 0, 255), ss=1)
    d = c.d
    side = [(14, 20, 36), (60, 88, 150), (52, 78, 138), (46, 70, 126), (40, 62, 114), (36, 56, 104),
            (30, 48, 92), (210, 176, 90)]
    for x, col in enumerate(side):                    # left column, outside in
        d.line([(x, 0), (x, h - 1)], fill=rgba(col))
        d.line([(w - 1 - x, 0), (w - 1 - x, h - 1)], fill=rgba(col))
    for x in range(8, 38):
        d.line([(x, 20), (x, 211)], fill=rgba((30, 48, 92)))
    for y in range(20):                               # title band
        t = y / 19
        col = mix((86, 120, 190), (30, 50, 100), t)
        d.line([(1, y), (w - 2, y)], fill=rgba(col))
    d.line([(0, 0), (w - 1, 0)], fill=rgba((14, 20, 36)))
    d.line([(1, 1), (w - 2, 1)], fill=rgba((150, 180, 230)))
    d.line([(7, 19), (w - 8, 19)], fill=rgba((210, 176, 90)))
    for y in range(212, 220):                         # bottom band, inside out
        col = side[7 - (y - 212)] if y > 212 else side[7]
        d.line([(7 - 0, y), (w - 8, y)], fill=rgba(col))
    for y in range(212, 220):
        k = 219 - y
        for x in range(0, 8):
            col = side[min(x, k)]
            d.point((x, y), fill=rgba(col))
            d.point((w - 1 - x, y), fill=rgba(col))
    d.line([(0, h - 1), (w - 1, h - 1)], fill=rgba((14, 20, 36)))
    for y in range(20):
        d.point((0, y), fill=rgba((14, 20, 36)))
        d.point((w - 1, y), fill=rgba((14, 20, 36)))
    return c.picture()
