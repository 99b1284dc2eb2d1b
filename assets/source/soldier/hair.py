"""Hair, facial hair, bandana, beanie and hats."""

import math
from geom import *
from people import HEAD, EAR

CX, CY, R = SKULL


def outer(a0, a1, extra, n=None):
    """Points round the skull from angle a0 to a1; extra(angle) is the hair's thickness."""
    if n is None:
        n = max(4, int(abs(a1 - a0) / 5))
    out = []
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        e = extra(a) if callable(extra) else extra
        out.append(skull_pt(a, e))
    return out


# the hairline in front and round the ear, from the forehead to the nape
HAIRLINE_SHORT = [(27.0, -15.8), (24.8, -15.0), (22.8, -12.8), (21.8, -10.0), (21.2, -6.6), (19.8, -6.4),
                  (19.2, -9.8), (17.6, -11.0), (15.2, -11.2), (13.0, -10.2), (12.2, -7.0), (12.0, -4.6)]


def cap(extra, front=40, back=208, line=HAIRLINE_SHORT):
    return pts(outer(back, front, extra) + line)


def hair_piece(s, d, details=(), sh=True, hi=True):
    shade = ["M0,0 L11.6,0 C11,-6 10.8,-12 16,-21 L0,-30 Z"] if sh else None
    hil = ["M20,-22 C25,-21.6 28.6,-18.6 29.6,-14.6 C27,-17.6 24,-19.4 20,-20.4 Z"] if hi else None
    s.piece(d, H_BASE, shade=shade, shade_col=H_SH, hi=hil, hi_col=H_HI, details=list(details))


def hair_a():
    """Short crop with a faded back and sides."""
    s = Svg(HAIR_BOX)
    d = cap(lambda a: 1.0 if a < 150 else 0.7)
    hair_piece(s, d, details=[
        fill_el(pts(outer(208, 150, 0.7) + [(13, -10.4), (12.2, -7), (11.8, -3.8)]), H_SH),
        stroke_el("M14,-15 C17,-17 21,-18 25,-17.4", H_SH, 0.45),
        stroke_el("M13,-12.6 C16,-14.6 20,-15.4 23.6,-15", H_SH, 0.45),
    ])
    return s


def hair_b():
    """Fuller hair with a side parting and a quiff at the front."""
    s = Svg(HAIR_BOX)

    def ex(a):
        return 1.2 + 2.0 * max(0.0, math.sin(math.radians(a))) ** 2 if a < 180 else 1.2
    d = pts(outer(208, 70, ex) + [(26.2, -22.6), (27.9, -20.6), (28.3, -17.8), (28.0, -15.8), (26.6, -15.2)]
            + HAIRLINE_SHORT[1:])
    hair_piece(s, d, details=[
        stroke_el("M16.4,-23.2 C20,-21.4 24,-21 28.4,-21.4", H_SH, 0.55),
        stroke_el("M12.2,-18 C15,-19.6 19,-19.6 22.4,-18.6", H_SH, 0.45),
        stroke_el("M11.2,-13 C13.4,-14.6 16,-15.2 19,-14.8", H_SH, 0.45),
        stroke_el("M23.6,-20.6 C26,-20.4 27.6,-19 28.4,-16.8", H_DEEP, 0.45),
    ])
    return s


def hair_c():
    """Cornrows running from the forehead to the nape."""
    s = Svg(HAIR_BOX)
    d = cap(0.8)
    det = []
    for k in range(6):
        t = k / 5.0
        a_front = 50 - 6 * k
        p0 = skull_pt(40 + 22 * (1 - t), -0.4)
        p1 = (13.2 + 3.4 * t, -19 + 10.6 * t)
        p2 = (11.6 + 1.2 * t, -4.6 + 0.2 * t)
        det.append(stroke_el("M%s,%s Q%s,%s %s,%s" % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1])), H_DEEP, 0.55))
    hair_piece(s, d, details=det)
    # two short braids at the nape
    for x in (11.4, 13.4):
        s.piece(rrect(x, -6.6, 1.6, 2.6, 0.7), H_BASE, sw=0.5)
    return s


