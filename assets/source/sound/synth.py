"""A small synthesiser for the game's music and effects.

Everything is computed from oscillators and noise with numpy: no recorded
samples are used.  The music is rendered into circular buffers (``Loop``), so
that whatever rings past the last bar (note releases, echoes, reverb) wraps
round into the first bar and the piece loops without a seam.
"""

import wave

import numpy as np

SR = 44100
TWO_PI = 2.0 * np.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def seconds(n_samples):
    return np.arange(n_samples) / SR


def pan_gains(pan):
    """Constant-power gains for pan in -1 (left) .. 1 (right)."""
    angle = (pan + 1.0) * np.pi / 4.0
    return np.cos(angle), np.sin(angle)


# ---------------------------------------------------------------- timing

class Clock:
    """Turns score positions in beats into samples, with optional swing.

    ``swing`` is where the off-beat eighth falls inside the beat: 0.5 is
    straight, 0.6 a lazy shuffle.  Sixteenths are squeezed to match.
    """

    def __init__(self, bpm, swing=0.5):
        self.bpm = bpm
        self.swing = swing
        self.beat_samples = SR * 60.0 / bpm

    def swung(self, beat):
        whole = np.floor(beat + 1e-9)
        u = beat - whole
        r = self.swing
        if u < 0.5:
            u2 = u * (r / 0.5)
        else:
            u2 = r + (u - 0.5) * ((1.0 - r) / 0.5)
        return whole + u2

    def sample(self, beat, jitter=0.0):
        return int(round((self.swung(beat)) * self.beat_samples + jitter * SR))

    def secs(self, beats):
        return beats * 60.0 / self.bpm


# ---------------------------------------------------------------- buffers

class Loop:
    """A stereo circular buffer: sound added past the end wraps to the start."""

    def __init__(self, n_samples):
        self.n = int(n_samples)
        self.buf = np.zeros((2, self.n))

    def add(self, sig, start, pan=0.0, gain=1.0):
        sig = np.asarray(sig, dtype=float)
        if sig.ndim == 1:
            gl, gr = pan_gains(pan)
            sig = np.vstack([sig * gl, sig * gr])
        sig = sig * gain
        m = sig.shape[1]
        if m > self.n:
            raise ValueError("sound longer than the loop")
        start %= self.n
        first = min(m, self.n - start)
        self.buf[:, start:start + first] += sig[:, :first]
        if first < m:
            self.buf[:, :m - first] += sig[:, first:]


class Strip:
    """A plain stereo buffer that grows as needed (for one-shot effects)."""

    def __init__(self, n_samples):
        self.buf = np.zeros((2, int(n_samples)))

    def add(self, sig, start, pan=0.0, gain=1.0):
        sig = np.asarray(sig, dtype=float)
        if sig.ndim == 1:
            gl, gr = pan_gains(pan)
            sig = np.vstack([sig * gl, sig * gr])
        sig = sig * gain
        end = start + sig.shape[1]
        if end > self.buf.shape[1]:
            grown = np.zeros((2, end))
            grown[:, :self.buf.shape[1]] = self.buf
            self.buf = grown
        self.buf[:, start:end] += sig


# ---------------------------------------------------------------- filters
# Zero-phase filters applied in the frequency domain.  On a loop buffer the
# FFT is circular, which is exactly what a seamless loop wants.

def freqs_for(n):
    return np.fft.rfftfreq(n, 1.0 / SR)


def spectral(x, response):
    """Filter x (1-D or channels x samples) by a real magnitude response(f)."""
    n = x.shape[-1]
    spectrum = np.fft.rfft(x, axis=-1)
    spectrum *= response(freqs_for(n))
    return np.fft.irfft(spectrum, n, axis=-1)


def lowpass(fc, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order))


def highpass(fc, order=2):
    def resp(f):
        g = np.zeros_like(f)
        nz = f > 0
        g[nz] = 1.0 / np.sqrt(1.0 + (fc / f[nz]) ** (2 * order))
        return g
    return resp


