#!/usr/bin/env python3
"""Cold start to the first presented frame: the game's menu and arena against an empty SDL window.

Starts one Xvfb, then runs the three programs in turn (empty window, menu, arena), round after
round, so that each sees the same X server and the same state of the machine's caches. A run's time
is from just before the program is started to the moment it reports its first presented frame, both
on the steady clock. Prints each median and its ratio to the empty window's median, and for the
game the median time from its quit request (the frame loop's end) to the end of the process.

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


def timed_run(command, env):
    """Seconds from the start to the first presented frame, and from the quit request (if the
    program reports one) to the end of the process."""
    started = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    moments = {}
    for line in proc.stdout:
        what, _, ns = line.rstrip().rpartition(" ")
        if what in ("first frame presented", "quit requested"):
            moments[what] = int(ns)
    code = proc.wait(timeout=60)
    ended = time.monotonic_ns()
    proc.stdout.close()
    if code != 0 or "first frame presented" not in moments:
        sys.exit(f"{' '.join(command)} did not present a frame (exit code {code})")
    quitting = (ended - moments["quit requested"]) / 1e9 if "quit requested" in moments else None
    return (moments["first frame presented"] - started) / 1e9, quitting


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
        "menu": lambda i: [game, "--scene", "0", "--frames", "1", "--print-first-frame", "--print-quit",
                           "--save", os.path.join(save_dir, f"menu-{i}.db")],
        "arena": lambda i: [game, "--scene", "1", "--frames", "1", "--print-first-frame", "--print-quit",
                            "--save", os.path.join(save_dir, f"arena-{i}.db")],
    }
    times = {name: [] for name in programs}
    quitting = {name: [] for name in programs}
    try:
        for name, command in programs.items():  # one unmeasured run each: the binaries in the page cache
            timed_run(command(-1), env)
        for i in range(args.rounds):
            for name, command in programs.items():
                first, quit_to_end = timed_run(command(i), env)
                times[name].append(first)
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


if __name__ == "__main__":
    main()
