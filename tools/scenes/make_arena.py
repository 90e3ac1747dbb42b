"""Writes the kick arena (assets/scenes/arena.json) and the weapon templates it spawns."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import PPU, bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
DARK = "#1d2340"
RAGDOLL_LAYER = 8  # the parts of a ragdoll overlap at the joints and must not push each other

# ---------------------------------------------------------------- templates

def explosion_frames():
    return [[f"sprites/fx/explosion_{i}.svg" for i in range(6)]]


def scorch():
    return obj("Scorch", [sprite("sprites/arena/scorch.svg", 128, 40, order=2)])


def thrown(name, art, w, h, speed, damage, coins, collider_size, extra=(), children=(), rocket=False, force=0):
    weapon = comp("WeaponKick", speed=speed, damage=damage, scoreDecrease=coins, spawn=".")
    if rocket:
        weapon.update(isRaket=True, forceExplosion=force, fire="Flame")
    comps = [
        comp("RigidBody", bodyType="kinematic"),
        comp("BoxCollider", isTrigger=True, size=collider_size),
        sprite(f"sprites/weapons/{art}.svg", w, h, order=30),
        weapon,
        comp("ObjectSpawner", objectToSpawn="templates/scorch.json"),
        comp("AudioSource", clip="sounds/whoosh.wav", playOnAwake=True, volume=0.6),
    ] + list(extra)
    return obj(name, comps, children)


def templates():
    t = {}
    t["scorch"] = scorch()
    t["knife"] = thrown("Knife", "knife", 128, 40, 9, 8, 5, [1.1, 0.3])
    t["axe"] = thrown("Axe", "axe", 128, 72, 7, 14, 8, [1.1, 0.6])
    t["spear"] = thrown("Spear", "spear", 192, 32, 11, 10, 6, [1.7, 0.25])
    t["shuriken"] = thrown("Shuriken", "shuriken", 72, 72, 12, 5, 3, [0.6, 0.6])
    # The hammer shoves with a solid head for a moment before its box switches itself off.
    t["hammer"] = thrown("Hammer", "hammer", 128, 64, 6, 18, 10, [1.1, 0.5],
                         extra=[comp("BoxCollider", size=[0.5, 0.6], offset=[-0.35, 0]), comp("Col")])
    t["dagger"] = thrown("Dagger", "dagger", 112, 36, 10, 6, 4, [0.95, 0.28])
    flame = obj("Flame", [sprite("sprites/weapons/flame.svg", 64, 32, order=29)], position=[1.0, 0])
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
    wall_sensor = obj("WallSensor", [comp("CircleCollider", isTrigger=True, radius=0.4, offset=[0, -0.1])])
    t["bomb"] = obj("Bomb", body + [
        sprite("sprites/weapons/bomb.svg", 80, 96, order=30),
        comp("Bomba", radio=2.2, forceExplosion=2500, timeBtwshots=2.0, damag=12, scoreDecrease=6,
             spawner=".", anim="Boom", anim_exp="Smoke"),
        comp("ObjectSpawner", objectToSpawn="templates/scorch.json"),
    ], [boom, smoke, wall_sensor])
    t["push_bomb"] = obj("PushBomb", body + [
        sprite("sprites/weapons/push_bomb.svg", 80, 96, order=30),
        comp("Bomba_Deff", radio=3.0, forceExplosion=90000, timeBtwshots=1.5, spawner=".", anim="Boom"),
        comp("ObjectSpawner", objectToSpawn="templates/scorch.json"),
    ], [boom, wall_sensor])
    t["fragment"] = obj("Fragment", [
        comp("RigidBody", mass=0.1, gravityScale=0.3),
        comp("CircleCollider", radius=0.1),
        sprite("sprites/weapons/fragment.svg", 20, 20, order=31),
        comp("BulletHell", lifetime=1.2, distance=0.4, damage=2, scoreDecrease=1),
    ])
    t["grenade"] = obj("Grenade", [
        comp("RigidBody", mass=0.8),
        comp("CircleCollider", radius=0.22, offset=[0, -0.1], friction=0.8),
        sprite("sprites/weapons/grenade.svg", 56, 72, order=30),
        comp("LImonka", radio=2.0, forceExplosion=1800, timeBtwshots=1.8, damag=15, LimonkaObj="templates/fragment.json"),
        comp("Animator", enabled=False, stateFrames=explosion_frames(), framesPerSecond=8, hideWhenDone=True, frameSize=[3.2, 3.2]),
        comp("look_Met_Weapon"),
    ])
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
    t["gun_sound"] = None
    return {k: v for k, v in t.items() if v}


# ---------------------------------------------------------------- the ragdoll

def part(name, art, w, h, mass, collider, order, position, joint=None, look="dummy"):
    comps = [comp("RigidBody", mass=mass, angularDamping=0.6), collider,
             sprite(f"sprites/chars/{look}/{art}.svg", w, h, order=order)]
    if joint:
        comps.append(joint)
    return obj(name, comps, tag="Player", position=position, layer=RAGDOLL_LAYER)


def hinge(connected, anchor, lower, upper):
    return comp("HingeJoint", connectedBody=connected, anchor=anchor, useLimits=True, lowerAngle=lower, upperAngle=upper)


def ragdoll(x, y, look="dummy"):
    """A hanging dummy: ten bodies joined by hinges, the torso hung on a hinge to the world."""
    T = "Target/"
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
    target = obj("Target", [comp("PlayerKick", maxHealth=150, scoreDecrease=50, damageSliderAnimation=0.45,
                                 damageSliderDelayTime=0.35, timeBtwDieStarts=1.0, Particle=T + "Torso/Confetti",
                                 helth_text="Canvas/Health/Label", healthBar="Canvas/Health/Bar",
                                 damageEffectBar="Canvas/Health/Trail")],
                 parts, position=[x, y])
    rope = obj("Rope", [sprite("sprites/arena/rope.svg", 16, 600, order=9)], position=[x, y + 0.62 + 3.0])
    return target, rope


# ---------------------------------------------------------------- the world

def world():
    objs = [obj("Background", [comp("SpriteRenderer", sprite="sprites/arena/background.svg", size=[17.8, 10.0],
                                     sortingOrder=-100)], position=[0, 2.6])]
    ground = obj("Ground", [comp("BoxCollider", size=[20, 1.0], offset=[0, -0.5], friction=0.9)], tag="wall",
                 position=[0, 0], children=[
                     obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=0)], position=[x, -0.48])
                     for i, x in enumerate((-10.24, 0, 10.24))])
    objs.append(ground)
    for side, x in (("WallLeft", -8.55), ("WallRight", 8.55)):
        objs.append(obj(side, [comp("BoxCollider", size=[0.6, 12]), sprite("sprites/arena/wall.svg", 64, 512, order=1)],
                        tag="wall", position=[x, 2.6], scale=[1, 2.34]))
    objs.append(obj("Ceiling", [comp("BoxCollider", size=[20, 1.0])], tag="wall", position=[0, 8.1]))
    objs.append(obj("Catcher", [comp("BoxCollider", size=[40, 1.0]), comp("noGravity", offset=1.5)], position=[0, -3]))
    for i, (x, y) in enumerate(((-6.2, 0.5), (6.0, 0.5), (-5.6, 1.5))):
        objs.append(obj(f"Crate{i}", [comp("RigidBody", mass=2), comp("BoxCollider", size=[0.92, 0.92], friction=0.7),
                                      sprite("sprites/arena/crate.svg", 96, 96, order=5)], position=[x, y]))
    objs.append(obj("AimPoint", [], tag="Rot_OG", position=[0, 3.0]))
    return objs


def guns():
    def gun(name, art, w, h, x, y, script, muzzle):
        return obj(name, [sprite(f"sprites/weapons/{art}.svg", w, h, order=25), comp("lookgun"), script],
                   [obj("ShotPoint", [], position=[muzzle, 0])], position=[x, y], active=False)
    return obj("Guns", [], [
        gun("Pistol", "pistol", 120, 72, -6.6, 3.4,
            comp("ShoutScript", bullet="templates/bullet.json", shotPoint="Guns/Pistol/ShotPoint",
                 startTimeBtwShots=0.35, ammo=8, realoadTime=2), -0.62),
        gun("Shotgun", "shotgun", 192, 56, 6.6, 3.8,
            comp("ShootGun", bullet="templates/pellet.json", shotPoint="Guns/Shotgun/ShotPoint", startTimeBtwShots=0.8,
                 ammo=4, realoadTime=2, spread=0.12, bulletSpread=16, bulletSpab=4), -0.98),
        gun("Rifle", "rifle", 200, 64, -6.4, 5.4,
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
        slots.append(slot(f"Slot{i}", art, w, h, 14 + i * 114, bind("Systems/Inventory", "InventorySystem", "SetWeapon", i)))
        weapon_frames.append(f"Canvas/Inventory/Weapons/Slot{i}/Highlight")
    pages.append(ui("Weapons", [820, 120], (130, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=slots))
    slots = []
    for j, (art, w, h) in enumerate(BOMB_SLOTS):
        i = len(WEAPON_SLOTS) + j
        slots.append(slot(f"Slot{i}", art, w, h, 14 + j * 114, bind("Systems/Inventory", "InventorySystem", "SetWeapon", i)))
        weapon_frames.append(f"Canvas/Inventory/Bombs/Slot{i}/Highlight")
    pages.append(ui("Bombs", [820, 120], (130, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=slots, active=False))
    slots = []
    for i, (art, w, h) in enumerate(GUN_SLOTS):
        slots.append(slot(f"GunSlot{i}", art, w, h, 14 + i * 114, bind("Systems/GunSlots", "InventorGan", "SetGun", i)))
        gun_frames.append(f"Canvas/Inventory/Guns/GunSlot{i}/Highlight")
    pages.append(ui("Guns", [820, 120], (130, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=slots, active=False))
    tab_column = ui("Tabs", [110, 120], (8, 0), anchor=(0, 0.5), pivot=(0, 0.5), children=[
        ui(f"Tab{i}", [50, 50], (x, y), anchor=(0, 1), pivot=(0, 1), components=[
            image("sprites/ui/button_round.svg"), button(bind("Canvas/Inventory", "SwitchTab", "SwitchTb", i))],
           children=[ui("Icon", [38, 38], components=[image(f"sprites/ui/{icon}.svg")])])
        for i, (icon, x, y) in enumerate((("icon_weapons", 4, -6), ("icon_bombs", 58, -6), ("icon_guns", 4, -62)))
    ])
    # Clear of the ad banner that runs along the bottom centre.
    bar = ui("Inventory", [960, 124], (0, 70), anchor=(0.5, 0), pivot=(0.5, 0), components=[
        image(color="#1d2340cc", radius=22),
        comp("SwitchTab", bt=["Canvas/Inventory/Weapons", "Canvas/Inventory/Bombs", "Canvas/Inventory/Guns"]),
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
    return ui("WinPanel", [0, 0], stretch=True, components=[image(color="#0b0f22a0")], children=[
        ui("Card", [560, 380], (0, 10), components=[image("sprites/ui/panel.svg")], children=[
            ui("Ribbon", [520, 130], (0, 170), components=[image("sprites/ui/win_ribbon.svg")], children=[
                ui("Title", [360, 70], (0, 10), components=[text("K.O.!", 56, "#ffffff", outline=4)])]),
            ui("Coin", [72, 72], (-110, 40), components=[image("sprites/ui/coin.svg")]),
            ui("Earned", [240, 80], (40, 40), components=[text("+0", 60, "#ffd23f", "left", 4)]),
            ui("Restart", [220, 78], (-120, -110), components=[
                image("sprites/ui/button_green.svg"), button(bind("Systems/Navigation", "Menu_Main", "Restart"))],
               children=[ui("Icon", [46, 46], (-70, 2), components=[image("sprites/ui/icon_restart.svg")]),
                         ui("Label", [130, 56], (24, 2), components=[text("Again", 32)])]),
            ui("Menu", [220, 78], (120, -110), components=[
                image("sprites/ui/button_blue.svg"), button(MENU_WITH_AD)],
               children=[ui("Icon", [46, 46], (-70, 2), components=[image("sprites/ui/icon_home.svg")]),
                         ui("Label", [130, 56], (24, 2), components=[text("Menu", 32)])]),
        ])
    ])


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
        icon_button("RestartButton", "icon_restart", (-150, -54), (1, 1), bind("Systems/Navigation", "Menu_Main", "Restart")),
        icon_button("GravityButton", "icon_gravity", (-60, -150), (1, 1), bind("Canvas/GravityButton", "noGravity", "gravityChange")),
        bar,
        win_panel(),
        ui("CoinField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
        ui("CrystalField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
    ]
    children[5]["components"].append(comp("noGravity", offset=1.5))
    return obj("Canvas", [rect([0, 0], stretch=True)], children), weapon_frames, gun_frames


def systems(weapon_frames, gun_frames):
    weapons = [f"templates/{n}.json" for n, _, _ in WEAPON_SLOTS + BOMB_SLOTS]
    return obj("Systems", [], [
        obj("Payout", [comp("ScoreManagers")]),
        obj("RoundEnd", [comp("ObgCompanion", Panel_win="Canvas/WinPanel", Money_End="Canvas/WinPanel/Card/Earned")]),
        obj("Spawner", [comp("InstaniateWeapon", Weapon=weapons)]),
        obj("Inventory", [comp("InventorySystem", obvodka=weapon_frames)]),
        obj("GunSlots", [comp("InventorGan", Obvodka=gun_frames, invent="Systems/Inventory")]),
        obj("GunRack", [comp("GunInventory", Guns=["Guns/Pistol", "Guns/Shotgun", "Guns/Rifle"])]),
        obj("CoinRefresher", [comp("_ScoreUpdateCounter", inputField="Canvas/CoinField")]),
        obj("CrystalRefresher", [comp("_ScoreUpdateCounter_Kr", inputField="Canvas/CrystalField")]),
        obj("Navigation", [comp("Menu_Main")]),
        obj("DragTool", [comp("mouseMove", speeds=25, cursorTarget="Systems/DragTool/Cursor")], [
            obj("Cursor", [comp("RigidBody", bodyType="kinematic"), comp("BoxCollider", size=[0.3, 0.3], enabled=False),
                           comp("HingeJoint", enabled=False)])]),
    ])


# Back to the menu through an interstitial, as every way out of a play scene goes.
MENU_WITH_AD = bind("Systems/SceneLoader", "Button_Main", "Load", 0)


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
        obj("AdCountdown", [comp("ADS50", panel="Canvas/AdCountdown", text="Canvas/AdCountdown/Card/Badge/Number",
                                 onCountdownEnd=[bind("Systems/AdBreak", "AdBreak", "Show")])]),
        obj("AdBreak", [comp("AdBreak", onClosed=[bind("Systems/AdCountdown", "ADS50", "ads")])]),
        obj("FocusSound", [comp("FocusSoundController")]),
    ]


def arena():
    target, rope = ragdoll(0, 3.0)
    ui_root, weapon_frames, gun_frames = canvas()
    ui_root["children"].append(ad_countdown_panel())
    systems_root = systems(weapon_frames, gun_frames)
    systems_root["children"] += ad_systems()
    objects = [obj("Main Camera", [comp("Camera", orthographicSize=5, background="#8fd3ff")], position=[0, 2.6, -10]),
               obj("Physics", [comp("PhysicsSettings", ignoreLayerPairs=[[RAGDOLL_LAYER, RAGDOLL_LAYER]])])]
    objects += world()
    objects += [rope, target, guns(), systems_root, ui_root]
    return {"objects": objects}


def main():
    for name, node in templates().items():
        write(os.path.join(ASSETS, "templates", f"{name}.json"), node)
    write(os.path.join(ASSETS, "scenes", "arena.json"), arena())


if __name__ == "__main__":
    main()