def bandpass(lo, hi, order=2):
    lp, hp = lowpass(hi, order), highpass(lo, order)
    return lambda f: lp(f) * hp(f)


def peak(fc, gain_db, width_oct=1.0):
    def resp(f):
        oct_off = np.log2(np.maximum(f, 1.0) / fc)
        return 10 ** (gain_db / 20.0 * np.exp(-0.5 * (oct_off / (width_oct / 2.0)) ** 2))
    return resp


def chain(*responses):
    def resp(f):
        g = np.ones_like(f)
        for r in responses:
            g = g * r(f)
        return g
    return resp


def noise(rng, n):
    return rng.uniform(-1.0, 1.0, n)


# ---------------------------------------------------------------- envelopes

def ramp_in(n, attack_s):
    a = max(1, int(attack_s * SR))
    env = np.ones(n)
    k = min(a, n)
    env[:k] = np.sin(np.linspace(0.0, np.pi / 2, k, endpoint=False)) ** 2
    return env


def release_tail(n, hold_s, release_s):
    """1 until hold_s, then an exponential-ish fall that reaches 0 at the end."""
    t = seconds(n)
    env = np.ones(n)
    after = t > hold_s
    env[after] = np.exp(-(t[after] - hold_s) / max(release_s, 1e-4) * 3.0)
    fade = min(n, 64)
    env[n - fade:] *= np.linspace(1.0, 0.0, fade)
    return env


def note_length(dur_s, release_s):
    return int((dur_s + release_s * 1.6) * SR) + 64


# ---------------------------------------------------------------- oscillators

def phase_of(freq_hz):
    """Running phase (radians) of a frequency that may vary per sample."""
    return TWO_PI * np.cumsum(freq_hz) / SR


def vibrato_freq(f0, n, rate=5.2, depth=0.005, delay_s=0.25, scoop=0.0):
    t = seconds(n)
    grow = np.clip((t - delay_s) / 0.35, 0.0, 1.0)
    f = f0 * (1.0 + depth * grow * np.sin(TWO_PI * rate * t))
    if scoop:
        f *= 1.0 - scoop * np.exp(-t / 0.04)
    return f


def additive(freq, harmonics, cutoff=None, resonance=0.0, max_hz=15000.0):
    """Sum of harmonics of a (possibly varying) frequency.

    harmonics: list of (k, amplitude), k rising from 1.  cutoff: optional
    cutoff in Hz (a number, or one per sample for a sweep) of a two-pole
    low-pass applied to each harmonic's amplitude, so the filter moves without
    running a filter; resonance lifts the harmonics near the cutoff.
    """
    ph = phase_of(freq)
    f_ref = float(np.max(freq))
    c1 = 2.0 * np.cos(ph)
    prev, cur = np.zeros_like(ph), np.sin(ph)  # sin(0 x ph), sin(1 x ph)
    k_cur = 1
    out = np.zeros_like(ph)
    sweep = cutoff is not None and np.ndim(cutoff) > 0
    if sweep:
        c_lo, c_hi = float(np.min(cutoff)), float(np.max(cutoff))
    for k, amp in harmonics:
        if k * f_ref > max_hz:
            break
        while k_cur < k:  # sin((j+1)x) = 2 cos(x) sin(jx) - sin((j-1)x)
            prev, cur = cur, c1 * cur - prev
            k_cur += 1
        a = amp
        if cutoff is not None:
            hz = k * f_ref
            if sweep:
                if hz / c_lo > 40.0:
                    continue
                ratio = hz / cutoff
                w = 1.0 / np.sqrt(1.0 + ratio ** 4)
                if resonance and hz / c_hi < 3.0 and hz / c_lo > 1.0 / 3.0:
                    w = w + resonance * np.exp(-(np.log(ratio) ** 2) / 0.03)
            else:
                ratio = hz / cutoff
                w = 1.0 / np.sqrt(1.0 + ratio ** 4)
                if resonance:
                    w += resonance * np.exp(-(np.log(ratio) ** 2) / 0.03)
                if w < 1e-3:
                    break
            a = amp * w
        out += a * cur
    return out


