"""Ragdoll parts shared by the scenes that have one: the arena's hanging target, the walking
stickman and the slicing game's thrown stickmen. A part is a rigid body with its collider and
sprite, and the hinge that holds it to the part above."""
from common import comp, obj, sprite

RAGDOLL_LAYER = 8  # the parts of a ragdoll overlap at the joints and must not push each other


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
