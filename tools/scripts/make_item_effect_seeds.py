#!/usr/bin/env python3
"""Writes the stage_dispatch seed of message 158, an item's timed effect on
a character of the map: every effect item on the own character, one on a
character not on the map, an item without an effect, and payloads cut
before and inside the character id. Run from the repository's top folder;
the output is committed."""
import os
import struct

OUT = "fuzz/seeds/stage_dispatch"
OWN = 5000      # the fuzz target's own character
ABSENT = 10999  # nobody of this id is on the map


def message(payload):
    assert len(payload) <= 255
    return bytes([158, len(payload)]) + payload


def effect(item, character, skipped=b"\x00\x00\x00"):
    return struct.pack("<H", item) + skipped + struct.pack("<i", character)


def seed(name, payloads):
    # First byte 1: the game stage, raw opcodes.
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"\x01" + b"".join(message(p) for p in payloads))


items = [40304, 40305, 40306, 58509, 58510, 58511, 58512]
seed("item_effect", [effect(i, OWN) for i in items] +
     [effect(40304, ABSENT), effect(40303, OWN), effect(40304, OWN, b"\x07\xff\x01") + b"tail",
      effect(40305, OWN)[:2], effect(40305, OWN)[:8], b""])
