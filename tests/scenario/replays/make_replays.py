"""Writes the scenario tests' replays (JSON Lines, times in seconds, screen pixels from the top left).

The arena's camera shows 72 px per world unit around (0, 2.6): the hanging target's torso is near
(640, 331), the ground's top edge near y = 547, and the inventory bar covers the bottom of the screen,
so taps stay above y = 480 and clear of the target's own colliders (a press on a body grabs it
instead of spawning). Every replay first presses the character card's play button, which the arena
shows before a round.
"""
import json
import os

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "..", "assets")
AROUND_TARGET = [(460, 250), (820, 250), (460, 380), (820, 380), (500, 200), (780, 200), (460, 300), (820, 300)]


def _rect_of(node, parent):
    """The element's rect (x, y, w, h from the bottom left) inside `parent`, as the game lays it out."""
    rt = next((c for c in node.get("components", []) if c["type"] == "RectTransform"), None)
    if rt is None:
        return parent
    px, py = node.get("position", [0, 0])[:2]
    sx, sy = (node.get("scale") or [1, 1, 1])[:2]
    w, h = rt.get("size", [100, 100])
    if rt.get("stretch"):
        return (parent[0] + w + px, parent[1] + h + py, parent[2] - 2 * w, parent[3] - 2 * h)
    ax, ay = rt.get("anchor", [0.5, 0.5])
    vx, vy = rt.get("pivot", [0.5, 0.5])
    w, h = w * sx, h * sy
    x, y = parent[0] + ax * parent[2] + px, parent[1] + ay * parent[3] + py
    return (x - vx * w, y - vy * h, w, h)


def _find(nodes, name, parent):
    for node in nodes:
        r = _rect_of(node, parent)
        if node["name"] == name:
            return r
        found = _find(node.get("children", []), name, r)
        if found:
            return found
    return None


def screen_point(scene, name, width=1280, height=720):
    """The centre of the first interface element called `name` in a scene file, in replay pixels
    (top-left origin), so a replay presses it where a player's finger would."""
    with open(os.path.join(ASSETS, "scenes", scene)) as f:
        objects = json.load(f)["objects"]
    r = _find(objects, name, (0, 0, width, height))
    if r is None:
        raise KeyError(f"no element {name} in {scene}")
    return round(r[0] + r[2] / 2), round(height - (r[1] + r[3] / 2))


class Replay:
    def __init__(self):
        self.events = [{"t": 0.1, "button": "PlayPers0"}]

    def button(self, t, name):
        self.events.append({"t": t, "button": name})

    def ad(self, t, outcome):
        self.events.append({"t": t, "ad": outcome})

    def hold(self, t, until, x, y):
        self.events.append({"t": t, "pointer": "down", "x": x, "y": y})
        self.events.append({"t": until, "pointer": "up", "x": x, "y": y})

    def tap(self, t, x, y):
        self.hold(t, round(t + 0.05, 3), x, y)

    def press(self, t, name, scene="arena.json"):
        """A finger's tap on the named element, at its centre on the screen."""
        self.tap(t, *screen_point(scene, name))

    def write(self, name):
        with open(os.path.join(HERE, name), "w") as f:
            f.writelines(json.dumps(e) + "\n" for e in sorted(self.events, key=lambda e: e["t"]))


def arena_round():
    """One knife at the resting target, the shotgun and the pistol held on empty sky, rockets until
    the target dies, then a bomb, a grenade and a push bomb by the fallen ragdoll."""
    r = Replay()
    r.tap(0.3, 460, 300)
    r.button(2.0, "Tab2")
    r.button(2.1, "GunSlot1")
    r.hold(2.2, 3.4, 640, 120)
    r.button(3.5, "GunSlot0")
    r.hold(3.6, 4.6, 640, 120)
    r.button(4.8, "Tab0")
    r.button(4.9, "Slot6")
    for i, (x, y) in enumerate(AROUND_TARGET):
        r.tap(round(5.0 + 0.4 * i, 2), x, y)
    r.button(9.4, "Tab1")
    # By now the win panel covers the middle of the screen: these taps land on its card, clear of
    # its buttons, above the fallen ragdoll.
    for t, slot, (x, y) in ((9.5, "Slot7", (560, 390)), (10.2, "Slot9", (720, 390)), (10.8, "Slot8", (640, 380))):
        r.button(t, slot)
        r.tap(round(t + 0.1, 2), x, y)
    r.write("arena_round.jsonl")


