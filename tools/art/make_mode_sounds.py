"""Synthesizes the sounds of the stickman and slicing scenes with the standard library only.

Output: assets/sounds/slice.wav (the blade's cut: a fast airy swish with a bright metallic ring),
mono, 22050 Hz, 16-bit, peak -3 dBFS, like the sounds of make_sounds.sh."""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")


def slice_sound():
    rng = random.Random(13)
    n = int(RATE * 0.32)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        # noise swept from dull to bright: a one-pole low-pass whose cut-off rises over the swish
        k = min(1.0, 0.05 + t * 5)
        low += k * (rng.uniform(-1, 1) - low)
        swish = low * math.sin(math.pi * min(1.0, t / 0.16)) * (1 if t < 0.16 else math.exp(-(t - 0.16) * 30))
        ring = t > 0.08 and math.exp(-(t - 0.08) * 14) * (math.sin(2 * math.pi * 2637 * t) + 0.5 * math.sin(2 * math.pi * 3951 * t))
        out.append(0.8 * swish + 0.35 * (ring or 0))
    peak = max(abs(v) for v in out)
    gain = 10 ** (-3 / 20) / peak
    return [v * gain for v in out]


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


if __name__ == "__main__":
    write("slice.wav", slice_sound())
