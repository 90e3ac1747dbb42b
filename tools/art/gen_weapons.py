"""Weapon, projectile and effect sprites. Pointy / firing ends face -x."""
import math
import random
import sys
from svgkit import OUT, R, C, E, P, PG, G, lin, rad, write, star_points

STEEL = [(0, "#f4f7fb"), (0.5, "#c9d2df"), (1, "#8e9bb0")]
WOOD, WOOD_D = "#c9803f", "#98592a"


def knife(root):
    defs = lin("bl", STEEL)
    blade = "M 76 11 L 28 11 Q 12 12 5 21 Q 30 31 76 30 Z"
    b = P(blade, fill="url(#bl)", stroke=OUT, sw=4)
    b += P("M 70 25 Q 36 27 14 21", stroke="#ffffff", sw=2.5, op=0.8)
    b += R(73, 5, 11, 30, rx=4, fill="#5b6480", stroke=OUT, sw=4)
    b += R(83, 11, 40, 18, rx=8, fill="#e0483f", stroke=OUT, sw=4)
    b += R(88, 14, 30, 4, rx=2, fill="#ff8a7a", stroke=None)
    for x in (94, 110):
        b += C(x, 22, 2.6, fill="#ffd45c", stroke=OUT, sw=1.5)
    write(root, "weapons/knife.svg", 128, 40, b, defs)


def axe(root):
    defs = lin("ax", STEEL)
    b = R(26, 14, 98, 14, rx=7, fill=WOOD, stroke=OUT, sw=4)
    b += R(30, 16, 90, 4, rx=2, fill="#e6a96a", stroke=None)
    b += R(100, 13, 22, 16, rx=6, fill="#3f4a6e", stroke=OUT, sw=4)
    for x in (106, 114):
        b += P(f"M {x} 14 L {x + 4} 28", stroke="#6c789e", sw=2)
    head = "M 16 8 L 48 8 L 48 34 Q 58 48 60 66 Q 34 56 6 66 Q 8 46 16 34 Z"
    b += P(head, fill="url(#ax)", stroke=OUT, sw=4)
    b += P("M 12 60 Q 34 52 55 60", stroke="#ffffff", sw=3, op=0.85)
    b += R(14, 6, 36, 32, rx=5, fill="#6c7896", stroke=OUT, sw=4)
    b += R(18, 10, 28, 5, rx=2.5, fill="#a3aecb", stroke=None)
    b += C(32, 21, 3.5, fill="#3f4a6e", stroke=None)
    write(root, "weapons/axe.svg", 128, 72, b, defs)


def spear(root):
    defs = lin("sp", STEEL)
    b = R(44, 12, 142, 8, rx=4, fill=WOOD, stroke=OUT, sw=3.5)
    b += R(48, 13, 134, 2.5, rx=1.2, fill="#e6a96a", stroke=None)
    b += R(178, 10, 10, 12, rx=4, fill="#6c7896", stroke=OUT, sw=3.5)
    for x in (58, 66):
        b += R(x, 10, 6, 12, rx=2, fill="#e0483f", stroke=OUT, sw=2.5)
    b += P("M 4 16 Q 18 5 38 8 L 50 16 L 38 24 Q 18 27 4 16 Z", fill="url(#sp)", stroke=OUT, sw=3.5)
    b += P("M 10 16 L 44 16", stroke="#8e9bb0", sw=2)
    b += P("M 12 13 Q 24 9 36 11", stroke="#ffffff", sw=2, op=0.9)
    b += R(46, 9, 8, 14, rx=3, fill="#6c7896", stroke=OUT, sw=3)
    write(root, "weapons/spear.svg", 192, 32, b, defs)


def shuriken(root):
    defs = lin("sh", STEEL, 0, 0, 1, 1)
    pts = star_points(36, 36, 33, 13, n=4, rot=-90)
    b = PG(pts, fill="url(#sh)", stroke=OUT, sw=4)
    # one lit facet per blade
    for i in range(4):
        a = math.radians(-90 + i * 90)
        a2 = math.radians(-45 + i * 90)
        tip = (36 + 27 * math.cos(a), 36 + 27 * math.sin(a))
        mid = (36 + 9 * math.cos(a2), 36 + 9 * math.sin(a2))
        b += PG([(36, 36), tip, mid], fill="#ffffff", stroke=None, op=0.45)
    b += C(36, 36, 9, fill="#5b6480", stroke=OUT, sw=3.5)
    b += C(36, 36, 4, fill="#1d2340", stroke=None)
    write(root, "weapons/shuriken.svg", 72, 72, b, defs)