SAW = [(k, 1.0 / k) for k in range(1, 120)]
SQUARE = [(k, 1.0 / k) for k in range(1, 120, 2)]


# ---------------------------------------------------------------- instruments

def electric_piano(freq, dur, vel=0.8, release=0.35):
    """A tine piano: two-operator FM with a bell transient."""
    n = note_length(dur, release)
    t = seconds(n)
    index = (0.4 + 1.1 * vel) * np.exp(-t / 0.45) + 0.12
    ph = TWO_PI * freq * t
    body = np.sin(ph + index * np.sin(ph))
    ratio = 14.0 if freq * 14.0 < 9000 else 7.0
    bell = 0.22 * vel * np.sin(ph * ratio) * np.exp(-t / 0.018)
    warm = 0.35 * np.sin(ph) * np.exp(-t / 2.5)
    decay = np.exp(-t / (2.2 * (220.0 / freq) ** 0.35))
    sig = (body + bell + warm) * decay * ramp_in(n, 0.003)
    sig = np.tanh(1.4 * sig) / np.tanh(1.4)
    return sig * release_tail(n, dur, release) * vel


def soft_lead(freq, dur, vel, rng, release=0.18):
    """A breathy, flute-like lead with a delayed vibrato."""
    n = note_length(dur, release)
    f = vibrato_freq(freq, n, rate=5.0, depth=0.006, delay_s=0.22, scoop=0.012)
    tone = additive(f, [(1, 1.0), (2, 0.32), (3, 0.14), (4, 0.06), (5, 0.025)])
    t = seconds(n)
    breath = spectral(noise(rng, n), bandpass(freq * 1.5, freq * 5.0, 1))
    breath *= 0.45 * (0.35 + 0.65 * np.exp(-t / 0.08))
    sig = (tone + breath) * ramp_in(n, 0.045)
    return sig * release_tail(n, dur, release) * vel


def vibes(freq, dur, vel=0.8, release=0.6):
    """A mallet bar with a slow motor tremolo."""
    n = note_length(max(dur, 0.6), release)
    t = seconds(n)
    ph = TWO_PI * freq * t
    sig = np.sin(ph) * np.exp(-t / 1.6)
    sig += 0.3 * np.sin(ph * 3.93) * np.exp(-t / 0.35)
    sig += 0.08 * np.sin(ph * 9.8) * np.exp(-t / 0.05)
    sig *= 1.0 - 0.28 * (0.5 + 0.5 * np.cos(TWO_PI * 5.5 * t))
    return sig * ramp_in(n, 0.002) * release_tail(n, max(dur, 0.6), release) * vel


def pluck_bass(freq, dur, vel=0.8, release=0.08):
    """A round finger-played bass with enough upper harmonics for small speakers."""
    n = note_length(dur, release)
    t = seconds(n)
    cutoff = freq * (2.2 + 7.0 * vel * np.exp(-t / 0.07))
    harm = [(k, 1.0 / k ** 1.1) for k in range(1, 40)]
    sig = additive(np.full(n, freq), harm, cutoff=cutoff, max_hz=6000)
    sig *= (0.55 * np.exp(-t / 0.16) + 0.45 * np.exp(-t / 1.3)) * ramp_in(n, 0.004)
    sig = np.tanh(1.3 * sig) / np.tanh(1.3)
    return sig * release_tail(n, dur, release) * vel


def synth_bass(freq, dur, vel=0.8, release=0.05):
    """A gritty saw bass with a snappy filter and a sine sub."""
    n = note_length(dur, release)
    t = seconds(n)
    cutoff = 160.0 + 2200.0 * vel * np.exp(-t / 0.085)
    sig = additive(np.full(n, freq), SAW, cutoff=cutoff, resonance=0.5, max_hz=8000)
    sub = 0.7 * np.sin(TWO_PI * freq * t)
    amp = (0.7 + 0.3 * np.exp(-t / 0.15)) * ramp_in(n, 0.002)
    sig = np.tanh(1.8 * (sig + sub) * amp) / np.tanh(1.8)
    return sig * release_tail(n, dur, release) * vel


