"""Main menu sprites: the fortune wheel (sectors, pointer, hub, stand), prize and pack icons, the
daily reward calendar's cards and marks, the shop's sandbox items and the menu's round icons."""
import math
import sys
from svgkit import OUT, R, C, E, P, PG, write, star_points

# Prize ids 1 ... 8 clockwise from the top, as the wheel's sector colliders are tagged.
SECTOR_COLOURS = ["#ffc933", "#b56cff", "#ff8a3d", "#3fb6ff", "#54d66a", "#ff5a7a", "#2fd3c4", "#aab3d6"]


def polar(cx, cy, r, deg):
    """A point at `deg` degrees counter-clockwise from +x (y up), in SVG's y-down space."""
    a = math.radians(deg)
    return round(cx + r * math.cos(a), 2), round(cy - r * math.sin(a), 2)


def wedge(cx, cy, r, a0, a1, **kw):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    # From a0 down to a1 runs clockwise on screen, SVG's positive sweep.
    return P(f"M {cx} {cy} L {x0} {y0} A {r} {r} 0 0 1 {x1} {y1} Z", **kw)


def wheel(root):
    cx = cy = 260
    b = C(cx, cy + 6, 252, fill="#13182e", stroke=None, op=0.35)
    b += C(cx, cy, 250, fill="#7b3fe4", stroke=OUT, sw=6)
    b += C(cx, cy, 236, fill="#9b66ff", stroke=None)
    for k in range(8):
        centre = 90 - 45 * k
        b += wedge(cx, cy, 222, centre + 22.5, centre - 22.5, fill=SECTOR_COLOURS[k], stroke=None)
        # A lighter band near the rim gives each sector some depth.
        b += wedge(cx, cy, 222, centre + 22.5, centre - 22.5, fill="#ffffff", stroke=None, op=0.18)
        b += wedge(cx, cy, 190, centre + 22.5, centre - 22.5, fill=SECTOR_COLOURS[k], stroke=None)
    for k in range(8):
        x, y = polar(cx, cy, 222, 90 - 45 * k + 22.5)
        b += P(f"M {cx} {cy} L {x} {y}", stroke=OUT, sw=5)
    b += C(cx, cy, 222, stroke=OUT, sw=5)
    for k in range(16):
        x, y = polar(cx, cy, 243, 90 - 22.5 * k + 11.25)
        b += C(x, y, 7, fill="#fff3a8" if k % 2 else "#ffd84a", stroke=OUT, sw=2.5)
    write(root, "menu/wheel.svg", 520, 520, b)


def wheel_pointer(root):
    b = P("M 40 98 L 14 44 A 28 28 0 1 1 66 44 Z", fill="#ff4d5e", stroke=OUT, sw=5)
    b += C(40, 34, 12, fill="#ffffff", stroke=OUT, sw=4)
    b += P("M 20 26 A 22 22 0 0 1 34 12", stroke="#ffb0b8", sw=5)
    write(root, "menu/wheel_pointer.svg", 80, 104, b)


def wheel_hub(root):
    b = C(70, 74, 60, fill="#13182e", stroke=None, op=0.3)
    b += C(70, 70, 60, fill="#ffc933", stroke=OUT, sw=6)
    b += C(66, 64, 46, fill="#ffd95a", stroke=None)
    b += C(70, 70, 44, stroke="#e09a1a", sw=4)
    b += PG(star_points(70, 72, 28, 12), fill="#fff6c8", stroke="#e09a1a", sw=3)
    b += P("M 28 52 A 44 44 0 0 1 52 28", stroke="#ffffff", sw=6, op=0.8)
    write(root, "menu/wheel_hub.svg", 140, 140, b)


def wheel_stand(root):
    b = PG([(120, 10), (180, 10), (240, 170), (60, 170)], fill="#5a2fb8", stroke=OUT, sw=6)
    b += PG([(132, 18), (150, 18), (190, 160), (160, 160)], fill="#7b4fe0", stroke=None, op=0.8)
    b += R(20, 160, 260, 34, rx=14, fill="#7b3fe4", stroke=OUT, sw=6)
    b += R(34, 166, 232, 8, rx=4, fill="#b79cff", stroke=None, op=0.8)
    write(root, "menu/wheel_stand.svg", 300, 200, b)


