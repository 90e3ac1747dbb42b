"""Slingshot level sprites: sky, slingshot fork, projectiles and their hop frames, building
blocks (wood, glass, stone), targets, shards, and the level-select chain."""
import sys

from gen_arena import cloud
from svgkit import OUT, R, C, E, P, PG, G, lin, rad, write, star_points

# Projectile looks: body colour, shade, belly, and what they wear.
KINDS = {
    "ball": ("#ff8a3d", "#e0622a", "#ffd0a8"),
    "bruiser": ("#4f8dff", "#3466d6", "#bcd4ff"),
    "twins": ("#ffd23f", "#e0a91c", "#fff1b0"),
}


def sky(root):
    W, H = 1280, 720
    defs = lin("sk", [(0, "#5bb8f0"), (0.6, "#b4e4ff"), (1, "#fff1d6")])
    b = R(0, 0, W, H, fill="url(#sk)", stroke=None)
    b += C(860, 130, 54, fill="#fff3a6", stroke="#ffd45c", sw=6)
    b += cloud(260, 120, 1.1) + cloud(700, 80, 0.8, op=0.9) + cloud(980, 230, 0.7, op=0.8)
    # far mountains with snow caps
    b += P("M 0 520 L 170 330 L 300 450 L 470 290 L 640 470 L 820 340 L 980 480 L 1130 360 L 1280 460 L 1280 720 L 0 720 Z",
           fill="#a7c4de", stroke=None)
    for x, y in [(170, 330), (470, 290), (820, 340), (1130, 360)]:
        b += PG([(x, y), (x - 34, y + 40), (x - 12, y + 34), (x, y + 46), (x + 14, y + 32), (x + 34, y + 40)], fill="#ffffff", stroke=None)
    # rolling hills
    b += P("M 0 560 Q 220 470 460 540 Q 700 600 920 530 Q 1120 480 1280 540 L 1280 720 L 0 720 Z", fill="#8fd79a", stroke=None)
    b += P("M 0 620 Q 260 560 520 610 Q 800 660 1040 600 Q 1180 570 1280 600 L 1280 720 L 0 720 Z", fill="#63c473", stroke=None)
    # little pines on the hills
    for x, y, s in [(120, 560, 1.0), (180, 575, 0.8), (760, 600, 0.9), (1010, 560, 1.1), (1070, 575, 0.8)]:
        b += PG([(x, y - 60 * s), (x - 22 * s, y), (x + 22 * s, y)], fill="#3f9c57", stroke="#2e7a44", sw=3)
        b += R(x - 4 * s, y, 8 * s, 12 * s, fill="#7a4a2a", stroke=None)
    write(root, "slingshot/sky.svg", W, H, b, defs)


def fork(root):
    W, H = 120, 240
    wood, dark, light = "#a0642e", "#7a4520", "#c98a4b"
    b = P("M 60 236 L 60 120", stroke=OUT, sw=30)
    b += P("M 60 236 L 60 120", stroke=wood, sw=22)
    for side in (-1, 1):
        d = f"M 60 130 Q {60 + side * 10} 90 {60 + side * 38} 22"
        b += P(d, stroke=OUT, sw=26)
        b += P(d, stroke=wood, sw=18)
        b += P(f"M {60 + side * 4} 122 Q {60 + side * 12} 86 {60 + side * 34} 30", stroke=light, sw=5)
    b += P("M 54 236 L 54 132", stroke=light, sw=5)
    # leather wraps at the prong tips and the grip
    for x, y in [(22, 34), (98, 34)]:
        b += R(x - 14, y - 8, 28, 16, rx=5, fill="#5b3a24", stroke=OUT, sw=3)
    b += R(44, 170, 32, 40, rx=6, fill="#5b3a24", stroke=OUT, sw=3)
    b += P("M 46 180 L 74 176 M 46 192 L 74 188 M 46 204 L 74 200", stroke=dark, sw=2)
    write(root, "slingshot/fork.svg", W, H, b)


def face(cx, cy, s, brow=False, shut=False):
    b = ""
    for dx in (-14, 14):
        if shut:
            b += P(f"M {cx + dx * s - 7 * s} {cy} Q {cx + dx * s} {cy + 6 * s} {cx + dx * s + 7 * s} {cy}", stroke=OUT, sw=3)
            continue
        b += E(cx + dx * s, cy, 9 * s, 11 * s, fill="#ffffff", stroke=OUT, sw=3)
        b += C(cx + dx * s + 3 * s, cy + 1 * s, 4.5 * s, fill=OUT, stroke=None)
        b += C(cx + dx * s + 4.5 * s, cy - 1.5 * s, 1.6 * s, fill="#ffffff", stroke=None)
    if brow:
        b += P(f"M {cx - 24 * s} {cy - 16 * s} L {cx - 6 * s} {cy - 10 * s} M {cx + 24 * s} {cy - 16 * s} L {cx + 6 * s} {cy - 10 * s}",
               stroke=OUT, sw=5 * s)
    return b


