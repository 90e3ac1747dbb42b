"""Ragdoll character looks. Every part is drawn upright and centred; joint
anchors (part-local pixels) are listed in JOINTS and reused for the preview."""
import math
import sys
from svgkit import OUT, R, C, E, P, PG, G, write

SIZES = {"head": (96, 96), "torso": (80, 128), "upper_arm": (32, 72), "lower_arm": (30, 72),
         "upper_leg": (38, 80), "lower_leg": (36, 84)}
# top joint, bottom joint (for torso: neck, then shoulders and hips)
JOINTS = {
    "head": {"neck": (48, 86)},
    "torso": {"neck": (40, 10), "shoulder_l": (16, 20), "shoulder_r": (64, 20), "hip_l": (26, 114), "hip_r": (54, 114)},
    "upper_arm": {"top": (16, 14), "bottom": (16, 58)},
    "lower_arm": {"top": (15, 14), "bottom": (15, 58)},
    "upper_leg": {"top": (19, 16), "bottom": (19, 64)},
    "lower_leg": {"top": (18, 16), "bottom": (18, 66)},
}
SW = 4
HI = "#ffffff"

# ---------------------------------------------------------------- geometry
TORSO = "M 14 6 L 66 6 Q 76 6 76 17 L 72 108 Q 71 124 56 124 L 24 124 Q 9 124 8 108 L 4 17 Q 4 6 14 6 Z"


def xl(y):
    return round(4 + 4 * (y - 17) / 91, 2)


def xr(y):
    return round(76 - 4 * (y - 17) / 91, 2)


def torso_top(y, jag=()):
    j = "".join(f" L {x} {yy}" for x, yy in jag)
    return f"M 14 6 L 66 6 Q 76 6 76 17 L {xr(y)} {y}{j} L {xl(y)} {y} L 4 17 Q 4 6 14 6 Z"


def torso_bottom(y, jag=()):
    j = "".join(f" L {x} {yy}" for x, yy in jag)
    return f"M {xl(y)} {y}{j} L {xr(y)} {y} L 72 108 Q 71 124 56 124 L 24 124 Q 9 124 8 108 Z"


def torso_band(y0, y1, fill, op=None):
    return PG([(xl(y0), y0), (xr(y0), y0), (xr(y1), y1), (xl(y1), y1)], fill=fill, stroke=None, op=op)


class Cap:
    """Rounded limb segment x, y, w, h with corner radius r."""

    def __init__(self, x, y, w, h, r):
        self.x, self.y, self.w, self.h, self.r = x, y, w, h, r

    def shape(self, fill="none", stroke=OUT, sw=SW, op=None):
        return R(self.x, self.y, self.w, self.h, rx=self.r, fill=fill, stroke=stroke, sw=sw, op=op)

    def top(self, ycut, fill, jag=()):
        x, y, w, r = self.x, self.y, self.w, self.r
        j = "".join(f" L {a} {b}" for a, b in jag)
        d = (f"M {x} {ycut} L {x} {y + r} A {r} {r} 0 0 1 {x + r} {y} L {x + w - r} {y} "
             f"A {r} {r} 0 0 1 {x + w} {y + r} L {x + w} {ycut}{j} Z")
        return P(d, fill=fill, stroke=None)

    def bottom(self, ycut, fill, jag=()):
        x, y, w, h, r = self.x, self.y, self.w, self.h, self.r
        j = "".join(f" L {a} {b}" for a, b in jag)
        d = (f"M {x} {ycut}{j} L {x + w} {ycut} L {x + w} {y + h - r} A {r} {r} 0 0 1 {x + w - r} {y + h} "
             f"L {x + r} {y + h} A {r} {r} 0 0 1 {x} {y + h - r} Z")
        return P(d, fill=fill, stroke=None)

    def band(self, y0, y1, fill, op=None):
        return R(self.x, y0, self.w, y1 - y0, fill=fill, stroke=None, op=op)

    def light(self):
        return R(self.x + 4, self.y + self.r, 4, max(2, self.h - 2 * self.r), rx=2, fill=HI, stroke=None, op=0.35)

    def shade(self):
        return R(self.x + self.w - 8, self.y + self.r - 2, 5, max(2, self.h - 2 * self.r + 4), rx=2.5,
                 fill=OUT, stroke=None, op=0.13)

    def part(self, fill, decor="", lit=True):
        return self.shape(fill=fill, stroke=None) + (self.shade() + self.light() if lit else "") + decor + self.shape()


