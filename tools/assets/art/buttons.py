"""Picture buttons: toolbar, dialog, play bar, phrase and warehouse buttons
in their normal, hover and disabled looks."""

from .draw import (BLUE, FELT, FELT_BLUE, GOLD, GREEN, HOVER_RING, HOVER_TEXT, ORANGE, PURPLE, RED, TEAL,
                   Canvas, caption, darker, fit_size, lighter)


def button(w, h, label, base, state="normal", size=None, icon=None):
    """A rounded, lit-from-above button. state: normal, hover, disabled."""
    c = Canvas(w, h)
    r = min(h * 0.3, 8)
    if state == "disabled":
        base = (120, 122, 126)
        text, stroke = (196, 198, 202), (84, 86, 90)
    elif state == "hover":
        text, stroke = HOVER_TEXT, darker(base, 0.65)
        base = lighter(base, 0.22)
    else:
        text, stroke = (255, 255, 255), darker(base, 0.55)
    c.rect((0, 0, w, h), fill=darker(base, 0.55), r=r)
    c.gradient((1, 1, w - 1, h - 1), lighter(base, 0.3), darker(base, 0.12), r=r - 1)
    gloss = c.layer()
    gloss.rect((2, 1.5, w - 2, h * 0.5), fill=(255, 255, 255, 52 if state != "disabled" else 30),
               r=r - 1.5)
    c.compose(gloss)
    if state == "hover":
        c.rect((0.5, 0.5, w - 0.5, h - 0.5), outline=HOVER_RING, width=1.4, r=r)
    size = size or min(h * 0.56, 17)
    x0 = 0
    if icon:
        icon(c, h * 0.55, h / 2, h * 0.62, text)
        x0 = h * 0.85
    size = fit_size(c, label, "cjk", size, w - x0 - 6)
    caption(c, (x0, 0, w, h), label, size, text, stroke=max(0.8, size / 14), stroke_fill=stroke, dy=0.5)
    return c.picture()


TOOLBAR = [  # (caption, colour) in the order of the toolbar pairs 150/151 .. 168/169
    ("发送", BLUE), ("聊天", BLUE), ("开始", GREEN), ("继续", GREEN), ("设置", BLUE),
    ("隐藏", BLUE), ("战绩", BLUE), ("英雄榜", BLUE), ("规则", BLUE), ("退出", RED),
]


def toolbar_pictures():
    out = {}
    for k, (label, base) in enumerate(TOOLBAR):
        w, h = (48, 30) if k == 0 else (55, 31)
        out[150 + 2 * k] = button(w, h, label, base)
        out[151 + 2 * k] = button(w, h, label, base, "hover")
        if k > 0:  # the small set starts with the chat pair
            out[281 + 2 * k] = button(43, 24, label, base)
            out[282 + 2 * k] = button(43, 24, label, base, "hover")
    return out


def swatch(colour):
    def draw(c, cx, cy, s, _text):
        c.rect((cx - s / 2, cy - s / 2.6, cx + s / 2, cy + s / 2.6), fill=colour,
               outline=(255, 255, 255), width=1, r=2)
    return draw


def dialog_pictures():
    out = {}
    for i, (label, base) in enumerate((("确定", GREEN), ("取消", RED))):
        out[170 + 2 * i] = button(70, 29, label, base)
        out[171 + 2 * i] = button(70, 29, label, base, "hover")
    out[174] = button(64, 26, "关闭", RED)
    out[175] = button(64, 26, "开启", GREEN)
    out[176] = button(64, 26, "蓝底", BLUE, icon=swatch(FELT_BLUE))
    out[177] = button(64, 26, "绿底", GREEN, icon=swatch(FELT))
    return out


def play_bar_pictures():
    out = {}
    for i, (label, base) in enumerate((("出牌", ORANGE), ("提示", TEAL), ("过", RED))):
        for j, state in enumerate(("normal", "hover", "disabled")):
            out[178 + 3 * i + j] = button(66, 38, label, base, state, size=20)
    for i, label in enumerate(("排序", "上一轮", "恢复")):
        out[187 + 2 * i] = button(62, 25, label, PURPLE, size=15)
        out[188 + 2 * i] = button(62, 25, label, PURPLE, "disabled", size=15)
    return out


def phrase_button(label, state):
    return button(57, 13, label, TEAL, state, size=10.5)


def phrase_pictures():
    return {100: phrase_button("短语1", "normal"), 101: phrase_button("短语2", "normal"),
            102: phrase_button("短语1", "hover"), 103: phrase_button("短语2", "hover")}


def chest_icon(c, cx, cy, s, _text):
    c.rect((cx - s / 2, cy - s * 0.1, cx + s / 2, cy + s * 0.42), fill=(150, 90, 30),
           outline=(70, 40, 10), width=0.8, r=1)
    c.rect((cx - s / 2, cy - s * 0.42, cx + s / 2, cy - s * 0.05), fill=(190, 120, 40),
           outline=(70, 40, 10), width=0.8, r=s * 0.2)
    c.rect((cx - s * 0.1, cy - s * 0.2, cx + s * 0.1, cy + s * 0.1), fill=GOLD)


def store_pictures():
    return {400: button(55, 31, "仓库", (150, 96, 40), icon=chest_icon),
            401: button(55, 31, "仓库", (150, 96, 40), "hover", icon=chest_icon)}
