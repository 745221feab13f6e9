#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the sea headquarters' messages: 194
sub-code 1 (a stored layout, whole, with an unknown kind, cut mid-record and
claiming more records than it holds), 2 (device records, whole and cut), 3
(the editing answers 1-4 and others; 2 with and without its number), 4
(beast states, a level above 5, cut) and 5 (contributions, cut); and 182
sub-code 20 (the battle flag set after editing started, and cleared).
Run from the repository's top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le32, message

SEA, SKILL = 194, 182


def sea(sub, payload=b""):
    return message(SEA, bytes([sub]) + payload)


def record(kind, x, y, value):
    return struct.pack("<BHHi", kind, x, y, value)


def layout(records, count=None):
    return struct.pack("<H", len(records) if count is None else count) + b"".join(records)


def device(ident, count):
    return struct.pack("<HHBH", ident, 0, 200, count)


def main():
    tower, gate = record(30, 3000, 3000, 5000), record(20, 5344, 5584, 10000)
    devices = b"".join(device(49053 + i, i + 1) for i in range(5))
    dispatch_seed("sea_layout", [sea(1, layout([tower, gate])), sea(1, layout([record(99, 1, 1, 1), tower]))])
    dispatch_seed("sea_layout_odd", [sea(1, layout([tower], 40)), sea(1, layout([tower])[:7]), sea(1)])
    dispatch_seed("sea_devices", [sea(2, devices), sea(2, devices[:10] + device(40000, 3))])
    dispatch_seed("sea_editing", [sea(1, layout([tower, gate])), sea(2, devices), sea(3, b"\x01"),
                                  sea(3, b"\x02\x05\x00\x00\x00\x00\x00"), sea(3, b"\x03"), sea(3, b"\x04"),
                                  sea(3, b"\x09"), sea(3, b"\x02")])
    dispatch_seed("sea_beast", [sea(4, b"\x02" + le32(3750) + le32(0)), sea(4, b"\x06" + le32(1) + le32(1)),
                                sea(4, b"\x05" + le32(0x7FFFFFFF) + le32(9)), sea(4, b"\x01\x02")])
    dispatch_seed("sea_contribution", [sea(5, le32(120)), sea(5, b"\x01")])
    dispatch_seed("sea_battle_flag", [sea(3, b"\x01"), message(SKILL, b"\x14\x01"), message(SKILL, b"\x14\x00"),
                                      message(SKILL, b"\x14")])


if __name__ == "__main__":
    main()
