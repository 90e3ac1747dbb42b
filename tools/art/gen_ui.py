"""Interface sprites: currency, buttons, panels, slots, bars and icons."""
import math
import sys
from svgkit import OUT, R, C, E, P, PG, G, lin, rad, write, star_points


def coin(root):
    b = C(32, 32, 28, fill="#ffc933", stroke=OUT, sw=4)
    b += P("M 10 40 A 23 23 0 0 0 54 40", stroke="#e09a1a", sw=5)
    b += C(32, 31, 19, fill="#ffd95a", stroke="#e09a1a", sw=3)
    b += PG(star_points(32, 31.5, 11, 5), fill="#fff0a8", stroke="#e09a1a", sw=2.5)
    b += P("M 15 24 A 19 19 0 0 1 26 13", stroke="#ffffff", sw=4, op=0.8)
    write(root, "ui/coin.svg", 64, 64, b)


def crystal(root):
    defs = lin("cr", [(0, "#7fd3ff"), (0.5, "#5b7cff"), (1, "#8a3ff0")], 0, 0, 1, 1)
    outline = [(18, 8), (46, 8), (59, 25), (32, 58), (5, 25)]
    b = PG(outline, fill="url(#cr)", stroke=None)
    b += PG([(18, 8), (5, 25), (18, 25)], fill="#a9e6ff", stroke=None)
    b += PG([(24, 8), (40, 8), (44, 25), (20, 25)], fill="#c7f0ff", stroke=None, op=0.8)
    b += PG([(46, 8), (59, 25), (44, 25)], fill="#6b5ce8", stroke=None)
    b += PG([(44, 25), (59, 25), (32, 58)], fill="#6a35d6", stroke=None)
    b += PG([(5, 25), (20, 25), (32, 58)], fill="#7fb8ff", stroke=None, op=0.8)
    b += P("M 5 25 L 59 25 M 20 25 L 32 58 L 44 25 M 18 8 L 20 25 M 46 8 L 44 25", stroke=OUT, sw=2, op=0.35)
    b += PG(outline, stroke=OUT, sw=4)
    b += P("M 12 24 L 19 14", stroke="#ffffff", sw=3)
    write(root, "ui/crystal.svg", 64, 64, b, defs)


BUTTONS = {
    "green": ("#53d769", "#2fa84a", "#a4f0b0"),
    "orange": ("#ffaa33", "#e07a10", "#ffd699"),
    "blue": ("#3fa2ff", "#1f6fd1", "#a8d4ff"),
    "red": ("#ff5e5e", "#c93636", "#ffb0b0"),
}


def buttons(root):
    for name, (face, lip, hi) in BUTTONS.items():
        b = R(4, 12, 312, 80, rx=30, fill=lip, stroke=OUT, sw=5)
        b += R(4, 4, 312, 78, rx=30, fill=face, stroke=OUT, sw=5)
        b += R(22, 12, 276, 16, rx=8, fill=hi, stroke=None, op=0.75)
        b += R(30, 14, 40, 8, rx=4, fill="#ffffff", stroke=None, op=0.7)
        write(root, f"ui/button_{name}.svg", 320, 96, b)
    b = C(48, 51, 40, fill="#b8c2e3", stroke=OUT, sw=5)
    b += C(48, 45, 40, fill="#f4f6ff", stroke=OUT, sw=5)
    b += P("M 22 36 A 28 28 0 0 1 44 15", stroke="#ffffff", sw=6)
    write(root, "ui/button_round.svg", 96, 96, b)


def panel(root):
    b = R(4, 8, 632, 468, rx=32, fill="#c9b79a", stroke=None)
    b += R(4, 4, 632, 466, rx=32, fill="#fff8ec", stroke=OUT, sw=6)
    b += R(18, 18, 604, 438, rx=22, stroke="#ecdcc2", sw=4)
    write(root, "ui/panel.svg", 640, 480, b)


def slot(root):
    b = R(4, 4, 104, 104, rx=20, fill="#e4eaf8", stroke=OUT, sw=4)
    b += R(12, 12, 88, 88, rx=14, fill="#c9d3ee", stroke=None)
    b += R(12, 20, 88, 80, rx=14, fill="#d7def3", stroke=None)
    b += R(14, 88, 84, 6, rx=3, fill="#ffffff", stroke=None, op=0.5)
    write(root, "ui/slot.svg", 112, 112, b)


def highlight(root):
    b = R(8, 8, 96, 96, rx=22, stroke="#ffe14d", sw=14, op=0.3)
    b += R(8, 8, 96, 96, rx=22, stroke="#ffe14d", sw=9, op=0.55)
    b += R(8, 8, 96, 96, rx=22, stroke="#ffc61a", sw=5)
    b += R(8, 8, 96, 96, rx=22, stroke="#fff8c8", sw=1.8)
    write(root, "ui/highlight.svg", 112, 112, b)


def bar_back(root):
    b = R(3, 3, 394, 34, rx=17, fill="#2b3150", stroke=OUT, sw=4)
    b += R(9, 9, 382, 22, rx=11, fill="#171b30", stroke=None)
    b += R(12, 26, 376, 3, rx=1.5, fill="#3d4570", stroke=None)
    write(root, "ui/bar_back.svg", 400, 40, b)


