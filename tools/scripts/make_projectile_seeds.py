#!/usr/bin/env python3
"""Writes the seeds of the projectiles fuzz target (see the head of
fuzz/projectiles.cpp for the input): a straight-down cannon shot, a level
shot, a diagonal shot of each gun class, snowballs thrown in the twelve
directions with angles inside and outside the throw table, a straight lob,
a lob without distance, a vertical New-Year item and kinds without tables.
Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/projectiles"


def seed(kind, cls, lob, angle, sx, sy, tx, ty, steps):
    b = bytes([kind, cls, lob]) + struct.pack("<hhhhh", angle, sx, sy, tx, ty)
    for s in steps:
        b += struct.pack("<H", s)
    return b


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {
        "cannon_down": seed(1, 1, 0, 20, 1000, 1000, 1000, 1400, [20] * 40),
        "cannon_level": seed(1, 2, 0, 30, 1000, 1000, 1600, 1000, [20] * 40),
        "cannon_up": seed(3, 3, 0, 40, 1000, 1000, 1000, 500, [20, 20, 500]),
        "cannon_pause": seed(6, 1, 0, 25, 1000, 1000, 1500, 1300, [0, 0, 5000]),
        "lob": seed(13, 5, 1, 45, 1000, 1000, 1300, 1000, [600, 600]),
        "lob_no_distance": seed(13, 5, 1, 45, 1000, 1000, 1000, 1000, [1]),
        "new_year_down": seed(12, 4, 0, 30, 1000, 1000, 1000, 1300, [50] * 10),
        "no_table_kind": seed(200, 9, 0, -90, -500, 32767, -32768, 0, [1000] * 3),
    }
    for d in range(12):
        import math
        a = math.radians(d * 30)
        tx, ty = 1000 + int(300 * math.sin(a)), 1000 - int(300 * math.cos(a))
        seeds["snowball_%02d" % d] = seed(11, 4, 0, [15, 30, 45, 5, 90][d % 5], 1000, 1000, tx, ty, [40] * 20)
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
