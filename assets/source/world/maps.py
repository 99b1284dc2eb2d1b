#!/usr/bin/python3
"""Draws the three city maps, seen from above, as SVG.

Usage: maps.py baltimore|albuquerque|chicago OUT.svg

A map is five squares high and 428.571 content units tall (the map area of the screen); each city
is as many squares wide as it has columns. Coordinates below are in pixels at three pixels a unit,
so one square is SQ pixels on a side. The game lays the grid, the region names and the club colours
over the picture, so the drawing stays low in contrast and avoids strong greens, oranges, purples
and yellows that a club colour could be mistaken for. Every city is drawn from a fixed seed and
comes out the same each time.
"""
import math
import random
import sys

UNITS_H = 500 * 6 / 7          # the map area's height in content units
PX = 3
H = UNITS_H * PX               # map height in pixels
SQ = H / 5                     # one region's side in pixels


def P(col, row, fx=0.5, fy=0.5):
    """A point inside region (col, row), both counted from 1, at fractions fx, fy of the square."""
    return ((col - 1 + fx) * SQ, (row - 1 + fy) * SQ)


def f(v):
    return f"{v:.1f}"


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def rect(self, x, y, w, h, fill, rx=0, extra=""):
        if w <= 0 or h <= 0:
            return
        if isinstance(rx, str):
            rx, extra = 0, rx
        r = f' rx="{f(rx)}"' if rx else ""
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} fill="{fill}"{extra}/>')

    def poly(self, pts, fill, extra=""):
        self.add(f'<polygon points="{" ".join(f(x) + "," + f(y) for x, y in pts)}" fill="{fill}"{extra}/>')

    def line(self, pts, stroke, width, extra="", cap="round"):
        d = "M" + " L".join(f(x) + " " + f(y) for x, y in pts)
        self.add(f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{f(width)}" '
                 f'stroke-linecap="{cap}" stroke-linejoin="round"{extra}/>')

    def path(self, d, fill="none", stroke=None, width=0, extra=""):
        s = f' stroke="{stroke}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
        self.add(f'<path d="{d}" fill="{fill}"{s}{extra}/>')

    def circle(self, x, y, r, fill, extra=""):
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"{extra}/>')

    def text(self):
        w, h = round(self.w), round(self.h)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {f(self.w)} {f(self.h)}" '
                f'data-units-w="{self.w / PX:.3f}" data-units-h="{self.h / PX:.3f}">')
        return head + "\n" + "\n".join(self.parts) + "\n</svg>\n"


