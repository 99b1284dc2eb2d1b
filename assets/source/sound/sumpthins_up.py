"""The menu and challenge music: a tense, driving piece in A minor.

100 beats a minute, straight sixteenths, twenty-four bars, 57.6 seconds.

    bars  1-4   riff        bass ostinato, brass stabs, full kit, crash in
    bars  5-8   A           saw lead over the falling i-VII-VI-V
    bars  9-12  A'          the answer climbs; a riser into B
    bars 13-20  B           iv-i-bII-V with tremolo strings and a driving bass;
                            the second time round the lead plays in thirds
    bars 21-24  breakdown   half-time kit, pedal bass, the opening figure low,
                            then a tom and snare build back into the riff
"""

import numpy as np

import synth as s
from music import Player, note, notes

BPM = 100
BARS = 24

CHORDS = {
    "Am": ("A1", "E3 A3 C4 E4"),
    "G": ("G1", "D3 G3 B3 D4"),
    "F": ("F1", "C3 F3 A3 C4"),
    "E7": ("E1", "D3 G#3 B3 E4"),
    "Dm": ("D2", "D3 F3 A3 D4"),
    "Bb": ("Bb1", "D3 F3 Bb3 D4"),
}

HARMONY = (["Am", "Am", "F", "E7"]
           + ["Am", "G", "F", "E7"] * 2
           + ["Dm", "Am", "Bb", "E7", "Dm", "Am", "F", "E7"]
           + ["Am", "F", "Dm", "E7"])

SECTIONS = ["riff"] * 4 + ["A"] * 4 + ["A2"] * 4 + ["B"] * 8 + ["break"] * 4

TUNE = {
    5: "0 A4 .75 | .75 C5 .75 | 1.5 E5 .5 | 2 D5 .5 | 2.5 C5 .5 | 3 B4 .5 | 3.5 C5 .5",
    6: "0 D5 1.5 | 1.5 B4 .5 | 2 G4 1 | 3 B4 .5 | 3.5 D5 .5",
    7: "0 C5 .75 | .75 A4 .75 | 1.5 F4 .5 | 2 A4 .5 | 2.5 C5 .5 | 3 E5 1",
    8: "0 D5 .5 | .5 B4 .5 | 1 G#4 1.5 | 2.5 B4 .5 | 3 E4 .75",
    9: "0 E5 .75 | .75 A5 .75 | 1.5 G5 .5 | 2 E5 .5 | 2.5 C5 .5 | 3 D5 .5 | 3.5 E5 .5",
    10: "0 D5 .75 | .75 B4 .75 | 1.5 G4 .5 | 2 B4 .5 | 2.5 D5 .5 | 3 G5 1",
    11: "0 F5 1 | 1 E5 .5 | 1.5 C5 .5 | 2 A4 1 | 3 C5 .5 | 3.5 E5 .5",
    12: "0 F5 .5 | .5 E5 .5 | 1 D5 .5 | 1.5 B4 .5 | 2 G#4 1 | 3 B4 .5 | 3.5 E5 .5",
    13: "0 F5 1.5 | 1.5 E5 .5 | 2 D5 .5 | 2.5 E5 .5 | 3 F5 .5 | 3.5 A5 .5",
    14: "0 E5 2 | 2 C5 .5 | 2.5 E5 .5 | 3 A5 1",
    15: "0 Bb5 1.5 | 1.5 A5 .5 | 2 F5 .5 | 2.5 D5 .5 | 3 F5 .5 | 3.5 A5 .5",
    16: "0 G#5 2 | 2 B5 .5 | 2.5 G#5 .5 | 3 E5 1",
    17: "0 A5 1 | 1 F5 .5 | 1.5 D5 .5 | 2 A5 .5 | 2.5 Bb5 .5 | 3 A5 1",
    18: "0 C6 1.5 | 1.5 B5 .5 | 2 A5 1 | 3 E5 1",
    19: "0 F5 1 | 1 A5 .5 | 1.5 C6 .5 | 2 A5 1 | 3 F5 .5 | 3.5 E5 .5",
    20: "0 G#5 1 | 1 F5 .5 | 1.5 E5 .5 | 2 D5 .5 | 2.5 B4 .5 | 3 G#4 1",
    21: "0 A4 .75 | .75 C5 .75 | 1.5 E5 1.5",
    22: "0 A4 .75 | .75 C5 .75 | 1.5 F5 1.5",
    23: "0 A4 .75 | .75 D5 .75 | 1.5 F5 1 | 2.5 E5 .5 | 3 D5 1",
    24: "0 G#4 1 | 1 B4 1 | 2 D5 1 | 3 E5 .75",
}

# Bass riffs as (beat, semitones above the root, beats), by chord quality.
RIFF = {
    "minor": [(0, 0, .5), (.75, 0, .25), (1.5, 12, .25), (2, 10, .5), (2.5, 7, .5),
              (3, 0, .25), (3.5, 3, .25), (3.75, 5, .25)],
    "major": [(0, 0, .5), (.75, 0, .25), (1.5, 12, .25), (2, 7, .5), (2.5, 12, .5),
              (3, 0, .25), (3.5, 4, .25), (3.75, 7, .25)],
    "dominant": [(0, 0, .5), (.75, 0, .25), (1.5, 12, .25), (2, 10, .5), (2.5, 7, .5),
                 (3, 0, .25), (3.5, 2, .25), (3.75, 4, .25)],
}
DRIVE = [(i * 0.5, 12 if i % 2 else 0, 0.4) for i in range(8)]