def zig(x0, x1, y, n, amp, start_up=True):
    """Jagged edge points from x0 to x1 (either direction) around height y."""
    pts = []
    for i in range(1, n):
        x = x0 + (x1 - x0) * i / n
        pts.append((round(x, 1), y + (amp if (i % 2 == 0) == start_up else -amp)))
    return pts


UA = Cap(4, 3, 24, 66, 12)
FA = Cap(5, 3, 20, 52, 10)
UL = Cap(4, 3, 30, 74, 14)
SH = Cap(6, 3, 24, 62, 12)
SHOE = Cap(2, 60, 32, 22, 10)
HAND = (15, 57, 11.5)


def torso_part(fill, decor, shape=TORSO):
    return P(shape, fill=fill, stroke=None) + decor + P(shape, stroke=OUT, sw=SW)


def torso_shade():
    return P("M 62 10 Q 72 10 72 20 L 68 104 Q 67 118 56 120 L 60 104 Z", fill=OUT, stroke=None, op=0.12)


def hand(fill, decor=""):
    cx, cy, r = HAND
    return (C(cx, cy, r, fill=fill, stroke=OUT, sw=SW) + C(cx + 3, cy + 3, r - 5, fill=OUT, stroke=None, op=0.12)
            + decor + C(cx - 4, cy - 4, 3, fill=HI, stroke=None, op=0.5))


def shoe(fill, sole="#ffffff", decor=""):
    b = SHOE.shape(fill=fill, stroke=None)
    b += R(2, 74, 32, 8, rx=4, fill=sole, stroke=None)
    b += R(7, 63, 14, 4, rx=2, fill=HI, stroke=None, op=0.35)
    b += decor + SHOE.shape()
    b += P("M 4 74 L 32 74", stroke=OUT, sw=2.5)
    return b


def dot_eyes(y=46, dx=12, r=5):
    return "".join(C(48 + s * dx, y, r, fill=OUT, stroke=None) + C(48 + s * dx - 1.5, y - 1.5, 1.6, fill=HI, stroke=None)
                   for s in (-1, 1))


def round_head(fill, decor, neck="#6c7896", ears=None):
    b = R(39, 66, 18, 26, rx=6, fill=neck, stroke=OUT, sw=SW)
    if ears:
        b += C(11, 48, 8, fill=ears, stroke=OUT, sw=SW) + C(85, 48, 8, fill=ears, stroke=OUT, sw=SW)
    b += C(48, 44, 38, fill=fill, stroke=None)
    b += P("M 70 14 A 38 38 0 0 1 66 78 A 34 34 0 0 0 70 14 Z", fill=OUT, stroke=None, op=0.12)
    b += decor
    b += C(48, 44, 38, stroke=OUT, sw=5)
    b += P("M 20 34 A 30 30 0 0 1 34 14", stroke=HI, sw=5, op=0.45)
    return b


def target(cx, cy, r, col="#ffd23f"):
    b = C(cx, cy, r, fill=col, stroke=None)
    b += P(f"M {cx} {cy} L {cx} {cy - r} A {r} {r} 0 0 1 {cx + r} {cy} Z", fill=OUT, stroke=None)
    b += P(f"M {cx} {cy} L {cx} {cy + r} A {r} {r} 0 0 1 {cx - r} {cy} Z", fill=OUT, stroke=None)
    b += C(cx, cy, r, stroke=OUT, sw=2.5)
    return b