def smooth(pts, closed=False):
    """A path through the points, rounded with quadratic curves between midpoints."""
    if len(pts) < 3:
        return "M" + " L".join(f(x) + " " + f(y) for x, y in pts)
    mids = [((pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2) for i in range(len(pts) - 1)]
    d = f"M{f(pts[0][0])} {f(pts[0][1])} L{f(mids[0][0])} {f(mids[0][1])}"
    for i in range(1, len(pts) - 1):
        d += f" Q{f(pts[i][0])} {f(pts[i][1])} {f(mids[i][0])} {f(mids[i][1])}"
    d += f" L{f(pts[-1][0])} {f(pts[-1][1])}"
    return d + (" Z" if closed else "")


def shade(hex_colour, k):
    """The colour made lighter (k > 0) or darker (k < 0) by the fraction k."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (c + (255 - c) * k for c in (r, g, b))
    else:
        r, g, b = (c * (1 + k) for c in (r, g, b))
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in (r, g, b))


def inside(x, y, rects):
    return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in rects)


def trees(svg, rng, pts, r0, r1, dark, light):
    """Round tree crowns from above, each with a lit side."""
    for x, y in pts:
        r = rng.uniform(r0, r1)
        svg.circle(x + r * 0.25, y + r * 0.3, r, "#000000", ' opacity="0.18"')
        svg.circle(x, y, r, dark)
        svg.circle(x - r * 0.25, y - r * 0.25, r * 0.55, light)


def scatter(rng, x0, y0, x1, y1, n, avoid=()):
    pts = []
    for _ in range(n * 3):
        if len(pts) >= n:
            break
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not inside(x, y, avoid):
            pts.append((x, y))
    return pts


def rail(svg, pts, bed, tie, steel, width=10, ties=True):
    svg.line(pts, bed, width + 6)
    if ties:
        svg.line(pts, tie, width, ' stroke-dasharray="2 4"', cap="butt")
    svg.line(pts, steel, width * 0.55, "", cap="butt")
    svg.line(pts, bed, width * 0.3, "", cap="butt")


# --------------------------------------------------------------------------------------------
# Poetown, 1985: row-house blocks with back alleys, small square parks, the big park's edge in
# the north-east, public housing in the east and the sunken highway that cuts the city in two.

def baltimore():
    rng = random.Random(1985)
    W = 5 * SQ
    svg = Svg(W, H)
    ASPHALT, WALK = "#4a4849", "#5d5a57"
    YARD = ["#5a5a4a", "#5e5b4b", "#57574a"]
    ROOFS = ["#5b4f4c", "#645650", "#544b4a", "#6b5c52", "#5f5550", "#71605a", "#4f4847", "#675a57", "#6e5550",
             "#5e4a47"]
    LOT = "#6a604f"
    GRASS, GRASS2 = "#55624a", "#5c6a4f"
    TREE, TREE_L = "#3f4c36", "#4d5c41"
    svg.rect(0, 0, W, H, ASPHALT)

    # Streets: a regular grid, slightly uneven, east-west blocks longer than they are deep.
    xs = [0.0]
    while xs[-1] < W:
        xs.append(xs[-1] + rng.uniform(92, 108))
    ys = [0.0]
    while ys[-1] < H:
        ys.append(ys[-1] + rng.uniform(74, 84))
    street = 13

    # Grounds that break the grid, as rectangles in pixels: parks, housing estates, the market, the rail yard.
    def area(c, r, fx0, fy0, fx1, fy1):
        x0, y0 = P(c, r, fx0, fy0)
        x1, y1 = P(c, r, fx1, fy1)
        return (x0, y0, x1, y1)

    wanted = {
        "druid": [area(4, 1, 0.05, -0.05, 1.15, 0.55)],      # the southern tip of the big park
        "parks": [area(2, 3, 0.28, 0.58, 0.72, 0.92),        # Harlem Park's square
                  area(2, 4, 0.30, 0.50, 0.70, 0.86),        # Franklin Square
                  area(2, 5, 0.30, 0.50, 0.70, 0.86),        # Union Square
                  area(5, 1, 0.30, 0.62, 0.72, 0.95),        # Madison Park
                  area(3, 2, 0.32, 0.60, 0.68, 0.90)],       # Lafayette Square
        "towers": [area(5, 4, 0.12, 0.40, 1.1, 1.0)],      # the high-rise estate
        "lowrise": [area(5, 2, 0.3, 0.35, 1.1, 1.0)],     # the low-rise estate
        "yard": [area(4, 5, 0.55, 0.55, 1.9, 1.1)],          # the railway workshops' yard
        "school": [area(2, 1, 0.55, 0.55, 0.95, 0.90), area(1, 2, 0.10, 0.56, 0.45, 0.9)],
    }
    grounds = [r for rs in wanted.values() for r in rs]
    got = {r: [] for r in grounds}   # the blocks each of these grounds takes, snapped to the streets

    # Row houses, block by block.
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            x0, x1 = xs[i] + street / 2, xs[i + 1] - street / 2
            y0, y1 = ys[j] + street / 2, ys[j + 1] - street / 2
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            taken = [r for r in grounds if inside(cx, cy, [r])]
            if taken:
                got[taken[0]].append((x0, y0, x1, y1))
                continue
            svg.rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, WALK, 3)
            svg.rect(x0, y0, x1 - x0, y1 - y0, rng.choice(YARD))
            depth = (y1 - y0) * 0.34
            alley = (y0 + y1) / 2
            svg.rect(x0, alley - 2.5, x1 - x0, 5, WALK)
            for top in (True, False):
                x = x0
                run_colour, run_left = rng.choice(ROOFS), 0
                vacant = rng.random() < 0.18
                gap_at = rng.uniform(x0, x1)
                while x < x1 - 2:
                    w = min(rng.choice([6, 6.5, 7]), x1 - x)
                    if run_left <= 0:
                        run_colour, run_left = rng.choice(ROOFS), rng.randint(3, 9)
                    run_left -= 1
                    hy = y0 if top else y1 - depth
                    d = depth * rng.uniform(0.85, 1.0)
                    if not top:
                        hy = y1 - d
                    if vacant and gap_at <= x < gap_at + 26:
                        svg.rect(x, hy, w, d, LOT)
                    else:
                        svg.rect(x, hy, w - 0.8, d, run_colour)
                        # the back wall casts a short shadow into the yard
                        sy = hy + d if top else hy - 2
                        svg.rect(x, sy, w - 0.8, 2, "#3c3a36", ' opacity="0.5"')
                    x += w

    def snapped(r):
        blocks = got[r] or [r]
        return (min(b[0] for b in blocks), min(b[1] for b in blocks), max(b[2] for b in blocks),
                max(b[3] for b in blocks))

    druid = snapped(wanted["druid"][0])
    druid = (druid[0], -10, druid[2] + 40, druid[3])
    parks = [snapped(r) for r in wanted["parks"]]
    towers, lowrise, yard = (snapped(wanted[k][0]) for k in ("towers", "lowrise", "yard"))
    yard = (yard[0], yard[1], W + 10, H + 10)
    school = [snapped(r) for r in wanted["school"]]
    market = area(4, 5, 0.30, 0.60, 0.60, 0.78)

    # Parks and squares.
    for x0, y0, x1, y1 in parks:
        svg.rect(x0, y0, x1 - x0, y1 - y0, GRASS, 4)
        svg.rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, GRASS2, 4)
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        svg.line([(x0 + 6, y0 + 6), (x1 - 6, y1 - 6)], "#6e6a5e", 3)
        svg.line([(x1 - 6, y0 + 6), (x0 + 6, y1 - 6)], "#6e6a5e", 3)
        svg.circle(mx, my, 9, "#6e6a5e")
        svg.circle(mx, my, 5, "#56676f")
        edge = [(x0 + t, y0 + 7) for t in range(10, int(x1 - x0) - 5, 17)]
        edge += [(x0 + t, y1 - 7) for t in range(10, int(x1 - x0) - 5, 17)]
        edge += [(x0 + 7, y0 + t) for t in range(24, int(y1 - y0) - 18, 17)]
        edge += [(x1 - 7, y0 + t) for t in range(24, int(y1 - y0) - 18, 17)]
        trees(svg, rng, edge, 6, 8.5, TREE, TREE_L)

    # The big park in the north-east, with its lake.
    x0, y0, x1, y1 = druid
    svg.rect(x0, y0, x1 - x0, y1 - y0, GRASS, 6)
    lake = [P(4, 1, 0.45, 0.05), P(4, 1, 0.75, 0.1), P(4, 1, 0.8, 0.28), P(4, 1, 0.6, 0.36), P(4, 1, 0.4, 0.3),
            P(4, 1, 0.35, 0.15)]
    svg.path(smooth(lake + [lake[0]], True), "#4e6470", "#6e6a5e", 4)
    svg.path(smooth([P(4, 1, 0.1, 0.45), P(4, 1, 0.35, 0.42), P(4, 1, 0.9, 0.38), P(5, 1, 0.1, 0.25)]), "none",
             "#6e6a5e", 4)
    trees(svg, rng, scatter(rng, x0, y0, x1, y1 - 20, 70, [(lake[4][0] - 10, lake[0][1] - 10, lake[2][0] + 10,
                                                          lake[3][1] + 10)]), 7, 11, TREE, TREE_L)

    # The low-rise estate: two-storey courts around lawns.
    x0, y0, x1, y1 = lowrise
    svg.rect(x0, y0, x1 - x0, y1 - y0, GRASS2)
    for gx in range(3):
        for gy in range(2):
            bx = x0 + 10 + gx * (x1 - x0 - 20) / 3
            by = y0 + 8 + gy * (y1 - y0 - 16) / 2
            bw, bh = (x1 - x0 - 20) / 3 - 12, (y1 - y0 - 16) / 2 - 12
            for r in [(bx, by, bw, 10), (bx, by, 10, bh), (bx + bw - 10, by, 10, bh)]:
                svg.rect(r[0] + 2, r[1] + 3, r[2], r[3], "#000000", ' opacity="0.2"')
                svg.rect(*r, "#7a6c5e")

    # The high-rise estate: tall slabs on open ground, with long shadows.
    x0, y0, x1, y1 = towers
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#5d5f52")
    svg.rect(x0 + 6, y0 + 6, x1 - x0 - 12, y1 - y0 - 12, GRASS)
    for k, (fx, fy) in enumerate([(0.04, 0.06), (0.5, 0.06), (0.04, 0.54), (0.5, 0.54)]):
        tx, ty = x0 + fx * (x1 - x0), y0 + fy * (y1 - y0)
        tw, th = 0.38 * (x1 - x0), 30
        svg.poly([(tx + tw, ty), (tx + tw + 34, ty + 24), (tx + tw + 34, ty + th + 24), (tx + 34, ty + th + 24),
                  (tx, ty + th)], "#000000", ' opacity="0.3"')
        svg.rect(tx, ty, tw, th, "#8a8276")
        svg.rect(tx + 4, ty + 4, tw - 8, th - 8, "#9a9284")
        svg.rect(tx + tw / 2 - 5, ty + 6, 10, th - 12, "#7a7266")
    trees(svg, rng, scatter(rng, x0 + 10, y0 + 10, x1 - 10, y1 - 10, 10,
                            [(x0 + 0.1 * (x1 - x0), y0, x0 + 0.95 * (x1 - x0), y1)]), 6, 8, TREE, TREE_L)

    # School yards.
    for x0, y0, x1, y1 in school:
        svg.rect(x0, y0, x1 - x0, y1 - y0, "#5f5d55")
        svg.rect(x0 + 5, y0 + 5, (x1 - x0) * 0.4, (y1 - y0) - 10, "#7e6c5c")
        svg.rect(x0 + (x1 - x0) * 0.5, y0 + 8, (x1 - x0) * 0.45, (y1 - y0) - 16, "#5a6448", 3)
        svg.rect(x0 + (x1 - x0) * 0.5 + 8, y0 + 16, (x1 - x0) * 0.45 - 16, (y1 - y0) - 32, "none",
                 extra=' stroke="#737062" stroke-width="2"')

    # The railway workshops and their yard in the south-east corner.
    x0, y0, x1, y1 = yard
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#55514b")
    for k in range(6):
        y = y0 + 14 + k * 13
        rail(svg, [(x0 - 20, y + 30), (x0 + 60, y), (W + 10, y)], "#55514b", "#463f38", "#77736c", 5, ties=False)
    svg.rect(x0 + 110, y0 + 8, 150, 40, "#6a5a4e")
    svg.rect(x0 + 110, y0 + 8, 150, 8, "#7a6a5c")

    # The market hall, on its street corner.
    x0, y0, x1, y1 = market
    svg.rect(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, WALK)
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#7a5546")
    svg.rect(x0, (y0 + y1) / 2 - 1.5, x1 - x0, 3, "#5e3f34")
    for k in range(1, 6):
        svg.rect(x0 + k * (x1 - x0) / 6 - 1, y0, 2, y1 - y0, "#6a483b")

    # Avenues that cut across the grid.
    avenues = [
        [P(1, 3, -0.05, 0.86), P(1, 3, 0.6, 0.6), P(2, 3, 0.5, 0.3), P(3, 3, 0.5, 0.22), P(4, 3, 0.42, 0.3)],
        [P(3, 1, 1.0, -0.05), P(4, 2, 0.35, 0.6), P(4, 3, 0.45, 0.3), P(4, 4, 0.3, 0.3), P(4, 5, 0.15, 1.05)],
    ]
    for av in avenues:
        svg.path(smooth(av), "none", WALK, 26)
        svg.path(smooth(av), "none", ASPHALT, 19)
        svg.path(smooth(av), "none", "#5f5c56", 1.5, ' stroke-dasharray="10 10"')
    blvd = [P(5, 2, 0.5, -0.05), P(5, 3, 0.35, 0.5), P(5, 4, 0.05, 0.2), P(5, 5, -0.05, 0.5), P(5, 5, -0.1, 1.05)]
    svg.path(smooth(blvd), "none", WALK, 36)
    svg.path(smooth(blvd), "none", ASPHALT, 30)
    svg.path(smooth(blvd), "none", GRASS, 5)

    # The sunken highway: a concrete trench, east to west, that ends in the open.
    hy = P(1, 4, 0, 0.2)[1]
    hx1 = P(4, 4, 0.55, 0)[0]
    svg.rect(-10, hy - 24, hx1 + 10, 48, "#6f6b64")
    svg.rect(-10, hy - 19, hx1 + 10, 38, "#3d3c40")
    svg.rect(-10, hy - 1.5, hx1 + 10, 3, "#6f6b64")
    svg.line([(-10, hy - 10), (hx1 - 20, hy - 10)], "#5d5b58", 1.5, ' stroke-dasharray="12 12"')
    svg.line([(-10, hy + 10), (hx1 - 20, hy + 10)], "#5d5b58", 1.5, ' stroke-dasharray="12 12"')
    svg.rect(-10, hy - 19, hx1 + 10, 4, "#000000", ' opacity="0.3"')
    svg.path(f"M{f(hx1)} {f(hy - 24)} Q{f(hx1 + 40)} {f(hy - 24)} {f(hx1 + 60)} {f(hy - 44)} L{f(hx1 + 76)} "
             f"{f(hy - 30)} Q{f(hx1 + 50)} {f(hy + 24)} {f(hx1)} {f(hy + 24)} Z", "#3d3c40", "#6f6b64", 4)
    for bx in xs:
        if 0 < bx < hx1 - 10:   # the cross streets bridge the trench
            svg.rect(bx - 8, hy - 26, 16, 52, "#625f5b")
            svg.rect(bx - 6, hy - 26, 12, 52, ASPHALT)

    # Street trees here and there.
    pts = []
    for x in xs[1:-1]:
        for y in range(int(rng.uniform(0, 40)), int(H), 38):
            if rng.random() < 0.22 and not inside(x, y, grounds):
                pts.append((x + rng.choice([-9, 9]), y))
    trees(svg, rng, pts, 5, 7, TREE, TREE_L)

    # Trees in the back yards.
    pts = []
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            cx, cy = (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
            if inside(cx, cy, grounds):
                continue
            for _ in range(rng.randint(0, 2)):
                pts.append((rng.uniform(xs[i] + 14, xs[i + 1] - 14), cy + rng.choice([-9, 9])))
    trees(svg, rng, pts, 4, 6.5, TREE, TREE_L)

    # Churches on street corners: a nave and a tower from above.
    for c, r, fx, fy in [(3, 3, 0.72, 0.62), (1, 1, 0.3, 0.62), (4, 2, 0.78, 0.2), (1, 4, 0.7, 0.62),
                         (3, 5, 0.3, 0.35), (5, 3, 0.75, 0.62)]:
        x, y = P(c, r, fx, fy)
        svg.rect(x - 14 + 3, y - 34 + 4, 28, 62, "#000000", ' opacity="0.25"')
        svg.rect(x - 14, y - 34, 28, 62, "#6d6158")
        svg.rect(x - 26, y - 4, 52, 16, "#6d6158")
        svg.rect(x - 1, y - 34, 2, 62, "#5a5048")
        svg.rect(x - 9, y + 22, 18, 18, "#7d7066")
        svg.poly([(x - 9, y + 22), (x + 9, y + 22), (x, y + 31)], "#8b7d72")
    return svg



# --------------------------------------------------------------------------------------------
# Sandquerque, 2010: tract houses on winding streets in the west, irrigated fields, orchards and
# a golf course in the valley, and the river with its cottonwoods, crossed by two bridges.

class Clip:
    """Draws into a clipped group: `with Clip(svg, id, pts): ...`."""
    def __init__(self, svg, cid, pts, smooth_it=False):
        self.svg, self.cid, self.pts, self.smooth_it = svg, cid, pts, smooth_it

    def __enter__(self):
        d = smooth(self.pts + [self.pts[0]], True) if self.smooth_it else \
            "M" + " L".join(f(x) + " " + f(y) for x, y in self.pts) + " Z"
        self.svg.add(f'<clipPath id="{self.cid}"><path d="{d}"/></clipPath><g clip-path="url(#{self.cid})">')

    def __exit__(self, *a):
        self.svg.add("</g>")


def box(c0, r0, c1, r1, fx0=0, fy0=0, fx1=1, fy1=1):
    """The polygon of a box from a point in region (c0, r0) to a point in region (c1, r1)."""
    x0, y0 = P(c0, r0, fx0, fy0)
    x1, y1 = P(c1, r1, fx1, fy1)
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def bounds(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def curve(fn, t0, t1, step=6):
    n = max(2, int(abs(t1 - t0) / step))
    return [fn(t0 + (t1 - t0) * k / n) for k in range(n + 1)]


def along(pts, spacing):
    """Points every `spacing` pixels along a polyline, with the direction there in degrees."""
    out, carry = [], 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        if seg == 0:
            continue
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        t = carry
        while t < seg:
            out.append((x0 + (x1 - x0) * t / seg, y0 + (y1 - y0) * t / seg, ang))
            t += spacing
        carry = t - seg
    return out


def tract(svg, rng, pts, cid, spacing, amp, roofs, lot, road, walk, pool, dir_deg=0, cul=True):
    """A subdivision: winding streets across a box, houses on lots along both sides, a few pools."""
    x0, y0, x1, y1 = bounds(pts)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = math.hypot(x1 - x0, y1 - y0) / 2 + 20
    a = math.radians(dir_deg)
    ca, sa = math.cos(a), math.sin(a)

    def rot(u, v):
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)

    streets = []
    k = -r
    phase = rng.uniform(0, 6)
    while k < r:
        lam = rng.uniform(260, 420)
        ph = phase + rng.uniform(-0.9, 0.9)
        a1 = amp * rng.uniform(0.5, 1.1)
        streets.append(curve(lambda u, k=k, lam=lam, ph=ph, a1=a1: rot(
            u, k + a1 * math.sin(u / lam * 2 * math.pi + ph) + a1 * 0.4 * math.sin(u / lam * 5.1 + ph * 2)), -r, r))
        k += spacing * rng.uniform(0.92, 1.08)
    with Clip(svg, cid, pts):
        svg.poly(pts, lot)
        houses_lots, houses, pools = [], [], []
        for st in streets:
            for x, y, ang in along(st, rng.uniform(15, 17)):
                for side in (-1, 1):
                    if rng.random() < 0.06:
                        continue
                    nx, ny = -math.sin(math.radians(ang)) * side, math.cos(math.radians(ang)) * side
                    hx, hy = x + nx * 15, y + ny * 15
                    houses.append((hx, hy, ang, rng.choice(roofs), rng.uniform(9, 11.5), rng.uniform(8, 10)))
                    if rng.random() < 0.12:
                        pools.append((x + nx * 27, y + ny * 27, ang))
        # the cross streets that join the winding ones, ending in turning circles
        cross = []
        for st in streets:
            for _ in range(2):
                p = st[rng.randint(5, len(st) - 6)]
                cross.append(p)
        for st in streets:
            svg.path(smooth(st), "none", walk, 17)
        for x, y in cross:
            svg.line([(x, y), (x + rng.choice([-1, 1]) * sa * spacing * 0.5, y - ca * spacing * 0.5)], walk, 15)
        for st in streets:
            svg.path(smooth(st), "none", road, 12)
        for hx, hy, ang, c, w, h in houses:
            svg.add(f'<g transform="translate({f(hx)} {f(hy)}) rotate({f(ang)})">'
                    f'<rect x="{f(-w / 2 + 1.5)}" y="{f(-h / 2 + 1.5)}" width="{f(w)}" height="{f(h)}" fill="#000000" opacity="0.22"/>'
                    f'<rect x="{f(-w / 2)}" y="{f(-h / 2)}" width="{f(w)}" height="{f(h)}" fill="{c}"/>'
                    f'<rect x="{f(-w / 2)}" y="{f(-h / 2)}" width="{f(w)}" height="{f(h / 2)}" fill="#ffffff" opacity="0.08"/></g>')
        for px, py, ang in pools:
            svg.add(f'<rect x="{f(px - 3)}" y="{f(py - 2)}" width="6" height="4" rx="1.5" fill="{pool}" '
                    f'transform="rotate({f(ang)} {f(px)} {f(py)})"/>')
    # the block wall round the subdivision
    svg.add(f'<path d="M{" L".join(f(x) + " " + f(y) for x, y in pts)} Z" fill="none" stroke="#9c9078" '
            f'stroke-width="3"/>')


def fields(svg, rng, pts, cid, colours, edge, ditch, tree, tree_l, dir_deg=0, size=(70, 140)):
    """Irrigated fields: long parcels in muted greens and browns, furrowed, with ditches and tree rows."""
    x0, y0, x1, y1 = bounds(pts)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = math.hypot(x1 - x0, y1 - y0) / 2 + 10
    with Clip(svg, cid, pts):
        svg.poly(pts, edge)
        svg.add(f'<g transform="rotate({f(dir_deg)} {f(cx)} {f(cy)})">')
        v = cy - r
        rows = []
        while v < cy + r:
            depth = rng.uniform(*size)
            u = cx - r
            while u < cx + r:
                w = rng.uniform(28, 60)
                c = rng.choice(colours)
                svg.rect(u + 2, v + 2, w - 4, depth - 4, c)
                if rng.random() < 0.6:   # furrows
                    step = rng.choice([5, 6, 7])
                    d = " ".join(f"M{f(u + 4 + t)} {f(v + 5)} V{f(v + depth - 5)}" for t in range(0, int(w - 8), step))
                    svg.path(d, "none", shade(c, -0.12), 1.6)
                u += w
            rows.append(v)
            v += depth
        for v in rows[1:]:
            svg.line([(cx - r, v), (cx + r, v)], ditch, 2.5)
            if rng.random() < 0.7:
                trees(svg, rng, [(cx - r + t, v + 4) for t in range(0, int(2 * r), rng.randint(12, 20))
                                 if rng.random() < 0.55], 4, 6, tree, tree_l)
        svg.add("</g>")


def orchard(svg, rng, pts, cid, ground, tree, tree_l, step=13, dir_deg=0):
    x0, y0, x1, y1 = bounds(pts)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = math.hypot(x1 - x0, y1 - y0) / 2
    with Clip(svg, cid, pts):
        svg.poly(pts, ground)
        svg.add(f'<g transform="rotate({f(dir_deg)} {f(cx)} {f(cy)})">')
        pts2 = [(cx - r + i * step + (j % 2) * step / 2, cy - r + j * step)
                for i in range(int(2 * r / step) + 1) for j in range(int(2 * r / step) + 1)]
        for x, y in pts2:
            svg.circle(x + 1.5, y + 1.5, 4.6, "#000000", ' opacity="0.2"')
            svg.circle(x, y, 4.6, tree)
            svg.circle(x - 1.2, y - 1.2, 2.3, tree_l)
        svg.add("</g>")


def albuquerque():
    rng = random.Random(2010)
    W = 5 * SQ
    svg = Svg(W, H)
    SAND, SAND2, SCRUB = "#85765f", "#7d6f59", "#6b6650"
    ROAD, WALK = "#56524e", "#6c665e"
    ROOFS = ["#a08c72", "#9a866c", "#93806a", "#a3927c", "#8c7a66", "#8f6f5e", "#97826f", "#a89882"]
    LOT = "#7c7362"
    POOL = "#6d8c94"
    FIELD = ["#6e7256", "#74775e", "#6a6d54", "#7b7057", "#717458", "#786e57", "#676a51"]
    TREE, TREE_L = "#4f5a3c", "#5d6947"
    WATER, BANK = "#566b70", "#8e8066"

    svg.rect(0, 0, W, H, SAND)
    # desert ground: soft patches and scrub
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        svg.circle(x, y, rng.uniform(30, 90), SAND2, ' opacity="0.5"')
    for _ in range(1400):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        svg.circle(x, y, rng.uniform(1.5, 3.2), SCRUB)

    # Foothills in the south-west: rounded hills, lit from the north-west, and a dry wash.
    for k in range(8):
        cx, cy = P(1, 5, 0.1 + 0.8 * ((k * 0.37) % 1), 0.12 + 0.8 * ((k * 0.61) % 1))
        rx, ry = rng.uniform(50, 80), rng.uniform(34, 50)
        wob = [rng.uniform(0.85, 1.12) for _ in range(10)]
        for scale, dx, dy, colour in ((1.0, 0, 0, "#73664e"), (0.8, -6, -5, "#837459"), (0.58, -10, -9, "#8e7f63"),
                                      (0.34, -13, -12, "#998a6c")):
            blob = [(cx + dx + scale * rx * wob[i] * math.cos(i * math.pi / 5),
                     cy + dy + scale * ry * wob[i] * math.sin(i * math.pi / 5)) for i in range(10)]
            svg.path(smooth(blob + [blob[0], blob[1]], True), colour)
    wash = [P(1, 4, 0.2, 0.7), P(1, 5, 0.35, 0.2), P(1, 5, 0.5, 0.55), P(1, 5, 0.4, 1.05)]
    svg.path(smooth(wash), "none", "#9a8b70", 18)
    svg.path(smooth(wash), "none", "#a29478", 8)
    # a few big houses up winding drives
    for fx, fy in [(0.15, 0.3), (0.7, 0.25), (0.8, 0.75), (0.25, 0.8), (0.55, 0.55)]:
        x, y = P(1, 5, fx, fy)
        svg.path(smooth([(x, y), (x + 20, y + 18), (x + 8, y + 40), (x + 26, y + 60)]), "none", "#978a70", 5)
        svg.rect(x - 11, y - 9, 22, 16, rng.choice(["#a08c72", "#9a866c", "#a3927c"]))
        svg.rect(x + 12, y - 4, 7, 5, "#6d8c94")

    # Subdivisions.
    tract(svg, rng, box(1, 1, 2, 1, 0, 0, 0.55, 0.95), "t1", 68, 26, ROOFS, LOT, ROAD, WALK, POOL, 10)
    tract(svg, rng, box(1, 2, 1, 3, 0.62, 0.05, 1.0, 0.95), "t2", 64, 20, ROOFS, LOT, ROAD, WALK, POOL, 80)
    tract(svg, rng, box(1, 2, 1, 3, 0.0, 0.05, 0.48, 0.95), "t3", 66, 30, ROOFS, LOT, ROAD, WALK, POOL, -8)
    tract(svg, rng, box(1, 4, 1, 4, 0.0, 0.0, 1.0, 0.55), "t4", 62, 24, ROOFS, LOT, ROAD, WALK, POOL, 20)
    tract(svg, rng, box(2, 2, 2, 2, 0.05, 0.05, 0.95, 0.95), "t5", 60, 18, ROOFS, LOT, ROAD, WALK, POOL, 0)
    tract(svg, rng, box(3, 1, 3, 1, 0.0, 0.05, 0.42, 0.95), "t6", 58, 26, ROOFS, LOT, ROAD, WALK, POOL, 60)
    tract(svg, rng, box(3, 4, 3, 4, 0.05, 0.05, 0.95, 0.95), "t7", 60, 22, ROOFS, LOT, ROAD, WALK, POOL, -20)
    tract(svg, rng, box(4, 5, 4, 5, 0.0, 0.05, 1.0, 0.95), "t8", 62, 26, ROOFS, LOT, ROAD, WALK, POOL, 15)
    tract(svg, rng, box(5, 1, 5, 1, 0.1, 0.0, 1.0, 0.5), "t9", 60, 20, ROOFS, LOT, ROAD, WALK, POOL, 0)
    tract(svg, rng, box(5, 4, 5, 4, 0.62, 0.0, 1.0, 1.0), "t10", 58, 18, ROOFS, LOT, ROAD, WALK, POOL, 90)
    tract(svg, rng, box(5, 5, 5, 5, 0.7, 0.0, 1.0, 1.0), "t11", 58, 16, ROOFS, LOT, ROAD, WALK, POOL, 90)
    tract(svg, rng, box(2, 3, 2, 3, 0.0, 0.0, 0.5, 0.45), "t12", 56, 16, ROOFS, LOT, ROAD, WALK, POOL, 0)
    tract(svg, rng, box(4, 3, 4, 3, 0.1, 0.25, 0.95, 0.95), "t13", 56, 14, ROOFS, LOT, ROAD, WALK, POOL, 0)

    # Fields and orchards in the valley.
    fields(svg, rng, box(4, 1, 4, 2, 0.0, 0.0, 1.0, 0.55), "f1", FIELD, "#756c57", "#5a6a6c", TREE, TREE_L, 0)
    fields(svg, rng, box(2, 3, 2, 4, 0.5, 0.0, 1.0, 1.0), "f2", FIELD, "#756c57", "#5a6a6c", TREE, TREE_L, 90)
    fields(svg, rng, box(2, 4, 2, 4, 0.0, 0.0, 0.5, 1.0), "f3", FIELD, "#756c57", "#5a6a6c", TREE, TREE_L, 0)
    fields(svg, rng, box(3, 3, 3, 3, 0.0, 0.45, 1.0, 1.0), "f4", FIELD, "#756c57", "#5a6a6c", TREE, TREE_L, 0)
    fields(svg, rng, box(5, 2, 5, 3, 0.6, 0.0, 1.0, 1.0), "f5", FIELD, "#756c57", "#5a6a6c", TREE, TREE_L, 90)
    orchard(svg, rng, box(4, 4, 4, 4, 0.0, 0.0, 1.0, 1.0), "o1", "#7a6f58", TREE, TREE_L, 14, 0)
    orchard(svg, rng, box(2, 5, 2, 5, 0.45, 0.0, 1.0, 0.5), "o2", "#7a6f58", TREE, TREE_L, 15, 0)

    # The village lanes: houses strung along old ditches.
    for (c, r) in [(3, 3), (5, 3)]:
        lane = [P(c, r, 0.0, 0.3), P(c, r, 0.4, 0.22), P(c, r, 0.7, 0.38), P(c, r, 1.0, 0.3)]
        svg.path(smooth(lane), "none", WALK, 12)
        svg.path(smooth(lane), "none", ROAD, 8)
        for x, y, ang in along(lane, 22):
            for side in (-1, 1):
                if rng.random() < 0.3:
                    continue
                nx, ny = -math.sin(math.radians(ang)) * side, math.cos(math.radians(ang)) * side
                svg.add(f'<rect x="-7" y="-6" width="14" height="12" fill="{rng.choice(ROOFS)}" '
                        f'transform="translate({f(x + nx * 16)} {f(y + ny * 16)}) rotate({f(ang)})"/>')
        trees(svg, rng, [(x + rng.uniform(-20, 20), y + rng.uniform(-30, 30)) for x, y, a in along(lane, 30)],
              5, 8, TREE, TREE_L)

    # Country lots in the south: big houses on dirt lanes.
    for k in range(4):
        y = P(2, 5, 0, 0.58 + k * 0.12)[1]
        svg.line([(P(1, 5, 0.65, 0)[0], y), (P(3, 5, 0.0, 0)[0], y)], "#93846b", 6)
        for x in range(int(P(1, 5, 0.7, 0)[0]), int(P(3, 5, 0, 0)[0]), 46):
            if rng.random() < 0.6:
                svg.rect(x, y + 8, 16, 12, rng.choice(ROOFS))
                svg.rect(x - 6, y + 4, 30, 24, "none", ' stroke="#7a6f5a" stroke-width="1.5"')

    # The golf course beside the river, greens on fairways among trees.
    golf = box(3, 2, 3, 2, 0.0, 0.05, 0.6, 0.98)
    with Clip(svg, "golf", golf):
        svg.poly(golf, "#68704f")
        gx0, gy0, gx1, gy1 = bounds(golf)
        for k in range(4):
            y = gy0 + 30 + k * 58
            fw = [(gx0 + 10, y), (gx0 + 60, y + 10), (gx1 - 30, y - 6), (gx1 - 5, y + 14)]
            svg.path(smooth(fw), "none", "#76805a", 30)
            svg.circle(gx1 - 22, y + 10, 12, "#7f8a62")
            svg.circle(gx1 - 40, y + 24, 6, "#a3957a")
        svg.path(smooth([(gx0 + 40, gy0 + 110), (gx0 + 80, gy0 + 96), (gx0 + 96, gy0 + 120), (gx0 + 60, gy0 + 134),
                         (gx0 + 40, gy0 + 110)], True), WATER)
        trees(svg, rng, scatter(rng, gx0, gy0, gx1, gy1, 40), 5, 8, TREE, TREE_L)

    # The civic centre: a hall, its car park and a ball field.
    x0, y0 = P(2, 1, 0.58, 0.12)
    svg.rect(x0 - 6, y0 - 6, 112, 182, WALK)
    svg.rect(x0, y0, 60, 42, "#9e9384")
    svg.rect(x0 + 6, y0 + 6, 48, 30, "#aba090")
    svg.rect(x0 + 66, y0, 34, 90, "#5a5652")
    for k in range(12):
        svg.rect(x0 + 70 + (k % 2) * 14, y0 + 6 + (k // 2) * 13, 8, 5, rng.choice(["#8a8a88", "#6e7478", "#8c7a70"]))
    svg.rect(x0, y0 + 100, 100, 70, "#6d7652")
    svg.path(f"M{f(x0 + 50)} {f(y0 + 164)} l-34 -34 a48 48 0 0 1 68 0 Z", "#8e7f66")

    # The shopping square: big boxes and a car park.
    x0, y0 = P(3, 5, 0.12, 0.45)
    svg.rect(x0 - 6, y0 - 6, 212, 132, WALK)
    svg.rect(x0, y0, 200, 52, "#5a5652")
    for k in range(28):
        svg.rect(x0 + 6 + (k % 14) * 14, y0 + 8 + (k // 14) * 24, 8, 5,
                 rng.choice(["#8a8a88", "#6e7478", "#8c7a70", "#77706a"]))
    svg.rect(x0, y0 + 60, 120, 60, "#a39886")
    svg.rect(x0 + 130, y0 + 60, 70, 60, "#958a7a")
    svg.rect(x0 + 6, y0 + 66, 108, 6, "#b2a898")

    # The river, its sand bars and its cottonwoods.
    river = [P(3, 1, 0.62, -0.05), P(3, 1, 0.52, 0.45), P(3, 2, 0.66, 0.15), P(3, 2, 0.72, 0.7), P(4, 2, 0.2, 0.8),
             P(4, 2, 0.7, 0.7), P(5, 2, 0.25, 0.62), P(5, 2, 0.45, 0.98), P(5, 3, 0.42, 0.5), P(5, 4, 0.38, 0.45),
             P(5, 5, 0.5, 0.45), P(5, 5, 0.42, 1.05)]
    svg.path(smooth(river), "none", "#5e6446", 110)
    bosque = []
    for x, y, a in along(river, 9):
        for side in (-1, 1):
            nx, ny = -math.sin(math.radians(a)) * side, math.cos(math.radians(a)) * side
            d = rng.uniform(26, 52)
            bosque.append((x + nx * d, y + ny * d))
    trees(svg, rng, bosque, 6, 10, TREE, TREE_L)
    svg.path(smooth(river), "none", BANK, 44)
    svg.path(smooth(river), "none", WATER, 30)
    for x, y, a in along(river, 70)[1:]:
        svg.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="14" ry="5" fill="{BANK}" '
                f'transform="rotate({f(a)} {f(x)} {f(y)})"/>')

    # Main roads and the two bridges.
    def road(pts, wide=False, median=False):
        d = smooth(pts)
        svg.path(d, "none", WALK, 30 if wide else 22)
        svg.path(d, "none", ROAD, 24 if wide else 16)
        if median:
            svg.path(d, "none", "#7a7a5a", 4)
        else:
            svg.path(d, "none", "#77736a", 1.5, ' stroke-dasharray="12 10"')

    road([P(1, 1, 0.56, -0.05), P(1, 2, 0.56, 0.5), P(1, 3, 0.5, 0.5), P(1, 4, 0.58, 0.6), P(1, 5, 0.62, 1.05)], True, True)
    road([P(1, 2, -0.05, 0.3), P(2, 2, 0.5, 0.3), P(3, 2, 0.6, 0.3), P(4, 2, 0.5, 0.3), P(5, 2, 0.3, 0.28)])
    road([P(1, 4, -0.05, 0.1), P(3, 4, 0.5, 0.1), P(5, 4, 1.05, 0.1)], True)
    road([P(2, 1, 0.5, -0.05), P(2, 2, 0.5, 0.5), P(2, 3, 0.5, 0.5), P(2, 4, 0.5, 0.5), P(2, 5, 0.45, 1.05)])
    road([P(3, 3, 0.85, -0.05), P(3, 4, 0.92, 0.5), P(3, 5, 0.9, 1.05)])
    road([P(4, 1, 0.6, -0.05), P(4, 1, 0.65, 1.0), P(4, 2, 0.62, 0.3)])
    road([P(5, 1, 0.05, -0.05), P(5, 2, 0.05, 0.28), P(5, 3, 0.18, 0.5), P(5, 4, 0.2, 0.5), P(5, 5, 0.1, 1.05)])
    road([P(1, 4, -0.05, 0.88), P(3, 4, 0.5, 0.88), P(5, 4, 0.3, 0.9)])
    road([P(1, 1, -0.05, 0.55), P(2, 1, 0.4, 0.55), P(3, 1, 0.38, 0.55)], True)
    road([P(1, 3, -0.05, 0.12), P(2, 3, 0.5, 0.12), P(3, 3, 0.85, 0.12)])
    # bridges: pale decks over the water
    for pts in ([P(3, 2, 0.5, 0.3), P(3, 2, 0.9, 0.3)], [P(5, 2, 0.5, 0.45), P(5, 2, 0.5, 0.82)],
                [P(5, 4, 0.1, 0.1), P(5, 4, 0.62, 0.1)]):
        svg.line(pts, "#3f3c3a", 36, cap="butt")
        svg.line(pts, "#8d877c", 30, cap="butt")
        svg.line(pts, ROAD, 22, cap="butt")
    road([P(5, 2, 0.5, -0.05), P(5, 2, 0.5, 0.45)])
    road([P(5, 2, 0.5, 0.82), P(5, 3, 0.55, 0.3), P(5, 3, 0.85, 0.2), P(5, 3, 1.05, 0.2)])

    # A water tank on the crest.
    x, y = P(3, 1, 0.22, 0.3)
    svg.circle(x + 4, y + 5, 22, "#000000", ' opacity="0.25"')
    svg.circle(x, y, 22, "#a39a8c")
    svg.circle(x, y, 14, "#b3aa9c")
    return svg



# --------------------------------------------------------------------------------------------
# Chicago, 1925: the grid of streets and alleys, denser towards the Loop; the river and its
# branches, the ship canal, rail yards and the race track in the west, the stockyards and the
# factories of the south side, parks with lagoons, and the lake shore along the east.

CHI_ZONES = [
    "riverside houses houses flats flats commercial flats mansions",
    "houses industry flats flats dense dense commercial commercial",
    "prairie yard flats flats flats dense dense commercial",
    "prairie prairie prairie flats flats industry flats mansions",
    "prairie prairie houses houses flats flats flats houses",
]


def chicago():
    rng = random.Random(1925)
    W = 8 * SQ
    svg = Svg(W, H)
    STREET, WALK = "#544b44", "#645a50"
    ROOFS = ["#6e6258", "#75685c", "#665a50", "#7a6b5e", "#5f544b", "#6a5b4f", "#716156"]
    BIG = ["#7f7164", "#857768", "#786a5e", "#8a7b6b", "#6f6459"]
    YARD = "#625d4a"
    PRAIRIE, PRAIRIE2 = "#6d6650", "#736b52"
    GRASS, GRASS2 = "#5b6146", "#62684b"
    TREE, TREE_L = "#454c36", "#525a40"
    WATER, LAKE, BEACH = "#4f5b5c", "#535f63", "#8c8168"
    RAIL_BED, RAIL_TIE, RAIL = "#574d45", "#463d37", "#80766c"
    zones = [row.split() for row in CHI_ZONES]

    svg.rect(0, 0, W, H, PRAIRIE)
    for _ in range(160):
        svg.circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(20, 70), PRAIRIE2, ' opacity="0.6"')

    def zone(x, y):
        c, r = min(7, max(0, int(x // SQ))), min(4, max(0, int(y // SQ)))
        return zones[r][c]

    # Streets every 1/16 mile or so, wider every fourth: the section-line roads.
    xs, ys = [], []
    x = -20.0
    while x < W + 40:
        xs.append(x)
        x += rng.uniform(66, 74)
    y = -10.0
    while y < H + 40:
        ys.append(y)
        y += rng.uniform(92, 102)

    # The grounds that break the grid, snapped to whole blocks.
    def area(c, r, fx0, fy0, fx1, fy1):
        x0, y0 = P(c, r, fx0, fy0)
        x1, y1 = P(c, r, fx1, fy1)
        return (x0, y0, x1, y1)

    wanted = {
        "park": [area(4, 1, 0.1, 0.3, 0.9, 0.95),        # Garfield Park
                 area(4, 2, 0.15, 0.2, 0.75, 0.7),       # Douglas Park
                 area(4, 5, 0.3, 0.35, 0.8, 0.75),       # Gage Park
                 area(5, 1, 0.55, 0.15, 0.9, 0.45),      # the square in Wicker Park
                 area(7, 5, 0.65, 0.25, 1.35, 0.98),     # Washington Park
                 area(8, 1, 0.0, -0.1, 0.45, 0.3),       # the south end of Lincoln Park
                 area(2, 1, 0.6, 0.55, 0.95, 0.85)],     # Oak Park's green
        "grant": [area(8, 2, 0.32, 0.05, 0.62, 1.05)],   # the lakefront park by the Loop
        "yard": [area(2, 3, -0.2, 0.2, 1.05, 0.85)],     # the big freight yard
        "track": [area(2, 4, 0.1, 0.1, 0.95, 0.8)],      # the race track
        "stock": [area(5, 5, 0.5, -0.15, 1.45, 0.62)],   # the stockyards
        "works": [area(1, 4, 0.1, 0.2, 0.9, 0.75)],      # the sewage works
        "lumber": [area(6, 3, 0.1, 0.62, 0.9, 0.98)],    # lumber yards on the branch
        "hawthorne": [area(2, 2, 0.15, 0.45, 0.85, 0.95)],  # a great works in Cicero
    }
    grounds = [r for rs in wanted.values() for r in rs]
    got = {r: [] for r in grounds}
    shore = [P(8, 1, 0.56, -0.05), P(8, 1, 0.52, 0.5), P(8, 1, 0.6, 0.92), P(8, 2, 0.62, 0.5), P(8, 3, 0.62, 0.4),
             P(8, 4, 0.68, 0.5), P(8, 5, 0.7, 0.4), P(8, 5, 0.74, 1.05)]

    def shore_x(y):
        for (x0, y0), (x1, y1) in zip(shore, shore[1:]):
            if y0 <= y <= y1:
                return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
        return shore[-1][0]

    street = 12
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            wide_x0, wide_x1 = (i % 4 == 0), ((i + 1) % 4 == 0)
            wide_y0, wide_y1 = (j % 3 == 0), ((j + 1) % 3 == 0)
            x0 = xs[i] + (street + 6 * wide_x0) / 2
            x1 = xs[i + 1] - (street + 6 * wide_x1) / 2
            y0 = ys[j] + (street + 6 * wide_y0) / 2
            y1 = ys[j + 1] - (street + 6 * wide_y1) / 2
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            if cx > shore_x(cy) - 30:
                continue
            taken = [r for r in grounds if inside(cx, cy, [r])]
            if taken:
                got[taken[0]].append((x0, y0, x1, y1))
                continue
            z = zone(cx, cy)
            if z == "riverside":
                continue
            svg.rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, WALK, 2)
            chicago_block(svg, rng, z, x0, y0, x1, y1, ROOFS, BIG, YARD, PRAIRIE, GRASS, TREE, TREE_L)

    def snapped(key, k=0):
        r = wanted[key][k]
        blocks = got[r] or [r]
        return (min(b[0] for b in blocks), min(b[1] for b in blocks), max(b[2] for b in blocks),
                max(b[3] for b in blocks))

    # Street grid lines are the background showing between blocks; draw the ground colour of the
    # undeveloped west over the streets there, so that the prairie reads as open land.
    for c, r in [(1, 4), (1, 5), (2, 5), (3, 4), (1, 3)]:
        x0, y0 = P(c, r, 0, 0)
        for i in range(len(xs)):
            if x0 <= xs[i] <= x0 + SQ and i % 4:
                svg.rect(xs[i] - 7, y0, 14, SQ, PRAIRIE, ' opacity="0.85"')

    # Riverside: winding streets along the river, houses on big lots among trees.
    des_plaines = [P(1, 1, 0.1, -0.05), P(1, 1, 0.35, 0.3), P(1, 1, 0.2, 0.6), P(1, 1, 0.45, 0.85),
                   P(1, 2, 0.3, 0.2), P(1, 2, 0.1, 0.6), P(1, 3, 0.25, 0.1), P(1, 3, 0.0, 0.6)]
    rs = area(1, 1, 0.0, 0.0, 1.0, 1.0)
    svg.rect(rs[0], rs[1], SQ, SQ, "#625f49")
    loops = [
        [P(1, 1, 0.45, -0.05), P(1, 1, 0.62, 0.2), P(1, 1, 0.5, 0.45), P(1, 1, 0.7, 0.7), P(1, 1, 0.62, 1.02)],
        [P(1, 1, 0.75, -0.05), P(1, 1, 0.92, 0.3), P(1, 1, 0.8, 0.55), P(1, 1, 1.02, 0.8)],
        [P(1, 1, 0.5, 0.45), P(1, 1, 0.8, 0.55)],
        [P(1, 1, 0.62, 0.2), P(1, 1, 0.92, 0.3)],
        [P(1, 1, 0.7, 0.7), P(1, 1, 0.85, 0.85), P(1, 1, 1.02, 0.95)],
        [P(1, 1, 0.42, 0.75), P(1, 1, 0.7, 0.7)],
    ]
    for pts in loops:
        svg.path(smooth(pts), "none", WALK, 11)
        svg.path(smooth(pts), "none", STREET, 7)
    for pts in loops:
        for x, y, a in along(pts, 19):
            for side in (-1, 1):
                if rng.random() < 0.3:
                    continue
                nx, ny = -math.sin(math.radians(a)) * side, math.cos(math.radians(a)) * side
                svg.add(f'<rect x="-6" y="-5" width="12" height="10" fill="{rng.choice(ROOFS)}" '
                        f'transform="translate({f(x + nx * 14)} {f(y + ny * 14)}) rotate({f(a)})"/>')
    trees(svg, rng, scatter(rng, rs[0], rs[1], rs[2], rs[3], 90), 5, 8, TREE, TREE_L)

    # The open land of the south-west: scrub, a few trees, truck gardens and dirt tracks.
    for c, r in [(1, 4), (1, 5), (2, 5), (3, 4), (1, 3), (2, 4)]:
        x0, y0 = P(c, r, 0, 0)
        for _ in range(120):
            svg.circle(rng.uniform(x0, x0 + SQ), rng.uniform(y0, y0 + SQ), rng.uniform(1.5, 3), "#5f5b47")
        trees(svg, rng, scatter(rng, x0, y0, x0 + SQ, y0 + SQ, 8), 4, 7, TREE, TREE_L)
        for _ in range(2):
            fx, fy = x0 + rng.uniform(10, SQ - 90), y0 + rng.uniform(10, SQ - 70)
            for k in range(5):
                svg.rect(fx + k * 16, fy, 14, 60, rng.choice(["#686a4d", "#6f6a50", "#636549"]))

    # Parks with lagoons and tree-lined drives.
    for k in range(len(wanted["park"])):
        x0, y0, x1, y1 = snapped("park", k)
        svg.rect(x0, y0, x1 - x0, y1 - y0, GRASS, 5)
        svg.rect(x0 + 7, y0 + 7, x1 - x0 - 14, y1 - y0 - 14, GRASS2, 5)
        w, h = x1 - x0, y1 - y0
        if w > 120 and h > 120:
            lag = [(x0 + w * 0.25, y0 + h * 0.3), (x0 + w * 0.55, y0 + h * 0.22), (x0 + w * 0.7, y0 + h * 0.45),
                   (x0 + w * 0.5, y0 + h * 0.62), (x0 + w * 0.3, y0 + h * 0.55)]
            svg.path(smooth(lag + [lag[0]], True), WATER, "#6f6856", 3)
            drive = [(x0, y0 + h * 0.8), (x0 + w * 0.3, y0 + h * 0.75), (x0 + w * 0.8, y0 + h * 0.85), (x1, y0 + h * 0.7)]
            svg.path(smooth(drive), "none", "#6f6856", 5)
            avoid = [bounds(lag)]
        else:
            avoid = []
        trees(svg, rng, scatter(rng, x0 + 6, y0 + 6, x1 - 6, y1 - 6, int(w * h / 900), avoid), 5, 9, TREE, TREE_L)
    # the conservatory in Garfield Park
    gx0, gy0, gx1, gy1 = snapped("park", 0)
    cx, cy = gx0 + (gx1 - gx0) * 0.25, gy0 + 26
    svg.rect(cx - 30, cy - 9, 60, 18, "#8f8a7c")
    svg.rect(cx - 9, cy - 16, 18, 32, "#9d988a")

    # The lake, its beaches, and the park and harbour in front of the Loop.
    gx0, gy0, gx1, gy1 = snapped("grant")
    svg.rect(gx0, gy0, W - gx0, gy1 - gy0, GRASS)
    trees(svg, rng, scatter(rng, gx0 + 6, gy0 + 6, gx1 + 30, gy1 - 6, 40), 5, 8, TREE, TREE_L)
    svg.rect(gx0 + 20, gy0 + 60, 40, 26, "#8a8070")       # a museum on the lawn
    svg.rect(gx0 + 26, gy0 + 66, 28, 14, "#968c7c")
    lake_d = smooth(shore) + f" L{f(W + 10)} {f(H + 10)} L{f(W + 10)} -10 Z"
    svg.path(lake_d, BEACH)
    svg.add(f'<g transform="translate(9 0)"><path d="{lake_d}" fill="{LAKE}"/></g>')
    for k in range(1, 6):
        svg.add(f'<g transform="translate({9 + k * 26} 0)"><path d="{smooth(shore)}" fill="none" stroke="#5b676a" '
                f'stroke-width="2" stroke-dasharray="{20 + k * 6} {30 + k * 10}"/></g>')
    px, py = P(8, 1, 0.6, 0.86)
    svg.rect(px, py - 10, 0.42 * SQ, 20, "#6e6558")               # the long pier
    svg.rect(px + 0.3 * SQ, py - 14, 0.1 * SQ, 28, "#7d7266")
    svg.path(f"M{f(px + 40)} {f(py + 60)} h{f(0.3 * SQ)} v8 h{f(-0.3 * SQ)} Z", "#6e6558")   # breakwater

    # The freight yard: a fan of tracks, and the belt line through it.
    x0, y0, x1, y1 = snapped("yard")
    x0 = 0
    svg.rect(x0, y0, x1 - x0, y1 - y0, RAIL_BED)
    for k in range(14):
        y = y0 + 10 + k * (y1 - y0 - 20) / 13
        svg.line([(x0, y), (x1, y)], RAIL, 2.2)
        svg.line([(x0, y), (x1, y)], RAIL_TIE, 6, ' stroke-dasharray="1.5 4" opacity="0.6"', cap="butt")
    for k in range(9):   # freight cars standing on the tracks
        y = y0 + 10 + rng.randint(0, 13) * (y1 - y0 - 20) / 13
        x = rng.uniform(x0 + 20, x1 - 120)
        for c in range(rng.randint(3, 9)):
            svg.rect(x + c * 15, y - 4, 13, 8, rng.choice(["#6b4a3a", "#5e5650", "#74604e", "#4f4a46"]))
    svg.rect(x1 - 60, y0 + 4, 30, 40, "#6f6357")       # the roundhouse and turntable
    svg.circle(x1 - 80, y0 + 24, 16, "#4e453e")

    # The race track: a dirt oval, its infield and the grandstand.
    x0, y0, x1, y1 = snapped("track")
    svg.rect(x0, y0, x1 - x0, y1 - y0, PRAIRIE2)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) / 2 - 14, (y1 - y0) / 2 - 16
    svg.add(f'<rect x="{f(cx - rx)}" y="{f(cy - ry)}" width="{f(2 * rx)}" height="{f(2 * ry)}" rx="{f(ry)}" '
            f'fill="#8b7659"/>')
    svg.add(f'<rect x="{f(cx - rx + 14)}" y="{f(cy - ry + 14)}" width="{f(2 * rx - 28)}" height="{f(2 * ry - 28)}" '
            f'rx="{f(ry - 14)}" fill="{GRASS2}"/>')
    svg.rect(cx - 60, cy + ry + 2, 120, 10, "#7a6d60")
    svg.rect(cx - 50, cy + ry + 4, 100, 6, "#8d7f70")

    # The stockyards: pens in rows, alleys between them, the packing houses to the west.
    x0, y0, x1, y1 = snapped("stock")
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#6a5e4d")
    pen = 15
    for gx in range(int((x1 - x0 - 10) / pen)):
        for gy in range(int((y1 - y0 - 10) / pen)):
            if gy % 4 == 3:
                continue
            px, py = x0 + 5 + gx * pen, y0 + 5 + gy * pen
            svg.rect(px, py, pen - 2, pen - 2, rng.choice(["#7d6f5a", "#76694f", "#84765f"]))
            if rng.random() < 0.35:
                svg.circle(px + rng.uniform(3, 10), py + rng.uniform(3, 10), 2, "#4d423a")
    for k in range(3):
        svg.rect(x0 + 10 + k * 70, y1 - 44, 60, 38, rng.choice(BIG))
        svg.rect(x0 + 10 + k * 70, y1 - 44, 60, 6, "#5a4f47")

    # The sewage works: round tanks and long beds.
    x0, y0, x1, y1 = snapped("works")
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#666050")
    for gx in range(3):
        for gy in range(2):
            cx, cy = x0 + 30 + gx * 56, y0 + 32 + gy * 58
            svg.circle(cx + 3, cy + 3, 22, "#000000", ' opacity="0.25"')
            svg.circle(cx, cy, 22, "#8a8476")
            svg.circle(cx, cy, 16, "#55625f")
    for k in range(4):
        svg.rect(x0 + 200, y0 + 14 + k * 26, max(10, x1 - x0 - 210), 18, "#59625c")

    # Lumber yards: stacks in rows along the water.
    x0, y0, x1, y1 = snapped("lumber")
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#6c604e")
    for gx in range(int((x1 - x0) / 22)):
        for gy in range(int((y1 - y0) / 14)):
            if rng.random() < 0.8:
                svg.rect(x0 + 4 + gx * 22, y0 + 4 + gy * 14, 17, 9, rng.choice(["#8b7556", "#80694d", "#93805f"]))

    # The great works in Cicero: long sheds with saw-tooth roofs and a tower.
    x0, y0, x1, y1 = snapped("hawthorne")
    svg.rect(x0, y0, x1 - x0, y1 - y0, "#5c554d")
    for k in range(4):
        bx, by = x0 + 8 + k * (x1 - x0 - 16) / 4, y0 + 10
        bw, bh = (x1 - x0 - 16) / 4 - 10, y1 - y0 - 20
        sawtooth(svg, bx, by, bw, bh, "#766b60", "#5e554d")
    svg.rect(x0 + (x1 - x0) / 2 - 8, y0 + 2, 16, 16, "#8a7c6c")

    # Water: the river's branches and the ship canal.
    north = [P(7, 1, 0.28, 0.9), P(7, 1, 0.1, 0.55), P(6, 1, 0.75, 0.3), P(6, 1, 0.6, -0.05)]
    main_stem = [P(8, 1, 0.62, 0.9), P(8, 1, 0.2, 0.9), P(7, 1, 0.6, 0.9), P(7, 1, 0.28, 0.9)]
    south = [P(7, 1, 0.28, 0.9), P(7, 2, 0.25, 0.4), P(7, 3, 0.1, 0.3), P(6, 3, 0.7, 0.55), P(6, 3, 0.4, 0.6),
             P(6, 4, 0.1, 0.05)]
    canal = [P(6, 4, 0.1, 0.05), P(5, 4, 0.4, 0.15), P(3, 4, 0.5, 0.2), P(2, 4, 0.2, 0.92), P(1, 5, 0.0, 0.5)]
    bubbly = [P(6, 4, 0.1, 0.05), P(6, 4, 0.3, 0.5), P(6, 4, 0.35, 0.8)]
    for pts, wd in ((north, 20), (main_stem, 26), (south, 22), (canal, 20), (bubbly, 12), (des_plaines, 18)):
        svg.path(smooth(pts), "none", "#5f574d", wd + 10)
        svg.path(smooth(pts), "none", WATER, wd)

    # Railways: lines into the city from the west and south-west, and along the lake.
    lines = [
        [P(1, 3, -0.05, 0.55), P(3, 3, 0.0, 0.55), P(5, 3, 0.2, 0.45), P(7, 3, 0.1, 0.2), P(7, 2, 0.6, 0.75),
         P(8, 2, 0.1, 0.8)],
        [P(1, 2, -0.05, 0.8), P(3, 2, 0.5, 0.85), P(6, 2, 0.3, 0.7), P(7, 2, 0.4, 0.55)],
        [P(8, 2, 0.35, 1.0), P(8, 3, 0.5, 0.5), P(8, 4, 0.55, 0.5), P(8, 5, 0.58, 1.05)],
        [P(2, 5, 0.3, 1.05), P(2, 4, 0.0, 0.3), P(2, 2, 0.05, 0.5), P(2, 1, 0.1, -0.05)],
        [P(3, 5, -0.05, 0.5), P(5, 5, 0.5, 0.1), P(7, 4, 0.2, 0.4), P(7, 3, 0.4, 0.2)],
    ]
    for pts in lines:
        rail(svg, [pts[0]] + pts[1:], RAIL_BED, RAIL_TIE, RAIL, 8)

    # Diagonal avenues cut across the grid.
    for pts in ([P(7, 2, 0.5, 0.25), P(4, 2, 0.2, 0.8), P(1, 2, -0.05, 0.55)],
                [P(7, 3, 0.2, 0.5), P(5, 4, 0.6, 0.5), P(3, 5, 0.3, 0.2), P(1, 5, -0.05, 0.9)],
                [P(7, 1, 0.45, 0.8), P(6, 1, 0.2, 0.2), P(5, 1, 0.4, -0.05)]):
        svg.line(pts, WALK, 17)
        svg.line(pts, STREET, 11)

    # Passenger stations where the lines end.
    for c, r, fx, fy, w, h in [(8, 2, 0.04, 0.74, 40, 26), (7, 2, 0.36, 0.5, 34, 24)]:
        x, y = P(c, r, fx, fy)
        svg.rect(x + 3, y + 3, w, h, "#000000", ' opacity="0.25"')
        svg.rect(x, y, w, h, "#8a7c6c")
        svg.rect(x + 4, y + 4, w - 8, h - 8, "#958777")

    # The elevated loop over the downtown streets.
    lx0, ly0 = P(8, 2, 0.0, 0.15)
    lx1, ly1 = P(8, 2, 0.28, 0.7)
    svg.rect(lx0, ly0, lx1 - lx0, ly1 - ly0, "none", ' stroke="#3b342f" stroke-width="9"')
    svg.rect(lx0, ly0, lx1 - lx0, ly1 - ly0, "none", ' stroke="#7c7268" stroke-width="3" stroke-dasharray="6 3"')
    return svg


def sawtooth(svg, x, y, w, h, light, dark):
    svg.rect(x, y, w, h, dark)
    k = 0
    while k * 9 < h - 4:
        svg.rect(x + 1, y + 2 + k * 9, w - 2, 5, light)
        k += 1


def chicago_block(svg, rng, z, x0, y0, x1, y1, roofs, big, yard, prairie, grass, tree, tree_l):
    w, h = x1 - x0, y1 - y0
    if z in ("commercial",):
        svg.rect(x0, y0, w, h, "#5e554c")
        y = y0
        while y < y1 - 8:
            bh = min(rng.uniform(18, 40), y1 - y)
            x = x0
            while x < x1 - 8:
                bw = min(rng.uniform(18, 46), x1 - x)
                c = rng.choice(big)
                svg.rect(x + 1, y + 1, bw - 2, bh - 2, c)
                if rng.random() < 0.3:   # a taller block throws a shadow
                    svg.rect(x + bw - 4, y + 3, 3, bh - 4, "#000000", ' opacity="0.3"')
                    svg.rect(x + 4, y + 4, bw - 10, bh - 10, shade(c, 0.08))
                x += bw
            y += bh
        return
    if z == "industry":
        svg.rect(x0, y0, w, h, "#5c554d")
        if rng.random() < 0.6:
            sawtooth(svg, x0 + 3, y0 + 3, w - 6, h - 6, "#766b60", "#5e554d")
        else:
            svg.rect(x0 + 4, y0 + 4, w * 0.5, h - 8, rng.choice(big))
            svg.rect(x0 + w * 0.6, y0 + 6, w * 0.35, h * 0.4, rng.choice(big))
            svg.circle(x0 + w * 0.78, y0 + h * 0.75, 5, "#3e3832")   # a smokestack
        return
    if z == "prairie" and rng.random() < 0.75:
        svg.rect(x0 - 3, y0 - 3, w + 6, h + 6, prairie)
        for _ in range(rng.randint(0, 3)):
            hx, hy = rng.uniform(x0 + 4, x1 - 16), rng.uniform(y0 + 4, y1 - 14)
            svg.rect(hx, hy, 12, 10, rng.choice(roofs))
        return
    # Homes either side of a north-south alley, facing the streets east and west.
    svg.rect(x0, y0, w, h, yard)
    ax = (x0 + x1) / 2
    svg.rect(ax - 2, y0, 4, h, "#6a6156")
    dense = z in ("dense", "flats")
    depth = w * (0.3 if dense else 0.22)
    gap = 0 if z == "dense" else (1.2 if z == "flats" else 5)
    lot = 9 if dense else 13
    for side in (0, 1):
        y = y0
        while y < y1 - 4:
            lh = min(lot + rng.uniform(-1, 1.5), y1 - y)
            if rng.random() < (0.04 if dense else 0.18):
                y += lh
                continue
            d = depth * rng.uniform(0.8, 1.0) if z != "dense" else depth
            hx = x0 + 2 if side == 0 else x1 - 2 - d
            if z == "mansions":
                d *= 1.3
                hx = x0 + 6 if side == 0 else x1 - 6 - d
            svg.rect(hx, y + gap / 2, d, lh - gap, rng.choice(roofs))
            y += lh
    if not dense or rng.random() < 0.3:
        pts = [(rng.uniform(x0 + depth, x1 - depth), rng.uniform(y0 + 6, y1 - 6)) for _ in range(rng.randint(1, 4))]
        trees(svg, rng, pts, 4, 6.5, tree, tree_l)


CITIES = {"baltimore": baltimore, "albuquerque": albuquerque, "chicago": chicago}


def main():
    city, out = sys.argv[1], sys.argv[2]
    svg = CITIES[city]()
    with open(out, "w") as fh:
        fh.write(svg.text())


if __name__ == "__main__":
    main()