def hair_d():
    """A full head of curls standing out round the head."""
    s = Svg(HAIR_BOX)

    def ex(a):
        base = 3.0 + 1.4 * max(0.0, math.sin(math.radians(a)))
        front = min(1.0, max(0.0, (a - 35) / 45.0))
        back = 1.0 - 0.75 * min(1.0, max(0.0, (a - 175) / 33.0))
        return (base + 0.55 * math.cos(math.radians(a * 9))) * (0.1 + 0.9 * front) * back
    d = pts(outer(208, 40, ex, 60) + [(27.6, -15.8), (25.4, -14.8), (23.2, -12.4), (22.2, -9.6), (21.6, -6.2),
                                      (19.9, -6.0), (19.2, -9.8), (17.6, -11.0), (15.2, -11.2), (13.0, -10.2),
                                      (12.2, -7.0), (11.6, -4.6)])
    det = []
    for (x, y) in ((14, -20), (18, -22.5), (22.5, -22.5), (26.5, -20), (11, -16), (15, -17), (20, -18.6),
                   (24.4, -17.6), (9.6, -11), (13, -13.6), (17.6, -14.6)):
        det.append(stroke_el("M%s,%s c0.8,-1 2,-1 2.4,0.2" % (f(x), f(y)), H_SH, 0.5))
    hair_piece(s, d, details=det)
    return s


def hair_e():
    """Locs, swept back off the face and hanging down behind."""
    s = Svg(HAIR_BOX)
    # the hanging locs: one mass with rounded ends, strands marked on it
    ends = [(6.4, -5.6), (8.4, -4.8), (10.4, -5.2), (12.4, -4.9), (14.0, -6.2)]
    hang = [(15.0, -12.0), (12.6, -17.6), (8.6, -16.6), (6.2, -12.0)]
    bottom = []
    for i, (x, y) in enumerate(ends):
        bottom += arc_pts(x + 1.0, y - 0.9, 1.0, 180, 360, 4)
    hang_d = pts(hang + bottom[:1] + bottom)
    s.piece(hang_d, H_BASE, shade=["M0,-30 L8.8,-30 L8.8,0 L0,0 Z"], shade_col=H_SH,
            details=[stroke_el("M%s,-13 L%s,%s" % (f(x + 2.0), f(x + 2.0), f(y - 1.2)), H_DEEP, 0.4) for (x, y) in ends[:-1]])

    def ex(a):
        return 0.6 + 2.4 * max(0.0, math.sin(math.radians(a))) ** 1.5
    d = pts(outer(205, 50, ex) + HAIRLINE_SHORT[:-1] + [(12.0, -6.0)])
    det = [stroke_el("M%s,%s C%s,%s %s,%s %s,%s" % (f(x), f(-22.4 + abs(x - 20) * 0.3), f(x - 2.4), f(-20.4), f(x - 3.6), f(-16.4),
                                                    f(x - 4.4), f(-11.8)), H_DEEP, 0.45) for x in (16, 19.4, 22.8, 26.2)]
    hair_piece(s, d, details=det)
    return s


def hair_f():
    """A high-top: tall and flat on top, faded short at the back and sides."""
    s = Svg(HAIR_BOX)
    top = [(10.4, -13.6), (10.8, -21.6), (11.4, -24.0), (13.0, -25.2), (15.4, -25.6), (17.6, -25.3), (19.8, -25.7),
           (22.2, -25.4), (24.6, -25.7), (26.6, -25.1), (27.9, -23.6), (28.4, -20.0), (28.5, -16.0), (27.0, -15.4),
           (24.8, -15.4), (21.8, -12.8), (19.0, -12.6), (14.4, -12.4)]
    sides = pts(outer(208, 44, 0.5) + HAIRLINE_SHORT)
    top_d = pts(top)
    # the outline runs round the tall part only; lower down the hair fades into the scalp
    cid = s.clip(["M0,-30 L32,-30 L32,-17.4 L0,-18.6 Z"])
    s.add('<g clip-path="url(#%s)">' % cid)
    s.path(top_d, INK, INK, 2 * OUTW)
    s.add("</g>")
    gid = s.uid("fade")
    s.defs.append('<linearGradient id="%s" x1="0" y1="-19" x2="0" y2="-9" gradientUnits="userSpaceOnUse">'
                  '<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0.45"/></linearGradient>'
                  % gid)
    mid = s.uid("fm")
    s.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="-30" width="34" height="30">'
                  '<rect x="0" y="-30" width="34" height="30" fill="url(#%s)"/></mask>' % (mid, gid))
    s.add('<g mask="url(#%s)">' % mid)
    s.path(sides, H_BASE)
    s.path(top_d, H_BASE)
    cid2 = s.clip([top_d])
    s.add('<g clip-path="url(#%s)">' % cid2)
    s.path("M0,-30 L15.6,-30 L15.6,-10 L0,-10 Z", H_SH)
    s.path("M18,-25.2 L27,-25.2 L27.8,-23.4 L18,-24 Z", H_HI)
    for (x, y) in ((15, -23), (18, -21), (21, -23.4), (23.6, -20.6), (26.4, -22.6), (16.6, -19), (20.6, -19.4), (25.2, -17.6)):
        s.path(circle(x, y, 0.35), H_DEEP)
    s.add("</g></g>")
    s.line("M15,-11.6 L19.6,-13.2", INK, 0.45)     # a line shaved into the side
    return s


