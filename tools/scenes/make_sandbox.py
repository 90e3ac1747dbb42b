"""Writes the sandbox (assets/scenes/sandbox.json) and the templates it spawns: a hanging ragdoll to
test on, props that take holes, paint and dents or wobble like jelly, blood and splats, the camera,
selection and scale tools, tap-to-place spawners for props, the sandbox items the shop sells, the
arena's weapons, a keyboard bot with guns, enemies, movers, and the sandbox unlock panels."""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_arena as arena  # noqa: E402  (the arena's ragdoll, weapons and panel builders)
import menu_texts  # noqa: E402
from common import at, bind, button, comp, image, obj, sprite, text, ui, write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
WEAPON_LAYER = 9  # a touch with a weapon always bleeds
ENEMY_LAYER = 10
GROUND_LAYER = 3
HALF_WIDTH = 19.0
CAMERA_Y = 1.9  # the ground shows above the bar
SELECTABLE = "Selectable"
SAND = "Systems/"

# Sandbox items by coin panel entry ("BuyCar" + id; the menu's shop sells 0 and 5), then crystal
# entries ("BuyCar_Prem" + id): (name, price).
COIN_ITEMS = [("Jeep", 300), ("Crate", 0), ("Metal", 0), ("Jelly", 0), ("Anvil", 150), ("Truck", 500), ("Ball", 0), ("Rock", 0)]
CRYSTAL_ITEMS = [("BigJelly", 5), ("GoldCrate", 3)]
ICONS = {"Jeep": "menu/item_jeep", "Truck": "menu/item_truck", "Crate": "arena/crate", "Metal": "sandbox/metal",
         "Jelly": "sandbox/jelly", "BigJelly": "sandbox/jelly", "Anvil": "sandbox/anvil", "Ball": "sandbox/ball",
         "Rock": "sandbox/rock", "GoldCrate": "arena/crate"}
KIK_WEAPONS = ["knife", "axe", "spear", "shuriken", "dagger"]
PICKUPS = [("Pistol", "pistol", 120, 72), ("Rifle", "rifle", 200, 64)]
ROCK_PATH = [[-0.68, -0.16], [-0.56, 0.34], [-0.16, 0.58], [0.32, 0.5], [0.68, 0.12], [0.58, -0.3], [-0.1, -0.38]]


# ---------------------------------------------------------------- props

def pop():
    return comp("AudioSource", clip="sounds/pop.wav", playOnAwake=True, volume=0.5)


def holed(name, art, w_px, h_px, size, position, mass=2.0, color=None, scale=None, extra=()):
    """A dynamic prop whose sprite takes holes with a red rim."""
    spr = comp("SpriteRenderer", sprite=f"sprites/{art}.svg", size=size, sortingOrder=5, readable=True)
    if color:
        spr["color"] = color
    return obj(name, [comp("RigidBody", mass=mass), comp("BoxCollider", size=[size[0] * 0.96, size[1] * 0.96], friction=0.7),
                      spr, comp("SpriteDamage", radiusOfImpact=6, redBorderWidth=2, forceRequired=1.5),
                      comp("DropAndClam")] + list(extra), tag=SELECTABLE, position=position, scale=scale)


def grid(name, art, side, position, script, mass=2.0, scale=None, extra=()):
    """A dynamic prop drawn as a grid mesh: `script` dents it for good or makes it jelly."""
    half = side / 2
    return obj(name, [comp("RigidBody", mass=mass),
                      comp("PolygonCollider", paths=[[[-half, -half], [half, -half], [half, half], [-half, half]]], friction=0.7),
                      comp("MeshFilter"), comp("MeshRenderer", sortingOrder=5),
                      comp("SpriteToGrid", sprite=f"sprites/{art}.svg", size=[side, side], gridColumns=10, gridRows=10),
                      script, comp("DropAndClam")] + list(extra), tag=SELECTABLE, position=position, scale=scale)


def rock(name, position):
    return obj(name, [comp("RigidBody", mass=3), comp("PolygonCollider", paths=[ROCK_PATH], friction=0.8),
                      comp("SpriteRenderer", sprite="sprites/sandbox/rock.svg", size=[1.6, 1.12], sortingOrder=5),
                      comp("DeformableCollider"), comp("DropAndClam")], tag=SELECTABLE, position=position)


def ball(name, position, extra=()):
    return obj(name, [comp("RigidBody", mass=0.6), comp("CircleCollider", radius=0.42, bounciness=0.5),
                      comp("SpriteRenderer", sprite="sprites/sandbox/ball.svg", size=[0.9, 0.9], sortingOrder=6),
                      comp("DropAndClam")] + list(extra), tag=SELECTABLE, position=position)


