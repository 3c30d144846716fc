#!/usr/bin/env python3
"""Synthesises the game's sound effects as 16-bit mono WAV files (deterministic: same bytes on every run).

Usage: scripts/synth_sounds.py [OUTPUT_DIR]   (default: content/sounds/AudioClip next to this script's repo)
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(freq, seconds, volume=0.5, attack=0.005, decay=8.0, sweep=0.0, harmonics=(1.0,)):
    """A sine voice (with optional overtones) that starts fast and dies away exponentially."""
    samples = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = freq * (1.0 + sweep * t)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics)) / sum(harmonics)
        samples.append(volume * env * value)
    return samples


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*tracks):
    """Tracks as (start seconds, samples), summed."""
    length = max(int(start * RATE) + len(s) for start, s in tracks)
    out = [0.0] * length
    for start, s in tracks:
        offset = int(start * RATE)
        for i, v in enumerate(s):
            out[offset + i] += v
    return out


def victory():
    # A rising major arpeggio and a held chord.
    notes = [523.25, 659.25, 783.99, 1046.5]
    tracks = [(0.11 * i, tone(f, 0.3, 0.35, decay=6, harmonics=(1, 0.4, 0.2))) for i, f in enumerate(notes)]
    chord = [(0.45, tone(f, 0.8, 0.22, decay=3, harmonics=(1, 0.3))) for f in (523.25, 659.25, 783.99)]
    return mix(*tracks, *chord)


def cash_counter():
    # A bright coin tick.
    return mix((0, tone(2093.0, 0.08, 0.45, attack=0.001, decay=45, harmonics=(1, 0.5))),
               (0.015, tone(2637.0, 0.07, 0.3, attack=0.001, decay=50)))


def cash_appear():
    # A short shimmer of three high bells.
    return mix(*[(0.05 * i, tone(f, 0.35, 0.3, attack=0.002, decay=12, harmonics=(1, 0.6, 0.25)))
                 for i, f in enumerate((1567.98, 1975.53, 2349.32))])


def pop_up():
    # A soft pop that slides upwards.
    return tone(420.0, 0.12, 0.55, attack=0.002, decay=30, sweep=9.0, harmonics=(1, 0.3))


def music():
    # A light looping tune: eight bars of a plucked melody over a bass and soft chords, 112 beats a minute. Every
    # voice dies away within its bar, so the loop joins without a click.
    beat = 60.0 / 112
    chords = [(261.63, 329.63, 392.0), (220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66)] * 2
    melody = [659.25, 783.99, 880.0, 783.99, 659.25, 587.33, 523.25, 587.33,
              659.25, 659.25, 587.33, 523.25, 440.0, 523.25, 587.33, 392.0,
              523.25, 587.33, 659.25, 698.46, 659.25, 587.33, 523.25, 493.88,
              523.25, 659.25, 783.99, 659.25, 587.33, 523.25, 493.88, 523.25]
    tracks = []
    for bar, chord in enumerate(chords):
        start = bar * 4 * beat
        tracks.append((start, tone(chord[0] / 2, 3.5 * beat, 0.28, attack=0.01, decay=1.6, harmonics=(1, 0.5, 0.2))))
        for k in range(2):
            tracks += [(start + (1 + 2 * k) * beat, tone(f, 0.9 * beat, 0.06, attack=0.01, decay=4, harmonics=(1, 0.3)))
                       for f in chord]
    for i, f in enumerate(melody):
        tracks.append((i * beat, tone(f, 0.95 * beat, 0.18, attack=0.004, decay=5, harmonics=(1, 0.45, 0.15))))
    out = mix(*tracks)
    return out[:int(len(chords) * 4 * beat * RATE)]


def music_b():
    # The second tune, played after the first: a brighter B section in G at 120 beats a minute, with a walking bass
    # and off-beat chords, so the music changes every loop instead of repeating one phrase.
    beat = 60.0 / 120
    chords = [(196.0, 246.94, 293.66), (164.81, 196.0, 246.94), (130.81, 164.81, 196.0), (146.83, 185.0, 220.0),
              (196.0, 246.94, 293.66), (130.81, 164.81, 196.0), (146.83, 185.0, 220.0), (196.0, 246.94, 293.66)]
    melody = [587.33, 493.88, 587.33, 659.25, 587.33, 493.88, 440.0, 493.88,
              392.0, 440.0, 493.88, 587.33, 659.25, 587.33, 493.88, 440.0,
              523.25, 493.88, 440.0, 392.0, 440.0, 493.88, 523.25, 587.33,
              659.25, 739.99, 783.99, 739.99, 659.25, 587.33, 493.88, 392.0]
    tracks = []
    for bar, chord in enumerate(chords):
        start = bar * 4 * beat
        for k, f in enumerate((chord[0] / 2, chord[1] / 2, chord[2] / 2, chord[1] / 2)):
            tracks.append((start + k * beat, tone(f, 0.9 * beat, 0.22, attack=0.01, decay=3, harmonics=(1, 0.5, 0.2))))
        for k in range(4):
            tracks += [(start + (k + 0.5) * beat, tone(f, 0.4 * beat, 0.05, attack=0.005, decay=9, harmonics=(1, 0.3)))
                       for f in chord]
    for i, f in enumerate(melody):
        tracks.append((i * beat, tone(f, 0.95 * beat, 0.17, attack=0.004, decay=4, harmonics=(1, 0.6, 0.2, 0.1))))
    out = mix(*tracks)
    return out[:int(len(chords) * 4 * beat * RATE)]


def cash_step(step):
    # A coin pick-up; each step of a streak is a whole tone higher, so quick pick-ups climb.
    def make():
        f = 1046.5 * 2 ** (2 * step / 12)
        return mix((0, tone(f, 0.09, 0.45, attack=0.001, decay=40, harmonics=(1, 0.5))),
                   (0.02, tone(f * 1.5, 0.08, 0.3, attack=0.001, decay=45)))
    return make


def coin_paid():
    # A low metallic clink: a coin dropped into a pay zone.
    return mix((0, tone(1318.5, 0.07, 0.35, attack=0.001, decay=55, harmonics=(1, 0.7, 0.4))),
               (0.0, tone(659.25, 0.06, 0.2, attack=0.001, decay=60)))


def unit_paid():
    # A soft wooden knock: a recruiter or a guard taken by a zone.
    return tone(196.0, 0.12, 0.6, attack=0.002, decay=35, sweep=-2.0, harmonics=(1, 0.6, 0.3))


def hire():
    # Two quick rising notes: someone joins.
    return mix((0, tone(587.33, 0.12, 0.4, attack=0.003, decay=18, harmonics=(1, 0.4))),
               (0.08, tone(880.0, 0.18, 0.4, attack=0.003, decay=14, harmonics=(1, 0.4))))


def elimination():
    # A short falling buzz.
    return tone(330.0, 0.25, 0.5, attack=0.003, decay=10, sweep=-2.5, harmonics=(1, 0.8, 0.6, 0.4))


def bus_arrive():
    # A two-tone horn.
    return mix((0, tone(349.23, 0.16, 0.3, attack=0.01, decay=6, harmonics=(1, 0.7, 0.5, 0.3))),
               (0, tone(440.0, 0.16, 0.25, attack=0.01, decay=6, harmonics=(1, 0.7, 0.5))),
               (0.2, tone(349.23, 0.22, 0.3, attack=0.01, decay=6, harmonics=(1, 0.7, 0.5, 0.3))),
               (0.2, tone(440.0, 0.22, 0.25, attack=0.01, decay=6, harmonics=(1, 0.7, 0.5))))


def port_open():
    # A bright fifth and octave: a part of the port is done.
    return mix(*[(0.07 * i, tone(f, 0.45, 0.3, attack=0.003, decay=7, harmonics=(1, 0.4, 0.2)))
                 for i, f in enumerate((523.25, 783.99, 1046.5))])


def sail():
    # A ship's horn, low and long, with a gentle swell.
    return mix((0, tone(146.83, 0.9, 0.5, attack=0.08, decay=2.2, harmonics=(1, 0.8, 0.5, 0.3))),
               (0, tone(220.0, 0.9, 0.25, attack=0.08, decay=2.4, harmonics=(1, 0.5))))


def island_cleared():
    # A fanfare: three rising chords.
    tracks = []
    for i, chord in enumerate(((392.0, 493.88, 587.33), (440.0, 554.37, 659.25), (523.25, 659.25, 783.99))):
        length = 0.7 if i == 2 else 0.2
        tracks += [(0.16 * i, tone(f, length, 0.2, attack=0.004, decay=4 if i == 2 else 12, harmonics=(1, 0.5, 0.25)))
                   for f in chord]
    return mix(*tracks)


CLIPS = {"victory_2": victory, "CashCounter": cash_counter, "Cash_Appear": cash_appear, "PopUp": pop_up,
         "Music": music, "Music2": music_b, "CoinPaid": coin_paid, "UnitPaid": unit_paid, "Hire": hire,
         "Elimination": elimination, "BusArrive": bus_arrive, "PortOpen": port_open, "Sail": sail,
         "IslandCleared": island_cleared, **{f"Cash{k + 1}": cash_step(k) for k in range(8)}}


def write(path, samples):
    peak = max(1.0, max(abs(v) for v in samples))
    frames = b"".join(struct.pack("<h", int(32767 * v / peak)) for v in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/sounds/AudioClip"
    out.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        samples = make() + silence(0.01)
        write(out / f"{name}.wav", samples)
        print(f"{out / name}.wav  {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
