#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the portable stalls (message 189,
sub-codes 21-33 of the first edition and 41-58 of the second): the own
stall's contents, put-in, take-back and sale rows with the bags they
change, the price and phrase results, the map stalls of both editions
(owners on and off the map, lines past five and past their length,
goods past ten) and their removal, the offered item, the phrases and
prices, the cash box and the stall timers (days as 8-byte floats: odd
fractions, not a number, out of range). Each group is whole, cut inside
a field and over-long; a seed that cuts a message sends whole ones
around it. Run from the repository's top folder; the output is
committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

RESOURCE_AREA = 189
SECOND = 20  # the second edition's rows are the first's plus 20

OWN = 5000  # the fuzz target's own character
OTHER = 10002
SWORD, CLOTH, BARTER = 1001, 1002, 1234
WHOLE = 100


def area(sub, fields=b""):
    return message(RESOURCE_AREA, bytes([sub]) + fields)


def key(item, extra=0):
    return le16(item) + le16(extra)


def days(value):
    return struct.pack("<d", value)


def counted(text):
    b = text.encode("gbk") if isinstance(text, str) else text
    return bytes([len(b)]) + b


def lines(*texts):
    return bytes([len(texts)]) + b"".join(counted(t) for t in texts)


def goods(*items):
    return bytes([len(items)]) + b"".join(bytes([slot]) + le16(item) for slot, item in enumerate(items))


def map_stall(owner, kind, stall_goods, stall_lines):
    return le32(owner) + bytes([kind, 0]) + stall_goods + stall_lines


def map_stall2(owner, x, y, kind, second, stall_goods, stall_lines, title):
    return le32(owner) + le32(x) + le32(y) + bytes([kind, second]) + stall_goods + stall_lines + counted(title)


def own_rows(offset):
    """The own stall's rows of one edition (offset 0 or 20)."""
    s = lambda sub, fields=b"": area(sub + offset, fields)
    return [
        s(21, key(SWORD) + le16(2) + b"\x00" + key(CLOTH, 3) + le16(5) + b"\x00"),
        s(22, key(SWORD) + bytes([WHOLE]) + le16(3)),
        s(22, key(SWORD, 7) + bytes([WHOLE]) + le16(1000)),
        s(23, key(SWORD) + bytes([WHOLE]) + le16(1)),
        s(32, key(SWORD) + le16(BARTER) + le16(2) + le32(500) + key(9999) + le16(0) + le16(0) + le32(1)),
        s(24, key(SWORD) + b"\x01"),
        s(24, key(SWORD) + b"\x02"),
        s(24, key(SWORD) + b"\x03"),
        s(25, b"\x01\x01"), s(25, b"\x09\x02"), s(25, b"\x02\x07"),
        s(29, b"\x01" + key(SWORD) + le16(2)),
        s(29, b"\x01" + key(SWORD) + le16(0)),
        s(29, b"\x02" + key(CLOTH) + le16(3)),
        s(29, b"\x02" + key(CLOTH) + le16(0)),
        s(29, b"\x05" + key(CLOTH) + le16(3)),
        s(31, b"\x01" + counted("好货便宜卖") + b"\x06" + counted("x") + b"\x03" + counted(b"a" + b"\xc4" * 20)),
        s(28, key(SWORD) + le16(9) + le16(BARTER) + le16(2) + le32(100)),
        s(28, key(SWORD) + le16(9) + le16(0)),
        s(30, le32(OTHER) + b"\x01"),
        s(27, le32(OTHER) + le32(OWN)),
        s(23, key(SWORD) + bytes([WHOLE]) + le16(0xFFFF)),
    ]


