#!/usr/bin/env python3
"""Makes the WAV files under assets/sounds/ that the programs play.

Tones, buzzers, drums and noises are synthesised here; spoken words come from espeak-ng.
Every file is 16-bit mono at 22050 Hz and short. The output is committed, so the build does not
need this script; run it again only to change a sound:

    python3 tools/make_sounds.py [output folder, default assets/sounds]
"""
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050
PEAK = 0.8  # about -2 dB below full scale


def seconds(n):
    return int(n * RATE)


def silence(duration):
    return [0.0] * seconds(duration)


def tone(freq, duration, shape="sine", attack=0.005, decay=None, harmonics=None):
    """One note. decay: time constant of an exponential fall; harmonics: relative strengths."""
    out = []
    n = seconds(duration)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        phase += 2 * math.pi * f / RATE
        if shape == "saw":
            v = 2 * ((phase / (2 * math.pi)) % 1.0) - 1
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        else:
            v = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics or [1.0]))
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        out.append(v * env)
    return out


def noise(duration, seed, decay=None, attack=0.001):
    rnd = random.Random(seed)
    out = []
    for i in range(seconds(duration)):
        t = i / RATE
        env = min(1.0, t / attack)
        if decay:
            env *= math.exp(-t / decay)
        out.append(rnd.uniform(-1, 1) * env)
    return out


def bandpass(samples, centre, q=4.0):
    """A resonant two-pole band-pass; centre may change with time."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        f = centre(i / RATE) if callable(centre) else centre
        w = 2 * math.pi * f / RATE
        alpha = math.sin(w) / (2 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    out = [0.0] * length
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def scale(samples, gain):
    return [v * gain for v in samples]


def envelope(samples, fade_in=0.003, fade_out=0.01):
    """Short fades at both ends so that no sound starts or stops with a click."""
    n = len(samples)
    a, b = seconds(fade_in), seconds(fade_out)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def normalise(samples, peak=PEAK):
    top = max((abs(v) for v in samples), default=0.0)
    return samples if top == 0 else [v * peak / top for v in samples]


def write(path, samples):
    samples = normalise(envelope(samples))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for v in samples:
        frames += int(max(-1.0, min(1.0, v)) * 32767).to_bytes(2, "little", signed=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def note(name):
    """Equal-tempered frequency of a note such as "C5" or "G4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    return 440.0 * 2 ** ((steps[name[0]] + 12 * (int(name[1]) - 4)) / 12)


# --- the sounds -------------------------------------------------------------------------------

def click():
    return mix(tone(1800, 0.03, attack=0.0005, decay=0.004), scale(noise(0.01, 1, decay=0.002), 0.3))


def click2():
    return mix(tone(3200, 0.025, attack=0.0005, decay=0.003), scale(noise(0.008, 2, decay=0.0015), 0.2))


def jump():
    # A rising "bloop": the seat went up.
    return tone(lambda t: 350 + 3200 * t, 0.25, harmonics=[1.0, 0.0, 0.3], decay=0.2)


def time_expired():
    # The game-show horn: a buzzy chord held for most of a second.
    horn = mix(tone(155, 0.85, "saw", attack=0.01), scale(tone(233, 0.85, "saw", attack=0.01), 0.6))
    return bandpass(horn, 900, q=0.7)


def buzz():
    return bandpass(tone(120, 0.45, "square", attack=0.005), 600, q=0.8)


def bongo(freq, seed):
    body = tone(lambda t: freq * (1 + 0.4 * math.exp(-t / 0.01)), 0.16, attack=0.0005, decay=0.05)
    slap = scale(bandpass(noise(0.02, seed, decay=0.004), 2500, q=1.5), 0.5)
    return mix(body, slap)


def bongos():
    hits = [(360, 0.0), (270, 0.13), (360, 0.26), (360, 0.33), (270, 0.45)]
    return mix(*[silence(at) + bongo(f, i) for i, (f, at) in enumerate(hits)])


def alert():
    out = []
    for k in range(4):
        out += tone(988 if k % 2 == 0 else 740, 0.11, harmonics=[1.0, 0.3, 0.15])
        out += silence(0.02)
    return out


