#!/usr/bin/python3
"""Draws every picture of the client.

Writes assets/pictures/<id>.gif (the pictures the program loads by resource
id), assets/form/<id>-<name>.gif (the pictures its windows hold themselves,
ids as in src/platform/form_pictures.h) and docs/assets-sheet.png (all of
them on one sheet, for review).

Everything is drawn with Pillow at a multiple of the final size and reduced,
so edges come out smooth; the output depends on nothing but this code and the
fonts, so running it twice gives the same bytes.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw  # noqa: E402

from art.buttons import (BLUE, GREEN, button, dialog_pictures, phrase_pictures, play_bar_pictures,  # noqa: E402
                         store_pictures, toolbar_pictures)
from art.cards import card_pictures, wild_frame  # noqa: E402
from art.dialogs import (exit_background, hero_background, info_background, invalid_play_background,  # noqa: E402
                         note_icon, phrase_background, score_background, settings_background, settings_item,
                         speak_box, speaker_icon, table_icon, talk_background)
from art.draw import DIALOG_BOTTOM, FELT, PANEL_BOTTOM, TITLE_BAR, font, rgba  # noqa: E402
from art.faces import face_pictures  # noqa: E402
from art.marks import mark_pictures  # noqa: E402
from art.table import (bottom_panel, clock, hand_cursor, location_panel, mascot, seat_frame,  # noqa: E402
                       shuffle_bar, skin, table_felt, title_button, top_panel, wealth_badge, window_icon)

ROOT = Path(__file__).resolve().parents[2]
PICTURES_DIR = ROOT / "assets" / "pictures"
FORM_DIR = ROOT / "assets" / "form"
SHEET_PATH = ROOT / "docs" / "assets-sheet.png"


def to_gif_image(pic, matte=None):
    """Palette picture with index 255 as the transparent colour (alpha < 128).
    Half-covered edge pixels are blended over `matte` (the colour the picture
    is mostly seen on) so they don't fringe."""
    pic = pic.convert("RGBA")
    alpha = pic.getchannel("A")
    if matte is not None:
        under = Image.new("RGBA", pic.size, rgba(matte))
        rgb = Image.alpha_composite(under, pic).convert("RGB")
    else:
        rgb = pic.convert("RGB")
    opaque = alpha.point(lambda v: 255 if v >= 128 else 0)
    colours = rgb.getcolors(255)
    if colours is None:
        pal = rgb.quantize(255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    else:
        exact = Image.new("P", (1, 1))
        flat = [v for _, c in sorted(colours, key=lambda e: e[1]) for v in c]
        exact.putpalette(flat + [0] * (768 - len(flat)))
        pal = rgb.quantize(palette=exact, dither=Image.Dither.NONE)
    palette = pal.getpalette()[:765] + [255, 0, 255]
    palette += [0] * (768 - len(palette))
    pal.putpalette(palette)
    transparent = opaque.getextrema()[0] == 0
    if transparent:
        pal.paste(255, mask=opaque.point(lambda v: 255 - v))
    return pal, transparent


def save_gif(pic, path, matte=None):
    pal, transparent = to_gif_image(pic, matte)
    path.parent.mkdir(parents=True, exist_ok=True)
    extra = {"transparency": 255} if transparent else {}
    pal.save(path, "GIF", **extra)
    # Read it back: what was saved must be what was drawn.
    back = Image.open(path).convert("RGBA")
    want = pal.convert("RGBA")
    if transparent:
        want.putalpha(Image.frombytes("L", pal.size, bytes(0 if v == 255 else 255 for v in pal.tobytes())))
    def visible(im):
        return [p if p[3] else (0, 0, 0, 0) for p in im.getdata()]
    if visible(back) != visible(want):
        raise SystemExit(f"{path}: GIF does not read back as drawn")
    return back


def form_pictures(phrase1, phrase2):
    """{id: (name, picture)}: the pictures the windows hold themselves."""
    return {
        1: ("table-green", table_felt(1024, 768, (48, 128, 72), (16, 70, 36))),
        2: ("table-blue", table_felt(1024, 768, (50, 96, 160), (14, 40, 90))),
        3: ("table-small", table_felt(800, 600, (48, 128, 72), (16, 70, 36))),
        10: ("top-panel", top_panel()),
        11: ("bottom-panel", bottom_panel()),
        12: ("seat-frame", seat_frame()),
        13: ("location-panel", location_panel(phrase1, phrase2)),
        14: ("clock", clock()),
        15: ("wild-frame", wild_frame()),
        16: ("wealth-badge", wealth_badge()),
        17: ("mascot", mascot()),
        18: ("shuffle-bar", shuffle_bar()),
        19: ("hand-cursor", hand_cursor()),
        20: ("skin", skin()),
        21: ("window-icon", window_icon()),
        22: ("close-normal", title_button("close", "normal")),
        23: ("close-hover", title_button("close", "hover")),
        24: ("close-pressed", title_button("close", "pressed")),
        25: ("minimize-normal", title_button("min", "normal")),
        26: ("minimize-hover", title_button("min", "hover")),
        27: ("minimize-pressed", title_button("min", "pressed")),
        30: ("exit-background", exit_background()),
        31: ("talk-background", talk_background()),
        32: ("phrase-background", phrase_background()),
        33: ("settings-background", settings_background()),
        34: ("info-background", info_background()),
        35: ("score-background", score_background()),
        36: ("hero-background", hero_background()),
        37: ("invalid-play-background", invalid_play_background()),
        40: ("settings-music", settings_item("背景音乐", note_icon)),
        41: ("settings-system-sound", settings_item("系统声音", speaker_icon)),
        42: ("settings-function-sound", settings_item("功能声音", speaker_icon)),
        43: ("settings-table-colour", settings_item("牌桌颜色", table_icon)),
        44: ("back-to-lobby", button(70, 29, "返回大厅", GREEN)),
        45: ("view-table", button(70, 29, "查看牌局", BLUE)),
        50: ("speak-box-0", speak_box(0)),
        51: ("speak-box-1", speak_box(1)),
        52: ("speak-box-up", speak_box(2)),
        53: ("speak-box-5", speak_box(3)),
    }


def matte_for(pid):
    """The colour a picture is mostly seen on (for its soft edges)."""
    if 150 <= pid <= 169 or 283 <= pid <= 300 or pid in (400, 401, 100, 101, 102, 103):
        return PANEL_BOTTOM
    if 170 <= pid <= 177:
        return DIALOG_BOTTOM
    return FELT


FORM_MATTE = {22: TITLE_BAR, 23: TITLE_BAR, 24: TITLE_BAR, 25: TITLE_BAR, 26: TITLE_BAR, 27: TITLE_BAR,
              44: DIALOG_BOTTOM, 45: DIALOG_BOTTOM, 13: PANEL_BOTTOM, 14: PANEL_BOTTOM, 19: None,
              21: None, 35: DIALOG_BOTTOM, 36: DIALOG_BOTTOM, 37: (200, 200, 200)}


def resource_pictures():
    out = {}
    for part in (card_pictures(), toolbar_pictures(), dialog_pictures(), play_bar_pictures(),
                 phrase_pictures(), store_pictures(), face_pictures(), mark_pictures()):
        overlap = out.keys() & part.keys()
        if overlap:
            raise SystemExit(f"ids drawn twice: {sorted(overlap)}")
        out.update(part)
    return out


def checker(w, h, a=(92, 92, 96), b=(120, 120, 126), step=8):
    im = Image.new("RGBA", (w, h), rgba(a))
    d = ImageDraw.Draw(im)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, 2 * step):
            d.rectangle((x, y, x + step - 1, y + step - 1), fill=rgba(b))
    return im


