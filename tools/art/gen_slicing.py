"""Slicing game sprites: the evening sky behind the throws."""
import sys
from svgkit import C, P, R, lin, rad, write


def background(root):
    W, H = 1280, 720
    defs = lin("dusk", [(0, "#2b2d6e"), (0.55, "#8b4f9e"), (1, "#ff9a6b")])
    defs += rad("moon", [(0, "#fff8d8"), (0.5, "#ffe9a8", 0.6), (1, "#ffe9a8", 0)])
    b = R(0, 0, W, H, fill="url(#dusk)", stroke=None)
    for x, y, r in [(120, 80, 2.5), (260, 150, 1.8), (420, 60, 2.2), (610, 120, 1.6), (780, 50, 2.4), (930, 140, 1.8),
                    (1180, 90, 2.2), (1060, 200, 1.5), (350, 230, 1.4), (700, 210, 1.6)]:
        b += C(x, y, r, fill="#ffffff", stroke=None, op=0.85)
    b += C(1050, 150, 110, fill="url(#moon)", stroke=None)
    b += C(1050, 150, 52, fill="#fff3c4", stroke="#ffd98a", sw=5)
    # rooftops of a sleeping town at the bottom, where the throws come from
    b += P("M 0 600 L 80 560 L 160 600 L 160 720 L 0 720 Z", fill="#3a2550", stroke=None)
    b += P("M 140 620 L 240 540 L 340 620 L 340 720 L 140 720 Z", fill="#442b5c", stroke=None)
    b += P("M 900 610 L 1000 545 L 1100 610 L 1100 720 L 900 720 Z", fill="#442b5c", stroke=None)
    b += P("M 1080 590 L 1180 530 L 1280 590 L 1280 720 L 1080 720 Z", fill="#3a2550", stroke=None)
    for x, y in [(60, 620), (200, 640), (270, 640), (960, 640), (1040, 640), (1150, 620), (1220, 640)]:
        b += R(x, y, 22, 26, rx=3, fill="#ffd36b", stroke=None, op=0.9)
    b += R(0, 690, W, 30, fill="#2a1c3d", stroke=None)
    write(root, "slicing/background.svg", W, H, b, defs)


if __name__ == "__main__":
    background(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
