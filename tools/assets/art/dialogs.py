"""Backgrounds of the small windows, their design pictures and the speech
bubbles."""

from .draw import (CAPTION, DIALOG_BOTTOM, DIALOG_TOP, FELT, FELT_BLUE, GOLD, GOLD_DARK, SUPERSAMPLE, Canvas,
                   avatar_frame, bubble_shape, caption, well)


def dialog_panel(w, h, title, strip=24, title_size=14):
    """Background of a small window: gold rim, a title strip, dark body."""
    c = Canvas(w, h, ss=2 if w * h > 200000 else SUPERSAMPLE)
    c.rect((0, 0, w, h), fill=GOLD_DARK)
    c.rect((1, 1, w - 1, h - 1), fill=GOLD)
    c.gradient((3, 3, w - 3, h - 3), DIALOG_TOP, DIALOG_BOTTOM)
    if strip:
        c.gradient((3, 3, w - 3, strip), (88, 116, 170), (44, 64, 110))
        c.rect((3, strip, w - 3, strip + 1), fill=GOLD_DARK)
        if title:
            caption(c, (3, 3, w - 3, strip), title, title_size, CAPTION, stroke=0.8,
                    stroke_fill=(20, 24, 40))
    return c


def close_tab(c, box, symbol="×"):
    x0, y0, x1, y1 = box
    c.rect(box, fill=(120, 30, 26), r=3)
    c.gradient((x0 + 1, y0 + 1, x1 - 1, y1 - 1), (220, 90, 70), (160, 40, 30), r=2)
    caption(c, box, symbol, min(x1 - x0, y1 - y0) * 0.8, (255, 255, 255), stroke=0, kind="sans-bold")


def exit_background():
    c = dialog_panel(320, 180, "退出")
    c.rect((20, 100, 300, 101), fill=(80, 96, 130))
    return c.picture()


def talk_background():
    c = dialog_panel(320, 180, "聊天", strip=16, title_size=11)
    well(c, (6, 15, 315, 176))
    return c.picture()


def phrase_background():
    c = dialog_panel(320, 180, "短语", strip=15, title_size=11)
    well(c, (6, 14, 315, 174))
    return c.picture()


def settings_background():
    c = dialog_panel(220, 330, "音效设置", strip=30, title_size=15)
    for i in range(4):
        y = 40 + 56 * i
        c.rect((10, y - 4, 210, y + 39), fill=(255, 255, 255, 14), r=5)
    c.rect((16, 254, 204, 255), fill=(80, 96, 130))
    return c.picture()


def info_background():
    c = dialog_panel(220, 330, "玩家信息", strip=30, title_size=15)
    for k in range(9):
        y = 40 + 32 * k
        c.rect((10, y - 4, 210, y + 24), fill=(255, 255, 255, 22 if k % 2 == 0 else 10), r=4)
        c.rect((122, y - 1, 123, y + 21), fill=(90, 104, 136))
    return c.picture()


def board_columns(c, lefts, widths, top, bottom):
    for x, wd in zip(lefts, widths):
        c.rect((x - 3, top, x + wd + 3, bottom), fill=(255, 255, 255, 16), outline=(96, 110, 140), r=5)


def score_background():
    w, h = 750, 450
    c = dialog_panel(w, h, None, strip=0)
    caption(c, (300, 2, 450, 16), "战绩板", 12, CAPTION, stroke=0)
    lefts = [8, 128, 248, 376, 504, 632]
    widths = [113, 113, 121, 121, 121, 113]
    board_columns(c, lefts, widths, 10, 446)
    for x in (8, 130, 250, 378, 507, 630):            # avatars at top 16, 45 x 41
        avatar_frame(c, (x - 2, 14, x + 47, 59))
    for x, wd in zip(lefts, widths):
        well(c, (x - 1, 78, x + wd + 1, 384), r=2)
        well(c, (x - 1, 390, x + wd + 1, 444), r=2)
    close_tab(c, (712, 0, 729, 25), "−")
    close_tab(c, (736, 0, 753, 25))
    return c.picture()


