"""Heads, bare arms, tattoos and face tattoos."""

from geom import *

HEAD = ("M12.6,-1.4 C9.6,-4 9,-9 9.6,-12.4 C11,-17.4 15.6,-19.2 20.4,-18.9 "
        "C25.4,-18.6 29,-15.8 29.6,-12.0 L29.8,-9.8 C30,-8.2 30.2,-7.1 30.5,-5.8 "
        "C31.1,-4.7 31.1,-3.6 30.3,-3.2 C30.0,-3.1 30.0,-2.4 30.2,-1.8 "
        "C30.6,-1.2 30.3,-0.4 29.9,0 C30.1,1 29.6,2.6 27.4,3 "
        "C25,3.4 22.4,2.4 20.4,0.8 C18.4,-0.6 16,-1 14.6,-1.2 Z")
NECK = "M15,-4 L15,1.4 C16.6,4.1 22.9,4.1 24.5,1.4 L23.6,-1 Z"
EAR = ellipse(15.4, -6.9, 2.1, 2.9)

# touches that vary with the skin: nose width, lip fullness, brow weight
FEATURES = {
    "a": dict(nose=0.5, lip=0.7, brow=1.0),
    "b": dict(nose=0.4, lip=0.55, brow=0.95),
    "c": dict(nose=0.2, lip=0.35, brow=1.0),
    "d": dict(nose=0.0, lip=0.2, brow=1.05),
    "e": dict(nose=-0.15, lip=0.1, brow=0.9),
}


def head(skin):
    base, shade, hi, line = SKINS[skin]
    ft = FEATURES[skin]
    s = Svg(HEAD_BOX)
    # neck: outlined at the sides only, its lower edge sits inside the collar
    s.path(NECK, base)
    s.add('<path d="M15,-4 L15,1.4 C16.6,4.1 22.9,4.1 24.5,1.4 L23.6,-1 Z" fill="%s" clip-path="url(#%s)"/>'
          % (shade, s.clip(["M15,-4 L19.5,-4 L19.5,5 L15,5 Z", "M15,-4 L25,-4 L25,2.2 L15,0.2 Z"])))
    s.line("M15,-3.5 L15,1.4", INK, OUTW)
    s.line("M22.6,1.6 L24.5,1.4", INK, 0.8)
    # the head itself
    nose = ft["nose"]
    headp = HEAD
    s.piece(headp, base,
            shade=["M8,-20 L12.5,-20 C11.6,-14 12,-7 15.5,-2 L17.5,4 L8,4 Z",
                   "M17,-1.6 C21,0.8 24.8,2 28.2,1.6 L28.6,4 L16,4 Z"],
            hi=["M20,-17.8 C24.4,-17.8 27.6,-15.8 28.4,-13.0 C25.6,-15.2 22.6,-16.4 20,-17.8 Z"],
            shade_col=shade, hi_col=hi)
    # ear
    s.piece(EAR, base, shade=[ellipse(14.9, -6.6, 1.6, 2.4)], shade_col=shade, sw=0.8)
    s.line("M16.2,-8.6 C14.6,-9 14.4,-6.4 15.6,-5.6", line, 0.55)
    # eye and brow
    s.path(ellipse(26.5, -8.4, 1.45, 0.95), EYE_WHITE)
    s.path(circle(27.15, -8.35, 0.78), INK)
    s.path(circle(27.35, -8.6, 0.22), "#ffffff")
    s.line("M24.9,-9.3 C25.8,-9.9 27.3,-9.9 28.2,-9.2", INK, 0.6)
    s.line("M24.4,-10.9 C25.6,-11.9 27.6,-12 29.2,-11.1", INK, 0.85 * ft["brow"])
    # nose and mouth
    # the nostril's wing is longer on a broader nose
    s.line("M%s,-4.3 C%s,-3.6 29.9,-3.5 30.4,-3.7" % (f(29.3 - nose * 0.8), f(29.4 - nose * 0.6)), line, 0.5)
    s.line("M29.4,-7.6 C29.8,-6.6 30,-6 30.4,-5.4", shade, 0.5)
    lip = ft["lip"]
    s.line("M27.9,-1.2 C28.8,-1.0 29.5,-1.1 30.2,-1.3", line, 0.6)
    if lip > 0.3:
        s.path("M28.6,-1.0 C29.2,-0.1 30,-0.1 30.3,-0.6 Z", shade)
    s.line("M25.8,-2.6 C26.6,-1.8 27.2,-1.4 27.9,-1.2", shade, 0.5)
    # jaw line hint
    s.line("M20.6,0.4 C22.4,1.8 24.6,2.6 26.6,2.7", shade, 0.45)
    return s