# ---------------------------------------------------------------- looks
def dummy():
    Y, D, G_ = "#ffd23f", "#4a5373", "#6c7896"
    head = round_head(Y, target(68, 24, 8) + dot_eyes() + P("M 38 62 Q 48 68 58 62", stroke=OUT, sw=4)
                      + P("M 48 7 L 48 16", stroke=OUT, sw=3), neck=G_)
    torso = torso_part(Y, torso_shade() + torso_band(96, 106, D) + target(40, 46, 13)
                       + R(30, 4, 20, 8, rx=3, fill=G_, stroke=OUT, sw=3)
                       + P("M 12 70 L 68 70", stroke=OUT, sw=3, op=0.5))
    ua = UA.part(Y, UA.band(48, 54, D))
    la = FA.part(Y, FA.band(40, 46, D)) + hand(Y)
    ul = UL.part(Y, target(19, 34, 6))
    ll = SH.part(Y, SH.band(36, 41, D)) + shoe(D, sole="#c3cbe6")
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


def boxer():
    S, RD, RD2, W = "#f4b183", "#e63946", "#b02433", "#ffffff"
    face = (P("M 14 38 Q 12 10 48 7 Q 84 10 82 38 Q 72 24 48 25 Q 24 24 14 38 Z", fill="#4a2c1d", stroke=None)
            + dot_eyes(48)
            + P("M 30 38 L 42 40 M 54 40 L 66 38", stroke=OUT, sw=4)
            + P("M 46 52 Q 50 58 45 58", stroke="#c9794f", sw=3)
            + P("M 36 66 Q 48 72 60 66", stroke=OUT, sw=4)
            + G(R(64, 54, 12, 6, rx=2, fill="#fff3d6", stroke=OUT, sw=2), transform="rotate(-25 70 57)"))
    head = round_head(S, face, neck=S, ears=S)
    torso = torso_part(S, (
        P(torso_bottom(98), fill=RD, stroke=None) + torso_band(98, 104, W) + torso_shade()
        + P("M 18 36 Q 28 46 40 40 Q 52 46 62 36", stroke="#c9794f", sw=3)
        + P("M 40 52 L 40 86 M 32 62 L 48 62 M 33 74 L 47 74", stroke="#d9976a", sw=3)))
    ua = UA.part(S, P("M 10 30 Q 18 26 24 32", stroke="#c9794f", sw=2.5))
    glove = (R(4, 38, 22, 10, rx=3, fill=W, stroke=OUT, sw=3)
             + C(15, 56, 13.5, fill=RD, stroke=OUT, sw=SW) + C(18, 60, 8, fill=RD2, stroke=None, op=0.6)
             + E(6, 52, 5, 7, fill=RD, stroke=OUT, sw=3) + C(10, 50, 3.5, fill="#ff8a90", stroke=None))
    la = FA.part(S) + glove
    ul = UL.part(S, UL.top(54, RD) + UL.band(48, 54, W) + R(27, 17, 4, 31, fill=W, stroke=None))
    boot = shoe(RD, sole=W, decor=P("M 10 64 L 22 64 M 10 69 L 22 69", stroke=W, sw=2.5))
    ll = SH.part(S, SH.bottom(44, W) + P("M 6 50 L 30 50", stroke="#d9dfee", sw=2.5)) + boot
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