def anvil(name, position):
    return obj(name, [comp("RigidBody", mass=8), comp("BoxCollider", size=[1.2, 0.7], friction=0.9),
                      comp("SpriteRenderer", sprite="sprites/sandbox/anvil.svg", size=[1.28, 0.8], sortingOrder=6),
                      comp("DropAndClam")], tag=SELECTABLE, position=position)


def car(name, art, w, h, wheel_y, wheel_x, radius, position, mass=4.0):
    """A vehicle: one body that rests on two round wheel colliders (they slide rather than roll)."""
    wheels = [obj(f"Wheel{i}", [comp("CircleCollider", radius=radius, friction=0.3)], position=[x, wheel_y])
              for i, x in enumerate((-wheel_x, wheel_x))]
    return obj(name, [comp("RigidBody", mass=mass), comp("BoxCollider", size=[w * 0.9, h * 0.5], offset=[0, h * 0.1]),
                      comp("SpriteRenderer", sprite=f"sprites/{art}.svg", size=[w, h], sortingOrder=7),
                      comp("DropAndClam"), pop()], wheels, tag=SELECTABLE, position=position)


def item(name):
    """The object a bar slot places, by item name (in the parking, switched off)."""
    if name == "Jeep":
        return car(name, "menu/item_jeep", 2.0, 1.2, -0.42, 0.6, 0.22, [0, 0])
    if name == "Truck":
        return car(name, "menu/item_truck", 2.4, 1.6, -0.55, 0.72, 0.34, [0, 0], mass=7)
    if name == "Crate":
        return holed(name, "arena/crate", 96, 96, [1.0, 1.0], [0, 0], extra=[pop()])
    if name == "GoldCrate":
        return holed(name, "arena/crate", 96, 96, [1.0, 1.0], [0, 0], color="#ffd23f", extra=[pop()])
    if name == "Metal":
        return grid(name, "sandbox/metal", 1.2, [0, 0], comp("SpriteDeformer", force=4, forceOffset=0.1), extra=[pop()])
    if name == "Jelly":
        return grid(name, "sandbox/jelly", 1.1, [0, 0], comp("SpriteDeformer2", springForce=20, damping=5),
                    extra=[pop(), comp("DeformOnHit", strength=60)])
    if name == "BigJelly":
        return grid(name, "sandbox/jelly", 1.8, [0, 0], comp("SpriteDeformer2", springForce=16, damping=4), mass=4,
                    extra=[pop(), comp("DeformOnHit", strength=90)])
    if name == "Anvil":
        return anvil(name, [0, 0])
    if name == "Ball":
        return ball(name, [0, 0], [pop()])
    if name == "Rock":
        return rock(name, [0, 0])
    raise ValueError(name)


def kik_weapon(name):
    """An arena weapon as the sandbox places it: marked for the one-at-a-time rule, on the weapon
    layer, with a solid blade so that what it hits takes the blow (holes, blood)."""
    w = copy.deepcopy(arena.templates()[name])
    w["layer"] = WEAPON_LAYER
    trigger = next(c for c in w["components"] if c["type"] == "BoxCollider" and c.get("isTrigger"))
    w["components"].append(comp("BoxCollider", size=trigger["size"]))
    w["components"].append(comp("Detect"))
    for c in w["components"]:
        c.pop("spawn", None)  # no scorch marks here: a scene object cannot name itself as "."
    return w


def pickup(i, name, art, w, h):
    return obj(name, [comp("BoxCollider", isTrigger=True, size=[w / 100, h / 100]), comp("index_SC", id=i),
                      arena.sprite(f"sprites/weapons/{art}.svg", w, h, order=8), pop()], tag="Weapon")


def parking():
    """The objects the spawners copy, under a switched-off parent so they never play themselves."""
    entries = [item(n) for n, _ in COIN_ITEMS + CRYSTAL_ITEMS]
    entries += [kik_weapon(n) for n in KIK_WEAPONS]
    entries += [pickup(i, *p) for i, p in enumerate(PICKUPS)]
    entries.append(obj("Bullet", [arena.sprite("sprites/weapons/bullet.svg", 32, 12, order=32),
                                  comp("bullit", speed=14, distance=0.3, damage=2, whatIsSolid=-1)]))
    entries.append(obj("LeftBullet", [arena.sprite("sprites/weapons/bullet.svg", 32, 12, order=32),
                                      comp("ShotLeft", speed=10, distance=0.3, damage=3, whatIsSolid=-1)]))
    entries.append(obj("FallingCrate", [comp("RigidBody", mass=2), comp("BoxCollider", size=[0.96, 0.96]),
                                        comp("SpriteRenderer", sprite="sprites/arena/crate.svg", size=[1, 1], sortingOrder=5,
                                             readable=True), comp("SpriteDamage"), pop()], tag=SELECTABLE))
    return obj("Parking", [], entries, active=False)


