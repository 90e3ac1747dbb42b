"""Arena sprites: background, ground strip, wall pillar, scorch mark, crate."""
import math
import sys
from svgkit import OUT, R, C, E, P, PG, G, lin, rad, write


def cloud(x, y, s, op=1.0):
    # puffy cloud: white body with a soft blue underside
    puffs = [(-46, 8, 22), (-20, -6, 30), (14, -12, 34), (44, 4, 24), (0, 10, 28)]
    body = "".join(C(x + dx * s, y + dy * s, r * s, fill="#dff3ff", stroke=None) for dx, dy, r in puffs)
    body += "".join(C(x + dx * s, y + (dy - 5) * s, r * s * 0.92, fill="#ffffff", stroke=None) for dx, dy, r in puffs)
    return G(body, op=op)


def background(root):
    W, H = 1280, 720
    defs = lin("sky", [(0, "#4fb6f5"), (0.62, "#a9e3ff"), (1, "#e4f7ff")])
    defs += rad("sun", [(0, "#fff6c4"), (0.45, "#ffe58a", 0.9), (1, "#ffe58a", 0)])
    b = R(0, 0, W, H, fill="url(#sky)", stroke=None)
    # sun with soft glow
    b += C(170, 130, 120, fill="url(#sun)", stroke=None)
    b += C(170, 130, 46, fill="#fff3a6", stroke="#ffd45c", sw=6)
    # clouds kept to the upper corners so the centre stays calm
    b += cloud(360, 110, 1.0)
    b += cloud(1060, 90, 1.25)
    b += cloud(860, 200, 0.7, op=0.85)
    b += cloud(70, 290, 0.6, op=0.8)
    # distant stadium silhouette
    st = "M 300 560 L 300 470 Q 640 400 980 470 L 980 560 Z"
    b += P(st, fill="#9fc9e6", stroke=None)
    for i in range(7):
        x = 350 + i * 95
        b += R(x, 470 - 40 - (14 if 1 <= i <= 5 else 0), 6, 60, fill="#9fc9e6", stroke=None)
        b += R(x - 10, 420 - (14 if 1 <= i <= 5 else 0), 26, 14, rx=4, fill="#c6e4f5", stroke=None)
    for i in range(3):  # stand rows
        y = 486 + i * 22
        b += P(f"M 310 {y} Q 640 {y - 50} 970 {y}", stroke="#b7daee", sw=5)
    # far hills
    b += P("M 0 520 Q 160 430 330 500 Q 470 560 600 540 Q 760 520 900 540 Q 1060 440 1280 500 L 1280 720 L 0 720 Z",
           fill="#8fd79a", stroke=None)
    # near hills
    b += P("M 0 600 Q 200 520 420 590 Q 640 640 860 600 Q 1080 540 1280 590 L 1280 720 L 0 720 Z",
           fill="#5fc26f", stroke=None)
    b += P("M 0 600 Q 200 520 420 590 Q 640 640 860 600 Q 1080 540 1280 590", stroke="#4aa65a", sw=5)
    # a few round bushes at the edges
    for x, y, r in [(70, 610, 40), (130, 625, 30), (1200, 600, 42), (1140, 620, 28)]:
        b += C(x, y, r, fill="#4eb05f", stroke="#3a8f4a", sw=5)
        b += C(x - r * 0.3, y - r * 0.35, r * 0.35, fill="#7ad486", stroke=None)
    write(root, "arena/background.svg", W, H, b, defs)


