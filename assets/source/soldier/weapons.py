"""Weapons, held in the figure's fists, and the muzzle flash.

The fists belong to the arms; a weapon leaves a hole where each fist is, so the
hand is seen wrapped round the grip.  Where the muzzles are, in the figure's
units (body top-left = 0, 0), is written in MUZZLES below and in README.md.
"""

from geom import *

MUZZLES = {"b": (61.0, 21.3), "c": (81.0, 24.6), "d": (85.2, 24.4), "d2": (69.0, 24.8)}
FLASH_BOX = (0, 0, 20, 16)   # drawn with its left middle (0, 8) at the muzzle


def holes(near_forearm=True, dx=0.0):
    """Where the fists (and the near forearm) cover the weapon; dx shifts them
    for a weapon drawn shifted the other way."""
    h = [rrect(FIST_N[0] - 3.5 + dx, FIST_N[1] - 3.2, 7.0, 6.4, 2.4),
         rrect(FIST_F[0] - 3.3 + dx, FIST_F[1] - 3.0, 6.6, 6.0, 2.3)]
    if near_forearm:
        h.append(fore(NEAR, 1.2))
    return h


def knife():
    s = Svg(WEAPON_BOX)
    s.add('<g transform="translate(-1.2,0)">')
    m = s.mask_out(holes(False, 1.2))
    s.add('<g mask="url(#%s)">' % m)
    # handle through the front fist, pommel showing behind it
    s.piece("M44.2,24.4 L53,24 L53.2,27 L44.4,27.4 C43.4,27.2 43.4,24.6 44.2,24.4 Z", BLACK,
            details=[stroke_el("M44.6,25.8 L46.6,25.7", BLACK_HI, 0.5)])
    s.add("</g>")
    # guard
    s.piece(rrect(52.4, 22.6, 1.4, 5.8, 0.5), STEEL, sw=0.7)
    # blade, pointing forward and a little up
    s.piece("M53.8,23.8 L62,22.2 C63.6,22 64.8,22.2 65.6,22.8 C64.2,24.4 62,25.6 59.6,26.2 L53.8,26.8 Z", "#d9dde2",
            shade=["M53,25.2 L66,23.6 L66,28 L53,28 Z"], shade_col="#9aa2ab",
            details=[stroke_el("M54.6,25 L62.4,23.6", "#f4f6f8", 0.45)], sw=0.8)
    s.add('</g>')
    return s


def pistol():
    s = Svg(WEAPON_BOX)
    s.add('<g transform="translate(-1.2,0)">')
    m = s.mask_out(holes(False, 1.2))
    s.add('<g mask="url(#%s)">' % m)
    # grip through the fist, angled back
    s.piece("M46.4,22.6 L51.2,22.6 L50.2,30.8 L45.2,30.6 Z", BLACK_SH, details=[stroke_el("M46,29.6 L49.8,29.7", BLACK_HI, 0.5)])
    s.add("</g>")
    # trigger guard
    s.piece("M50.8,23.2 L54.8,23.2 C55,25.2 54,26.4 52,26.4 L51,26.4 Z", BLACK, sw=0.75)
    s.path("M51.6,23.6 L53.8,23.6 C53.8,25 53.2,25.6 52.2,25.6 Z", "none")
    s.path("M51.7,23.7 C53.8,23.7 53.8,25.6 52.2,25.6 L51.7,25.6 Z", INSIDE)
    s.line("M52.2,23.8 L52.6,25.2", STEEL_HI, 0.45)
    # slide and barrel
    s.piece("M45,19.8 L61.8,19.8 L62,23.2 L45.2,23.4 C44.6,22.6 44.6,20.4 45,19.8 Z", BLACK,
            shade=["M44,22.2 L63,22.2 L63,24 L44,24 Z"], shade_col=BLACK_SH,
            details=[stroke_el("M46.6,20.8 L60.6,20.8", BLACK_HI, 0.5),
                     stroke_el("M47,21.6 L47,23 M48,21.6 L48,23 M49,21.6 L49,23", BLACK_HI, 0.4)])
    s.path(rrect(60.4, 19, 1.0, 1.0, 0.3), BLACK, INK, 0.4)
    s.add('</g>')
    return s


