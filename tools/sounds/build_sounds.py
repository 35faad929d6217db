#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/sounds/ (16-bit mono WAV, 22050 Hz).

Every effect is made here from sine partials under short envelopes, with no sample taken
from elsewhere and no random source, so two runs write byte-identical files. Run it after
changing an effect and commit its output:  python3 tools/sounds/build_sounds.py
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
# Peak level of every effect, below full scale so that two effects playing at once (a tap
# and a countdown second) stay clear of clipping in the mixer.
PEAK = 0.45


def tone(freq, length, start=0.0, attack=0.004, decay=None, partials=((1, 1.0),), glide=0.0):
    """One note: `partials` are (multiple of freq, weight); `decay` is the time constant of
    an exponential fall (None: a linear fade over the last fifth); `glide` moves the pitch
    by that many Hz over the note."""
    return {"freq": freq, "length": length, "start": start, "attack": attack, "decay": decay,
            "partials": partials, "glide": glide}


def render(notes, total):
    samples = [0.0] * int(total * RATE)
    for n in notes:
        first = int(n["start"] * RATE)
        count = int(n["length"] * RATE)
        phase = [0.0] * len(n["partials"])
        for i in range(count):
            t = i / RATE
            if t < n["attack"]:
                env = t / n["attack"]
            elif n["decay"] is not None:
                env = math.exp(-(t - n["attack"]) / n["decay"])
            else:
                env = 1.0
            fade = (count - i) / (count * 0.2)
            env *= min(1.0, fade)
            freq = n["freq"] + n["glide"] * (i / count)
            value = 0.0
            for k, (multiple, weight) in enumerate(n["partials"]):
                phase[k] += 2 * math.pi * freq * multiple / RATE
                value += weight * math.sin(phase[k])
            if first + i < len(samples):
                samples[first + i] += env * value
    peak = max(abs(s) for s in samples) or 1.0
    return [s / peak * PEAK for s in samples]


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
HOLLOW = ((1, 1.0), (3, 0.3), (5, 0.12))

EFFECTS = {
    # A tap on a control: a short, soft click.
    "tap": (render([tone(1400, 0.035, decay=0.008, partials=((1, 1.0), (2.7, 0.3)))], 0.04)),
    # A right answer: two rising bell notes, a major third apart.
    "right": render([tone(880, 0.16, decay=0.06, partials=BELL),
                     tone(1108.7, 0.30, start=0.09, decay=0.11, partials=BELL)], 0.40),
    # A wrong answer: a low falling buzz.
    "wrong": render([tone(233, 0.32, decay=0.14, partials=HOLLOW, glide=-60)], 0.34),
    # A question's clock ran out: two dull falling notes.
    "timeout": render([tone(392, 0.18, decay=0.09, partials=HOLLOW),
                       tone(294, 0.30, start=0.17, decay=0.12, partials=HOLLOW)], 0.50),
    # Each of the question clock's last five seconds: a short wooden tick.
    "tick": render([tone(1046.5, 0.06, attack=0.002, decay=0.015, partials=((1, 1.0), (2.4, 0.4)))],
                   0.07),
    # The game is over: three falling notes, the last held.
    "gameover": render([tone(784, 0.20, decay=0.10, partials=BELL),
                        tone(659.3, 0.20, start=0.18, decay=0.10, partials=BELL),
                        tone(523.3, 0.55, start=0.36, decay=0.22, partials=BELL)], 0.95),
    # A medal won: a rising arpeggio ending on a bright held note.
    "medal": render([tone(523.3, 0.14, decay=0.07, partials=BELL),
                     tone(659.3, 0.14, start=0.10, decay=0.07, partials=BELL),
                     tone(784, 0.14, start=0.20, decay=0.07, partials=BELL),
                     tone(1046.5, 0.55, start=0.30, decay=0.25,
                          partials=((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1)))], 0.90),
}


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(root, "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in EFFECTS.items():
        write(os.path.join(folder, name + ".wav"), samples)
        print(f"{name}.wav: {len(samples) / RATE * 1000:.0f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
