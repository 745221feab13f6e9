#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the land-and-house family (opcode 188)
sub-codes 1-37 and 97: the dealings' results (every result byte, the sales
with and without their amounts, the rent answer with negative fields and a
sum past 32 bits), the owned plots (16 with no record, a cut record, 256
records, both street kinds, a map that is no street), one plot (34 with
owner 0, plots outside the tables), the door, the own houses for the tax
menu (seven records), the stall sub-codes (slots and entries outside their
tables, a 13th record) and the check (97); each also cut inside a field.
Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts


def sub(code, body=b""):
    return message(188, bytes([code]) + body)


def plot(owner, number, style=0, ground=1, upper=1, sign=0, name=b"ab"):
    r = le32(owner) + le32(0) + bytes([number, style, ground, upper, sign, len(name)]) + name
    return (r + bytes(30))[:30]


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


write("land_house_dealings", [
    sub(1, le16(21000) + b"\x03\x01" + le32(400)), sub(1, le16(21000) + b"\x03\x00" + le32(400)),
    *[sub(2, le16(0) + b"\x00\x00" + bytes([r]) + le32(1)) for r in range(6)],
    sub(3, le16(0) + b"\x00" + le32(500) + le32(1500) + le32(9000)), sub(3, le16(0) + b"\x01"),
    sub(4, le16(0) + b"\x01li"), sub(5, le16(0) + b"\x02li"), sub(6, le16(0)),
    sub(7, le16(0) + b"\x01\x02li\x03wen"), sub(7, le16(0) + b"\x00\x09li"),
    sub(8, le16(0) + b"\x02"), *[sub(9, le16(0) + bytes([k])) for k in (0, 3, 7)],
    sub(11, le16(23005) + le32(10002) + le32(500)),
    sub(12, le32(0) + le32(2000) + b"\x01"), sub(12, le32(-1 & 0xFFFFFFFF) + le32(5) + b"\x01"),
    sub(12, le32(0) + le32(0x7FFFFFFF) + b"\x01"),
    sub(13, le16(0) + b"\x04"), sub(14, le16(0) + b"\x02\x05"), sub(15, le16(0) + b"\x03"),
    sub(32, le16(0) + b"\x00\x01" + le32(8000) + le32(20) + le32(30)), sub(32, le16(0) + b"\x00\x02"),
    sub(35, le16(21000) + b"\x02" + le32(10002) + le32(1200000)),
    sub(36, le32(10002) + le32(1) + b"\x01"), sub(37, le16(0) + b"\x00\x03"),
    sub(97), sub(97, b"xyz"), sub(33), sub(69), sub(100),
])
write("land_house_plots", [
    sub(16, le16(21003)), sub(16, le16(21003) + plot(42, 1, 7, 2, 1, 3)),
    sub(16, le16(22001) + plot(42, 2, 12) + plot(43, 13, 3, 2) + plot(44, 23, 1)),
    sub(16, le16(21003) + plot(42, 1) + plot(43, 2)[:20]),
    sub(16, le16(21000) + b"".join(plot(i + 1, 1 + i % 23) for i in range(256))),
    sub(16, le16(100) + plot(42, 1, 3)), sub(16, le16(21003) + plot(42, 0) + plot(42, 24, 2, 2, 2, 9)),
    sub(34, le16(21003) + plot(0, 1)), sub(34, le16(21003) + plot(42, 5, 3, name=b"\xc0\xee")),
    sub(34, le16(22001) + plot(42, 13, 0, 2)), sub(34, le16(21003) + plot(42, 1)[:29]),
    sub(10, le16(0) + b"\x02"), sub(10, le16(0) + b"\x07"),
    sub(31, le16(21000) + b"\x03\x00"), sub(31, b"".join(le16(21000) + bytes([i, 1]) for i in range(1, 8))),
])
write("land_house_stalls", [
    sub(17, b"".join(bytes([s]) + le16(100 + s) + le16(2) + le32(50) for s in range(1, 14))),
    sub(18, b"\x01\x03" + le16(101) + le16(2) + le32(900)), sub(18, b"\x00\x0d" + le16(0) + le16(0) + le32(900)),
    sub(19, b"\x0d" + le32(10)), sub(20, le32(10002)), sub(21, le32(77)), sub(22, b"\x03"),
    sub(23, le32(10002) + le16(101) + le16(2) + le32(50)),
    sub(24, b"".join(le16(100 + i) + le16(1) + b"\x00" + le32(10) for i in range(31))),
    sub(25, le32(10002)), sub(26, b"\x01\x00" + le16(101) + le16(1) + b"\x00" + le32(5)), sub(27, bytes(6)),
    sub(28), sub(29, b"\x01" + b"\x00" + bytes(5) + b"\x1f" + bytes(5)),
    sub(30, le32(10002) + le32(5) + b"".join(le16(100 + i) + le16(1) + b"\x00" for i in range(13))),
])
