#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the tournament answers of the contest
message (169): sub-codes 5 (each kind, cut), 6 and 9 (the histories with
their notices and names), 8 (each kind, another sect, cut) and 14..20 (the
team answers and history), each whole and cut short. The query windows
are not open in the stage, so 5, 8 and 14..20 change nothing; 6 and 9 make
their windows. Run from the repository's top folder; the output is
committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, message

CONTEST = 169
DAY = 45000.5


def name(text):
    data = text.encode("gbk")
    return bytes([len(data)]) + data


def date(value):
    return struct.pack("<d", value)


def contest(sub, fields=b""):
    return message(CONTEST, bytes([sub]) + fields)


def main():
    dispatch_seed("tournament_martial", [contest(5, b"\x00" + bytes([k]) + name("甲") + date(DAY)) for k in range(0, 6)] +
                  [contest(5, b"\x00"), contest(5)])
    dispatch_seed("tournament_martial_history", [contest(6, le16(0) + le16(1)), contest(6, le16(4) + le16(5)),
                                                 contest(6, le16(5) + le16(5) + name("甲") + name("乙")),
                                                 contest(6, le16(5) + le16(2) + b"\x09ab"), contest(6, b"\x01")])
    dispatch_seed("tournament_sect", [contest(8, le16(23) + bytes([k]) + name("甲") + date(-1)) for k in range(0, 5)] +
                  [contest(8, le16(23)), contest(8, b"\x17")])
    dispatch_seed("tournament_sect_history", [contest(9, le16(23) + le16(3) + le16(2) + b"".join(name("h%d" % i) for i in range(9))),
                                              contest(9, le16(10) + le16(3) + le16(2) + name("a") + name("b")),
                                              contest(9, le16(10) + le16(0) + le16(1)), contest(9, le16(10) + le16(1))])
    dispatch_seed("tournament_team", [contest(sub, name("龙队") + date(DAY) + name("a")) for sub in range(14, 20)] +
                  [contest(20, le16(4) + le16(2) + name("a")), contest(20, le16(4)), contest(14)])


if __name__ == "__main__":
    main()