def rifle():
    s = Svg(WEAPON_BOX)
    m = s.mask_out(holes(True))
    s.add('<g mask="url(#%s)">' % m)
    # wooden stock, tucked under the near forearm
    s.piece("M28,23.6 L12.8,26.4 C11.8,26.6 11.4,27.6 11.6,28.8 L12.2,33.2 C12.4,34 13.2,34.2 14,34 "
            "C18,32 23,29.6 28.4,28.6 Z", WOOD, shade=["M10,31 L30,27 L30,36 L10,36 Z"], shade_col=WOOD_SH,
            hi=["M14,27.4 L27.6,24.6 L27.6,25.4 L14,28.4 Z"], hi_col=WOOD_HI,
            details=[stroke_el("M12.4,27.2 L12.9,33.6", INK, 0.5)])
    # pistol grip through the rear fist
    s.piece("M29.4,27 L33.6,27 L31.6,34.6 L27.6,34 Z", BLACK_SH)
    s.add("</g>")
    # curved magazine
    s.piece("M36.4,27.6 L40.8,27.6 C41,30.6 42,33.4 43.6,35.6 L39.6,37.2 C37.6,34.4 36.6,31 36.4,27.6 Z", BLACK,
            details=[stroke_el("M38,29 C38.4,31.6 39.4,34 40.6,35.8", BLACK_HI, 0.45)])
    s.add('<g mask="url(#%s)">' % m)
    # receiver
    s.piece("M27.4,23.2 L45.4,23.2 L45.4,27.8 L27.6,28.4 Z", STEEL,
            shade=["M26,26.6 L47,26.4 L47,29 L26,29 Z"], shade_col=STEEL_SH,
            details=[stroke_el("M30,24.4 L43,24.4", STEEL_HI, 0.5), stroke_el("M33.6,25.6 L36.6,25.6", INK, 0.5)])
    # wooden fore-end held by the front fist
    s.piece("M45.2,23.4 L57.4,23.6 L57.4,27.2 L45.2,27.8 Z", WOOD, shade=["M44,26.2 L59,26 L59,29 L44,29 Z"],
            shade_col=WOOD_SH, details=[stroke_el("M47,24.4 L56,24.5", WOOD_HI, 0.5)])
    s.add("</g>")
    # gas tube and barrel
    s.piece("M57,22.6 L66,22.6 L66,24.2 L57,24.2 Z", STEEL_SH, sw=0.7)
    s.piece("M57,24 L80.4,24 L80.4,25.6 L57,25.6 Z", STEEL, sw=0.8)
    s.piece("M77.8,22.2 L79.2,22.2 L79.4,24 L77.6,24 Z", STEEL, sw=0.6)   # front sight
    s.piece("M31.6,21.6 L34.4,21.6 L34.4,23.2 L31.6,23.2 Z", STEEL_SH, sw=0.6)  # rear sight
    return s


