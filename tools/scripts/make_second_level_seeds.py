#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the small second-level messages: the
escort-robbery mark (26 sub-code 101), opcode 50's school-skill states
(3-11, with a battle id of the own fighter and an unknown one), the item
effects (158: the seven items, another item, an id off the map), the
mercenary sub-codes of 183 (1-9: every result byte, lists with count 0,
four and five records, bad kinds and negative values, dismissals of every
record number, followers attached and removed), opcode 190's NPC-sect,
work-bonus and inlay parts (20-29 and 50) and the customer-service chat
(199, with a link cut at the text's end); each also cut inside a field.
Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10003  # a scripted character of the map


def sub(opcode, code, body=b""):
    return message(opcode, bytes([code]) + body)


def merc_record(kind, name, level=3, exp=100, hp=50, max_hp=60, attribute=1):
    return bytes([kind, len(name)]) + name + bytes([level]) + le32(exp) + le32(hp) + le32(max_hp) + bytes([attribute])


def merc_list(code, records):
    return sub(183, code, bytes([len(records)]) + b"".join(records))


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


write("second_level_26_101", [sub(26, 101), sub(26, 101, b"extra")])
write("second_level_50_school_skill", [
    sub(50, 3, b"\x07"),
    sub(50, 4, le32(OWN_ID) + b"\x00\x09"),
    sub(50, 4, le32(777) + b"\x00\x09"),
    sub(50, 5, le32(OWN_ID)),
    sub(50, 5, le32(777)),
    sub(50, 6),
    sub(50, 7),
    sub(50, 8),
    sub(50, 9),
    sub(50, 10),
    sub(50, 11),
])
write("second_level_158", [message(158, le16(item) + b"\x01\x02\x03" + le32(who))
                            for item, who in [(40304, OWN_ID), (40305, OTHER_ID), (40306, OTHER_ID),
                                              (58509, OWN_ID), (58510, OTHER_ID), (58511, OWN_ID),
                                              (58512, OWN_ID), (40303, OWN_ID), (40305, 424242)]])
write("second_level_183_hire_store", [
    sub(183, 1, b"\x00\x01" + le32(700) + "阿虎".encode("gbk")),
    sub(183, 1, b"\x00\x02" + le32(600) + b"Tom"),
    sub(183, 1, b"\x00\x03" + le32(600) + b"Tom"),
    sub(183, 1, b"\x00\x01" + le32(-5) + b"Tom"),
    sub(183, 2, b"\x01"), sub(183, 2, b"\x02"), sub(183, 2, b"\x07"),
])
write("second_level_183_lists", [
    merc_list(3, []), merc_list(7, []), sub(183, 3), sub(183, 7),
    merc_list(3, [merc_record(k, b"M%d" % k) for k in (1, 2, 3, 4)]),
    merc_list(7, [merc_record(k, b"M%d" % k) for k in (1, 2, 3, 4, 5)]),
    merc_list(3, [merc_record(11, b"Bad")]),
    merc_list(3, [merc_record(0, b"Bad")]),
    merc_list(3, [merc_record(2, b"Neg", exp=-1)]),
    merc_list(3, [merc_record(2, b"Neg", max_hp=-7)]),
    merc_list(3, [merc_record(10, b"ABCDEFGHIJKLMNOP")]),
])
write("second_level_183_current_dismiss", [
    sub(183, 4, b"\x02"), sub(183, 4, b"\x05"),
    sub(183, 5, b"\x01\x01"), sub(183, 5, b"\x04\x01"), sub(183, 5, b"\x05\x01"), sub(183, 5, b"\x00\x01"),
    sub(183, 5, b"\x02\x02"), sub(183, 5, b"\x09\x03"),
    sub(183, 6, b"\x05\x01"), sub(183, 6, b"\x05\x02"), sub(183, 6, b"\x05\x09"),
])
name10 = b"Wolf" + b"\x00" * 6
write("second_level_183_values_followers", [
    sub(183, 8), sub(183, 8, b"\x0c" + le32(900) + le32(120) + le32(400)),
    sub(183, 8, b"\x0c" + le32(-1) + le32(120) + le32(400)),
    sub(183, 9, le32(OTHER_ID) + le16(5) + name10 + le32(424242) + le16(5) + name10),
    sub(183, 9, le32(OTHER_ID) + le16(0) + name10),
    sub(183, 9, le32(OWN_ID) + le16(3) + name10 + le32(OWN_ID) + le16(3)),
    sub(183, 56, b"\x01"), sub(183, 200),
])
write("second_level_190", [
    sub(190, 20, b"\x01"), sub(190, 20, b"\x02"), sub(190, 20), sub(190, 21), sub(190, 52),
] + [sub(190, c) for c in range(24, 30)] + [
    sub(190, 50, le16(10000) + le16(3) + b"\x01"),
])
write("second_level_199", [
    message(199, b"\x00" + le32(0) + "您好".encode("gbk")),
    message(199, b"\x00" + le32(17) + b"link \x00\x10\x27\x01\x00\x02 end"),
    message(199, b"\x00" + le32(17) + b"cut \x00\x10\x27"),
    message(199, b"\x00" + le32(-3) + b"x"),
])
