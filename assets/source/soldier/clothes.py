"""Bodies (tops), sleeves and legs."""

from geom import *
from people import arm_shapes

# torso with the collar opening cut out of its top
TORSO_OPEN = TORSO.replace("C26.3,1.6 25.8,1.1 25.5,0.6 Z", "C26.3,1.6 25.8,1.1 25.5,0.6 C23.8,5 15.2,5 13.5,0.6 Z")
TORSO_LONG_OPEN = TORSO_LONG.replace("C26.3,1.6 25.8,1.1 25.5,0.6 Z",
                                     "C26.3,1.6 25.8,1.1 25.5,0.6 C23.8,5 15.2,5 13.5,0.6 Z")
# shading common to every torso: the back (left) side and under the chest
TORSO_SHADE = ["M0,0 L7.4,0 C5.6,8 5.4,18 7.6,26 C8.6,30 9,33 9,37 L0,37 Z",
               "M0,31.6 L36,31.6 L36,37 L0,37 Z"]
TORSO_HI = ["M26.8,4 C30,5.2 31.2,8 31.2,12 C31.2,15 30.8,17 30.2,19 C29.6,14 28.6,8 26.8,4 Z"]


def neck_hole(s, col=INSIDE):
    s.path(NECK_HOLE, col)


def torso(s, fill, shade, hi=None, long=False, details=()):
    neck_hole(s)
    s.piece(TORSO_LONG_OPEN if long else TORSO_OPEN, fill, shade=TORSO_SHADE, shade_col=shade,
            hi=TORSO_HI if hi else None, hi_col=hi, details=details)


def centre_line(x0=20.6, y0=4.2, y1=35.4):
    """The front middle of the body, which the chest pushes to the right."""
    return "M%s,%s C%s,%s %s,%s %s,%s" % (f(x0), f(y0), f(x0 + 2.6), f(y0 + 8), f(x0 + 3.2), f(y1 - 12), f(x0 + 2.6), f(y1))


# ---------------------------------------------------------------- plain, tinted bodies
def body_d():
    s = Svg(BODY_BOX)
    torso(s, T_BASE, T_SH, T_HI, details=[
        stroke_el("M14.6,2.2 C16.4,6.1 22.6,6.1 24.4,2.2", T_DEEP, 0.55),       # collar rib
        stroke_el("M10,20 C13,22 15,22.6 18,22.4", T_SH, 0.6),                  # folds
        stroke_el("M24,24 C26,26 27,28 27.4,31", T_SH, 0.6),
        stroke_el("M6,33.6 C14,34.4 22,34.4 30,33.6", T_SH, 0.5),
    ])
    return s


def body_hoodie():
    s = Svg(BODY_BOX)
    # the hood bunched behind the neck
    s.piece("M7,4 C7.6,0 11,-1 15,0 L24.5,0 C28,-0.2 29.6,2 28.6,5 C26,3 24,2.6 22,3 L16,3 C13,3 10,4 7,4 Z",
            T_BASE, shade=["M6,-2 L14,-2 L14,6 L6,6 Z"], shade_col=T_SH)
    torso(s, T_BASE, T_SH, T_HI, details=[
        # kangaroo pocket
        '<path d="M11.4,23 L27.6,23 L30.2,31.4 L8.6,31.4 Z" fill="%s"/>' % T_SH,
        '<path d="M11.4,22.6 L27.6,22.6 L29.8,30.6 L9,30.6 Z" fill="%s" stroke="%s" stroke-width="0.7"/>' % (T_BASE, INK),
        stroke_el("M12.6,23.2 C12.6,26 11.6,28 10.4,30", INK, 0.5),
        stroke_el("M26.6,23.2 C26.6,26 27.6,28 28.6,30", INK, 0.5),
        # ribbed waistband
        '<path d="M0,31.8 L36,31.8 L36,37 L0,37 Z" fill="%s"/>' % T_SH,
        stroke_el("M3.8,31.8 L31.2,31.8", INK, 0.7),
        stroke_el("M9,32.4 L9,35 M14,32.4 L14,35 M19,32.4 L19,35 M24,32.4 L24,35 M28,32.4 L28,35", T_DEEP, 0.4),
    ])
    # drawstrings from the hood
    s.line("M16.8,3.6 C16.6,7 16.8,9.4 16.4,12.4", INK, 0.55)
    s.line("M22.2,3.6 C22.6,7 22.4,9.8 22.8,12.6", INK, 0.55)
    s.path(circle(16.4, 12.8, 0.6), T_HI, INK, 0.4)
    s.path(circle(22.8, 13.0, 0.6), T_HI, INK, 0.4)
    return s


def body_e():
    """A zip-up padded jacket with a stand collar."""
    s = Svg(BODY_BOX)
    torso(s, T_BASE, T_SH, T_HI, details=[
        stroke_el("M3,12 C10,13.6 22,13.6 32.6,11.6", T_SH, 0.7),
        stroke_el("M3.4,20 C10,21.6 22,21.6 32.4,19.6", T_SH, 0.7),
        stroke_el("M4,27.6 C10,29 22,29 31.6,27.2", T_SH, 0.7),
        '<path d="M0,31.6 L36,31.6 L36,37 L0,37 Z" fill="%s"/>' % T_SH,
        stroke_el("M4.2,31.6 L31,31.6", INK, 0.7),
    ])
    # zip line and pull
    s.line(centre_line(20.8, 4.6), INK, 0.7)
    s.path(rrect(22.2, 8.6, 1.3, 2.6, 0.5), T_DEEP, INK, 0.4)
    # stand collar round the neck
    s.piece("M12.4,0.4 C12.6,3.6 14.4,6.2 19.6,6.6 C24.8,6.2 26.6,3.6 26.6,0.4 L25.4,0.4 C24,4.2 15,4.2 13.6,0.4 Z",
            T_BASE, shade=["M10,0 L18,0 L18,8 L10,8 Z"], shade_col=T_SH, sw=0.8)
    return s


