"""Check the encoded sounds as the game will hear them.

    check.py DECODED_DIR RENDERED_DIR

Both folders hold gunshot.wav, contemplative.wav and sumpthins_up.wav: the
MP3s decoded back to PCM, and what was fed to the encoder.  Prints length,
peak, RMS and loudness of each; for the loops also how large the step across
the loop point is next to the steps inside the music.  Exits non-zero when a
file clips, a loop does not decode to its full length, the loops differ in
loudness by more than 1 dB, a loop seam jumps, or the shot starts late.
"""

import os
import sys
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth as s  # noqa: E402

PEAK_LIMIT_DB = -1.0
LOOPS = ("contemplative", "sumpthins_up")


def read(path):
    with wave.open(path) as w:
        raw = w.readframes(w.getnframes())
        x = np.frombuffer(raw, "<i2").reshape(-1, w.getnchannels()).T / 32768.0
    return x


def db(v):
    return 20.0 * np.log10(max(v, 1e-12))


def seam(x):
    """Step across the loop point, as a multiple of the 99.9th percentile step."""
    steps = np.abs(np.diff(x, axis=1))
    typical = np.percentile(steps, 99.9)
    join = np.max(np.abs(x[:, 0] - x[:, -1]))
    return join / typical, join


def main(argv):
    decoded, rendered = argv[1], argv[2]
    failures = []
    lufs = {}
    for name in ("gunshot",) + LOOPS:
        x = read(os.path.join(decoded, name + ".wav"))
        ref = read(os.path.join(rendered, name + ".wav"))
        n = x.shape[1]
        pk = db(np.max(np.abs(x)))
        rms = db(np.sqrt(np.mean(x ** 2)))
        line = f"{name:14s} {n / s.SR:7.3f} s  peak {pk:6.2f} dBFS  RMS {rms:6.2f} dBFS"
        if pk >= PEAK_LIMIT_DB:
            failures.append(f"{name}: peak {pk:.2f} dBFS")
        if n != ref.shape[1]:
            failures.append(f"{name}: decodes to {n} samples, rendered {ref.shape[1]}")
        if name in LOOPS:
            lufs[name] = s.loudness(x, circular=True)
            ratio, join = seam(x)
            line += f"  {lufs[name]:6.2f} LUFS  seam step {join:.4f} ({ratio:.2f} x typical)"
            if ratio > 1.0:
                failures.append(f"{name}: the loop point jumps ({ratio:.2f} x)")
        else:
            onset = int(np.argmax(np.abs(x[0]) > 0.1))
            line += f"  reaches -20 dBFS after {onset} samples"
            if onset > 64:
                failures.append(f"{name}: starts {onset} samples late")
        print(line)
    if len(lufs) == 2:
        gap = abs(lufs[LOOPS[0]] - lufs[LOOPS[1]])
        print(f"loudness gap between the loops: {gap:.2f} dB")
        if gap > 1.0:
            failures.append(f"loops differ by {gap:.2f} dB")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
