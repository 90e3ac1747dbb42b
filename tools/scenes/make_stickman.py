"""Writes the stickman scene (assets/scenes/stickman.json): a ragdoll stickman that stands by its
balance and muscles, walks with the arrow keys, A/D or the on-screen arrows, jumps with Space or the
on-screen button, and falls when it is pushed into a wall or hit by a crate the player throws with
the drag tool, then gets up again."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import bind, button, comp, image, obj, rect, sprite, text, ui, write  # noqa: E402
from ragdoll import stickman_parts  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
GROUND_TOP = 0.0


LEGS = ["UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"]
# Rest angles of the limbs the muscles hold (degrees, counter-clockwise): arms a little out.
MUSCLES = [("Head", 0, 12), ("UpperArmL", -24, 10), ("LowerArmL", -12, 10), ("UpperArmR", 24, 10), ("LowerArmR", 12, 10)]


def head_animator():
    def faces(look):
        # Eyes open for most of a second, then a quick blink.
        return [f"sprites/stickman/head_{look}.svg"] * 9 + [f"sprites/stickman/head_{look}_blink.svg"]
    return comp("Animator", stateNames=["idle", "WalkLeft", "WalkRight"],
                stateFrames=[faces("ahead"), faces("right"), faces("left")], framesPerSecond=8, loop=True)


def stickman(x):
    S = "Stickman/"
    torso_extra = [comp("BoxCollider", isTrigger=True, size=[0.44, 1.3]),
                   comp("Balance", targetRotation=0), comp("Triger_Balance")]
    # The torso's trigger lets the legs go too: a stickman that hits a wall falls as a whole.
    torso_extra += [comp("Triger_Balance1", balance=S + leg) for leg in LEGS]
    parts = stickman_parts(S, head_extra=[head_animator(), comp("Movement", leftLeg=S + "LowerLegL", rightLeg=S + "LowerLegR",
                                                                  speed=2, jumpHeight=2, legWait=0.5)],
                           torso_extra=torso_extra, leg_extra=lambda name: [comp("Balance", targetRotation=0)])
    muscles = [{"bone": S + name, "restRotation": rest, "force": force} for name, rest, force in MUSCLES]
    return obj("Stickman", [comp("IgnoreCollision"), comp("StickmanController", muscles=muscles)], parts,
               position=[x, GROUND_TOP + 1.71])


def world():
    objs = [obj("Background", [comp("SpriteRenderer", sprite="sprites/arena/background.svg", size=[17.8, 10.0],
                                     sortingOrder=-100)], position=[0, 3.4])]
    # The ground is not a wall: standing on it keeps the balance.
    objs.append(obj("Ground", [comp("BoxCollider", size=[20, 1.0], offset=[0, -0.5], friction=0.5)], position=[0, GROUND_TOP],
                    children=[obj(f"Grass{i}", [sprite("sprites/arena/ground.svg", 1024, 96, order=0)], position=[x, -0.48])
                              for i, x in enumerate((-10.24, 0, 10.24))]))
    for side, x in (("WallLeft", -8.55), ("WallRight", 8.55)):
        objs.append(obj(side, [comp("BoxCollider", size=[0.6, 12]), sprite("sprites/arena/wall.svg", 64, 512, order=1)],
                        tag="wall", position=[x, 3.4], scale=[1, 2.34]))
    objs.append(obj("Ceiling", [comp("BoxCollider", size=[20, 1.0])], position=[0, 9.0]))
    # Crates count as walls for the stickman: one thrown at it knocks it over.
    for i, (x, y) in enumerate(((-4.8, 0.47), (4.6, 0.47), (4.6, 1.4))):
        objs.append(obj(f"Crate{i}", [comp("RigidBody", mass=3), comp("BoxCollider", size=[0.92, 0.92], friction=0.7),
                                      sprite("sprites/arena/crate.svg", 96, 96, order=5)], tag="wall", position=[x, y]))
    return objs


def icon_button(name, icon, pos, anchor, binding, size=76):
    return ui(name, [size, size], pos, anchor=anchor, components=[image("sprites/ui/button_round.svg"), button(binding)],
              children=[ui("Icon", [size * 0.62, size * 0.62], components=[image(f"sprites/ui/{icon}.svg")])])


def hold_key(name, key, icon, pos, anchor):
    """An on-screen key: a finger resting on it holds the key."""
    return ui(name, [120, 120], pos, anchor=anchor, components=[image("sprites/ui/button_round.svg"), comp("UiHoldKey", key=key)],
              children=[ui("Icon", [70, 70], components=[image(f"sprites/stickman/{icon}.svg")])])


def canvas():
    buttons = "Systems/Buttons"
    return obj("Canvas", [rect([0, 0], stretch=True)], [
        icon_button("MenuButton", "icon_home", (-60, -54), (1, 1), bind(buttons, "Main_Buttom", "menu")),
        icon_button("RestartButton", "icon_restart", (-150, -54), (1, 1), bind(buttons, "Main_Buttom", "Restart")),
        ui("Hint", [760, 44], (0, -30), anchor=(0.5, 1), components=[image(color="#1d2340a0", radius=20)], children=[
            ui("Label", [740, 40], (0, 1), components=[
                text("Walk: arrows or A/D   Jump: Space   Drag a crate and throw it!", 24, "#ffffff", outline=2)])]),
        hold_key("LeftKey", "left", "arrow_left", (40, 40), (0, 0)),
        hold_key("RightKey", "right", "arrow_right", (180, 40), (0, 0)),
        hold_key("JumpKey", "space", "arrow_up", (-40, 40), (1, 0)),
    ])


def systems():
    return obj("Systems", [], [
        obj("Buttons", [comp("Main_Buttom")]),
        obj("DragTool", [comp("mouseMove", speeds=25, cursorTarget="Systems/DragTool/Cursor")], [
            obj("Cursor", [comp("RigidBody", bodyType="kinematic"), comp("BoxCollider", size=[0.3, 0.3], enabled=False),
                           # Crates here are for throwing: a stiffer, stronger pull than the arena's.
                           comp("GrabJoint", maxForce=1500, frequency=12, dampingRatio=0.5)], tag="Cursor")]),
    ])


def scene():
    objects = [obj("Main Camera", [comp("Camera", orthographicSize=5, background="#8fd3ff")], position=[0, 3.4, -10])]
    objects += world() + [stickman(-2.0), systems(), canvas()]
    return {"objects": objects}


def main():
    write(os.path.join(ASSETS, "scenes", "stickman.json"), scene())


if __name__ == "__main__":
    main()