def hammer(root):
    defs = lin("hm", [(0, "#c9d2df"), (0.5, "#9aa6ba"), (1, "#6c7896")], 0, 0, 1, 0)
    b = R(44, 25, 80, 14, rx=7, fill=WOOD, stroke=OUT, sw=4)
    b += R(48, 27, 70, 4, rx=2, fill="#e6a96a", stroke=None)
    b += R(92, 23, 32, 18, rx=7, fill="#e0483f", stroke=OUT, sw=4)
    b += R(96, 26, 24, 4, rx=2, fill="#ff8a7a", stroke=None)
    b += R(6, 6, 42, 52, rx=7, fill="url(#hm)", stroke=OUT, sw=4)
    b += R(2, 10, 10, 44, rx=4, fill="#6c7896", stroke=OUT, sw=4)
    b += R(14, 11, 28, 6, rx=3, fill="#ffffff", stroke=None, op=0.6)
    write(root, "weapons/hammer.svg", 128, 64, b, defs)


def dagger(root):
    defs = lin("dg", STEEL)
    b = P("M 4 18 L 22 9 L 64 10 L 64 26 L 22 27 Z", fill="url(#dg)", stroke=OUT, sw=3.5)
    b += P("M 10 18 L 62 18", stroke="#8e9bb0", sw=2)
    b += P("M 14 15 L 24 12 L 58 13", stroke="#ffffff", sw=2, op=0.9)
    b += R(62, 3, 9, 30, rx=4, fill="#ffc933", stroke=OUT, sw=3.5)
    b += R(70, 12, 28, 12, rx=5, fill="#6a3d8f", stroke=OUT, sw=3.5)
    for x in (77, 84, 91):
        b += P(f"M {x} 13 L {x + 3} 23", stroke="#9c6ac4", sw=2)
    b += C(103, 18, 7, fill="#ffc933", stroke=OUT, sw=3.5)
    b += C(101, 16, 2, fill="#fff3b0", stroke=None)
    write(root, "weapons/dagger.svg", 112, 36, b, defs)


def rocket(root):
    defs = lin("rk", [(0, "#ffffff"), (0.6, "#dde3ee"), (1, "#a9b4c8")])
    # fins behind the body
    b = P("M 106 17 L 124 3 L 140 3 L 136 17 Z", fill="#e0483f", stroke=OUT, sw=4)
    b += P("M 106 39 L 124 53 L 140 53 L 136 39 Z", fill="#e0483f", stroke=OUT, sw=4)
    b += P("M 134 21 L 148 18 L 148 38 L 134 35 Z", fill="#4a5373", stroke=OUT, sw=4)  # nozzle, ends at x=148
    b += R(38, 16, 100, 24, rx=5, fill="url(#rk)", stroke=OUT, sw=4)
    b += R(112, 16, 12, 24, fill="#e0483f", stroke=OUT, sw=3)
    b += P("M 44 16 Q 14 16 5 28 Q 14 40 44 40 Z", fill="#e0483f", stroke=OUT, sw=4)
    b += P("M 36 20 Q 20 21 13 26", stroke="#ff9a8a", sw=3)
    b += C(70, 28, 6, fill="#58b7ff", stroke=OUT, sw=3)
    b += C(68.5, 26.5, 2, fill="#ffffff", stroke=None)
    b += R(50, 20, 54, 3, rx=1.5, fill="#ffffff", stroke=None)
    write(root, "weapons/rocket.svg", 160, 56, b, defs)


def flame(root):
    b = P("M 0 4 Q 24 2 42 10 Q 56 15 63 16 Q 56 17 42 22 Q 24 30 0 28 Z", fill="#ff6b2c", stroke="#e03a2a", sw=3)
    b += P("M 0 8 Q 18 7 32 12 Q 42 15 48 16 Q 42 17 32 20 Q 18 25 0 24 Z", fill="#ffc233", stroke=None)
    b += P("M 0 12 Q 10 12 20 14 Q 26 16 30 16 Q 26 16 20 18 Q 10 20 0 20 Z", fill="#fff6cf", stroke=None)
    write(root, "weapons/flame.svg", 64, 32, b)