# ---------------------------------------------------------------- blood

def blood_templates():
    splat = obj("Splat", [comp("SpriteRenderer", size=[0.5, 0.5], sortingOrder=4),
                          comp("SplatCreat", m_SplatSprite=[f"sprites/fx/splat_{i}.svg" for i in range(3)]),
                          comp("SpriteFade", delay=2.0, duration=1.0)])
    blood = obj("Blood", [comp("ParticleSystem", sprite="sprites/fx/blood_drop.svg", startColor="#d01c2c", endColor="#8a0f1a",
                               startSize=0.16, endSize=0.1, lifetime=1.2, speedMin=2, speedMax=5, direction=90, spread=160,
                               gravity=1, burst=14, sendCollisions=True, playOnAwake=True, sortingOrder=45),
                          comp("SplatSpawner", m_splatTemplate="templates/splat.json"),
                          comp("DestroyAfter", seconds=1.5),
                          comp("AudioSource", clip="sounds/splat.wav", playOnAwake=True, volume=0.6)])
    return {"splat": splat, "blood": blood}


# ---------------------------------------------------------------- the world

def target():
    """The arena's hanging dummy, without the arena's health and payout: its parts take holes and bleed."""
    dummy, rope = arena.ragdoll(0, 3.4)
    dummy["components"] = []
    for p in dummy["children"]:
        for c in p["components"]:
            if c["type"] == "SpriteRenderer":
                c["readable"] = True
        # The arena's weapons glide (they are moved, not pushed), so their touch has no speed: on the
        # dummy every touch cuts.
        p["components"] += [comp("SpriteDamage", radiusOfImpact=4, redBorderWidth=2, forceRequired=-1),
                            comp("ParticleBloodSpawner", m_BloodParticleTemplate="templates/blood.json")]
    return [dummy, rope]


def world():
    objs = [obj(f"Background{i}", [comp("SpriteRenderer", sprite="sprites/arena/background.svg", size=[17.8, 10.0],
                                        sortingOrder=-100)], position=[x, 2.6]) for i, x in enumerate((-17.8, 0, 17.8))]
    objs.append(obj("Ground", [comp("BoxCollider", size=[2 * HALF_WIDTH + 2, 1.0], offset=[0, -0.5], friction=0.9)],
                    tag="wall", layer=GROUND_LAYER, children=[
                        obj(f"Grass{i}", [arena.sprite("sprites/arena/ground.svg", 1024, 96, order=0)], position=[x, -0.48])
                        for i, x in enumerate((-20.48, -10.24, 0, 10.24, 20.48))]))
    for side, x in (("WallLeft", -HALF_WIDTH), ("WallRight", HALF_WIDTH)):
        objs.append(obj(side, [comp("BoxCollider", size=[0.6, 12]), arena.sprite("sprites/arena/wall.svg", 64, 512, order=1)],
                        tag="wall", position=[x, 2.6], scale=[1, 2.34]))
    objs.append(obj("Ceiling", [comp("BoxCollider", size=[2 * HALF_WIDTH, 1.0])], tag="wall", position=[0, 12]))
    objs += target()
    objs += [
        holed("Crate", "arena/crate", 96, 96, [1.0, 1.0], [-4.2, 0.5]),
        holed("CrateTall", "arena/crate", 96, 96, [1.0, 1.0], [-4.2, 1.5]),
        obj("Board", [comp("BoxCollider", size=[1.92, 1.28]),
                      comp("SpriteRenderer", sprite="sprites/sandbox/board.svg", size=[1.92, 1.28], sortingOrder=3, readable=True),
                      comp("SpritePainter")], tag=SELECTABLE, position=[-7.0, 2.2]),
        grid("Metal", "sandbox/metal", 1.2, [3.6, 0.6], comp("SpriteDeformer", force=4, forceOffset=0.1)),
        grid("Jelly", "sandbox/jelly", 1.1, [5.4, 0.55], comp("SpriteDeformer2", springForce=20, damping=5),
             extra=[comp("DeformOnHit", strength=60)]),
        rock("Rock", [-2.4, 0.4]),
        ball("StickyBall", [2.0, 0.45], [comp("ClikClak", mouseButton="mouse1")]),
        obj("Balloon", [comp("SpriteRenderer", sprite="sprites/sandbox/ball.svg", size=[0.6, 0.6], sortingOrder=-50,
                             color="#ffffffb0"), comp("Speed", moveSpeed=0.25)], position=[-12, 7.5]),
        obj("BoostPad", [comp("BoxCollider", isTrigger=True, size=[1.9, 0.3]),
                         arena.sprite("sprites/sandbox/boost_pad.svg", 192, 32, order=2),
                         comp("Speed1", objectToMove="Bot", movementSpeed=6)], position=[10.6, 0.15]),
        obj("DropPoint", [], position=[1.5, 8.0]),
        obj("Dropper", [comp("Spawn_On_Time", timeRemaining=10, timerIsRunning=True, objectToSpawn="Parking/FallingCrate",
                             spawnPosition="DropPoint")]),
    ]
    objs += shooters()
    return objs