def hero_background():
    w, h = 750, 500
    c = dialog_panel(w, h, None, strip=0)
    caption(c, (300, 2, 450, 16), "英雄榜", 12, CAPTION, stroke=0)
    lefts = [112, 216, 322, 431, 544, 648]
    widths = [97, 100, 102, 105, 97, 97]
    board_columns(c, [7] + lefts, [99] + widths, 10, 494)
    for x in (112, 216, 321, 428, 544, 648):          # avatars at top 16, 41 x 41
        avatar_frame(c, (x - 2, 14, x + 43, 59))
    well(c, (6, 78, 107, 434), r=2)
    for x, wd in zip(lefts, widths):
        well(c, (x - 1, 78, x + wd + 1, 434), r=2)
    c.rect((8, 438, 742, 439), fill=(96, 110, 140))
    close_tab(c, (704, 8, 729, 25), "−")
    close_tab(c, (728, 8, 753, 25))
    return c.picture()


def invalid_play_background():
    """Notice for a play that breaks the rules; the top right corner closes it."""
    w, h = 178, 63
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=(120, 30, 26))
    c.gradient((2, 2, w - 2, h - 2), (255, 246, 220), (246, 220, 170))
    tri = [(24, 14), (40, 44), (8, 44)]
    c.polygon(tri, (230, 170, 20), (120, 70, 10), 1.2)
    caption(c, (8, 18, 40, 46), "!", 20, (90, 40, 0), stroke=0, kind="sans-bold")
    close_tab(c, (w - 18, 3, w - 3, 18))
    return c.picture()


def note_icon(c, cx, cy, s, col):
    c.text((cx, cy), "♪", "sans-bold", s * 1.2, col, anchor="mm")


def speaker_icon(c, cx, cy, s, col):
    c.polygon([(cx - s * 0.5, cy - s * 0.18), (cx - s * 0.2, cy - s * 0.18), (cx + s * 0.15, cy - s * 0.45),
               (cx + s * 0.15, cy + s * 0.45), (cx - s * 0.2, cy + s * 0.18), (cx - s * 0.5, cy + s * 0.18)],
              col)
    c.arc((cx - s * 0.1, cy - s * 0.35, cx + s * 0.5, cy + s * 0.35), -50, 50, col, s * 0.08)


def table_icon(c, cx, cy, s, col):
    c.rect((cx - s * 0.5, cy - s * 0.35, cx, cy + s * 0.35), fill=FELT, outline=col, width=0.8)
    c.rect((cx, cy - s * 0.35, cx + s * 0.5, cy + s * 0.35), fill=FELT_BLUE, outline=col, width=0.8)


def settings_item(label, icon):
    w, h = 91, 35
    c = Canvas(w, h)
    c.rect((0, 0, w, h), fill=(20, 26, 40), r=6)
    c.gradient((1, 1, w - 1, h - 1), (70, 90, 130), (40, 54, 84), r=5)
    icon(c, 14, h / 2, 16, CAPTION)
    caption(c, (26, 0, w - 2, h), label, 14, (255, 255, 255), stroke=0.8, stroke_fill=(20, 26, 40))
    return c.picture()


def speak_box(kind):
    """White bubble with an outline on a transparent outside; the phrase is
    written inside by a label, so each body holds that label's place."""
    if kind == 0:      # seat 0: tail down at the lower left
        w, h, body, tail = 174, 92, (2, 2, 172, 70), [(22, 66), (48, 66), (8, 90)]
    elif kind == 1:    # seat 1: tail to the left
        w, h, body, tail = 198, 92, (22, 4, 196, 88), [(26, 38), (26, 66), (2, 62)]
    elif kind == 2:    # seats 2, 3, 4: tail up at the upper left
        w, h, body, tail = 208, 104, (4, 22, 204, 101), [(24, 26), (52, 26), (12, 2)]
    else:              # seat 5: tail to the right
        w, h, body, tail = 208, 104, (2, 6, 186, 100), [(182, 46), (182, 76), (206, 72)]
    c = Canvas(w, h)
    bubble_shape(c, body, tail, (255, 255, 255), (90, 96, 110), 2)
    return c.picture()
