"""Card faces at both sizes, the jokers, the back, the fans of backs and the
wild-card frame."""

from .draw import BLACK_SUIT, GOLD, GOLD_DARK, RED_SUIT, Canvas


SUITS = ["diamond", "club", "heart", "spade"]  # by suit index 0..3
RANK_TEXT = {3: "3", 4: "4", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 10: "10", 11: "J", 12: "Q",
             13: "K", 14: "A", 15: "2"}
PIP_COUNT = {3: 3, 4: 4, 5: 5, 6: 6, 7: 7, 8: 8, 9: 9, 10: 10, 15: 2}
# Pip places as (column, row) fractions of the pip area; rows below 0.5 are
# drawn upright, the others upside down, as on a printed deck.
PIP_LAYOUT = {
    2: [(0.5, 0.0), (0.5, 1.0)],
    3: [(0.5, 0.0), (0.5, 0.5), (0.5, 1.0)],
    4: [(0, 0), (1, 0), (0, 1), (1, 1)],
    5: [(0, 0), (1, 0), (0.5, 0.5), (0, 1), (1, 1)],
    6: [(0, 0), (1, 0), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    7: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    8: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0.5, 0.75), (0, 1), (1, 1)],
    9: [(0, 0), (1, 0), (0, 1 / 3), (1, 1 / 3), (0.5, 0.5), (0, 2 / 3), (1, 2 / 3), (0, 1), (1, 1)],
    10: [(0, 0), (1, 0), (0.5, 1 / 6), (0, 1 / 3), (1, 1 / 3), (0, 2 / 3), (1, 2 / 3), (0.5, 5 / 6),
         (0, 1), (1, 1)],
}


def suit_colour(suit):
    return RED_SUIT if suit in ("diamond", "heart") else BLACK_SUIT


def pip(c, cx, cy, size, suit, colour, flip=False):
    """A suit sign of height `size` centred on (cx, cy)."""
    s = size / 2
    f = -1 if flip else 1

    def p(x, y):
        return (cx + x * s, cy + f * y * s)

    if suit == "diamond":
        c.polygon([p(0, -1), p(0.78, 0), p(0, 1), p(-0.78, 0)], colour)
    elif suit == "heart":
        r = 0.5
        for sx in (-1, 1):
            x, y = p(sx * 0.48, -0.42)
            c.circle(x, y, r * s, colour)
        c.polygon([p(-0.97, -0.28), p(0.97, -0.28), p(0, 1.0)], colour)
    elif suit == "spade":
        r = 0.47
        for sx in (-1, 1):
            x, y = p(sx * 0.46, 0.22)
            c.circle(x, y, r * s, colour)
        c.polygon([p(-0.92, 0.08), p(0.92, 0.08), p(0, -1.0)], colour)
        c.polygon([p(0, 0.3), p(0.34, 1.0), p(-0.34, 1.0)], colour)
    else:  # club
        r = 0.36
        for x, y in ((0, -0.58), (-0.52, 0.1), (0.52, 0.1)):
            px, py = p(x, y)
            c.circle(px, py, r * s, colour)
        c.polygon([p(-0.2, 0.05), p(0.2, 0.05), p(0.0, -0.4)], colour)
        c.polygon([p(0, 0.1), p(0.34, 1.0), p(-0.34, 1.0)], colour)


def card_blank(w, h, tint=(253, 253, 249)):
    c = Canvas(w, h)
    r = max(4, round(w * 0.075))
    c.rect((0, 0, w, h), fill=(120, 120, 120), r=r)
    c.rect((0.6, 0.6, w - 0.6, h - 0.6), fill=tint, r=r - 0.6)
    return c


def corner_index(c, text, suit, colour):
    """Rank and small suit sign in the top left corner and, turned, in the bottom right."""
    w, h = c.w, c.h
    layer = c.layer()
    size = h * (0.17 if text != "10" else 0.155)
    kind = "cond-bold"
    cx = w * 0.125
    layer.text((cx, h * 0.03), text, kind, size, colour, anchor="mt")
    pip(layer, cx, h * 0.255, h * 0.105, suit, colour)
    c.compose(layer)
    c.compose(layer, rotate180=True)