def zombie():
    S, S2, SHIRT, PANT, SHOE_ = "#8fcf5a", "#5f9a3a", "#5b84c4", "#7a5a3a", "#4a3a2e"
    face = (P("M 16 30 L 22 14 L 28 24 L 36 8 L 44 20 L 52 8 L 58 20 L 66 10 L 70 24 L 78 18 L 80 32 "
              "Q 60 22 40 24 Q 26 26 16 30 Z", fill="#3d4a2a", stroke=OUT, sw=3)
            + P("M 24 36 L 50 30", stroke=OUT, sw=2.5)
            + "".join(P(f"M {x} {y - 4} L {x + 1} {y + 4}", stroke=OUT, sw=2.5)
                      for x, y in ((28, 35), (36, 33), (44, 31)))
            + C(34, 50, 10, fill="#f4f7e8", stroke=OUT, sw=3) + C(36, 52, 3, fill=OUT, stroke=None)
            + C(62, 48, 6, fill="#f4f7e8", stroke=OUT, sw=3) + C(61, 49, 2.2, fill=OUT, stroke=None)
            + E(34, 62, 8, 2, fill=S2, stroke=None, op=0.7)
            + P("M 34 68 L 62 66 L 58 74 L 38 75 Z", fill="#5a1f2a", stroke=OUT, sw=3)
            + R(44, 66, 6, 5, fill="#f4f7e8", stroke=OUT, sw=1.5))
    head = round_head(S, face, neck=S)
    shirt_jag = [(68, 92), (62, 102), (54, 94), (46, 104), (38, 96), (28, 104), (20, 94), (12, 100)]
    torso = torso_part(S, (
        P(torso_top(90, shirt_jag), fill=SHIRT, stroke=None)
        + P(torso_bottom(112), fill=PANT, stroke=None) + torso_band(112, 116, "#5c4128")
        + torso_shade()
        + P("M 52 34 L 62 40 L 58 50 L 48 46 Z", fill=S, stroke=OUT, sw=2.5)
        + P("M 51 40 L 58 44", stroke=S2, sw=2)
        + R(14, 56, 16, 14, rx=2, fill="#c9a35a", stroke=OUT, sw=2)
        + P("M 16 59 L 28 59 M 16 67 L 28 67", stroke=OUT, sw=1.5, op=0.6)
        + P("M 40 6 L 34 22 L 40 20 L 46 22 Z", fill=S, stroke=OUT, sw=2.5)
        + P(f"M {xr(90)} 90 " + " ".join(f"L {x} {y}" for x, y in shirt_jag) + f" L {xl(90)} 90",
            stroke=OUT, sw=2.5)
        + P("M 30 108 Q 34 104 38 108", stroke=S2, sw=2)))
    sleeve = [(22, 32), (16, 40), (10, 32)]
    ua = UA.part(S, UA.top(34, SHIRT, sleeve) + P("M 28 34 L 22 32 L 16 40 L 10 32 L 4 34", stroke=OUT, sw=2.5)
                 + C(18, 52, 3.5, fill="#8a2d3a", stroke=None))
    la = FA.part(S, P("M 10 24 L 18 30", stroke="#8a2d3a", sw=3)) + hand(S, P("M 9 63 L 8 68 M 15 66 L 15 70 M 21 63 L 22 68",
                                                                             stroke=OUT, sw=2.5))
    ul = UL.part(PANT, R(16, 40, 14, 14, rx=2, fill="#9c7650", stroke=OUT, sw=2)
                 + P("M 18 43 L 28 43 M 18 51 L 28 51", stroke=OUT, sw=1.5, op=0.5)
                 + P("M 8 22 L 14 28 L 10 32", stroke=OUT, sw=2.5))
    pant = [(24, 40), (18, 34), (12, 42)]
    ll = SH.part(S, SH.top(36, PANT, pant) + P("M 30 36 L 24 40 L 18 34 L 12 42 L 6 38", stroke=OUT, sw=2.5)
                 + P("M 14 50 L 22 54", stroke=S2, sw=2)) + shoe(SHOE_, sole="#8c7a66",
                                                             decor=C(26, 68, 3, fill=S, stroke=OUT, sw=1.5))
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