# ---------------------------------------------------------------- modern untinted bodies
def body_track():
    s = Svg(BODY_BOX)
    torso(s, GREEN, GREEN_SH, GREEN_HI, details=[
        # white side panels
        '<path d="M3.2,8 L5.2,8 C4.8,16 5.6,26 6.6,35.4 L4.6,35.4 C4,26 3,16 3.2,8 Z" fill="%s"/>' % WHITE,
        '<path d="M30.4,7 L32.2,7.4 C32.4,16 31.6,26 30.6,35.4 L28.8,35.4 C29.8,26 30.6,16 30.4,7 Z" fill="%s"/>' % WHITE,
        '<path d="M0,32 L36,32 L36,37 L0,37 Z" fill="%s"/>' % GREEN_SH,
        stroke_el("M4.2,32 L31,32", INK, 0.7),
    ])
    s.line(centre_line(20.8, 4.6), WHITE, 0.9)
    s.line(centre_line(20.8, 4.6), INK, 0.35)
    s.piece("M12.4,0.4 C12.6,3.6 14.4,6.2 19.6,6.6 C24.8,6.2 26.6,3.6 26.6,0.4 L25.4,0.4 C24,4.2 15,4.2 13.6,0.4 Z",
            WHITE, shade=["M10,0 L17,0 L17,8 L10,8 Z"], shade_col=WHITE_SH, sw=0.8)
    # small crest
    s.path(circle(27.4, 10.2, 1.1), WHITE, INK, 0.4)
    return s


def vest_panels(s, col, sh, hi, trim=None):
    """Leather vest, open over the chest."""
    left = "M13.5,0.6 C10,1.4 6.6,2.4 4.6,3.9 C2.7,5.3 2.2,8 2.3,11 L3,22 C3.3,27 4.4,31 4.6,35.4 L16.4,35.4 C16,26 15.6,14 15.2,3 Z"
    right = "M25.5,0.6 C25.8,1.1 26.3,1.6 27,2 C30,3.2 32.3,5 32.6,8 C33,12 32.6,17 32.4,22 C32.2,27 31.2,31 30.6,35.4 L25.6,35.4 C24.4,26 24.6,14 24,3 Z"
    s.piece([left], col, shade=TORSO_SHADE, shade_col=sh, details=[
        stroke_el("M12.6,4 C12.4,12 13,24 13.6,35", trim or INK2, 0.55)])
    s.piece([right], col, shade=["M24,30 L34,30 L34,37 L24,37 Z"], shade_col=sh, hi=TORSO_HI, hi_col=hi, details=[
        stroke_el("M26.4,4 C27,12 26.8,24 27.4,35", trim or INK2, 0.55)])


def body_biker(green=False):
    s = Svg(BODY_BOX)
    # white vest (undershirt) beneath
    torso(s, WHITE, WHITE_SH, None, details=[stroke_el("M15,2.4 C16.6,6 22.4,6 24,2.4", WHITE_SH, 0.55)])
    vest_panels(s, LEATHER, LEATHER_SH, LEATHER_HI, trim=BIKEGREEN if green else None)
    # patches and studs
    if green:
        s.path(rrect(26.4, 9, 4.6, 3.6, 0.8), BIKEGREEN, INK, 0.5)
        s.path(circle(28.7, 10.8, 0.9), "#e9e4c8")
        s.path(rrect(5.6, 24, 6, 2.4, 0.6), BIKEGREEN, INK, 0.45)
    else:
        s.path(rrect(26.2, 9, 5, 3.4, 0.8), DESERT, INK, 0.5)
        s.line("M27,11.6 L28.4,10 L29.4,11.2 L30.6,9.8", INK, 0.4)
        s.path(rrect(5.6, 24, 6, 2.4, 0.6), RED, INK, 0.45)
    for y in (8, 14, 20):
        s.path(circle(14.2, y, 0.45), "#c9c9c9")
    # chain from the belt
    s.line("M16.2,34.6 C18.6,36 21.6,35.8 24,34", "#b8b8b8", 0.7)
    return s


