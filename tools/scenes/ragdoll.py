"""Ragdoll parts shared by the scenes that have one: the arena's hanging target, the walking
stickman and the slicing game's thrown stickmen. A part is a rigid body with its collider and
sprite, and the hinge that holds it to the part above."""
from common import comp, obj, sprite

RAGDOLL_LAYER = 8  # the parts of a ragdoll overlap at the joints and must not push each other
STICKMAN_LAYER = 9  # the stickman's own pairs are ignored one by one (IgnoreCollision), not by layer
# The legs' pushes move the stickman by sliding its feet: a smooth sole lets the walking force win
# over the ground's grip once both legs push.
FOOT_FRICTION = 0.15


def part(name, art, w, h, mass, collider, order, position, joint=None, look="dummy", tag="Player",
         layer=RAGDOLL_LAYER, extra=(), art_dir="chars", children=(), damping=0.6):
    comps = [comp("RigidBody", mass=mass, angularDamping=damping)] + ([collider] if collider else []) + [
             sprite(f"sprites/{art_dir}/{look}/{art}.svg" if art_dir == "chars" else f"sprites/{art_dir}/{art}.svg",
                    w, h, order=order)]
    if joint:
        comps.append(joint)
    comps += list(extra)
    return obj(name, comps, children, tag=tag, position=position, layer=layer)


def hinge(connected, anchor, lower, upper):
    return comp("HingeJoint", connectedBody=connected, anchor=anchor, useLimits=True, lowerAngle=lower, upperAngle=upper)


def stickman_parts(prefix, tag=None, layer=STICKMAN_LAYER, head_extra=(), torso_extra=(), leg_extra=None,
                   torso_children=(), colliders=True, torso_joint=None):
    """The stickman's ten bones, upright, centred on the torso. Joint places follow the sprites'
    joints (tools/art/gen_stickman.py): neck at the torso's top, shoulders just below it, hips at
    its bottom. `leg_extra(name)` adds components to each leg bone; `torso_joint` holds the torso to
    a body of its own (the thrown stickman's core)."""
    def bone(name, art, w, h, mass, size, order, position, joint, extra=(), children=(), friction=0.6):
        collider = comp("BoxCollider", size=size, friction=friction) if colliders else None
        return part(name, art, w, h, mass, collider, order, position, joint, tag=tag, layer=layer,
                    extra=extra, art_dir="stickman", children=children, damping=0.8)

    T = prefix + "Torso"
    legs = lambda name: list(leg_extra(name)) if leg_extra else []  # noqa: E731
    parts = [
        bone("Torso", "torso", 80, 128, 5.0, [0.26, 1.2], 12, [0, 0], torso_joint, torso_extra, torso_children),
        part("Head", "head_ahead", 96, 96, 1.5,
             comp("CircleCollider", radius=0.36, offset=[0, 0.04], friction=0.6) if colliders else None, 14, [0, 0.98],
             hinge(T, [0, -0.42], -35, 35), tag=tag, layer=layer, extra=head_extra, art_dir="stickman", damping=0.8),
        bone("UpperArmL", "upper_arm", 32, 72, 0.8, [0.18, 0.62], 11, [-0.1, 0.3], hinge(T, [0, 0.22], -150, 150)),
        bone("LowerArmL", "lower_arm", 30, 72, 0.6, [0.16, 0.6], 11, [-0.1, -0.14], hinge(prefix + "UpperArmL", [0, 0.22], -130, 10)),
        bone("UpperArmR", "upper_arm", 32, 72, 0.8, [0.18, 0.62], 13, [0.1, 0.3], hinge(T, [0, 0.22], -150, 150)),
        bone("LowerArmR", "lower_arm", 30, 72, 0.6, [0.16, 0.6], 13, [0.1, -0.14], hinge(prefix + "UpperArmR", [0, 0.22], -10, 130)),
        bone("UpperLegL", "upper_leg", 38, 80, 2.0, [0.22, 0.74], 10, [-0.08, -0.79], hinge(T, [0, 0.24], -80, 80),
             legs("UpperLegL")),
        bone("LowerLegL", "lower_leg", 36, 84, 1.8, [0.3, 0.8], 10, [-0.08, -1.29], hinge(prefix + "UpperLegL", [0, 0.26], -5, 120),
             legs("LowerLegL"), friction=FOOT_FRICTION),
        bone("UpperLegR", "upper_leg", 38, 80, 2.0, [0.22, 0.74], 11, [0.08, -0.79], hinge(T, [0, 0.24], -80, 80),
             legs("UpperLegR")),
        bone("LowerLegR", "lower_leg", 36, 84, 1.8, [0.3, 0.8], 11, [0.08, -1.29], hinge(prefix + "UpperLegR", [0, 0.26], -5, 120),
             legs("LowerLegR"), friction=FOOT_FRICTION),
    ]
    return parts