def bandana():
    s = Svg(HAIR_BOX)
    d = pts(outer(200, 38, 1.0) + [(27.6, -13.2), (23.0, -12.4), (18.4, -12.0), (14.2, -11.2), (11.4, -8.4)])
    s.piece(d, T_BASE, shade=["M0,-8 L13,-8 C11,-12 11.6,-17 16,-21 L0,-30 Z"], shade_col=T_SH,
            hi=["M20,-22 C25,-21.6 28.6,-18.6 29.6,-14.6 C27,-17.6 24,-19.4 20,-20.4 Z"], hi_col=T_HI,
            details=[fill_el(circle(x, y, 0.7), T_SH) for (x, y) in ((15, -18), (19, -19.6), (23.4, -18.6),
                                                                    (13, -14.6), (17.4, -15.4), (21.8, -15.6),
                                                                    (26, -15.8), (25.6, -12.8))]
            + [stroke_el("M27.8,-13.4 C22,-12.2 16,-12 11.6,-9", T_DEEP, 0.6)])
    # knot and tails at the back
    s.piece([ellipse(9.8, -9.6, 2.0, 1.7),
             "M9,-9 C7.4,-8 6.2,-6.6 5.8,-4.6 L8.2,-4.8 C8.6,-6.2 9.4,-7.4 10.6,-8 Z",
             "M9.4,-8.6 C9,-6.6 9.4,-5 10.6,-3.6 L12.2,-5 C11.2,-6 10.8,-7.2 10.8,-8.6 Z"],
            T_BASE, shade=["M0,-10 L20,-10 L20,0 L0,0 Z"], shade_col=T_SH, sw=0.8)
    return s


def beanie():
    s = Svg(HAIR_BOX)
    col, sh, hi = "#3b3f4a", "#2b2e36", "#4f5462"
    crown = pts(outer(198, 44, lambda a: 1.2 + 1.4 * max(0.0, math.sin(math.radians(a))) ** 2)
                + [(28.4, -14.2), (11.2, -11.0)])
    s.piece(crown, col, shade=["M0,-8 L13,-8 C11,-12 11.6,-17 16,-21 L0,-30 Z"], shade_col=sh,
            hi=["M20,-23 C25,-22.6 28.6,-19.6 29.6,-15.6 C27,-18.6 24,-20.4 20,-21.4 Z"], hi_col=hi,
            details=[stroke_el("M%s,-12 C%s,-16 %s,-20 %s,-24" % (f(x), f(x + 0.4), f(x + 0.8), f(x + 1.2)), sh, 0.4)
                     for x in (13, 16, 19, 22, 25)])
    # folded cuff
    s.piece("M9.6,-13.2 C15,-15.2 23,-15.8 28.6,-14.8 L28.8,-10.8 C23,-11.6 15,-11 10.2,-8.8 Z", col,
            shade=["M0,-12 L16,-12 L16,0 L0,0 Z"], shade_col=sh,
            details=[stroke_el("M%s,-15 L%s,-10.6" % (f(x), f(x - 0.2)), sh, 0.45) for x in (12, 14.4, 17, 19.6, 22.2, 24.8, 27.4)])
    s.path(rrect(24.4, -14.6, 3.2, 2.4, 0.4), "#c7c7c7", INK, 0.4)
    return s