def bomb_body(col, hi, cap="#6c7896"):
    b = R(31, 18, 18, 12, rx=3, fill=cap, stroke=OUT, sw=4)
    b += P("M 40 18 Q 40 8 52 9", stroke=OUT, sw=6)
    b += P("M 40 18 Q 40 8 52 9", stroke="#e8c88e", sw=3)
    b += C(40, 58, 32, fill=col, stroke=OUT, sw=5)
    b += P("M 18 52 Q 20 36 36 32", stroke=hi, sw=6, op=0.9)
    b += C(22, 62, 3, fill=hi, stroke=None, op=0.7)
    # spark at the fuse tip
    b += PG(star_points(58, 9, 9, 4, n=6), fill="#ffc233", stroke="#ff6b2c", sw=2)
    b += C(58, 9, 3, fill="#ffffff", stroke=None)
    return b


def bomb(root):
    write(root, "weapons/bomb.svg", 80, 96, bomb_body("#373d5c", "#7d86ad"))


def push_bomb(root):
    b = bomb_body("#2f80ed", "#9cc9ff")
    # wind / push symbol: three gusts with curls
    for y, x0, x1 in ((48, 22, 50), (60, 18, 56), (72, 24, 48)):
        b += P(f"M {x0} {y} L {x1} {y} Q {x1 + 8} {y} {x1 + 8} {y - 6} Q {x1 + 8} {y - 11} {x1 + 3} {y - 11}",
               stroke="#ffffff", sw=4)
    write(root, "weapons/push_bomb.svg", 80, 96, b)


def grenade(root):
    b = R(20, 12, 16, 12, rx=3, fill="#6c7896", stroke=OUT, sw=3.5)
    b += C(14, 14, 7, stroke=OUT, sw=6) + C(14, 14, 7, stroke="#c9d2df", sw=2.5)
    b += E(28, 46, 21, 23, fill="#5aa83c", stroke=OUT, sw=4)
    b += P("M 36 14 L 48 18 L 47 40", stroke=OUT, sw=6) + P("M 36 14 L 48 18 L 47 40", stroke="#c9d2df", sw=2.5)
    for y in (36, 52):
        b += P(f"M {10 if y == 36 else 9} {y} Q 28 {y + 4} {46 if y == 36 else 47} {y}", stroke="#3b7a26", sw=2.5)
    b += P("M 21 25 Q 17 46 21 67 M 35 25 Q 39 46 35 67", stroke="#3b7a26", sw=2.5)
    b += E(18, 36, 3.5, 6, fill="#a6e28a", stroke=None, op=0.9)
    write(root, "weapons/grenade.svg", 56, 72, b)


def fragment(root):
    b = PG([(3, 9), (9, 2.5), (17, 5), (16, 14), (7, 17.5)], fill="#9aa6ba", stroke=OUT, sw=2)
    b += PG([(6, 9), (9.5, 5), (14, 6.5)], fill="#e4e9f2", stroke=None)
    write(root, "weapons/fragment.svg", 20, 20, b)


def bullet(root):
    b = P("M 23 4 L 31 5 M 23 8 L 30 7", stroke="#ffffff", sw=1.5, op=0.7)
    b += P("M 3 6 Q 5 1.8 12 1.8 L 23 1.8 L 23 10.2 L 12 10.2 Q 5 10.2 3 6 Z", fill="#ffc233", stroke=OUT, sw=2)
    b += P("M 8 4 Q 10 3.4 20 3.4", stroke="#fff3b0", sw=1.5)
    b += R(16, 1.8, 7, 8.4, fill="#d98b2b", stroke=OUT, sw=2)
    write(root, "weapons/bullet.svg", 32, 12, b)


def pistol(root):
    b = P("M 72 34 L 100 34 L 112 64 Q 113 69 107 69 L 86 69 Q 80 69 79 63 Z", fill="#c77a3a", stroke=OUT, sw=4)
    b += P("M 86 40 L 94 62 M 94 40 L 102 62", stroke="#98592a", sw=2.5)
    b += P("M 52 36 L 52 48 Q 52 54 58 54 L 72 54", stroke=OUT, sw=4)
    b += P("M 62 36 L 64 46", stroke=OUT, sw=4)
    b += R(18, 26, 86, 13, rx=4, fill="#4a5373", stroke=OUT, sw=4)
    b += R(6, 8, 100, 22, rx=5, fill="#8f9bb6", stroke=OUT, sw=4)
    b += R(10, 11, 90, 5, rx=2.5, fill="#c6cfe2", stroke=None)
    for x in (80, 86, 92):
        b += P(f"M {x} 18 L {x} 26", stroke="#5b6480", sw=2.5)
    b += R(4, 12, 8, 14, rx=2, fill="#2a304a", stroke=OUT, sw=3)
    b += R(14, 4, 6, 5, rx=1, fill=OUT, stroke=None) + R(96, 4, 8, 5, rx=1, fill=OUT, stroke=None)
    write(root, "weapons/pistol.svg", 120, 72, b)


