"""The twenty avatars: ten male and ten female faces."""

import math

from .draw import GOLD, Canvas, darker, lighter


SKIN = [(250, 214, 180), (236, 190, 150), (206, 150, 110), (160, 110, 76)]
HAIR = {"black": (30, 28, 30), "brown": (96, 60, 30), "blond": (222, 180, 90),
        "red": (170, 70, 30), "grey": (170, 170, 176), "blue": (40, 60, 120)}
# (background, skin, hair colour, hair style, shirt, extras)
MALE_FACES = [
    ((110, 160, 220), 0, "black", "short", (40, 80, 150), ()),
    ((230, 170, 90), 1, "brown", "spiky", (180, 60, 40), ()),
    ((130, 190, 130), 0, "black", "side", (60, 60, 70), ("glasses",)),
    ((200, 130, 190), 2, "black", "buzz", (230, 200, 60), ("beard",)),
    ((120, 200, 200), 1, "grey", "bald", (90, 60, 120), ("moustache", "glasses")),
    ((240, 200, 110), 0, "blond", "side", (40, 130, 90), ()),
    ((170, 150, 220), 3, "black", "curly", (220, 120, 40), ()),
    ((220, 120, 120), 1, "brown", "cap", (40, 90, 170), ()),
    ((150, 200, 120), 2, "red", "spiky", (70, 70, 80), ("moustache",)),
    ((120, 150, 200), 0, "blue", "mohawk", (200, 40, 60), ()),
]
FEMALE_FACES = [
    ((240, 170, 200), 0, "black", "long", (220, 70, 120), ()),
    ((250, 210, 140), 1, "brown", "bob", (70, 130, 200), ("bow",)),
    ((180, 210, 240), 0, "blond", "ponytail", (120, 70, 160), ()),
    ((200, 180, 240), 2, "black", "bun", (40, 140, 120), ("earrings",)),
    ((240, 190, 160), 0, "red", "long", (60, 120, 70), ("glasses",)),
    ((170, 220, 190), 1, "black", "pigtails", (230, 130, 50), ("bow",)),
    ((250, 160, 160), 3, "black", "curly", (250, 220, 80), ("earrings",)),
    ((190, 200, 250), 0, "brown", "bangs", (200, 60, 80), ()),
    ((230, 220, 150), 1, "grey", "bun", (110, 80, 140), ("glasses", "earrings")),
    ((250, 200, 220), 2, "blond", "bob", (60, 90, 170), ()),
]


def hair_back(c, style, col, cx, cy):
    """Hair that lies behind the head."""
    if style in ("long", "pigtails"):
        c.rect((cx - 27, cy - 22, cx + 27, cy + 32), fill=col, r=12)
    if style == "pigtails":
        c.circle(cx - 30, cy + 10, 10, col)
        c.circle(cx + 30, cy + 10, 10, col)
    if style == "ponytail":
        c.ellipse((cx + 14, cy - 10, cx + 36, cy + 30), fill=col)
    if style == "bun":
        c.circle(cx, cy - 30, 11, col)
    if style == "bob":
        c.rect((cx - 27, cy - 24, cx + 27, cy + 14), fill=col, r=12)
    if style == "curly" :
        for a in range(0, 360, 30):
            c.circle(cx + 24 * math.cos(math.radians(a)), cy - 6 + 22 * math.sin(math.radians(a)), 9, col)


def hair_front(c, style, col, cx, cy):
    top = (cx - 23, cy - 30, cx + 23, cy + 6)
    if style in ("short", "side", "long", "bob", "ponytail", "bun", "pigtails", "bangs", "curly"):
        c.pieslice(top, 180, 360, col)
    if style == "short":
        c.rect((cx - 23, cy - 13, cx - 18, cy - 2), fill=col)
        c.rect((cx + 18, cy - 13, cx + 23, cy - 2), fill=col)
    if style == "side":
        c.polygon([(cx - 22, cy - 12), (cx + 8, cy - 14), (cx - 22, cy - 2)], col)
    if style == "bangs":
        c.rect((cx - 21, cy - 16, cx + 21, cy - 7), fill=col, r=3)
    if style in ("long", "bob", "pigtails", "ponytail"):
        c.polygon([(cx - 22, cy - 12), (cx + 2, cy - 16), (cx + 22, cy - 12), (cx + 22, cy - 9),
                   (cx - 22, cy - 9)], col)
    if style == "spiky":
        pts = [(cx - 23, cy - 8)]
        for i in range(7):
            x = cx - 23 + i * 46 / 6
            pts += [(x, cy - 22 - (6 if i % 2 else 0)), (x + 46 / 12, cy - 34 + (4 if i % 2 else 0))]
        pts += [(cx + 23, cy - 8)]
        c.polygon(pts, col)
    if style == "buzz":
        c.pieslice((cx - 22, cy - 28, cx + 22, cy + 2), 190, 350, col)
    if style == "mohawk":
        c.rect((cx - 5, cy - 38, cx + 5, cy - 14), fill=col, r=4)
    if style == "cap":
        c.pieslice((cx - 24, cy - 32, cx + 24, cy + 2), 180, 360, (200, 40, 40))
        c.rect((cx - 4, cy - 16, cx + 34, cy - 12), fill=(170, 30, 30), r=2)
        c.circle(cx, cy - 31, 2.5, (240, 240, 240))