def shooters():
    """The keyboard bot with its two guns, the enemies on the right, the cannon on the left (second
    mouse button) and a turret that fires left at the blue enemy."""
    gun = lambda name, art, w, h, muzzle: obj(name, [  # noqa: E731
        arena.sprite(f"sprites/weapons/{art}.svg", w, h, order=21, scale=0.6),
        comp("ShotInBot", bullet="Parking/Bullet", shotPoint=f"Bot/{name}/Muzzle", startTimeBtwShots=0.4)],
        [obj("Muzzle", [], position=[muzzle, 0])], position=[0.3, 0.05], rotation=180)
    bot = obj("Bot", [comp("RigidBody", mass=1, fixedRotation=True), comp("BoxCollider", size=[0.7, 1.05], friction=0.4),
                      comp("SpriteRenderer", sprite="sprites/sandbox/bot_0.svg", size=[0.8, 1.12], sortingOrder=20),
                      comp("Animator", stateNames=["Idle", "Walk", "walkBack"],
                           stateFrames=[["sprites/sandbox/bot_0.svg"], ["sprites/sandbox/bot_0.svg", "sprites/sandbox/bot_1.svg"],
                                        ["sprites/sandbox/bot_1.svg", "sprites/sandbox/bot_0.svg"]],
                           framesPerSecond=6, loop=True, frameSize=[0.8, 1.12]),
                      comp("Pl", anim="Bot", rb="Bot", jumpForce=26000, playerSpeed=1400, positionRadius=0.12,
                           ground=(1 << GROUND_LAYER), playerPos="Bot/Feet"),
                      comp("ShotBot", Weapon=["Bot/Pistol", "Bot/Rifle"]),
                      comp("ManagerWeapon", Gun=["Bot/Pistol", "Bot/Rifle"])],
              [obj("Feet", [], position=[0, -0.56]), gun("Pistol", "pistol", 120, 72, -0.4), gun("Rifle", "rifle", 200, 64, -0.6)],
              position=[7.5, 0.6])
    enemy = lambda name, tag, x, color: obj(name, [  # noqa: E731
        comp("BoxCollider", size=[0.7, 1.05]),
        comp("SpriteRenderer", sprite="sprites/sandbox/enemy.svg", size=[0.8, 1.12], sortingOrder=18, color=color),
        comp("Enemy", health=20, HealthText=f"Canvas/Labels/{name}Health"),
        comp("Oi", targetObject=name, canvas=f"Canvas/Labels/{name}Health")], tag=tag, layer=ENEMY_LAYER, position=[x, 0.58])
    return [
        bot,
        enemy("EnemyRed", "Enemy", 12.5, "#ff9a9a"),
        enemy("EnemyBlue", "Blue", 14.0, "#ffffff"),
        obj("Turret", [arena.sprite("sprites/sandbox/turret.svg", 112, 72, order=15),
                       comp("Shout1", bullet="Parking/LeftBullet", shotPoint="Turret/Muzzle", startTimeBtwShots=1.2)],
            [obj("Muzzle", [], position=[0.6, 0.1])], position=[17.2, 0.4], rotation=180),
        obj("Cannon", [arena.sprite("sprites/sandbox/turret.svg", 112, 72, order=15),
                       comp("Shout", bullet="Parking/Bullet", shotPoint="Cannon/Muzzle", startTimeBtwShots=0.25)],
            [obj("Muzzle", [], position=[0.6, 0.1])], position=[-9.5, 0.4]),
    ]