def robot():
    M, M2, DK, CY = "#b8c2d4", "#8e9ab0", "#4a5373", "#4fe3ff"

    def rivet(x, y, r=2.5):
        return C(x, y, r, fill="#e4e9f2", stroke=OUT, sw=1.5)

    head = (R(38, 68, 20, 24, rx=4, fill=DK, stroke=OUT, sw=SW)
            + P("M 40 76 L 56 76 M 40 84 L 56 84", stroke=M2, sw=2.5)
            + P("M 48 16 L 48 6", stroke=OUT, sw=4) + C(48, 7, 5, fill="#ff5e5e", stroke=OUT, sw=3)
            + R(3, 34, 12, 24, rx=4, fill=M2, stroke=OUT, sw=SW) + R(81, 34, 12, 24, rx=4, fill=M2, stroke=OUT, sw=SW)
            + R(12, 14, 72, 62, rx=14, fill=M, stroke=None)
            + R(64, 18, 14, 54, rx=7, fill=OUT, stroke=None, op=0.12)
            + R(18, 28, 60, 26, rx=11, fill="#2a304a", stroke=OUT, sw=3)
            + R(28, 35, 12, 12, rx=4, fill=CY, stroke=None) + R(56, 35, 12, 12, rx=4, fill=CY, stroke=None)
            + R(30, 37, 4, 4, rx=1, fill=HI, stroke=None) + R(58, 37, 4, 4, rx=1, fill=HI, stroke=None)
            + "".join(P(f"M {x} 62 L {x} 70", stroke=DK, sw=3) for x in (38, 44, 50, 56))
            + "".join(rivet(x, y) for x, y in ((19, 20), (77, 20), (19, 70), (77, 70)))
            + R(12, 14, 72, 62, rx=14, stroke=OUT, sw=5)
            + R(22, 18, 30, 5, rx=2.5, fill=HI, stroke=None, op=0.5))
    tshape = "M 14 6 L 66 6 Q 76 6 76 16 L 74 112 Q 74 124 62 124 L 18 124 Q 6 124 6 112 L 4 16 Q 4 6 14 6 Z"
    torso = torso_part(M, torso_shade()
                       + R(16, 26, 48, 40, rx=7, fill=DK, stroke=OUT, sw=3)
                       + C(28, 38, 5, fill="#ff5e5e", stroke=OUT, sw=2) + C(40, 38, 5, fill="#ffd23f", stroke=OUT, sw=2)
                       + C(52, 38, 5, fill="#53d769", stroke=OUT, sw=2)
                       + R(22, 50, 36, 8, rx=3, fill=CY, stroke=OUT, sw=2)
                       + "".join(P(f"M 22 {y} L 58 {y}", stroke=M2, sw=3) for y in (80, 88, 96))
                       + R(8, 104, 64, 8, fill=M2, stroke=None)
                       + "".join(rivet(x, y) for x, y in ((12, 14), (68, 14), (12, 116), (68, 116), (40, 14)))
                       + P("M 10 20 L 12 96", stroke=HI, sw=4, op=0.4), shape=tshape)

    def seg(cap, rings):
        d = "".join(cap.band(y, y + 5, M2) + P(f"M {cap.x} {y} L {cap.x + cap.w} {y} M {cap.x} {y + 5} L {cap.x + cap.w} {y + 5}",
                                               stroke=OUT, sw=2) for y in rings)
        return d

    ua = UA.part(M, seg(UA, [30]) + rivet(16, 14, 4) + rivet(16, 50))
    claw = (P("M 8 52 Q 2 62 8 70 L 12 66 Q 9 61 13 56 Z", fill=DK, stroke=OUT, sw=3)
            + P("M 22 52 Q 28 62 22 70 L 18 66 Q 21 61 17 56 Z", fill=DK, stroke=OUT, sw=3)
            + C(15, 52, 7, fill=M2, stroke=OUT, sw=3))
    la = FA.part(M, seg(FA, [28]) + rivet(15, 14)) + claw
    ul = UL.part(M, seg(UL, [34]) + rivet(19, 16, 4) + rivet(19, 58))
    foot = (R(2, 62, 32, 20, rx=5, fill=DK, stroke=OUT, sw=SW) + R(6, 65, 12, 4, rx=2, fill=HI, stroke=None, op=0.3)
            + P("M 4 74 L 32 74", stroke=M2, sw=2.5))
    ll = SH.part(M, seg(SH, [30]) + P("M 18 36 L 18 54", stroke=DK, sw=4) + rivet(18, 16)) + foot
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


