"""Small builders shared by the scene generators: objects, components and interface elements.

Scenes are data (assets/scenes/*.json); these scripts only write them. The JSON files are what the
game reads and what is committed.
"""
import json
import os

PPU = 100.0  # sprite pixels per world unit


def obj(name, components=(), children=(), tag=None, position=None, rotation=None, scale=None, active=None, layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    if rotation:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def sprite(path, w_px, h_px, order=0, color=None, scale=1.0):
    c = comp("SpriteRenderer", sprite=path, size=[round(w_px / PPU * scale, 4), round(h_px / PPU * scale, 4)], sortingOrder=order)
    if color:
        c["color"] = color
    return c


def rect(size, anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    c = comp("RectTransform", anchor=list(anchor), pivot=list(pivot), size=list(size))
    if stretch:
        c["stretch"] = True
    return c


def ui(name, size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None, components=(), children=(), active=None, stretch=False):
    pivot = pivot if pivot is not None else anchor
    return obj(name, [rect(size, anchor, pivot, stretch)] + list(components), children, position=[pos[0], pos[1]], active=active)


def image(sprite_path=None, color=None, radius=None):
    c = comp("UiImage")
    if sprite_path:
        c["sprite"] = sprite_path
    if color:
        c["color"] = color
    if radius:
        c["cornerRadius"] = radius
    return c


def text(value, size=32, color="#ffffff", align="center", outline=2, bold=True):
    return comp("UiText", text=value, fontSize=size, color=color, align=align, outline=outline, bold=bold)


def button(*bindings, sound="sounds/click.wav"):
    return comp("UiButton", onClick=list(bindings), clickSound=sound)


def bind(target, script, op, arg=None):
    b = {"target": target, "script": script, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
