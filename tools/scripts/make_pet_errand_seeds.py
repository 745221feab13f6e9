#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of message 183's pet errand sub-codes 33
(an errand started) and 38 (its result): empty, cut and whole messages.
Run from the repository's top folder; the output is committed."""
import os

OUT = "fuzz/seeds/stage_dispatch"


def message(payload):
    return bytes([183, len(payload)]) + payload


def seed(name, payloads):
    # First byte 1: the game stage, raw opcodes.
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"\x01" + b"".join(message(p) for p in payloads))


item = bytes([0x31, 0x75, 7, 0, 3])
seed("pet_errand_empty", [bytes([33]), bytes([38])])
seed("pet_errand_cut", [bytes([33, 0x10, 0x27]), bytes([38, 1]), bytes([38, 1, 1, 0x2C, 1]),
                        bytes([38, 1, 1, 0x2C, 1, 0, 0]) + item[:3], bytes([38, 6, 1, 2, 1, 0, 0, 0x52])])
seed("pet_errand_results", [bytes([33, 0x10, 0x27, 0, 0, 1]), bytes([38, 1, 1, 0x2C, 1, 0, 0]) + item,
                            bytes([33, 0, 0, 0, 0, 2]), bytes([38, 2, 1, 50, 0, 0, 0]) + item * 3,
                            bytes([38, 4, 1, 50, 0, 0, 0]) + item, bytes([38, 5, 1]) + item,
                            bytes([33, 0, 0, 0, 0, 6]), bytes([38, 6, 1, 2, 1, 0, 0, 0x52, 0x26, 5, 0, 0, 0, 6, 0, 0, 0]),
                            bytes([38, 6, 2]), bytes([38, 99, 1]), bytes([38, 7, 1]), bytes([33, 0, 0, 0, 0, 100])])
