#!/usr/bin/env python3
"""Writes the shipped game's sounds as mono 16-bit PCM WAV files at 22050 Hz.

    tools/make_sounds.py [output folder]      (default: assets/Sounds beside this folder)

Every sound is synthesised here from sine tones, envelopes and a seeded noise source, so the
output is the same bytes on every run and every machine. Music pieces are whole bars long and
every note dies away inside its bar, so they loop without a click.
"""

import array
import math
import os
import sys
import wave

RATE = 22050


class Noise:
    """A small xorshift generator: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 0x7FFFFFFF - 1.0  # about -1..1


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def envelope(i, n, attack, release):
    """Linear attack, exponential-looking release to zero at the end."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    left = (n - i) / RATE
    r = min(1.0, left / release) if release > 0 else 1.0
    return a * r * r


def tone(freq, seconds, harmonics=(1.0,), attack=0.005, release=0.05, glide=0.0, decay=0.0):
    """A note: harmonics are the levels of 1x, 2x, 3x... the frequency; glide moves the pitch by
    that factor over the note; decay (per second) fades it as it sounds."""
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (1.0 + glide * i / max(1, n))
        phase += 2.0 * math.pi * f / RATE
        s = 0.0
        for k, level in enumerate(harmonics, start=1):
            s += level * math.sin(k * phase)
        fade = math.exp(-decay * i / RATE) if decay else 1.0
        out.append(s * fade * envelope(i, n, attack, release))
    return out


def noise_burst(seconds, seed, attack=0.002, release=0.05, smooth=0.0, decay=0.0):
    """Noise; smooth (0..1) takes the high end off (a one-pole low pass)."""
    gen = Noise(seed)
    n = int(round(seconds * RATE))
    out = []
    last = 0.0
    for i in range(n):
        v = gen.next()
        last = last * smooth + v * (1.0 - smooth)
        fade = math.exp(-decay * i / RATE) if decay else 1.0
        out.append(last * fade * envelope(i, n, attack, release))
    return out


def mix(length_seconds, parts):
    """parts: (start seconds, samples, level)."""
    out = [0.0] * int(round(length_seconds * RATE))
    for start, samples, level in parts:
        offset = int(round(start * RATE))
        for i, s in enumerate(samples):
            j = offset + i
            if j < len(out):
                out[j] += s * level
    return out


def sequence(notes):
    """notes: (frequency or None, seconds, builder) played one after another."""
    parts = []
    t = 0.0
    for freq, seconds, build in notes:
        if freq:
            parts.append((t, build(freq, seconds), 1.0))
        t += seconds
    return mix(t, parts)


def normalise(samples, peak):
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0.0:
        return samples
    return [s * peak / top for s in samples]