# ---------------------------------------------------------------- arms
def arm_shapes(arm, grow=0.0):
    return [upper(arm, grow), fore(arm, grow)]


def fist_near(s, base, shade, line):
    p = fist_path(FIST_N, 6.0, 5.4)
    s.piece(p, base, shade=["M26,31 L34,31 L34,34 L26,34 Z", "M26,25 L27.6,25 L27.6,34 L26,34 Z"], shade_col=shade, sw=0.9)
    x, y = FIST_N
    # knuckles and finger creases, thumb over the top
    for dx in (-1.0, 0.6, 2.1):
        s.line("M%s,%s L%s,%s" % (f(x + dx), f(y - 0.6), f(x + dx + 0.2), f(y + 2.2)), line, 0.45)
    s.line("M%s,%s C%s,%s %s,%s %s,%s" % (f(x - 2.4), f(y - 1.4), f(x - 1), f(y - 2.4), f(x + 1.2), f(y - 2.2), f(x + 2.4), f(y - 1.6)), line, 0.5)


def fist_far(s, base, shade, line):
    p = fist_path(FIST_F, 5.6, 5.0)
    s.piece(p, base, shade=["M45,27 L54,27 L54,30 L45,30 Z"], shade_col=shade, sw=0.9)
    x, y = FIST_F
    for dx in (-0.8, 0.7, 2.0):
        s.line("M%s,%s L%s,%s" % (f(x + dx), f(y - 0.2), f(x + dx), f(y + 2.3)), line, 0.45)
    s.line("M%s,%s C%s,%s %s,%s %s,%s" % (f(x - 2.3), f(y - 1.3), f(x - 0.8), f(y - 2.1), f(x + 1.2), f(y - 2.0), f(x + 2.4), f(y - 1.2)), line, 0.5)


def arms(skin):
    base, shade, hi, line = SKINS[skin]
    s = Svg(ARMS_BOX)
    # far arm first, it is behind everything else
    s.piece(arm_shapes(FAR), base,
            shade=["M20,12 C28,14 36,22 44,27.5 L52,28 L52,40 L20,40 Z"], shade_col=shade,
            hi=["M27,5 C31,5 35,10 40,15.5 C35,13 31,10 27,5 Z"], hi_col=hi)
    s.line("M36,18 C37,19.4 38,20 39.2,20.3", line, 0.5)   # elbow crease
    fist_far(s, base, shade, line)
    # near arm in front of the body
    s.piece(arm_shapes(NEAR), base,
            shade=["M0,10 C1,16 6,22 10,26 C14,28.5 20,30 26,31.5 L26,40 L-2,40 Z"], shade_col=shade,
            hi=["M6,5.4 C9.5,5.6 11.5,8 13,12 C11,10 9,8 6,5.4 Z"], hi_col=hi)
    s.line("M13.2,21.6 C14.4,22.2 15.6,22.2 16.6,21.8", line, 0.5)
    fist_near(s, base, shade, line)
    return s


# ---------------------------------------------------------------- tattoos
TAT = "#2d3346"
TAT_GREEN = "#2f7a3a"


def arm_tats():
    s = Svg(ARMS_BOX)
    cid = s.clip(arm_shapes(NEAR) + arm_shapes(FAR))
    g = ['<g clip-path="url(#%s)">' % cid]
    # near upper arm: a band of barbed wire and a star
    g.append(stroke_el("M4.2,14.8 C6.4,16.4 9.4,16.2 11.6,14.6", TAT, 0.7))
    for t in range(4):
        x = 5.2 + t * 1.8
        g.append(stroke_el("M%s,14.9 l0.7,1.5 M%s,16.3 l0.7,-1.5" % (f(x), f(x)), TAT, 0.45))
    g.append(stroke_el(pts([(8.6, 9.0), (9.2, 10.6), (10.9, 10.7), (9.6, 11.7), (10.1, 13.3),
                            (8.6, 12.3), (7.1, 13.3), (7.6, 11.7), (6.3, 10.7), (8.0, 10.6)]), TAT, 0.5))
    # near forearm: lettering stripe
    g.append(stroke_el("M17.2,23.2 C19.6,25 22,26.4 24.6,27.2", TAT, 0.6))
    g.append(stroke_el("M18.2,25.6 l0.5,-1.4 l0.6,1.5 M20.2,26.6 l0.2,-1.6 M21.2,27 l0.8,-1.2 l0.3,1.4 M23.2,27.8 l0.4,-1.4",
                       TAT, 0.45))
    # far arm: a rose-like swirl and a sleeve of lines
    g.append(stroke_el("M30,8.5 C32,7.6 34,9 33.4,10.8 C32.8,12.4 30.6,12 30.6,10.6 C30.6,9.6 32,9.6 32,10.6", TAT, 0.55))
    g.append(stroke_el("M32.6,12.4 C33.2,14.2 34.8,15.6 36.2,16.6", TAT, 0.5))
    g.append(stroke_el("M39.6,20.6 C41,21.4 42.6,22.4 44,23.4 M40.2,22.8 C41.2,23.2 42.2,24 43,24.6", TAT, 0.5))
    g.append("</g>")
    s.items.extend(g)
    return s


