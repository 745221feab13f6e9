#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the contest and event family's second
half (opcode 169, sub-codes 100-215) that the one-field settings, the city
invasion and the event NPCs handle: cut records, counts larger than the
records, places and ids outside their tables; every message also cut at
every field (each shorter payload that still has its sub-code). Run from
the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10002  # a scripted character of the map
UNKNOWN_ID = 424242


def sub(code, body=b""):
    return bytes([code]) + body


def with_cuts(payloads):
    out = []
    for p in payloads:
        for end in range(len(p), 0, -1):
            out.append(message(169, p[:end]))
    return out


def write(name, payloads):
    dispatch_seed(name, with_cuts(payloads))


def placement(npc, x, y, mode):
    return le16(npc) + le16(x) + le16(y) + bytes([mode])


def rank(place, score, name):
    return bytes([place]) + le32(score) + le16(len(name)) + name


write("contest_169_settings", [
    sub(s, le32(OTHER_ID) + b"\x0d" + le32(UNKNOWN_ID) + b"\x01" + b"\x02") for s in (109, 187, 188)] + [
    sub(110, le32(30) + le32(100) + le32(7) + bytes([2, 1, 5])), sub(111, b"\x01\x02"),
    sub(113), sub(115), sub(116, le16(1) + le16(2) + le16(3)), sub(117, b"\x09"), sub(120)] + [
    sub(s) for s in list(range(142, 149)) + [181, 182, 139, 155, 169, 199]] + [
    sub(150, le32(-1) + b"\x03" + le32(77)), sub(180, le16(1) + le16(5) + le16(7)),
    sub(186, b"a" * 24 + b"b" * 20), sub(192, le16(500)), sub(204, le16(65535)),
    sub(193, le32(OTHER_ID) + b"\x14" + b"ab" + b"\xb0" * 13 + le32(UNKNOWN_ID) + b"\x03zzz" + b"\x00" * 12 + b"\x01"),
    sub(194, b"".join(le32(i) + le16(i) + le32(i) for i in range(5)) + b"\x01\x02"), sub(195),
    sub(206, le32(100)), sub(206, le32(-1)), sub(206, le32(0x7FFFFFFF)),
    sub(208, b"".join(le32(i) for i in range(1, 203)) + b"\x01"), sub(208, le32(5) + le32(-3) + le32(6)),
    sub(209, le16(700) + b"\x01" * 45 + le16(701) + b"\x02" * 30),
    sub(212, b"\x01\x00"), sub(212, b"\x01\x05"), sub(212, b"\x01\x0d"),
    sub(214, b"\x03" + rank(1, 90, b"abc") + rank(6, 80, b"x") + rank(2, 70, b"y")),
    sub(214, b"\x09" + rank(2, 65536, b"n") + rank(3, 5, b"\xb0" * 40)),
    sub(214, b"\x02" + b"\x01" + le32(5) + le16(900) + b"short")])
write("contest_169_invasion", [
    sub(100, bytes([c, 1, w])) for c in range(6) for w in (1, 3, 4)] + [
    sub(101, le16(9) + placement(60040, 300, 400, 1) + placement(60040, 300, 400, 2) + b"\x01\x02"),
    sub(101, le16(0)), sub(101, le16(2) + placement(61111, 1, 1, 3)),
    sub(102, le16(30)), sub(103, b"\x01\x02"), sub(103, b"\x09\x09"),
    sub(104, le16(5) + placement(60040, 300, 400, 1) + b"\x01")])
write("contest_169_event_npcs", [
    sub(112, le32(60234) + le16(200) + le16(300) + b"\x01" + le32(60235) + le16(240) + le16(304) + b"\x02"),
    sub(112, le32(60111) + le16(200) + le16(300) + b"\x01"), sub(112, le32(60234) + le16(1) + le16(1) + b"\x01"),
    sub(112, le32(-1) + le16(200) + le16(300) + b"\x02" + b"\x01\x02")] + [
    sub(174, bytes([s])) for s in (0, 1, 5, 7, 8, 255)] + [
    sub(173, bytes([s])) for s in (0, 1, 13, 20, 21, 22, 23, 255)] + [
    sub(s, bytes([v])) for s in (183, 185, 198, 203, 205, 213) for v in (0, 1, 2, 3)])