def crown(c, cx, cy, w, colour, jewel):
    h = w * 0.55
    pts = [(cx - w / 2, cy + h / 2), (cx - w / 2, cy - h / 2), (cx - w / 4, cy),
           (cx, cy - h / 2 - h * 0.15), (cx + w / 4, cy), (cx + w / 2, cy - h / 2),
           (cx + w / 2, cy + h / 2)]
    c.polygon(pts, colour)
    for x in (cx - w / 2, cx, cx + w / 2):
        c.circle(x, cy - h / 2 - (h * 0.15 if x == cx else 0), w * 0.08, jewel)


def court_card(c, rank, suit, colour):
    """J, Q and K: a framed panel with the big letter and the suit."""
    w, h = c.w, c.h
    box = (w * 0.235, h * 0.14, w * 0.765, h * 0.86)
    tint = (252, 236, 226) if colour == RED_SUIT else (228, 234, 246)
    c.rect(box, fill=tint, outline=colour, width=max(1, w / 70), r=w * 0.03)
    inner = (box[0] + w * 0.03, box[1] + w * 0.03, box[2] - w * 0.03, box[3] - w * 0.03)
    c.rect(inner, outline=GOLD_DARK, width=max(0.6, w / 140), r=w * 0.02)
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    letter = RANK_TEXT[rank]
    c.text((cx, cy + h * 0.04), letter, "serif-bold", h * 0.34, colour, anchor="mm")
    if rank == 13:
        crown(c, cx, cy - h * 0.205, w * 0.24, GOLD, colour)
    elif rank == 12:
        c.arc((cx - w * 0.13, cy - h * 0.27, cx + w * 0.13, cy - h * 0.13), 200, 340, GOLD, w / 40)
        c.circle(cx, cy - h * 0.262, w * 0.03, colour)
    else:
        c.line([(cx - w * 0.1, cy - h * 0.2), (cx + w * 0.1, cy - h * 0.2)], GOLD, w / 40)
    pip(c, box[0] + w * 0.07, box[1] + h * 0.06, h * 0.07, suit, colour)
    pip(c, box[2] - w * 0.07, box[3] - h * 0.06, h * 0.07, suit, colour, flip=True)


def card_face(value, suit, w, h):
    """value 3..15 (three .. king, ace, two)."""
    c = card_blank(w, h)
    colour = suit_colour(suit)
    corner_index(c, RANK_TEXT[value], suit, colour)
    if value in (11, 12, 13):
        court_card(c, value, suit, colour)
    elif value == 14:
        pip(c, w / 2, h / 2, h * 0.36, suit, colour)
    else:
        n = PIP_COUNT[value]
        x0, x1 = w * 0.35, w * 0.65
        y0, y1 = h * 0.2, h * 0.8
        size = h * (0.125 if n >= 9 else 0.145)
        for fx, fy in PIP_LAYOUT[n]:
            pip(c, x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy, size, suit, colour, flip=fy > 0.5)
    return c.picture()


def jester(c, cx, cy, s, colours, face, line):
    """A jester's head: three-pointed cap with bells over a round face."""
    # cap points
    tips = [(-0.95, -0.55), (0.0, -1.05), (0.95, -0.55)]
    bases = [((-0.55, 0.0), (-0.1, -0.1)), ((-0.28, -0.1), (0.28, -0.1)), ((0.1, -0.1), (0.55, 0.0))]
    for (tx, ty), ((ax, ay), (bx, by)), col in zip(tips, bases, colours[:3]):
        c.polygon([(cx + ax * s, cy + ay * s), (cx + tx * s, cy + ty * s), (cx + bx * s, cy + by * s)],
                  col)
        c.line([(cx + ax * s, cy + ay * s), (cx + tx * s, cy + ty * s), (cx + bx * s, cy + by * s)],
               line, s * 0.04)
    for tx, ty in tips:
        c.circle(cx + tx * s, cy + ty * s, s * 0.11, colours[3], outline=line, width=s * 0.03)
    c.rect((cx - 0.6 * s, cy - 0.12 * s, cx + 0.6 * s, cy + 0.08 * s), fill=colours[3], outline=line,
           width=s * 0.03, r=s * 0.05)
    c.ellipse((cx - 0.45 * s, cy + 0.05 * s, cx + 0.45 * s, cy + 0.95 * s), fill=face, outline=line,
              width=s * 0.04)
    for ex in (-0.17, 0.17):
        c.circle(cx + ex * s, cy + 0.4 * s, s * 0.055, line)
    c.arc((cx - 0.24 * s, cy + 0.35 * s, cx + 0.24 * s, cy + 0.78 * s), 20, 160, line, s * 0.045)


