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


class At:
    """A reference to another object of the scene by the end of its path ("Health/Label", or just
    "NoCoinsGame"), which write() turns into the full path once the whole tree exists. It must name
    exactly one object, so a renamed or moved object breaks the generator, not the game.
    `at("Shop") / "Panel/Viewport"` reaches further down."""

    def __init__(self, suffix):
        self.suffix = suffix

    def __truediv__(self, more):
        return At(f"{self.suffix}/{more}")

    def __str__(self):
        raise TypeError(f"at({self.suffix!r}) is resolved by write(); build paths with /, not in strings")

    __format__ = lambda self, _format: str(self)


def at(suffix):
    return At(suffix)


def object_paths(objects, parent=""):
    """Every object's path in a list of scene roots, depth first."""
    for o in objects:
        path = f"{parent}/{o['name']}" if parent else o["name"]
        yield path
        yield from object_paths(o.get("children", []), path)


def resolve_refs(data, paths):
    """`data` with every At turned into the one path that ends with its suffix."""
    if isinstance(data, At):
        found = [p for p in paths if p == data.suffix or p.endswith("/" + data.suffix)]
        if len(found) != 1:
            raise ValueError(f"at({data.suffix!r}) names {len(found)} objects: {found[:4]}")
        return found[0]
    if isinstance(data, dict):
        return {k: resolve_refs(v, paths) for k, v in data.items()}
    if isinstance(data, list):
        return [resolve_refs(v, paths) for v in data]
    return data


def write(path, data):
    if isinstance(data, dict) and "objects" in data:
        data = resolve_refs(data, list(object_paths(data["objects"])))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
