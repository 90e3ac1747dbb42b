"""Writes the slicing game (assets/scenes/slicing.json) and the stickmen and bomb it throws
(assets/templates/slicing_*.json): swipe the blade through the stickmen thrown up from below, one
point each (three for the golden one) and a coin per cut; cutting a bomb ends the game, pays the
score again as coins and shows the end panel."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import menu_texts  # noqa: E402
from common import bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402
from ragdoll import hinge, stickman_parts  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
THROWN_LAYER = 10  # what the thrower throws passes through each other
STICKMAN_SCALE = 0.6
GOLD = "#ffd23f"

# Texts of the labels the game does not write itself, in the eight languages.
TEXTS = {
    "game_over": ["Game over", "Игра окончена", "Spiel vorbei", "Partie terminée", "Fin del juego", "Fim de jogo",
                  "ゲームオーバー", "游戏结束"],
    "new_game": ["New game", "Новая игра", "Neues Spiel", "Nouvelle partie", "Nueva partida", "Novo jogo",
                 "ニューゲーム", "新游戏"],
    "menu": ["Menu", "Меню", "Menü", "Menu", "Menú", "Menu", "メニュー", "菜单"],
    "hint": ["Swipe through the stickmen, never the bombs!", "Режь стикменов, но не бомбы!",
             "Zerschneide die Strichmännchen, nie die Bomben!", "Tranche les bonshommes, jamais les bombes !",
             "¡Corta a los palitroches, nunca las bombas!", "Corte os palitinhos, nunca as bombas!",
             "棒人間を切れ、爆弾は切るな！", "切火柴人，别碰炸弹！"],
}


def label(key, size, color="#ffffff", outline=3):
    return [text(TEXTS[key][0], size, color, outline=outline), comp("TextLanguage", LanguageText=TEXTS[key])]


# ---------------------------------------------------------------- templates

def thrown_stickman(name, points, tint=None):
    """A stickman to cut: a ragdoll held by its core body (the one the blade's trigger sits on),
    and its two halves waiting hidden, cut flat across the middle of the body."""
    whole_parts = stickman_parts("Whole/", layer=THROWN_LAYER, colliders=False, torso_joint=hinge(".", [0, 0], -30, 30))
    if tint:
        for p in whole_parts:
            for c in p["components"]:
                if c["type"] == "SpriteRenderer":
                    c["color"] = tint
    half_h = 130 * 1.26 / 100  # the halves are drawn to the ragdoll's height
    pieces = [obj(piece, [comp("RigidBody", mass=3, angularDamping=0.5), comp("BoxCollider", size=[0.6, half_h * 0.8]),
                          sprite(f"sprites/stickman/{piece.lower()}.svg", 160, 130, order=15, scale=1.26,
                                 color=tint)], position=[0, y], layer=THROWN_LAYER)
              for piece, y in (("Top", half_h / 2), ("Bottom", -half_h / 2))]
    sliced = obj("Sliced", [comp("AudioSource", clip="sounds/slice.wav", playOnAwake=True, volume=0.8)], pieces, active=False)
    juice = obj("Juice", [comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#ffffff", endColor="#7fd8ff00",
                               startSize=0.5, endSize=0.1, lifetime=0.5, speedMin=3, speedMax=8, burst=40, gravity=0.5,
                               sortingOrder=70)])
    chaild = [f"Whole/{p['name']}" for p in whole_parts if p["name"] != "Torso"]
    return obj(name, [comp("RigidBody", mass=2, angularDamping=0.5),
                      comp("CircleCollider", isTrigger=True, radius=1.2),
                      comp("StickScript", whole="Whole", sliced="Sliced", Chaild=chaild, points=points)],
               [obj("Whole", [], whole_parts), sliced, juice], layer=THROWN_LAYER, scale=[STICKMAN_SCALE, STICKMAN_SCALE, 1])


def explosion_frames():
    return [[f"sprites/fx/explosion_{i}.svg" for i in range(6)]]


def bomb():
    boom = obj("Boom", [comp("SpriteRenderer", size=[3.2, 3.2], sortingOrder=40),
                        comp("Animator", stateFrames=explosion_frames(), framesPerSecond=10, hideWhenDone=True),
                        comp("AudioSource", clip="sounds/explosion.wav", playOnAwake=True)], active=False)
    return obj("Bomb", [comp("RigidBody", mass=1.6, angularDamping=0.2),
                        comp("CircleCollider", isTrigger=True, radius=0.42, offset=[0, -0.1]),
                        sprite("sprites/weapons/bomb.svg", 80, 96, order=20, scale=1.2),
                        comp("Bomb", part="Boom")], [boom], layer=THROWN_LAYER)


def templates():
    return {"slicing_stickman": thrown_stickman("Stickman", 1),
            "slicing_stickman_gold": thrown_stickman("GoldStickman", 3, tint=GOLD),
            "slicing_bomb": bomb()}


# ---------------------------------------------------------------- the scene

def wallet():
    return ui("Coins", [210, 62], (-112, -14), anchor=(1, 1), pivot=(1, 1), components=[image(color="#1d2340b0", radius=20)],
              children=[ui("Icon", [52, 52], (6, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[image("sprites/ui/coin.svg")]),
                        ui("Value", [140, 50], (64, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                           components=[text("0", 34, "#ffffff", "left", 3), comp("_MainScore")])])


def score_box():
    return ui("ScoreBox", [300, 110], (18, -14), anchor=(0, 1), pivot=(0, 1), components=[image(color="#1d2340b0", radius=20)],
              children=[ui("Score", [280, 50], (14, -8), anchor=(0, 1), pivot=(0, 1), components=[text("Score:0", 38, "#ffffff", "left", 3)]),
                        ui("Best", [280, 40], (14, -60), anchor=(0, 1), pivot=(0, 1), components=[text("High score:0", 28, GOLD, "left", 3)])])


def end_panel():
    card = "Canvas/DeadPanel/Card/"
    row = lambda name, y, color, icon=None: ui(name, [400, 50], (40 if icon else 0, y), components=[text("", 36, color, outline=3)])  # noqa: E731
    return ui("DeadPanel", [0, 0], stretch=True, active=False, components=[image(color="#0b0f22b8"), comp("UiButton", onClick=[])], children=[
        ui("Card", [560, 440], (0, 0), components=[image("sprites/ui/panel.svg")], children=[
            ui("Title", [500, 70], (0, 150), components=label("game_over", 50, "#1d2340", 0)),
            ui("Bomb", [84, 96], (0, 236), components=[image("sprites/weapons/bomb.svg")]),
            ui("FinalScore", [400, 50], (0, 80), components=[text("Score:0", 38, "#1d2340", outline=0)]),
            ui("FinalBest", [400, 50], (0, 28), components=[text("High score:0", 34, "#c27c00", outline=0)]),
            ui("Coin", [54, 54], (-110, -32), components=[image("sprites/ui/coin.svg")]),
            ui("Coins", [260, 50], (30, -32), components=[text("Coins:0", 36, "#1d2340", outline=0)]),
            ui("NewGame", [240, 78], (-130, -140), components=[
                image("sprites/ui/button_green.svg"),
                button(bind("Systems/Game", "GameManager", "NewGame"), bind("Systems/EndPanel", "Menu_Main", "back"))],
               children=[ui("Icon", [44, 44], (-80, 2), components=[image("sprites/ui/icon_restart.svg")]),
                         ui("Label", [160, 56], (22, 2), components=label("new_game", 30))]),
            ui("Menu", [220, 78], (130, -140), components=[image("sprites/ui/button_blue.svg"), button(MENU)],
               children=[ui("Icon", [44, 44], (-70, 2), components=[image("sprites/ui/icon_home.svg")]),
                         ui("Label", [130, 56], (24, 2), components=label("menu", 30))]),
        ])])


MENU = bind("Systems/SceneLoader", "Button_Main", "Load", 0)


def canvas():
    return obj("Canvas", [rect([0, 0], stretch=True)], [
        score_box(),
        wallet(),
        ui("MenuButton", [76, 76], (-18, -14), anchor=(1, 1), pivot=(1, 1), components=[image("sprites/ui/button_round.svg"), button(MENU)],
           children=[ui("Icon", [48, 48], components=[image("sprites/ui/icon_home.svg")])]),
        ui("Hint", [640, 36], (0, -92), anchor=(0.5, 1), pivot=(0.5, 1), components=label("hint", 24)),
        end_panel(),
        ui("CoinField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
    ])


def systems():
    c = "Canvas/"
    game = comp("GameManager", Dead_Panel=c + "DeadPanel", blade="Blade", spawner="Thrower",
                scoreText=c + "ScoreBox/Score", highText=c + "ScoreBox/Best",
                Score_End=c + "DeadPanel/Card/FinalScore", HightScore_End=c + "DeadPanel/Card/FinalBest",
                Money_T=c + "DeadPanel/Card/Coins")
    return obj("Systems", [], [
        obj("Game", [game]),
        obj("EndPanel", [comp("Menu_Main", Shop_P=c + "DeadPanel")]),
        obj("CoinRefresher", [comp("_ScoreUpdateCounter", inputField=c + "CoinField")]),
        obj("SceneLoader", [comp("Button_Main")]),
    ])


def scene():
    objects = [
        obj("Main Camera", [comp("Camera", orthographicSize=5, background="#2b2d6e")], position=[0, 0, -10]),
        obj("Physics", [comp("PhysicsSettings", ignoreLayerPairs=[[THROWN_LAYER, THROWN_LAYER]])]),
        obj("Background", [comp("SpriteRenderer", sprite="sprites/slicing/background.svg", size=[17.8, 10.0], sortingOrder=-100)]),
        # Below the bottom edge of the screen: the throws rise into view.
        obj("Thrower", [comp("BoxCollider", isTrigger=True, size=[9, 0.4]),
                        comp("SpawnerStckman", fruitTemplates=["templates/slicing_stickman.json", "templates/slicing_stickman.json",
                                                               "templates/slicing_stickman.json", "templates/slicing_stickman_gold.json"],
                             bombTemplate="templates/slicing_bomb.json", bombChance=0.12, minSpawnDelay=0.5, maxSpawnDelay=1.2,
                             minAngle=-15, maxAngle=15, minForce=18, maxForce=22, maxLifetime=5)], position=[0, -6.2]),
        # Kinematic: it is moved by its transform and never sleeps, so it meets resting things too.
        obj("Blade", [comp("RigidBody", bodyType="kinematic"), comp("CircleCollider", isTrigger=True, radius=0.3),
                      comp("TrailRenderer", time=0.18, startWidth=0.32, endWidth=0, startColor="#ffffff", endColor="#7fd8ff00",
                           minVertexDistance=0.05, sortingOrder=80),
                      comp("Blade", sliceForce=5, minSliceVelocity=0.01)], tag="Blade"),
        systems(),
        canvas(),
    ]
    return {"objects": objects}


def main():
    for name, node in templates().items():
        write(os.path.join(ASSETS, "templates", f"{name}.json"), node)
    write(os.path.join(ASSETS, "scenes", "slicing.json"), scene())


if __name__ == "__main__":
    main()
