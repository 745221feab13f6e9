#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the land-and-house family (opcode 188)
sub-codes 38-53 and 79-81: the fee questions and price results (zero,
negative and large amounts, every result), the rest and game-board
results, the porter's deliveries (28007, a work tool, another item), the
logistics lists (empty, three records, counts beyond the records, 101 bank
records, 500 and 501 depot records, a negative owner), the transfer and
permit results, the grantors (none, three, 21), the authorised names and
the treasure box (opened twice, stored and taken); each also cut inside a
field. Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts


def sub(code, body=b""):
    return message(188, bytes([code]) + body)


def records(n, count=3):
    return le16(n) + b"".join(le16(12001 + i % 7) + le16(i) + le16(count) for i in range(n))


def name17(n):
    return bytes([len(n)]) + n + bytes(16 - len(n))


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


write("house_services", [
    sub(38, le32(0)), sub(38, le32(-5)), sub(39, le32(300)), sub(39, le32(0x7FFFFFFF)),
    *[sub(c, le32(25) + bytes([r])) for c in (40, 41) for r in range(4)], sub(40, le32(-1) + b"\x01"),
    *[sub(c, bytes([r]) + le32(80)) for c in (42, 43) for r in range(4)], sub(42, b"\x01" + le32(-1)),
    sub(44), sub(45, le16(28007)), sub(45, le16(45010)), sub(45, le16(12345)), sub(45, b"\x01"),
])
write("house_depot", [
    sub(46, le16(0)), sub(46, records(3)), sub(46, le16(5) + records(2)[2:]), sub(46, records(500)),
    sub(46, records(501)), sub(48, le16(0)), sub(48, records(3, 10)), sub(48, records(101)),
    sub(47, b"\x01"), sub(47, b"\x00"), sub(52, b"\x01"), sub(52, b"\x02"),
    sub(51, le32(9001) + b"\x03Ann" + records(2)), sub(51, le32(9001) + b"\x00" + le16(0)),
    sub(51, le32(-1) + b"\x00" + records(1)), sub(51, le32(9001) + b"\x00" + records(501)),
    sub(51, le32(9001) + b"\x09Ann" + records(1)),
    sub(49, b"\x01"), sub(49, b"\x00"),
    sub(50, le16(0)), sub(50, le16(3) + name17(b"Ann") + name17(b"") + name17(b"Bob")),
    sub(50, le16(21) + name17(b"Ann") * 21), sub(50, le16(2) + name17(b"Ann")),
    sub(53, b"\x03Ann\x03Bob"), sub(53, b"".join(bytes([2]) + n for n in (b"A1", b"B2", b"C3", b"D4", b"E5", b"F6"))),
    sub(79, le16(46001) + b"\x02" + le16(46002) + b"\x05"), sub(79, le16(46001) + b"\x01"),
    sub(80, le16(46001) + b"\x03"), sub(81, le16(46001) + b"\x01"), sub(80, b"\x01"),
])
