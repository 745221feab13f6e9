#!/usr/bin/env python3
"""Writes the seeds of the craft_windows fuzz target (see the head of
fuzz/craft_windows.cpp for the step bytes): a swords list made and
crafted once, automatic crafting over three cursor finishes, a staged
product's equipment choice, a headquarters product, the category chooser's
OK and cancel, paging over a long list, and a file of arbitrary records.
Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/craft_windows"


def record(product, materials=(), requirement=0, req_level=0, group=0, rank=0, level=1):
    b = bytearray(55)
    struct.pack_into("<H", b, 0, product)
    for i, (item, count) in enumerate(materials[:5]):
        struct.pack_into("<Hi", b, 2 + 6 * i, item, count)
    b[32] = level
    struct.pack_into("<iH", b, 34, requirement, req_level)
    struct.pack_into("<i", b, 46, group)
    struct.pack_into("<H", b, 50, rank)
    return bytes(b)


def recipes(*records):
    return bytes([0, len(records)]) + b"".join(records)


def window(kind):
    return bytes([1]) + struct.pack("<H", kind)


def chooser(tool, row, ok):
    return bytes([2]) + struct.pack("<H", tool) + bytes([row, 1 if ok else 0])


def select(position):
    return bytes([3, position])


def page(down):
    return bytes([4, 1 if down else 0])


MAKE, AUTO, FINISH = bytes([5]), bytes([6]), bytes([8])


def answer(yes):
    return bytes([7, 1 if yes else 0])


def equipment(row):
    return bytes([9, row & 0xFF])


def bag(bag_no, slot, item):
    return bytes([10, bag_no - 1, slot]) + struct.pack("<H", item)


def clock(ms, cancel=False):
    return bytes([11]) + struct.pack("<H", ms) + bytes([1 if cancel else 0])


IRON = 44008
SWORDS = recipes(record(12601, [(IRON, 1)]), record(12602, [(IRON, 2)]))
CARRY = b"".join(bag(3, i, IRON) for i in range(6))

SEEDS = {
    "make_one_sword": SWORDS + CARRY + window(12) + select(0) + MAKE + clock(100) + window(12) + select(1) + MAKE,
    "automatic_three": SWORDS + CARRY + window(12) + select(0) + AUTO + answer(True) + FINISH * 3 + clock(10, True),
    "staged_choice": recipes(record(13555, [(IRON, 1)], 215000, 1)) + CARRY + bag(1, 0, 13295) + bag(1, 1, 13295)
    + window(13) + select(0) + MAKE + equipment(0) + equipment(3) + equipment(2),
    "headquarters": recipes(record(49200, [(44156, 1)])) + bag(3, 0, 44156) + window(49) + select(0) + MAKE,
    "chooser": SWORDS + chooser(41002, 1, True) + select(1) + clock(5, True) + chooser(45231, 4, False),
    "long_list": recipes(*[record(12601 + i, [(IRON, 1)]) for i in range(16)]) + window(12)
    + page(True) * 3 + page(False) * 3 + select(200) + select(15),
    "arbitrary": bytes([0, 16]) + bytes((i * 37 + 11) & 0xFF for i in range(16 * 55)) + window(12) + select(0)
    + MAKE + AUTO + answer(True) + FINISH,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
