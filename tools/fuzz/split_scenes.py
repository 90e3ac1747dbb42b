"""Cuts the real scenes and templates into small scene files for the fuzzer's seed corpus.

A whole scene is hundreds of kilobytes and takes a good part of a second to load under the
sanitizers, so a minute of fuzzing would try only a few hundred inputs. Each piece here is one
object kept inside copies of its ancestors (their components and names, no other children), so
object paths such as "Canvas/Health/Label" still lead where they did; an object is cut further,
child by child, while it is larger than the limit.

    usage: split_scenes.py ASSETS_DIR OUT_DIR
"""
import copy
import glob
import json
import os
import sys

LIMIT = 16 * 1024


def size(node):
    return len(json.dumps(node))


def shell(node, child):
    """The node with `child` as its only child."""
    kept = {k: v for k, v in node.items() if k != "children"}
    kept["children"] = [child]
    return kept


def pieces(node, wrap):
    if size(node) <= LIMIT or not node.get("children"):
        yield wrap(node)
        return
    for child in node["children"]:
        yield from pieces(child, lambda c, node=node, wrap=wrap: wrap(shell(node, c)))


def main(assets, out):
    os.makedirs(out, exist_ok=True)
    written = 0
    for path in sorted(glob.glob(os.path.join(assets, "scenes", "*.json"))):
        scene = json.load(open(path))
        if not isinstance(scene, dict) or "objects" not in scene:
            continue  # the build list
        base = os.path.splitext(os.path.basename(path))[0]
        for i, root in enumerate(scene["objects"]):
            for j, piece in enumerate(pieces(copy.deepcopy(root), lambda n: n)):
                with open(os.path.join(out, f"{base}-{i}-{j}.json"), "w") as f:
                    json.dump({"objects": [piece]}, f)
                written += 1
    for path in sorted(glob.glob(os.path.join(assets, "templates", "*.json"))):
        with open(os.path.join(out, "template-" + os.path.basename(path)), "w") as f:
            json.dump({"objects": [json.load(open(path))]}, f)
        written += 1
    print(f"{written} seed scenes in {out}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
