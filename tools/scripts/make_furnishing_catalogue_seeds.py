#!/usr/bin/env python3
"""Writes the seeds of the furnishing_catalogue fuzz target (see the head of
fuzz/furnishing_catalogue.cpp for the input: a 16-bit length, that many
bytes of part-picture table, then the kind catalogue): a home catalogue
naming pictures 443 and 444 and an animated picture, a kind of 60 parts, a
record running past the end, short and zero record lengths, a count of
1001, a length table cut short, 170 headquarters kinds and an empty input.
The masks are the client's (docs/formats.md). Run from the repository's
top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/furnishing_catalogue"
CLASS_MASK, VALUE_A_MASK, VALUE_B_MASK, EXTENT_U_MASK, EXTENT_V_MASK = 0x5A, 0x3C91, 0xA74E, 0xC3, 0x96


def picture(pid, alignment=1, frames=0, depth=0):
    return struct.pack("<HBBB4s", pid, alignment, frames, depth, b"\0" * 4)


def kind(cls, extent_u, extent_v, parts, declared=None):
    record = bytes([cls ^ CLASS_MASK]) + b"\0" * 20
    record += struct.pack("<II", VALUE_A_MASK, VALUE_B_MASK)
    record += bytes([extent_u ^ EXTENT_U_MASK, extent_v ^ EXTENT_V_MASK, 0,
                     len(parts) if declared is None else declared])
    for pid, du, dv in parts:
        record += struct.pack("<HiiB", pid, du, dv, 0)
    return record


def catalogue(records, lengths=None, count=None):
    count = len(records) if count is None else count
    lengths = [len(r) for r in records] if lengths is None else lengths
    return (struct.pack("<H", count) + b"".join(struct.pack("<I", n) for n in lengths)
            + b"".join(records))


def seed(name, parts, kinds):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(struct.pack("<H", len(parts)) + parts + kinds)


def main():
    os.makedirs(OUT, exist_ok=True)
    home = (picture(1) + picture(443, 0, 0, 3) + picture(444, 1) + picture(60, 1, 3)
            + picture(113, 0, 0, 10) + picture(60, 2, 2) + b"\1\2\3\4")
    seed("home_kinds", home, catalogue([kind(0, 0, 0, []), kind(1, 2, 3, [(443, 0, 0), (444, -1, 2)]),
                                        kind(2, 1, 1, []), kind(4, 1, 1, [(60, 0, 0)])]))
    seed("many_parts", picture(5), catalogue([kind(0, 0, 0, []),
                                              kind(1, 1, 1, [(1000 + i, i, -i) for i in range(60)]),
                                              kind(5, 6, 7, [(42, 3, 4)])]))
    seed("past_end", picture(5), catalogue([kind(0, 0, 0, []), kind(2, 3, 3, [(8, 0, 0)])], lengths=[33, 5000]))
    seed("short_lengths", picture(5),
         catalogue([kind(0, 0, 0, []), kind(2, 3, 3, [(8, 0, 0), (9, 0, 0)]), kind(1, 1, 1, [])],
                   lengths=[33, 20, 0]))
    seed("count_above_1000", picture(7) * 3, catalogue([kind(i % 200, 1, 1, [(i, 0, 0)]) for i in range(1001)]))
    seed("truncated_table", picture(5), struct.pack("<H", 900) + b"\x21\0\0\0\x05")
    seed("headquarters_kinds", picture(2) + picture(3), catalogue([kind(3, 1, 1, [(2, 0, 0)]) for _ in range(170)]))
    seed("empty", b"", b"")


if __name__ == "__main__":
    main()