def note(name):
    """'A4' -> 440 Hz; 'C#5', 'Eb3' too."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


# ---- interface and game sounds ----

def click():
    return normalise(mix(0.05, [(0.0, tone(1800, 0.03, (1.0, 0.3), 0.001, 0.025), 1.0),
                                (0.0, noise_burst(0.015, 7, 0.0005, 0.012, 0.3), 0.4)]), 0.5)


def open_sound():
    return normalise(sequence([(note("C5"), 0.07, lambda f, s: tone(f, s, (1.0, 0.4, 0.1), 0.004, 0.04)),
                               (note("G5"), 0.12, lambda f, s: tone(f, s, (1.0, 0.4, 0.1), 0.004, 0.09))]), 0.5)


def close_sound():
    return normalise(sequence([(note("G5"), 0.07, lambda f, s: tone(f, s, (1.0, 0.4, 0.1), 0.004, 0.04)),
                               (note("C5"), 0.12, lambda f, s: tone(f, s, (1.0, 0.4, 0.1), 0.004, 0.09))]), 0.5)


def error_sound():
    buzz = lambda f, s: tone(f, s, (1.0, 0.0, 0.5, 0.0, 0.3), 0.005, 0.04)
    return normalise(sequence([(180.0, 0.12, buzz), (None, 0.04, None), (150.0, 0.18, buzz)]), 0.5)


def box_land():
    thud = tone(90, 0.22, (1.0, 0.3), 0.002, 0.15, glide=-0.4, decay=12.0)
    knock = noise_burst(0.06, 11, 0.001, 0.05, 0.85)
    return normalise(mix(0.24, [(0.0, thud, 1.0), (0.0, knock, 0.6)]), 0.6)


def box_open():
    pop = tone(400, 0.08, (1.0, 0.5), 0.001, 0.06, glide=1.0, decay=10.0)
    sparkle = sequence([(note("E6"), 0.06, lambda f, s: tone(f, s, (1.0, 0.2), 0.002, 0.05)),
                        (note("B6"), 0.06, lambda f, s: tone(f, s, (1.0, 0.2), 0.002, 0.05)),
                        (note("E7"), 0.12, lambda f, s: tone(f, s, (1.0,), 0.002, 0.11))])
    return normalise(mix(0.34, [(0.0, pop, 1.0), (0.08, sparkle, 0.5)]), 0.55)


def merge():
    bell = lambda f, s: tone(f, s, (1.0, 0.5, 0.25), 0.003, s * 0.8, decay=4.0)
    return normalise(sequence([(note("C5"), 0.08, bell), (note("E5"), 0.08, bell),
                               (note("G5"), 0.08, bell), (note("C6"), 0.3, bell)]), 0.55)


def coins():
    ping = lambda f, s: tone(f, s, (1.0, 0.0, 0.4, 0.0, 0.2), 0.001, s * 0.9, decay=9.0)
    parts = [(0.0, ping(2637.0, 0.25), 1.0), (0.07, ping(3136.0, 0.25), 0.8),
             (0.15, ping(2794.0, 0.3), 0.7), (0.24, ping(3520.0, 0.3), 0.6)]
    return normalise(mix(0.56, parts), 0.5)


def level_up():
    brass = lambda f, s: tone(f, s, (1.0, 0.6, 0.4, 0.2), 0.01, s * 0.5)
    melody = sequence([(note("G4"), 0.12, brass), (note("C5"), 0.12, brass), (note("E5"), 0.12, brass),
                       (note("G5"), 0.24, brass), (note("E5"), 0.12, brass), (note("G5"), 0.5, brass)])
    chord = mix(0.7, [(0.0, tone(note(n), 0.7, (1.0, 0.3), 0.02, 0.5), 0.3) for n in ("C4", "E4", "G4")])
    return normalise(mix(1.3, [(0.0, melody, 1.0), (0.6, chord, 1.0)]), 0.55)


def reward():
    chime = lambda f, s: tone(f, s, (1.0, 0.0, 0.3), 0.002, s * 0.9, decay=3.0)
    parts = [(0.0, chime(note("E5"), 0.8), 1.0), (0.1, chime(note("G#5"), 0.7), 0.8),
             (0.2, chime(note("B5"), 0.6), 0.7), (0.3, chime(note("E6"), 0.6), 0.6)]
    return normalise(mix(0.9, parts), 0.5)


def ship_send():
    gen = Noise(23)
    n = int(0.7 * RATE)
    out = []
    low = 0.0
    for i in range(n):
        # A whoosh: noise through a low pass that opens as the ship leaves.
        smooth = 0.97 - 0.5 * i / n
        low = low * smooth + gen.next() * (1.0 - smooth)
        out.append(low * envelope(i, n, 0.2, 0.35))
    horn = tone(220, 0.35, (1.0, 0.5, 0.3), 0.03, 0.2, glide=0.12)
    return normalise(mix(0.7, [(0.0, out, 1.0), (0.05, horn, 0.35)]), 0.5)


def ship_return():
    horn = lambda f, s: tone(f, s, (1.0, 0.6, 0.3, 0.1), 0.03, 0.12)
    blast = sequence([(note("A3"), 0.25, horn), (None, 0.06, None), (note("D4"), 0.45, horn)])
    splash = noise_burst(0.4, 31, 0.05, 0.3, 0.9)
    return normalise(mix(0.8, [(0.0, blast, 1.0), (0.35, splash, 0.4)]), 0.5)


# ---- the kids' edition ----

def kids_tap():
    """A soft wooden tap: a short low marimba note."""
    return normalise(tone(note("G4"), 0.16, (1.0, 0.0, 0.0, 0.25), 0.002, 0.12, decay=18.0), 0.5)


def kids_right():
    bell = lambda f, s: tone(f, s, (1.0, 0.4, 0.15), 0.003, s * 0.8, decay=5.0)
    return normalise(sequence([(note("G5"), 0.09, bell), (note("C6"), 0.26, bell)]), 0.5)


def kids_wrong():
    """A gentle falling boing, not a buzz: a mistake is no alarm for a small child."""
    return normalise(tone(330.0, 0.3, (1.0, 0.25), 0.01, 0.15, glide=-0.35, decay=3.0), 0.45)


def kids_victory():
    bell = lambda f, s: tone(f, s, (1.0, 0.5, 0.2), 0.004, s * 0.8, decay=2.5)
    melody = sequence([(note("C5"), 0.12, bell), (note("E5"), 0.12, bell), (note("G5"), 0.12, bell),
                       (note("C6"), 0.45, bell)])
    sparkle = mix(0.5, [(0.06 * i, tone(note(n), 0.2, (1.0,), 0.002, 0.18, decay=8.0), 0.4)
                        for i, n in enumerate(("E6", "G6", "C7", "G6", "E7"))])
    return normalise(mix(1.2, [(0.0, melody, 1.0), (0.5, sparkle, 0.6)]), 0.55)


def kids_pop():
    pop = tone(600, 0.07, (1.0, 0.3), 0.001, 0.05, glide=1.2, decay=14.0)
    return normalise(mix(0.1, [(0.0, pop, 1.0), (0.0, noise_burst(0.03, 41, 0.0005, 0.025, 0.5), 0.5)]), 0.5)


def kids_music():
    lead = lambda f, s: tone(f, s, (1.0, 0.0, 0.2), 0.01, s * 0.7, decay=2.5)
    low = lambda f, s: tone(f, s, (1.0, 0.25), 0.02, s * 0.5)
    melody = [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2),
              ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("F5", 1), ("E5", 1), ("D5", 2),
              ("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("D5", 1), ("B4", 2),
              ("C5", 1), ("D5", 1), ("E5", 1), ("D5", 1), ("C5", 2), (None, 2)]
    bass = [("C3", 2), ("G2", 2), ("F2", 2), ("G2", 2)]
    return piece(110, 8, melody, bass, lead, low, 0.35)  # 17.5 s


# ---- music loops ----

def piece(tempo, bars, melody, bass, lead, low, level):
    """melody and bass: lists of (note name or None, beats), repeated to fill the bars of 4/4."""
    beat = 60.0 / tempo
    seconds = bars * 4 * beat

    def voice(line, build, gain):
        parts = []
        t = 0.0
        while t < seconds - 1e-9:
            for name, beats in line:
                length = beats * beat
                if t + length > seconds + 1e-9:
                    break
                if name:
                    parts.append((t, build(note(name), length), gain))
                t += length
        return parts

    return normalise(mix(seconds, voice(melody, lead, 1.0) + voice(bass, low, 0.6)), level)


def menu_music():
    lead = lambda f, s: tone(f, s, (1.0, 0.35, 0.12), 0.02, s * 0.6, decay=1.5)
    low = lambda f, s: tone(f, s, (1.0, 0.2), 0.03, s * 0.5)
    melody = [("E5", 1), ("G5", 1), ("A5", 2), ("G5", 1), ("E5", 1), ("D5", 2),
              ("C5", 1), ("D5", 1), ("E5", 1), ("G5", 1), ("E5", 2), (None, 2),
              ("A5", 1), ("G5", 1), ("E5", 2), ("D5", 1), ("C5", 1), ("D5", 2),
              ("E5", 1), ("D5", 1), ("C5", 2), ("C5", 2), (None, 2)]
    bass = [("C3", 4), ("A2", 4), ("F2", 4), ("G2", 4)]
    return piece(96, 8, melody, bass, lead, low, 0.4)  # 20 s


def slow_music():
    lead = lambda f, s: tone(f, s, (1.0, 0.2), 0.08, s * 0.7, decay=0.8)
    low = lambda f, s: tone(f, s, (1.0, 0.15), 0.1, s * 0.6)
    melody = [("A4", 2), ("C5", 2), ("E5", 3), (None, 1), ("D5", 2), ("C5", 2), ("B4", 4),
              ("C5", 2), ("E5", 2), ("G5", 3), (None, 1), ("F5", 2), ("E5", 2), ("A4", 4)]
    bass = [("A2", 4), ("F2", 4), ("C3", 4), ("G2", 4)]
    return piece(100, 8, melody, bass, lead, low, 0.35)  # 19.2 s


def fast_music():
    lead = lambda f, s: tone(f, s, (1.0, 0.5, 0.25, 0.1), 0.005, s * 0.5, decay=3.0)
    low = lambda f, s: tone(f, s, (1.0, 0.4), 0.005, s * 0.4)
    melody = [("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 1),
              ("F5", 0.5), ("A5", 0.5), ("C6", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 0.5), ("C5", 1)]
    bass = [("C3", 1), ("C3", 1), ("G2", 1), ("G2", 1), ("F2", 1), ("F2", 1), ("G2", 1), ("G2", 1)]
    return piece(140, 6, melody, bass, lead, low, 0.4)  # 10.3 s


SOUNDS = {
    "UI/click.wav": click,
    "UI/open.wav": open_sound,
    "UI/close.wav": close_sound,
    "UI/error.wav": error_sound,
    "Game/box_land.wav": box_land,
    "Game/box_open.wav": box_open,
    "Game/merge.wav": merge,
    "Game/coins.wav": coins,
    "Game/level_up.wav": level_up,
    "Game/reward.wav": reward,
    "Game/ship_send.wav": ship_send,
    "Game/ship_return.wav": ship_return,
    "Music/menu.wav": menu_music,
    "Music/slow.wav": slow_music,
    "Music/fast.wav": fast_music,
    "Kids/tap.wav": kids_tap,
    "Kids/right.wav": kids_right,
    "Kids/wrong.wav": kids_wrong,
    "Kids/victory.wav": kids_victory,
    "Kids/pop.wav": kids_pop,
    "Music/kids.wav": kids_music,
}


def write(path, samples):
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767.0)))) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")
    for name, make in SOUNDS.items():
        samples = make()
        path = os.path.join(root, name)
        write(path, samples)
        print("%-22s %6.2f s" % (name, len(samples) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