def ninja():
    N, N2, RD, SK = "#3d4366", "#565d8a", "#e63946", "#f4c59a"
    face = (P("M 80 26 Q 90 20 94 14 L 94 26 Z", fill=RD, stroke=OUT, sw=3)
            + P("M 80 28 Q 90 32 94 40 L 88 42 Z", fill=RD, stroke=OUT, sw=3)
            + PG([(19, 20), (77, 20), (83, 31), (13, 31)], fill=RD, stroke=None)
            + P("M 19 20 L 77 20 M 13 31 L 83 31", stroke=OUT, sw=2.5)
            + R(16, 38, 64, 18, rx=9, fill=SK, stroke=OUT, sw=3)
            + dot_eyes(47, 13, 4.5)
            + P("M 28 40 L 40 43 M 56 43 L 68 40", stroke=OUT, sw=3.5)
            + P("M 36 70 Q 48 66 60 70", stroke=N2, sw=3))
    head = round_head(N, face, neck=N)
    torso = torso_part(N, P("M 18 8 L 40 50 L 62 8", stroke=N2, sw=5)
                       + P("M 20 8 L 40 46 L 60 8", stroke=OUT, sw=2)
                       + torso_band(84, 96, RD) + P(f"M {xl(84)} 84 L {xr(84)} 84 M {xl(96)} 96 L {xr(96)} 96",
                                                   stroke=OUT, sw=2.5)
                       + P("M 20 90 L 12 112 L 20 110 L 24 94 Z", fill=RD, stroke=OUT, sw=2.5)
                       + C(22, 90, 5, fill=RD, stroke=OUT, sw=2.5)
                       + torso_shade() + P("M 10 20 L 13 80", stroke=N2, sw=4))

    def wraps(cap, ys):
        return "".join(P(f"M {cap.x} {y} L {cap.x + cap.w} {y + 4}", stroke="#8d93b8", sw=3) for y in ys)

    ua = UA.part(N, P("M 9 14 L 9 52", stroke=N2, sw=4))
    la = FA.part(N, wraps(FA, (26, 34, 42))) + hand("#2c3150")
    ul = UL.part(N, P("M 10 16 L 10 62", stroke=N2, sw=4))
    tabi = shoe("#2c3150", sole="#565d8a", decor=P("M 12 62 L 12 72", stroke=OUT, sw=2.5))
    ll = SH.part(N, wraps(SH, (30, 38, 46))) + tabi
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


def boxy():
    K, K2, K3, TAPE = "#d9a968", "#b8864a", "#ecc689", "#f1e3bd"
    head = (R(38, 70, 20, 22, rx=4, fill=K2, stroke=OUT, sw=SW)
            + PG([(14, 20), (4, 8), (40, 5), (46, 20)], fill=K2, stroke=OUT, sw=3.5)
            + PG([(82, 20), (92, 8), (56, 5), (50, 20)], fill=K2, stroke=OUT, sw=3.5)
            + R(10, 18, 76, 64, rx=6, fill=K, stroke=None)
            + PG([(66, 18), (86, 18), (86, 82), (66, 82)], fill=K2, stroke=None, op=0.45)
            + P("M 66 20 L 66 80", stroke=OUT, sw=2.5, op=0.5)
            + R(14, 22, 48, 5, rx=2, fill=K3, stroke=None)
            + R(10, 54, 20, 12, fill=TAPE, stroke=None, op=0.85)
            + C(30, 44, 5, fill=OUT, stroke=None) + C(54, 44, 5, fill=OUT, stroke=None)
            + P("M 28 60 Q 42 70 56 60", stroke=OUT, sw=4)
            + P("M 24 34 L 34 36 M 50 36 L 60 34", stroke=OUT, sw=3)
            + R(10, 18, 76, 64, rx=6, stroke=OUT, sw=5))
    tshape = "M 12 6 L 68 6 Q 74 6 74 12 L 74 118 Q 74 124 68 124 L 12 124 Q 6 124 6 118 L 6 12 Q 6 6 12 6 Z"
    arrows = "".join(P(f"M {x} 112 L {x} 92 M {x - 6} 98 L {x} 92 L {x + 6} 98", stroke=OUT, sw=3.5)
                     for x in (28, 52))
    torso = torso_part(K, R(56, 6, 18, 118, fill=K2, stroke=None, op=0.45)
                       + R(34, 6, 12, 44, fill=TAPE, stroke=None, op=0.9)
                       + P("M 6 24 L 74 24", stroke=OUT, sw=2.5, op=0.5)
                       + P("M 40 6 L 40 24", stroke=OUT, sw=2.5, op=0.5)
                       + R(26, 60, 28, 10, rx=5, fill="#7a5530", stroke=OUT, sw=2.5)
                       + arrows + R(10, 10, 5, 100, rx=2.5, fill=K3, stroke=None), shape=tshape)
    UA_, FA_, UL_, SH_ = Cap(4, 3, 24, 66, 6), Cap(5, 3, 20, 52, 5), Cap(4, 3, 30, 74, 6), Cap(6, 3, 24, 62, 6)

    def corr(cap):
        return "".join(P(f"M {x} {cap.y + 4} L {x} {cap.y + cap.h - 4}", stroke=K2, sw=2)
                       for x in range(cap.x + 6, cap.x + cap.w - 3, 6))

    ua = UA_.part(K, corr(UA_) + UA_.band(46, 54, TAPE, op=0.9))
    mitt = R(3, 46, 24, 22, rx=5, fill=K2, stroke=OUT, sw=SW) + R(7, 50, 10, 4, rx=2, fill=K3, stroke=None)
    la = FA_.part(K, corr(FA_)) + mitt
    ul = UL_.part(K, corr(UL_) + UL_.band(26, 34, TAPE, op=0.9))
    foot = R(2, 60, 32, 22, rx=4, fill=K2, stroke=OUT, sw=SW) + P("M 2 70 L 34 70", stroke=OUT, sw=2, op=0.5) \
        + R(13, 60, 10, 10, fill=TAPE, stroke=None, op=0.8)
    ll = SH_.part(K, corr(SH_)) + foot
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


