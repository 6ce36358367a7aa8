"""Drawing helpers shared by all pictures: fonts, colours, a supersampled
canvas and a few shapes that several kinds of picture use."""

import math

from PIL import Image, ImageDraw, ImageFont


CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
LATIN_DIR = "/usr/share/fonts/truetype/dejavu/"
SUPERSAMPLE = 4
# Colours shared by many pictures.
FELT = (30, 96, 52)
FELT_BLUE = (28, 66, 120)
GOLD = (214, 176, 84)
GOLD_DARK = (140, 104, 40)
PANEL_TOP = (52, 58, 74)
PANEL_BOTTOM = (28, 31, 41)
FIELD = (14, 17, 24)
CAPTION = (236, 222, 170)
RED_SUIT = (200, 22, 40)
BLACK_SUIT = (24, 24, 28)
BLUE = (52, 100, 170)
GREEN = (44, 140, 70)
RED = (176, 50, 44)
ORANGE = (222, 128, 24)
TEAL = (28, 132, 150)
PURPLE = (104, 76, 160)
HOVER_TEXT = (255, 238, 130)
HOVER_RING = (255, 226, 110)
TITLE_BAR = (44, 68, 122)
DIALOG_TOP = (46, 62, 88)
DIALOG_BOTTOM = (24, 32, 48)
_fonts = {}


def font(kind, size):
    """kind: 'cjk', 'sans', 'sans-bold', 'cond-bold', 'serif-bold'."""
    key = (kind, size)
    if key not in _fonts:
        files = {
            "cjk": CJK_FONT,
            "sans": LATIN_DIR + "DejaVuSans.ttf",
            "sans-bold": LATIN_DIR + "DejaVuSans-Bold.ttf",
            "cond-bold": LATIN_DIR + "DejaVuSansCondensed-Bold.ttf",
            "serif-bold": LATIN_DIR + "DejaVuSerif-Bold.ttf",
        }
        _fonts[key] = ImageFont.truetype(files[kind], size)
    return _fonts[key]


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def lighter(c, t):
    return mix(c, (255, 255, 255), t)


def darker(c, t):
    return mix(c, (0, 0, 0), t)


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


class Canvas:
    """An RGBA picture drawn at `ss` times its size. Coordinates are in final
    pixels; a box is (left, top, right, bottom) with right and bottom
    exclusive, so (0, 0, w, h) is the whole picture."""

    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=SUPERSAMPLE):
        self.w, self.h, self.ss = w, h, ss
        self.im = Image.new("RGBA", (w * ss, h * ss), rgba(bg, bg[3] if len(bg) > 3 else 255))
        self.d = ImageDraw.Draw(self.im)

    def _p(self, v):
        return round(v * self.ss)

    def _box(self, b):
        x0, y0, x1, y1 = b
        return (self._p(x0), self._p(y0), self._p(x1) - 1, self._p(y1) - 1)

    def _pts(self, pts):
        return [(self._p(x), self._p(y)) for x, y in pts]

    def _draw(self, colours, paint):
        """Runs paint(draw). A colour that is not fully opaque is drawn on a
        layer and laid over, since ImageDraw replaces pixels, alpha and all."""
        if all(c is None or len(c) == 3 or c[3] == 255 for c in colours):
            paint(self.d)
            return
        layer = Image.new("RGBA", self.im.size, (0, 0, 0, 0))
        paint(ImageDraw.Draw(layer))
        self.im.alpha_composite(layer)

    @staticmethod
    def _ink(c):
        return rgba(c) if c is not None and len(c) == 3 else c

    def rect(self, b, fill=None, outline=None, width=1, r=0):
        fill, outline = self._ink(fill), self._ink(outline)
        if r > 0:
            self._draw((fill, outline), lambda d: d.rounded_rectangle(
                self._box(b), self._p(r), fill=fill, outline=outline, width=self._p(width)))
        else:
            self._draw((fill, outline), lambda d: d.rectangle(
                self._box(b), fill=fill, outline=outline, width=self._p(width)))

    def gradient(self, b, top, bottom, r=0, outline=None, width=1, horizontal=False):
        """A box filled with a linear gradient (top to bottom, or left to right)."""
        x0, y0, x1, y1 = self._box(b)
        w, h = x1 - x0 + 1, y1 - y0 + 1
        ramp = Image.linear_gradient("L")
        if horizontal:
            ramp = ramp.rotate(90, expand=True).transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        ramp = ramp.resize((w, h), Image.Resampling.BILINEAR)
        fill = Image.composite(Image.new("RGBA", (w, h), rgba(bottom)),
                               Image.new("RGBA", (w, h), rgba(top)), ramp)
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), self._p(r), fill=255)
        self.im.paste(fill, (x0, y0), mask)
        if outline:
            self.rect(b, outline=outline, width=width, r=r)

    def ellipse(self, b, fill=None, outline=None, width=1):
        fill, outline = self._ink(fill), self._ink(outline)
        self._draw((fill, outline), lambda d: d.ellipse(
            self._box(b), fill=fill, outline=outline, width=self._p(width)))

    def circle(self, cx, cy, r, fill=None, outline=None, width=1):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def polygon(self, pts, fill=None, outline=None, width=1):
        fill = self._ink(fill)
        self._draw((fill,), lambda d: d.polygon(self._pts(pts), fill=fill))
        if outline:
            self.line(list(pts) + [pts[0]], outline, width)

    def line(self, pts, fill, width=1):
        fill = self._ink(fill)
        self._draw((fill,), lambda d: d.line(self._pts(pts), fill=fill, width=max(1, self._p(width)),
                                             joint="curve"))

    def arc(self, b, start, end, fill, width=1):
        fill = self._ink(fill)
        self._draw((fill,), lambda d: d.arc(self._box(b), start, end, fill=fill, width=self._p(width)))

    def pieslice(self, b, start, end, fill):
        fill = self._ink(fill)
        self._draw((fill,), lambda d: d.pieslice(self._box(b), start, end, fill=fill))

    def text(self, xy, s, kind, size, fill, anchor="mm", stroke=0, stroke_fill=None):
        f = font(kind, self._p(size))
        fill, stroke_fill = self._ink(fill), self._ink(stroke_fill)
        self._draw((fill, stroke_fill), lambda d: d.text(
            (self._p(xy[0]), self._p(xy[1])), s, font=f, fill=fill, anchor=anchor,
            stroke_width=self._p(stroke), stroke_fill=stroke_fill))

    def text_width(self, s, kind, size):
        f = font(kind, self._p(size))
        b = self.d.textbbox((0, 0), s, font=f)
        return (b[2] - b[0]) / self.ss

    def layer(self):
        """A transparent canvas of the same size, to draw on and compose."""
        return Canvas(self.w, self.h, ss=self.ss)

    def compose(self, other, rotate180=False):
        im = other.im.rotate(180) if rotate180 else other.im
        self.im.alpha_composite(im)

    def paste_picture(self, pic, x, y):
        """Pastes a finished (final-size) picture, scaled up to this canvas."""
        big = pic.resize((pic.width * self.ss, pic.height * self.ss), Image.Resampling.NEAREST)
        self.im.alpha_composite(big, (self._p(x), self._p(y)))

    def mask_to(self, mask_canvas):
        """Keeps only what lies inside the opaque part of mask_canvas."""
        a = Image.composite(self.im.getchannel("A"), Image.new("L", self.im.size, 0),
                            mask_canvas.im.getchannel("A"))
        self.im.putalpha(a)

    def picture(self):
        return self.im.resize((self.w, self.h), Image.Resampling.BOX)


