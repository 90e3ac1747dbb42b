"""Writes the kick arena (assets/scenes/arena.json) and the weapon templates it spawns."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import menu_texts  # noqa: E402
from common import PPU, at, bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402
from ragdoll import RAGDOLL_LAYER, hinge, part  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
DARK = "#1d2340"
# Thrown weapons, bombs, grenades and their fragments pass through each other: no weapon reacts to
# another, and a pile of them on the target (or a grenade's burst of fragments, all born at one
# point) would otherwise fill Box2D with weapon-on-weapon contacts.
WEAPON_LAYER = 9

# ---------------------------------------------------------------- templates

def explosion_frames():
    return [[f"sprites/fx/explosion_{i}.svg" for i in range(6)]]


def scorch():
    # Marks melt away after a while: a long round would otherwise pile up hundreds of them, each one
    # drawn every frame and none ever going back to its pool.
    return obj("Scorch", [sprite("sprites/arena/scorch.svg", 128, 40, order=2),
                          comp("SpriteFade", delay=6.0, duration=2.0),
                          comp("DestroyAfter", seconds=8.0)])


def thrown(name, art, w, h, speed, damage, coins, collider_size, extra=(), children=(), rocket=False, force=0, solid=None,
           blunt=False):
    weapon = comp("WeaponKick", speed=speed, damage=damage, scoreDecrease=coins, spawn=".")
    if blunt:
        weapon["blunt"] = True
    if rocket:
        weapon.update(isRaket=True, forceExplosion=force, fire="Flame")
    comps = [
        comp("RigidBody", bodyType="kinematic"),
        # Col switches off the first box collider: a solid part comes before the hit trigger.
        *([solid] if solid else []),
        comp("BoxCollider", isTrigger=True, size=collider_size),
        # The art points to -x; the flight turns the weapon to 0 or 90 degrees by its side, and
        # drawn a further 45 degrees round it points ahead and down at the target either way.
        {**sprite(f"sprites/weapons/{art}.svg", w, h, order=30), "angle": 45},
        weapon,
        comp("ObjectSpawner", objectToSpawn="templates/scorch.json"),
        comp("AudioSource", clip="sounds/whoosh.wav", playOnAwake=True, volume=0.6),
    ] + list(extra)
    return obj(name, comps, children, layer=WEAPON_LAYER)


def templates():
    t = {}
    t["scorch"] = scorch()
    t["knife"] = thrown("Knife", "knife", 128, 40, 9, 8, 5, [1.1, 0.3])
    t["axe"] = thrown("Axe", "axe", 128, 72, 7, 14, 8, [1.1, 0.6])
    t["spear"] = thrown("Spear", "spear", 192, 32, 11, 10, 6, [1.7, 0.25])
    t["shuriken"] = thrown("Shuriken", "shuriken", 72, 72, 12, 5, 3, [0.6, 0.6])
    # The hammer shoves with a solid head for a moment before its box switches itself off.
    t["hammer"] = thrown("Hammer", "hammer", 128, 64, 6, 18, 10, [1.1, 0.5],
                         solid=comp("BoxCollider", size=[0.5, 0.6], offset=[-0.35, 0]), extra=[comp("Col")], blunt=True)
    t["dagger"] = thrown("Dagger", "dagger", 112, 36, 10, 6, 4, [0.95, 0.28])
    # Behind the nozzle, turned with the rocket's art (drawn 45 degrees round, see thrown()).
    flame = obj("Flame", [{**sprite("sprites/weapons/flame.svg", 64, 32, order=29), "angle": 45}], position=[0.71, 0.71])
    t["rocket"] = thrown("Rocket", "rocket", 160, 56, 8, 25, 10, [1.4, 0.45], rocket=True, force=2500,
                         extra=[comp("Animator", enabled=False, stateFrames=explosion_frames(), framesPerSecond=10,
                                     hideWhenDone=True, frameSize=[2.4, 2.4])],
                         children=[flame])
    boom = obj("Boom", [comp("SpriteRenderer", size=[4.0, 4.0], sortingOrder=40),
                        comp("Animator", enabled=False, stateFrames=explosion_frames(), framesPerSecond=12, hideWhenDone=True)])
    smoke = obj("Smoke", [comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#ffd36b", endColor="#5a5a5a00",
                               startSize=0.5, endSize=0.1, lifetime=0.6, speedMin=3, speedMax=7, burst=40, gravity=0.3),
                          comp("Animator", enabled=False, stateFrames=[["sprites/fx/explosion_5.svg"]], framesPerSecond=4,
                               hideWhenDone=True)])
    body = [comp("RigidBody", mass=1.5), comp("CircleCollider", radius=0.32, offset=[0, -0.1], friction=0.8)]
    wall_sensor = obj("WallSensor", [comp("CircleCollider", isTrigger=True, radius=0.4, offset=[0, -0.1])],
                      layer=WEAPON_LAYER)
    t["bomb"] = obj("Bomb", body + [
        sprite("sprites/weapons/bomb.svg", 80, 96, order=30),
        comp("Bomba", radio=2.2, forceExplosion=2500, timeBtwshots=2.0, damag=12, scoreDecrease=6,
             spawner=".", anim="Boom", anim_exp="Smoke"),
        comp("ObjectSpawner", objectToSpawn="templates/scorch.json"),
    ], [boom, smoke, wall_sensor], layer=WEAPON_LAYER)
    t["push_bomb"] = obj("PushBomb", body + [
        sprite("sprites/weapons/push_bomb.svg", 80, 96, order=30),
        comp("Bomba_Deff", radio=3.0, forceExplosion=90000, timeBtwshots=1.5, spawner=".", anim="Boom"),
        comp("ObjectSpawner", objectToSpawn="templates/scorch.json"),
    ], [boom, wall_sensor], layer=WEAPON_LAYER)
    t["fragment"] = obj("Fragment", [
        comp("RigidBody", mass=0.1, gravityScale=0.3),
        comp("CircleCollider", radius=0.1),
        sprite("sprites/weapons/fragment.svg", 20, 20, order=31),
        comp("BulletHell", lifetime=1.2, distance=0.4, damage=2, scoreDecrease=0),  # fragments pay nothing, as the grenade
    ], layer=WEAPON_LAYER)
    t["grenade"] = obj("Grenade", [
        comp("RigidBody", mass=0.8),
        comp("CircleCollider", radius=0.22, offset=[0, -0.1], friction=0.8),
        sprite("sprites/weapons/grenade.svg", 56, 72, order=30),
        comp("LImonka", radio=2.0, forceExplosion=1800, timeBtwshots=1.8, damag=15, LimonkaObj="templates/fragment.json"),
        comp("Animator", enabled=False, stateFrames=explosion_frames(), framesPerSecond=8, hideWhenDone=True, frameSize=[3.2, 3.2]),
        comp("look_Met_Weapon"),
    ], layer=WEAPON_LAYER)
    t["bullet"] = obj("Bullet", [
        sprite("sprites/weapons/bullet.svg", 32, 12, order=32),
        comp("Bullets", speed=22, lifetime=1.5, distance=0.45, damage=4, scoreDecrease=2),
        comp("AudioSource", clip="sounds/gunshot.wav", playOnAwake=True, volume=0.5),
    ])
    t["pellet"] = obj("Pellet", [
        comp("RigidBody", gravityScale=0, bullet=True),
        sprite("sprites/weapons/bullet.svg", 32, 12, order=32, scale=0.7),
        comp("BulletHell", lifetime=1.2, distance=0.35, damage=2, scoreDecrease=1),
    ])
    # The coins of a hit, rising from where it landed (a child of the canvas, placed in pixels).
    t["coin_label"] = ui("CoinLabel", [160, 50], anchor=(0, 0), pivot=(0.5, 0.5), components=[
        text("+0", 38, "#ffd23f", outline=4), comp("RisingLabel", rise=110, lifetime=0.9, holdShare=0.45)])
    t["gun_sound"] = None
    return {k: v for k, v in t.items() if v}


# ---------------------------------------------------------------- the ragdoll

def ragdoll(x, y, look="dummy", name="Target", active=None):
    """A hanging dummy: ten bodies joined by hinges, the torso hung on a hinge to the world."""
    T = name + "/"
    torso = obj("Torso", [comp("RigidBody", mass=3, angularDamping=1.5), comp("BoxCollider", size=[0.7, 1.2]),
                          sprite(f"sprites/chars/{look}/torso.svg", 80, 128, order=12),
                          comp("HingeJoint", anchor=[0, 0.62], useLimits=True, lowerAngle=-25, upperAngle=25)],
                tag="Player", position=[0, 0], layer=RAGDOLL_LAYER)
    confetti = obj("Confetti", [comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#ffe066",
                                     endColor="#ff5e7e00", startSize=0.35, endSize=0.15, lifetime=1.6, speedMin=3,
                                     speedMax=8, burst=80, gravity=0.6, realTime=True, sortingOrder=60)])
    torso["children"] = [confetti]
    parts = [
        torso,
        part("Head", "head", 96, 96, 1.0, comp("CircleCollider", radius=0.38, offset=[0, 0.04]), 14, [0, 0.92],
             hinge(T + "Torso", [0, -0.38], -30, 30), look),
        part("UpperArmL", "upper_arm", 32, 72, 0.5, comp("BoxCollider", size=[0.28, 0.66]), 11, [-0.24, 0.22],
             hinge(T + "Torso", [0, 0.22], -120, 120), look),
        part("LowerArmL", "lower_arm", 30, 72, 0.4, comp("BoxCollider", size=[0.26, 0.66]), 11, [-0.24, -0.22],
             hinge(T + "UpperArmL", [0, 0.22], -120, 10), look),
        part("UpperArmR", "upper_arm", 32, 72, 0.5, comp("BoxCollider", size=[0.28, 0.66]), 13, [0.24, 0.22],
             hinge(T + "Torso", [0, 0.22], -120, 120), look),
        part("LowerArmR", "lower_arm", 30, 72, 0.4, comp("BoxCollider", size=[0.26, 0.66]), 13, [0.24, -0.22],
             hinge(T + "UpperArmR", [0, 0.22], -10, 120), look),
        part("UpperLegL", "upper_leg", 38, 80, 0.9, comp("BoxCollider", size=[0.34, 0.74]), 10, [-0.14, -0.74],
             hinge(T + "Torso", [0, 0.24], -60, 60), look),
        part("LowerLegL", "lower_leg", 36, 84, 0.7, comp("BoxCollider", size=[0.32, 0.78]), 10, [-0.14, -1.24],
             hinge(T + "UpperLegL", [0, 0.26], -5, 110), look),
        part("UpperLegR", "upper_leg", 38, 80, 0.9, comp("BoxCollider", size=[0.34, 0.74]), 11, [0.14, -0.74],
             hinge(T + "Torso", [0, 0.24], -60, 60), look),
        part("LowerLegR", "lower_leg", 36, 84, 0.7, comp("BoxCollider", size=[0.32, 0.78]), 11, [0.14, -1.24],
             hinge(T + "UpperLegR", [0, 0.26], -5, 110), look),
    ]
    target = obj(name, [comp("PlayerKick", maxHealth=150, scoreDecrease=50, damageSliderAnimation=0.45,
                                 damageSliderDelayTime=0.35, timeBtwDieStarts=1.0, Particle=T + "Torso/Confetti",
                                 helth_text=at("Health/Label"), healthBar=at("Health/Bar"),
                                 damageEffectBar=at("Health/Trail"))],
                 parts, position=[x, y], active=active)
    rope = obj("Rope", [sprite("sprites/arena/rope.svg", 16, 600, order=9)], position=[x, y + 0.62 + 3.0])
    return target, rope


# ---------------------------------------------------------------- the world

# The camera looks a little low, so the floor shows above the inventory bar.
CAMERA_Y = 2.0


def world():
    # The picture keeps its 16:9 shape and is large enough for the widest phone (19.5:9 shows 21.7
    # units across) and for a 4:3 tablet (13.3 units high): no window shape shows a bare edge.
    objs = [obj("Background", [comp("SpriteRenderer", sprite="sprites/arena/background.svg", size=[23.7, 13.33],
                                     sortingOrder=-100)], position=[0, CAMERA_Y])]
    ground = obj("Ground", [comp("BoxCollider", size=[20, 1.0], offset=[0, -0.5], friction=0.9)], tag="wall",
                 position=[0, 0], children=[
                     obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=0)], position=[x, -0.48])
                     for i, x in enumerate((-10.24, 0, 10.24))])
    objs.append(ground)
    for side, x in (("WallLeft", -8.55), ("WallRight", 8.55)):
        objs.append(obj(side, [comp("BoxCollider", size=[0.6, 12]), sprite("sprites/arena/wall.svg", 64, 512, order=1)],
                        tag="wall", position=[x, 2.6], scale=[1, 2.8]))
    objs.append(obj("Ceiling", [comp("BoxCollider", size=[20, 1.0])], tag="wall", position=[0, 8.1]))
    objs.append(obj("Catcher", [comp("BoxCollider", size=[40, 1.0]), comp("noGravity", offset=1.5)], position=[0, -3]))
    for i, (x, y) in enumerate(((-6.2, 0.5), (6.0, 0.5), (-5.6, 1.5))):
        objs.append(obj(f"Crate{i}", [comp("RigidBody", mass=2), comp("BoxCollider", size=[0.92, 0.92], friction=0.7),
                                      sprite("sprites/arena/crate.svg", 96, 96, order=5)], position=[x, y]))
    objs.append(obj("AimPoint", [], tag="Rot_OG", position=[0, 3.0]))
    return objs


def guns():
    def gun(name, art, w, h, x, y, script, muzzle):
        # The art points to -x with its grip down; a gun on the left turns half round to aim, so
        # its art is mirrored top to bottom to keep the grip hanging down.
        return obj(name, [sprite(f"sprites/weapons/{art}.svg", w, h, order=25), comp("lookgun"), script],
                   [obj("ShotPoint", [], position=[muzzle, 0])], position=[x, y], active=False,
                   scale=[1, -1, 1] if x < 0 else None)
    return obj("Guns", [], [
        gun("Pistol", "pistol", 120, 72, -6.6, 3.2,
            comp("ShoutScript", bullet="templates/bullet.json", shotPoint="Guns/Pistol/ShotPoint",
                 startTimeBtwShots=0.35, ammo=8, realoadTime=2), -0.62),
        gun("Shotgun", "shotgun", 192, 56, 5.9, 3.9,
            comp("ShootGun", bullet="templates/pellet.json", shotPoint="Guns/Shotgun/ShotPoint", startTimeBtwShots=0.8,
                 ammo=4, realoadTime=2, spread=0.12, bulletSpread=16, bulletSpab=4), -0.98),
        gun("Rifle", "rifle", 200, 64, -6.4, 4.5,
            comp("ShootGun", bullet="templates/pellet.json", shotPoint="Guns/Rifle/ShotPoint", startTimeBtwShots=0.09,
                 ammo=20, realoadTime=3, spread=0.03, bulletSpread=24, bulletSpab=0), -1.0),
    ])


# ---------------------------------------------------------------- the interface

WEAPON_SLOTS = [("knife", 128, 40), ("axe", 128, 72), ("spear", 192, 32), ("shuriken", 72, 72), ("hammer", 128, 64),
                ("dagger", 112, 36), ("rocket", 160, 56)]
BOMB_SLOTS = [("bomb", 80, 96), ("push_bomb", 80, 96), ("grenade", 56, 72)]
GUN_SLOTS = [("pistol", 120, 72), ("shotgun", 192, 56), ("rifle", 200, 64)]


def fit(w, h, box=84):
    s = box / max(w, h)
    return [round(w * s), round(h * s)]


def slot(name, art, w, h, x, binding):
    return ui(name, [104, 104], (x, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[
        image("sprites/ui/slot.svg"), button(binding)], children=[
        ui("Icon", fit(w, h), components=[image(f"sprites/weapons/{art}.svg")]),
        ui("Highlight", [112, 112], components=[image("sprites/ui/highlight.svg")], active=False),
    ])


def inventory():
    pages = []
    weapon_frames, gun_frames = [], []
    slots = []
    for i, (art, w, h) in enumerate(WEAPON_SLOTS):
        slots.append(slot(f"Slot{i}", art, w, h, 14 + i * 114, bind(at("Systems/Inventory"), "InventorySystem", "SetWeapon", i)))
        weapon_frames.append(at(f"Inventory/Weapons/Slot{i}/Highlight"))
    pages.append(ui("Weapons", [820, 120], (130, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=slots))
    slots = []
    for j, (art, w, h) in enumerate(BOMB_SLOTS):
        i = len(WEAPON_SLOTS) + j
        slots.append(slot(f"Slot{i}", art, w, h, 14 + j * 114, bind(at("Systems/Inventory"), "InventorySystem", "SetWeapon", i)))
        weapon_frames.append(at(f"Inventory/Bombs/Slot{i}/Highlight"))
    pages.append(ui("Bombs", [820, 120], (130, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=slots, active=False))
    slots = []
    for i, (art, w, h) in enumerate(GUN_SLOTS):
        slots.append(slot(f"GunSlot{i}", art, w, h, 14 + i * 114, bind(at("Systems/GunSlots"), "InventorGan", "SetGun", i)))
        gun_frames.append(at(f"Inventory/Guns/GunSlot{i}/Highlight"))
    pages.append(ui("Guns", [820, 120], (130, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=slots, active=False))
    tab_column = ui("Tabs", [110, 120], (8, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=[
        ui(f"Tab{i}", [50, 50], (x, y), anchor=(0, 1), pivot=(0, 1), components=[
            image("sprites/ui/button_round.svg"), button(bind(at("Canvas/Inventory"), "SwitchTab", "SwitchTb", i))],
           children=[ui("Icon", [38, 38], components=[image(f"sprites/ui/{icon}.svg")])])
        for i, (icon, x, y) in enumerate((("icon_weapons", 4, -6), ("icon_bombs", 58, -6), ("icon_guns", 4, -62)))
    ])
    # Clear of the ad banner that runs along the bottom centre.
    bar = ui("Inventory", [960, 124], (0, 70), anchor=(0.5, 0), pivot=(0.5, 0), components=[
        image(color="#1d2340cc", radius=22),
        comp("SwitchTab", bt=[at("Inventory/Weapons"), at("Inventory/Bombs"), at("Inventory/Guns")]),
    ], children=[tab_column] + pages)
    return bar, weapon_frames, gun_frames


def wallet_panel(name, x, icon, counter_type):
    return ui(name, [210, 62], (x, -14), anchor=(0, 1), pivot=(0, 1), components=[image(color="#1d2340b0", radius=20)],
              children=[
                  ui("Icon", [52, 52], (6, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[image(f"sprites/ui/{icon}.svg")]),
                  ui("Value", [140, 50], (64, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                     components=[text("0", 34, "#ffffff", "left", 3), comp(counter_type)]),
              ])


def icon_button(name, icon, pos, anchor, binding, size=76, back="sprites/ui/button_round.svg"):
    return ui(name, [size, size], pos, anchor=anchor, components=[image(back), button(binding)],
              children=[ui("Icon", [size * 0.62, size * 0.62], components=[image(f"sprites/ui/{icon}.svg")])])


def win_panel():
    # A light dimmer and a card beside the target, so the ragdoll is seen falling apart; the card
    # pops in with the win sound and counts the visit's coins up.
    # The panel starts hidden: shown, its card would pop in with the win sound as the arena opens.
    return ui("WinPanel", [0, 0], stretch=True, active=False, components=[image(color="#0b0f2250")], children=[
        ui("Card", [460, 330], (-330, 30), components=[image("sprites/ui/panel.svg"),
                                                     comp("PopIn", sound="sounds/win.wav", duration=0.45)], children=[
            ui("Ribbon", [430, 110], (0, 150), components=[image("sprites/ui/win_ribbon.svg")], children=[
                ui("Title", [300, 62], (0, 8), components=[text("K.O.!", 50, "#ffffff", outline=4)])]),
            ui("Coin", [64, 64], (-96, 30), components=[image("sprites/ui/coin.svg")]),
            ui("Earned", [220, 72], (34, 30), components=[text("+0", 56, "#ffd23f", "left", 4), comp("CountUpText")]),
            ui("Restart", [196, 72], (-106, -96), components=[
                image("sprites/ui/button_green.svg"),
                button(bind(at("Systems/RoundAgain"), "RoundAgain", "Again"), bind(at("Systems/Navigation"), "Menu_Main", "Restart"))],
               children=[ui("Icon", [42, 42], (-66, 2), components=[image("sprites/ui/icon_restart.svg")]),
                         ui("Label", [126, 52], (22, 2), components=label("again", 28))]),
            ui("Menu", [196, 72], (106, -96), components=[
                image("sprites/ui/button_blue.svg"), button(MENU_WITH_AD)],
               children=[ui("Icon", [42, 42], (-66, 2), components=[image("sprites/ui/icon_home.svg")]),
                         ui("Label", [126, 52], (22, 2), components=label("menu", 28))]),
        ])
    ])


def bin_button():
    """The drag tool's delete: armed by a press here, it removes the next body pressed."""
    b = icon_button("BinButton", "icon_bin", (-150, -150), (1, 1), bind(at("Systems/ClearTool"), "ClearTool", "Arm"))
    b["children"].insert(0, ui("Armed", [92, 92], components=[image("sprites/ui/highlight.svg")], active=False))
    return b