def body_bjacket(green=False):
    """Leather cut worn over a long-sleeved shirt, nearly closed in front."""
    s = Svg(BODY_BOX)
    torso(s, "#3b3b42", "#2c2c32")
    left = "M13.5,0.6 C10,1.4 6.6,2.4 4.6,3.9 C2.7,5.3 2.2,8 2.3,11 L3,22 C3.3,27 4.4,31 4.6,35.4 L22.4,35.4 C22.4,26 21.6,12 17.8,3.6 Z"
    right = "M25.5,0.6 C25.8,1.1 26.3,1.6 27,2 C30,3.2 32.3,5 32.6,8 C33,12 32.6,17 32.4,22 C32.2,27 31.2,31 30.6,35.4 L23.4,35.4 C23.4,26 23.4,12 22.4,3.8 Z"
    s.piece([left], LEATHER, shade=TORSO_SHADE, shade_col=LEATHER_SH)
    s.piece([right], LEATHER, shade=["M24,30 L34,30 L34,37 L24,37 Z"], shade_col=LEATHER_SH,
            hi=TORSO_HI, hi_col=LEATHER_HI)
    # wide collar lapels
    s.piece("M13.5,0.6 C12,3 11.2,6 12.4,10 L17.6,4.6 Z", LEATHER_HI, sw=0.6)
    s.piece("M25.5,0.6 C26.8,3 27.6,6 26.6,9.6 L22.6,4.8 Z", LEATHER_HI, sw=0.6)
    col = BIKEGREEN if green else DESERT
    # club patch and a rocker on the front
    s.path(rrect(25.4, 12.4, 5.2, 3.8, 0.9), col, INK, 0.5)
    if green:
        s.path(circle(28, 14.3, 1.0), "#e9e4c8")
        s.path(ellipse(28, 14.3, 0.4, 0.6), INK)
    else:
        s.line("M26.2,15.2 L27.6,13.4 L28.6,14.8 L29.8,13.2", INK, 0.45)
    s.path("M5.2,19 C8,18 11,18 14,19 L14,21.4 C11,20.6 8,20.6 5.2,21.4 Z", col, INK, 0.45)
    # zip, studs and belt chain
    s.line("M22.9,5 C23,14 23,26 22.9,35.2", "#9a9aa0", 0.5)
    for y in (24, 28, 32):
        s.path(circle(27.6, y, 0.42), "#c9c9c9")
    s.line("M11,34.6 C14,36 18,35.8 21,34.2", "#b8b8b8", 0.7)
    return s


def body_armor():
    s = Svg(BODY_BOX)
    torso(s, "#34383a", "#26292b")   # dark shirt under the vest
    vest = ("M12.6,1.4 C9,2.6 5.8,4 4.2,5.2 C3,9 3,14 3.6,22 C4,27 4.8,31 5,35.4 L30.2,35.4 "
            "C31,31 31.8,27 32,22 C32.4,15 32.4,10 31.2,5.6 C29.4,4.4 27.6,3 26.4,1.6 C24.8,6.4 14.2,6.4 12.6,1.4 Z")
    s.piece(vest, OLIVE, shade=TORSO_SHADE, shade_col=OLIVE_SH, hi=TORSO_HI, hi_col=OLIVE_HI, details=[
        stroke_el("M6,11 C13,12.4 24,12.4 31,10.6", OLIVE_SH, 0.8),
        stroke_el("M5.6,18 C13,19.2 24,19.2 31.4,17.6", OLIVE_SH, 0.8),
    ])
    # shoulder straps
    s.piece("M12.6,1.4 C9,2.6 6.6,3.6 5.4,4.6 L8,9 C10.6,7.6 13,6 14.4,4.2 Z", OLIVE_SH, sw=0.7)
    s.piece("M26.4,1.6 C27.6,3 29.2,4.2 30.6,5.2 L28.8,9 C26.8,7.6 25.2,6 24.6,4.2 Z", OLIVE_SH, sw=0.7)
    # magazine pouches and a name tape
    for x in (9.6, 15.4, 21.2):
        s.piece(rrect(x, 23, 5, 7.6, 0.8), OLIVE_HI, shade=["M%s,28 L%s,28 L%s,31 L%s,31 Z" % (x, x + 6, x + 6, x)],
                shade_col=OLIVE, sw=0.7)
        s.line("M%s,25 L%s,25" % (f(x + 0.6), f(x + 4.4)), OLIVE_SH, 0.5)
    s.path(rrect(23.6, 8.4, 6.2, 2.6, 0.5), "#2b2e26", INK, 0.45)
    s.path(rrect(8.4, 13.4, 5.6, 3.2, 0.5), OLIVE_SH, INK, 0.45)
    # webbing stripes
    s.line("M26,14.2 L31,14 M26,15.8 L31,15.6", "#3a4129", 0.5)
    return s


# ---------------------------------------------------------------- suits and coats
def shirt_and_tie(s, tie, shirt=WHITE, knot_y=4.6, tie_len=13.0, wide=1.0):
    # shirt front visible in the V of the jacket
    s.path("M14,1.4 C15.6,4.6 23.4,4.6 25,1.4 L23.8,14 L21,18 L18.6,14 Z", shirt)
    s.line("M14,1.4 C15.6,4.6 23.4,4.6 25,1.4", INK, 0.6)
    # collar points
    s.piece("M14.6,1.8 C15.8,3.6 17.6,4.4 19.4,4.6 L17.2,7.4 Z", shirt, sw=0.45)
    s.piece("M24.6,1.8 C23.6,3.6 22,4.4 20.2,4.6 L22.6,7.2 Z", shirt, sw=0.45)
    if tie:
        w = wide
        s.piece("M18.8,4.6 L20.8,4.6 L20.4,6.6 L19.2,6.6 Z", tie, sw=0.45)
        s.piece("M19.2,6.4 L20.4,6.4 L%s,%s L19.8,%s L%s,%s Z"
                % (f(20.4 + 1.0 * w), f(6.4 + tie_len - 1.6), f(6.4 + tie_len), f(19.2 - 0.9 * w), f(6.4 + tie_len - 1.6)),
                tie, sw=0.45)


