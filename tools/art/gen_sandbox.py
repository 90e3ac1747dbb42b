"""Sandbox sprites: props that take holes, paint and dents, blood splats, the keyboard bot, its
turret and guns, the target bots, and the toolbar icons."""
import sys
from svgkit import OUT, R, C, E, P, PG, G, lin, rad, write


def board(root):
    # a plank board for paint; its texture is written in place, so it starts at the texture's corner
    W, H = 192, 128
    b = R(4, 4, W - 8, H - 8, rx=10, fill="#e8c58c", stroke=None)
    for y in (36, 68, 100):
        b += P(f"M 12 {y} L {W - 12} {y}", stroke="#c39a5c", sw=3)
    for x, y in ((40, 20), (140, 52), (80, 84)):
        b += E(x, y, 10, 4, fill="#d2ac70", stroke=None)
    b += R(4, 4, W - 8, H - 8, rx=10, stroke=OUT, sw=5)
    write(root, "sandbox/board.svg", W, H, b)


def metal(root):
    # a steel panel that dents: a grid mesh shows it, so it fills the whole square
    W = 128
    defs = lin("steel", [(0, "#dfe6f0"), (0.5, "#a8b4c6"), (1, "#8592a8")], x2=1, y2=1)
    b = R(0, 0, W, W, fill="url(#steel)", stroke=None)
    b += R(3, 3, W - 6, W - 6, stroke=OUT, sw=6)
    for x, y in ((14, 14), (114, 14), (14, 114), (114, 114)):
        b += C(x, y, 5, fill="#6b7592", stroke=OUT, sw=2)
    b += P("M 22 40 L 106 40 M 22 88 L 106 88", stroke="#7b879c", sw=3, op=0.7)
    write(root, "sandbox/metal.svg", W, W, b, defs)


def jelly(root):
    W = 128
    defs = rad("jel", [(0, "#b9ff9c"), (0.7, "#4fd35a"), (1, "#2f9e45")], cx=0.4, cy=0.35, r=0.7)
    b = R(0, 0, W, W, fill="url(#jel)", stroke=None)
    b += R(3, 3, W - 6, W - 6, stroke="#1f6b33", sw=6)
    b += E(40, 32, 20, 10, fill="#ffffff", stroke=None, op=0.55)
    b += C(46, 70, 6, fill=OUT, stroke=None)
    b += C(82, 70, 6, fill=OUT, stroke=None)
    b += P("M 50 90 Q 64 100 78 90", stroke=OUT, sw=4)
    write(root, "sandbox/jelly.svg", W, W, b, defs)


def rock(root):
    W, H = 160, 112
    pts = [(12, 84), (24, 34), (64, 10), (112, 18), (148, 56), (138, 98), (70, 104)]
    b = PG(pts, fill="#9aa3b2", stroke=OUT, sw=5)
    b += P("M 40 44 L 70 56 L 96 40 M 86 80 L 110 70", stroke="#6f7889", sw=4)
    b += E(60, 30, 16, 6, fill="#c4cbd6", stroke=None)
    write(root, "sandbox/rock.svg", W, H, b)


def ball(root):
    W = 96
    defs = rad("ball", [(0, "#ffb3a8"), (0.6, "#ff5e57"), (1, "#c23a3a")], cx=0.35, cy=0.3, r=0.75)
    b = C(48, 48, 43, fill="url(#ball)", stroke=OUT, sw=5)
    b += P("M 8 48 Q 48 70 88 48", stroke="#ffffff", sw=5, op=0.8)
    write(root, "sandbox/ball.svg", W, W, b, defs)


def anvil(root):
    W, H = 128, 80
    b = P("M 8 12 L 96 12 Q 122 14 124 30 L 92 34 L 84 50 L 98 72 L 30 72 L 44 50 L 36 34 L 8 28 Z",
          fill="#4b5366", stroke=OUT, sw=5)
    b += R(14, 16, 74, 6, rx=3, fill="#7d879c", stroke=None)
    write(root, "sandbox/anvil.svg", W, H, b)