def face_picture(look, female):
    bg, skin_i, hair_name, style, shirt, extras = look
    skin, hair = SKIN[skin_i], HAIR[hair_name]
    w, h = 85, 90
    c = Canvas(w, h)
    c.gradient((0, 0, w, h), lighter(bg, 0.25), darker(bg, 0.1), r=6)
    c.rect((0, 0, w, h), outline=darker(bg, 0.45), width=1.2, r=6)
    cx, cy = w / 2, 42
    # body
    body = c.layer()
    body.ellipse((cx - 34, cy + 26, cx + 34, cy + 80), fill=shirt)
    body.rect((cx - 8, cy + 16, cx + 8, cy + 32), fill=darker(skin, 0.08))
    shape = c.layer()
    shape.rect((0, 0, w, h), fill=(0, 0, 0), r=6)
    body.mask_to(shape)
    c.compose(body)
    c.polygon([(cx - 9, cy + 28), (cx, cy + 36), (cx + 9, cy + 28)], lighter(shirt, 0.5))
    hair_back(c, style, hair, cx, cy)
    # head
    for ex in (-22, 22):
        c.ellipse((cx + ex - 5, cy - 5, cx + ex + 5, cy + 9), fill=darker(skin, 0.05))
    c.ellipse((cx - 22, cy - 26, cx + 22, cy + 26), fill=skin, outline=darker(skin, 0.3), width=0.8)
    hair_front(c, style, hair, cx, cy)
    # eyes, brows, mouth
    ink = (40, 30, 30)
    for ex in (-9, 9):
        c.ellipse((cx + ex - 4, cy - 2, cx + ex + 4, cy + 6), fill=(255, 255, 255), outline=ink,
                  width=0.6)
        c.circle(cx + ex + 0.5, cy + 2.5, 2.1, ink)
        c.line([(cx + ex - 4.5, cy - 6), (cx + ex + 4.5, cy - 6 - (1 if female else 0))],
               darker(hair, 0.2) if hair_name != "grey" else (120, 120, 120), 1.4)
    c.line([(cx, cy + 5), (cx - 1.5, cy + 11), (cx + 1, cy + 11)], darker(skin, 0.35), 0.9)
    c.arc((cx - 8, cy + 8, cx + 8, cy + 19), 20, 160, (170, 50, 50) if female else (110, 40, 40), 1.6)
    if female:
        c.circle(cx - 14, cy + 11, 3, (246, 150, 140, 90))
        c.circle(cx + 14, cy + 11, 3, (246, 150, 140, 90))
    if "glasses" in extras:
        for ex in (-9, 9):
            c.circle(cx + ex, cy + 2, 6.2, outline=(30, 30, 40), width=1.3)
        c.line([(cx - 3, cy + 1), (cx + 3, cy + 1)], (30, 30, 40), 1.2)
    if "beard" in extras:
        c.pieslice((cx - 20, cy - 6, cx + 20, cy + 27), 10, 170, hair)
        c.arc((cx - 8, cy + 8, cx + 8, cy + 19), 20, 160, (250, 220, 220), 1.6)
    if "moustache" in extras:
        c.ellipse((cx - 9, cy + 10, cx - 0.5, cy + 15), fill=hair)
        c.ellipse((cx + 0.5, cy + 10, cx + 9, cy + 15), fill=hair)
    if "bow" in extras:
        bx, by = cx + 14, cy - 22
        c.polygon([(bx, by), (bx - 9, by - 6), (bx - 9, by + 6)], (230, 50, 90))
        c.polygon([(bx, by), (bx + 9, by - 6), (bx + 9, by + 6)], (230, 50, 90))
        c.circle(bx, by, 2.5, (250, 120, 150))
    if "earrings" in extras:
        c.circle(cx - 23, cy + 12, 2.4, GOLD)
        c.circle(cx + 23, cy + 12, 2.4, GOLD)
    return c.picture()


def face_pictures():
    out = {}
    for i, look in enumerate(MALE_FACES):
        out[240 + i] = face_picture(look, False)
    for i, look in enumerate(FEMALE_FACES):
        out[250 + i] = face_picture(look, True)
    return out