def jacket(s, col, sh, hi, lapel_col=None, double=False, long=False, stripes=None, buttons=INK):
    lapel_col = lapel_col or hi
    jack_l = ("M13.5,0.6 C10,1.4 6.6,2.4 4.6,3.9 C2.7,5.3 2.2,8 2.3,11 L3,22 C3.3,27 4.4,31 4.6,35.4 "
              "L23.6,35.4 C23.4,28 22.6,22 21.2,18 L17.4,9 L14.8,1.6 Z")
    jack_r = ("M24.6,1.6 C25,1.2 25.3,0.9 25.5,0.6 C25.8,1.1 26.3,1.6 27,2 C30,3.2 32.3,5 32.6,8 C33,12 32.6,17 32.4,22 "
              "C32.2,27 31.2,31 30.6,35.4 L23.6,35.4 C23.4,28 22.6,22 21.2,18 L23.4,12 Z")
    if long:
        jack_l = jack_l.replace("C3.3,27 4.4,31 4.6,35.4 L23.6,35.4", "C3.3,27 4.2,31 4.2,37 L23.6,37")
        jack_r = jack_r.replace("C32.2,27 31.2,31 30.6,35.4 L23.6,35.4", "C32.2,27 31,31 31,37 L23.6,37")
    det = []
    if stripes:
        for i in range(-2, 9):
            x = 3 + i * 3.4
            det.append(stroke_el("M%s,0 C%s,12 %s,24 %s,37" % (f(x), f(x + 1.2), f(x + 1.4), f(x + 1.0)), stripes, 0.35))
    s.piece([jack_l, jack_r], col, shade=TORSO_SHADE + ["M17,18 L24,18 L24,37 L17,37 Z"], shade_col=sh,
            hi=TORSO_HI, hi_col=hi, details=det)
    # lapels
    s.piece("M14.8,1.6 C12.6,3 12,4.4 12.2,6 L14.6,7.6 L13.6,9.6 L19.8,17.6 L17.4,9 Z", lapel_col, sw=0.6)
    s.piece("M24.6,1.6 C26.4,3 26.8,4.6 26.6,6 L24.8,7.2 L25.6,9 L21.4,17.2 L23.4,12 Z", lapel_col, sw=0.6)
    # buttons
    if double:
        for (x, y) in ((19.4, 21.4), (24.6, 21.2), (19.8, 26.2), (24.9, 26)):
            s.path(circle(x, y, 0.6), buttons)
    else:
        for y in (21.6, 27.2):
            s.path(circle(22.6, y, 0.6), buttons)
    # front edge line
    s.line("M21.4,18 C22.6,22 23.4,28 23.6,%s" % ("37" if long else "35.4"), INK, 0.6)


def body_suit():
    """The sharp modern suit of an elite hired gun: jacket open over a red shirt."""
    s = Svg(BODY_BOX)
    neck_hole(s)
    s.path(TORSO_OPEN, RED)
    # open-necked shirt, buttoned down the middle
    s.path("M14,1.4 C15.6,4.6 23.4,4.6 25,1.4 L25.4,36 L15.4,36 Z", RED,)
    s.path("M14,1.4 C15.6,4.6 23.4,4.6 25,1.4 L25.4,36 L19.6,36 C20.6,28 21.6,20 24,8 Z", RED_SH)
    s.piece("M14.6,1.8 C15.8,3.6 17.2,4.6 18.6,5.2 L16.6,8.6 Z", RED, sw=0.45)
    s.piece("M24.6,1.8 C23.6,3.6 22.4,4.6 21.2,5.2 L23.2,8.2 Z", RED, sw=0.45)
    s.line("M17.8,5.6 C18.8,7.4 20.2,7.6 21.4,5.8", GOLD, 0.55)       # chain
    for y in (11, 16, 21, 26, 31):
        s.path(circle(20.6 + (y - 11) * 0.06, y, 0.4), "#f0d0d0")
    jl = ("M13.5,0.6 C10,1.4 6.6,2.4 4.6,3.9 C2.7,5.3 2.2,8 2.3,11 L3,22 C3.3,27 4.4,31 4.6,35.4 "
          "L16.6,35.4 C16.4,28 16.2,20 16,12 L14.6,1.6 Z")
    jr = ("M24.6,1.6 C25,1.2 25.3,0.9 25.5,0.6 C25.8,1.1 26.3,1.6 27,2 C30,3.2 32.3,5 32.6,8 C33,12 32.6,17 32.4,22 "
          "C32.2,27 31.2,31 30.6,35.4 L25.2,35.4 C25,28 25,20 25.4,12 Z")
    s.piece([jl, jr], CHAR, shade=TORSO_SHADE, shade_col=CHAR_SH, hi=TORSO_HI, hi_col=CHAR_HI)
    # peaked lapels
    s.piece("M14.6,1.6 C12.6,3 12,4.4 12.2,6 L14.2,7.4 L13.2,9.4 L16.2,16 L16,12 Z", "#3a3a3e", sw=0.6)
    s.piece("M24.6,1.6 C26.4,3 26.8,4.6 26.6,6 L25,7 L26,8.6 L25.3,15.6 L25.4,12 Z", "#3a3a3e", sw=0.6)
    # pocket square
    s.path("M27.2,10.6 L30.2,10.2 L29.6,12 L27.6,12.2 Z", WHITE, INK, 0.4)
    s.line("M27,12.4 L30.6,12", INK, 0.55)
    return s