HEART = "M 32 56 Q 8 40 6 25 Q 5 11 18 8 Q 28 7 32 17 Q 36 7 46 8 Q 59 11 58 25 Q 56 40 32 56 Z"


def heart(root):
    b = P(HEART, fill="#ff4d6d", stroke=OUT, sw=4)
    b += P("M 32 50 Q 50 38 54 25", stroke="#d92e50", sw=4)
    b += E(19, 20, 6, 4, fill="#ffffff", stroke=None, op=0.8, extra='transform="rotate(-30 19 20)"')
    write(root, "ui/heart.svg", 64, 64, b)


def arrow_v(x, y0, y1):
    # double-headed vertical arrow, outlined
    d = f"M {x} {y0 + 6} L {x} {y1 - 6}"
    heads = [(x - 8, y0 + 10), (x, y0), (x + 8, y0 + 10)], [(x - 8, y1 - 10), (x, y1), (x + 8, y1 - 10)]
    b = P(d, stroke=OUT, sw=10)
    for h in heads:
        b += PG(h, fill=OUT, stroke=OUT, sw=6)
    b += P(d, stroke="#ffffff", sw=4)
    for h in heads:
        b += PG(h, fill="#ffffff", stroke=None)
    return b


def icons(root):
    # gravity: apple with an up/down arrow
    b = P("M 26 22 Q 14 14 8 26 Q 3 42 14 54 Q 20 60 26 56 Q 32 60 38 54 Q 48 42 44 26 Q 38 14 26 22 Z",
          fill="#ff4d4d", stroke=OUT, sw=4)
    b += P("M 26 22 Q 26 14 30 8", stroke=OUT, sw=4)
    b += P("M 28 14 Q 36 6 42 12 Q 36 18 28 14 Z", fill="#5ccf5a", stroke=OUT, sw=3)
    b += E(15, 32, 3, 6, fill="#ffffff", stroke=None, op=0.75)
    b += arrow_v(54, 6, 58)
    write(root, "ui/icon_gravity.svg", 64, 64, b)

    # bin: the drag tool's delete
    b = R(12, 12, 40, 8, rx=3, fill="#c3cbe6", stroke=OUT, sw=3.5)
    b += R(25, 6, 14, 7, rx=3, fill="#c3cbe6", stroke=OUT, sw=3)
    b += P("M 15 20 L 19 57 L 45 57 L 49 20 Z", fill="#ff6b6b", stroke=OUT, sw=3.5)
    b += P("M 25 27 L 26 50 M 32 27 L 32 50 M 39 27 L 38 50", stroke="#ffffff", sw=3.5, op=0.85)
    write(root, "ui/icon_bin.svg", 64, 64, b)

    # drag hand (glove)
    b = ""
    for x, top in ((20, 12), (29, 6), (38, 9), (47, 16)):
        b += R(x - 4.5, top, 9, 30, rx=4.5, fill="#ffffff", stroke=OUT, sw=3.5)
    b += P("M 12 34 Q 6 28 10 24 Q 14 22 20 30 Z", fill="#ffffff", stroke=OUT, sw=3.5)
    b += P("M 14 30 L 52 30 L 52 42 Q 50 58 34 58 Q 18 58 14 44 Z", fill="#ffffff", stroke=OUT, sw=3.5)
    b += P("M 20 30 L 20 22 M 29 30 L 29 18 M 38 30 L 38 20 M 47 30 L 47 24", stroke="#ffffff", sw=5)
    b += P("M 24 46 Q 32 50 42 46", stroke="#c3cbe6", sw=3)
    write(root, "ui/icon_hand.svg", 64, 64, b)

    # restart: circular arrow
    arc = "M 50 22 A 20 20 0 1 0 53 38"
    b = P(arc, stroke=OUT, sw=14) + P(arc, stroke="#53d769", sw=7)
    head = [(40, 22), (58, 10), (57, 29)]
    b += PG(head, fill="#53d769", stroke=OUT, sw=4)
    write(root, "ui/icon_restart.svg", 64, 64, b)

    # home
    b = R(14, 30, 36, 28, rx=3, fill="#fff3d6", stroke=OUT, sw=4)
    b += R(27, 40, 11, 18, rx=2, fill="#3fa2ff", stroke=OUT, sw=3)
    b += R(40, 10, 8, 14, fill="#c93636", stroke=OUT, sw=3.5)
    b += PG([(6, 33), (32, 8), (58, 33)], fill="#ff5e5e", stroke=OUT, sw=4)
    b += P("M 16 28 L 32 13", stroke="#ffb0b0", sw=3)
    write(root, "ui/icon_home.svg", 64, 64, b)

    # padlock
    b = P("M 19 30 L 19 22 A 13 13 0 0 1 45 22 L 45 30", stroke=OUT, sw=12)
    b += P("M 19 30 L 19 22 A 13 13 0 0 1 45 22 L 45 30", stroke="#c3cbe6", sw=5)
    b += R(10, 28, 44, 30, rx=7, fill="#ffc933", stroke=OUT, sw=4)
    b += R(14, 32, 36, 5, rx=2.5, fill="#fff0a8", stroke=None)
    b += C(32, 42, 5, fill=OUT, stroke=None) + R(30, 44, 4, 9, rx=2, fill=OUT, stroke=None)
    write(root, "ui/icon_lock.svg", 64, 64, b)

    # video: film frame with play triangle
    b = R(5, 12, 54, 40, rx=7, fill="#8a4df0", stroke=OUT, sw=4)
    for x in (12, 22, 32, 42, 52):
        b += R(x - 2.5, 15, 5, 4, rx=1, fill="#1d2340", stroke=None)
        b += R(x - 2.5, 45, 5, 4, rx=1, fill="#1d2340", stroke=None)
    b += PG([(26, 23), (42, 32), (26, 41)], fill="#ffffff", stroke=OUT, sw=3)
    write(root, "ui/icon_video.svg", 64, 64, b)

    # weapons tab: two crossed knives
    def knife_icon(rot):
        k = P("M 1 32 Q 8 24 38 25 L 38 39 Q 14 39 1 32 Z", fill="#e4e9f2", stroke=OUT, sw=3.5)
        k += P("M 8 30 Q 20 28 34 28.5", stroke="#ffffff", sw=2)
        k += R(37, 21, 7, 22, rx=2.5, fill="#5b6480", stroke=OUT, sw=3)
        k += R(43, 26, 19, 12, rx=5, fill="#e0483f", stroke=OUT, sw=3.5)
        return G(k, transform=f"rotate({rot} 32 32)")
    write(root, "ui/icon_weapons.svg", 64, 64, knife_icon(45) + knife_icon(135))

    # guns tab: chunky pistol
    b = P("M 36 30 L 52 30 L 58 52 Q 58 56 54 56 L 44 56 Q 41 56 40 52 Z", fill="#c77a3a", stroke=OUT, sw=4)
    b += P("M 28 32 L 28 40 Q 28 44 32 44 L 38 44", stroke=OUT, sw=3.5)
    b += R(4, 14, 52, 18, rx=4, fill="#8f9bb6", stroke=OUT, sw=4)
    b += R(8, 17, 44, 4, rx=2, fill="#c6cfe2", stroke=None)
    b += R(2, 17, 6, 12, rx=2, fill="#2a304a", stroke=OUT, sw=3)
    write(root, "ui/icon_guns.svg", 64, 64, b)

    # bombs tab
    b = R(25, 12, 14, 10, rx=3, fill="#6c7896", stroke=OUT, sw=3.5)
    b += P("M 32 12 Q 32 5 42 6", stroke=OUT, sw=6) + P("M 32 12 Q 32 5 42 6", stroke="#e8c88e", sw=3)
    b += C(32, 38, 22, fill="#373d5c", stroke=OUT, sw=4)
    b += P("M 17 36 Q 18 25 29 22", stroke="#7d86ad", sw=5)
    b += PG(star_points(47, 7, 7, 3, n=6), fill="#ffc233", stroke="#ff6b2c", sw=2)
    write(root, "ui/icon_bombs.svg", 64, 64, b)


