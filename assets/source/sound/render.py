"""Render the game's sounds to 16-bit WAV files.

    render.py OUTDIR [NAME ...]

NAME is one of gunshot, contemplative, sumpthins_up (all of them by default).
The output only depends on the sources: every random choice is seeded.
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import synth as s  # noqa: E402

# The two loops are mastered to the same loudness; the shot peaks high.
LOOP_LUFS = -15.0
LOOP_CEILING_DB = -2.2


def gunshot():
    import gunshot as g
    return g.render(), True


def contemplative():
    import contemplative as c
    return s.master(c.render(), LOOP_LUFS, LOOP_CEILING_DB), False


def sumpthins_up():
    import sumpthins_up as u
    return s.master(u.render(), LOOP_LUFS, LOOP_CEILING_DB), False


SOUNDS = {
    "gunshot": gunshot,
    "contemplative": contemplative,
    "sumpthins_up": sumpthins_up,
}


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    outdir = argv[1]
    names = argv[2:] or list(SOUNDS)
    for name in names:
        x, mono = SOUNDS[name]()
        path = os.path.join(outdir, name + ".wav")
        s.write_wav(path, x, np.random.default_rng(7), mono=mono)
        print(f"{name}: {x.shape[-1] / s.SR:.3f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