def body_irishsuit():
    s = Svg(BODY_BOX)
    neck_hole(s)
    s.path(TORSO_OPEN, WHITE)
    shirt_and_tie(s, GREEN, tie_len=12)
    jacket(s, CHAR, CHAR_SH, CHAR_HI, lapel_col="#505054")
    # shamrock pin and pocket square
    for (x, y) in ((26.4, 6.9), (25.7, 7.9), (27.1, 7.9)):
        s.path(circle(x, y, 0.55), GREEN_HI)
    s.path("M27.2,10.6 L30.2,10.2 L29.6,12 L27.6,12.2 Z", GREEN, INK, 0.4)
    s.line("M27,12.4 L30.6,12", INK, 0.55)
    return s


def body_mobsuit(kind):
    s = Svg(BODY_BOX)
    neck_hole(s)
    s.path(TORSO_OPEN, WHITE)
    if kind == 1:      # charcoal double-breasted, wide lapels
        shirt_and_tie(s, "#6e2230", tie_len=11, wide=1.3)
        jacket(s, CHAR, CHAR_SH, CHAR_HI, lapel_col="#4f4f53", double=True)
        s.path("M27.2,10.6 L30.2,10.2 L29.8,11.6 L28.4,10.8 L27.6,12 Z", WHITE, INK, 0.4)
    elif kind == 2:    # navy pinstripe
        shirt_and_tie(s, GOLD, tie_len=11, wide=1.3)
        jacket(s, NAVY, NAVY_SH, "#3b4566", lapel_col="#3b4566", double=True, stripes=NAVY_ST)
        s.path("M27.2,10.6 L30.2,10.2 L29.8,11.6 L28.4,10.8 L27.6,12 Z", WHITE, INK, 0.4)
    else:              # light grey three-piece, waistcoat showing
        shirt_and_tie(s, BLACK, tie_len=11)
        s.piece("M17.6,9.6 L21,17.2 L24,10.6 L24,20 L18.6,20 Z", "#9c9ca4", sw=0.5)
        jacket(s, LGREY, LGREY_SH, LGREY_HI, lapel_col="#c2c2c8")
        s.path(circle(20.6, 18.4, 0.45), INK)
        # watch chain
        s.line("M19,19.8 C20,21 21.6,21 22.8,19.8", GOLD, 0.5)
    s.line("M27,12.4 L30.6,12", INK, 0.55)
    return s


def body_suspenders():
    s = Svg(BODY_BOX)
    torso(s, WHITE, WHITE_SH, None, details=[
        stroke_el("M15,2.4 C16.6,6 22.4,6 24,2.4", WHITE_SH, 0.55),
        stroke_el("M10,12 C10.6,18 11,24 10.6,30 M27,10 C27.8,16 27.6,24 27,30", WHITE_SH, 0.45),
    ])
    # braces: two straps over the shoulders, buttoned to the trousers
    strap = BROWN
    s.piece("M8.2,3 L11,2.2 C12.4,12 13,24 13.2,35.4 L10.6,35.4 C10.4,24 9.6,12 8.2,3 Z", strap, sw=0.6)
    s.piece("M26.6,1.8 L29.2,3 C28.4,12 28,24 27.8,35.4 L25.2,35.4 C25.6,24 26,12 26.6,1.8 Z", strap, sw=0.6)
    for x in (11.9, 26.5):
        s.path(rrect(x - 1.1, 31.6, 2.2, 1.8, 0.4), GOLD, INK, 0.35)
    return s


def body_mobcoat(kind):
    """Long overcoats; they carry on into the matching legs."""
    s = Svg(BODY_BOX)
    neck_hole(s)
    s.path(TORSO_OPEN, WHITE)
    shirt_and_tie(s, "#6e2230" if kind != 3 else BLACK, tie_len=10, wide=1.3)
    jacket(s, CHAR, CHAR_SH, CHAR_HI, lapel_col="#505054", double=(kind != 1), long=True)
    if kind == 1:      # fur collar
        s.piece("M13.2,0.6 C10,1.6 8.6,4 9.6,8 C11,10 12.4,11.6 14.2,13 L17.4,9 L15.6,1.6 Z", BROWN,
                shade=["M8,0 L12,0 L12,14 L8,14 Z"], shade_col=BROWN_SH, sw=0.7)
        s.piece("M25.5,0.6 C28.4,1.6 29.4,4 28.6,8 C27.4,10 26,11.4 24.2,12.6 L22.6,9 L23.8,1.6 Z", BROWN,
                shade=["M22,9 L30,9 L30,14 L22,14 Z"], shade_col=BROWN_SH, sw=0.7)
    elif kind == 2:    # belted
        s.piece("M3.2,27 L32,26.4 L31.8,29.6 L3.5,30.2 Z", CHAR_SH, sw=0.6)
        s.path(rrect(21.2, 26.2, 3.4, 3.8, 0.5), "none", GOLD, 0.55)
    else:              # white silk scarf
        s.piece("M14.2,1.4 C16,4.8 23,4.8 24.8,1.4 L25.6,3 C24,7 21,9.6 19.2,16 L17,15 C17.4,10 15.6,6 14.2,1.4 Z",
                WHITE, shade=["M14,6 L18,6 L18,16 L14,16 Z"], shade_col=WHITE_SH, sw=0.6)
    return s


