"""The gunshot: a handgun fired in a street between brick walls.

Layers: the muzzle crack (a bright, very short burst), the blast (a falling
low thump under mid-range noise), and the street (a dark noise tail with two
slap-back echoes off the buildings).  It starts on its first sample and is
done in under half a second, so rapid shots do not smear into each other.
"""

import numpy as np

import synth as s

LENGTH_S = 0.48


def render(seed=1985):
    rng = np.random.default_rng(seed)
    n = int(LENGTH_S * s.SR)
    t = s.seconds(n)

    crack = s.spectral(s.noise(rng, n), s.highpass(1500, 1)) * np.exp(-t / 0.004)
    snap = s.spectral(s.noise(rng, n), s.bandpass(700, 6000, 1)) * np.exp(-t / 0.026)

    f = 48.0 + 130.0 * np.exp(-t / 0.012)
    thump = np.sin(s.phase_of(f)) * np.exp(-t / 0.032)
    blast = s.spectral(s.noise(rng, n), s.lowpass(1800, 2)) * np.exp(-t / 0.06)

    tail_src = s.spectral(s.noise(rng, n), s.bandpass(150, 2600, 1))
    tail = tail_src * (1.0 - np.exp(-t / 0.012)) * np.exp(-t / 0.14)

    dry = 1.4 * crack + 1.2 * snap + 0.8 * thump + 1.0 * blast + 0.45 * tail
    dry = s.saturate(dry * 1.7, 1.8)

    x = dry.copy()
    # Slap-back from the walls on either side: later, darker, quieter.
    dark = s.spectral(dry, s.lowpass(2200, 1))
    for delay, gain in ((0.072, 0.22), (0.131, 0.14), (0.205, 0.07)):
        start = int(delay * s.SR)
        x[start:] += gain * dark[: n - start]
    x = x * s.release_tail(n, LENGTH_S * 0.72, 0.05)
    # Keep it inside the band an MP3 carries, so the encoder does not
    # overshoot; start from silence within a quarter of a millisecond and hit
    # at once; set the true (inter-sample) peak 3 dB under full scale, leaving
    # room for shots that overlap.
    x = s.spectral(x, s.lowpass(15000, 4))
    x[:12] *= np.linspace(0.0, 1.0, 12)
    x = x / s.true_peak(x) * 10 ** (-3.0 / 20.0)
    return x