def splats(root):
    shapes = [
        [(48, 14, 22), (30, 40, 16), (66, 44, 18), (50, 62, 12), (18, 22, 6), (80, 20, 7)],
        [(50, 50, 26), (20, 30, 9), (82, 64, 10), (74, 22, 7), (24, 76, 6)],
        [(40, 46, 20), (64, 52, 18), (50, 30, 12), (84, 36, 6), (14, 60, 7), (58, 80, 5)],
    ]
    for i, blobs in enumerate(shapes):
        b = "".join(C(x, y, r, fill="#b3121f", stroke=None) for x, y, r in blobs)
        b += "".join(C(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#e0313d", stroke=None) for x, y, r in blobs[:2])
        write(root, f"fx/splat_{i}.svg", 96, 96, b)


def bot(root):
    # the keyboard bot: a little robot on one wheel, facing right; two frames make its walk
    for i, lean in enumerate((0, 6)):
        W, H = 80, 112
        b = C(40, 96, 13, fill="#4b5366", stroke=OUT, sw=4)
        b += R(14, 34, 52, 52, rx=12, fill="#ffb347", stroke=OUT, sw=4, extra=f'transform="rotate({lean} 40 60)"')
        b += R(20, 8, 40, 30, rx=10, fill="#ffd27a", stroke=OUT, sw=4)
        b += C(48, 22, 6, fill="#ffffff", stroke=OUT, sw=2) + C(50, 22, 2.5, fill=OUT, stroke=None)
        b += P("M 40 8 L 40 0", stroke=OUT, sw=3) + C(40, 0, 3, fill="#ff5e57", stroke=None)
        write(root, f"sandbox/bot_{i}.svg", W, H, b)


def enemy(root):
    W, H = 80, 112
    b = R(10, 20, 60, 84, rx=14, fill="#6a7fd9", stroke=OUT, sw=5)
    b += C(28, 48, 8, fill="#ffffff", stroke=OUT, sw=2) + C(52, 48, 8, fill="#ffffff", stroke=OUT, sw=2)
    b += C(28, 50, 3, fill=OUT, stroke=None) + C(52, 50, 3, fill=OUT, stroke=None)
    b += P("M 26 76 Q 40 68 54 76", stroke=OUT, sw=4)
    b += R(30, 4, 20, 18, rx=5, fill="#4a5fb9", stroke=OUT, sw=4)
    write(root, "sandbox/enemy.svg", W, H, b)


def turret(root):
    W, H = 112, 72
    b = R(4, 36, 56, 32, rx=8, fill="#5a6378", stroke=OUT, sw=4)
    b += R(40, 20, 68, 16, rx=6, fill="#8a93a8", stroke=OUT, sw=4)
    b += C(32, 36, 20, fill="#7b879c", stroke=OUT, sw=4)
    write(root, "sandbox/turret.svg", W, H, b)


def pad(root):
    W, H = 192, 32
    b = R(2, 6, W - 4, 22, rx=8, fill="#2ec4b6", stroke=OUT, sw=4)
    for x in range(24, W - 20, 36):
        b += PG([(x, 12), (x + 16, 17), (x, 22)], fill="#ffffff", stroke=None)
    write(root, "sandbox/boost_pad.svg", W, H, b)


def icons(root):
    S = 64
    cam = R(8, 18, 48, 34, rx=8, fill="#ffffff", stroke=OUT, sw=4) + C(32, 35, 11, fill="#6ec6ff", stroke=OUT, sw=4)
    cam += R(22, 10, 20, 10, rx=3, fill="#ffffff", stroke=OUT, sw=4)
    write(root, "sandbox/icon_camera.svg", S, S, cam)
    sel = P("M 14 10 L 14 50 L 26 40 L 34 56 L 42 52 L 34 36 L 50 36 Z", fill="#ffffff", stroke=OUT, sw=4)
    write(root, "sandbox/icon_select.svg", S, S, sel)
    sc = R(10, 24, 30, 30, rx=4, fill="#ffffff", stroke=OUT, sw=4) + P("M 30 10 L 54 10 L 54 34 M 54 10 L 34 30", stroke=OUT, sw=5)
    write(root, "sandbox/icon_scale.svg", S, S, sc)
    ok = P("M 12 34 L 26 48 L 52 18", stroke="#ffffff", sw=9) + P("M 12 34 L 26 48 L 52 18", stroke=OUT, sw=3)
    write(root, "sandbox/icon_ok.svg", S, S, ok)
    no = P("M 16 16 L 48 48 M 48 16 L 16 48", stroke="#ffffff", sw=9) + P("M 16 16 L 48 48 M 48 16 L 16 48", stroke=OUT, sw=3)
    write(root, "sandbox/icon_cancel.svg", S, S, no)
    shop = R(10, 22, 44, 32, rx=6, fill="#ffd23f", stroke=OUT, sw=4) + P("M 20 22 Q 20 8 32 8 Q 44 8 44 22", stroke=OUT, sw=4)
    write(root, "sandbox/icon_shop.svg", S, S, shop)


def main(root):
    board(root)
    metal(root)
    jelly(root)
    rock(root)
    ball(root)
    anvil(root)
    splats(root)
    bot(root)
    enemy(root)
    turret(root)
    pad(root)
    icons(root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