def ground(root):
    W, H = 1024, 96
    per = 64
    # grass top edge: periodic bumps so the strip tiles horizontally
    top = f"M 0 22"
    for i in range(W // per):
        x0 = i * per
        top += f" Q {x0 + per / 4} 10 {x0 + per / 2} 22 Q {x0 + 3 * per / 4} 12 {x0 + per} 22"
    grass = top + f" L {W} 44 L 0 44 Z"
    b = R(0, 36, W, 60, fill="#b8763f", stroke=None)
    b += R(0, 66, W, 30, fill="#9c5f32", stroke=None)
    # pebbles and dirt specks (kept clear of the left/right edges)
    import random
    rnd = random.Random(7)
    for i in range(28):
        x = 30 + i * 35 + rnd.randint(-8, 8)
        y = rnd.randint(54, 86)
        rx = rnd.randint(5, 10)
        b += E(x, y, rx, rx * 0.6, fill="#d49a61" if y < 66 else "#b87a47", stroke="#7a4726", sw=2.5)
    b += P(grass, fill="#6fd14f", stroke=None)
    # grass shade band and blades
    b += R(0, 38, W, 8, fill="#4fae38", stroke=None)
    for i in range(W // 32):
        x = i * 32 + 16
        b += P(f"M {x - 4} 40 L {x} 30 L {x + 4} 40", stroke="#4fae38", sw=3)
    b += P(top, stroke=OUT, sw=5)
    b += P(f"M 0 46 L {W} 46", stroke="#5e3b22", sw=3, op=0.6)
    write(root, "arena/ground.svg", W, H, b)


def wall(root):
    W, H = 64, 512
    b = R(4, 4, 56, 504, rx=10, fill="#c8643f", stroke=None)
    rows = 16
    rh = 504 / rows
    for r in range(rows):
        y = 4 + r * rh
        off = 0 if r % 2 == 0 else -14
        for c in range(3):
            x = 4 + off + c * 28
            x0, x1 = max(x + 2, 6), min(x + 26, 58)
            if x1 - x0 < 6:
                continue
            b += R(x0, y + 2, x1 - x0, rh - 4, rx=4, fill="#e27b4e", stroke=None)
            b += R(x0 + 2, y + 4, x1 - x0 - 4, 4, rx=2, fill="#f4a378", stroke=None)
    b += R(4, 4, 56, 504, rx=10, stroke=OUT, sw=5)
    # padded caps at the top and bottom
    for y in (2, 484):
        b += R(0, y, 64, 26, rx=10, fill="#8a93b3", stroke=OUT, sw=4)
        b += R(6, y + 5, 52, 6, rx=3, fill="#b9c1dc", stroke=None)
    write(root, "arena/wall.svg", W, H, b)


def scorch(root):
    W, H = 128, 40
    defs = rad("sc", [(0, "#14141c", 0.85), (0.55, "#2a2320", 0.6), (1, "#2a2320", 0)])
    b = E(64, 22, 62, 16, fill="url(#sc)", stroke=None)
    b += E(44, 24, 30, 10, fill="#15151b", stroke=None, op=0.45)
    b += E(82, 21, 28, 8, fill="#15151b", stroke=None, op=0.4)
    b += E(64, 23, 20, 6, fill="#0c0c10", stroke=None, op=0.5)
    write(root, "arena/scorch.svg", W, H, b, defs)


def crate(root):
    W = 96
    b = R(5, 5, 86, 86, rx=10, fill="#c98a4b", stroke=None)
    # planks
    for y in (30, 52):
        b += P(f"M 18 {y} L 78 {y}", stroke="#9a5f2e", sw=3)
    b += R(18, 18, 60, 60, rx=4, fill="#d99a5a", stroke="#9a5f2e", sw=3)
    b += P("M 24 70 L 72 26", stroke="#9a5f2e", sw=12)
    b += P("M 24 70 L 72 26", stroke="#e7b277", sw=6)
    b += P("M 18 40 L 78 40 M 18 58 L 78 58", stroke="#b27440", sw=2.5, op=0.7)
    # frame highlight
    b += R(10, 9, 76, 5, rx=2.5, fill="#e9b57a", stroke=None)
    for x, y in [(12, 12), (84, 12), (12, 84), (84, 84)]:
        b += C(x, y, 3.5, fill="#6b7592", stroke=OUT, sw=1.5)
    b += R(18, 18, 60, 60, rx=4, stroke=OUT, sw=3)
    b += R(5, 5, 86, 86, rx=10, stroke=OUT, sw=5)
    write(root, "arena/crate.svg", W, W, b)


def main(root):
    background(root)
    ground(root)
    wall(root)
    scorch(root)
    crate(root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
