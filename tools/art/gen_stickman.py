"""Stickman sprites for the stickman and slicing scenes: thick rounded sticks with a round head.

Every part is drawn upright and centred in the same boxes as the arena's characters (see README),
so the ragdoll builder places them with the same joints. The head has three faces for the walking
animator (ahead, looking right, looking left, each with a blink), and the slicing game's stickman
comes in two cut halves whose cut edges are flat along the sprite's middle."""
import sys
from svgkit import OUT, R, C, E, P, G, write

INK = "#2a3158"      # the stick body
INK_HI = "#5a6aa8"   # its highlight
SKIN = "#ffffff"
SCARF = "#ff5e5e"
CUT = "#ffd7a8"      # the flat face a blade leaves


def stick(x, y0, y1, w, fill=INK):
    """A vertical rounded stick centred on x, from y0 to y1, with a soft highlight."""
    r = w / 2
    body = R(x - r, y0, w, y1 - y0, rx=r, fill=fill, stroke=OUT, sw=4)
    body += R(x - r + 4, y0 + r * 0.8, 4, max(2, y1 - y0 - 1.6 * r), rx=2, fill=INK_HI, stroke=None, op=0.8)
    return body


def face(look, blink):
    dx = {"ahead": 0, "right": 7, "left": -7}[look]
    if blink:
        eyes = "".join(P(f"M {48 + dx + s * 12 - 5} 44 Q {48 + dx + s * 12} 48 {48 + dx + s * 12 + 5} 44", stroke=OUT, sw=3.5)
                       for s in (-1, 1))
    else:
        eyes = "".join(E(48 + dx + s * 12, 42, 5, 6.5, fill=OUT, stroke=None) +
                       C(48 + dx + s * 12 - 1.5, 40, 1.8, fill=SKIN, stroke=None) for s in (-1, 1))
    mouth = P(f"M {40 + dx} 58 Q {48 + dx} 65 {56 + dx} 58", stroke=OUT, sw=3.5)
    cheeks = "".join(C(48 + dx + s * 22, 54, 5, fill="#ff9aa8", stroke=None, op=0.6) for s in (-1, 1))
    return eyes + mouth + cheeks


def head(look, blink):
    b = R(42, 70, 12, 22, rx=6, fill=INK, stroke=OUT, sw=4)
    b += C(48, 44, 36, fill=SKIN, stroke=None)
    b += P("M 70 16 A 36 36 0 0 1 66 76 A 32 32 0 0 0 70 16 Z", fill=OUT, stroke=None, op=0.1)
    b += face(look, blink)
    b += C(48, 44, 36, stroke=OUT, sw=5)
    b += P("M 22 34 A 28 28 0 0 1 35 16", stroke=SKIN, sw=5, op=0.6)
    return b


def torso():
    b = stick(40, 4, 124, 24)
    # a scarf at the neck gives the figure a colour and shows which way is up
    b += R(24, 8, 32, 14, rx=7, fill=SCARF, stroke=OUT, sw=4)
    b += P("M 50 18 L 58 40 L 48 38 Z", fill=SCARF, stroke=OUT, sw=3.5)
    return b


def upper_arm():
    return stick(16, 4, 68, 18)


def lower_arm():
    return stick(15, 4, 60, 16) + C(15, 58, 10, fill=SKIN, stroke=OUT, sw=4)


def upper_leg():
    return stick(19, 4, 76, 22)


def lower_leg():
    b = stick(18, 4, 72, 20)
    b += R(2, 64, 32, 18, rx=9, fill=SCARF, stroke=OUT, sw=4)
    b += R(7, 67, 12, 4, rx=2, fill=SKIN, stroke=None, op=0.5)
    return b


# The slicing stickman in one picture (160x260), arms up, and its two halves cut across the body at
# y = 130, the picture's middle: the cut goes through the body stick only, so each half is drawn
# from whole parts plus one stick with a flat end.
W, H = 160, 260
CUT_Y = 130


