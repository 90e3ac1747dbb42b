"""Writes the main menu (assets/scenes/menu.json) and the build list."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
LOOKS = ["dummy", "boxer", "zombie", "robot", "ninja", "boxy", "knight"]

SCENES = ["menu.json", "arena.json"]


def wallet_panel(name, x, icon, counter_type):
    return ui(name, [210, 62], (x, -14), anchor=(0, 1), pivot=(0, 1), components=[image(color="#1d2340b0", radius=20)],
              children=[
                  ui("Icon", [52, 52], (6, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[image(f"sprites/ui/{icon}.svg")]),
                  ui("Value", [140, 50], (64, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                     components=[text("0", 34, "#ffffff", "left", 3), comp(counter_type)]),
              ])


def play_button(name, label, pos, art, scene_index):
    return ui(name, [330, 96], pos, components=[image(art), button(bind("Systems/Navigation", "Menu_Main", "LoadScene", scene_index))],
              children=[ui("Label", [280, 70], (0, 4), components=[text(label, 40, outline=3)])])


def ads_and_sound():
    """The game's one ad object (it stays across scene loads and keeps the banner up from this first
    scene on) and the sound that goes quiet while the app is in the background."""
    return [obj("AdService", [comp("AdService")]), obj("FocusSound", [comp("FocusSoundController")])]


def menu():
    mascot = obj("Mascot", [sprite("sprites/chars/dummy/preview.svg", 160, 200, order=5, scale=2.2),
                            comp("Animator", stateNames=["Default", "WalkAnim"],
                                 stateFrames=[["sprites/chars/dummy/preview.svg"],
                                              [f"sprites/chars/{look}/preview.svg" for look in LOOKS]],
                                 framesPerSecond=5, loop=True),
                            comp("animScript")], position=[-4.2, 3.6])
    ball = obj("Ball", [comp("RigidBody", gravityScale=0, linearDamping=2), comp("CircleCollider", radius=0.3),
                        sprite("sprites/ui/coin.svg", 64, 64, order=6), comp("DragFingerMove", moveSpeed=6)], position=[4.8, 1.2])
    canvas = obj("Canvas", [rect([0, 0], stretch=True)], [
        wallet_panel("Coins", 18, "coin", "_MainScore"),
        wallet_panel("Crystals", 240, "crystal", "_MainScore_Kr"),
        ui("Title", [760, 140], (120, -110), anchor=(0.5, 1), components=[text("RAGROOM", 110, "#ffd23f", outline=6)]),
        ui("Subtitle", [600, 50], (120, -190), anchor=(0.5, 1), components=[text("ragdoll arena", 34, "#ffffff", outline=3)]),
        play_button("PlayArena", "Arena", (160, 40), "sprites/ui/button_green.svg", 1),
        ui("MascotButton", [300, 420], (-370, -40), components=[button(bind("Mascot", "animScript", "FunkAnimSwitch", 0.0))]),
        ui("CoinField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
        ui("CrystalField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
    ])
    systems = obj("Systems", [], [
        obj("Navigation", [comp("Menu_Main")]),
        obj("CoinRefresher", [comp("_ScoreUpdateCounter", inputField="Canvas/CoinField")]),
        obj("CrystalRefresher", [comp("_ScoreUpdateCounter_Kr", inputField="Canvas/CrystalField")]),
    ])
    world = [
        obj("Main Camera", [comp("Camera", orthographicSize=5, background="#8fd3ff")], position=[0, 4, -10]),
        obj("Background", [comp("SpriteRenderer", sprite="sprites/arena/background.svg", size=[17.8, 10.0], sortingOrder=-100)],
            position=[0, 4]),
        obj("Floor", [comp("BoxCollider", size=[20, 1.0], offset=[0, -0.5])], position=[0, 0], children=[
            obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=0)], position=[x, -0.48])
            for i, x in enumerate((-10.24, 0, 10.24))]),
    ]
    return {"objects": world + [mascot, ball, systems, canvas] + ads_and_sound()}


def main():
    write(os.path.join(ASSETS, "scenes", "menu.json"), menu())
    write(os.path.join(ASSETS, "scenes", "build.json"), {"scenes": SCENES})


if __name__ == "__main__":
    main()