def canvas():
    bar, weapon_frames, gun_frames = inventory()
    health = ui("Health", [440, 46], (80, -22), anchor=(0.5, 1), pivot=(0.5, 1), components=[image(color="#1d2340c0", radius=23)],
                children=[
                    ui("Trail", [400, 24], (14, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                       components=[comp("UiSlider", background="#00000000", fill="#ffe3e3", cornerRadius=12, maxValue=150, value=150)]),
                    ui("Bar", [400, 24], (14, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                       components=[comp("UiSlider", background="#4a1b2a", fill="#ff4d6d", cornerRadius=12, maxValue=150, value=150)]),
                    ui("Heart", [54, 54], (-4, 0), anchor=(0, 0.5), pivot=(0.5, 0.5), components=[image("sprites/ui/heart.svg")]),
                    ui("Label", [300, 30], (214, 0), anchor=(0, 0.5), components=[text("150.00/150", 22, outline=2)]),
                ])
    children = [
        wallet_panel("Coins", 18, "coin", "_MainScore"),
        wallet_panel("Crystals", 240, "crystal", "_MainScore_Kr"),
        health,
        icon_button("MenuButton", "icon_home", (-60, -54), (1, 1), MENU_WITH_AD),
        icon_button("RestartButton", "icon_restart", (-150, -54), (1, 1), bind(at("Systems/Navigation"), "Menu_Main", "Restart")),
        icon_button("GravityButton", "icon_gravity", (-60, -150), (1, 1), bind(at("GravityButton"), "noGravity", "gravityChange")),
        bin_button(),
        bar,
        win_panel(),
        ui("CoinField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
        ui("CrystalField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
    ]
    children[5]["components"] += [comp("noGravity", offset=1.5),
                                  comp("GravityButtonLook", back=at("Canvas/GravityButton"), icon=at("Canvas/GravityButton") / "Icon")]
    return obj("Canvas", [rect([0, 0], stretch=True)], children), weapon_frames, gun_frames


# Copies made while the arena loads, waiting in their spawn pools: about as many of each as are in
# play at once when a weapon is thrown every frame (grenades going off together throw the most
# fragments, and weapons gliding along the walls leave a mark each), so even such a round builds no
# copy mid-play.
SPAWN_STOCK = {"knife": 36, "axe": 36, "spear": 36, "shuriken": 36, "hammer": 36, "dagger": 36, "rocket": 16,
               "bomb": 16, "push_bomb": 16, "grenade": 16, "fragment": 1200, "scorch": 420, "coin_label": 4}


def systems(weapon_frames, gun_frames):
    weapons = [f"templates/{n}.json" for n, _, _ in WEAPON_SLOTS + BOMB_SLOTS]
    return obj("Systems", [], [
        obj("Payout", [comp("ScoreManagers")]),
        obj("RoundEnd", [comp("ObgCompanion", Panel_win=at("WinPanel"), Money_End=at("WinPanel/Card/Earned"))]),
        obj("Spawner", [comp("InstaniateWeapon", Weapon=weapons)]),
        obj("Inventory", [comp("InventorySystem", obvodka=weapon_frames)]),
        obj("GunSlots", [comp("InventorGan", Obvodka=gun_frames, invent=at("Systems/Inventory"))]),
        obj("GunRack", [comp("GunInventory", Guns=["Guns/Pistol", "Guns/Shotgun", "Guns/Rifle"])]),
        obj("CoinRefresher", [comp("_ScoreUpdateCounter", inputField=at("CoinField"))]),
        obj("CrystalRefresher", [comp("_ScoreUpdateCounter_Kr", inputField=at("CrystalField"))]),
        obj("Navigation", [comp("Menu_Main")]),
        obj("DragTool", [comp("mouseMove", speeds=25, cursorTarget=at("Systems/DragTool/Cursor"))], [
            # A trigger: a solid box moved by the pointer would shove the held ragdoll's other parts.
            obj("Cursor", [comp("RigidBody", bodyType="kinematic"),
                           comp("BoxCollider", size=[0.3, 0.3], enabled=False, isTrigger=True),
                           comp("GrabJoint", maxForce=250, frequency=5, dampingRatio=0.7)])]),
        obj("HitFeedback", [comp("HitFeedback", stabSound="sounds/stab.wav", hitSound="sounds/hit.wav",
                                 blastSound="sounds/explosion.wav", coinSound="sounds/coin.wav",
                                 sparks=at("HitFeedback/Sparks"), blast=at("HitFeedback/Blast"),
                                 coinLabel="templates/coin_label.json", canvas=at("Canvas"), shove=1.2)], [
            obj("Sparks", [comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#fff2a8", endColor="#ff7a3d00",
                                startSize=0.28, endSize=0.05, lifetime=0.35, speedMin=3, speedMax=7, burst=18, gravity=0.5,
                                sortingOrder=45)]),
            obj("Blast", [comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#ffe08a", endColor="#ff4d2a00",
                               startSize=0.55, endSize=0.1, lifetime=0.55, speedMin=4, speedMax=9, burst=40, gravity=0.2,
                               sortingOrder=45)])]),
        obj("ClearTool", [comp("ClearTool", drag=at("Systems/DragTool"), armedGlow=at("BinButton/Armed"),
                               puff=at("Systems/ClearTool/Puff"), sound="sounds/whoosh.wav")], [
            obj("Puff", [comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#ffffff", endColor="#c3cbe600",
                              startSize=0.45, endSize=0.1, lifetime=0.5, speedMin=1.5, speedMax=4, burst=30, gravity=0.1)])]),
        obj("SpawnStock", [comp("SpawnStock", spawns=f"templates/{n}.json", copies=c) for n, c in SPAWN_STOCK.items()]),
    ])


# Back to the menu through an interstitial, as every way out of a play scene goes.
MENU_WITH_AD = bind(at("Systems/SceneLoader"), "Button_Main", "Load", 0)


def ad_countdown_panel():
    return ui("AdCountdown", [0, 0], stretch=True, active=False, components=[image(color="#0b0f22b0")], children=[
        ui("Card", [440, 320], components=[image("sprites/ui/panel.svg")], children=[
            ui("Title", [380, 60], (0, 90), components=[text("Ad break in", 38, "#1d2340", outline=0)]),
            ui("Badge", [170, 170], (0, -34), components=[image("sprites/ads/badge.svg")], children=[
                ui("Number", [120, 110], (0, 4), components=[text("3", 96, "#1d2340", outline=0)])]),
        ])])


def ad_systems():
    """The menu buttons' loader, the interstitial countdown and the ad break it ends in (whose closing
    resumes play), and the sound that goes quiet while the app is in the background."""
    return [
        obj("SceneLoader", [comp("Button_Main")]),
        obj("AdCountdown", [comp("ADS50", panel=at("Canvas/AdCountdown"), text=at("AdCountdown/Card/Badge/Number"),
                                 onCountdownEnd=[bind(at("Systems/AdBreak"), "AdBreak", "Show")])]),
        obj("AdBreak", [comp("AdBreak", onClosed=[bind(at("Systems/AdCountdown"), "ADS50", "ads")])]),
        obj("FocusSound", [comp("FocusSoundController")]),
    ]


# ---------------------------------------------------------------- unlocks: characters, items, countdowns, boost

# The arena's characters: one ragdoll each, all switched off until the choice screen switches the
# chosen one on (the first active PlayerKick is the target). The coin panel's entry 0 is free, so a
# fresh install plays the dummy; the crystal panel's entries 0 and 1 are the wheel's and the daily
# reward's prize characters.
COIN_CHARACTERS = [("dummy", 0), ("boxer", 200), ("zombie", 400), ("robot", 700), ("ninja", 1000)]
CRYSTAL_CHARACTERS = [("knight", 25), ("boxy", 15)]

# Arena items by panel entry: (inventory slot, price). Coin entry 0 is the knife every round starts
# with; crystal entries 0 and 1 are the wheel's and the daily reward's prize items.
# The daily reward's card shows and names the shotgun, so crystal entry 1 is the shotgun's slot.
COIN_ITEMS = [("Weapons/Slot0", 0), ("Weapons/Slot1", 150), ("Weapons/Slot2", 300), ("Weapons/Slot4", 250)]
CRYSTAL_ITEMS = [("Guns/GunSlot2", 30), ("Guns/GunSlot1", 20)]
# Weapons that unlock by countdown, by weapon id: (slot, seconds, only by video).
COUNTDOWN_WEAPONS = [("Weapons/Slot3", 30, False), ("Weapons/Slot5", 10, True)]
# Boost options by index (levels 1 to 3 for weapon timers, 6 for characters); the reward handler
# credits only options 1 to 3 and above 5. Durations stay below a minute: the boost's clock shows
# seconds only.
BOOST_OPTIONS = {1: (1, 1, 50), 2: (2, 2, 40), 3: (3, 3, 30), 6: (6, 1, 30)}  # index: (level, videos, seconds)

GOLD = "#ffd23f"

# Texts in the eight interface languages: English, Russian, German, French, Spanish, Portuguese,
# Japanese, Chinese.
# Labels the menu translates too come from its table, so each word is translated once.
TEXTS = {**{k: menu_texts.T[k] for k in ("back", "watch", "boxer", "zombie", "robot", "ninja")},
    # The card's video button beside its icon: "Бесплатно" would shrink below a phone's reading size.
    "card_free": ["Free", "За видео", "Gratis", "Gratuit", "Gratis", "Grátis", "無料", "免费"],
    "title": ["Choose your fighter", "Выбери бойца", "Wähle deinen Kämpfer", "Choisis ton combattant",
              "Elige tu luchador", "Escolha seu lutador", "キャラクターを選ぼう", "选择你的角色"],
    "coins": ["Coins", "Монеты", "Münzen", "Pièces", "Monedas", "Moedas", "コイン", "金币"],
    "crystals": ["Crystals", "Кристаллы", "Kristalle", "Cristaux", "Cristales", "Cristais", "クリスタル", "水晶"],
    "play": ["Play", "Играть", "Spielen", "Jouer", "Jugar", "Jogar", "プレイ", "开始"],
    "no_coins": ["Not enough coins!", "Не хватает монет!", "Nicht genug Münzen!", "Pas assez de pièces !",
                 "¡Faltan monedas!", "Moedas insuficientes!", "コインが足りません！", "金币不足！"],
    "no_coins_hint": ["Watch a video and get 400 coins", "Посмотри видео и получи 400 монет",
                      "Sieh dir ein Video an und erhalte 400 Münzen", "Regarde une vidéo et gagne 400 pièces",
                      "Mira un vídeo y consigue 400 monedas", "Assista a um vídeo e ganhe 400 moedas",
                      "動画を見て400コインをゲット", "观看视频获得400金币"],
    "no_crystals": ["Not enough crystals!", "Не хватает кристаллов!", "Nicht genug Kristalle!", "Pas assez de cristaux !",
                    "¡Faltan cristales!", "Cristais insuficientes!", "クリスタルが足りません！", "水晶不足！"],
    # Two lines, naming the menu's lucky wheel and daily reward as the menu names them.
    "no_crystals_hint": ["Win crystals in the menu:<>the lucky wheel and the daily reward",
                         "Выигрывай кристаллы в меню:<>на колесе удачи и в награде дня",
                         "Gewinne Kristalle im Menü:<>am Glücksrad und mit dem Tagesbonus",
                         "Gagne des cristaux dans le menu :<>roue de la fortune et cadeau du jour",
                         "Gana cristales en el menú:<>rueda de la suerte y premio diario",
                         "Ganhe cristais no menu:<>roda da sorte e prêmio diário",
                         "メニューのラッキールーレットと<>デイリーボーナスでクリスタルをゲット！",
                         "在菜单的幸运转盘和<>每日奖励中赢取水晶"],
    "boost_title": ["Speed up unlock timers", "Ускорь таймеры открытия", "Freischalt-Timer beschleunigen",
                    "Accélère les minuteurs", "Acelera los temporizadores", "Acelere os cronômetros",
                    "解放タイマーを加速", "加速解锁计时"],
    "weapon_timers": ["Weapon timers", "Таймеры оружия", "Waffen-Timer", "Minuteurs d'armes", "Temporizadores de armas",
                      "Cronômetros de armas", "武器タイマー", "武器计时"],
    "character_timers": ["Character timers", "Таймеры персонажей", "Figuren-Timer", "Minuteurs de personnages",
                         "Temporizadores de personajes", "Cronômetros de personagens", "キャラクタータイマー", "角色计时"],
    "weapons_pause": ["weapons pause", "оружие на паузе", "Waffen pausieren", "armes en pause",
                      "armas en pausa", "armas em pausa", "武器タイマー停止", "武器计时暂停"],
    "boost_running": ["Boost running", "Ускорение работает", "Boost läuft", "Boost actif", "Impulso activo",
                      "Impulso ativo", "ブースト発動中", "加速进行中"],
    "boost_busy": ["A boost is already running!", "Ускорение уже работает!", "Ein Boost läuft bereits!",
                   "Un boost est déjà actif !", "¡Ya hay un impulso activo!", "Já há um impulso ativo!",
                   "ブーストはすでに発動中！", "加速已在进行中！"],
    "again": ["Again", "Ещё раз", "Nochmal", "Rejouer", "Otra vez", "De novo", "もう一度", "再来一次"],
    "menu": ["Menu", "Меню", "Menü", "Menu", "Menú", "Menu", "メニュー", "菜单"],
    "dummy": ["Dummy", "Манекен", "Puppe", "Mannequin", "Muñeco", "Boneco", "ダミー", "假人"],
    "knight": ["Knight", "Рыцарь", "Ritter", "Chevalier", "Caballero", "Cavaleiro", "騎士", "骑士"],
    # Timer_buy_Weap writes the English words and turns them gold; this label puts them in the player's language.
    "for_ads": ["For ADS", "За видео", "Per Video", "Par vidéo", "Con vídeo", "Por vídeo", "動画で解放", "看视频"],
    "boxy": ["Boxy", "Коробок", "Kistenkopf", "Boîtman", "Cajón", "Caixote", "ボクシー", "方块人"],
}


def videos_text(seconds, videos):
    return [f"{seconds} s · {videos} video" + ("s" if videos > 1 else ""), f"{seconds} с · {videos} видео",
            f"{seconds} s · {videos} Video" + ("s" if videos > 1 else ""), f"{seconds} s · {videos} vidéo" + ("s" if videos > 1 else ""),
            f"{seconds} s · {videos} vídeo" + ("s" if videos > 1 else ""), f"{seconds} s · {videos} vídeo" + ("s" if videos > 1 else ""),
            f"{seconds}秒・動画{videos}本", f"{seconds}秒 · {videos}个视频"]


def label(key_or_texts, size=32, color="#ffffff", align="center", outline=2):
    texts = TEXTS[key_or_texts] if isinstance(key_or_texts, str) else key_or_texts
    return [text(texts[0], size, color, align, outline), comp("TextLanguage", LanguageText=texts)]


def blocker():
    """A button with nothing bound: presses on a panel's backdrop stop there instead of reaching the
    game's buttons underneath."""
    return comp("UiButton", onClick=[])


SELF = "{self}"  # a binding to the button's own object, filled in once the tree is built


def video_request(name, size, pos, request, on_watched, on_closed_early, children, back="sprites/ui/button_blue.svg",
                  anchor=(0.5, 0.5), look=None, stretch=False):
    """A rewarded video button: its bindings write the pending reward, then ask for the video; the
    video's end runs the handler, and a video closed early runs the handler that drops the request."""
    looks = [look] if look else [image(back)]
    comps = looks + [button(*request, bind(SELF, "RewardedVideoButton", "Show")),
                     comp("RewardedVideoButton", onWatched=on_watched, onClosedEarly=on_closed_early)]
    return ui(name, size, pos, anchor=anchor, components=comps, children=children, stretch=stretch)


def resolve_self_binds(node, parent_path=""):
    path = f"{parent_path}/{node['name']}" if parent_path else node["name"]
    for c in node.get("components", []):
        for b in c.get("onClick", []):
            if b["target"] == SELF:
                b["target"] = path
    for child in node.get("children", []):
        resolve_self_binds(child, path)


CHECKER_WATCHED = [bind(at("Systems/RewardChecker"), "Reward_Checker", "Close_Rewarded")]
CHECKER_SKIPPED = [bind(at("Systems/RewardChecker"), "Reward_Checker", "Close_Skipped")]
MANAGER_WATCHED = [bind(at("Systems/RewardManager"), "Reward_manager", "Close_Video_Ads")]
MANAGER_SKIPPED = [bind(at("Systems/RewardManager"), "Reward_manager", "Close_Skipped")]


def four_hundred_button(name, size, pos, anchor=(0.5, 0.5), before=()):
    request = list(before) + [bind(at("Systems/Reward400"), "Reward_400_Kik", "ExampleOpenRewardAd", 0)]
    return video_request(name, size, pos, request, CHECKER_WATCHED, CHECKER_SKIPPED, [
        ui("Coin", [size[1] * 0.6] * 2, (-size[0] * 0.3, 2), components=[image("sprites/ui/coin.svg")]),
        ui("Amount", [size[0] * 0.36, size[1] * 0.7], (size[0] * 0.02, 2), components=[text("+400", int(size[1] * 0.42), GOLD, outline=3)]),
        ui("Video", [size[1] * 0.55] * 2, (size[0] * 0.32, 2), components=[image("sprites/ui/icon_video.svg")]),
    ], back="sprites/ui/button_green.svg", anchor=anchor)


# ---- the character choice screen

def character_card(prefix, entry, look, price, x, premium):
    """One character: its preview, name and play button; the lock overlay on top holds the price,
    the buy button and (coins only) the video button."""
    panel = "CharactersKr" if premium else "Characters"
    script = "Pers_Controller_Kr" if premium else "Pers_Controller"
    card_path = at(f"ChoiceUI/Cards/{prefix}{entry}")
    lock_children = [
        ui("Padlock", [64, 64], (0, 88), components=[image("sprites/ui/icon_lock.svg")]),
        ui(f"Buy{prefix}{entry}", [136, 56], (0, -128), components=[
            image("sprites/ui/button_orange.svg"), button(bind(at(f"Systems/{panel}"), script, "Buy_Pers", entry))], children=[
            ui("Currency", [34, 34], (-42, 3), components=[image(f"sprites/ui/{'crystal' if premium else 'coin'}.svg")]),
            ui("Price", [80, 40], (16, 3), components=[text(str(price), 28, "#ffffff", outline=3)]),
        ]),
    ]
    if not premium:
        lock_children.append(video_request(f"Video{prefix}{entry}", [136, 48], (0, -72),
                                           [bind(at(f"Systems/{panel}"), script, "ExampleOpenRewardAd", entry)],
                                           [bind(at(f"Systems/{panel}"), script, "Rewarded")], CHECKER_SKIPPED, [
            ui("Icon", [26, 26], (-51, 2), components=[image("sprites/ui/icon_video.svg")]),
            ui("Label", [100, 36], (14, 2), components=label("card_free", 24)),
        ]))
    card = ui(f"{prefix}{entry}", [156, 330], (x, 0), components=[
        image("sprites/unlocks/card_premium.svg" if premium else "sprites/unlocks/card.svg")], children=[
        ui("Preview", [122, 152], (0, 68), components=[image(f"sprites/chars/{look}/preview.svg")]),
        ui("Name", [140, 36], (0, -34), components=label(look, 26, "#1d2340", outline=0)),
        ui("Boost", [72, 32], (42, 142), components=[text("", 24, GOLD, outline=3)]),
        ui(f"Play{prefix}{entry}", [136, 56], (0, -128), components=[
            image("sprites/ui/button_green.svg"), button(bind(at(f"Systems/{panel}"), script, "take_Pers", entry))], children=[
            ui("Label", [110, 40], (0, 3), components=label("play", 28))]),
        ui(f"Lock{prefix}{entry}", [0, 0], stretch=True, components=[image(color="#1d2340a8", radius=30)], children=lock_children),
    ])
    return card, card_path


def not_enough_panel(name, title_key, hint_key, icon, buttons):
    return ui(name, [0, 0], stretch=True, active=False, components=[image(color="#0b0f22b8"), blocker()], children=[
        ui("Card", [580, 360], (0, 10), components=[image("sprites/ui/panel.svg")], children=[
            ui("Title", [520, 60], (0, 120), components=label(title_key, 40, "#1d2340", outline=0)),
            ui("Icon", [88, 88], (0, 40), components=[image(f"sprites/ui/{icon}.svg")]),
            ui("Hint", [500, 64], (0, -36), components=label(hint_key, 24, "#3a4468", outline=0)),
        ] + buttons)])


def back_button(name, x, binding):
    return ui(name, [200, 70], (x, -120), components=[image("sprites/ui/button_blue.svg"), button(binding)], children=[
        ui("Label", [160, 48], (0, 3), components=label("back", 30))])


def choice_screen():
    cards, coin_paths, crystal_paths = [], [], []
    x = -528
    for entry, (look, price) in enumerate(COIN_CHARACTERS):
        card, path = character_card("Pers", entry, look, price, x, False)
        cards.append(card)
        coin_paths.append(path)
        x += 170
    x += 36
    for entry, (look, price) in enumerate(CRYSTAL_CHARACTERS):
        card, path = character_card("PersKr", entry, look, price, x, True)
        cards.append(card)
        crystal_paths.append(path)
        x += 170

    def header(name, key, icon, x):
        return ui(name, [300, 44], (x, 196), children=[
            ui("Icon", [40, 40], (-60, 0), components=[image(f"sprites/ui/{icon}.svg")]),
            ui("Label", [200, 44], (70, 0), components=label(key, 30, "#ffffff", "left", 3))])

    screen = ui("ChoiceUI", [0, 0], stretch=True, components=[image("sprites/unlocks/backdrop.svg"), blocker()], children=[
        ui("Title", [640, 64], (0, 252), components=label("title", 46, "#ffffff", outline=4)),
        header("CoinsHeader", "coins", "coin", -188),
        header("CrystalsHeader", "crystals", "crystal", 443),
        ui("Cards", [0, 0], stretch=True, children=cards),
        four_hundred_button("Video400Choice", [190, 64], (-420, -250)),
        icon_button("ChoiceMenuButton", "icon_home", (-60, -54), (1, 1), MENU_WITH_AD),
        ui("Sparks", [10, 10], (0, 40), components=[unlock_sparks()]),
    ])
    return screen, coin_paths, crystal_paths


def unlock_sparks():
    # On the canvas a particle's units are pixels.
    return comp("ParticleSystem", sprite="sprites/fx/spark.svg", startColor="#fff6c2", endColor="#ffd23f00", startSize=28,
                endSize=8, lifetime=1.1, speedMin=260, speedMax=640, burst=90, gravity=60, realTime=True)


# ---- lock overlays on the inventory slots

def price_chip(icon, price):
    return ui("Price", [92, 32], (0, -30), components=[image(color="#1d2340e0", radius=16)], children=[
        ui("Currency", [26, 26], (-30, 0), components=[image(f"sprites/ui/{icon}.svg")]),
        ui("Amount", [58, 28], (12, 1), components=[text("", 22, "#ffffff", outline=2)])])


LOCK_VEIL = "#1d2340d0"


def slot_lock(name, binding, children):
    """A lock over an inventory slot; it takes the slot's presses, for `binding` or for nothing."""
    return ui(name, [4, 4], stretch=True, components=[image(color=LOCK_VEIL, radius=18), button(binding) if binding else blocker()],
              children=children)


def item_lock(slot_name, entry, price, premium):
    panel, script = ("ItemsKr", "ObgCompanion_Kr") if premium else ("RoundEnd", "ObgCompanion")
    children = [ui("Padlock", [40, 40], (0 if premium else -16, 14), components=[image("sprites/ui/icon_lock.svg")]),
                price_chip("crystal" if premium else "coin", price)]
    if not premium:
        children.append(video_request(f"Video{slot_name}", [38, 38], (-2, -2), [bind(at(f"Systems/{panel}"), script, "ExampleOpenRewardAd", entry)],
                                      CHECKER_WATCHED, CHECKER_SKIPPED, [ui("Icon", [30, 30], components=[image("sprites/ui/icon_video.svg")])],
                                      back="sprites/ui/button_round.svg", anchor=(1, 1)))
    return slot_lock(f"Lock{slot_name}", bind(at(f"Systems/{panel}"), script, "Buy_Weapon", entry), children)


def countdown_lock(slot_name, weapon_id, ads_only):
    request = [bind(at(f"Systems/Timers/Weapon{weapon_id}"), "Timer_buy_Weap", "Video_ADS", weapon_id)]
    clock = ui("Time", [96, 30], (0, -30), components=[text("", 22, "#ffffff", outline=2)])
    if ads_only:
        # The whole slot asks for the video: it says so in gold.
        clock = ui("Time", [110, 30], (0, -30), components=label("for_ads", 22, GOLD))
        return video_request(f"Lock{slot_name}", [4, 4], (0, 0), request, MANAGER_WATCHED, MANAGER_SKIPPED, [
            ui("Video", [44, 44], (0, 14), components=[image("sprites/ui/icon_video.svg")]), clock],
            look=image(color=LOCK_VEIL, radius=18), stretch=True)
    return slot_lock(f"Lock{slot_name}", None, [
        clock,
        ui("Boost", [52, 26], (-4, -6), anchor=(1, 1), components=[text("", 20, GOLD, "right", 3)]),
        video_request(f"Video{slot_name}", [38, 38], (2, -2), request, MANAGER_WATCHED, MANAGER_SKIPPED,
                      [ui("Icon", [30, 30], components=[image("sprites/ui/icon_video.svg")])],
                      back="sprites/ui/button_round.svg", anchor=(0, 1)),
    ])


def find_child(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def add_slot_locks(inventory):
    """Puts a lock overlay on every inventory slot that an unlock panel or a countdown covers, and
    returns the overlays' paths per panel and per slot."""
    base = at("Canvas/Inventory")
    coin_locks, crystal_locks, countdown_locks, by_slot = [], [], [], {}
    for entry, (slot_path, price) in enumerate(COIN_ITEMS):
        lock = item_lock(slot_path.split("/")[1], entry, price, False)
        find_child(inventory, slot_path)["children"].append(lock)
        coin_locks.append(base / f"{slot_path}/{lock['name']}")
        by_slot[slot_path] = coin_locks[-1]
    for entry, (slot_path, price) in enumerate(CRYSTAL_ITEMS):
        lock = item_lock(slot_path.split("/")[1], entry, price, True)
        find_child(inventory, slot_path)["children"].append(lock)
        crystal_locks.append(base / f"{slot_path}/{lock['name']}")
        by_slot[slot_path] = crystal_locks[-1]
    for weapon_id, (slot_path, _, ads_only) in enumerate(COUNTDOWN_WEAPONS):
        lock = countdown_lock(slot_path.split("/")[1], weapon_id, ads_only)
        find_child(inventory, slot_path)["children"].append(lock)
        countdown_locks.append(base / f"{slot_path}/{lock['name']}")
        by_slot[slot_path] = countdown_locks[-1]
    return coin_locks, crystal_locks, countdown_locks, by_slot


# ---- the boost panel

def boost_row(index, level, videos, seconds, y):
    title = TEXTS["character_timers" if level > 5 else "weapon_timers"]
    multiplier = {1: "×1.5", 2: "×2", 3: "×3", 6: "×1.5"}[level]
    detail = videos_text(seconds, videos)
    if level > 5:
        detail = [f"{d} · {p}" for d, p in zip(videos_text(seconds, videos), TEXTS["weapons_pause"])]
    return ui(f"Option{index}", [600, 84], (0, y), components=[image(color="#e4eaf8", radius=22)], children=[
        ui("Outline", [600, 84], components=[image("sprites/unlocks/row_frame.svg")]),
        ui("Icon", [54, 54], (18, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[image("sprites/unlocks/icon_boost.svg")]),
        ui("Title", [340 if videos == 1 else 270, 40], (84, 14), anchor=(0, 0.5), pivot=(0, 0.5),
           components=label([f"{t} {multiplier}" for t in title], 28, "#1d2340", "left", 0)),
        ui("Detail", [340, 30], (84, -20), anchor=(0, 0.5), pivot=(0, 0.5), components=label(detail, 22, "#3a4468", "left", 0)),
        ui("Count", [70, 40], (-166, 0), anchor=(1, 0.5), components=[text("", 28, "#1d2340", outline=0)]),
        video_request(f"BoostOption{index}", [140, 60], (-16, 0), [bind(at("Systems/Boost"), "Speed_Up", "Reward_Play", index)],
                      MANAGER_WATCHED, MANAGER_SKIPPED, [
                          ui("Icon", [28, 28], (-50, 2), components=[image("sprites/ui/icon_video.svg")]),
                          ui("Label", [100, 40], (12, 2), components=label("watch", 24))],
                      back="sprites/ui/button_green.svg", anchor=(1, 0.5)),
    ])


def boost_panel():
    rows = [boost_row(i, level, videos, seconds, 104 - 92 * n) for n, (i, (level, videos, seconds)) in enumerate(BOOST_OPTIONS.items())]
    return ui("BoostPanel", [0, 0], stretch=True, active=False, components=[image(color="#0b0f22b8"), blocker()], children=[
        ui("Card", [680, 560], components=[image("sprites/ui/panel.svg")], children=[
            ui("Title", [480, 60], (-10, 214), components=label("boost_title", 38, "#1d2340", outline=0)),
            ui("CloseBoost", [60, 60], (-22, -22), anchor=(1, 1), components=[
                image("sprites/ui/button_red.svg"), button(bind(at("Systems/BoostSwitch"), "Menu_Main", "back"))], children=[
                ui("X", [40, 40], (0, 3), components=[text("X", 34, "#ffffff", outline=3)])]),
            ui("Options", [600, 380], (0, -10), children=rows),
            ui("BoostRunning", [620, 400], (0, -46), active=False, components=[image(color="#1d2340f4", radius=26), blocker()], children=[
                ui("Icon", [96, 96], (-200, 30), components=[image("sprites/unlocks/icon_boost.svg")]),
                ui("Label", [360, 50], (40, 60), components=label("boost_running", 34, "#ffffff", outline=3)),
                ui("Clock", [60, 60], (-30, -20), components=[image("sprites/unlocks/icon_clock.svg")]),
                ui("Seconds", [120, 70], (60, -20), components=[text("", 56, GOLD, outline=4)]),
            ]),
            ui("BoostNotice", [520, 56], (0, 143), active=False, components=[image(color="#ff6b6bee", radius=24)], children=[
                ui("Label", [480, 44], (0, 2), components=label("boost_busy", 26, "#ffffff", outline=2))]),
        ])])


# ---- putting it together

def characters():
    """Every character of the choice screen as a ragdoll, switched off; Person of each panel lists them."""
    coin, crystal = [], []
    for look, _ in COIN_CHARACTERS:
        coin.append(ragdoll(0, 3.0, look, "Target" if look == "dummy" else f"Target_{look}", active=False)[0])
    for look, _ in CRYSTAL_CHARACTERS:
        crystal.append(ragdoll(0, 3.0, look, f"Target_{look}", active=False)[0])
    return coin, crystal


def take_child(node, name):
    child = next(c for c in node["children"] if c["name"] == name)
    node["children"].remove(child)
    return child


def add_unlocks(ui_root, systems_root, coin_people, crystal_people):
    """The arena opens on its character choice: choosing swaps the choice screen for the inventory
    (the game interface, which also holds the tap-to-throw spawner, so presses on the choice screen
    throw nothing). The inventory's slots carry the item panels' lock overlays."""
    inventory = find_child(ui_root, "Inventory")
    inventory["active"] = False
    inventory["children"].append(take_child(systems_root, "Spawner"))
    coin_locks, crystal_locks, countdown_locks, by_slot = add_slot_locks(inventory)
    weapon_slots = [f"Weapons/Slot{i}" for i in range(len(WEAPON_SLOTS))] + \
                   [f"Bombs/Slot{len(WEAPON_SLOTS) + j}" for j in range(len(BOMB_SLOTS))]
    gun_slots = [f"Guns/GunSlot{i}" for i in range(len(GUN_SLOTS))]
    for node in systems_root["children"]:
        for c in node.get("components", []):
            if c["type"] == "InventorySystem":
                c["Locked_Panel"] = [by_slot.get(s) for s in weapon_slots]
            if c["type"] == "InventorGan":
                c["Locked_Panel"] = [by_slot.get(s) for s in gun_slots]

    screen, coin_cards, crystal_cards = choice_screen()
    sparks = at("ChoiceUI/Sparks")
    common = dict(Game_UI=at("Canvas/Inventory"), Choice_UI=at("ChoiceUI"), Particle=sparks)
    round_end = find_child(systems_root, "RoundEnd")["components"][0]
    round_end.update(Particle=at("ItemSparks"), priceT=[p / "Price/Amount" for p in coin_locks], Locked_Panel=coin_locks,
                     price=[price for _, price in COIN_ITEMS], NetDenag=at("NoCoinsGame"),
                     _ScoreUpdateCounter=at("Systems/CoinRefresher"), GameUi=at("Canvas/Inventory"))
    boost = {"number_VideoAd": [0] * 7, "TimeF_M": [0] * 7, "X_Speed_M": [0] * 7}
    for index, (level, videos, seconds) in BOOST_OPTIONS.items():
        boost["number_VideoAd"][index], boost["TimeF_M"][index], boost["X_Speed_M"][index] = videos, seconds, level
    rows = at("BoostPanel/Card/Options")
    systems_root["children"] += [
        obj("Characters", [comp("Pers_Controller", priceT=[p / f"LockPers{i}/BuyPers{i}/Price" for i, p in enumerate(coin_cards)],
                                Locked_Panel=[p / f"LockPers{i}" for i, p in enumerate(coin_cards)],
                                price=[price for _, price in COIN_CHARACTERS], Person=[c["name"] for c in coin_people],
                                NetDenag=at("NoCoinsChoice"), _ScoreUpdateCounter=at("Systems/CoinRefresher"), **common)]),
        obj("CharactersKr", [comp("Pers_Controller_Kr", priceT=[p / f"LockPersKr{i}/BuyPersKr{i}/Price" for i, p in enumerate(crystal_cards)],
                                  Locked_Panel=[p / f"LockPersKr{i}" for i, p in enumerate(crystal_cards)],
                                  price=[price for _, price in CRYSTAL_CHARACTERS], Person=[c["name"] for c in crystal_people],
                                  NetDenag=at("NoCrystalsChoice"), _ScoreUpdateCounter_kr=at("Systems/CrystalRefresher"), **common)]),
        obj("ItemsKr", [comp("ObgCompanion_Kr", Particle=at("ItemSparks"), priceT=[p / "Price/Amount" for p in crystal_locks],
                             Locked_Panel=crystal_locks, price=[price for _, price in CRYSTAL_ITEMS], NetDenag=at("NoCrystalsGame"),
                             _scoreUpdateCounter_Kr=at("Systems/CrystalRefresher"), GameUi=at("Canvas/Inventory"))]),
        obj("WeaponLocks", [comp("WeaponCompanion", Loced=countdown_locks)]),
        obj("Timers", [], [obj(f"Weapon{i}", [comp("Timer_buy_Weap", id=i, timeRemaining=seconds, timeText=countdown_locks[i] / "Time",
                                                     Use_From_Ads=ads_only)])
                           for i, (_, seconds, ads_only) in enumerate(COUNTDOWN_WEAPONS)]),
        obj("Boost", [comp("Speed_Up", timeText=at("BoostPanel/Card/BoostRunning/Seconds"),
                           Speed_X_Text_Weapon=[p / "Boost" for p, (_, _, ads_only) in zip(countdown_locks, COUNTDOWN_WEAPONS) if not ads_only],
                           Speed_X_Text_Personaj=[p / "Boost" for p in coin_cards + crystal_cards],
                           VideoAds_Text_Count=[rows / f"Option{i}/Count" if i in BOOST_OPTIONS else None for i in range(7)],
                           obvodka=[rows / f"Option{i}/Outline" if i in BOOST_OPTIONS else None for i in range(7)],
                           Curnumber_VideoAd=[0] * 7, Panel_Have_Bust=at("BoostPanel/Card/BoostNotice"),
                           Bust_Panel=at("BoostPanel/Card/BoostRunning"), **boost)]),
        obj("BoostSwitch", [comp("Menu_Main", Shop_P=at("BoostPanel"), Menu_P=at("Canvas/Inventory"))]),
        obj("Reward400", [comp("Reward_400_Kik")]),
        # Escape and the Android back key: the topmost panel's way back first, then the screen's.
        obj("BackKey", [comp("BackKey", buttons=[at(n) for n in ("BackCoinsChoice", "BackCrystalsChoice", "BackCoinsGame",
                                                                 "BackCrystalsGame", "CloseBoost", "ChoiceMenuButton", "MenuButton")])]),
        obj("RoundAgain", [comp("RoundAgain", panels=[at("Systems/Characters"), at("Systems/CharactersKr")])]),
        obj("RewardChecker", [comp("Reward_Checker")]),
        obj("RewardManager", [comp("Reward_manager", ima=at("ItemSparks"))]),
    ]

    hud = [
        four_hundred_button("Video400Hud", [190, 60], (18, -90), anchor=(0, 1)),
        ui("BoostButton", [76, 76], (-60, -246), anchor=(1, 1), components=[
            image("sprites/ui/button_round.svg"), button(bind(at("Systems/BoostSwitch"), "Menu_Main", "Shop"))],
           children=[ui("Icon", [48, 48], components=[image("sprites/unlocks/icon_boost.svg")])]),
        ui("ItemSparks", [10, 10], (0, -250), anchor=(0.5, 1), components=[unlock_sparks()]),
    ]
    panels = [
        not_enough_panel("NoCoinsChoice", "no_coins", "no_coins_hint", "coin", [
            four_hundred_button("Video400NoCoins", [220, 70], (-120, -120)),
            back_button("BackCoinsChoice", 130, bind(at("Systems/Characters"), "Pers_Controller", "ClosePanel"))]),
        not_enough_panel("NoCrystalsChoice", "no_crystals", "no_crystals_hint", "crystal", [
            back_button("BackCrystalsChoice", 0, bind(at("Systems/CharactersKr"), "Pers_Controller_Kr", "ClosePanel"))]),
        not_enough_panel("NoCoinsGame", "no_coins", "no_coins_hint", "coin", [
            four_hundred_button("Video400NoCoinsGame", [220, 70], (-120, -120),
                                before=[bind(at("Systems/RoundEnd"), "ObgCompanion", "Back_Game")]),
            back_button("BackCoinsGame", 130, bind(at("Systems/RoundEnd"), "ObgCompanion", "Back_Game"))]),
        not_enough_panel("NoCrystalsGame", "no_crystals", "no_crystals_hint", "crystal", [
            back_button("BackCrystalsGame", 0, bind(at("Systems/ItemsKr"), "ObgCompanion_Kr", "Back_Game"))]),
    ]
    # Drawn in order: the game's interface, the boost panel, the choice screen, the wallet on top of
    # it, then the not-enough panels; the ad countdown stays the topmost.
    wallet = [take_child(ui_root, "Coins"), take_child(ui_root, "Crystals")]
    countdown = take_child(ui_root, "AdCountdown")
    ui_root["children"] += hud + [boost_panel(), screen] + wallet + panels + [countdown]
    resolve_self_binds(ui_root)


def arena():
    rope = ragdoll(0, 3.0)[1]
    coin_people, crystal_people = characters()
    ui_root, weapon_frames, gun_frames = canvas()
    ui_root["children"].append(ad_countdown_panel())
    systems_root = systems(weapon_frames, gun_frames)
    systems_root["children"] += ad_systems()
    add_unlocks(ui_root, systems_root, coin_people, crystal_people)
    objects = [obj("Main Camera", [comp("Camera", orthographicSize=5, background="#8fd3ff")], position=[0, CAMERA_Y, -10]),
               obj("Physics", [comp("PhysicsSettings", ignoreLayerPairs=[[RAGDOLL_LAYER, RAGDOLL_LAYER],
                                                                      [WEAPON_LAYER, WEAPON_LAYER]])])]
    objects += world()
    objects += [rope] + coin_people + crystal_people + [guns(), systems_root, ui_root]
    return {"objects": objects}


def main():
    for name, node in templates().items():
        write(os.path.join(ASSETS, "templates", f"{name}.json"), node)
    write(os.path.join(ASSETS, "scenes", "arena.json"), arena())


if __name__ == "__main__":
    main()
