#!/usr/bin/env python3
"""Cold start to the first presented frame: the game's menu and arena against an empty SDL window.

Starts one Xvfb, then runs the three programs in turn (empty window, menu, arena), round after
round, so that each sees the same X server and the same state of the machine's caches. A run's time
is from just before the program is started to the moment it reports its first presented frame, both
on the steady clock. Prints each median and its ratio to the empty window's median, and for the
game the median time from its quit request (the frame loop's end) to the end of the process.
With --phases it also prints, per program, the median time of each step on the way to the first
frame ("start main" is the exec to main, then SDL's start, the save, the window with its renderer,
the fonts, the scene, the first frame's update, its drawing and the present), from the "start ..."
moments the programs print.

  scripts/startup.py [--build build/release] [--rounds 15] [--phases]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        display = f.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + display


def timed_run(command, env):
    """Seconds from the start to the first presented frame, from the quit request (if the program
    reports one) to the end of the process, and of each start step (name to seconds, in order)."""
    started = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    moments = {}
    steps = {}
    last = started
    for line in proc.stdout:
        what, _, ns = line.rstrip().rpartition(" ")
        if what.startswith("start ") or what == "first frame presented":
            steps[what.removeprefix("start ")] = (int(ns) - last) / 1e9
            last = int(ns)
        if what in ("first frame presented", "quit requested"):
            moments[what] = int(ns)
    code = proc.wait(timeout=60)
    ended = time.monotonic_ns()
    proc.stdout.close()
    if code != 0 or "first frame presented" not in moments:
        sys.exit(f"{' '.join(command)} did not present a frame (exit code {code})")
    quitting = (ended - moments["quit requested"]) / 1e9 if "quit requested" in moments else None
    steps["present"] = steps.pop("first frame presented")
    return (moments["first frame presented"] - started) / 1e9, quitting, steps


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--phases", action="store_true", help="also print the median time of each start step")
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    save_dir = tempfile.mkdtemp(prefix="ragroom-startup-")
    game = os.path.join(args.build, "ragroom")
    programs = {
        "empty window": lambda i: [os.path.join(args.build, "empty_window")],
        "menu": lambda i: [game, "--scene", "0", "--frames", "1", "--print-first-frame", "--print-quit",
                           "--save", os.path.join(save_dir, f"menu-{i}.db")],
        "arena": lambda i: [game, "--scene", "1", "--frames", "1", "--print-first-frame", "--print-quit",
                            "--save", os.path.join(save_dir, f"arena-{i}.db")],
    }
    times = {name: [] for name in programs}
    quitting = {name: [] for name in programs}
    steps = {name: [] for name in programs}
    try:
        for name, command in programs.items():  # one unmeasured run each: the binaries in the page cache
            timed_run(command(-1), env)
        for i in range(args.rounds):
            for name, command in programs.items():
                first, quit_to_end, run_steps = timed_run(command(i), env)
                times[name].append(first)
                steps[name].append(run_steps)
                if quit_to_end is not None:
                    quitting[name].append(quit_to_end)
    finally:
        xvfb.kill()
        xvfb.wait()
    base = statistics.median(times["empty window"])
    print(f"cold start to the first presented frame, median of {args.rounds} alternating runs:")
    for name, values in times.items():
        median = statistics.median(values)
        quit_part = f"   quit to exit {statistics.median(quitting[name]) * 1e3:6.1f} ms" if quitting[name] else ""
        print(f"  {name:13s} {median * 1e3:8.1f} ms   x{median / base:.2f}{quit_part}")
    if args.phases:
        print("median ms of each step (\"main\" is from the exec):")
        for name, runs in steps.items():
            parts = [f"{step} {statistics.median(run[step] for run in runs) * 1e3:.1f}" for step in runs[0]]
            print(f"  {name:13s} " + " | ".join(parts))


if __name__ == "__main__":
    main()