def one_knife():
    r = Replay()
    r.tap(0.3, 460, 300)
    r.write("one_knife.jsonl")


def bad_slots():
    """Slot0, Tab0 and GunSlot0 are wired to a slot that does not exist by the test; the taps show
    what stayed chosen: the knife, then the rocket picked on the weapon page that stayed shown."""
    r = Replay()
    r.button(0.2, "Slot0")
    r.tap(0.3, 460, 300)
    r.button(2.0, "Tab0")
    r.button(2.1, "Slot6")
    r.button(2.2, "Tab2")
    r.button(2.3, "GunSlot0")
    r.tap(2.5, 820, 300)
    r.write("bad_slots.jsonl")


def payout_storm():
    """A tap every 0.1 s for 40 s, rockets and knives in turn, so coins land every few frames."""
    r = Replay()
    t, i = 0.2, 0
    while t < 40:
        if i % 10 == 0:
            r.button(round(t - 0.05, 3), "Slot6" if (i // 10) % 2 == 0 else "Slot0")
        x, y = AROUND_TARGET[i % 6]
        r.hold(round(t, 3), round(t + 0.04, 3), x, y)
        t, i = t + 0.1, i + 1
    r.write("payout_storm.jsonl")


def menu_trip():
    """From the menu to the arena and back through an interstitial (a press on the menu meanwhile
    is covered by the ad), to the arena again to cut the 400-coin video once and watch it once, and
    back; the ads are closed by the replay (--ads scripted). It starts in the menu, not the arena."""
    r = Replay()
    r.events = []
    r.button(0.3, "PlayArena")
    r.button(3.0, "MenuButton")
    r.button(3.2, "PlayArena")
    r.ad(3.5, "close")
    r.button(4.0, "PlayArena")
    r.button(4.5, "Video400Choice")
    r.ad(4.8, "close")
    r.button(5.1, "Video400Choice")
    r.ad(5.4, "complete")
    r.button(6.5, "MenuButton")
    r.ad(7.0, "close")
    r.write("menu_trip.jsonl")


def boost_restart():
    """From the menu (where the ad service lives) to the arena, the boost panel's three-video option
    watched to the end three times (--ads scripted), then Restart about 2 s into the boost and the
    same fighter again; every press is a finger on the screen."""
    r = Replay()
    r.events = []
    r.press(0.1, "PlayArena", "menu.json")
    r.press(0.2, "PlayPers0")
    r.press(0.5, "BoostButton")
    for i in range(3):
        t = 0.8 + i * 0.6
        r.press(t, "BoostOption3")
        r.ad(round(t + 0.3, 2), "complete")
    r.press(2.8, "CloseBoost")
    r.press(5.0, "RestartButton")
    r.press(5.4, "PlayPers0")
    r.write("boost_restart.jsonl")


def gravity_trip():
    """From the menu to the arena and a fighter, the gravity button pressed once so the bodies
    float, the home button back to the menu and on to the sandbox; every press is a finger on the
    screen. It starts in the menu."""
    r = Replay()
    r.events = []
    r.press(0.2, "PlayArena", "menu.json")
    r.press(0.6, "PlayPers0")
    r.press(1.0, "GravityButton")
    r.press(2.0, "MenuButton")
    r.press(2.6, "Sandbox", "menu.json")
    r.write("gravity_trip.jsonl")


if __name__ == "__main__":
    arena_round()
    one_knife()
    bad_slots()
    payout_storm()
    menu_trip()
    boost_restart()
    gravity_trip()