def fanfare():
    def brass(freq, duration):
        return tone(freq, duration, attack=0.02, harmonics=[1.0, 0.6, 0.4, 0.25, 0.15])

    out = []
    for n, d in [("G4", 0.12), ("C5", 0.12), ("E5", 0.12), ("G5", 0.2), ("E5", 0.1)]:
        out += brass(note(n), d) + silence(0.015)
    return out + brass(note("G5"), 0.55)


def you_stink():
    return speak("You stink!", pitch=30)


def cash_register():
    drawer = bandpass(noise(0.06, 3, decay=0.02), 1500, q=1.2)
    bell = mix(*[scale(tone(f, 0.7, attack=0.001, decay=d), a)
                 for f, d, a in [(2093, 0.25, 1.0), (2637, 0.18, 0.6), (4186, 0.12, 0.4), (5274, 0.08, 0.25)]])
    return mix(drawer, silence(0.07) + bell)


def whiff():
    # A swing and a miss: a swoosh of air that rises and falls.
    air = noise(0.35, 4, attack=0.001)
    swoosh = bandpass(air, lambda t: 500 + 2200 * math.sin(math.pi * t / 0.35), q=2.5)
    return [v * math.sin(math.pi * i / len(swoosh)) ** 2 for i, v in enumerate(swoosh)]


def exit_stage_left():
    # A slide whistle falling away.
    return tone(lambda t: 1600 * math.exp(-t * 2.2) + 250 + 15 * math.sin(2 * math.pi * 6 * t), 0.8,
                harmonics=[1.0, 0.1], attack=0.02)


def goodbye():
    return speak("Goodbye!")


def cricket():
    out = []
    for _ in range(3):
        for _ in range(4):
            out += tone(4400, 0.018, attack=0.002, decay=0.008) + silence(0.012)
        out += silence(0.16)
    return out


def houston():
    return speak("Houston, we have a problem.")


def denied():
    # Two falling tones: no.
    first = tone(lambda t: 311 - 20 * t, 0.22, "saw", attack=0.01)
    second = tone(lambda t: 233 - 30 * t, 0.45, "saw", attack=0.01)
    return bandpass(first + silence(0.04) + second, 800, q=0.8)


def shutter():
    blade = lambda seed: bandpass(noise(0.02, seed, decay=0.004), 3500, q=1.0)
    return blade(5) + silence(0.07) + scale(blade(6), 0.7)


def welcome():
    return speak("Welcome!")


# --- speech -----------------------------------------------------------------------------------

def speak(text, pitch=50, speed=150):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "speech.wav")
        subprocess.run(["espeak-ng", "-v", "en-us", "-p", str(pitch), "-s", str(speed), "-w", path, text],
                       check=True)
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2 or w.getnchannels() != 1:
                raise SystemExit("espeak-ng gave an unexpected format")
            rate = w.getframerate()
            raw = w.readframes(w.getnframes())
    samples = [int.from_bytes(raw[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(raw), 2)]
    if rate != RATE:
        samples = [samples[int(i * rate / RATE)] for i in range(int(len(samples) * RATE / rate))]
    return trim(samples)


def trim(samples, threshold=0.01):
    loud = [i for i, v in enumerate(samples) if abs(v) > threshold]
    if not loud:
        return samples
    margin = seconds(0.01)
    return samples[max(0, loud[0] - margin):loud[-1] + margin]


SOUNDS = {
    "click.wav": click,
    "click2.wav": click2,
    "jump.wav": jump,
    "time_expired.wav": time_expired,
    "buzz.wav": buzz,
    "bongos.wav": bongos,
    "alert.wav": alert,
    "fanfare.wav": fanfare,
    "youstink.wav": you_stink,
    "cash_register.wav": cash_register,
    "whiff.wav": whiff,
    "exit_stage_left.wav": exit_stage_left,
    "goodbye.wav": goodbye,
    "cricket.wav": cricket,
    "housten_we_have_a_problem.wav": houston,
    "denied.wav": denied,
    "shutter.wav": shutter,
    "welcome.wav": welcome,
    "pads/one.wav": lambda: speak("One"),
    "pads/two.wav": lambda: speak("Two"),
    "pads/three.wav": lambda: speak("Three"),
    "pads/four.wav": lambda: speak("Four"),
    "pads/five.wav": lambda: speak("Five"),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    for name, make in SOUNDS.items():
        write(os.path.join(target, name), make())


if __name__ == "__main__":
    main()
