"""What the pieces share: note names, chord spelling and humanised playing."""

import numpy as np

import synth as s

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'C4' is 60, 'F#3' 54, 'Bb1' 34."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + _STEPS[letter] + shift


def notes(names):
    return [note(n) for n in names.split()]


class Player:
    """Places a score's notes into a loop with a little human looseness."""

    def __init__(self, clock, loop, rng, timing_s=0.006, velocity=0.08):
        self.clock = clock
        self.loop = loop
        self.rng = rng
        self.timing_s = timing_s
        self.velocity = velocity

    def start(self, beat, loose=1.0):
        # The downbeat that opens the piece lands exactly on its first sample.
        exact = beat == 0 or not self.timing_s
        jitter = 0.0 if exact else self.rng.normal(0.0, self.timing_s * loose)
        return self.clock.sample(beat, jitter)

    def vel(self, v):
        return float(np.clip(v * (1.0 + self.rng.normal(0.0, self.velocity)), 0.05, 1.0))

    def length(self, beat, beats):
        """Sounding length in seconds of a note from beat lasting beats."""
        a = self.clock.swung(beat)
        b = self.clock.swung(beat + beats)
        return max(0.03, self.clock.secs(b - a))

    def play(self, beat, sig, pan=0.0, gain=1.0, loose=1.0):
        self.loop.add(sig, self.start(beat, loose), pan=pan, gain=gain)

    def strum(self, beat, midi_notes, make, spread_s=0.012, pans=None, gain=1.0):
        """A chord with its notes spread out low to high."""
        base = self.start(beat)
        for i, m in enumerate(sorted(midi_notes)):
            pan = 0.0 if pans is None else pans[i % len(pans)]
            offset = int(i * spread_s * s.SR)
            self.loop.add(make(s.midi_hz(m)), base + offset, pan=pan, gain=gain)
