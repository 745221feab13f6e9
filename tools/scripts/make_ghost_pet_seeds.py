#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the ghost pet's messages (183
sub-codes 50 and 51): every value field whole and cut short, an unknown
field and an empty value message, the names of 0, 10 and 11 bytes (a cut
double-byte character among them), the death by hunger and by HP followed
by a new ghost. Run from the repository's top folder; the output is
committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dispatch_seeds import dispatch_seed, le16, le32, message  # noqa: E402

COMPANIONS = 183
VALUE, NAME = 50, 51
GROWTH, HP, HUNGER, SKILL, EXPERIENCE, MAX_HP = range(1, 7)


def value(field, body):
    return message(COMPANIONS, bytes([VALUE, field]) + body)


def name(text):
    return message(COMPANIONS, bytes([NAME]) + text)


def main():
    ghost = "小鬼小鬼王".encode("gbk")  # ten bytes
    dispatch_seed("ghost_values", [
        name(b"Imp"), value(GROWTH, le16(150)), value(MAX_HP, le32(300)), value(HP, le32(120)),
        value(HUNGER, bytes([6])), value(SKILL, bytes([2])), value(EXPERIENCE, le32(4567)),
        value(GROWTH, le16(606)), value(HUNGER, bytes([30])), value(SKILL, bytes([9])),
        value(7, le32(1)), message(COMPANIONS, bytes([VALUE]))])
    # Each field cut one byte short (the hunger and the skill: no byte).
    dispatch_seed("ghost_values_cut", [
        value(GROWTH, b"\x01"), value(HP, b"\x01\x00\x00"), value(HUNGER, b""), value(SKILL, b""),
        value(EXPERIENCE, b"\x01\x02"), value(MAX_HP, b"\x01")])
    dispatch_seed("ghost_names", [
        name(b""), name(ghost), name(ghost + b"a"), name(b"a" + ghost), name(b"\xd0")])
    dispatch_seed("ghost_deaths", [
        name(b"Imp"), value(HUNGER, bytes([0])), value(HP, le32(50)), value(HP, le32(0)),
        value(MAX_HP, le32(100)), name(b"Bob")])


if __name__ == "__main__":
    main()