# The second half of B is played in harmony, mostly in thirds.
HARMONISED = range(17, 21)


def third_below(m, chord):
    """A chord tone a third or so under m, for the harmony line."""
    root, voicing = CHORDS[chord]
    tones = {note(root) % 12} | {v % 12 for v in notes(voicing)}
    for drop in (3, 4, 5, 2, 6):
        if (m - drop) % 12 in tones:
            return m - drop
    return m - 3


def quality(name):
    if name.endswith("7"):
        return "dominant"
    return "minor" if name.endswith("m") else "major"


def parse_bar(text):
    out = []
    for item in text.split("|"):
        beat, name, beats = item.split()
        out.append((float(beat), note(name), float(beats)))
    return out


def render(seed=1925, stems=None):
    rng = np.random.default_rng(seed)
    clock = s.Clock(BPM, 0.5)
    n = int(round(BARS * 4 * clock.beat_samples))

    bass, stabs, strings, lead, kit, hats, fx = (s.Loop(n) for _ in range(7))
    p_bass = Player(clock, bass, rng, 0.002, 0.05)
    p_stab = Player(clock, stabs, rng, 0.003, 0.05)
    p_str = Player(clock, strings, rng, 0.004, 0.04)
    p_lead = Player(clock, lead, rng, 0.004, 0.05)
    p_kit = Player(clock, kit, rng, 0.002, 0.06)
    p_hat = Player(clock, hats, rng, 0.002, 0.12)
    p_fx = Player(clock, fx, rng, 0.0, 0.0)

    def beat_of(bar, off):
        return (bar - 1) * 4 + off

    # ---- bass
    for bar, name in enumerate(HARMONY, start=1):
        section = SECTIONS[bar - 1]
        root = note(CHORDS[name][0])
        if section == "break":
            if bar < 24:
                line = [(0, 0, 3.5), (3.5, 12, .4)]
            else:
                line = RIFF["dominant"]
            root = note("A1") if bar < 24 else root
        elif section == "B":
            line = DRIVE[:6] + RIFF[quality(name)][-2:]
        else:
            line = RIFF[quality(name)]
        for off, step, dur in line:
            beat = beat_of(bar, off)
            accent = 0.95 if off in (0, 2) else 0.75
            length = p_bass.length(beat, dur)
            p_bass.play(beat, s.synth_bass(s.midi_hz(root + step), length, p_bass.vel(accent)))

    # ---- brass stabs in the riff and A sections; strings in B and the break
    for bar, name in enumerate(HARMONY, start=1):
        section = SECTIONS[bar - 1]
        voicing = notes(CHORDS[name][1])
        if section in ("riff", "A", "A2"):
            hits = [(0, .35, 0.9), (1.5, .2, 0.6), (2.75, .25, 0.75)]
            if section == "riff" or bar % 2 == 0:
                hits.append((3.5, .2, 0.6))
            for off, dur, v in hits:
                beat = beat_of(bar, off)
                length = p_stab.length(beat, dur)
                vel = p_stab.vel(v)
                p_stab.strum(beat, voicing, lambda f, length=length, vel=vel: s.brass_stab(f, length, vel),
                             spread_s=0.002, pans=(-0.4, -0.15, 0.15, 0.4))
        if section in ("B", "break"):
            pulse = clock.secs(0.25) if section == "B" else None
            beat = beat_of(bar, 0)
            length = p_str.length(beat, 4.0)
            top = voicing + [voicing[-1] + 12] if section == "B" else voicing
            p_str.strum(beat, top, lambda f, length=length: s.strings(f, length, 0.6, pulse),
                        spread_s=0.0, pans=(-0.6, -0.2, 0.2, 0.6, 0.0))

    # ---- the lead
    for bar, text in TUNE.items():
        section = SECTIONS[bar - 1]
        for off, m, dur in parse_bar(text):
            beat = beat_of(bar, off)
            length = p_lead.length(beat, dur) * 0.92
            accent = 0.85 if off in (0, 1, 2, 3) else 0.72
            if section == "break":
                m -= 12
                accent *= 0.9
            p_lead.play(beat, s.saw_lead(s.midi_hz(m), length, p_lead.vel(accent)))
            if bar in HARMONISED:
                low = third_below(m, HARMONY[bar - 1])
                p_lead.play(beat, s.saw_lead(s.midi_hz(low), length, p_lead.vel(accent * 0.55)),
                            pan=-0.2, loose=0.5)

    # ---- drums
    kicks = [s.kick(1.0, tight=0.9, click=0.35, rng=rng) for _ in range(3)]
    snares = [s.snare(rng, tone_hz=200.0, snappy=0.9, decay=0.1) for _ in range(3)]
    claps = [s.clap(rng) for _ in range(3)]
    closed = [s.hat(rng, decay=0.028, length=0.12, bright=7500.0) for _ in range(4)]
    opened = s.hat(rng, decay=0.2, length=0.5, bright=7000.0)
    toms = {f: s.tom(rng, f) for f in (90.0, 120.0, 160.0)}
    crash = s.crash(rng)

    def pick(bank):
        return bank[int(rng.integers(len(bank)))]

    for bar in range(1, BARS + 1):
        section = SECTIONS[bar - 1]
        b0 = beat_of(bar, 0)
        if section == "break" and bar < 23:
            kick_at = [(0, 1.0), (2.5, 0.7)]
            back = [(2, 0.8)]
        else:
            kick_at = [(0, 1.0), (0.75, 0.6), (2.5, 0.9)]
            if section == "B":
                kick_at.append((3.25, 0.55))
            back = [(1, 0.9), (3, 0.95)]
        for off, v in kick_at:
            p_kit.play(b0 + off, pick(kicks), gain=p_kit.vel(v))
        for off, v in back:
            p_kit.play(b0 + off, pick(snares), gain=p_kit.vel(v), pan=0.05)
            p_kit.play(b0 + off, pick(claps), gain=p_kit.vel(v * 0.7), pan=-0.05)
        if section != "break":
            p_kit.play(b0 + 1.75, pick(snares), gain=p_kit.vel(0.22), pan=0.05)

        if bar in (1, 13):
            p_kit.play(b0, crash, gain=0.55, pan=-0.3)
        if bar in (8, 16, 20):
            for i, off in enumerate((3.0, 3.25, 3.5, 3.75)):
                p_kit.play(b0 + off, pick(snares), gain=p_kit.vel(0.45 + 0.12 * i), pan=0.05)
        if bar == 12:
            for off, f in ((3.0, 160.0), (3.25, 160.0), (3.5, 120.0), (3.75, 90.0)):
                p_kit.play(b0 + off, toms[f], gain=p_kit.vel(0.7), pan=(f - 120.0) / 100.0)
        if bar == 24:
            for i in range(8):
                p_kit.play(b0 + 2.0 + i * 0.25, pick(snares), gain=p_kit.vel(0.3 + 0.08 * i), pan=0.05)
            for off, f in ((0.5, 160.0), (1.0, 120.0), (1.5, 90.0)):
                p_kit.play(b0 + off, toms[f], gain=p_kit.vel(0.75), pan=(f - 120.0) / 100.0)

        steps = 16 if section != "break" or bar >= 23 else 8
        for i in range(steps):
            off = i * 4.0 / steps
            if off == 3.5 and section in ("riff", "B"):
                p_hat.play(b0 + off, opened, gain=p_hat.vel(0.5), pan=0.35)
                continue
            if off == 3.75 and section in ("riff", "B"):
                continue
            v = 0.7 if i % (steps // 4) == 0 else (0.5 if i % 2 == 0 else 0.32)
            p_hat.play(b0 + off, pick(closed), gain=p_hat.vel(v), pan=0.35)

    # Risers into B and back into the riff.
    for bar in (12, 24):
        p_fx.play(beat_of(bar, 0), s.riser(rng, clock.secs(4.0)), pan=0.0, gain=0.3)

    # ---- mix
    f_bass = s.spectral(bass.buf, s.lowpass(3500, 1))
    f_stab = s.spectral(stabs.buf, s.chain(s.highpass(180, 1), s.lowpass(7000, 1)))
    f_str = s.spectral(strings.buf, s.chain(s.highpass(200, 1), s.lowpass(6000, 1)))
    f_lead = s.spectral(lead.buf, s.chain(s.highpass(220, 1), s.lowpass(9000, 1)))
    f_lead = f_lead + 0.2 * s.echo_circular(f_lead, int(0.75 * clock.beat_samples),
                                            int(0.5 * clock.beat_samples), 0.3, 3000.0)
    f_kit = kit.buf
    f_hats = hats.buf
    f_fx = fx.buf

    g = dict(bass=0.36, stabs=0.19, strings=0.32, lead=0.26, kit=0.55, hats=1.25, fx=0.68)
    parts = dict(bass=f_bass, stabs=f_stab, strings=f_str, lead=f_lead, kit=f_kit, hats=f_hats, fx=f_fx)
    if stems is not None:
        stems.update({k: g[k] * v for k, v in parts.items()})
    dry = sum(g[k] * v for k, v in parts.items())
    send = (0.2 * g["stabs"] * f_stab + 0.35 * g["strings"] * f_str + 0.25 * g["lead"] * f_lead
            + 0.07 * g["kit"] * f_kit)
    room = s.convolve_circular(send, s.reverb_ir(rng, 1.6, 1.2, 0.012, 5500.0))
    mix = dry + 0.6 * room
    mix = s.spectral(mix, s.chain(s.peak(3000, 1.0, 1.5), s.highpass(36, 2), s.lowpass(14000, 1)))
    return s.saturate(mix / np.max(np.abs(mix)) * 0.9, 1.3)
