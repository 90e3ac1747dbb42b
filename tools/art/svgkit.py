"""Tiny helpers for writing the game's cartoon SVG sprites.

Only features the in-game rasterizer understands are used: basic shapes,
paths, inline fill/stroke attributes, opacity and linear/radial gradients.
"""
import os

OUT = "#1d2340"  # outline colour shared by every sprite


def _style(fill, stroke, sw, op, extra):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    if op is not None:
        s += f' opacity="{op}"'
    if extra:
        s += " " + extra
    return s


def R(x, y, w, h, rx=0, fill="none", stroke=OUT, sw=4, op=None, extra=""):
    r = f' rx="{rx}" ry="{rx}"' if rx else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r}{_style(fill, stroke, sw, op, extra)}/>'


def C(cx, cy, r, fill="none", stroke=OUT, sw=4, op=None, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"{_style(fill, stroke, sw, op, extra)}/>'


def E(cx, cy, rx, ry, fill="none", stroke=OUT, sw=4, op=None, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{_style(fill, stroke, sw, op, extra)}/>'


def P(d, fill="none", stroke=OUT, sw=4, op=None, extra=""):
    return f'<path d="{d}"{_style(fill, stroke, sw, op, extra)}/>'


def PG(points, fill="none", stroke=OUT, sw=4, op=None, extra=""):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, stroke, sw, op, extra)}/>'


def G(body, transform=None, op=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{op}"' if op is not None else ""
    return f"<g{t}{o}>{body}</g>"


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                 for o, c, a in [(s + (1,))[:3] for s in stops])
    pc = lambda v: f"{v * 100:g}%"  # fractions must be written as percentages for nanosvg
    return (f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">'
            f'{st}</linearGradient>')


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    st = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                 for o, c, a in [(s + (1,))[:3] for s in stops])
    pc = lambda v: f"{v * 100:g}%"
    return f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">{st}</radialGradient>'


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def write(root, rel, w, h, body, defs=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = svg(w, h, body, defs).replace("><", ">\n<")
    with open(path, "w") as f:
        f.write(text)
    return path


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts
