"""The map music: a slow, swung piece in C major for planning the next move.

84 beats a minute, twenty bars, about 57 seconds, then round again.

    bars  1-4   intro   tine piano and bass, brushed rim and hats, vibes
    bars  5-8   A       the flute states the tune over IV-iii-ii-I
    bars  9-12  A'      it answers, higher, and turns towards A minor
    bars 13-16  B       walking bass, snare, the tune climbs into G
    bars 17-20  B'      borrowed minor iv, a ii-V, and home to the intro

The intro's first chord is IV (F), so the last bar is a ii-V into F: the
loop sounds like one more turn of the tune, not like a restart.
"""

import numpy as np

import synth as s
from music import Player, note, notes

BPM = 84
SWING = 0.6
BARS = 20

# Chord name -> (bass root, tine-piano voicing)
CHORDS = {
    "Fmaj9": ("F2", "A3 C4 E4 G4"),
    "Em7": ("E2", "G3 B3 D4 E4"),
    "Dm9": ("D2", "F3 A3 C4 E4"),
    "Cmaj9": ("C2", "E3 G3 B3 D4"),
    "C9": ("C2", "E3 Bb3 D4 G4"),
    "Bm7b5": ("B1", "F3 A3 B3 D4"),
    "E7b9": ("E2", "G#3 B3 D4 F4"),
    "Am9": ("A1", "G3 B3 C4 E4"),
    "D9": ("D2", "F#3 A3 C4 E4"),
    "Gmaj9": ("G2", "F#3 A3 B3 D4"),
    "Gm9": ("G2", "F3 A3 Bb3 D4"),
    "Fm9": ("F2", "G3 Ab3 C4 Eb4"),
    "Bb13": ("Bb1", "Ab3 C4 D4 G4"),
    "A13b9": ("A1", "G3 Bb3 C#4 F#4"),
}

# One entry per bar: the chords, each for the beats given.
HARMONY = [
    [("Fmaj9", 4)], [("Em7", 4)], [("Dm9", 4)], [("Cmaj9", 2), ("C9", 2)],
    [("Fmaj9", 4)], [("Em7", 4)], [("Dm9", 4)], [("Cmaj9", 2), ("C9", 2)],
    [("Fmaj9", 4)], [("Em7", 4)], [("Dm9", 4)], [("Bm7b5", 2), ("E7b9", 2)],
    [("Am9", 4)], [("D9", 4)], [("Gmaj9", 4)], [("Gm9", 2), ("C9", 2)],
    [("Fmaj9", 4)], [("Fm9", 2), ("Bb13", 2)], [("Em7", 2), ("A13b9", 2)], [("Dm9", 2), ("C9", 2)],
]

SECTIONS = ["intro"] * 4 + ["A"] * 4 + ["A2"] * 4 + ["B"] * 4 + ["B2"] * 4

# The tune, bar by bar: (beat in the bar, note, beats).
TUNE = {
    5: "0.5 C5 .5 | 1 E5 .5 | 1.5 G5 1.5 | 3 A5 .5 | 3.5 G5 .5",
    6: "0 E5 1.5 | 1.5 D5 .5 | 2 B4 1",
    7: "0.5 A4 .5 | 1 C5 .5 | 1.5 D5 .5 | 2 F5 1 | 3 E5 .5 | 3.5 D5 .5",
    8: "0 E5 2 | 3 G4 .5 | 3.5 Bb4 .5",
    9: "0.5 C5 .5 | 1 E5 .5 | 1.5 G5 .5 | 2 C6 1.5 | 3.5 B5 .5",
    10: "0 G5 1 | 1 E5 .5 | 1.5 D5 .5 | 2 E5 1.5 | 3.5 G5 .5",
    11: "0 F5 1 | 1 E5 .5 | 1.5 D5 .5 | 2 C5 1 | 3 A4 1",
    12: "0 B4 1 | 1 D5 .5 | 1.5 F5 .5 | 2 E5 .5 | 2.5 G#5 1 | 3.5 B5 .5",
    13: "0 C6 1.5 | 1.5 B5 .5 | 2 A5 .5 | 2.5 G5 .5 | 3 E5 1",
    14: "0 F#5 1 | 1 A5 .5 | 1.5 C6 1 | 2.5 B5 .5 | 3 A5 1",
    15: "0 B5 2.5 | 2.5 A5 .5 | 3 F#5 .5 | 3.5 D5 .5",
    16: "0 F5 1 | 1 Bb5 .5 | 1.5 A5 .5 | 2 G5 1 | 3 E5 1",
    17: "0 A5 1.5 | 1.5 G5 .5 | 2 E5 1 | 3 C5 .5 | 3.5 D5 .5",
    18: "0 Ab5 1 | 1 G5 .5 | 1.5 F5 .5 | 2 G5 1 | 3 F5 .5 | 3.5 D5 .5",
    19: "0 E5 1.5 | 1.5 G5 .5 | 2 C#5 .5 | 2.5 E5 .5 | 3 G5 1",
    20: "0 F5 1 | 1 E5 .5 | 1.5 D5 .5 | 2 E5 1.5",
}