def knight():
    ST, ST2, DK, RD, BL, GD = "#cdd6e3", "#9aa6ba", "#4a5373", "#e63946", "#2f6fd6", "#ffc933"
    helm = "M 16 84 L 16 46 Q 16 16 48 16 Q 80 16 80 46 L 80 84 Q 48 92 16 84 Z"
    head = (P("M 46 20 Q 40 2 62 4 Q 86 6 92 24 Q 78 14 64 15 Q 56 15 52 21 Z", fill=RD, stroke=OUT, sw=3.5)
            + P(helm, fill=ST, stroke=None)
            + P("M 62 20 Q 80 24 80 46 L 80 84 Q 72 86 64 87 Z", fill=OUT, stroke=None, op=0.12)
            + R(20, 42, 56, 10, rx=4, fill="#1d2340", stroke=None)
            + P("M 48 16 L 48 42 M 48 52 L 48 88", stroke=ST2, sw=4)
            + "".join(C(x, y, 2.2, fill=OUT, stroke=None) for x, y in ((58, 62), (64, 62), (70, 62), (58, 70), (64, 70),
                                                                         (70, 70)))
            + P("M 16 78 Q 48 86 80 78", stroke=GD, sw=4)
            + P(helm, stroke=OUT, sw=5) + P("M 24 40 Q 24 24 40 21", stroke=HI, sw=5, op=0.6))
    torso = torso_part(ST, torso_shade()
                       + PG([(24, 22), (56, 22), (58, 122), (22, 122)], fill=BL, stroke=OUT, sw=3)
                       + R(36, 34, 8, 40, rx=2, fill=GD, stroke=OUT, sw=2)
                       + R(26, 46, 28, 8, rx=2, fill=GD, stroke=OUT, sw=2)
                       + torso_band(92, 100, "#7a4a2a") + R(34, 90, 12, 12, rx=2, fill=GD, stroke=OUT, sw=2)
                       + P(f"M {xl(92)} 92 L 24 92 M 56 92 L {xr(92)} 92", stroke=OUT, sw=2)
                       + P("M 10 18 L 13 84", stroke=HI, sw=4, op=0.5))
    torso += (E(14, 20, 13, 11, fill=ST2, stroke=OUT, sw=SW) + E(66, 20, 13, 11, fill=ST2, stroke=OUT, sw=SW)
              + P("M 6 18 Q 14 12 22 16", stroke=HI, sw=3, op=0.6) + P("M 58 16 Q 66 12 74 18", stroke=HI, sw=3, op=0.6))

    def plates(cap, ys):
        return "".join(P(f"M {cap.x} {y} Q {cap.x + cap.w / 2} {y + 4} {cap.x + cap.w} {y}", stroke=ST2, sw=2.5)
                       for y in ys)

    ua = UA.part(ST, plates(UA, (24, 34))) + C(16, 58, 9, fill=ST2, stroke=OUT, sw=3) + C(16, 58, 3, fill=GD, stroke=OUT,
                                                                                         sw=1.5)
    gaunt = (R(3, 44, 24, 26, rx=9, fill="#7d88a6", stroke=OUT, sw=SW) + P("M 4 54 L 26 54 M 4 61 L 26 61", stroke=DK, sw=2)
             + R(7, 47, 10, 4, rx=2, fill=HI, stroke=None, op=0.4))
    la = FA.part(ST, plates(FA, (20, 30))) + gaunt
    ul = UL.part(ST, plates(UL, (24, 36))) + C(19, 64, 11, fill=ST2, stroke=OUT, sw=3) + C(19, 64, 3.5, fill=GD, stroke=OUT,
                                                                                           sw=1.5)
    sab = (P("M 4 80 L 4 68 Q 4 60 12 60 L 26 60 Q 34 60 34 68 L 34 80 Z", fill="#7d88a6", stroke=OUT, sw=SW)
           + P("M 5 67 L 33 67 M 5 73 L 33 73", stroke=DK, sw=2))
    ll = SH.part(ST, plates(SH, (26, 38)) + P("M 18 18 L 18 56", stroke=ST2, sw=3)) + sab
    return dict(head=head, torso=torso, upper_arm=ua, lower_arm=la, upper_leg=ul, lower_leg=ll)


