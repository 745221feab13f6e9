#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the contest family's lists and boxes
(opcode 169): the First Guild forms 0-5 of sub-codes 149 and 215, the
champion-king teams and prize box and the storage boxes (170-179), the
prize and flag codes 0-70 of sub-code 151 (the bulk loads cut at every
length; the 800-byte collection set near its ends and every 50 bytes), and
the card market (105-108); every message also cut at every field (each
shorter payload that still has its sub-code). Run from the repository's
top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

HERB, STONE = 1001, 1002  # items of the sample item table


def sub(code, body=b""):
    return bytes([code]) + body


def with_cuts(payloads):
    out = []
    for p in payloads:
        for end in range(len(p), 0, -1):
            out.append(message(169, p[:end]))
    return out


def short(text, room):
    return (bytes([len(text)]) + text).ljust(room + 1, b"\x00")


def team(name, members):
    return short(name, 8) + b"".join(short(members[m] if m < len(members) else b"", 16) for m in range(10))


def item7(item, extra, key, count):
    return le16(item) + le16(extra) + bytes([key]) + le16(count)


def offer(seller, name, item=0):
    return (le32(seller) + le16(300) + le16(30) + le32(150000) + le16(2) + le16(item) + le16(0) + b"\x00" +
            short(name, 16) + b"\x01")


guild = [sub(149), sub(149, b"\x00" + le32(1) + le32(2) + le32(3)),
         sub(149, b"\x01" + le32(77) + b"\x01" + le32(500) + b"\x02ab" + b"\x02" + le32(300) + b"\x00" +
             b"\x03" + le32(-1) + b"\xff" + b"long"),
         sub(215, b"\x01" + le32(9) + le32(900) + le32(0) + le32(800) + le32(70000) + le32(-7) + le32(5))]
guild += [sub(s, bytes([form, value])) for s in (149, 215) for form in range(2, 6) for value in (0, 1, 2, 11, 255)]
guild += [sub(215, b"\x02\x01\x23"), sub(215, b"\x03")]
dispatch_seed("contest_169_guild", with_cuts(guild))

teams = b"".join(team(b"T%d" % t, [b"cap%d" % t, b"m"]) for t in range(1, 21))
king = [sub(170, teams), sub(170, teams[:179 * 3 + 40]), sub(171, b"\x05" + team(b"\xff" * 9, [b"x" * 17])),
        sub(171, b"\x00" + team(b"", [])), sub(171, b"\x15" + team(b"", [])), sub(172, b"\x05"), sub(172, b"\x00"),
        sub(172, b"\x15"), sub(173, b"\x01"), sub(174, b"\x01"), sub(175, le16(HERB) + le16(3) + le16(65535) + le16(1)),
        sub(175, b"".join(le16(HERB) + le16(i) for i in range(602))), sub(175, b"\x01"), sub(175), sub(176)]
dispatch_seed("contest_169_king", [message(169, p) for p in king[:2]] + with_cuts(king[2:10]) +
              [message(169, p) for p in king[10:]])

storage = [sub(177, b"\x01" + item7(STONE, 0, 1, 5) + item7(HERB, 2, 0, 9) + item7(HERB, 1, 3, 4)),
           sub(177, b"\x03" + item7(HERB, 0, 0, 1)), sub(177, b"\x00" + item7(65535, 0, 0, 1)), sub(177),
           sub(178, b"\x00" + item7(HERB, 2, 0, 3) + item7(STONE, 0, 1, 65535)), sub(178, b"\x00"),
           sub(179, b"\x00" + item7(HERB, 1, 3, 2) + item7(65535, 0, 0, 1))]
dispatch_seed("contest_169_storage", with_cuts(storage) +
              [message(169, sub(177, b"\x02" + b"".join(item7(HERB + i % 2, i, 0, 1) for i in range(101))))])

BULK = {46: 5, 48: 15, 52: 800, 54: 50, 57: 7}
flags = []
for code in range(0, 71):
    if code in BULK:
        continue
    flags.append(sub(151, bytes([code]) + {45: b"\x07" + le16(200), 47: le16(10) + b"\x01", 49: b"\x02\x07" + le16(9),
                                           53: le16(17), 55: le16(3), 58: le16(HERB),
                                           60: struct.pack("<d", 45000.5)}.get(code, b"\x01\x00")))
flags += [sub(151, b"\x2d\x03" + le16(1)), sub(151, b"\x31\x06\x07" + le16(9)), sub(151, b"\x3c" + struct.pack("<d", 1e300)),
          sub(151)]
seed = with_cuts(flags)
for code, size in BULK.items():
    lengths = range(size + 2) if size < 100 else sorted(set(range(0, 17)) | set(range(size - 16, size + 2)) |
                                                        set(range(0, size, 50)))
    seed += [message(169, sub(151, bytes([code]) + bytes([0xA5]) * n)) for n in lengths]
dispatch_seed("contest_169_flags", seed)

cards = [sub(105, offer(30001, b"seller") + offer(30002, b"\xff" * 17, HERB)), sub(105, b"\x01" * 36), sub(105)]
cards += [sub(s, bytes([r])) for s in (106, 107, 108) for r in range(0, 7)]
dispatch_seed("contest_169_cards", with_cuts(cards))
