"""Marks laid on the table: partners, ready, finishing places and passes."""

from .draw import Canvas, bubble_shape, caption, darker, lighter, star


def partner_mark():
    """Two hands clasped, on a round badge: the partners' sign."""
    w, h = 50, 45
    c = Canvas(w, h)
    c.circle(25, 22.5, 21.5, fill=(236, 196, 90), outline=(120, 80, 20), width=1.4)
    c.circle(25, 22.5, 18.5, outline=(255, 240, 190), width=0.8)
    skin_l, skin_r = (250, 214, 180), (236, 186, 140)
    line = (110, 60, 30)
    # sleeves
    c.polygon([(3, 26), (12, 17), (18, 25), (9, 34)], (40, 90, 170), line, 0.8)
    c.polygon([(47, 26), (38, 17), (32, 25), (41, 34)], (200, 50, 50), line, 0.8)
    # right hand below, left hand over it with fingers wrapped
    c.polygon([(15, 20), (25, 14), (36, 20), (36, 28), (27, 33), (17, 28)], skin_r, line, 0.8)
    c.polygon([(14, 21), (22, 16), (30, 18), (35, 23), (30, 30), (20, 30)], skin_l, line, 0.8)
    for k in range(3):
        x = 24 + k * 3.4
        c.line([(x, 20 + k * 0.5), (x + 2.5, 27)], line, 0.7)
    c.line([(20, 17), (27, 21)], line, 0.7)  # thumb
    return c.picture()


READY_TIERS = [((176, 112, 60), "准备"), ((150, 160, 176), "准备"), ((226, 180, 40), "准备")]


def ready_mark(tier):
    base, label = READY_TIERS[tier]
    w, h = 70, 29
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=darker(base, 0.5), r=14)
    c.gradient((1, 1, w - 1, h - 1), lighter(base, 0.45), darker(base, 0.1), r=13)
    c.rect((2.5, 2.5, w - 2.5, h - 2.5), outline=lighter(base, 0.7), width=0.8, r=11)
    # tick
    c.circle(15, 14.5, 9, fill=(40, 150, 60), outline=(255, 255, 255), width=1)
    c.line([(10.5, 14.5), (14, 18.5), (20, 10)], (255, 255, 255), 2.2)
    caption(c, (25, 0, w - 3, h), label, 15, (255, 255, 255), stroke=1.1, stroke_fill=darker(base, 0.6))
    return c.picture()


PLACES = ["第一名", "第二名", "第三名", "第四名", "第五名", "第六名"]
PLACE_COLOURS = [(230, 180, 40), (170, 178, 190), (190, 120, 60), (70, 120, 180), (70, 120, 180),
                 (70, 120, 180)]


def place_mark(i):
    base = PLACE_COLOURS[i]
    w, h = 72, 38
    c = Canvas(w, h)
    # ribbon tails
    c.polygon([(4, 12), (14, 12), (14, 30), (9, 26), (4, 30)], darker(base, 0.3))
    c.polygon([(68, 12), (58, 12), (58, 30), (63, 26), (68, 30)], darker(base, 0.3))
    c.rect((8, 4, w - 8, 30), fill=darker(base, 0.5), r=6)
    c.gradient((9, 5, w - 9, 29), lighter(base, 0.4), darker(base, 0.05), r=5)
    caption(c, (8, 4, w - 8, 30), PLACES[i], 15, (255, 255, 255), stroke=1.1,
            stroke_fill=darker(base, 0.6))
    if i < 3:
        for x in (22, 36, 50):
            star(c, x, 34, 3.6, (255, 230, 120), darker(base, 0.5))
    return c.picture()


def pass_mark(side):
    """'过' in a bubble whose tail points at the seat: left, top or right."""
    w, h = 131, 102
    c = Canvas(w, h)
    fill, outline = (255, 252, 226), (120, 84, 30)
    if side == "left":
        body, tail = (18, 6, w - 4, h - 10), [(2, h - 14), (26, h - 50), (40, h - 18)]
    elif side == "top":
        body, tail = (4, 20, w - 4, h - 4), [(28, 2), (34, 32), (60, 28)]
    else:
        body, tail = (4, 6, w - 18, h - 10), [(w - 2, h - 14), (w - 26, h - 50), (w - 40, h - 18)]
    bubble_shape(c, body, tail, fill, outline, 2.5)
    bx = (body[0] + body[2]) / 2
    by = (body[1] + body[3]) / 2
    caption(c, (bx - 40, by - 30, bx + 40, by + 30), "过", 50, (200, 40, 30), stroke=1.5,
            stroke_fill=(255, 255, 255))
    return c.picture()


def mark_pictures():
    out = {1: partner_mark()}
    for t in range(3):
        out[280 + t] = ready_mark(t)
    for i in range(6):
        out[360 + i] = place_mark(i)
    out[232] = pass_mark("left")
    out[235] = pass_mark("top")
    out[238] = pass_mark("right")
    return out