def win_ribbon(root):
    W, H = 560, 140
    # tails behind the band
    lt = [(6, 46), (104, 46), (104, 124), (6, 124), (34, 85)]
    rt = [(W - x, y) for x, y in lt]
    b = PG(lt, fill="#d93444", stroke=OUT, sw=5) + PG(rt, fill="#d93444", stroke=OUT, sw=5)
    b += PG([(84, 100), (104, 124), (104, 100)], fill="#8f1d2c", stroke=OUT, sw=4)
    b += PG([(W - 84, 100), (W - 104, 124), (W - 104, 100)], fill="#8f1d2c", stroke=OUT, sw=4)
    band = "M 84 24 Q 280 4 476 24 L 476 102 Q 280 82 84 102 Z"
    b += P(band, fill="#ff4d5e", stroke=OUT, sw=5)
    b += P("M 96 38 Q 280 19 464 38", stroke="#ff9aa4", sw=6)
    b += P("M 96 90 Q 280 71 464 90", stroke="#c92c3c", sw=4)
    b += P("M 100 31 Q 280 12 460 31 M 100 96 Q 280 77 460 96", stroke="#ffd23f", sw=3, op=0.9)
    write(root, "ui/win_ribbon.svg", W, H, b)


def star(root):
    pts = star_points(48, 52, 44, 20)
    b = PG(pts, fill="#ffc933", stroke=OUT, sw=6)
    # lower-right half in a shade, upper-left lit
    b += PG([(48, 52)] + pts[2:6], fill="#f0a417", stroke=None)
    b += PG(star_points(46, 50, 22, 10), fill="#ffe27a", stroke=None, op=0.9)
    b += PG(pts, stroke=OUT, sw=6)
    b += C(36, 36, 4, fill="#ffffff", stroke=None)
    write(root, "ui/star.svg", 96, 96, b)


def main(root):
    for f in (coin, crystal, buttons, panel, slot, highlight, bar_back, heart, icons, win_ribbon, star):
        f(root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
