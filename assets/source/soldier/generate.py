#!/usr/bin/python3
"""Writes the SVG source of every soldier-figure image into svg/.

Run by tools/assets/make-soldier, which then renders them to PNG.
"""

import os
import sys
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import clothes as C   # noqa: E402
import hair as H      # noqa: E402
import people as P    # noqa: E402
import weapons as W   # noqa: E402


def images():
    out = {}
    for k in "abcde":
        out["head_" + k] = P.head(k)
        out["arms_" + k] = P.arms(k)
    out["arms_tats"] = P.arm_tats()
    out["arms_irishtat"] = P.arm_irishtat()
    out["facetats"] = P.face_tats()

    out["body_d"] = C.body_d()
    out["body_hoodie"] = C.body_hoodie()
    out["body_e"] = C.body_e()
    out["body_track"] = C.body_track()
    out["body_biker"] = C.body_biker(False)
    out["body_biker_green"] = C.body_biker(True)
    out["body_bjacket"] = C.body_bjacket(False)
    out["body_greenjacket"] = C.body_bjacket(True)
    out["body_armor"] = C.body_armor()
    out["body_suit"] = C.body_suit()
    out["body_irishsuit"] = C.body_irishsuit()
    out["body_suspenders"] = C.body_suspenders()
    for k in (1, 2, 3):
        out["body_mobsuit%d" % k] = C.body_mobsuit(k)
        out["body_mobcoat%d" % k] = C.body_mobcoat(k)

    for k in ("a", "b", "c", "suit", "suit2", "suit3", "coat1", "coat2", "coat3"):
        out["legs_" + k] = C.legs(k)

    for k in ("a", "e", "track", "mob3", "pinstripe"):
        out["sleeves_" + k] = C.sleeve_long(k)
    out["sleeves_d"] = C.sleeve_short()

    for k, fn in (("a", H.hair_a), ("b", H.hair_b), ("c", H.hair_c), ("d", H.hair_d), ("e", H.hair_e),
                  ("f", H.hair_f), ("h", H.hair_h), ("i", H.hair_i), ("j", H.hair_j), ("goat", H.hair_goat),
                  ("vato", H.hair_vato), ("bandana", H.bandana), ("beanie", H.beanie), ("mob", H.mob),
                  ("mob2", H.mob2), ("mob3", H.mob3)):
        out["hair_" + k] = fn()
    out["hair_fedora"] = H.fedora(1)
    out["hair_fedora3"] = H.fedora(3)

    out["weapon_a"] = W.knife()
    out["weapon_b"] = W.pistol()
    out["weapon_c"] = W.rifle()
    out["weapon_d"] = W.heavy()
    out["weapon_d2"] = W.tommy()
    out["muzzleflash"] = W.muzzle_flash()
    return out


def main():
    dest = os.path.join(HERE, "svg")
    os.makedirs(dest, exist_ok=True)
    made = images()
    for name, svg in sorted(made.items()):
        with open(os.path.join(dest, "soldier_%s.svg" % name), "w") as fh:
            fh.write(svg.text())
    for old in os.listdir(dest):
        if old.endswith(".svg") and old[len("soldier_"):-4] not in made:
            os.remove(os.path.join(dest, old))
    print("%d images" % len(made))


if __name__ == "__main__":
    main()
