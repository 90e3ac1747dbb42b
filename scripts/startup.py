#!/usr/bin/env python3
"""Cold start to the first presented frame: the game's menu and arena against an empty SDL window.

Starts one Xvfb, then runs the three programs in turn (empty window, menu, arena), round after
round, so that each sees the same X server and the same state of the machine's caches. A run's time
is from just before the program is started to the moment it reports its first presented frame, both
on the steady clock. Prints each median and its ratio to the empty window's median.

  scripts/startup.py [--build build/release] [--rounds 15]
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


def first_frame_seconds(command, env):
    started = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    presented = None
    for line in proc.stdout:
        if line.startswith("first frame presented "):
            presented = int(line.split()[-1])
            break
    proc.stdout.close()
    if proc.wait(timeout=60) != 0 or presented is None:
        sys.exit(f"{' '.join(command)} did not present a frame (exit code {proc.returncode})")
    return (presented - started) / 1e9


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    save_dir = tempfile.mkdtemp(prefix="ragroom-startup-")
    game = os.path.join(args.build, "ragroom")
    programs = {
        "empty window": lambda i: [os.path.join(args.build, "empty_window")],
        "menu": lambda i: [game, "--scene", "0", "--frames", "1", "--print-first-frame",
                           "--save", os.path.join(save_dir, f"menu-{i}.db")],
        "arena": lambda i: [game, "--scene", "1", "--frames", "1", "--print-first-frame",
                            "--save", os.path.join(save_dir, f"arena-{i}.db")],
    }
    times = {name: [] for name in programs}
    try:
        for name, command in programs.items():  # one unmeasured run each: the binaries in the page cache
            first_frame_seconds(command(-1), env)
        for i in range(args.rounds):
            for name, command in programs.items():
                times[name].append(first_frame_seconds(command(i), env))
    finally:
        xvfb.kill()
        xvfb.wait()
    base = statistics.median(times["empty window"])
    print(f"cold start to the first presented frame, median of {args.rounds} alternating runs:")
    for name, values in times.items():
        median = statistics.median(values)
        print(f"  {name:13s} {median * 1e3:8.1f} ms   x{median / base:.2f}")


if __name__ == "__main__":
    main()
