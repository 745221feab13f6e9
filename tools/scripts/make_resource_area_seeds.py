#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of message family 189, one file a group of
rows: the resource zones and skills (1-10, 19, 20), the repair (11-17), the
furnace (34-36), the fixed blocks (37, 63/1, 63/2, 67, 69/2) cut at every
length and 1001 name blocks, the small rows (61-66, 69, 71-74), the stalls
of both kinds (21-33, 41-52) with line counts past the message, and the
stall money and timers (53-58) with days of 0, 1.5 and 1e12. Each message
is also cut one byte short. Run from the repository's top folder; the
output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message, cuts

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10002  # a scripted character of the map


def sub(code, body=b""):
    return message(189, bytes([code]) + body)


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


def short(text, size):
    b = bytes([len(text)]) + text
    return b + bytes(size - len(b))


def days(v):
    return struct.pack("<d", v)


item = le16(1001) + le16(0)

write("resource_area_zones_skills", [
    sub(1, b"\x01\x02\x03" + le16(0x0102)), sub(1, b"\x02"), sub(1, b"\x03"), sub(1, b"\x09"),
    sub(2, b"text"),
    sub(3, le32(OWN_ID) + b"\x01" + le16(9)), sub(3, le32(OTHER_ID) + b"\x01" + le16(9)),
    sub(3, le32(777) + b"\x02" + le16(9)), sub(3, le32(777) + b"\x04" + le16(9)),
    sub(4, b"".join(bytes([1, k]) + le16(10) + le32(5) for k in range(1, 18))),
    sub(5, b"\x01"), sub(6, le16(1001) + b"\x01\x01\x01\x05" + le32(9)),
    sub(7, b"\x01\x06"), sub(7, b"\x09\x09"),
    sub(8, b"\x01\x06\x0a" + le32(100) + le16(30)), sub(8, b"\x09\x09\x0a" + le32(100) + le16(90)),
    sub(9, le16(0x0102) + b"".join(le32(OTHER_ID + i) for i in range(6))),
    sub(10, b"\x01" + item + b"\x50" + item + b"\x50"), sub(10, b"\x02"),
    sub(19, b"practice"), sub(20, b"\x01" + le32(OWN_ID) + le32(5) + b"\x18" + le32(100000123) + le32(1)),
])
write("resource_area_repair", [
    sub(11, le32(OTHER_ID) + le32(0)), sub(12, item + b"\x32\x01"), sub(13, item + b"\x32\x01"),
    sub(14, item + b"\x32"), sub(15, b"\x01" + item + b"\x32\x01"), sub(15, b"\x02" + item + b"\x32\x01"),
    sub(16, le32(1234)), sub(17, le32(OTHER_ID) + b"\x01"), sub(17, le32(OWN_ID) + b"\x02"),
    sub(17, le32(OTHER_ID) + b"\x03"), sub(12, item + b"\x32\x02"),
])
write("resource_area_furnace", [
    sub(34, b"\x01" + le16(30) + le32(500)), sub(35), sub(36, le16(61538) + le16(0) + b"\xc8\x02"),
    sub(36, le16(0) + le16(0) + b"\x00\x00"), sub(33, le16(3) + le32(44)),
])

unlock = b"".join(b"\x01" + le32(i) for i in range(11))
write("resource_area_unlock_cuts", [sub(37, unlock[:n]) for n in range(len(unlock) + 1)] + [sub(37, unlock + b"\x01" + le32(12))])
ranking = le32(500) + le32(42) + short(b"Ann", 9) + short(b"words", 255) + short(b"Bob", 9) + short(b"yes", 251) + short(b"t", 31)
assert len(ranking) == 563
# The ranking block cut at every length around its fields (every length
# would make a seed of 160 KB).
ranking_cuts = sorted(set(range(0, 24)) | {n for at in (272, 281, 532) for n in range(at - 2, at + 4)} |
                      set(range(555, 564)))
