#!/usr/bin/env python3
"""Writes the seeds of the ship_files fuzz target (see the head of
fuzz/ship_files.cpp for the input): two parts and two named ships, a part
count above the records present, a negative count, a file too short for its
count, a fixed-ship file with a trailing part record and one of 501
records, and empty files. Run from the repository's top folder; the output
is committed."""
import os
import struct

OUT = "fuzz/seeds/ship_files"


def short(text, width):
    b = text.encode("gbk")[: width - 1]
    return bytes([len(b)]) + b + bytes(width - 1 - len(b))


def part(pid, name, durability):
    r = bytes([pid]) + short(name, 21) + bytes([durability, 0])
    r += struct.pack("<HBB", 45001, 3, 0) + bytes(16)
    r += bytes([5, 10]) + bytes(4) + bytes([0xFD, 2, 7, 0])
    assert len(r) == 54
    return r


def ship(sid, name, x, y):
    r = struct.pack("<i", sid) + short(name, 23) + struct.pack("<HH", x, y)
    assert len(r) == 31
    return r


def seed(items, fixed):
    return struct.pack("<H", len(items)) + items + fixed


def main():
    os.makedirs(OUT, exist_ok=True)
    parts = part(9, "风帆", 40) + part(4, "铁炮", 0)
    ships = ship(100000013, "海鹰", 6400, 4800) + ship(100000026, "黑龙", 3000, 2000)
    seeds = {
        "sample": seed(struct.pack("<i", 2) + parts, ships),
        "count_above_records": seed(struct.pack("<i", 9) + parts, ships),
        "negative_count": seed(struct.pack("<i", -3) + parts, ships),
        "short_count": seed(b"\x01\x00", ships),
        "trailing_ship_bytes": seed(struct.pack("<i", 1) + parts, ships + b"\x01\x02\x03"),
        "over_the_table": seed(b"", b"".join(ship(100000001 + 10 * i, "s", i, i) for i in range(501))),
        "empty_files": seed(b"", b""),
        "long_names": seed(struct.pack("<i", 1) + b"\x09\xff" + bytes(52), b"\x01\x00\x00\x00\xff" + bytes(26)),
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