# ---------------------------------------------------------------- the interface

def bar_slot(name, icon, x, binding, locks=(), back="sprites/ui/slot.svg", outline=True):
    children = [ui("Icon", [54, 54], components=[image(f"sprites/{icon}.svg")])]
    if outline:
        children.append(ui("Outline", [74, 74], components=[image("sprites/ui/highlight.svg")]))
    return ui(name, [66, 66], (x, 0), anchor=(0, 0.5), pivot=(0, 0.5), components=[image(back), button(binding)],
              children=children + list(locks))


def item_lock(name, entry, premium):
    panel, script = ("ItemsKr", "ObgCompanion_Kr_San") if premium else ("Items", "ObgCompanion_San")
    return arena.slot_lock(name, bind(at(SAND + panel), script, "Buy_Weapon", entry), [
        ui("Padlock", [34, 34], (0, 12), components=[image("sprites/ui/icon_lock.svg")]),
        ui("Price", [62, 26], (0, -24), components=[image(color="#1d2340e8", radius=13)], children=[
            ui("Currency", [20, 20], (-20, 0), components=[image(f"sprites/ui/{'crystal' if premium else 'coin'}.svg")]),
            ui("Amount", [40, 24], (9, 1), components=[text("", 18, "#ffffff", outline=2)])])])


def bars():
    items = []
    for i, (name, _) in enumerate(COIN_ITEMS):
        items.append(bar_slot(f"Item{i}", ICONS[name], 10 + i * 74, bind(at(SAND + "Props"), "Spawn", "Spawn2", i),
                              [item_lock(f"LockItem{i}", i, False)]))
    for j, (name, _) in enumerate(CRYSTAL_ITEMS):
        k = len(COIN_ITEMS) + j
        items.append(bar_slot(f"Item{k}", ICONS[name], 10 + k * 74, bind(at(SAND + "Props"), "Spawn", "Spawn2", k),
                              [item_lock(f"LockItemKr{j}", j, True)]))
    weapons = [bar_slot(f"Weapon{i}", f"weapons/{n}", 10 + i * 74, bind(at(SAND + "Weapons"), "Spawn_Weapon_Kik", "Spawn2", i))
               for i, n in enumerate(KIK_WEAPONS)]
    pickups = [bar_slot(f"Pickup{i}", f"weapons/{art}", 400 + i * 74, bind(at(SAND + "Pickups"), "Spawn_Weapon", "Spawn2", i))
               for i, (_, art, _, _) in enumerate(PICKUPS)]
    # The bot's guns in its hands: round buttons, unlike the slots that place something.
    guns = [bar_slot(f"Gun{i}", f"weapons/{art}", 580 + i * 74, bind(at("Bot"), "ManagerWeapon", "Set_Gun", i),
                     back="sprites/ui/button_round.svg", outline=False) for i, (_, art, _, _) in enumerate(PICKUPS)]
    rows = [ui("Items", [760, 74], (6, 38), anchor=(0, 0.5), pivot=(0, 0.5), children=items),
            ui("Tools", [760, 74], (6, -38), anchor=(0, 0.5), pivot=(0, 0.5), children=weapons + pickups + guns)]
    return ui("Bar", [772, 156], (0, 6), anchor=(0.5, 0), pivot=(0.5, 0), components=[image(color="#1d2340cc", radius=20)],
              children=rows)


def tool_button(name, icon, y, *bindings):
    return ui(name, [72, 72], (-50, y), anchor=(1, 1), components=[image("sprites/ui/button_round.svg"), button(*bindings)],
              children=[ui("Icon", [44, 44], components=[image(f"sprites/{icon}.svg")])])


def toolbar():
    return ui("Toolbar", [100, 420], (0, -20), anchor=(1, 1), pivot=(1, 1), children=[
        tool_button("CameraTool", "sandbox/icon_camera", -50, bind(at(SAND + "CameraTool"), "CameraDragger", "moveCamera")),
        tool_button("SelectTool", "sandbox/icon_select", -134, bind(at(SAND + "Toolbar"), "UISetting", "SelectOption")),
        tool_button("ShopTool", "sandbox/icon_shop", -218, bind(at(SAND + "ShopSwitch"), "Menu_Main", "Shop")),
        tool_button("MenuButton", "ui/icon_home", -302, bind(at(SAND + "SceneLoader"), "Button_Main", "Load", 0)),
    ])