# ---------------------------------------------------------------- sleeves
SLEEVE_CUT = None   # filled in by sleeves(): keeps the fists clear


def sleeve_clip(s):
    from geom import fist_path
    return s.mask_out([fist_path(FIST_N, 6.6, 6.2), fist_path(FIST_F, 6.4, 6.0)])


def near_far_long(grow, wrist_t=0.86):
    out = []
    for arm in (FAR, NEAR):
        end = lerp(arm["el"], arm["wr"], wrist_t)
        shoulder = capsule(arm["sh"], arm["shr"] + min(grow, 0.35), arm["el"], arm["elr"] + grow)
        out.append((arm, [shoulder, capsule(arm["el"], arm["elr"] + grow, end, arm["wrr"] + grow * 0.9)], end))
    return out


def sleeve_long(kind):
    s = Svg(ARMS_BOX)
    if kind == "a":
        col, sh, hi, cuff = T_BASE, T_SH, T_HI, T_SH
        grow = 0.55
    elif kind == "e":
        col, sh, hi, cuff = T_BASE, T_SH, T_HI, T_DEEP
        grow = 1.1
    elif kind == "track":
        col, sh, hi, cuff = GREEN, GREEN_SH, GREEN_HI, GREEN_SH
        grow = 0.6
    elif kind == "mob3":
        col, sh, hi, cuff = LGREY, LGREY_SH, LGREY_HI, WHITE
        grow = 0.6
    else:  # pinstripe
        col, sh, hi, cuff = NAVY, NAVY_SH, "#3b4566", WHITE
        grow = 0.6
    mid = sleeve_clip(s)
    s.add('<g mask="url(#%s)">' % mid)
    for arm, shapes, end in near_far_long(grow):
        far = arm is FAR
        shade = (["M20,12 C28,14 36,22 44,27.5 L52,28 L52,40 L20,40 Z"] if far else
                 ["M-2,10 C1,16 6,22 10,26 C14,28.5 20,30 26,31.5 L26,40 L-2,40 Z"])
        det = []
        if kind == "pinstripe":
            for k in (-1.2, 0, 1.2):
                a, b, c = arm["sh"], arm["el"], end
                det.append(stroke_el("M%s,%s L%s,%s L%s,%s" % (f(a[0] + k), f(a[1]), f(b[0] + k * 0.8), f(b[1] + k * 0.4),
                                                               f(c[0]), f(c[1] + k)), NAVY_ST, 0.3))
        if kind == "track":
            a, b, c = arm["sh"], arm["el"], end
            off = -1.6 if not far else 1.4
            for k in (off, off + (0.9 if not far else -0.9)):
                det.append(stroke_el("M%s,%s L%s,%s L%s,%s" % (f(a[0] + k), f(a[1] - 1), f(b[0] + k), f(b[1] + k * 0.5),
                                                               f(c[0] + k * 0.2), f(c[1] + k)), WHITE, 0.55))
        if kind == "e":
            # padding seams across the arm
            for t in (0.35, 0.7):
                p = lerp(arm["sh"], arm["el"], t)
                det.append(stroke_el("M%s,%s l%s,%s" % (f(p[0] - 4), f(p[1] - 0.6 if far else p[1] + 1.8),
                                                        f(8), f(1.2 if far else -3.4)), T_SH, 0.6))
            p = lerp(arm["el"], end, 0.45)
            det.append(stroke_el("M%s,%s l%s,%s" % (f(p[0] - 0.6), f(p[1] - 3.6), f(1.4), f(7)), T_SH, 0.6))
        if kind == "a":
            p = lerp(arm["el"], end, 0.1)
            det.append(stroke_el("M%s,%s C%s,%s %s,%s %s,%s" % (f(p[0] - 2), f(p[1] - 2), f(p[0]), f(p[1] - 0.6),
                                                                f(p[0] + 0.6), f(p[1] + 0.6), f(p[0] + 0.8), f(p[1] + 2.6)), T_SH, 0.55))
        s.piece(shapes, col, shade=shade, shade_col=sh, hi=[
            "M27,5 C31,5 35,10 40,15.5 C35,13 31,10 27,5 Z" if far else "M6,5 C9.5,5.2 11.5,8 13,12 C11,10 9,8 6,5 Z"],
            hi_col=hi, details=det)
        # cuff at the wrist
        el = arm["el"]
        dx, dy = end[0] - el[0], end[1] - el[1]
        ln = math.hypot(dx, dy)
        ux, uy = dx / ln, dy / ln
        r = arm["wrr"] + grow * 0.9 + 0.15
        cw = 1.5 if kind in ("a", "track") else 1.8
        p0 = (end[0] - ux * cw, end[1] - uy * cw)
        cuff_p = pts([(p0[0] - uy * r, p0[1] + ux * r), (end[0] - uy * r, end[1] + ux * r),
                      (end[0] + ux * r * 0.9, end[1] + uy * r * 0.9),
                      (end[0] + uy * r, end[1] - ux * r), (p0[0] + uy * r, p0[1] - ux * r)])
        s.piece(cuff_p, cuff, sw=0.6)
        if kind == "e":
            for t in (0.3, 0.6):
                q = (p0[0] + ux * cw * t, p0[1] + uy * cw * t)
                s.line("M%s,%s L%s,%s" % (f(q[0] - uy * r * 0.9), f(q[1] + ux * r * 0.9), f(q[0] + uy * r * 0.9),
                                          f(q[1] - ux * r * 0.9)), T_DEEP, 0.35)
    s.add("</g>")
    return s