dispatch_seed("resource_area_ranking_cuts", [sub(63, b"\x01" + ranking[:n]) for n in ranking_cuts])
dispatch_seed("resource_area_ranking_101", [sub(63, b"\x01" + ranking * 101)])
name = le32(OTHER_ID) + short(b"c", 9) + short(b"t", 9) + le16(7) + bytes(4)
assert len(name) == 28
write("resource_area_names_cuts", [sub(63, b"\x02" + name[:n]) for n in range(len(name) + 1)] +
      [sub(63, b"\x03\x01"), sub(63, b"\x03\x02"), sub(63, b"\x04\x01"), sub(63, b"\x09")])
dispatch_seed("resource_area_names_1001", [sub(63, b"\x02" + name * 1001)])
champions = (bytes(28) + b"\x01" + short(b"Li", 16)) + bytes(45) + (bytes(28) + b"\x02" + short(b"Wu", 16))
assert len(champions) == 135
write("resource_area_champions_cuts", [sub(67, champions[:n]) for n in range(len(champions) + 1)])
pill = bytes(range(1, 30))
write("resource_area_pill_cuts", [sub(69, b"\x02" + pill[:n]) for n in range(len(pill) + 1)] + [
    sub(69, b"\x01\x01"), sub(69, b"\x03" + le16(250)), sub(69, b"\x03" + le16(4200)), sub(69, b"\x04" + le32(77)),
    sub(69, b"\x05" + le32(OTHER_ID) + b"\x03\x01" + le32(OTHER_ID) + b"\x07\x01"), sub(69, b"\x06\x01"),
    sub(69, b"\x07" + le32(OTHER_ID)), sub(69, b"\x08\x01\xf3"),
])
write("resource_area_small_rows", [
    sub(61, b"\x01"), sub(61, b"\x02"), sub(62, b"\x05"), sub(65, le32(1)),
    sub(66, le16(12) + b"\x01" + b"Who?"), sub(71, b"\x00"), sub(71, b"\x01"), sub(72, le16(3)),
    sub(73, le32(OTHER_ID)), sub(73, le32(777)), sub(74, le16(321)), sub(18), sub(99),
])

lines = b"\x07" + b"".join(bytes([5]) + b"hello" for _ in range(3))  # a line count past the message
stall26 = le32(777) + b"\x01\x00\x01" + le16(1001) + b"\x01" + lines + \
    le32(OTHER_ID) + b"\x03\x00\x01" + le16(1001) + b"\x01\x01\x04" + b"sale"
stall46 = le32(OTHER_ID) + le32(300) + le32(300) + b"\x02\x01\x01" + le16(1001) + b"\x01" + b"\x01\x04sale" + b"\x05title"
stall_rows = []
for offset in (0, 20):
    def s(code, body=b""):
        return sub(code + offset, body)
    stall_rows += [
        s(21, item + le16(3) + b"\x00"), s(22, item + b"\x64" + le16(3)), s(23, item + b"\x64" + le16(1)),
        s(24, item + b"\x01"), s(24, item + b"\x03"), s(25, b"\x01\x01"), s(27, le32(OTHER_ID) + le32(OWN_ID)),
        s(28, item + le16(3) + le16(1234) + le16(2) + le32(100)), s(28, item),
        s(29, b"\x01" + item + le16(3)), s(29, b"\x01" + item + le16(65535)), s(29, b"\x02" + item + le16(2)),
        s(30, le32(OTHER_ID) + b"\x01"), s(31, b"\x01\x05hello\x09\x02xx"),
        s(32, item + le16(1234) + le16(2) + le32(100)),
    ]
write("resource_area_stalls", stall_rows + [sub(26, stall26), sub(26, le32(OTHER_ID) + b"\x03\x00\x05"),
                                            sub(46, stall46), sub(46, stall46 + le32(1))])
write("resource_area_stall_timers", [
    sub(53, le32(5000)), sub(54, days(0)), sub(54, days(1.5)), sub(54, days(1e12)), sub(55, days(0)),
    sub(55, days(1.5)), sub(55, days(1e12)), sub(55, days(2)), sub(56), sub(57, b"\x01"), sub(57, b"\x02"), sub(58),
])
