#!/usr/bin/env python3
"""Writes the seeds of fuzz/pet_storage.cpp (its input layout is described
there): a pet with room and a few bag items that are stored and taken back
before OK and cancel, the backpack on an otherwise empty pet, a pet with
the backpack and other items (the refused withdrawal cancels), a full pet
grid, and refusals of every kind. Run from the repository's top folder; the
output is committed."""
import os

OUT = "fuzz/seeds/pet_storage"
# Record bytes of the target's item list.
STONE, ORE, HEAVY, BACKPACK, BANK, MANUAL, SINGLE, KEYED = range(8)
HELMET, SWORD, FOOD, CLASS4, CLASS10, BOOK, BELT, MANUAL2, UNKNOWN = range(8, 17)


def seed(name, pet, bags, grid, steps):
    data = bytes(pet)
    data += bytes([len(bags)]) + b"".join(bytes(b) for b in bags)
    data += bytes([len(grid)]) + b"".join(bytes(g) for g in grid)
    data += b"".join(bytes(s) for s in steps)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


os.makedirs(OUT, exist_ok=True)
strong = [60, 60, 0, 10, 50, 50]  # capacity 20, no refusal
tab3 = [4, 3]
seed("store_take_cancel", strong, [[STONE, 1, 3], [ORE, 2, 3], [FOOD, 0, 200], [STONE, 1, 3]],
     [[0, ORE, 5, 1]],
     [tab3, [0, 3, 0], [0, 3, 1], [1, 1, 1], [1, 1, 0], [1, 0, 0], [2, 20], [3, 1, 12], [2, 21], [6, 0]])
seed("store_and_ok", strong, [[STONE, 1, 3], [ORE, 2, 3]], [[0, ORE, 5, 1]],
     [tab3, [0, 3, 0], [1, 0, 1], [0, 3, 1], [1, 1, 0], [5]])
seed("backpack", strong, [[BACKPACK, 1, 200], [STONE, 1, 3]], [],
     [tab3, [0, 3, 1], [0, 3, 0], [0, 3, 1], [1, 1, 1], [1, 1, 1], [0, 3, 0], [7], [6, 1]])
seed("backpack_refused", strong, [[STONE, 1, 3]], [[0, BACKPACK, 1, 200], [25, ORE, 0, 1]],
     [tab3, [0, 3, 0], [1, 1, 1]])
seed("full_grid", [250, 250, 0, 0, 255, 255], [[STONE, i % 8, 1] for i in range(8)],
     [[p, p % 16, p % 8, p] for p in range(100)],
     [tab3, [0, 3, 0], [3, 1, 200], [3, 1, 4], [2, 43], [1, 4, 26], [1, 0, 0], [0, 3, 0], [6, 0]])
seed("refusals", [6, 6, 1, 250, 1, 1],
     [[BANK, 0, 1], [MANUAL, 0, 1], [SINGLE, 0, 1], [KEYED, 1, 2], [CLASS4, 0, 1], [CLASS10, 0, 1],
      [HEAVY, 0, 1], [HELMET, 0, 1], [SWORD, 1, 150], [BOOK, 0, 1], [UNKNOWN, 0, 1], [STONE, 0, 0x81]],
     [[3, HEAVY, 0, 1], [30, UNKNOWN, 0, 1]],
     [tab3] + [[0, 3, i] for i in range(12)] + [[4, 1], [0, 1, 0], [0, 1, 1], [4, 4], [0, 4, 0], [0, 4, 1],
                                                [4, 0], [0, 0, 0], [0, 5, 250], [1, 0, 3], [1, 0, 4], [7], [6, 1]])