def shotgun(root):
    b = P("M 136 14 L 160 18 L 189 26 L 189 48 Q 168 46 150 38 L 136 36 Z", fill=WOOD, stroke=OUT, sw=4)
    b += P("M 142 20 L 158 23 L 184 30", stroke="#e6a96a", sw=3)
    b += P("M 118 34 L 118 44 Q 118 48 124 48 L 134 48 L 134 34", stroke=OUT, sw=4)
    b += R(6, 8, 118, 9, rx=3, fill="#8f9bb6", stroke=OUT, sw=3.5)
    b += R(6, 17, 118, 9, rx=3, fill="#6c7896", stroke=OUT, sw=3.5)
    b += R(10, 10, 100, 2.5, rx=1.2, fill="#d2d9e8", stroke=None)
    b += R(106, 8, 34, 28, rx=5, fill="#4a5373", stroke=OUT, sw=4)
    b += R(110, 11, 26, 4, rx=2, fill="#7d88ab", stroke=None)
    b += R(38, 23, 46, 14, rx=6, fill=WOOD, stroke=OUT, sw=4)
    for x in (48, 56, 64, 72):
        b += P(f"M {x} 26 L {x} 34", stroke=WOOD_D, sw=2.5)
    b += R(4, 7, 6, 20, rx=2, fill="#2a304a", stroke=OUT, sw=3)
    write(root, "weapons/shotgun.svg", 192, 56, b)


def rifle(root):
    b = P("M 150 18 L 196 22 L 196 46 L 170 44 L 150 36 Z", fill="#3f4a6e", stroke=OUT, sw=4)
    b += R(180, 22, 14, 22, rx=3, fill="#2a304a", stroke=None)
    b += P("M 138 34 L 150 34 L 156 58 Q 156 61 152 61 L 146 61 Z", fill="#3f4a6e", stroke=OUT, sw=4)
    b += P("M 114 34 L 130 34 Q 132 48 138 58 L 124 62 Q 116 50 114 34 Z", fill="#c77a3a", stroke=OUT, sw=4)
    b += P("M 118 40 L 132 40", stroke="#98592a", sw=2)
    b += R(10, 21, 56, 8, rx=3, fill="#8f9bb6", stroke=OUT, sw=3.5)
    b += R(3, 19, 12, 12, rx=3, fill="#4a5373", stroke=OUT, sw=3.5)
    b += R(56, 17, 56, 17, rx=5, fill="#5e8f4a", stroke=OUT, sw=4)
    for x in (66, 76, 86, 96):
        b += R(x, 22, 6, 7, rx=2, fill="#3f6a31", stroke=None)
    b += R(106, 15, 48, 21, rx=4, fill="#8f9bb6", stroke=OUT, sw=4)
    b += R(110, 18, 40, 4, rx=2, fill="#c6cfe2", stroke=None)
    b += R(118, 10, 6, 6, fill="#4a5373", stroke=OUT, sw=2.5) + R(136, 10, 6, 6, fill="#4a5373", stroke=OUT, sw=2.5)
    b += R(104, 3, 50, 10, rx=5, fill="#2a304a", stroke=OUT, sw=3.5)
    b += R(100, 2, 8, 12, rx=3, fill="#58b7ff", stroke=OUT, sw=3)
    b += R(110, 5, 36, 2.5, rx=1.2, fill="#6c7896", stroke=None)
    write(root, "weapons/rifle.svg", 200, 64, b)


# ---------------------------------------------------------------- effects
def puffs(cx, cy, n, ring, rmin, rmax, seed):
    rnd = random.Random(seed)
    out = [(cx, cy, ring * 0.9 + rmin * 0.3)]
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
        d = ring * rnd.uniform(0.75, 1.0)
        out.append((cx + d * math.cos(a), cy + d * math.sin(a), rnd.uniform(rmin, rmax)))
    return out


