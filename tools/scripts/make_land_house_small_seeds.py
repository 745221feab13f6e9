#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the land-and-house family (opcode 188)
sub-codes 54-68, 70-78, 91-96, 98 and 99: the life skills, the owl and its
markers, the furnaces, the timed effects and tokens (indexes past their
tables), the NPC talk (kinds past 255), the companions (both slots, kind 0,
high bits), the player marks and owl markers with bodies of 0-3 bytes and
trailing parts, the weather and lightning, the sect merge, the wish
lanterns (outside 1-36, negative ids, every kind of 77), the small values
and the pill expiry with finite and non-finite doubles; each also cut inside
a field. Run from the repository's top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message, cuts


def sub(code, body=b""):
    return message(188, bytes([code]) + body)


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


def double(v):
    return struct.pack("<d", v)


def ids(*values):
    return b"".join(le32(v) for v in values)


NAN = struct.pack("<Q", 0x7FF8000000000000)
INF = struct.pack("<Q", 0x7FF0000000000000)
NEG_INF = struct.pack("<Q", 0xFFF0000000000000)

write("land_house_skills", [
    sub(54, b"\x00\x47" + le32(1200) + le16(50)), sub(54, b"\x0a\x63" + le32(5) + le16(30)),
    sub(54, b"\x0b\x10" + le32(5) + le16(50)), sub(54, b"\x01\x10" + le32(-1) + le16(50)),
    sub(55, le16(0)), sub(55, le16(28216)), sub(56, le16(1077) + le16(0) + b"\x00\x03\x00"),
    sub(57), sub(58), sub(58, b"\x01"), sub(58, b"\x01\x02"), sub(58, b"\x01\x02\x03"),
    sub(58, ids(10002, 5000)), sub(59, ids(10002, 10003) + b"\x07\x00"), sub(59, b"\x01\x02\x03"),
    sub(60), sub(91, b"\x02\x01"), sub(91, b"\x02\x02"), sub(91, b"\x04\x01"), sub(91, b"\x00\x01"),
    sub(91, b"\x05\x01"), sub(94), sub(95, b"\x02\x01"), sub(95, b"\x03\x01"), sub(95, b"\x06\x02"),
    sub(95, b"\x00\x01"), sub(95, b"\x12\x01"), sub(98, double(2.5)), sub(98, double(-1e9)),
    sub(98, double(1e300)), sub(98, NAN), sub(98, INF), sub(98, NEG_INF), sub(98, b"\x00\x01"),
    sub(99), sub(99, b"\x01" + le16(125)), sub(99, b"\x02" + le16(59)), sub(99, b"\x00" + le16(1)),
    sub(99, b"\x03" + le16(1)),
])
write("land_house_sect_merge", [
    sub(67, le32(10002)), sub(67, le32(777)), sub(67, le32(-5)), sub(68, le16(201)), sub(68, le16(999)),
    sub(70, le16(201) + le16(13)), sub(70, le16(0) + le16(0)), sub(71), sub(72, le16(201)),
    sub(72, le16(999)), sub(73, le16(201)), sub(73, le16(999)),
])
write("land_house_lanterns", [
    sub(77, b"\x01"), sub(74, le32(10002) + b"\x03wish"), sub(74, le32(777) + b"\x24x"),
    sub(74, le32(10002) + b"\x25x"), sub(74, le32(-1) + b"\x01x"), sub(74, le32(10002) + b"\x00"),
    sub(75, le32(10002) + b"\x06\x02ab" + le32(-1) + b"\x07\x01c" + le32(10002) + b"\x08\x01d"),
    sub(75, le32(10002) + b"\x09\x05ab"), sub(75, le32(10002) + b"\x25\x01x"),
    sub(76, b"\x05"), sub(76, b"\x00"), sub(77, b"\x02"), sub(77, b"\x03"), sub(77, b"\xff"), sub(77),
    sub(74, le32(5000) + b"\x01mine"),
])
write("land_house_small_values", [
    sub(61, b"\x00\x01"), sub(61, b"\x02\x03"), sub(61, b"\xfa\x01"), sub(61, b"\xfb\x01"), sub(61, b"\xff\xff"),
    sub(62, ids(10002, 59500, 10002, 60000, 5000, 100)), sub(62, ids(10002, 0x10000, 5000, 0)),
    sub(62, ids(10002, 59999) + b"\x01\x02"), sub(62, ids(777, 100)),
    sub(63), sub(63, b"\x01"), sub(63, b"\x01\x02"), sub(63, b"\x01\x02\x03"), sub(63, ids(5000, 10002, 777)),
    sub(96), sub(96, b"\x01"), sub(96, b"\x01\x02"), sub(96, b"\x01\x02\x03"), sub(96, ids(5000) + b"\x01"),
    sub(64, b"\x03\x01"), sub(64, b"\x06\x02"), sub(64, b"\x00\x00"), sub(64, b"\x07\x09"), sub(64, b"\x09\x02"),
    sub(65, le32(10002)), sub(65, le32(-1)), sub(66, "城东擂台".encode("gbk")), sub(66),
    sub(78, le16(4321)), sub(92, le16(65535)), sub(93, le32(5000) + le16(11)), sub(93, le32(10002) + le16(22)),
])