def arm_irishtat():
    s = Svg(ARMS_BOX)
    cid = s.clip(arm_shapes(NEAR) + arm_shapes(FAR))
    g = ['<g clip-path="url(#%s)">' % cid]
    # shamrock on the near upper arm
    for (cx, cy) in ((8.4, 10.0), (6.9, 12.0), (9.9, 12.0)):
        g.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.4"/>' % (circle(cx, cy, 1.35), TAT_GREEN, TAT))
    g.append(stroke_el("M8.4,12.2 C8.6,13.6 9.4,14.6 10.2,15.2", TAT, 0.55))
    # celtic knot band round the near forearm
    g.append(stroke_el("M17.4,22.2 C19,24.2 19.2,24.6 18.2,26.4", TAT, 0.6))
    g.append(stroke_el("M19.6,23.4 C21.2,25.2 21.4,25.8 20.4,27.4", TAT, 0.6))
    g.append(stroke_el("M17.6,24.6 C18.8,23.6 20.6,24.4 21.6,25.6", TAT, 0.5))
    # far arm: a band of knotwork
    g.append(stroke_el("M31.2,11.8 C32.6,10.6 34,11 34.8,12.6 M31.8,13.6 C33.4,12.6 34.8,13.2 35.6,14.6", TAT, 0.55))
    g.append(stroke_el("M40,21.2 C41.4,21.4 42.6,22.4 43.2,23.6", TAT_GREEN, 0.7))
    g.append("</g>")
    s.items.extend(g)
    return s


def face_tats():
    s = Svg(FACETAT_BOX)
    cid = s.clip([HEAD, NECK])
    g = ['<g clip-path="url(#%s)">' % cid]
    # a teardrop under the eye
    g.append('<path d="M26.2,-6.8 C26.9,-5.6 27.1,-4.9 26.5,-4.5 C25.9,-4.9 25.9,-5.7 26.2,-6.8 Z" fill="%s" stroke="%s" stroke-width="0.35"/>'
             % (TAT, TAT))
    # three dots by the temple
    for (x, y) in ((22.4, -11.8), (23.5, -12.5), (23.7, -11.1)):
        g.append('<path d="%s" fill="%s"/>' % (circle(x, y, 0.48), TAT))
    # bold lettering over the brow
    g.append(stroke_el("M17.8,-14.2 L18.6,-16.4 L19.4,-14.2 M18.1,-15 L19.1,-15 "
                       "M20.4,-14.6 L20.4,-16.8 L21.8,-14.8 L21.8,-17 "
                       "M23.2,-15.2 C24.4,-16.4 24.4,-14.4 23.2,-15.2 M25.2,-15.8 L25.9,-14.6 L26.6,-17",
                       TAT, 0.55))
    # a spider web on the side of the neck, and a line of script along the jaw
    g.append('<path d="M16.4,-1.8 C18,-0.4 19.4,0.8 21.2,1.6 L19.4,4 C18,3 16.8,1.4 16,0 Z" fill="%s" opacity="0.35"/>' % TAT)
    g.append(stroke_el("M16.4,-1.8 C18,-0.4 19.4,0.8 21.2,1.6 M16.6,1.2 C17.6,-0.4 19.4,-0.4 20.4,0.8 "
                       "M18.4,3.4 L18.8,-1.0 M16.2,-0.4 L20.8,2.6", TAT, 0.5))
    g.append(stroke_el("M21.2,-2.8 C22.6,-1.6 24,-0.9 25.8,-0.6", TAT, 0.55))
    g.append("</g>")
    s.items.extend(g)
    return s