def blob(circles, fill, outline, sw, op=None):
    """Merged cluster of circles with one shared outline."""
    under = "".join(C(round(x, 1), round(y, 1), round(r, 1), fill=outline, stroke=outline, sw=sw * 2)
                    for x, y, r in circles)
    over = "".join(C(round(x, 1), round(y, 1), round(r, 1), fill=fill, stroke=None) for x, y, r in circles)
    return G(under + over, op=op)


def fill_only(circles, fill, op=None):
    return G("".join(C(round(x, 1), round(y, 1), round(r, 1), fill=fill, stroke=None) for x, y, r in circles), op=op)


def shrink(circles, k, dy=0):
    return [(80 + (x - 80) * k, 80 + (y - 80) * k + dy, r * k) for x, y, r in circles]


def explosions(root):
    frames = []
    # 0: white-hot flash
    b = PG(star_points(80, 80, 52, 24, n=9), fill="#ffe14d", stroke=OUT, sw=4)
    b += PG(star_points(80, 80, 34, 18, n=9, rot=-70), fill="#fff6cf", stroke=None)
    b += C(80, 80, 14, fill="#ffffff", stroke=None)
    frames.append(b)
    # 1: young fireball
    f1 = puffs(80, 80, 8, 30, 18, 24, 1)
    b = blob(f1, "#ff8a1f", OUT, 4)
    b += fill_only(shrink(f1, 0.7, -3), "#ffc933")
    b += fill_only(shrink(f1, 0.38, -6), "#fff6cf")
    frames.append(b)
    # 2: full fireball with first smoke
    f2 = puffs(80, 84, 10, 38, 20, 26, 2)
    sm = [(56, 40, 14), (80, 32, 16), (104, 42, 13)]
    b = blob(sm, "#6f7590", OUT, 4)
    b += blob(f2, "#f2542d", OUT, 4)
    b += fill_only(shrink(f2, 0.74, -4), "#ff9a1f")
    b += fill_only(shrink(f2, 0.45, -8), "#ffd23f")
    b += fill_only(shrink(f2, 0.2, -10), "#fff6cf")
    frames.append(b)
    # 3: fire collapsing inside a smoke cloud
    s3 = puffs(80, 76, 10, 40, 20, 26, 3)
    b = blob(s3, "#6f7590", OUT, 4)
    b += fill_only(shrink(s3, 0.86, -4), "#8d93ab")
    f3 = puffs(80, 90, 7, 22, 13, 17, 4)
    b += blob(f3, "#f2542d", OUT, 3)
    b += fill_only(shrink(f3, 0.6, -2), "#ffb020")
    frames.append(b)
    # 4: smoke cloud rising and breaking up, a last ember inside
    s4 = puffs(80, 72, 8, 34, 16, 22, 5) + [(46, 30, 12), (110, 34, 10)]
    b = blob(s4, "#9aa0b8", "#4b5270", 3.5)
    b += fill_only([(x - 3, y - 4, r * 0.55) for x, y, r in s4], "#bfc4d6")
    b += C(84, 92, 7, fill="#ff9a1f", stroke="#4b5270", sw=2.5)
    frames.append(b)
    # 5: last faint wisps drifting upward (kept apart so the alpha stays even)
    wisps = [(80, 60, 17), (48, 78, 13), (112, 74, 14), (62, 36, 11), (100, 30, 10), (80, 100, 10)]
    b = "".join(C(x, y, r, fill="#b3b8cc", stroke="#7d84a0", sw=2.5, op=0.45) for x, y, r in wisps)
    frames.append(b)
    for i, b in enumerate(frames):
        write(root, f"fx/explosion_{i}.svg", 160, 160, b)


def spark(root):
    defs = rad("sk", [(0, "#ffffff"), (0.35, "#ffffff", 0.95), (1, "#ffffff", 0)])
    write(root, "fx/spark.svg", 16, 16, C(8, 8, 8, fill="url(#sk)", stroke=None), defs)


def blood_drop(root):
    b = P("M 8 1.5 Q 13.5 8 13.5 10.5 A 5.5 5.5 0 0 1 2.5 10.5 Q 2.5 8 8 1.5 Z",
          fill="#e0263f", stroke="#7a0f22", sw=1.5)
    b += E(5.8, 10, 1.3, 2, fill="#ff8a98", stroke=None)
    write(root, "fx/blood_drop.svg", 16, 16, b)


def main(root):
    for f in (knife, axe, spear, shuriken, hammer, dagger, rocket, flame, bomb, push_bomb, grenade,
              fragment, bullet, pistol, shotgun, rifle, explosions, spark, blood_drop):
        f(root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
