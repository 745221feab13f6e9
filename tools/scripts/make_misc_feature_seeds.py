#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the multi-feature family 184's small
rows (results, item marks, the waist pack, placing fires, festival
refusals, guises of characters and children with the deferred-flag byte,
goods, the fast point reset, point pills, the cursor's refusals, the
event dialogue and the random wait, snowball throws and hits of known
and unknown characters, the battle gain text) and of
message 185's master-and-apprentice, memorised-point and safe-box rows
(12-40 and 48: cut records, records past the capacities, unknown players
and children); each also cut inside a field.
Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10003  # a scripted character of the map


def sub(opcode, code, body=b""):
    return message(opcode, bytes([code]) + body)


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


def rec(item, extra=0, key=0):
    return le16(item) + le16(extra) + bytes([key])


write("misc_feature_results", [sub(184, c, bytes([v])) for c in (2, 6, 97, 99, 175, 183, 185, 210)
                               for v in (0, 1, 2, 3, 4, 9)] + [
    sub(184, 3, rec(30001, 1, 2) + le16(7) + le16(9)),
    sub(184, 7), sub(184, 8), sub(184, 9, le16(1201) + le16(30) + le32(999)),
    sub(184, 16), sub(184, 43, le32(5)), sub(184, 98, le32(-3)),
    sub(184, 31, b"\x01\x01"), sub(184, 31, b"\x02\x00"), sub(184, 31, b"\x07\x01"),
])
write("misc_feature_waist_pack", [
    sub(184, 17, b"".join(rec(30010 + i, i, 5) for i in range(9))),
    sub(184, 17, rec(30010) + b"\x01\x02"),
    sub(184, 18, rec(30010, 0, 5)), sub(184, 19, rec(30001, 1, 2) + rec(30002)),
    sub(184, 153, le16(30001) + le16(2) + le16(30002)), sub(184, 154, le16(30001) + le16(70)),
])
write("misc_feature_guises", [
    sub(184, 150, le32(OWN_ID) + le16(9) + b"\x01"),
    sub(184, 150, le32(OWN_ID) + le16(9) + b"\x01\x01"),
    sub(184, 150, le32(OTHER_ID) + le16(41011) + le32(424242) + le16(0) + le32(OWN_ID) + le16(12)),
    sub(184, 150, le32(OTHER_ID) + le16(50000) + le32(OTHER_ID) + le16(41109)),
    sub(184, 181, le32(OWN_ID) + le16(5) + le32(77) + le16(0) + le32(-30000000) + le16(3)),
    sub(184, 170), sub(184, 171), sub(184, 172, le32(3)), sub(184, 164),
])
write("misc_feature_snowballs", [
    sub(184, 10), sub(184, 176, b"\x01"), sub(184, 176, b"\x00"),
    sub(184, 160, le32(OWN_ID) + le16(3) + le16(100) + le16(200)),
    sub(184, 160, le32(OTHER_ID) + le16(4) + le16(65535) + le16(0)),
    sub(184, 160, le32(424242) + le16(5) + le16(1) + le16(1)),
    sub(184, 161, le16(3) + le16(30100) + le16(30200) + le32(0)),
    sub(184, 161, le16(4) + le16(10) + le16(65535) + le32(OTHER_ID)),
    sub(184, 161, le16(5) + le16(30000) + le16(30000) + le32(424242)),
    sub(184, 173, le32(OTHER_ID) + le16(250)), sub(184, 173, le32(-1) + le16(65535)),
])
write("mentor_answers", [sub(185, c, bytes([v])) for c in (13, 14, 18, 20, 21, 31) for v in (0, 1, 3, 5, 6)] + [
    sub(185, 17, le32(OTHER_ID)), sub(185, 17, le32(424242)), sub(185, 16, le32(424242)),
    sub(185, 19), sub(185, 22), sub(185, 23), sub(185, 15, b"x" * 140),
])
write("mentor_lists", [
    sub(185, 12, b"".join(le16(8001 + i) + le16(i) for i in range(70))),
    sub(185, 24, le16(1201) + b"".join(bytes([i]) + le32(i) for i in range(30))),
    sub(185, 25, le32(7001) + "一二三四五六七八九".encode("gbk")),
    sub(185, 26, b"".join(le32(9000 + i) + b"\x02ab" for i in range(105))),
    sub(185, 26, le32(9000) + b"\x30ab"),
    sub(185, 27, b"".join(le16(10000 + i) + bytes([i]) for i in range(20))),
    sub(185, 28, bytes(range(90, 105))),
    sub(185, 29, le32(OTHER_ID) + b"\x03\x01" + le32(424242) + b"\x05\x01"),
    sub(185, 30, le16(1201) + le16(3) + le32(40) + le16(1) + le16(2)),
])
write("memory_points_safe_box", [
    sub(185, 32, le16(1000) + le16(5) + b"\x06"), sub(185, 32, le16(0) + le16(5) + le16(6)),
    sub(185, 32, le16(1000) + le16(5) + le16(6)), sub(185, 33, le32(OTHER_ID) + b"\x01"),
    sub(185, 33, le32(OTHER_ID) + b"\x01\x00"), sub(185, 48, b"1\x00abc"),
    sub(185, 34), sub(185, 35, le32(100) + rec(30001) + le16(2)),
    sub(185, 36, b"".join(le16(30001) + le16(i) + b"\x00" + le16(i % 3) for i in range(40))),
    sub(185, 37, le16(30001) + le32(50)), sub(185, 38, rec(30001) + le16(5)),
    sub(185, 39, le32(1000)), sub(185, 40),
])
# One record past the safe box's 5000 entries.
write("safe_box_full", [
    sub(185, 36, b"".join(le16(30001 + i % 3) + le16(i) + b"\x00" + le16(1 + i % 7) for i in range(5001))),
    sub(185, 38, rec(30001) + le16(1)),
])