def contact_sheet(sections, path):
    """All pictures by group, each over a checkerboard (transparency shows)
    with its id under it; pictures wider than 520 pixels at half size."""
    width, pad = 1640, 10
    label_font = font("sans", 12)
    head_font = font("cjk", 18)
    placed, x, y, row_h = [], pad, pad, 0
    for title, items in sections:
        if x > pad:
            x, y, row_h = pad, y + row_h + pad, 0
        placed.append(("title", title, (pad, y)))
        y += 28
        for label, pic in items:
            if pic.width > 520:
                pic = pic.resize((pic.width // 2, pic.height // 2), Image.Resampling.BOX)
                label += " (1/2)"
            cell_w = max(pic.width, round(label_font.getlength(label)) + 4)
            if x + cell_w > width - pad:
                x, y, row_h = pad, y + row_h + pad, 0
            placed.append(("pic", (label, pic), (x, y)))
            x += cell_w + pad
            row_h = max(row_h, pic.height + 16)
    height = y + row_h + pad
    sheet = Image.new("RGBA", (width, height), (44, 46, 52, 255))
    d = ImageDraw.Draw(sheet)
    for kind, what, (px, py) in placed:
        if kind == "title":
            d.text((px, py), what, font=head_font, fill=(240, 230, 190))
            continue
        label, pic = what
        sheet.alpha_composite(checker(pic.width, pic.height), (px, py))
        sheet.alpha_composite(pic.convert("RGBA"), (px, py))
        d.text((px, py + pic.height + 1), label, font=label_font, fill=(220, 220, 220))
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(path, optimize=True)


def main():
    for folder in (PICTURES_DIR, FORM_DIR):
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.glob("*.gif"):
            old.unlink()
    pictures = resource_pictures()
    saved = {}
    for pid in sorted(pictures):
        saved[pid] = save_gif(pictures[pid], PICTURES_DIR / f"{pid}.gif", matte_for(pid))
    forms = form_pictures(pictures[100], pictures[101])
    saved_forms = {}
    for fid in sorted(forms):
        name, pic = forms[fid]
        saved_forms[fid] = (name, save_gif(pic, FORM_DIR / f"{fid}-{name}.gif", FORM_MATTE.get(fid, FELT)))

    def group(lo, hi):
        return [(str(i), saved[i]) for i in sorted(saved) if lo <= i <= hi]

    sections = [
        ("Card faces 3..63 (92 x 122), back 18", group(3, 63)),
        ("Small card faces 301..354 (72 x 95)", group(301, 354)),
        ("Back fans 260..264, partner mark 1, pass 232/235/238", group(260, 264) + group(1, 1) +
         group(232, 238)),
        ("Toolbar 150..169, small toolbar 283..300", group(150, 169) + group(283, 300)),
        ("Dialog 170..177, play bar 178..192, phrase 100..103, warehouse 400/401",
         group(170, 192) + group(100, 103) + group(400, 401)),
        ("Avatars 240..259", group(240, 259)),
        ("Ready 280..282, places 360..365", group(280, 282) + group(360, 365)),
        ("Window pictures (FORM)", [(f"F{fid} {name}", pic) for fid, (name, pic) in saved_forms.items()]),
    ]
    contact_sheet(sections, SHEET_PATH)
    print(f"{len(saved)} pictures, {len(saved_forms)} window pictures")


if __name__ == "__main__":
    main()
