#!/usr/bin/env python3
"""Writes Glass.wav: the banners' chime, a struck glass made of three decaying partials.

Run from this folder to make the file again: python3 make-glass-sound.py
"""
import math
import struct
import wave

RATE = 22050
SECONDS = 0.7
# (frequency in Hz, loudness, decay per second): a bright fundamental with two inharmonic
# overtones that fade faster, as a glass does.
PARTIALS = [(1760.0, 0.55, 6.0), (2793.8, 0.25, 9.0), (4186.0, 0.12, 14.0)]

frames = bytearray()
for n in range(int(RATE * SECONDS)):
    t = n / RATE
    attack = min(1.0, t / 0.004)  # 4 ms onset, so the start does not click
    sample = sum(level * math.exp(-decay * t) * math.sin(2 * math.pi * freq * t) for freq, level, decay in PARTIALS)
    frames += struct.pack("<h", int(max(-1.0, min(1.0, sample * attack * 0.8)) * 32767))

with wave.open("Glass.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(bytes(frames))