# A few vibes notes answer each other in the intro.
INTRO_VIBES = {
    2: "2.5 B4 .5 | 3 D5 1",
    4: "2.5 E5 .5 | 3 G5 1",
}


def parse_bar(text):
    out = []
    for item in text.split("|"):
        beat, name, beats = item.split()
        out.append((float(beat), note(name), float(beats)))
    return out


def chord_spans():
    """(bar, beat in bar, beats, chord name, next chord name) for every chord."""
    flat = []
    for bar, chords in enumerate(HARMONY, start=1):
        at = 0.0
        for name, beats in chords:
            flat.append((bar, at, beats, name))
            at += beats
    spans = []
    for i, (bar, at, beats, name) in enumerate(flat):
        spans.append((bar, at, beats, name, flat[(i + 1) % len(flat)][3]))
    return spans


def bar_beat(bar, beat):
    return (bar - 1) * 4 + beat


def render(seed=84, stems=None):
    rng = np.random.default_rng(seed)
    clock = s.Clock(BPM, SWING)
    n = int(round(BARS * 4 * clock.beat_samples))

    keys, bass, lead, vib, kit, hats = (s.Loop(n) for _ in range(6))
    p_keys = Player(clock, keys, rng, 0.008, 0.06)
    p_bass = Player(clock, bass, rng, 0.005, 0.06)
    p_lead = Player(clock, lead, rng, 0.01, 0.07)
    p_vib = Player(clock, vib, rng, 0.006, 0.06)
    p_kit = Player(clock, kit, rng, 0.004, 0.08)
    p_hat = Player(clock, hats, rng, 0.004, 0.12)

    # ---- tine piano: the chords, comped differently in each section
    for bar, at, beats, name, _ in chord_spans():
        section = SECTIONS[bar - 1]
        voicing = notes(CHORDS[name][1])
        start = bar_beat(bar, at)
        if section == "intro":
            hits = [(0.0, beats - 0.1, 0.72)]
        elif section == "A":
            hits = [(0.0, beats * 0.6, 0.6), (beats - 1.5, 1.3, 0.45)]
        elif section == "A2":
            hits = [(0.0, 0.9, 0.6), (1.5, 0.45, 0.4)] + ([(2.5, 1.3, 0.5)] if beats == 4 else [])
        else:
            hits = [(0.0, beats - 0.6, 0.6)] + ([(2.5, 1.3, 0.45)] if beats == 4 else [])
        for off, dur, v in hits:
            length = p_keys.length(start + off, dur)
            vel = p_keys.vel(v)
            p_keys.strum(start + off, voicing,
                         lambda f, length=length, vel=vel: s.electric_piano(f, length, vel),
                         spread_s=0.018 if section == "intro" else 0.01,
                         pans=(-0.35, -0.1, 0.1, 0.35))

    # ---- bass: long roots in the intro, a lazy pattern, then walking in B
    for bar, at, beats, name, nxt in chord_spans():
        section = SECTIONS[bar - 1]
        root = note(CHORDS[name][0])
        target = note(CHORDS[nxt][0])
        approach = target - 1 if target - 1 != root else target + 1
        start = bar_beat(bar, at)
        fifth = root + 7
        if section == "intro":
            line = [(0.0, root, beats - 0.6, 0.85)]
            if beats == 4:
                line.append((3.5, approach, 0.45, 0.6))
        elif section in ("A", "A2"):
            if beats == 4:
                line = [(0.0, root, 1.4, 0.9), (1.5, root, 0.4, 0.55), (2.5, fifth, 0.9, 0.75),
                        (3.5, approach, 0.45, 0.65)]
                if section == "A2":
                    line[2] = (2.5, root + 12, 0.9, 0.7)
            else:
                line = [(0.0, root, 1.4, 0.9), (1.5, approach, 0.45, 0.6)]
        else:
            third = root + (3 if "m" in name.replace("maj", "") else 4)
            if beats == 4:
                line = [(0.0, root, 0.95, 0.9), (1.0, third, 0.9, 0.7), (2.0, fifth, 0.9, 0.75),
                        (3.0, approach, 0.9, 0.7)]
            else:
                line = [(0.0, root, 0.95, 0.9), (1.0, approach, 0.9, 0.7)]
        for off, m, dur, v in line:
            length = p_bass.length(start + off, dur)
            p_bass.play(start + off, s.pluck_bass(s.midi_hz(m), length, p_bass.vel(v)))

    # ---- the tune (flute), doubled an octave down on vibes in B
    for bar, text in TUNE.items():
        section = SECTIONS[bar - 1]
        for off, m, dur in parse_bar(text):
            beat = bar_beat(bar, off)
            length = p_lead.length(beat, dur) * 0.95
            accent = 0.8 if off == int(off) else 0.68
            p_lead.play(beat, s.soft_lead(s.midi_hz(m), length, p_lead.vel(accent), rng), pan=0.05)
            if section in ("B", "B2"):
                p_vib.play(beat, s.vibes(s.midi_hz(m - 12), length, p_vib.vel(0.55)), pan=-0.25)
    for bar, text in INTRO_VIBES.items():
        for off, m, dur in parse_bar(text):
            beat = bar_beat(bar, off)
            p_vib.play(beat, s.vibes(s.midi_hz(m), p_vib.length(beat, dur), p_vib.vel(0.6)), pan=0.3)

    # ---- drums
    kicks = [s.kick(1.0, tight=0.8, click=0.15, rng=rng) for _ in range(3)]
    rims = [s.rim(rng) for _ in range(3)]
    snares = [s.snare(rng, tone_hz=175.0, snappy=0.7, decay=0.16) for _ in range(3)]
    closed = [s.hat(rng, decay=0.03, length=0.15, bright=6500.0) for _ in range(4)]
    opened = s.hat(rng, decay=0.22, length=0.6, bright=6000.0)
    shakes = [s.shaker(rng) for _ in range(4)]

    def pick(bank):
        return bank[int(rng.integers(len(bank)))]

    for bar in range(1, BARS + 1):
        section = SECTIONS[bar - 1]
        b0 = bar_beat(bar, 0)
        if section == "intro" and bar <= 2:
            kick_at = [(0.0, 0.8), (2.5, 0.55)]
        elif section in ("intro", "A", "A2"):
            kick_at = [(0.0, 0.95), (1.75, 0.45), (2.5, 0.8)]
        else:
            kick_at = [(0.0, 0.95), (0.75, 0.4), (2.5, 0.85), (3.25, 0.35)]
        for off, v in kick_at:
            p_kit.play(b0 + off, pick(kicks), gain=p_kit.vel(v))
        for off in (1.0, 3.0):
            if section in ("B", "B2"):
                p_kit.play(b0 + off, pick(snares), gain=p_kit.vel(0.75), pan=0.05)
            else:
                p_kit.play(b0 + off, pick(rims), gain=p_kit.vel(0.5), pan=0.1)
        if bar in (8, 12, 16, 20):
            p_kit.play(b0 + 3.75, pick(snares), gain=p_kit.vel(0.3), pan=0.05)
        if bar % 4 == 0 and section != "intro":
            p_kit.play(b0 + 3.5, pick(rims), gain=p_kit.vel(0.3), pan=0.1)

        for i in range(8):
            off = i * 0.5
            if off == 3.5 and bar % 2 == 0 and section != "intro":
                p_hat.play(b0 + off, opened, gain=p_hat.vel(0.35), pan=0.3)
                continue
            v = 0.55 if i % 2 == 0 else 0.35
            p_hat.play(b0 + off, pick(closed), gain=p_hat.vel(v), pan=0.3)
        if section in ("B", "B2", "A2"):
            for i in range(16):
                if i % 2 == 1:
                    p_hat.play(b0 + i * 0.25, pick(shakes), gain=p_hat.vel(0.4), pan=-0.4)

    # ---- mix
    f_keys = keys.buf * s.tremolo(n, clock, 0.5, 0.22)
    f_keys = s.spectral(f_keys, s.chain(s.lowpass(7000, 1), s.highpass(160, 1)))
    f_lead = s.spectral(lead.buf, s.chain(s.lowpass(7000, 1), s.highpass(200, 1)))
    f_lead = f_lead + 0.28 * s.echo_circular(f_lead, int(0.75 * clock.beat_samples),
                                             int(1.5 * clock.beat_samples), 0.3, 2500.0)
    f_vib = s.spectral(vib.buf, s.lowpass(6000, 1))
    f_bass = s.spectral(bass.buf, s.lowpass(2500, 1))
    f_kit = s.spectral(kit.buf, s.lowpass(9000, 1))
    f_hats = s.spectral(hats.buf, s.lowpass(13000, 1))

    if stems is not None:
        stems.update(keys=0.30 * f_keys, bass=0.5 * f_bass, lead=0.37 * f_lead,
                     vibes=0.28 * f_vib, kit=0.70 * f_kit, hats=1.75 * f_hats)
    dry = (0.30 * f_keys + 0.5 * f_bass + 0.37 * f_lead + 0.28 * f_vib
           + 0.70 * f_kit + 1.75 * f_hats)
    send = 0.30 * f_keys + 0.37 * f_lead + 0.45 * f_vib + 0.18 * f_kit + 0.5 * f_hats
    room = s.convolve_circular(send, s.reverb_ir(rng, 2.4, 1.9, 0.022, 4000.0))
    dust = s.crackle(rng, n, rate_hz=6.0, level=0.05)
    mix = dry + 0.55 * room + np.vstack([dust, np.roll(dust, 9000)])
    mix = s.spectral(mix, s.chain(s.lowpass(14000, 1), s.peak(250, -1.5, 1.2), s.peak(3000, 3.5, 2.0)))
    return s.saturate(mix / np.max(np.abs(mix)) * 0.9, 1.1)