def icon_action(name, icon, x, *bindings, back="sprites/ui/button_green.svg"):
    return ui(name, [96, 64], (x, 0), components=[image(back), button(*bindings)],
              children=[ui("Icon", [40, 40], components=[image(f"sprites/{icon}.svg")])])


def selection_ui():
    tool = at(SAND + "Selection")
    menu = ui("SelectMenu", [240, 84], (0, -24), anchor=(0.5, 1), pivot=(0.5, 1), active=False,
              components=[image(color="#1d2340d8", radius=20)], children=[
                  icon_action("Scale", "sandbox/icon_scale", -56,
                              bind(at(SAND + "Toolbar"), "UISetting", "disableFunk"),
                              bind(at(SAND + "Toolbar"), "UISetting", "SelectOption"),
                              bind(tool, "SelectScale", "selectFunk"), bind(at(SAND + "ScaleSwitch"), "Menu_Main", "Shop")),
                  icon_action("Done", "sandbox/icon_ok", 56, bind(tool, "SelectScale", "Confirm"),
                              bind(at(SAND + "SelectMenuSwitch"), "Menu_Main", "back"), back="sprites/ui/button_blue.svg"),
              ])
    slider = lambda name, pivot: ui(name, [220, 22], (-2000, 0), anchor=(0, 0), pivot=pivot, components=[  # noqa: E731
        comp("UiSlider", minValue=-0.7, maxValue=2.0, value=0, interactable=True, background="#1d2340b0", fill="#ffd23f",
             handle="#ffffff", cornerRadius=11)])
    box = ui("ScaleBox", [0, 0], stretch=True, active=False, children=[
        slider("SliderX", (0.5, 1.0)), slider("SliderY", (0.5, 0.0)),
        ui("Actions", [240, 84], (0, -24), anchor=(0.5, 1), pivot=(0.5, 1), components=[image(color="#1d2340d8", radius=20)],
           children=[
               icon_action("Ok", "sandbox/icon_ok", -56, bind(tool, "SelectScale", "Confirm"),
                           bind(at(SAND + "Toolbar"), "UISetting", "confirmfunk"), bind(at(SAND + "ScaleSwitch"), "Menu_Main", "back")),
               icon_action("Cancel", "sandbox/icon_cancel", 56, bind(tool, "SelectScale", "disableFunk"),
                           bind(at(SAND + "Toolbar"), "UISetting", "confirmfunk"), bind(at(SAND + "ScaleSwitch"), "Menu_Main", "back"),
                           back="sprites/ui/button_red.svg"),
           ])])
    return menu, box


def character_card(entry, look, price, x, premium):
    panel, script = ("CharactersKr", "Pers_Controller_KrSand") if premium else ("Characters", "Pers_ControllerSand")
    prefix = "PersKr" if premium else "Pers"
    lock = ui(f"Lock{prefix}{entry}", [0, 0], stretch=True, components=[image(color="#1d2340a8", radius=24)], children=[
        ui("Padlock", [52, 52], (0, 56), components=[image("sprites/ui/icon_lock.svg")]),
        ui(f"Buy{prefix}{entry}", [120, 50], (0, -92), components=[
            image("sprites/ui/button_orange.svg"), button(bind(at(SAND + panel), script, "Buy_Pers", entry))], children=[
            ui("Currency", [30, 30], (-36, 3), components=[image(f"sprites/ui/{'crystal' if premium else 'coin'}.svg")]),
            ui("Price", [70, 36], (14, 3), components=[text(str(price), 26, "#ffffff", outline=3)])])])
    name = ui("Name", [124, 32], (0, -44), components=arena.label(look, 24, "#1d2340", outline=0) if look in arena.TEXTS
              else [text(look.capitalize(), 24, "#1d2340", outline=0)])
    return ui(f"{prefix}{entry}", [136, 250], (x, 0), components=[
        image("sprites/unlocks/card_premium.svg" if premium else "sprites/unlocks/card.svg")], children=[
        ui("Preview", [100, 124], (0, 50), components=[image(f"sprites/chars/{look}/preview.svg")]), name, lock])