def coin_at(cx, cy, r=22):
    b = C(cx, cy, r, fill="#ffc933", stroke=OUT, sw=4)
    b += C(cx, cy - 1, r * 0.66, fill="#ffd95a", stroke="#e09a1a", sw=3)
    b += PG(star_points(cx, cy - 0.5, r * 0.38, r * 0.17), fill="#fff0a8", stroke="#e09a1a", sw=2)
    return b


def coin_edge(cx, cy, w=48):
    """A coin seen from the side, for stacks."""
    return R(cx - w / 2, cy - 7, w, 14, rx=7, fill="#ffc933", stroke=OUT, sw=4) + \
        R(cx - w / 2 + 6, cy - 3, w - 12, 4, rx=2, fill="#fff0a8", stroke=None, op=0.8)


def stack(cx, base, n):
    return "".join(coin_edge(cx, base - 12 * i) for i in range(n))


def coins_small(root):
    b = stack(48, 104, 3) + coin_at(82, 78, 24)
    write(root, "menu/coins_small.svg", 128, 128, b)


def coins_medium(root):
    b = stack(36, 108, 4) + stack(80, 108, 2) + coin_at(90, 62, 22) + coin_at(52, 40, 24)
    write(root, "menu/coins_medium.svg", 128, 128, b)


def coins_sack(root):
    b = P("M 34 56 Q 14 118 64 120 Q 114 118 94 56 Z", fill="#c98a4a", stroke=OUT, sw=5)
    b += P("M 40 62 Q 26 108 56 112", stroke="#e5b27a", sw=6, op=0.8)
    b += P("M 42 56 Q 64 40 86 56", fill="#a86a32", stroke=OUT, sw=5)
    b += R(44, 46, 40, 12, rx=6, fill="#7a4a22", stroke=OUT, sw=4)
    b += coin_at(64, 30, 20) + coin_at(38, 36, 16) + coin_at(92, 38, 16)
    b += coin_at(64, 90, 18)
    write(root, "menu/coins_sack.svg", 128, 128, b)


def chest(root):
    b = R(14, 56, 100, 60, rx=8, fill="#b8733a", stroke=OUT, sw=5)
    b += R(14, 56, 100, 14, rx=4, fill="#8f5526", stroke=OUT, sw=4)
    b += coin_at(40, 46, 16) + coin_at(64, 40, 18) + coin_at(88, 46, 16)
    b += P("M 14 56 Q 64 10 114 56", fill="#c98a4a", stroke=OUT, sw=5)
    b += R(56, 64, 16, 22, rx=4, fill="#ffc933", stroke=OUT, sw=4)
    b += R(30, 76, 6, 36, rx=3, fill="#ffc933", stroke=None) + R(92, 76, 6, 36, rx=3, fill="#ffc933", stroke=None)
    write(root, "menu/coins_chest.svg", 128, 128, b)


def crystal_shape(ox, oy, s):
    pts = [(18, 8), (46, 8), (59, 25), (32, 58), (5, 25)]
    q = lambda p: (round(ox + p[0] * s, 2), round(oy + p[1] * s, 2))
    b = PG([q(p) for p in pts], fill="#5b7cff", stroke=None)
    b += PG([q((18, 8)), q((5, 25)), q((32, 58))], fill="#7fb8ff", stroke=None)
    b += PG([q((24, 8)), q((40, 8)), q((44, 25)), q((20, 25))], fill="#c7f0ff", stroke=None, op=0.85)
    b += PG([q((44, 25)), q((59, 25)), q((32, 58))], fill="#6a35d6", stroke=None)
    b += PG([q(p) for p in pts], stroke=OUT, sw=4)
    return b


def crystals_pile(root):
    b = crystal_shape(4, 52, 1.0) + crystal_shape(64, 56, 0.95) + crystal_shape(26, 8, 1.25)
    write(root, "menu/crystals_pile.svg", 128, 128, b)


def badge(fill, ring):
    b = PG(star_points(64, 66, 60, 48, n=12, rot=-90), fill=ring, stroke=OUT, sw=5)
    b += C(64, 66, 42, fill=fill, stroke=OUT, sw=4)
    return b


