"""Shared geometry and drawing helpers for the soldier figure.

Every part is drawn in one coordinate space, the figure's own, in content
units: the body image's top-left corner is (0, 0), x grows to the right
(the way the figure faces) and y grows downwards.  Each part's SVG uses the
rectangle it is shown at as its viewBox, so the parts line up when stacked.
"""

import math

PX = 3  # pixels per content unit

# ---------------------------------------------------------------- palette
INK = "#1d1b22"        # outlines
INK2 = "#3a3540"       # inner lines on dark cloth
INSIDE = "#2a2327"     # inside of a collar or a sleeve

# light greys for parts that the game tints by multiplying
T_HI, T_BASE, T_SH, T_DEEP = "#f6f6f6", "#e2e2e2", "#b3b3b3", "#8c8c8c"
# warm light tones for hair, tinted the same way
H_HI, H_BASE, H_SH, H_DEEP = "#f5e0b3", "#e0bc85", "#b39166", "#8c6e4c"

WHITE, WHITE_SH = "#f4f2ee", "#c9c6c2"
BLACK, BLACK_SH, BLACK_HI = "#2c2a31", "#1f1d23", "#4a4751"
CHAR, CHAR_SH, CHAR_HI = "#5b5b5e", "#464649", "#6e6e72"   # charcoal cloth
LGREY, LGREY_SH, LGREY_HI = "#d4d4d8", "#acacb2", "#e6e6ea"
NAVY, NAVY_SH, NAVY_ST = "#2f3752", "#232a40", "#8890ad"
DENIM, DENIM_SH, DENIM_HI = "#4b6c9c", "#37527b", "#6285b5"
KHAKI, KHAKI_SH = "#b59c6b", "#917b50"
OLIVE, OLIVE_SH, OLIVE_HI = "#56603f", "#424a30", "#6c7850"
LEATHER, LEATHER_SH, LEATHER_HI = "#2e2726", "#201b1b", "#4d4241"
BROWN, BROWN_SH = "#6b4429", "#4f301c"
TAN, TAN_SH = "#c08a4c", "#97683a"
GREEN, GREEN_SH, GREEN_HI = "#2f8c44", "#226a33", "#3fa656"
BIKEGREEN = "#4f9a2c"
RED, RED_SH = "#c3282e", "#8f1c22"
GOLD, GOLD_SH = "#e3b63e", "#b38a25"
DESERT, DESERT_SH = "#c9a36a", "#9e7c4a"
STEEL, STEEL_SH, STEEL_HI = "#5d636c", "#41464d", "#848b95"
WOOD, WOOD_SH, WOOD_HI = "#8a5530", "#663c20", "#a86d42"
EYE_WHITE = "#f3efe8"

SKINS = {
    # name: base, shade, highlight, lip/crease line
    "a": ("#5d3c29", "#482d1e", "#73523c", "#3a241a"),
    "b": ("#7e5234", "#654027", "#946647", "#4b2f1d"),
    "c": ("#a66f49", "#8a573a", "#bc8863", "#6a4129"),
    "d": ("#d09b74", "#b27c59", "#e2b492", "#8e5d42"),
    "e": ("#f1c7a6", "#d7a486", "#fadcc4", "#b27a62"),
}

OUTW = 1.05  # outline width in units


# ---------------------------------------------------------------- numbers
def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points, close=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def arc_pts(cx, cy, r, a0, a1, n=None, ry=None):
    """Points on a circle (or ellipse) from angle a0 to a1 in degrees.
    Angle 0 points right, 90 up (screen y is down)."""
    ry = r if ry is None else ry
    if n is None:
        n = max(3, int(abs(a1 - a0) / 8) + 1)
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + r * math.cos(a), cy - ry * math.sin(a)))
    return out


def capsule(p1, r1, p2, r2, n=10):
    """Outline of two circles joined by their outer tangents."""
    (x1, y1), (x2, y2) = p1, p2
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    th = math.atan2(dy, dx)
    ph = math.acos(max(-1.0, min(1.0, (r1 - r2) / d)))
    out = []
    # around circle 2 from th-ph to th+ph (front)
    for i in range(n + 1):
        a = th - ph + 2 * ph * i / n
        out.append((x2 + r2 * math.cos(a), y2 + r2 * math.sin(a)))
    # around circle 1 from th+ph to th-ph+2pi (back)
    for i in range(n + 1):
        a = th + ph + (2 * math.pi - 2 * ph) * i / n
        out.append((x1 + r1 * math.cos(a), y1 + r1 * math.sin(a)))
    return pts(out)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return ("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z"
            % (f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry), f(-2 * rx)))


def rrect(x, y, w, h, r):
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z"
            % (f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r), f(r),
               f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r), f(-(h - 2 * r)), f(r), f(r), f(r), f(-r)))