def characters_panel():
    coin = [character_card(i, look, price, -470 + i * 148, False) for i, (look, price) in enumerate(arena.COIN_CHARACTERS)]
    crystal = [character_card(i, look, price, 300 + i * 148, True) for i, (look, price) in enumerate(arena.CRYSTAL_CHARACTERS)]
    card = ui("Card", [1160, 420], (0, 10), components=[image("sprites/ui/panel.svg"), comp("PinchToZoomAndShrink", minScale=0.8,
                                                                                              maxScale=1.2)], children=[
        ui("Title", [400, 56], (0, 170), components=arena.label(menu_texts.T["shop"], 40, "#1d2340", outline=0)),
        ui("Cards", [1100, 260], (0, -20), children=coin + crystal),
        ui("Close", [180, 60], (0, -180), components=[image("sprites/ui/button_blue.svg"),
                                                      button(bind(at(SAND + "ShopSwitch"), "Menu_Main", "back"))],
           children=[ui("Label", [150, 44], (0, 3), components=arena.label("back", 28))]),
    ])
    return ui("ShopPanel", [0, 0], stretch=True, active=False, components=[image(color="#0b0f22a0"), arena.blocker()],
              children=[card])


def labels():
    return ui("Labels", [0, 0], stretch=True, children=[
        ui(f"{n}Health", [80, 30], (-2000, 0), anchor=(0, 0), pivot=(0.5, -1.4), components=[text("20", 24, "#ffffff", outline=3)])
        for n in ("EnemyRed", "EnemyBlue")])