LOOKS = dict(dummy=dummy, boxer=boxer, zombie=zombie, robot=robot, ninja=ninja, boxy=boxy, knight=knight)


# ---------------------------------------------------------------- preview
def place(parts, name, at, angle, s, out):
    jx, jy = JOINTS[name]["top" if name not in ("head", "torso") else "neck"]
    out.append(G(parts[name], transform=f"translate({at[0]:.2f} {at[1]:.2f}) rotate({angle}) scale({s}) "
                                         f"translate({-jx} {-jy})"))
    if name in ("head", "torso"):
        return None
    bx, by = JOINTS[name]["bottom"]
    a = math.radians(angle)
    dx, dy = (bx - jx) * s, (by - jy) * s
    return (at[0] + dx * math.cos(a) - dy * math.sin(a), at[1] + dx * math.sin(a) + dy * math.cos(a))


def preview(parts):
    s = 0.6
    neck = (80, 58)
    tj = JOINTS["torso"]

    def tp(key):
        x, y = tj[key]
        return (neck[0] + (x - tj["neck"][0]) * s, neck[1] + (y - tj["neck"][1]) * s)

    out = [E(80, 194, 44, 5, fill=OUT, stroke=None, op=0.18)]
    for side, ang in (("l", 3), ("r", -3)):
        knee = place(parts, "upper_leg", tp("hip_" + side), ang, s, out)
        place(parts, "lower_leg", knee, 0, s, out)
    tx, ty = tj["neck"]
    out.append(G(parts["torso"], transform=f"translate({neck[0]} {neck[1]}) scale({s}) translate({-tx} {-ty})"))
    for side, ang in (("l", 20), ("r", -20)):
        elbow = place(parts, "upper_arm", tp("shoulder_" + side), ang, s, out)
        place(parts, "lower_arm", elbow, ang * 0.4, s, out)
    hx, hy = JOINTS["head"]["neck"]
    out.append(G(parts["head"], transform=f"translate({neck[0]} {neck[1] + 4}) scale({s}) translate({-hx} {-hy})"))
    return "".join(out)


def main(root):
    for look, fn in LOOKS.items():
        parts = fn()
        for name, body in parts.items():
            w, h = SIZES[name]
            write(root, f"chars/{look}/{name}.svg", w, h, body)
        write(root, f"chars/{look}/preview.svg", 160, 200, preview(parts))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