def joker_face(big, w, h):
    c = card_blank(w, h)
    ink = RED_SUIT if big else BLACK_SUIT
    layer = c.layer()
    for i, ch in enumerate("JOKER"):
        layer.text((w * 0.115, h * (0.045 + i * 0.088)), ch, "cond-bold", h * 0.095, ink, anchor="mt")
    c.compose(layer)
    c.compose(layer, rotate180=True)
    if big:
        colours = [(220, 30, 40), (30, 90, 200), (240, 180, 20), (250, 210, 60)]
        face = (255, 226, 196)
        line = (90, 20, 20)
    else:
        colours = [(40, 40, 40), (150, 150, 150), (70, 70, 70), (210, 210, 210)]
        face = (250, 250, 250)
        line = (20, 20, 20)
    jester(c, w / 2, h * 0.44, w * 0.28, colours, face, line)
    c.text((w / 2, h * 0.8), "大王" if big else "小王", "cjk", h * 0.12, ink, anchor="mm")
    return c.picture()


def card_back(w, h):
    c = Canvas(w, h)
    r = max(4, round(w * 0.075))
    c.rect((0, 0, w, h), fill=(110, 110, 110), r=r)
    c.rect((0.6, 0.6, w - 0.6, h - 0.6), fill=(250, 250, 246), r=r - 0.6)
    m = w * 0.07
    inner = (m, m, w - m, h - m)
    body = Canvas(w, h, ss=c.ss)
    body.gradient(inner, (150, 30, 44), (104, 16, 30), r=r * 0.6)
    # diamond lattice
    step = w * 0.13
    lat = body.layer()
    k = -h
    while k < w + h:
        lat.line([(k, 0), (k + h, h)], (224, 176, 88, 150), w / 90)
        lat.line([(k + h, 0), (k, h)], (224, 176, 88, 150), w / 90)
        k += step
    shape = body.layer()
    shape.rect(inner, fill=(0, 0, 0), r=r * 0.6)
    lat.mask_to(shape)
    body.compose(lat)
    cx, cy = w / 2, h / 2
    body.ellipse((cx - w * 0.24, cy - h * 0.17, cx + w * 0.24, cy + h * 0.17), fill=(120, 20, 34),
                 outline=GOLD, width=w / 45)
    pip(body, cx, cy, h * 0.19, "spade", GOLD)
    body.rect(inner, outline=GOLD, width=w / 60, r=r * 0.6)
    c.compose(body)
    return c.picture()


def back_fan(n):
    """n face-down cards spread in a low arc, each 78 x 103."""
    w = 78 + 8 * (n - 1)
    dh = round(66 * (n - 1) / 19)
    h = 103 + dh
    one = card_back(78, 103)
    c = Canvas(w, h, ss=1)
    for i in range(n):
        t = 0 if n == 1 else 2 * i / (n - 1) - 1
        c.im.alpha_composite(one, (8 * i, round(dh * t * t)))
    return c.picture()


def wild_frame():
    """Green frame laid over a card that stands for another value."""
    w, h = 80, 107
    c = Canvas(w, h)
    c.rect((0, 0, w, h), outline=(20, 120, 40), width=1.2, r=7)
    c.rect((1, 1, w - 1, h - 1), outline=(70, 240, 90), width=3, r=6)
    c.rect((4, 4, w - 4, h - 4), outline=(190, 255, 190), width=0.8, r=4)
    return c.picture()


def card_pictures():
    """{id: picture} for faces large and small, jokers, back and fans."""
    out = {}
    for s, suit in enumerate(SUITS):
        for v in range(3, 16):
            out[16 * s + v] = card_face(v, suit, 92, 122)
            small = 300 + 13 * s + v if v <= 13 else 287 + 13 * s + v
            out[small] = card_face(v, suit, 72, 95)
    out[16] = joker_face(False, 92, 122)
    out[17] = joker_face(True, 92, 122)
    out[353] = joker_face(False, 72, 95)
    out[354] = joker_face(True, 72, 95)
    out[18] = card_back(82, 103)
    for n in range(1, 6):
        out[259 + n] = back_fan(n)
    return out