def heavy():
    """A belt-fed machine gun held at the hip."""
    s = Svg(WEAPON_BOX)
    m = s.mask_out(holes(True))
    s.add('<g mask="url(#%s)">' % m)
    # skeleton stock
    s.piece("M27,22.8 L14,25 C12.8,25.2 12.4,26 12.6,27 L13.2,32 C13.4,32.8 14,33 14.8,32.8 L27.4,28.6 Z", BLACK,
            shade=["M10,30 L30,26 L30,36 L10,36 Z"], shade_col=BLACK_SH,
            details=[stroke_el("M13,26.4 L13.8,32.4", INK, 0.5)])
    s.path("M16.6,26.4 L25.4,24.6 L25.6,26.8 L17,29.4 Z", INSIDE)
    # pistol grip
    s.piece("M29.4,27 L33.6,27 L31.6,34.8 L27.6,34.2 Z", BLACK_SH)
    s.add("</g>")
    # ammunition box and belt
    s.piece(rrect(34.0, 28.0, 11.0, 10.0, 1.0), OLIVE, shade=["M33,35 L46,35 L46,39 L33,39 Z"], shade_col=OLIVE_SH,
            details=[stroke_el("M35.2,29.8 L43.8,29.8", OLIVE_HI, 0.6)])
    s.path(rrect(37.0, 31.8, 5.0, 2.4, 0.4), "#e3d49a", INK, 0.4)
    for k in range(4):
        s.piece(rrect(43.6 + k * 1.3, 26.2 + k * 0.6, 1.1, 3.0, 0.45), GOLD, sw=0.45)
    s.add('<g mask="url(#%s)">' % m)
    # receiver with a carrying handle
    s.piece("M26.6,20.4 L50.6,20.4 L50.6,28 L27,28.6 Z", STEEL,
            shade=["M26,26 L52,26 L52,30 L26,30 Z"], shade_col=STEEL_SH,
            details=[stroke_el("M29,23 L48.6,23", STEEL_HI, 0.55), stroke_el("M40,24.4 L40,27.4", INK, 0.5)])
    s.piece("M35,20.6 C35,17.2 36.6,16.4 39,16.4 L44,16.4 C46.4,16.4 47.4,17.6 47.4,20.6 L45.6,20.6 "
            "C45.6,18.8 45,18.2 44,18.2 L39,18.2 C37.4,18.2 36.8,18.8 36.8,20.6 Z", BLACK, sw=0.7)
    # front grip under the shroud
    s.piece("M46.2,26.6 L50.2,26.6 L50,31.6 L46.4,31.6 Z", BLACK_SH)
    s.add("</g>")
    # perforated barrel shroud, bipod folded under, barrel and flash hider
    s.piece("M50.4,21.2 L74.6,21.8 L74.6,27.0 L50.4,27.6 Z", STEEL_SH,
            details=[fill_el(circle(53.4 + k * 3.2, 24.6, 0.75), INSIDE) for k in range(7)])
    s.line("M52,28.2 L70,28.8", BLACK, 1.0)
    s.line("M69.6,28.8 L71.4,27", BLACK, 0.8)
    s.piece("M74.4,23.6 L83.6,23.6 L83.6,25.2 L74.4,25.2 Z", STEEL, sw=0.8)
    s.piece("M81.6,22.6 L85.0,22.6 L85.0,26.2 L81.6,26.2 Z", BLACK, sw=0.7)
    return s