def cut_rows(offset):
    s = lambda sub, fields=b"": area(sub + offset, fields)
    whole = s(22, key(SWORD) + bytes([WHOLE]) + le16(1))
    return [
        whole,
        s(22, key(SWORD) + bytes([WHOLE])),
        s(23, key(SWORD)[:3]),
        s(24, key(SWORD)),
        s(25, b"\x01"),
        s(29, b"\x01" + key(SWORD)),
        s(30, le32(OTHER)),
        s(31, b"\x01\x09abc"),
        s(21, key(SWORD) + le16(1)),
        s(32, key(SWORD) + le16(BARTER)),
        s(22),
        whole,
    ]


def long_rows(offset):
    s = lambda sub, fields=b"": area(sub + offset, fields)
    return [
        s(22, key(SWORD) + bytes([WHOLE]) + le16(4) + b"\x01\x02\x03"),
        s(21, b"".join(key(3000 + i) + le16(i) + b"\x00" for i in range(60))),
        s(32, b"".join(key(3000 + i) + le16(SWORD) + le16(i) + le32(i * 10) for i in range(30))),
        s(31, b"".join(bytes([1 + i % 5]) + counted(b"p" * 40) for i in range(8))),
    ]


dispatch_seed("stall_own_first", own_rows(0))
dispatch_seed("stall_own_second", own_rows(SECOND))
dispatch_seed("stall_own_cut", cut_rows(0) + cut_rows(SECOND))
dispatch_seed("stall_own_long", long_rows(0) + long_rows(SECOND))

dispatch_seed("stall_map_first", [
    # An owner off the map first, then the own character's stall.
    area(26, map_stall(77777, 3, goods(SWORD), lines("走过路过")) +
         map_stall(OWN, 5, goods(SWORD, CLOTH), lines("一", b"b" * 19 + b"\xc4\xe3"))),
    # Goods past ten, lines past five, kinds outside 1..10.
    area(26, map_stall(OWN, 10, goods(*range(2000, 2014)), lines(*["句%d" % i for i in range(7)]))),
    area(26, map_stall(OWN, 0, goods(), lines()) + map_stall(OWN, 255, goods(SWORD), lines())),
    area(30, le32(OWN) + b"\x01"),
    area(27, le32(OWN) + le32(77777)),
    area(27),
])
dispatch_seed("stall_map_second", [
    area(47, le32(OWN)),
    area(46, map_stall2(OTHER, 1200, 900, 1, 4, goods(SWORD), lines(b"c" * 60), "小摊") +
         map_stall2(OWN, -5, 70000, 9, 0, goods(*range(2000, 2012)), lines(*["线"] * 6), "") + b"\x00" * 8),
    area(46, map_stall2(OWN, 0, 0, 11, 1, goods(), lines(), "标题" * 60)),
    area(47, le32(OTHER) + le32(OWN)),
])
dispatch_seed("stall_map_cut", [
    area(26, map_stall(OWN, 3, goods(SWORD), lines("完"))[:9]),
    area(26, map_stall(OWN, 3, goods(SWORD), lines("完整")) + le32(OWN) + b"\x03"),
    area(46, map_stall2(OWN, 10, 10, 2, 0, goods(SWORD), lines("a"), "t")[:20]),
    area(27, le32(OWN)[:3]),
    area(47, le32(OWN) + b"\x01"),
    area(46, map_stall2(OWN, 10, 10, 2, 0, goods(), lines(), "")),
])

dispatch_seed("stall_timers", [
    area(53, le32(123456)),
    area(53, le32(-1)),
    area(54, days(1.5)),
    area(54, days(1.0 / 86400 * 2.9)),
    area(55, days(30)),
    area(56),
    area(57, b"\x01"), area(57, b"\x02"), area(57, b"\x07"),
    area(58),
    area(33, le16(77) + le32(-5)),
])
dispatch_seed("stall_timers_odd", [
    area(54, days(float("nan"))),
    area(54, days(float("inf"))),
    area(55, days(-1e300)),
    area(54, days(1e12)),
    area(54, le32(1)),
    area(53, le16(1)),
    area(57),
    area(33, le16(1)),
    area(55, days(0.25) + b"\x01\x02"),
    area(59, le32(1)), area(40, le32(1)),
])
