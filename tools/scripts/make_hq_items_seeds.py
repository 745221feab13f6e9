#!/usr/bin/env python3
"""Writes the seeds of the hq_items fuzz target: the first byte chooses the
zone (map index; bit 7 a war of the battle model), then operations (a byte
each, modulo 10: 0 a layout of kind, u, v entries ended by a zero kind, 1 a
state, 2 an editor addition, 3 a removal, 4 the backup, 5 the swap, 6 the
copy into the editor, 7 the slot shown twice, 8 a hit test, 9 a battle
copy). Run from the repository's top folder; the output is committed."""
import os

SEEDS = "fuzz/seeds/hq_items"


def write(name, values):
    with open(os.path.join(SEEDS, name), "wb") as f:
        f.write(bytes(values))


os.makedirs(SEEDS, exist_ok=True)
layout = [0] + sum([[1, 40 + i, 56] for i in range(8)], []) + [12, 39, 57, 13, 48, 57, 78, 52, 58, 3, 70, 70,
                                                                 72, 72, 66, 73, 74, 66, 0]
write("grounds_layout", [0] + layout + [7] + [8, 40, 56] + [1, 3, 0, 2] + [7])
write("named_zone", [3] + [0, 98, 90, 100, 155, 91, 100, 0] + [7, 7] + [6] + [2, 98, 95, 101, 3, 0, 0, 4, 5, 5])
write("editor_undo", [7] + [2, 3, 70, 70, 2, 65, 71, 70, 4, 3, 0, 0, 5, 5, 3, 1, 0, 2, 72, 73, 66])
write("war", [0x80 | 0x10] + [0, 1, 40, 56, 1, 41, 56, 0] + [1, 1, 0, 2] + [8, 41, 56] + [9, 1])
write("full", [10, 0] + sum([[3, i % 256, i // 256 + 1] for i in range(1600)], []) + [0, 7])
