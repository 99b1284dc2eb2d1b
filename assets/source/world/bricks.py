#!/usr/bin/python3
"""Writes the footer's brick wall (320 x 95 units, drawn at 3 px a unit) as SVG on stdout.

The wall is dark and even so that the white footer texts and the three buttons read on it."""
import random

W, H = 960, 285
BRICK_W, BRICK_H, MORTAR = 66, 24, 4
rng = random.Random(1985)
reds = ["#6b2a22", "#74302a", "#5e2620", "#7b3528", "#642b25", "#56231e", "#803a2c"]

out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
       f'<rect width="{W}" height="{H}" fill="#2b2224"/>']
row = 0
y = -6
while y < H:
    x = -(BRICK_W // 2) * (row % 2) - rng.randint(0, 6)
    while x < W:
        w = BRICK_W + rng.randint(-4, 4)
        c = rng.choice(reds)
        out.append(f'<rect x="{x + MORTAR / 2:.1f}" y="{y + MORTAR / 2:.1f}" width="{w - MORTAR:.1f}" '
                   f'height="{BRICK_H - MORTAR:.1f}" rx="2" fill="{c}"/>')
        # a lighter top edge and a darker bottom edge give each brick some body
        out.append(f'<rect x="{x + MORTAR / 2 + 2:.1f}" y="{y + MORTAR / 2 + 1:.1f}" width="{w - MORTAR - 4:.1f}" '
                   f'height="3" fill="#9a4a38" opacity="0.45"/>')
        out.append(f'<rect x="{x + MORTAR / 2:.1f}" y="{y + BRICK_H - MORTAR / 2 - 4:.1f}" width="{w - MORTAR:.1f}" '
                   f'height="4" fill="#2a1412" opacity="0.35"/>')
        if rng.random() < 0.12:  # a chipped corner
            cx = x + MORTAR / 2 + rng.choice([3, w - MORTAR - 9])
            out.append(f'<rect x="{cx:.1f}" y="{y + MORTAR / 2 + 3:.1f}" width="6" height="5" fill="#3a2624"/>')
        x += w
    y += BRICK_H
    row += 1
# a shadow falling from the map above, and a darker foot
out.append('<defs><linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#120c0e" stop-opacity="0.75"/>'
           '<stop offset="0.35" stop-color="#120c0e" stop-opacity="0.25"/>'
           '<stop offset="0.8" stop-color="#120c0e" stop-opacity="0.2"/>'
           '<stop offset="1" stop-color="#120c0e" stop-opacity="0.55"/></linearGradient></defs>')
out.append(f'<rect width="{W}" height="{H}" fill="url(#shade)"/>')
out.append(f'<rect width="{W}" height="6" fill="#120c0e"/>')
out.append('</svg>')
print("\n".join(out))
