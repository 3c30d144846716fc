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


CLIPS = {"victory_2": victory, "CashCounter": cash_counter, "Cash_Appear": cash_appear, "PopUp": pop_up,
         "Music": music}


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