def canvas():
    menu, box = selection_ui()
    panels = [
        arena.not_enough_panel("NoCoinsItems", "no_coins", "no_coins_hint", "coin", [
            arena.back_button("BackCoinsItems", 0, bind(at(SAND + "Items"), "ObgCompanion_San", "Close"))]),
        arena.not_enough_panel("NoCrystalsItems", "no_crystals", "no_crystals_hint", "crystal", [
            arena.back_button("BackCrystalsItems", 0, bind(at(SAND + "NoCrystalsSwitch"), "Menu_Main", "back"))]),
        arena.not_enough_panel("NoCoinsChars", "no_coins", "no_coins_hint", "coin", [
            arena.back_button("BackCoinsChars", 0, bind(at(SAND + "Characters"), "Pers_ControllerSand", "ClosePanel"))]),
        arena.not_enough_panel("NoCrystalsChars", "no_crystals", "no_crystals_hint", "crystal", [
            arena.back_button("BackCrystalsChars", 0, bind(at(SAND + "CharactersKr"), "Pers_Controller_KrSand", "ClosePanel"))]),
    ]
    children = [labels(), arena.wallet_panel("Coins", 18, "coin", "_MainScore"),
                arena.wallet_panel("Crystals", 240, "crystal", "_MainScore_Kr"), toolbar(), bars(), menu, box,
                characters_panel(), ui("ItemSparks", [10, 10], (0, 240), anchor=(0.5, 0), components=[arena.unlock_sparks()]),
                ui("CoinField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)]),
                ui("CrystalField", [10, 10], (-100, -100), anchor=(0, 0), components=[comp("UiInputField", characterLimit=11)])]
    return obj("Canvas", [arena.rect([0, 0], stretch=True)], children + panels)


def systems():
    bar_items = [f"Bar/Items/Item{i}" for i in range(len(COIN_ITEMS) + len(CRYSTAL_ITEMS))]
    n_coin = len(COIN_ITEMS)
    coin_locks = [at(f"LockItem{i}") for i in range(n_coin)]
    crystal_locks = [at(f"LockItemKr{j}") for j in range(len(CRYSTAL_ITEMS))]
    entries = [at("Parking/" + n) for n, _ in COIN_ITEMS + CRYSTAL_ITEMS]
    char_locks = [at(f"LockPers{i}") for i in range(len(arena.COIN_CHARACTERS))]
    char_locks_kr = [at(f"LockPersKr{i}") for i in range(len(arena.CRYSTAL_CHARACTERS))]
    return obj("Systems", [], [
        obj("CameraTool", [comp("CameraDragger", x_F=HALF_WIDTH - 9.6, y_F=5.0, Min_x_F=HALF_WIDTH - 9.6, Min_y_F=CAMERA_Y)]),
        obj("Selection", [comp("SelectScale", selectableTag=SELECTABLE,
                               highLightMaterial={"color": "#fff4c8", "outlineColor": "#ffd23f", "outlineWidth": 4},
                               slideScaleX=at("ScaleBox/SliderX"), slideScaleY=at("ScaleBox/SliderY"),
                               selectMenu=at("SelectMenu"), scaleMultipleX=1.0, scaleMultipleY=1.0)]),
        obj("Toolbar", [comp("UISetting", uiObjectDisable=[at("Canvas/Bar"), at("Canvas/Toolbar")], sc=at(SAND + "Selection"))]),
        obj("ScaleSwitch", [comp("Menu_Main", Shop_P=at("Canvas/ScaleBox"), Menu_P=at("Canvas/Bar"))]),
        obj("SelectMenuSwitch", [comp("Menu_Main", Shop_P=at("Canvas/SelectMenu"), Menu_P=at("Canvas/Toolbar"))]),
        obj("ShopSwitch", [comp("Menu_Main", Shop_P=at("Canvas/ShopPanel"), Menu_P=at("Canvas/Bar"))]),
        obj("NoCrystalsSwitch", [comp("Menu_Main", Shop_P=at("NoCrystalsItems"), Menu_P=at("Canvas/Bar"))]),
        obj("Props", [comp("Spawn", objectToSpawn=entries, Oblo=[at(p + "/Outline") for p in bar_items])]),
        obj("Weapons", [comp("Spawn_Weapon_Kik", objectToSpawn=[at("Parking/" + arena.templates()[n]["name"]) for n in KIK_WEAPONS],
                             Oblo=[at(f"Bar/Tools/Weapon{i}/Outline") for i in range(len(KIK_WEAPONS))])]),
        obj("Pickups", [comp("Spawn_Weapon", objectToSpawn=[at("Parking/" + p[0]) for p in PICKUPS],
                             Oblo=[at(f"Bar/Tools/Pickup{i}/Outline") for i in range(len(PICKUPS))])]),
        obj("Items", [comp("ObgCompanion_San", Particle=at("Canvas/ItemSparks"), priceT=[lock / "Price/Amount" for lock in coin_locks],
                           Locked_Panel=coin_locks, price=[p for _, p in COIN_ITEMS], NetDenag=at("NoCoinsItems"),
                           _ScoreUpdateCounter=at(SAND + "CoinRefresher"), UI_panel=at("Canvas/Bar"))]),
        obj("ItemsKr", [comp("ObgCompanion_Kr_San", Particle=at("Canvas/ItemSparks"), priceT=[lock / "Price/Amount" for lock in crystal_locks],
                             Locked_Panel=crystal_locks, price=[p for _, p in CRYSTAL_ITEMS], NetDenag=at("NoCrystalsItems"),
                             _scoreUpdateCounter_Kr=at(SAND + "CrystalRefresher"), UI_panel=at("Canvas/Bar"))]),
        obj("Characters", [comp("Pers_ControllerSand", Particle=at("Canvas/ItemSparks"),
                                priceT=[lock / f"BuyPers{i}/Price" for i, lock in enumerate(char_locks)], Locked_Panel=char_locks,
                                price=[p for _, p in arena.COIN_CHARACTERS], NetDenag=at("NoCoinsChars"),
                                _ScoreUpdateCounter=at(SAND + "CoinRefresher"), UI_Panel=at("Canvas/ShopPanel"))]),
        obj("CharactersKr", [comp("Pers_Controller_KrSand", Particle=at("Canvas/ItemSparks"),
                                  priceT=[lock / f"BuyPersKr{i}/Price" for i, lock in enumerate(char_locks_kr)],
                                  Locked_Panel=char_locks_kr, price=[p for _, p in arena.CRYSTAL_CHARACTERS],
                                  NetDenag=at("NoCrystalsChars"), _ScoreUpdateCounter_kr=at(SAND + "CrystalRefresher"),
                                  UIPanel=at("Canvas/ShopPanel"))]),
        obj("Payout", [comp("ScoreManagers")]),
        obj("CoinRefresher", [comp("_ScoreUpdateCounter", inputField=at("Canvas/CoinField"))]),
        obj("CrystalRefresher", [comp("_ScoreUpdateCounter_Kr", inputField=at("Canvas/CrystalField"))]),
        obj("SceneLoader", [comp("Button_Main")]),
        obj("Pointer", [comp("MOuse")]),
    ])


def sandbox():
    objects = [obj("Main Camera", [comp("Camera", orthographicSize=5, background="#8fd3ff")], position=[0, CAMERA_Y, -10]),
               obj("Physics", [comp("PhysicsSettings", ignoreLayerPairs=[[arena.RAGDOLL_LAYER, arena.RAGDOLL_LAYER],
                                                                         [WEAPON_LAYER, WEAPON_LAYER]])])]
    objects += world() + [parking(), systems(), canvas()]
    return {"objects": objects}


def main():
    for name, node in blood_templates().items():
        write(os.path.join(ASSETS, "templates", f"{name}.json"), node)
    write(os.path.join(ASSETS, "scenes", "sandbox.json"), sandbox())


if __name__ == "__main__":
    main()