def sleeve_short():
    """Short T-shirt sleeves."""
    s = Svg(ARMS_BOX)
    for arm in (FAR, NEAR):
        far = arm is FAR
        end = lerp(arm["sh"], arm["el"], 0.5)
        r = arm["shr"] * 0.5 + arm["elr"] * 0.5 + 0.9
        shape = capsule(arm["sh"], arm["shr"] + 0.35, end, r - 0.3)
        s.piece(shape, T_BASE, shade=["M20,10 C26,12 30,14 40,20 L40,30 L20,30 Z"] if far else
                ["M-2,9 C1,12 4,15 8,18 L14,22 L-2,22 Z"], shade_col=T_SH,
                hi=["M27,4 C31,4 34,8 36,12 C33,10 30,8 27,4 Z"] if far else ["M5,4.6 C9,4.8 11,7 12,10 C10,8.6 8,7 5,4.6 Z"],
                hi_col=T_HI)
        s.line("M%s,%s L%s,%s" % (f(end[0] - 3.4), f(end[1] + 2.2) if not far else f(end[1] - 3.0),
                                  f(end[0] + 3.2), f(end[1] - 1.6) if not far else f(end[1] + 3.0)), T_SH, 0.5)
    return s


# ---------------------------------------------------------------- legs
LEG_REAR = ("M4.6,35.6 L18.6,35.6 L18.4,48 C16.6,52 14.4,58 13.2,62 L12.2,71.6 L3.6,71.6 "
            "C3.8,66 4.0,62 4.4,58 C3.8,50 3.6,42 4.6,35.6 Z")
LEG_FRONT = ("M17.4,35.6 L30.6,35.6 C31.8,42 33.2,50 34.6,57 C35.6,62 37,66 38.6,71.6 L30.2,71.6 "
             "C29.4,67 28.4,63 26.6,58.6 C24,54 21.6,51 19.6,49 Z")
HIPS = "M4.6,35.6 L30.6,35.6 C31.2,39 31.4,42 31.4,44 L17,47 L4.0,44 C4,41 4.2,38 4.6,35.6 Z"


def shoe(s, x, kind, front):
    """x = heel position; shoes point right."""
    y = 71.2
    if kind == "sneaker":
        up, sole, lace = WHITE, "#8f8f96", "#b5b5bb"
    elif kind == "boot":
        up, sole, lace = "#3a3438", "#1b191c", "#5b545a"
    elif kind == "work":
        up, sole, lace = TAN, "#4a3424", TAN_SH
    elif kind == "dress":
        up, sole, lace = "#25232a", "#141317", "#4a4751"
    elif kind == "spat":
        up, sole, lace = WHITE, "#141317", "#25232a"
    else:  # brown oxford
        up, sole, lace = BROWN, "#2b1c12", BROWN_SH
    w = 13.6 if kind in ("sneaker", "boot", "work") else 13.2
    top = y - (2.6 if kind in ("boot", "work") else 0.8)
    body = ("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z"
            % (f(x), f(top), f(x + 8), f(top), f(x + 9.6), f(y + 1.4), f(x + w), f(y + 2.2), f(x + w), f(y + 4.4),
               f(x + w), f(y + 5.4), f(x - 0.6), f(y + 5.4)))
    s.piece(body, up, shade=["M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x - 1), f(y + 3.4), f(x + w + 1), f(y + 3.4),
                                                                 f(x + w + 1), f(y + 6), f(x - 1), f(y + 6))],
            shade_col=sole, sw=0.9)
    if kind == "spat":   # black toe cap on a white spat
        s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % (f(x + 7), f(y + 0.6), f(x + 9.6), f(y + 1.4), f(x + w), f(y + 2.2),
                                                              f(x + w), f(y + 3.4), f(x + w), f(y + 3.4), f(x + 7), f(y + 3.4)),
               "#25232a")
    s.line("M%s,%s L%s,%s" % (f(x + 5.5), f(top + 0.8), f(x + 8.4), f(y + 1.4)), lace, 0.6)
    if kind == "sneaker":
        s.line("M%s,%s C%s,%s %s,%s %s,%s" % (f(x + 1.4), f(y + 2.6), f(x + 4), f(y + 1.4), f(x + 6), f(y + 2.4), f(x + 8.6), f(y + 3.0)),
               RED, 0.7)