def saw_lead(freq, dur, vel, detune_cents=7.0, release=0.12):
    """A brassy two-voice saw lead, returned as stereo."""
    n = note_length(dur, release)
    t = seconds(n)
    swell = (1.0 - np.exp(-t / 0.025)) * (0.55 + 0.45 * np.exp(-t / 0.35))
    cutoff = freq * 1.5 + 2600.0 * swell * vel
    voices = []
    for sign, rate in ((-1, 5.3), (1, 5.6)):
        f = vibrato_freq(freq * 2 ** (sign * detune_cents / 1200.0), n,
                         rate=rate, depth=0.007, delay_s=0.3, scoop=0.01)
        voices.append(additive(f, SAW, cutoff=cutoff, resonance=0.25, max_hz=12000))
    env = ramp_in(n, 0.012) * release_tail(n, dur, release) * vel
    left = (0.8 * voices[0] + 0.2 * voices[1]) * env
    right = (0.2 * voices[0] + 0.8 * voices[1]) * env
    return np.vstack([left, right])


def brass_stab(freq, dur, vel=0.8, release=0.1):
    n = note_length(dur, release)
    t = seconds(n)
    cutoff = 350.0 + 3200.0 * vel * (1.0 - np.exp(-t / 0.012)) * np.exp(-t / 0.16)
    sig = additive(np.full(n, freq), SAW, cutoff=cutoff, resonance=0.3, max_hz=10000)
    sig += 0.6 * additive(np.full(n, freq * 1.004), SAW, cutoff=cutoff, max_hz=10000)
    env = ramp_in(n, 0.006) * np.exp(-t / 0.4)
    return sig * env * release_tail(n, dur, release) * vel


def strings(freq, dur, vel, pulse_s=None, release=0.35):
    """A bowed section; with pulse_s it is played tremolo in that rhythm."""
    n = note_length(dur, release)
    t = seconds(n)
    sig = np.zeros(n)
    for cents, rate in ((-9, 4.9), (0, 5.4), (8, 5.9)):
        f = vibrato_freq(freq * 2 ** (cents / 1200.0), n, rate=rate, depth=0.004, delay_s=0.1)
        sig += additive(f, SAW, cutoff=2400.0, max_hz=9000)
    env = ramp_in(n, 0.12 if pulse_s is None else 0.02)
    if pulse_s:
        u = (t % pulse_s) / pulse_s
        env = env * (0.25 + 0.75 * np.exp(-u * 4.0))
    return sig * env * release_tail(n, dur, release) * vel / 3.0


def pad(freq, dur, vel, release=0.8):
    n = note_length(dur, release)
    sig = np.zeros(n)
    for cents in (-6, 6):
        f = vibrato_freq(freq * 2 ** (cents / 1200.0), n, rate=0.3, depth=0.002, delay_s=0.0)
        sig += additive(f, SAW, cutoff=900.0, max_hz=5000)
    return sig * ramp_in(n, 0.5) * release_tail(n, dur, release) * vel / 2.0


# ---------------------------------------------------------------- drums

def kick(vel=1.0, tight=1.0, click=0.3, rng=None):
    n = int(0.5 * SR)
    t = seconds(n)
    f = 46.0 + 115.0 * np.exp(-t / (0.032 * tight))
    body = np.sin(phase_of(f)) * np.exp(-t / (0.26 * tight))
    sig = body
    if rng is not None and click:
        tap = spectral(noise(rng, n), bandpass(1500, 9000, 1)) * np.exp(-t / 0.0025)
        sig = sig + click * tap
    sig = np.tanh(1.9 * sig) / np.tanh(1.9)
    return sig * ramp_in(n, 0.0005) * release_tail(n, 0.4, 0.05) * vel