def prize_character(root):
    b = badge("#b56cff", "#ffd84a")
    b += R(48, 80, 32, 26, rx=10, fill="#ffcf3a", stroke=OUT, sw=4)
    b += C(64, 60, 20, fill="#ffcf3a", stroke=OUT, sw=4)
    b += C(57, 58, 3, fill=OUT, stroke=None) + C(71, 58, 3, fill=OUT, stroke=None)
    b += P("M 57 68 Q 64 73 71 68", stroke=OUT, sw=3)
    b += PG(star_points(96, 30, 16, 7), fill="#fff6c8", stroke=OUT, sw=3)
    write(root, "menu/prize_character.svg", 128, 128, b)


def prize_gift(root):
    b = badge("#ff5a7a", "#ffd84a")
    b += R(38, 58, 52, 40, rx=6, fill="#3fb6ff", stroke=OUT, sw=4)
    b += R(34, 48, 60, 14, rx=5, fill="#5cc6ff", stroke=OUT, sw=4)
    b += R(58, 48, 12, 50, fill="#ffd84a", stroke=OUT, sw=3)
    b += P("M 64 48 Q 44 26 46 44 Z M 64 48 Q 84 26 82 44 Z", fill="#ffd84a", stroke=OUT, sw=3)
    write(root, "menu/prize_gift.svg", 128, 128, b)


def prize_none(root):
    b = C(64, 66, 50, fill="#c9cfe6", stroke=OUT, sw=5)
    b += C(48, 58, 6, fill=OUT, stroke=None) + C(80, 58, 6, fill=OUT, stroke=None)
    b += P("M 44 90 Q 64 74 84 90", stroke=OUT, sw=5)
    b += P("M 30 48 A 40 40 0 0 1 54 24", stroke="#ffffff", sw=6, op=0.8)
    write(root, "menu/prize_none.svg", 128, 128, b)


def day_card(root):
    b = R(6, 10, 148, 184, rx=20, fill="#c9b79a", stroke=None)
    b += R(6, 6, 148, 182, rx=20, fill="#fff8ec", stroke=OUT, sw=5)
    b += P("M 6 56 L 6 26 Q 6 6 26 6 L 134 6 Q 154 6 154 26 L 154 56 Z", fill="#ff5a5f", stroke=OUT, sw=5)
    b += R(20, 14, 120, 8, rx=4, fill="#ffb0b0", stroke=None, op=0.7)
    for x in (46, 114):
        b += R(x - 6, 0, 12, 24, rx=6, fill="#d9deef", stroke=OUT, sw=3)
    write(root, "menu/day_card.svg", 160, 200, b)


def day_claimed(root):
    b = C(48, 50, 40, fill="#2fa84a", stroke=None, op=0.4)
    b += C(48, 48, 40, fill="#53d769", stroke=OUT, sw=5)
    b += P("M 28 50 L 42 64 L 70 34", stroke="#ffffff", sw=10)
    b += P("M 28 50 L 42 64 L 70 34", stroke=OUT, sw=2.5, op=0.25)
    write(root, "menu/day_claimed.svg", 96, 96, b)


def car(root):
    b = R(12, 40, 136, 40, rx=12, fill="#54d66a", stroke=OUT, sw=5)
    b += P("M 40 40 L 52 16 L 112 16 L 122 40 Z", fill="#54d66a", stroke=OUT, sw=5)
    b += P("M 58 22 L 80 22 L 80 38 L 50 38 Z", fill="#c7f0ff", stroke=OUT, sw=3)
    b += P("M 88 22 L 108 22 L 116 38 L 88 38 Z", fill="#c7f0ff", stroke=OUT, sw=3)
    b += R(140, 50, 10, 12, rx=3, fill="#ffd84a", stroke=OUT, sw=3)
    b += R(20, 46, 110, 6, rx=3, fill="#a4f0b0", stroke=None, op=0.8)
    for x in (40, 120):
        b += C(x, 86, 18, fill="#2b3050", stroke=OUT, sw=5)
        b += C(x, 86, 8, fill="#aab3d6", stroke=OUT, sw=3)
    write(root, "menu/item_jeep.svg", 160, 110, b)