def cut_stick(x, y0, y1, w, flat_bottom):
    """A stick with one rounded end and one flat, light cut end."""
    r = w / 2
    if flat_bottom:
        d = f"M {x - r} {y1} L {x - r} {y0 + r} A {r} {r} 0 0 1 {x + r} {y0 + r} L {x + r} {y1} Z"
        face_y = y1 - 4
    else:
        d = f"M {x - r} {y0} L {x + r} {y0} L {x + r} {y1 - r} A {r} {r} 0 0 1 {x - r} {y1 - r} Z"
        face_y = y0 - 4
    b = P(d, fill=INK, stroke=OUT, sw=4)
    b += R(x - r + 4, min(y0, y1) + (r if flat_bottom else 4), 4, max(2, y1 - y0 - r - 6), rx=2, fill=INK_HI, stroke=None, op=0.8)
    b += R(x - r, face_y, w, 8, rx=3, fill=CUT, stroke=OUT, sw=2.5)
    return b


def upper_parts():
    b = G(stick(80, 40, 112, 18), transform="rotate(-38 80 104)")   # arms up, waving
    b += G(stick(80, 40, 112, 18), transform="rotate(38 80 104)")
    b += G(C(80, 40, 10, fill=SKIN, stroke=OUT, sw=4), transform="rotate(-38 80 104)")
    b += G(C(80, 40, 10, fill=SKIN, stroke=OUT, sw=4), transform="rotate(38 80 104)")
    return b


def lower_parts():
    b = G(stick(80, 160, 248, 22), transform="rotate(14 80 164)") + G(stick(80, 160, 248, 22), transform="rotate(-14 80 164)")
    b += G(R(64, 236, 30, 18, rx=9, fill=SCARF, stroke=OUT, sw=4), transform="rotate(14 80 164)")
    b += G(R(66, 236, 30, 18, rx=9, fill=SCARF, stroke=OUT, sw=4), transform="rotate(-14 80 164)")
    return b


def neck_and_head():
    return R(62, 94, 36, 14, rx=7, fill=SCARF, stroke=OUT, sw=4) + G(head("ahead", False), transform="translate(32 6)")


def whole_figure():
    return lower_parts() + upper_parts() + stick(80, 92, 172, 26) + neck_and_head()


def half(top):
    if top:
        return upper_parts() + cut_stick(80, 92, CUT_Y, 26, True) + neck_and_head()
    return lower_parts() + cut_stick(80, CUT_Y, 172, 26, False)


def arrow(angle):
    """An on-screen key's arrow, pointing right before it is turned by `angle` degrees."""
    body = P("M 14 40 L 50 40 L 50 24 L 78 48 L 50 72 L 50 56 L 14 56 Z", fill=SKIN, stroke=OUT, sw=5)
    return G(body, transform=f"rotate({angle} 48 48)")


def main(root):
    for name, angle in (("arrow_right", 0), ("arrow_left", 180), ("arrow_up", -90)):
        write(root, f"stickman/{name}.svg", 96, 96, arrow(angle))
    for look in ("ahead", "right", "left"):
        for blink in (False, True):
            write(root, f"stickman/head_{look}{'_blink' if blink else ''}.svg", 96, 96, head(look, blink))
    for name, fn, w, h in (("torso", torso, 80, 128), ("upper_arm", upper_arm, 32, 72), ("lower_arm", lower_arm, 30, 72),
                           ("upper_leg", upper_leg, 38, 80), ("lower_leg", lower_leg, 36, 84)):
        write(root, f"stickman/{name}.svg", w, h, fn())
    write(root, "stickman/whole.svg", W, H, whole_figure())
    # Each half in a picture of its own height, so a piece's centre is the middle of what it shows.
    write(root, "stickman/top.svg", W, CUT_Y, half(True))
    write(root, "stickman/bottom.svg", W, H - CUT_Y, G(half(False), transform=f"translate(0 {-CUT_Y})"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
