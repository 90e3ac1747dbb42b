"""Finds, for every slingshot level, a replay of pointer drags that wins it, by running the real game
headless: a search over the pull's angle and length, shot by shot (a beam of the best shots so far,
ranked by targets knocked out). Deterministic: the game runs with a fixed seed and frame time, so
the same level and replay always end the same way.

    python3 tools/slingshot_search.py --exe build/asan/ragroom            # all twelve levels
    python3 tools/slingshot_search.py --exe build/asan/ragroom --levels 3 7

Each winning replay is written to tests/scenario/replays/level_NN.jsonl, and what it won to
tests/scenario/replays/levels.json ({"level": n, "stars": s, "shots": k}), which the scenario tests
replay and check.
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
import sqlite3
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
REPLAYS = os.path.join(ROOT, "tests", "scenario", "replays")
DT = "0.0166667"
SEED = "1"
SCREEN_W, SCREEN_H = 1280, 720
# A shot every 3 s: the next projectile is on the pouch 2.5 s after a launch, and the view is back.
FIRST_SHOT, SHOT_GAP = 1.0, 3.0
ANGLES = list(range(-10, 80, 6))  # degrees above the horizon the shot flies
LENGTHS = [2.0, 2.6, 3.1, 3.5]    # pull length, world units (3.5 is the longest)
BEAM = 2


def find(node, name):
    if isinstance(node, dict):
        if node.get("name") == name:
            return node
        for child in node.get("children", []) + node.get("objects", []):
            found = find(child, name)
            if found:
                return found
    return None


def level_geometry(n):
    """Where the pouch is on screen and how many pixels a world unit is, read from the level file."""
    with open(os.path.join(ASSETS, "scenes", f"level_{n:02d}.json")) as f:
        scene = json.load(f)
    cam = find(scene, "Main Camera")
    size = next(c for c in cam["components"] if c["type"] == "Camera")["orthographicSize"]
    ppu = SCREEN_H / (2 * size)
    centre = find(find(scene, "Slingshot"), "Centre")["position"]
    cx, cy = cam["position"][0], cam["position"][1]
    sx = SCREEN_W / 2 + (centre[0] - cx) * ppu
    sy = SCREEN_H / 2 - (centre[1] - cy) * ppu  # top-left origin
    return sx, sy, ppu


def shot_events(index, angle, length, geo):
    """Press on the pouch, drag back against the aim in three moves, let go."""
    sx, sy, ppu = geo
    t = FIRST_SHOT + SHOT_GAP * index
    dx = -math.cos(math.radians(angle)) * length * ppu
    dy = math.sin(math.radians(angle)) * length * ppu  # screen y grows downwards: pulling down aims up
    events = [{"t": round(t, 3), "pointer": "down", "x": round(sx, 1), "y": round(sy, 1)}]
    for k, frac in enumerate((0.3, 0.7, 1.0)):
        events.append({"t": round(t + 0.05 * (k + 1), 3), "pointer": "move", "x": round(sx + dx * frac, 1),
                       "y": round(sy + dy * frac, 1)})
    events.append({"t": round(t + 0.3, 3), "pointer": "up", "x": round(sx + dx, 1), "y": round(sy + dy, 1)})
    return events


def play(exe, level, shots, geo, settle=3.5):
    """Runs the level with these shots; returns (won, stars, targets knocked out)."""
    events = [e for i, (a, l) in enumerate(shots) for e in shot_events(i, a, l, geo)]
    seconds = FIRST_SHOT + SHOT_GAP * (len(shots) - 1) + 0.3 + settle
    with tempfile.TemporaryDirectory() as d:
        replay = os.path.join(d, "r.jsonl")
        with open(replay, "w") as f:
            f.writelines(json.dumps(e) + "\n" for e in events)
        save, log = os.path.join(d, "save.db"), os.path.join(d, "log.txt")
        subprocess.run([exe, "--headless", "--scene", str(level + 4), "--frames", str(int(seconds * 60)), "--dt", DT,
                        "--seed", SEED, "--save", save, "--replay", replay, "--log-file", log],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       env=dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0"))
        keys = {k for (k,) in sqlite3.connect(save).execute("select key from store")}
        dead = set()
        with open(log, encoding="utf-8") as f:
            for line in f:
                m = re.search(r"Baddie (\w+): contact at [-\d.]+, health (-?[\d.]+)", line)
                if m and float(m.group(2)) <= 0:
                    dead.add(m.group(1))
    won = f"SceneId{level}" in keys
    stars = max([s + 1 for s in range(3) if f"Star_{s}{level}" in keys], default=0)
    return won, stars, len(dead)


def search(exe, level, pool):
    geo = level_geometry(level)
    beam = [[]]
    for shot in range(3):
        candidates = [prefix + [(a, l)] for prefix in beam for a in ANGLES for l in LENGTHS]
        results = list(pool.map(lambda s: (s, play(exe, level, s, geo)), candidates))
        wins = [(s, r) for s, r in results if r[0]]
        if wins:
            best = max(wins, key=lambda x: x[1][1])
            return best[0], best[1][1], len(candidates)
        results.sort(key=lambda x: -x[1][2])
        beam = [s for s, _ in results[:BEAM]]
    return None, 0, 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--levels", type=int, nargs="*", default=list(range(1, 13)))
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    summary_path = os.path.join(REPLAYS, "levels.json")
    summary = {}
    if os.path.exists(summary_path):
        with open(summary_path) as f:
            summary = {e["level"]: e for e in json.load(f)}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for level in args.levels:
            shots, stars, tried = search(args.exe, level, pool)
            if not shots:
                print(f"level {level}: no winning replay found")
                continue
            geo = level_geometry(level)
            with open(os.path.join(REPLAYS, f"level_{level:02d}.jsonl"), "w") as f:
                for i, (a, l) in enumerate(shots):
                    f.writelines(json.dumps(e) + "\n" for e in shot_events(i, a, l, geo))
            summary[level] = {"level": level, "stars": stars, "shots": len(shots)}
            print(f"level {level}: {stars} stars with {len(shots)} shots {shots} (last round tried {tried})", flush=True)
            with open(summary_path, "w") as f:
                json.dump([summary[k] for k in sorted(summary)], f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