# ---------------------------------------------------------------- 1920s hair
def mob():
    """Slicked back with a side parting."""
    s = Svg(HAIR_BOX)
    d = cap(lambda a: 1.1 if a < 170 else 0.8)
    hair_piece(s, d, details=[
        stroke_el("M24.6,-19.2 C20,-18.8 15,-16.6 11.6,-12", H_SH, 0.5),
        stroke_el("M27.4,-16.2 C22,-16.4 16,-14 12.6,-9.6", H_SH, 0.5),
        stroke_el("M23.6,-20.6 C24.6,-19.4 25,-18.2 25,-16.8", H_DEEP, 0.5),   # parting
        fill_el("M17,-20.2 C20.4,-20.8 24,-20.6 26,-19.6 C22.6,-19.6 19.4,-19.4 17,-20.2 Z", H_HI),
    ])
    return s


def mob2():
    """Marcel waves."""
    s = Svg(HAIR_BOX)
    d = pts(outer(208, 42, lambda a: 1.4 + 0.6 * max(0.0, math.sin(math.radians(a)))) + HAIRLINE_SHORT)
    det = [stroke_el("M%s,%s C%s,%s %s,%s %s,%s" % (f(29 - k * 3.4), f(-19.6 + k * 0.6), f(27 - k * 3.4), f(-17), f(30 - k * 3.4),
                                                    f(-14.4), f(28 - k * 3.4), f(-11.6 + k * 0.4)), H_SH, 0.55)
           for k in range(5)]
    hair_piece(s, d, details=det)
    return s


def mob3():
    """Cropped close, with a high forehead."""
    s = Svg(HAIR_BOX)
    line = [(24.4, -18.0), (22.6, -16.4), (21.6, -12.8), (21.2, -6.6), (19.8, -6.4), (19.2, -9.8), (17.6, -11.0),
            (15.2, -11.2), (13.0, -10.2), (12.2, -7.0), (11.8, -3.8)]
    d = pts(outer(208, 68, 0.6) + line)
    hair_piece(s, d, details=[stroke_el("M13,-16 C15.4,-18 18,-19 21.6,-19.4", H_SH, 0.45)], hi=False)
    return s


# ---------------------------------------------------------------- hats
def fedora(kind):
    s = Svg(HAT_BOX)
    if kind == 1:
        col, sh, hi, band = "#44434a", "#333238", "#5a5961", "#1a191d"
    else:
        col, sh, hi, band = "#b9b2a4", "#958e80", "#d0c9bb", "#2a2628"
    # a little hair at the nape beneath the hat
    s.piece(pts([(10.6, -14.6), (9.6, -9), (10.6, -4), (12.4, -3.2), (12.6, -7), (13.4, -10), (15.4, -11.4), (17.6, -11.4),
                 (19.4, -10.4), (19.6, -14)]), "#3b2f29", sw=0.7)
    # the brim: an ellipse seen from the side, dipping at the front and turned up at the back
    cx, cy, rx, ry = 19.4, -15.4, 15.4, 3.0
    rim = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        c = math.cos(t)
        dip = 1.5 * max(0.0, c) ** 2 - 1.3 * max(0.0, -c) ** 2
        rim.append((cx + rx * c, cy + ry * math.sin(t) + dip))
    s.piece(pts(rim), col, shade=["M0,-15 L40,-15 L40,-8 L0,-8 Z"], shade_col=sh, sw=0.95,
            details=[stroke_el(pts(rim[26:46], close=False), hi, 0.5)])
    # crown, narrowing to the top, with a crease down the middle
    crown = ("M9.4,-15.4 C9.2,-19 9.6,-22.6 11.6,-24.6 C13.4,-26.2 16,-25.2 19.4,-25.6 "
             "C22.8,-26.1 25.8,-25.8 27.4,-24.2 C29.2,-22.4 29.6,-19 29.4,-15.4 C23.6,-14.2 15.2,-14.2 9.4,-15.4 Z")
    s.piece(crown, col, shade=["M0,-30 L13.4,-30 L12.6,-13 L0,-13 Z"], shade_col=sh,
            hi=["M24.6,-25.4 C27.4,-24.8 28.8,-22 29,-18.2 L27.6,-18.2 C27.4,-21.4 26.4,-24 24.6,-25.4 Z"], hi_col=hi,
            details=[stroke_el("M13.6,-25.2 C16.2,-23.2 20.4,-23 23.6,-25.2", sh, 0.7),
                     stroke_el("M25.6,-24.6 C26.2,-22.6 26.4,-21 26.6,-18.6", sh, 0.55)])
    # band
    s.piece("M9.3,-18.0 C15.2,-16.9 23.6,-16.9 29.5,-18.0 L29.4,-15.4 C23.6,-14.2 15.2,-14.2 9.4,-15.4 Z", band, sw=0.6)
    if kind == 3:
        s.path("M11.4,-17.6 L13.6,-17.2 L13.3,-15.1 L11.2,-15.4 Z", "#7d2b2b")
    return s