def snare(rng, vel=1.0, tone_hz=190.0, snappy=0.85, decay=0.13):
    n = int(0.42 * SR)
    t = seconds(n)
    tone = (np.sin(TWO_PI * tone_hz * t) + 0.5 * np.sin(TWO_PI * tone_hz * 1.78 * t)) * np.exp(-t / 0.055)
    rattle = spectral(noise(rng, n), bandpass(1700, 9500, 1)) * np.exp(-t / decay)
    sig = 0.55 * tone + snappy * 1.6 * rattle
    sig = np.tanh(1.3 * sig) / np.tanh(1.3)
    return sig * ramp_in(n, 0.0008) * release_tail(n, 0.35, 0.04) * vel


def clap(rng, vel=1.0):
    n = int(0.4 * SR)
    t = seconds(n)
    env = np.zeros(n)
    for i, at in enumerate((0.0, 0.009, 0.018, 0.028)):
        on = t >= at
        env[on] = np.maximum(env[on], np.exp(-(t[on] - at) / (0.006 if i < 3 else 0.12)))
    sig = spectral(noise(rng, n), bandpass(900, 4200, 1)) * env * 2.2
    return sig * release_tail(n, 0.34, 0.04) * vel


def rim(rng, vel=1.0):
    n = int(0.08 * SR)
    t = seconds(n)
    sig = np.sin(TWO_PI * 1720 * t) * np.exp(-t / 0.007) + 0.7 * np.sin(TWO_PI * 830 * t) * np.exp(-t / 0.014)
    sig += 0.5 * spectral(noise(rng, n), highpass(2500, 1)) * np.exp(-t / 0.003)
    return sig * ramp_in(n, 0.0004) * release_tail(n, 0.07, 0.01) * vel


_METAL = (205.3, 304.4, 369.6, 522.7, 540.0, 800.0)


def _metal(n):
    t = seconds(n)
    return sum(np.sign(np.sin(TWO_PI * f * t)) for f in _METAL) / len(_METAL)


def hat(rng, vel=0.6, decay=0.04, length=0.25, bright=7000.0):
    n = int(length * SR)
    t = seconds(n)
    raw = 0.6 * noise(rng, n) + 0.5 * _metal(n)
    sig = spectral(raw, highpass(bright, 2)) * np.exp(-t / decay) * 1.6
    return sig * ramp_in(n, 0.0006) * release_tail(n, length - 0.02, 0.01) * vel


def shaker(rng, vel=0.5):
    n = int(0.14 * SR)
    t = seconds(n)
    env = (1.0 - np.exp(-t / 0.012)) * np.exp(-t / 0.045)
    sig = spectral(noise(rng, n), bandpass(4500, 11000, 2)) * env * 2.0
    return sig * release_tail(n, 0.12, 0.01) * vel


def crash(rng, vel=0.7, length=2.6):
    n = int(length * SR)
    t = seconds(n)
    raw = noise(rng, n) + 0.6 * _metal(n) * np.exp(-t / 0.4)
    sig = spectral(raw, highpass(3800, 1)) * np.exp(-t / 0.85)
    return sig * ramp_in(n, 0.001) * release_tail(n, length - 0.1, 0.05) * vel


def tom(rng, freq, vel=0.8):
    n = int(0.45 * SR)
    t = seconds(n)
    f = freq * (1.0 + 0.55 * np.exp(-t / 0.04))
    sig = np.sin(phase_of(f)) * np.exp(-t / 0.22)
    sig += 0.25 * spectral(noise(rng, n), bandpass(500, 4000, 1)) * np.exp(-t / 0.02)
    sig = np.tanh(1.5 * sig) / np.tanh(1.5)
    return sig * ramp_in(n, 0.0008) * release_tail(n, 0.4, 0.04) * vel


def riser(rng, length_s, lo=400.0, hi=7000.0):
    """Noise swelling up in level and brightness over length_s."""
    n = int(length_s * SR)
    raw = noise(rng, n)
    hop = 1024
    win = np.hanning(2 * hop + 1)[:-1]
    out = np.zeros(n + 2 * hop)
    padded = np.concatenate([raw, np.zeros(2 * hop)])
    for s in range(0, n, hop):
        frac = s / n
        fc = lo * (hi / lo) ** frac
        seg = padded[s:s + 2 * hop] * win
        out[s:s + 2 * hop] += spectral(seg, bandpass(fc * 0.5, fc * 1.6, 1))
    out = out[:n]
    frac = np.linspace(0.0, 1.0, n)
    return out * frac ** 2.2 * 2.0