def tommy():
    """The 1920s submachine gun with a drum magazine and two wooden grips."""
    s = Svg(WEAPON_BOX)
    m = s.mask_out(holes(True))
    s.add('<g mask="url(#%s)">' % m)
    # wooden butt stock
    s.piece("M28,23.4 L14.6,25.2 C13.4,25.4 12.8,26.4 13,27.6 L13.6,32.6 C13.8,33.6 14.6,33.8 15.6,33.4 "
            "C19.6,31.6 23.6,29.6 28.4,28.2 Z", WOOD, shade=["M10,31 L30,27 L30,36 L10,36 Z"], shade_col=WOOD_SH,
            hi=["M15.6,26.2 L27.6,24.4 L27.6,25.2 L15.6,27.2 Z"], hi_col=WOOD_HI,
            details=[stroke_el("M14,26.4 L14.6,33", INK, 0.5)])
    # rear wooden pistol grip
    s.piece("M29.4,27 L33.4,27 L31.8,34.6 L27.8,34.2 Z", WOOD, shade=["M26,27 L30,27 L30,36 L26,36 Z"], shade_col=WOOD_SH)
    s.add("</g>")
    # receiver
    s.piece("M27.4,23 L47.6,23.2 L47.6,27.4 L27.6,28.2 Z", STEEL, shade=["M26,26.2 L49,26 L49,29 L26,29 Z"],
            shade_col=STEEL_SH, details=[stroke_el("M29.6,24.2 L46,24.2", STEEL_HI, 0.5),
                                         stroke_el("M36.6,23.8 C37.6,22.6 38.8,22.6 39.6,23.6", INK, 0.5)])
    # drum magazine
    s.piece(circle(38.4, 31.6, 5.4), STEEL_SH, shade=[circle(37.6, 32.4, 4.8)], shade_col="#373b41",
            details=[fill_el(circle(38.4, 31.6, 2.3), STEEL), fill_el(circle(38.4, 31.6, 0.9), INK),
                     stroke_el(ellipse(38.4, 31.6, 4.0, 4.0), STEEL, 0.45)])
    s.add('<g mask="url(#%s)">' % m)
    # front vertical grip, held by the front fist
    s.piece("M46,26.2 L50.2,26.2 C50.4,28 50.6,30 50.2,31.4 L46.4,31.6 C46,30 45.8,28 46,26.2 Z", WOOD,
            shade=["M45,29 L52,29 L52,33 L45,33 Z"], shade_col=WOOD_SH,
            details=[stroke_el("M46.4,28 L49.8,28 M46.4,29.4 L50,29.4", WOOD_SH, 0.4)])
    s.add("</g>")
    # finned barrel and compensator
    s.piece("M47.4,23.8 L64.4,23.8 L64.4,25.8 L47.4,25.8 Z", STEEL, sw=0.8)
    for k in range(6):
        s.piece(rrect(48.4 + k * 1.7, 22.8, 0.8, 4.0, 0.3), STEEL_SH, sw=0.35)
    s.piece("M64,23 L68.8,23 L68.8,26.6 L64,26.6 Z", STEEL_SH, sw=0.7, details=[stroke_el("M65.6,23.4 L65.6,24.6 M67,23.4 L67,24.6", INK, 0.45)])
    return s


def muzzle_flash():
    s = Svg(FLASH_BOX)
    cx, cy = 2.4, 8.0
    spikes = []
    lens = [9.6, 5.0, 7.4, 4.2, 12.6, 4.2, 7.4, 5.0, 9.6, 3.2, 3.0, 3.2]
    n = len(lens)
    for i in range(n):
        a = math.radians(-110 + i * (220 / (n - 1)) + 90) if False else None
    # a burst that opens forwards (to the right) from the muzzle at the left middle
    outer_pts = []
    for i in range(24):
        a = math.radians(i * 15)
        r = [12.8, 4.0, 8.2, 3.6, 6.6, 3.4, 5.0, 2.8, 2.4, 2.2, 2.0, 2.0,
             1.8, 2.0, 2.0, 2.2, 2.4, 2.8, 5.0, 3.4, 6.6, 3.6, 8.2, 4.0][i]
        outer_pts.append((cx + r * math.cos(a) * (1.0 if math.cos(a) > 0 else 0.6), cy - r * math.sin(a) * 0.9))
    s.piece(pts(outer_pts), "#ff9a1f", sw=0.9)
    inner = []
    for i in range(24):
        a = math.radians(i * 15)
        r = [8.0, 2.6, 5.0, 2.4, 3.8, 2.2, 3.0, 1.8, 1.4, 1.3, 1.2, 1.2,
             1.1, 1.2, 1.2, 1.3, 1.4, 1.8, 3.0, 2.2, 3.8, 2.4, 5.0, 2.6][i]
        inner.append((cx + 0.6 + r * math.cos(a) * (1.0 if math.cos(a) > 0 else 0.6), cy - r * math.sin(a) * 0.9))
    s.path(pts(inner), "#ffe14a")
    s.path(ellipse(cx + 1.6, cy, 2.6, 1.7), "#fffbe6")
    return s