def projectile_body(kind, cx, cy, r):
    body, shade, belly = KINDS[kind]
    b = C(cx, cy, r, fill=body, stroke=OUT, sw=4)
    b += P(f"M {cx - r * 0.9} {cy + r * 0.3} Q {cx} {cy + r * 1.15} {cx + r * 0.9} {cy + r * 0.3}", fill=shade, stroke=None)
    b += E(cx + r * 0.1, cy + r * 0.45, r * 0.5, r * 0.3, fill=belly, stroke=None)
    b += C(cx, cy, r, stroke=OUT, sw=4)
    if kind == "ball":  # a sweatband
        b += P(f"M {cx - r * 0.95} {cy - r * 0.35} Q {cx} {cy - r * 0.7} {cx + r * 0.95} {cy - r * 0.35}", stroke="#ffffff", sw=r * 0.22)
        b += P(f"M {cx - r * 0.95} {cy - r * 0.35} Q {cx} {cy - r * 0.7} {cx + r * 0.95} {cy - r * 0.35}", stroke="#e23b4e", sw=r * 0.1)
    if kind == "bruiser":  # a little helmet
        b += P(f"M {cx - r * 0.85} {cy - r * 0.3} Q {cx} {cy - r * 1.45} {cx + r * 0.85} {cy - r * 0.3} Z", fill="#8a93b3", stroke=OUT, sw=3)
        b += R(cx - 3, cy - r * 1.15, 6, r * 0.35, fill="#e23b4e", stroke=OUT, sw=2)
    if kind == "twins":  # a curl on top
        b += P(f"M {cx - 4} {cy - r} Q {cx - 10} {cy - r - 14} {cx + 4} {cy - r - 12}", stroke=OUT, sw=3)
    # faces look along +x, the way a projectile flies
    b += face(cx + r * 0.25, cy - r * 0.05, r / 34, brow=kind != "twins")
    return b


def projectiles(root):
    for kind in KINDS:
        write(root, f"slingshot/{kind}.svg", 80, 80, projectile_body(kind, 40, 40, 34))
        # the figure waiting its turn hops: four frames of a taller canvas
        for i, lift in enumerate((0, 14, 24, 10)):
            squash = 1.0 if lift else 0.88
            body = G(projectile_body(kind, 40, 120 - 36 - lift, 34), f"translate(0 {(1 - squash) * 84:.1f}) scale(1 {squash})")
            shadow = E(40, 124, 24 - lift * 0.4, 5, fill="#1d2340", stroke=None, op=0.25)
            write(root, f"slingshot/{kind}_hop_{i}.svg", 80, 130, shadow + body)
    # the second half of the twins: a smaller buddy with a fin, its collider is a polygon
    b = projectile_body("twins", 30, 30, 24)
    write(root, "slingshot/twins_buddy.svg", 60, 60, b)