def crackle(rng, n, rate_hz=7.0, level=0.2):
    """Dust on a record: scattered clicks and a faint hiss."""
    out = np.zeros(n)
    count = int(n / SR * rate_hz)
    where = rng.integers(0, n - 40, count)
    size = rng.uniform(0.15, 1.0, count) ** 2.5
    shape = np.array([0.0, 1.0, -0.7, 0.4, -0.2, 0.1])
    for w, s in zip(where, size):
        out[w:w + len(shape)] += shape * s * rng.choice([-1.0, 1.0])
    out = spectral(out, bandpass(900, 7000, 1)) * 3.0
    hiss = spectral(noise(rng, n), bandpass(1200, 6000, 1)) * 0.04
    return (out + hiss) * level


# ---------------------------------------------------------------- effects

def reverb_ir(rng, length_s=2.2, rt60=1.6, predelay_s=0.018, dark=4500.0):
    n = int(length_s * SR)
    t = seconds(n)
    chans = []
    for _ in range(2):
        lo = spectral(noise(rng, n), lowpass(700, 1)) * np.exp(-t * 6.9 / rt60)
        hi = spectral(noise(rng, n), bandpass(700, dark, 1)) * np.exp(-t * 6.9 / (rt60 * 0.6))
        ir = (lo + hi) * ramp_in(n, 0.012) * release_tail(n, length_s * 0.9, 0.05)
        early = np.zeros(n)
        for d, g in ((0.011, 0.5), (0.019, 0.35), (0.027, 0.3), (0.041, 0.22)):
            early[int((d + rng.uniform(-0.002, 0.002)) * SR)] += g * rng.choice([-1.0, 1.0])
        ir = ir + spectral(early, lowpass(dark, 1))
        pre = int(predelay_s * SR)
        ir = np.concatenate([np.zeros(pre), ir])[:n]
        chans.append(ir / np.sqrt(np.sum(ir ** 2)))
    return np.vstack(chans)


def convolve_circular(x, ir):
    """Circular convolution of a stereo loop with a stereo impulse response."""
    n = x.shape[-1]
    h = np.zeros((2, n))
    m = min(n, ir.shape[-1])
    h[:, :m] = ir[:, :m]
    return np.fft.irfft(np.fft.rfft(x, axis=-1) * np.fft.rfft(h, axis=-1), n, axis=-1)


def convolve_linear(x, ir):
    n = x.shape[-1] + ir.shape[-1]
    return np.fft.irfft(np.fft.rfft(x, n, axis=-1) * np.fft.rfft(ir, n, axis=-1), n, axis=-1)


def echo_circular(x, delay_l, delay_r, feedback=0.4, tone=3000.0):
    """Feedback echo on a loop, each repeat darker than the last.

    Solved in the frequency domain, so the repeats wrap round the loop.
    """
    n = x.shape[-1]
    f = freqs_for(n)
    lp = lowpass(tone, 1)(f)
    w = TWO_PI * f / SR
    out = np.empty_like(x)
    for ch, d in enumerate((delay_l, delay_r)):
        z = np.exp(-1j * w * d)
        h = lp * z / (1.0 - feedback * lp * z)
        out[ch] = np.fft.irfft(np.fft.rfft(x[ch]) * h, n)
    return out


def tremolo(n, clock, cycles_per_beat, depth, offset=0.0):
    """A stereo auto-pan locked to the beat, so it stays in step round the loop."""
    beats = np.arange(n) / clock.beat_samples
    lfo = np.sin(TWO_PI * (beats * cycles_per_beat + offset))
    return np.vstack([1.0 - depth * (0.5 + 0.5 * lfo), 1.0 - depth * (0.5 - 0.5 * lfo)])


def saturate(x, drive=1.2):
    return np.tanh(drive * x) / np.tanh(drive)


# ---------------------------------------------------------------- mastering