def monster_truck(root):
    b = R(34, 60, 92, 14, rx=5, fill="#2b3050", stroke=OUT, sw=4)
    b += P("M 10 58 L 10 36 L 84 36 L 94 14 L 136 14 L 150 38 L 150 58 Z", fill="#ff5a5f", stroke=OUT, sw=5)
    b += P("M 100 20 L 130 20 L 140 36 L 100 36 Z", fill="#c7f0ff", stroke=OUT, sw=3)
    b += R(16, 42, 60, 6, rx=3, fill="#ffb0b0", stroke=None, op=0.8)
    b += PG(star_points(50, 48, 9, 4), fill="#ffd84a", stroke=OUT, sw=2)
    for x in (38, 122):
        b += C(x, 94, 28, fill="#2b3050", stroke=OUT, sw=5)
        b += C(x, 94, 12, fill="#aab3d6", stroke=OUT, sw=3)
        for k in range(6):
            a = math.radians(k * 60)
            b += P(f"M {x + 20 * math.cos(a):.1f} {94 + 20 * math.sin(a):.1f} L {x + 28 * math.cos(a):.1f} {94 + 28 * math.sin(a):.1f}",
                   stroke="#5a6288", sw=4)
    write(root, "menu/item_truck.svg", 160, 126, b)


def icon_shop(root):
    b = P("M 20 40 L 108 40 L 100 112 L 28 112 Z", fill="#ff8a3d", stroke=OUT, sw=5)
    b += P("M 44 40 Q 44 12 64 12 Q 84 12 84 40", stroke=OUT, sw=6)
    b += R(30, 50, 68, 10, rx=5, fill="#ffc08a", stroke=None, op=0.8)
    b += coin_at(64, 80, 18)
    write(root, "menu/icon_shop.svg", 128, 128, b)


def icon_wheel(root):
    cx = cy = 66
    b = C(cx, cy, 50, fill="#7b3fe4", stroke=OUT, sw=5)
    for k in range(8):
        centre = 90 - 45 * k
        b += wedge(cx, cy, 40, centre + 22.5, centre - 22.5, fill=SECTOR_COLOURS[k], stroke=OUT, sw=3)
    b += C(cx, cy, 10, fill="#ffc933", stroke=OUT, sw=3)
    b += P("M 66 30 L 56 8 L 76 8 Z", fill="#ff4d5e", stroke=OUT, sw=4)
    write(root, "menu/icon_wheel.svg", 128, 128, b)


def icon_calendar(root):
    b = R(14, 24, 100, 92, rx=14, fill="#fff8ec", stroke=OUT, sw=5)
    b += P("M 14 52 L 14 38 Q 14 24 28 24 L 100 24 Q 114 24 114 38 L 114 52 Z", fill="#ff5a5f", stroke=OUT, sw=5)
    for x in (40, 88):
        b += R(x - 5, 12, 10, 22, rx=5, fill="#d9deef", stroke=OUT, sw=3)
    b += PG(star_points(64, 84, 22, 10), fill="#ffd84a", stroke=OUT, sw=3.5)
    write(root, "menu/icon_calendar.svg", 128, 128, b)


def icon_clock(root):
    b = C(32, 33, 26, fill="#fff8ec", stroke=OUT, sw=4)
    b += C(32, 33, 3, fill=OUT, stroke=None)
    b += P("M 32 33 L 32 17 M 32 33 L 43 39", stroke=OUT, sw=4)
    b += R(26, 2, 12, 6, rx=3, fill="#ff5a5f", stroke=OUT, sw=3)
    write(root, "menu/icon_clock.svg", 64, 64, b)


def icon_globe(root):
    b = C(32, 32, 26, fill="#3fb6ff", stroke=OUT, sw=4)
    b += P("M 14 22 Q 22 30 20 38 Q 26 44 24 52 M 40 10 Q 36 20 44 24 Q 52 26 54 36 Q 46 44 48 54", stroke="#54d66a", sw=6)
    b += E(32, 32, 12, 26, stroke=OUT, sw=2.5, op=0.5)
    b += P("M 6 32 L 58 32", stroke=OUT, sw=2.5, op=0.5)
    b += C(32, 32, 26, stroke=OUT, sw=4)
    write(root, "menu/icon_globe.svg", 64, 64, b)


def main(root):
    wheel(root)
    wheel_pointer(root)
    wheel_hub(root)
    wheel_stand(root)
    coins_small(root)
    coins_medium(root)
    coins_sack(root)
    chest(root)
    crystals_pile(root)
    prize_character(root)
    prize_gift(root)
    prize_none(root)
    day_card(root)
    day_claimed(root)
    car(root)
    monster_truck(root)
    icon_shop(root)
    icon_wheel(root)
    icon_calendar(root)
    icon_clock(root)
    icon_globe(root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
