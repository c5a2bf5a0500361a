"""The seven sounds, built from filtered noise (paper) and decaying sines (wood, metal)."""

import io
import random
import struct
import wave
from math import exp, pi, sin

RATE = 22050
FULL_SCALE = 32767

# Partials as (multiple of the pitch, strength).
WOOD = ((1, 1), (2.3, 0.3))
MALLET = ((1, 1), (2, 0.18), (4, 0.06))
METAL = ((1, 1), (2.01, 0.3), (2.76, 0.2))


def times(seconds):
    return [step / RATE for step in range(int(seconds * RATE))]


def envelope(time, attack, decay):
    return min(1, time / attack) * exp(-max(0, time - attack) / decay)


def paper(seed, pitch, attack, decay):
    """Noise through a broad band-pass filter around `pitch`."""
    source, tuning = random.Random(seed), 2 * sin(pi * pitch / RATE)
    low = band = smooth = 0.0
    samples = []
    for time in times(attack + 7 * decay):
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - band)
        smooth += 0.6 * (band - smooth)
        samples.append(smooth * envelope(time, attack, decay))
    return samples


def strike(pitch, decay, partials):
    """A struck note; its higher partials die sooner."""
    return [sum(strength * sin(2 * pi * pitch * multiple * time)
                * envelope(time, 0.002, decay / multiple) for multiple, strength in partials)
            for time in times(7 * decay)]


def mixed(*voices):
    """Adds up voices given as (start in seconds, gain, samples)."""
    total = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in voices)
    for start, gain, samples in voices:
        for position, sample in enumerate(samples, int(start * RATE)):
            total[position] += gain * sample
    return total


def card(seed, pitch):
    """A short slide, then the card lands on the cloth."""
    return mixed((0, 0.35, paper(seed, pitch, 0.04, 0.02)),
                 (0.05, 1, paper(seed + 10, pitch * 0.75, 0.002, 0.014)),
                 (0.05, 0.22, strike(pitch / 12, 0.018, WOOD)))


def shuffle():
    flicks = 16
    return mixed(*((0.05 * flick - 0.0007 * flick ** 2, 0.4 + 0.6 * sin(pi * flick / flicks),
                    paper(flick, 1700 + 50 * flick, 0.003, 0.011)) for flick in range(flicks)),
                 (0.56, 0.4, paper(flicks, 1300, 0.04, 0.03)))


def trick():
    return mixed((0, 1, paper(7, 1400, 0.11, 0.05)), (0.08, 0.1, strike(587.3, 0.07, MALLET)),
                 (0.16, 0.12, strike(880, 0.08, MALLET)))


def coins():
    chord = (784, 987.8, 1174.7, 1568)
    clinks = (2349, 3136, 2637, 3520, 3136)
    return mixed(*((0.09 * step, 1, strike(pitch, 0.16, MALLET)) for step, pitch in enumerate(chord)),
                 *((0.3 + 0.07 * step, 0.35, strike(pitch, 0.05, METAL))
                   for step, pitch in enumerate(clinks)))


def tile():
    """Counters clicking into a pile as the balance goes up."""
    return mixed(*((0.065 * step, 1 - 0.1 * step, strike(1250 + 110 * step, 0.016, WOOD))
                   for step in range(5)), (0.33, 0.6, strike(2093, 0.07, METAL)))


def wav(samples, peak):
    gain = peak * FULL_SCALE / max(map(abs, samples))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))
    return data.getvalue()


def files():
    for number, pitch in enumerate((2000, 2350, 1750), 1):
        yield f"sounds/card_{number}.wav", wav(card(number, pitch), 0.65)
    yield "sounds/shuffle.wav", wav(shuffle(), 0.55)
    yield "sounds/trick.wav", wav(trick(), 0.4)
    yield "sounds/coins.wav", wav(coins(), 0.55)
    yield "sounds/tile.wav", wav(tile(), 0.4)