def legs(kind):
    """Trousers over both legs, with shoes; the rear leg is the one on the left."""
    s = Svg(LEGS_BOX)
    shoes = {"a": "sneaker", "b": "boot", "c": "work", "suit": "dress", "suit2": "spat", "suit3": "oxford",
             "coat1": "dress", "coat2": "oxford", "coat3": "spat"}[kind]
    colours = {
        "a": (DENIM, DENIM_SH, DENIM_HI), "b": ("#34343c", "#25252b", "#484852"), "c": (KHAKI, KHAKI_SH, "#c9b283"),
        "suit": (CHAR, CHAR_SH, CHAR_HI), "suit2": (NAVY, NAVY_SH, "#3b4566"), "suit3": (LGREY, LGREY_SH, LGREY_HI),
        "coat1": (CHAR, CHAR_SH, CHAR_HI), "coat2": ("#3c3c42", "#2e2e33", "#4a4a52"), "coat3": (BLACK, BLACK_SH, BLACK_HI),
    }[kind]
    col, sh, hi = colours
    shoe(s, -0.4, shoes, False)
    shoe(s, 29.2, shoes, True)
    det = []
    if kind in ("suit2",):
        for i in range(0, 14):
            x = 2 + i * 2.8
            det.append(stroke_el("M%s,36 L%s,72" % (f(x), f(x + (1.6 if x > 17 else -1.2))), NAVY_ST, 0.3))
    if kind in ("suit", "suit2", "suit3", "coat1", "coat2", "coat3"):
        det.append(stroke_el("M9,44 L8.2,71", sh, 0.5))          # creases
        det.append(stroke_el("M25,46 L33.6,71", hi, 0.5))
    if kind == "a":
        det.append(stroke_el("M5.8,38 C8,40 10,40.4 12,39.6", DENIM_SH, 0.5))
        det.append(stroke_el("M28.8,38 C27,40 25,40.6 23.6,40", DENIM_SH, 0.5))
        det.append(stroke_el("M5,58 C7,57.6 9,58.2 11,59 M27.8,57.4 C30,57.2 32,56.8 34.2,56", DENIM_HI, 0.6))
    if kind == "b":
        det.append('<path d="M3.6,50 L9,50 L9,56 L3.8,56 Z" fill="%s" stroke="%s" stroke-width="0.5"/>' % ("#2a2a30", INK))
        det.append('<path d="M30.6,48.6 L35.2,48 L36.2,54 L31.4,54.4 Z" fill="%s" stroke="%s" stroke-width="0.5"/>' % ("#2a2a30", INK))
    if kind == "c":
        det.append('<path d="M3.8,49 L9.4,49 L9.4,55.4 L4,55.4 Z" fill="%s" stroke="%s" stroke-width="0.5"/>' % (KHAKI_SH, INK))
    shade = ["M-6,34 L6.6,34 C6,46 6,60 6.6,74 L-6,74 Z",
             "M17,46 L21.4,50 C25,54 27.6,59 29.4,64 L31,74 L26,74 Z",
             "M10,60 L20,46 L17,44 L8,60 Z"]
    s.piece([LEG_REAR, LEG_FRONT, HIPS], col, shade=shade, shade_col=sh,
            hi=["M27.6,38 C29.6,44 31.6,51 33.6,57 L35,57 C33,50 31,43 29.6,38 Z"], hi_col=hi, details=det)
    # crotch seam
    s.line("M17.8,44 C18.2,46 18.4,47.4 18.6,48.4", INK, 0.55)
    # belt or waistband
    if kind in ("a", "b", "c", "suit"):
        belt = "#221f23" if kind != "c" else BROWN_SH
        s.path("M4.4,36 L30.8,36 L31,39 L4.2,39 Z", belt)
        s.line("M4.2,39 L31,39", INK, 0.5)
        s.path(rrect(22.2, 35.9, 3.4, 3.2, 0.4), "none", "#c8c8cc" if kind != "c" else GOLD, 0.6)
        for x in (10, 16, 28.6):
            s.path("M%s,36 L%s,36 L%s,39 L%s,39 Z" % (f(x), f(x + 0.9), f(x + 0.9), f(x)), col)
    else:
        s.line("M4.3,38.2 L31,38.2", sh, 0.6)
    if kind.startswith("coat"):
        coat(s, kind)
    return s


def coat(s, kind):
    """The skirt of a long overcoat, continuing the coat of the body."""
    col, sh, hi = CHAR, CHAR_SH, CHAR_HI
    skirt = ("M4.2,35 L31,35 C32.6,42 34.4,50 36.4,60 C28,61.6 12,61.8 1.2,60.4 "
             "C2.2,50 3.6,42 4.2,35 Z")
    det = [stroke_el("M23.6,35 C24.6,43 25.6,51 26.2,61", INK, 0.6),
           stroke_el("M12,44 C11.4,50 11.2,55 11.4,61", sh, 0.6)]
    s.piece(skirt, col, shade=["M-4,34 L7.6,34 C6.4,44 5.6,52 5.6,62 L-4,62 Z", "M23.6,35 L24,35 L27,62 L23.6,62 Z"],
            shade_col=sh, hi=["M30,36 C31.8,44 33.6,52 35,60 L33.8,60 C32.6,52 31,44 29.4,36 Z"], hi_col=hi, details=det)
    if kind == "coat2":
        for (x, y) in ((19.6, 37.6),):
            s.path(circle(x, y, 0.5), INK)
    if kind == "coat3":
        for (x, y) in ((19.8, 37.8), (25.2, 37.6)):
            s.path(circle(x, y, 0.6), INK)
    if kind == "coat1":
        s.path(circle(22.6, 38), "none") if False else None
        s.path(circle(22.4, 38.2, 0.6), INK)