def caption(c, box, s, size, fill=(255, 255, 255), stroke=1, stroke_fill=(0, 0, 0), kind="cjk",
            dy=0):
    x0, y0, x1, y1 = box
    c.text(((x0 + x1) / 2, (y0 + y1) / 2 + dy), s, kind, size, fill, "mm", stroke,
           stroke_fill if stroke else None)


def fit_size(c, s, kind, size, width):
    """The largest font size up to `size` at which s fits in width."""
    while size > 6 and c.text_width(s, kind, size) > width:
        size -= 0.5
    return size


def star(c, cx, cy, r, fill, outline=None):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, fill, outline, 0.5 if outline else 1)


def bubble_shape(c, body, tail, fill, outline, width=2):
    """A rounded speech bubble: body box and a tail triangle whose base lies
    inside the body, outlined `width` wide all round."""
    x0, y0, x1, y1 = body
    r = min(x1 - x0, y1 - y0) * 0.32
    c.rect(body, fill=outline, r=r)
    c.polygon(tail, outline)
    c.rect((x0 + width, y0 + width, x1 - width, y1 - width), fill=fill, r=r - width)
    # the tail's inside: the triangle moved in by `width` from every side
    (ax, ay), (bx, by), (qx, qy) = tail
    sides = [math.dist(tail[1], tail[2]), math.dist(tail[0], tail[2]), math.dist(tail[0], tail[1])]
    per = sum(sides)
    ix = (sides[0] * ax + sides[1] * bx + sides[2] * qx) / per
    iy = (sides[0] * ay + sides[1] * by + sides[2] * qy) / per
    area = abs((bx - ax) * (qy - ay) - (qx - ax) * (by - ay)) / 2
    k = 1 - width / (2 * area / per)
    c.polygon([(ix + (x - ix) * k, iy + (y - iy) * k) for x, y in tail], fill)


def well(c, box, r=3):
    """A dark recessed field with a light lower edge."""
    x0, y0, x1, y1 = box
    c.rect((x0, y0, x1, y1), fill=(70, 78, 96), r=r)
    c.rect((x0, y0, x1, y1 - 1), fill=(6, 8, 12), r=r)
    c.rect((x0 + 1, y0 + 1, x1 - 1, y1 - 1), fill=FIELD, r=max(0, r - 1))


def avatar_frame(c, box):
    x0, y0, x1, y1 = box
    c.rect(box, fill=GOLD_DARK, r=4)
    c.rect((x0 + 1, y0 + 1, x1 - 1, y1 - 1), fill=GOLD, r=3)
    c.rect((x0 + 3, y0 + 3, x1 - 3, y1 - 3), fill=FIELD, r=2)