# ---------------------------------------------------------------- facial-hair styles (low box)
def shaved(s, col=None):
    """Stubble of a shaved head, inside the head's own outline."""
    cid = s.clip([HEAD])
    s.add('<g clip-path="url(#%s)" opacity="0.9">' % cid)
    s.path(pts(outer(208, 44, 0.8) + HAIRLINE_SHORT), col or H_SH)
    s.add("</g>")


def moustache(s, droop=0.0, width=1.0):
    s.piece("M27.4,-2.6 C28.4,-3.0 29.6,-2.9 30.4,-2.6 L30.5,-1.4 C29.4,-1.6 28.6,-1.5 27.6,-1.1 "
            "C27,%s 26.4,%s 26.2,%s Z" % (f(-0.8 + droop * 0.5), f(0 + droop), f(-1.2 + droop * 0.2)),
            H_BASE, sw=0.5 * width)


def beard(s, full=True, long_=0.0):
    """A beard along the jaw, leaving the mouth clear."""
    low = 2.4 + long_
    if full:
        d = ("M21.4,-9.6 C21.8,-6 22.8,-3.6 24.8,-2.4 C26.4,-1.8 27,-2.6 28.2,-2.6 C29.4,-3 30.4,-2.8 30.6,-1.6 "
             "C30.7,-1 30.4,-0.4 30.6,0 C31,1.2 30.6,%s 28.6,%s C25.6,%s 22,%s 19.4,0.6 C17.2,-0.8 16.4,-2.6 17.8,-4.4 "
             "C18.8,-5.8 19.8,-6.6 20.2,-9.6 Z" % (f(low - 0.6), f(low + 0.4), f(low + 0.6), f(low - 0.8)))
    else:  # chin strap and goatee
        d = ("M27,-0.4 C28,-0.2 29.4,-0.3 30.2,-0.5 C30.9,0.4 30.8,%s 29.4,%s C28,%s 26.6,%s 26.4,1 C26.2,0.4 26.4,-0.2 27,-0.4 Z"
             % (f(low - 1), f(low + 0.2), f(low + 0.5), f(low - 0.2)))
    s.piece(d, H_BASE, shade=["M10,0.6 L34,1.4 L34,10 L10,10 Z"], shade_col=H_SH, sw=0.8,
            details=[stroke_el("M22.6,-4 C23.6,-2 25,0 27,1.2", H_SH, 0.45),
                     stroke_el("M24.4,1.6 C25.6,2.4 27,2.8 28.4,2.6", H_SH, 0.45)])
    # the mouth shows through
    s.line("M27.9,-1.2 C28.8,-1.0 29.5,-1.1 30.2,-1.3", INK, 0.55)


def hair_j():
    """Shaved head and a horseshoe moustache."""
    s = Svg(HAIR_LOW_BOX)
    shaved(s)
    s.piece("M27.2,-2.8 C28.4,-3.2 29.8,-3.1 30.6,-2.6 L30.6,-1.6 C29.4,-1.9 28.6,-1.8 27.8,-1.4 "
            "C27.4,0 27.6,1.6 27.4,2.8 L26.2,2.8 C26,1.4 26,-0.8 26.4,-2 Z", H_BASE, sw=0.55)
    s.line("M27.9,-1.0 C28.8,-0.8 29.5,-0.9 30.2,-1.1", INK, 0.5)
    return s