def k_weight(f):
    """Magnitude of the loudness-meter weighting: a high shelf and a low cut."""
    shelf = np.sqrt((1.0 + (f / 1500.0) ** 2 * 10 ** (4.0 / 10)) / (1.0 + (f / 1500.0) ** 2))
    low = highpass(38.0, 2)(f)
    return shelf * low


def loudness(x, circular=True):
    """Gated integrated loudness in LUFS of a stereo signal."""
    y = spectral(x, k_weight)
    power = np.sum(y ** 2, axis=0)
    block, hop = int(0.4 * SR), int(0.1 * SR)
    n = power.shape[0]
    if circular:
        power = np.concatenate([power, power[:block]])
        starts = range(0, n, hop)
    else:
        starts = range(0, max(1, n - block + 1), hop)
    csum = np.concatenate([[0.0], np.cumsum(power)])
    ms = np.array([(csum[s + block] - csum[s]) / block for s in starts])
    lk = -0.691 + 10 * np.log10(np.maximum(ms, 1e-12))
    ms = ms[lk > -70]
    rel = -0.691 + 10 * np.log10(np.mean(ms)) - 10
    ms = ms[(-0.691 + 10 * np.log10(ms)) > rel]
    return -0.691 + 10 * np.log10(np.mean(ms))


def _sliding_min_circular(g, width):
    """Minimum over a centred window of about `width` samples, wrapping."""
    m = g.copy()
    span = 1
    while span < width:
        m = np.minimum(m, np.roll(m, -span))
        span *= 2
    return np.roll(m, span // 2)


def limit(x, ceiling_db=-2.0, window_s=0.004, circular=True):
    """A look-ahead peak limiter (gain computed over the loop when circular)."""
    ceiling = 10 ** (ceiling_db / 20.0)
    level = np.max(np.abs(x), axis=0)
    need = np.minimum(1.0, ceiling / np.maximum(level, 1e-9))
    if np.all(need >= 1.0):
        return x
    w = int(window_s * SR)
    if not circular:
        pad = np.ones(2 * w)
        need = np.concatenate([pad, need, pad])
    g = _sliding_min_circular(need, 2 * w + 1)
    kernel = np.ones(w + 1) / (w + 1)
    if circular:
        spectrum = np.fft.rfft(g) * np.fft.rfft(np.roll(np.concatenate([kernel, np.zeros(g.size - kernel.size)]), -(w // 2)))
        g = np.fft.irfft(spectrum, g.size)
    else:
        g = np.convolve(g, kernel, mode="same")[2 * w:-2 * w]
    g = np.minimum(g, 1.0)
    out = x * g
    # Anything the smoothing still lets through is trimmed.
    over = np.abs(out) > ceiling
    if np.any(over):
        out[over] = np.sign(out[over]) * ceiling
    return out


def true_peak(x, oversample=4):
    """Largest absolute value, also between the samples (by oversampling)."""
    x = np.atleast_2d(x)
    n = x.shape[-1]
    spectrum = np.fft.rfft(x, axis=-1)
    up = np.fft.irfft(spectrum, n * oversample, axis=-1) * oversample
    return float(max(np.max(np.abs(up)), np.max(np.abs(x))))


def master(x, target_lufs, ceiling_db=-2.0, circular=True):
    """Set loudness to target_lufs and keep peaks under ceiling_db."""
    x = spectral(x, highpass(28.0, 2))
    for _ in range(3):
        x = x * 10 ** ((target_lufs - loudness(x, circular)) / 20.0)
        x = limit(x, ceiling_db, circular=circular)
    return x


# ---------------------------------------------------------------- output

def write_wav(path, x, rng, mono=False):
    """Write 16-bit PCM with a light triangular dither."""
    if mono:
        x = x.mean(axis=0, keepdims=True) if x.ndim == 2 else x[None, :]
    dither = (rng.uniform(-0.5, 0.5, x.shape) + rng.uniform(-0.5, 0.5, x.shape))
    pcm = np.clip(np.round(x * 32767.0 + dither), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(pcm.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.T.tobytes())