# ---------------------------------------------------------------- SVG
class Svg:
    def __init__(self, box):
        self.box = box  # x, y, w, h in units
        self.defs = []
        self.items = []
        self.n = 0

    def uid(self, stem="c"):
        self.n += 1
        return "%s%d" % (stem, self.n)

    def add(self, s):
        self.items.append(s)

    def clip(self, paths):
        cid = self.uid("clip")
        self.defs.append('<clipPath id="%s">%s</clipPath>'
                         % (cid, "".join('<path d="%s"/>' % p for p in paths)))
        return cid

    def mask_out(self, holes, soft=0.0):
        """A mask that keeps everything but the given paths."""
        mid = self.uid("mask")
        x, y, w, h = self.box
        self.defs.append(
            '<mask id="%s" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">'
            '<rect x="%s" y="%s" width="%s" height="%s" fill="#fff"/>%s</mask>'
            % (mid, f(x - 5), f(y - 5), f(w + 10), f(h + 10), f(x - 5), f(y - 5), f(w + 10), f(h + 10),
               "".join('<path d="%s" fill="#000"/>' % p for p in holes)))
        return mid

    def path(self, d, fill="none", stroke=None, sw=None, extra=""):
        s = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw or OUTW))
        self.add(s + extra + "/>")

    def line(self, d, color=INK, sw=0.6):
        self.path(d, "none", color, sw)

    def piece(self, paths, fill, shade=None, hi=None, sw=OUTW, shade_col=None, hi_col=None, details=()):
        """One solid piece: the union of paths with an outline round it,
        shade and highlight shapes clipped to it, then detail strokes."""
        if isinstance(paths, str):
            paths = [paths]
        for p in paths:
            self.path(p, INK, INK, 2 * sw)
        for p in paths:
            self.path(p, fill)
        if shade or hi or details:
            cid = self.clip(paths)
            g = ['<g clip-path="url(#%s)">' % cid]
            for d, col in ([(s, shade_col) for s in _list(shade)] + [(h, hi_col) for h in _list(hi)]):
                g.append('<path d="%s" fill="%s"/>' % (d, col))
            for det in details:
                g.append(det)
            g.append("</g>")
            self.add("".join(g))

    def group(self, inner, attrs=""):
        self.add("<g %s>" % attrs)
        self.items.extend(inner)
        self.add("</g>")

    def text(self):
        x, y, w, h = self.box
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (round(w * PX), round(h * PX), f(x), f(y), f(w), f(h), "\n".join(self.defs), "\n".join(self.items)))


def _list(v):
    if v is None:
        return []
    if isinstance(v, str):
        return [v]
    return list(v)


def stroke_el(d, color=INK, sw=0.6):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, color, f(sw)))


def fill_el(d, color):
    return '<path d="%s" fill="%s"/>' % (d, color)


# ---------------------------------------------------------------- the figure's skeleton
# Part rectangles: (x, y, w, h)
BODY_BOX = (0, 0, 34, 36)
HEAD_BOX = (8, -20, 24, 26)
LEGS_BOX = (-4, 36, 48, 42)
ARMS_BOX = (-8, 4, 60, 40)
HAIR_BOX = (4, -27, 26, 24)
HAIR_LOW_BOX = (7, -20, 26, 24)     # facial-hair styles
HAIR_LONG_BOX = (7, -20, 26, 34)    # long styles
HAT_BOX = (1, -27, 36, 26)
FACETAT_BOX = (6, -19, 26, 24)
WEAPON_BOX = (6, 12, 80, 42)

# cranium, roughly a circle
SKULL = (19.6, -9.0, 9.9)


def skull_pt(angle, extra=0.0):
    cx, cy, r = SKULL
    a = math.radians(angle)
    return (cx + (r + extra) * math.cos(a), cy - (r + extra) * math.sin(a))


def skull_arc(a0, a1, extra=0.0, n=None):
    cx, cy, r = SKULL
    return arc_pts(cx, cy, r + extra, a0, a1, n)


# the torso outline shared by every body
TORSO = ("M13.5,0.6 C10,1.4 6.6,2.4 4.6,3.9 C2.7,5.3 2.2,8 2.3,11 L3,22 "
         "C3.3,27 4.4,31 4.6,35.4 L30.6,35.4 C31.2,31 32.2,27 32.4,22 "
         "C32.6,17 33,12 32.6,8 C32.3,5 30,3.2 27,2 C26.3,1.6 25.8,1.1 25.5,0.6 Z")
# the same outline running past the bottom edge (for coats that carry on into the legs)
TORSO_LONG = ("M13.5,0.6 C10,1.4 6.6,2.4 4.6,3.9 C2.7,5.3 2.2,8 2.3,11 L3,22 "
              "C3.3,27 4.2,31 4.2,37 L31,37 C31,31 32.2,27 32.4,22 "
              "C32.6,17 33,12 32.6,8 C32.3,5 30,3.2 27,2 C26.3,1.6 25.8,1.1 25.5,0.6 Z")
COLLAR = "M13.5,0.6 C15.2,5 23.8,5 25.5,0.6"
NECK_HOLE = COLLAR + " L25.5,-1 L13.5,-1 Z"

# arms: shoulder, elbow, wrist centres and radii
NEAR = dict(sh=(7.2, 9.8), shr=4.4, el=(14.8, 23.2), elr=3.2, wr=(26.4, 28.6), wrr=2.35)
FAR = dict(sh=(28.4, 9.2), shr=4.0, el=(37.2, 19.2), elr=3.0, wr=(44.9, 24.6), wrr=2.25)
# fists: near (rear) hand holds the grip, far (front) hand holds the fore-end or the pistol
FIST_N = (29.6, 29.6)
FIST_F = (48.0, 25.4)   # keep its outline inside the arms image (x < 52)


def fist_path(c, w=5.8, h=5.2):
    x, y = c
    return rrect(x - w / 2, y - h / 2, w, h, 1.9)


def upper(arm, grow=0.0):
    return capsule(arm["sh"], arm["shr"] + grow, arm["el"], arm["elr"] + grow)


def fore(arm, grow=0.0):
    return capsule(arm["el"], arm["elr"] + grow, arm["wr"], arm["wrr"] + grow)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
