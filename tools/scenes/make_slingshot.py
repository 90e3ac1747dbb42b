"""Writes the slingshot mode: the level-select screen (assets/scenes/level_select.json), the twelve
levels (level_01.json .. level_12.json) and the templates they spawn.

Every level is one row of LEVELS: its structures (blocks of wood, glass and stone), its counted
targets, its three projectiles in the order they are shot, and the coins of a one-, two- and
three-star win. Everything else (slingshot, camera rigs, interface, sounds) is the same for all.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
S = "sprites/slingshot/"
SELECT_SCENE = 3
FIRST_LEVEL_SCENE = 5  # level n is scene n + 4
AREA_LAYER = 9         # the slingshot's touch area, a trigger nothing else is on

# ---------------------------------------------------------------- the level table

# Blocks: (material, shape, x, y of its bottom edge, rotation). Shapes: "box" (0.9 square), "plank"
# (2.4 long lying), "post" (a plank standing up). Targets: (x, y of the surface it sits on, helmet).
BOX, PLANK_W, PLANK_H = 0.9, 2.4, {"wood": 0.36, "glass": 0.32, "stone": 0.44}


def stack(material, x, count, y=0.0):
    """A column of boxes standing on y."""
    return [(material, "box", x, y + i * BOX, 0) for i in range(count)]


def hut(material, x, y=0.0, roof=None):
    """Two posts 1.8 apart under a lying plank: a hut a target can sit in."""
    ph = PLANK_H[material]
    roof = roof or material
    return [(material, "post", x - 0.95, y, 0), (material, "post", x + 0.95, y, 0), (roof, "plank", x, y + PLANK_W, 0)]


def roof_y(material, y=0.0):
    return y + PLANK_W + PLANK_H[material]


LEVELS = [
    # 1: a target in the open behind one crate; a direct shot.
    dict(blocks=stack("wood", 3.0, 1), targets=[(5.0, 0, False)], birds=["ball", "ball", "ball"], reward=[10, 20, 30], view=8),
    # 2: two targets on crates.
    dict(blocks=stack("wood", 4.0, 2) + stack("wood", 6.5, 1), targets=[(4.0, 2 * BOX, False), (6.5, BOX, False)],
         birds=["ball", "ball", "bruiser"], reward=[15, 25, 40], view=9),
    # 3: a glass hut; glass breaks at the first hard touch.
    dict(blocks=hut("glass", 5.5), targets=[(5.5, 0, False)], birds=["ball", "bruiser", "ball"], reward=[15, 30, 45], view=9),
    # 4: behind a stone wall: a lob.
    dict(blocks=stack("stone", 2.5, 5), targets=[(5.0, 0, False)], birds=["ball", "ball", "bruiser"], reward=[20, 35, 50], view=9),
    # 5: a tall wooden tower next to the target: knock it over onto it; a second one far off on stone.
    dict(blocks=stack("wood", 4.5, 6) + stack("stone", 10.5, 3), targets=[(6.0, 0, False), (10.5, 3 * BOX, False)],
         birds=["bruiser", "ball", "ball"], reward=[20, 40, 60], view=10),
    # 6: a two-floor wooden fort, and one behind a stone wall.
    dict(blocks=hut("wood", 5.0) + hut("wood", 5.0, roof_y("wood")) + stack("stone", 9.0, 4),
         targets=[(5.0, 0, False), (5.0, roof_y("wood"), False), (10.5, 0, False)], birds=["bruiser", "twins", "ball"],
         reward=[25, 45, 70], view=10),
    # 7: far away on a stone pillar, and one near on a crate.
    dict(blocks=stack("stone", 10.0, 3) + stack("wood", 5.0, 1), targets=[(10.0, 3 * BOX, False), (5.0, BOX, False)],
         birds=["ball", "ball", "twins"], reward=[25, 50, 75], view=11),
    # 8: a glass pyramid with a helmeted target on top.
    dict(blocks=hut("glass", 5.0) + hut("glass", 7.2) + hut("glass", 6.1, roof_y("glass")),
         targets=[(5.0, 0, False), (7.2, 0, False), (6.1, roof_y("glass"), True)], birds=["twins", "ball", "bruiser"],
         reward=[30, 55, 80], view=11),
    # 9: two helmeted targets: in a wooden house behind a glass wall, and behind stone far off.
    dict(blocks=stack("glass", 3.5, 2) + hut("wood", 6.0) + stack("stone", 9.5, 3),
         targets=[(6.0, 0, True), (11.0, 0, True)], birds=["bruiser", "bruiser", "ball"], reward=[30, 60, 90], view=11),
    # 10: a stone cliff with targets behind glass on top, and one at its foot behind it.
    dict(blocks=stack("stone", 7.0, 3) + stack("stone", 7.9, 3) + stack("stone", 8.8, 3) + stack("glass", 7.0, 1, 3 * BOX),
         targets=[(7.9, 3 * BOX, False), (8.8, 3 * BOX, False), (10.2, 0, False)], birds=["ball", "twins", "ball"],
         reward=[35, 65, 100], view=12),
    # 11: a mixed fortress with four targets, two of them helmeted.
    dict(blocks=stack("stone", 4.0, 2) + hut("wood", 6.5) + hut("glass", 9.0) + stack("wood", 6.5, 1, roof_y("wood")),
         targets=[(4.0, 2 * BOX, True), (6.5, 0, False), (9.0, 0, True), (6.5, roof_y("wood") + BOX, False)],
         birds=["twins", "bruiser", "ball"], reward=[40, 75, 110], view=12),
    # 12: the castle: stone base, wooden halls, glass top, five targets.
    dict(blocks=stack("stone", 5.0, 2) + stack("stone", 9.0, 2) + hut("wood", 7.0) + hut("wood", 7.0, roof_y("wood"), "glass")
         + stack("wood", 5.0, 1, 2 * BOX) + stack("wood", 9.0, 1, 2 * BOX),
         targets=[(5.0, 3 * BOX, False), (9.0, 3 * BOX, False), (7.0, 0, True), (7.0, roof_y("wood"), True),
                  (7.0, roof_y("glass", roof_y("wood")), False)],
         birds=["bruiser", "twins", "twins"], reward=[50, 90, 150], view=12),
]

# ---------------------------------------------------------------- materials and templates

# density (mass per square unit), breaking speed (None: never breaks), shard template
MATERIALS = {"wood": (0.8, 7.0, "shards_wood"), "glass": (0.6, 3.0, "shards_glass"), "stone": (2.5, None, None)}
BREAK_SOUND = {"wood": "sounds/wood_break.wav", "glass": "sounds/glass_break.wav"}
PROJECTILES = {
    # sprite size, collider box, mass
    "ball": (0.78, 0.62, 2.5),
    "bruiser": (0.98, 0.8, 3.0),
    "twins": (0.72, 0.58, 2.0),
}


def shards(name, art, colour):
    return obj(name.capitalize(), [comp("ParticleSystem", sprite=S + art, startColor=colour, endColor=colour[:7] + "00",
                                        startSize=0.28, endSize=0.12, lifetime=0.9, speedMin=2, speedMax=5, spread=180,
                                        gravity=1.0, burst=14, sortingOrder=40)])


def templates():
    t = {
        "shards_wood": shards("shards_wood", "shard_wood.svg", "#ffffffff"),
        "shards_glass": shards("shards_glass", "shard_glass.svg", "#ffffffff"),
        "target_poof": obj("Poof", [comp("ParticleSystem", sprite=S + "puff.svg", startColor="#d7b8ffff", endColor="#9b6bdf00",
                                          startSize=0.5, endSize=0.15, lifetime=0.8, speedMin=1.5, speedMax=4, spread=180,
                                          gravity=-0.2, burst=26, sortingOrder=41)]),
    }
    for kind, (size, box, mass) in PROJECTILES.items():
        comps = [comp("RigidBody", bodyType="kinematic", mass=mass, angularDamping=0.4, bullet=True),
                 comp("BoxCollider", enabled=False, size=[box, box], friction=0.6, bounciness=0.15),
                 comp("SpriteRenderer", sprite=S + f"{kind}.svg", size=[size, size], sortingOrder=6),
                 comp("AudioSource", volume=0.8),
                 comp("AngryBird", _hitClip="sounds/hit.wav", child_Obg=["Buddy"] if kind == "twins" else [])]
        children = []
        if kind == "twins":
            hexagon = [[round(0.24 * c, 3), round(0.24 * s, 3)] for c, s in
                       ((1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866))]
            children = [obj("Buddy", [comp("RigidBody", mass=mass, angularDamping=0.4),
                                      comp("PolygonCollider", paths=[hexagon], friction=0.6),
                                      comp("SpriteRenderer", sprite=S + "twins_buddy.svg", size=[0.52, 0.52], sortingOrder=5),
                                      comp("HingeJoint", connectedBody=".", anchor=[0.3, 0], useLimits=True,
                                           lowerAngle=-30, upperAngle=30)],
                            position=[-0.55, 0])]
        t[f"sling_{kind}"] = obj(kind.capitalize(), comps, children)
    return t


def block(i, material, shape, x, y, rot):
    density, stamina, shard = MATERIALS[material]
    w, h = (BOX, BOX) if shape == "box" else (PLANK_W, PLANK_H[material])
    if shape == "post":
        rot = 90
    tall = w if rot == 90 else h
    art = f"{material}_{'box' if shape == 'box' else 'plank'}.svg"
    comps = [comp("RigidBody", mass=round(w * h * density, 3), angularDamping=0.3),
             comp("BoxCollider", size=[w, h], friction=0.7),
             comp("SpriteRenderer", sprite=S + art, size=[round(w + 0.04, 3), round(h + 0.04, 3)], sortingOrder=10)]
    if stamina is not None:
        comps.append(comp("Pig", stamina=stamina, _breakParticle=f"templates/{shard}.json", _breakClip=BREAK_SOUND[material]))
    return obj(f"{material.capitalize()}{i}", comps, position=[x, y + tall / 2], rotation=rot)


def target(i, x, y, helmet):
    art = "goon_helmet.svg" if helmet else "goon.svg"
    name = f"Target{i}"
    return obj(name, [comp("RigidBody", mass=1.0, angularDamping=0.5),
                      comp("CircleCollider", radius=0.42, offset=[0, -0.04], friction=0.8),
                      comp("SpriteRenderer", sprite=S + art, size=[1.0, 1.0], sortingOrder=9),
                      comp("Baddie", _maxHealth=7 if helmet else 3, _baddieDeathParticle="templates/target_poof.json",
                           _deathAudioClip="sounds/pop.wav"),
                      # keeps it sitting upright, so it rocks back after a nudge instead of rolling away
                      comp("Rigid_Controller", muscle=[{"bone": f"Level/{name}", "RestRotation": 0, "force": 2}])],
               position=[x, y + 0.46])

# ---------------------------------------------------------------- the level scene

CAM_SIZE, CAM_X, CAM_Y = 5.6, 2.0, 4.7
# The slingshot stands on a rock so that the longest pull straight down stays above the ground; the
# rock is scenery (no collider), as the pouch is dragged through it.
ROCK_TOP = 1.6
CENTRE = (-5.0, ROCK_TOP + 2.0)
FIGURES_X = [-7.4, -6.8, -6.2]  # figure i waits for projectile template i; the one nearest goes first


def world(view):
    ground = obj("Ground", [comp("BoxCollider", size=[80, 4], offset=[0, -2], friction=0.9)], position=[10, 0], children=[
        obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=1)], position=[-20 + i * 10.24, -0.48])
        for i in range(6)])
    camera = obj("Main Camera", [comp("Camera", orthographicSize=CAM_SIZE, background="#9ed8ff"),
                                 comp("CameraBrain", rigs=["Rigs/Idle", "Rigs/Follow"], blendTime=0.5)],
                 position=[CAM_X, CAM_Y, -10], children=[
                     # the sky travels with the view
                     obj("Sky", [comp("SpriteRenderer", sprite=S + "sky.svg", size=[20.6, 11.6], sortingOrder=-100)], position=[0, 0, 10])])
    rigs = obj("Rigs", [], [
        obj("Idle", [comp("CameraRig", orthographicSize=CAM_SIZE)], position=[CAM_X, CAM_Y]),
        obj("Follow", [comp("CameraRig", enabled=False, orthographicSize=CAM_SIZE, priority=1, offset=[2, CENTRE[1] - CAM_Y - 3.5],
                            minPosition=[CAM_X, CAM_Y], maxPosition=[max(CAM_X, view), CAM_Y + 3])]),
    ])
    return [camera, rigs, ground]


def slingshot(level):
    cx, cy = CENTRE
    band = dict(width=0.13, color="#5b3a24")
    figures = []
    for i, kind in enumerate(reversed(level["birds"])):
        frames = [S + f"{kind}_hop_{f}.svg" for f in (0, 1, 2, 3, 0)]
        figures.append(obj(f"Figure{i}", [sprite(S + f"{kind}_hop_0.svg", 80, 130, order=5),
                                          comp("Animator", enabled=False, stateFrames=[frames], framesPerSecond=12, loop=True)],
                           position=[FIGURES_X[i], 0.62]))
    templates_used = [f"templates/sling_{kind}.json" for kind in reversed(level["birds"])]
    handler = comp("SlyingShootHandler", _leftLineRend="Slingshot/LeftBand", _rightLineRend="Slingshot/RightBand",
                   _leftStartPosition="Slingshot/LeftTip", _rightStartPosition="Slingshot/RightTip",
                   _centrePosition="Slingshot/Centre", _idleStartPosition="Slingshot/IdleStart",
                   _elasticTransform="Slingshot/Elastic", _maxDistance=3.5, _shotForce=5, _timeBetweenBirdRespawn=2,
                   _elasticDivider=12, _elasticCurve=[[0, 0, 0, 0], [0.65, 1.12, 0, 0], [1, 1, 0, 0]], _maxAnimationTime=1,
                   _sliningShoatArea="Slingshot/Area", _cameraManager="Systems/Cameras",
                   _angieBirdTemplates=templates_used, _angieBirdPositionOffset=0.42, _angieBirdCount=2,
                   _mLastPulledClip="sounds/stretch.wav", _mLastReleasedClips=["sounds/launch_1.wav", "sounds/launch_2.wav"],
                   animator=[f"Slingshot/Figures/Figure{i}" for i in range(3)], _shotTrail="Slingshot/Trail",
                   _shotIcons="Canvas/Hud/Shots")
    return obj("Slingshot", [comp("AudioSource", volume=0.9), handler], [
        obj("Rock", [comp("SpriteRenderer", sprite=S + "stone_box.svg", size=[1.4, ROCK_TOP + 0.1], sortingOrder=3)],
            position=[cx, ROCK_TOP / 2 - 0.05]),
        obj("Fork", [sprite(S + "fork.svg", 120, 240, order=4)], position=[cx, ROCK_TOP + 1.2]),
        obj("LeftTip", [], position=[cx - 0.38, cy + 0.06]),
        obj("RightTip", [], position=[cx + 0.38, cy + 0.06]),
        # the pull's centre sits at the camera's depth, so the pull is measured in the plane of the view
        obj("Centre", [], position=[cx, cy, -10]),
        obj("IdleStart", [], position=[cx - 0.42, cy, -10]),
        obj("Elastic", [], position=[cx, cy, -10]),
        obj("Area", [comp("CircleCollider", isTrigger=True, radius=1.4), comp("SlinigShotArea", _slingsShotAreaMask=1 << AREA_LAYER)],
            position=[cx, cy], layer=AREA_LAYER),
        obj("LeftBand", [comp("LineRenderer", sortingOrder=3, **band)]),
        obj("RightBand", [comp("LineRenderer", sortingOrder=8, **band)]),
        obj("Trail", [comp("LineRenderer", width=0.13, color="#ffffffd0", dotted=True, dotSpacing=0.42, sortingOrder=2),
                      comp("ShotTrail", line="Slingshot/Trail")]),
        obj("Figures", [], figures),
    ])


def round_button(name, icon, pos, binding, anchor=(1, 1)):
    return ui(name, [84, 84], pos, anchor=anchor, components=[image("sprites/ui/button_round.svg"), button(binding)],
              children=[ui("Icon", [52, 52], components=[image(icon)])])


def text_button(name, pos, art, label, binding, icon, width=210):
    return ui(name, [width, 78], pos, components=[image(f"sprites/ui/{art}.svg"), button(binding)], children=[
        ui("Icon", [46, 46], (-width / 2 + 40, 2), components=[image(icon)]),
        ui("Label", [width - 80, 56], (22, 2), components=[text(label, 32)])])


TO_SELECT = bind("Systems/SceneLoader", "Button_Main", "Load", SELECT_SCENE)
RESTART = bind("Systems/Level", "GameMagers", "RestartGame")


def hud(n, level):
    icons = [ui(f"Icon{i}", [48, 48], (88 + i * 54, 0), anchor=(0, 0.5), components=[image(S + f"{kind}.svg")])
             for i, kind in enumerate(level["birds"])]
    return ui("Hud", [0, 0], stretch=True, children=[
        ui("Title", [190, 60], (18, -18), anchor=(0, 1), pivot=(0, 1), components=[image(color="#1d2340b0", radius=20)],
           children=[ui("Label", [170, 50], components=[text(f"Level {n}", 32)])]),
        ui("Shots", [260, 60], (214, -18), anchor=(0, 1), pivot=(0, 1),
           components=[image(color="#1d2340b0", radius=20), comp("IconHandler", _icons=[f"Canvas/Hud/Shots/Icon{i}" for i in range(3)],
                                                                  _usedColor="#1d234070")],
           children=[ui("Caption", [70, 50], (8, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[text("Shots", 22, align="left")])]
           + icons),
        round_button("Restart", "sprites/ui/icon_restart.svg", (-60, -58), RESTART),
        round_button("Levels", S + "icon_levels.svg", (-156, -58), TO_SELECT),
    ])


def result_card(name, title, title_color, children, sound):
    return ui(name, [0, 0], stretch=True, active=False, components=[image(color="#0b0f22a0")], children=[
        ui("Card", [620, 430], (0, 0), components=[image("sprites/ui/panel.svg"), comp("AudioSource", clip=sound, playOnAwake=True)],
           children=[ui("Ribbon", [560, 130], (0, 190), components=[image("sprites/ui/win_ribbon.svg")], children=[
               ui("Title", [420, 66], (0, 10), components=[text(title, 44, title_color, outline=4)])])] + children)])


def win_panel(n, last):
    stars = []
    for i, (x, y, s) in enumerate([(-150, 62, 100), (0, 84, 124), (150, 62, 100)]):
        stars.append(ui(f"Slot{i}", [s, s], (x, y), components=[image(S + "star_empty.svg")]))
        stars.append(ui(f"Star{i}", [s, s], (x, y), components=[image("sprites/ui/star.svg")]))
    buttons = [text_button("Levels", (-200 if not last else -115, -140), "button_blue", "Levels", TO_SELECT, S + "icon_levels.svg", 180),
               text_button("Again", (0 if not last else 115, -140), "button_green", "Again", RESTART, "sprites/ui/icon_restart.svg", 180)]
    if not last:
        buttons.append(text_button("Next", (200, -140), "button_orange", "Next", bind("Systems/Level", "GameMagers", "NextLevel"),
                                   S + "icon_next.svg", 180))
    reward = [ui("Coin", [64, 64], (-70, -40), components=[image("sprites/ui/coin.svg")]),
              ui("Reward", [200, 70], (50, -40), components=[text("+0", 54, "#ffd23f", "left", 4)])]
    extra = [ui("Done", [560, 40], (0, -88), components=[text("Every level cleared!", 28, "#1d2340", outline=0)])] if last else []
    return result_card("WinPanel", "All cleared!" if last else "Level cleared!", "#ffffff", stars + reward + extra + buttons,
                       "sounds/win.wav")


def lose_panel():
    return result_card("LosePanel", "Out of shots", "#ffffff", [
        ui("Goon", [150, 150], (0, 40), components=[image(S + "goon.svg")]),
        ui("Hint", [520, 40], (0, -60), components=[text("Pull further back for a longer shot", 26, "#1d2340", outline=0)]),
        text_button("Levels", (-115, -140), "button_blue", "Levels", TO_SELECT, S + "icon_levels.svg", 180),
        text_button("Again", (115, -140), "button_green", "Again", RESTART, "sprites/ui/icon_restart.svg", 180),
    ], "sounds/lose.wav")


def systems(n, level):
    return obj("Systems", [], [
        # read first: the slingshot reads its statics in the same frame
        obj("Input", [comp("PlayerInput", actions=[{"name": "MousePosition", "binding": "pointer/position"},
                                                   {"name": "Mouse", "binding": "pointer/press"}]),
                      comp("InputManager")]),
        obj("Sounds", [comp("SoundManagers")]),
        obj("Cameras", [comp("CameraManager", _idleCam="Rigs/Idle", _followCam="Rigs/Follow")]),
        obj("Level", [comp("GameMagers", LevelId=n, MaxNumberOfShots=3, _secondsToWaitBeforeDeathCheck=3,
                           _restartScreenObject="Canvas/WinPanel", _slingShotHandler="Slingshot",
                           Star=[f"Canvas/WinPanel/Card/Star{i}" for i in range(3)], Reward=level["reward"],
                           Reward_T="Canvas/WinPanel/Card/Reward", LosePanel="Canvas/LosePanel")]),
        obj("SceneLoader", [comp("Button_Main")]),
        obj("FocusSound", [comp("FocusSoundController")]),
    ])


def level_scene(n, level):
    last = n == len(LEVELS)
    blocks = [block(i, *b) for i, b in enumerate(level["blocks"])]
    targets = [target(i, *t) for i, t in enumerate(level["targets"])]
    canvas = obj("Canvas", [rect([0, 0], stretch=True)], [hud(n, level), win_panel(n, last), lose_panel()])
    return {"objects": world(level["view"]) + [systems(n, level), slingshot(level), obj("Level", [], blocks + targets), canvas]}

# ---------------------------------------------------------------- the level-select scene

GRID_X, GRID_Y = [-330, -110, 110, 330], [150, -40, -230]


def level_button(n):
    x, y = GRID_X[(n - 1) % 4], GRID_Y[(n - 1) // 4]
    path = f"Canvas/Levels/Level{n}"
    stars = []
    for i, dx in enumerate((-44, 0, 44)):
        stars.append(ui(f"Slot{i}", [40, 40], (dx, -52 + (8 if i == 1 else 0)), components=[image(S + "star_empty.svg")]))
        stars.append(ui(f"Star{i}", [40, 40], (dx, -52 + (8 if i == 1 else 0)), components=[image("sprites/ui/star.svg")]))
    cover = ui("Lock", [164, 164], components=[image(color="#0b0f22c8", radius=28), button()],
               children=[ui("Icon", [70, 70], components=[image("sprites/ui/icon_lock.svg")])])
    return ui(f"Level{n}", [164, 164], (x, y), components=[
        image("sprites/ui/button_orange.svg"),
        button(bind(path, "Button_Select", "Load")),
        comp("Button_Select", id_text=path + "/Number", GoldStars=[path + f"/Star{i}" for i in range(3)], BlackFon=path + "/Lock", id=n),
    ], children=[ui("Number", [120, 90], (0, 18), components=[text(str(n), 64, outline=4)])] + stars + [cover])


def chain(n):
    """The chain on the road into level n: it comes off once level n - 1 is won."""
    x, y = GRID_X[(n - 1) % 4], GRID_Y[(n - 1) // 4]
    return ui(f"Chain{n}", [70, 24], (x - 110, y), components=[image(S + "chain.svg")])


def select_scene():
    levels = [level_button(n) for n in range(1, len(LEVELS) + 1)]
    chains = [chain(n) for n in range(2, len(LEVELS) + 1)]
    canvas = obj("Canvas", [rect([0, 0], stretch=True)], [
        ui("Title", [520, 80], (0, -20), anchor=(0.5, 1), pivot=(0.5, 1), components=[image(color="#1d2340b0", radius=26)],
           children=[ui("Label", [480, 70], components=[text("Choose a level", 46, outline=3)])]),
        ui("Road", [0, 0], stretch=True, children=chains),
        ui("Levels", [0, 0], stretch=True, children=levels),
        round_button("Back", "sprites/ui/icon_home.svg", (60, -58), bind("Systems/SceneLoader", "Button_Main", "Load", 0),
                     anchor=(0, 1)),
    ])
    # entry i + 1 comes off when level i is won: the chain into level n is entry n
    block_panel = [None, None] + [f"Canvas/Road/Chain{n}" for n in range(2, len(LEVELS) + 1)]
    star_levels = [[f"Canvas/Levels/Level{n}/Star{i}" for i in range(3)] for n in range(1, len(LEVELS) + 1)]
    # a practice ball on a spring by the slingshot: pull it and let go
    post = (7.4, 1.6)  # bottom right, clear of the level buttons
    toys = obj("Practice", [], [
        obj("Fork", [sprite(S + "fork.svg", 120, 240, order=4, scale=0.7)], position=[post[0], 0.84]),
        obj("Anchor", [comp("RigidBody", bodyType="kinematic")], position=[post[0], post[1]]),
        obj("SpawnPoint", [], position=[post[0], post[1]]),
        obj("Ball", [comp("RigidBody", mass=1, linearDamping=0.2), comp("CircleCollider", radius=0.3),
                     sprite(S + "ball.svg", 80, 80, order=6, scale=0.75),
                     comp("SpringJoint", connectedBody="Practice/Anchor", distance=0, frequency=3, dampingRatio=0.3),
                     comp("Mel", ShootRigid="Practice/Anchor", NextBird="Practice/Spare", BirdSpawnPos="Practice/SpawnPoint",
                          MaxDistance=2)], position=[post[0], post[1]]),
        obj("Spare", [comp("RigidBody", mass=1, linearDamping=0.2), comp("CircleCollider", radius=0.3),
                      sprite(S + "twins.svg", 80, 80, order=6, scale=0.75),
                      # its spring keeps the length it was built with: put on the post, it bounces out to it
                      comp("SpringJoint", connectedBody="Practice/Anchor", frequency=3, dampingRatio=0.3),
                      comp("Mel", ShootRigid="Practice/Anchor", BirdSpawnPos="Practice/SpawnPoint", MaxDistance=2)],
            position=[post[0] + 1.0, 0.3]),
    ])
    camera = obj("Main Camera", [comp("Camera", orthographicSize=CAM_SIZE, background="#9ed8ff")], position=[0, CAM_Y, -10],
                 children=[obj("Sky", [comp("SpriteRenderer", sprite=S + "sky.svg", size=[20.6, 11.6], sortingOrder=-100)],
                               position=[0, 0, 10])])
    ground = obj("Ground", [comp("BoxCollider", size=[40, 4], offset=[0, -2], friction=0.9)], children=[
        obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=1)], position=[-15.36 + i * 10.24, -0.48])
        for i in range(4)])
    systems = obj("Systems", [], [
        obj("SceneLoader", [comp("Button_Main")]),
        obj("Progress", [comp("selectManager", BlockPanel=block_panel, starLevels=star_levels)]),
        obj("FocusSound", [comp("FocusSoundController")]),
    ])
    return {"objects": [camera, ground, toys, systems, canvas]}


def main():
    for name, node in templates().items():
        write(os.path.join(ASSETS, "templates", f"{name}.json"), node)
    write(os.path.join(ASSETS, "scenes", "level_select.json"), select_scene())
    for n, level in enumerate(LEVELS, start=1):
        write(os.path.join(ASSETS, "scenes", f"level_{n:02d}.json"), level_scene(n, level))


if __name__ == "__main__":
    main()