def blocks(root):
    # wood: planks with grain and nails
    def wood(w, h, name):
        b = R(3, 3, w - 6, h - 6, rx=6, fill="#d69a57", stroke=None)
        for y in range(14, h - 6, 22):
            b += P(f"M 10 {y} Q {w / 2} {y + 5} {w - 10} {y}", stroke="#b27440", sw=2.5, op=0.8)
        b += R(6, 6, w - 12, 6, rx=3, fill="#efc38b", stroke=None)
        for x, y in [(12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)]:
            if h > 30:
                b += C(x, y, 3, fill="#6b7592", stroke=OUT, sw=1.2)
        b += R(3, 3, w - 6, h - 6, rx=6, stroke=OUT, sw=4)
        write(root, f"slingshot/{name}.svg", w, h, b)

    def glass(w, h, name):
        defs = lin("gl", [(0, "#dff6ff", 0.9), (1, "#8fd3f5", 0.75)], 0, 0, 1, 1)
        b = R(3, 3, w - 6, h - 6, rx=5, fill="url(#gl)", stroke=None)
        b += P(f"M 12 {h * 0.7} L {min(w, h) * 0.45} 10", stroke="#ffffff", sw=5, op=0.8)
        b += P(f"M 24 {h * 0.85} L {min(w, h) * 0.6} 18", stroke="#ffffff", sw=3, op=0.6)
        b += R(3, 3, w - 6, h - 6, rx=5, stroke="#3d7fa8", sw=4)
        write(root, f"slingshot/{name}.svg", w, h, b, defs)

    def stone(w, h, name):
        b = R(3, 3, w - 6, h - 6, rx=8, fill="#a3a9bb", stroke=None)
        b += R(3, h * 0.6, w - 6, h * 0.4 - 3, rx=8, fill="#8a90a3", stroke=None)
        import random
        rnd = random.Random(w * 7 + h)
        for _ in range(max(2, w * h // 2500)):
            x, y = rnd.randint(12, w - 12), rnd.randint(10, h - 10)
            b += E(x, y, 6, 3.5, fill="#c5cad8", stroke=None)
        b += R(3, 3, w - 6, h - 6, rx=8, stroke=OUT, sw=4)
        write(root, f"slingshot/{name}.svg", w, h, b)

    wood(96, 96, "wood_box")
    wood(256, 40, "wood_plank")
    glass(96, 96, "glass_box")
    glass(256, 36, "glass_plank")
    stone(96, 96, "stone_box")
    stone(256, 48, "stone_plank")


def targets(root):
    def goon(name, helmet):
        b = E(48, 92, 30, 5, fill="#1d2340", stroke=None, op=0.25)
        b += C(48, 52, 40, fill="#9b6bdf", stroke=OUT, sw=4)
        b += P("M 12 64 Q 48 100 84 64 Q 48 86 12 64 Z", fill="#7d4fc4", stroke=None)
        b += C(26, 40, 6, fill="#b892ef", stroke=None)
        b += C(48, 52, 40, stroke=OUT, sw=4)
        # grumpy face looking toward the slingshot (-x)
        for dx in (-14, 10):
            b += E(44 + dx, 48, 9, 10, fill="#ffffff", stroke=OUT, sw=3)
            b += C(41 + dx, 50, 4, fill=OUT, stroke=None)
        b += P("M 22 34 L 40 40 M 66 34 L 50 40", stroke=OUT, sw=5)
        b += P("M 32 70 Q 44 62 58 70", stroke=OUT, sw=4)
        b += PG([(40, 66), (44, 74), (48, 66)], fill="#ffffff", stroke=OUT, sw=2)
        if helmet:
            b += P("M 10 42 Q 48 -6 86 42 Z", fill="#b9c1dc", stroke=OUT, sw=4)
            b += R(6, 38, 84, 10, rx=5, fill="#8a93b3", stroke=OUT, sw=3)
            b += C(48, 18, 5, fill="#e23b4e", stroke=OUT, sw=2)
        write(root, f"slingshot/{name}.svg", 96, 96, b)

    goon("goon", False)
    goon("goon_helmet", True)


def shards(root):
    write(root, "slingshot/shard_wood.svg", 24, 24, PG([(2, 18), (10, 2), (22, 8), (14, 22)], fill="#d69a57", stroke=OUT, sw=2))
    write(root, "slingshot/shard_glass.svg", 24, 24, PG([(2, 20), (8, 2), (22, 14)], fill="#bfeaff", stroke="#3d7fa8", sw=2))
    write(root, "slingshot/puff.svg", 48, 48, C(24, 24, 20, fill="#ffffff", stroke=None, op=0.9))


def chain(root):
    b = ""
    for i, x in enumerate(range(10, 110, 24)):
        b += E(x + 6, 20, 12, 8, stroke=OUT, sw=7) + E(x + 6, 20, 12, 8, stroke="#b9c1dc", sw=4)
    b += R(46, 6, 28, 28, rx=6, fill="#ffc933", stroke=OUT, sw=3)
    b += P("M 52 6 L 52 0 Q 60 -8 68 0 L 68 6", stroke=OUT, sw=3)
    b += C(60, 19, 4, fill=OUT, stroke=None)
    write(root, "slingshot/chain.svg", 120, 40, b)


def star_empty(root):
    pts = star_points(48, 52, 44, 20)
    b = PG(pts, fill="#3a4266", stroke=OUT, sw=6) + PG(star_points(48, 52, 30, 13), fill="#2c3354", stroke=None)
    write(root, "slingshot/star_empty.svg", 96, 96, b)


def icon_levels(root):
    b = ""
    for i, (x, y) in enumerate([(10, 10), (52, 10), (10, 52), (52, 52)]):
        b += R(x, y, 34, 34, rx=8, fill="#ffc933" if i == 0 else "#ffffff", stroke=OUT, sw=5)
    write(root, "slingshot/icon_levels.svg", 96, 96, b)


def icon_next(root):
    b = PG([(14, 30), (50, 30), (50, 12), (84, 48), (50, 84), (50, 66), (14, 66)], fill="#ffffff", stroke=OUT, sw=6)
    write(root, "slingshot/icon_next.svg", 96, 96, b)


def main(root):
    for f in (sky, fork, projectiles, blocks, targets, shards, chain, star_empty, icon_levels, icon_next):
        f(root)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