def hair_goat():
    """Buzzed head, moustache and a goatee."""
    s = Svg(HAIR_LOW_BOX)
    shaved(s)
    beard(s, full=False)
    moustache(s)
    return s


def hair_i():
    """Short hair and a full beard."""
    s = Svg(HAIR_LOW_BOX)
    cid = s.clip([HEAD])
    s.add('<g clip-path="url(#%s)">' % cid)
    s.piece(pts(outer(208, 44, 0.8) + HAIRLINE_SHORT), H_BASE, sw=0.5,
            details=[stroke_el("M14,-15 C17,-17 21,-18 25,-17.4", H_SH, 0.45)])
    s.add("</g>")
    beard(s, full=True)
    moustache(s)
    return s


def hair_h():
    """Long hair falling to the shoulders, and a beard."""
    s = Svg(HAIR_LONG_BOX)
    long_hair = ("M12.4,-17.4 C9.8,-14 8.8,-8 8.9,-2 C9.0,4 8.8,8.6 8.4,12.6 L15.6,12.4 "
                 "C15,9 15,4 16.4,-0.4 C17.2,-4 18.4,-8 19.2,-10.4 C17.4,-11.6 15.2,-11.6 13.2,-10.4 Z")
    s.piece(long_hair, H_BASE, shade=["M0,-20 L11.6,-20 C10.6,-10 10.6,0 11.6,14 L0,14 Z"], shade_col=H_SH,
            details=[stroke_el("M11.2,-8 C10.8,-2 10.8,4 10.2,12 M13.4,-6 C13,0 12.8,6 12.8,12.6", H_SH, 0.45)])
    cid = s.clip([HEAD])
    s.add('<g clip-path="url(#%s)">' % cid)
    s.piece(pts(outer(208, 44, 0.8) + HAIRLINE_SHORT), H_BASE, sw=0.5,
            details=[stroke_el("M14,-15 C17,-17 21,-18 25,-17.4", H_SH, 0.45),
                     stroke_el("M19.6,-19.8 C18.6,-16 16.6,-12.6 13.6,-10.8", H_SH, 0.45)])
    s.add("</g>")
    beard(s, full=True, long_=3.4)
    moustache(s, droop=1.2)
    return s


def hair_vato():
    """Hair combed straight back into a long braid, and a thin moustache."""
    s = Svg(HAIR_LONG_BOX)
    # braid down the back
    segs = []
    for k in range(6):
        y = -6.4 + k * 2.8
        segs.append(ellipse(10.4 - k * 0.15, y, 1.6, 1.9))
    s.piece(segs, H_BASE, shade=["M0,-20 L10,-20 L10,16 L0,16 Z"], shade_col=H_SH, sw=0.6)
    s.piece(rrect(8.5, 9.4, 2.8, 1.4, 0.5), "#8e2626", sw=0.45)
    s.piece("M8.8,10.8 L11.0,10.8 L10.6,12.6 L9.2,12.6 Z", H_BASE, sw=0.45)
    cid = s.clip([HEAD])
    s.add('<g clip-path="url(#%s)">' % cid)
    s.piece(pts(outer(208, 44, 0.8) + HAIRLINE_SHORT), H_BASE, sw=0.5, details=[
        stroke_el("M26.4,-17.6 C21,-17.4 15.6,-15 11.6,-9.6", H_SH, 0.5),
        stroke_el("M27.6,-14.8 C22,-14.2 16.4,-12 13.2,-8", H_SH, 0.5),
        fill_el("M16,-19.4 C20,-20.2 24,-19.6 26.6,-18.4 C22.4,-18.6 19,-18.4 16,-19.4 Z", H_HI)])
    s.add("</g>")
    s.piece("M27.6,-2.6 C28.6,-2.9 29.6,-2.8 30.4,-2.5 L30.4,-1.8 C29.4,-2 28.6,-1.9 27.6,-1.7 "
            "C27.2,-1 26.8,-0.4 26.4,0.6 L26.1,0.4 C26.2,-0.8 26.8,-2 27.6,-2.6 Z", H_BASE, sw=0.45)
    return s
