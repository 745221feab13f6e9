#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of message 183's pet item sub-codes 35
(the items the pet carries), 36 and 37 (the give and take replies) and 39
(the money reply): empty, cut and whole messages, and 101 items in all
(a message carries at most 255 bytes, so the items come in three
messages: 50 in a 35, then 50 and 1 in two 36s; the first copy takes 100).
Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/stage_dispatch"


def message(payload):
    assert len(payload) <= 255
    return bytes([183, len(payload)]) + payload


def seed(name, payloads):
    # First byte 1: the game stage, raw opcodes.
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"\x01" + b"".join(message(p) for p in payloads))


def item(number, extra=1, key=200):
    return struct.pack("<HHB", number, extra, key)


def items(first, count):
    return b"".join(item(first + i, i % 4, 200) for i in range(count))


backpack = item(58205)
seed("pet_items_empty", [bytes([35]), bytes([36]), bytes([37]), bytes([39])])
seed("pet_items_cut", [bytes([35]) + backpack[:3], bytes([36]) + item(30001) + backpack[:2],
                       bytes([37]) + backpack[:4], bytes([39, 0x10, 0x27]),
                       bytes([39]) + struct.pack("<I", 5000) + bytes([100, 0, 0])])
seed("pet_items_101", [bytes([35]) + backpack + items(30001, 49), bytes([36]) + items(31001, 50),
                       bytes([36]) + item(32001), bytes([37]) + item(30001, 0) + item(40000),
                       bytes([35]) + backpack + item(30001)])
seed("pet_items_money", [bytes([39]) + struct.pack("<Ii", 12245, 100), bytes([39]) + struct.pack("<Ii", 0, -1),
                         bytes([39]) + struct.pack("<Ii", 0xFFFFFFFF, 1000000)])
