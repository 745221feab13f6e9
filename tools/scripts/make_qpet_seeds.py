#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of opcode 183's Q-pet, pet errand and
poison-mine sub-codes (10-49, 52-55): purchases with every result, lists
with cut records and a sixth pet, negative growth and skills, the
abandon, the care results, companions of map characters, work reactions
inside and outside the table, the trade's offer, entries, money and states,
the carried items with full grids (more records than the backpack's 100
slots), put-on and take-back results, the errand results of every code
(the search abroad, on a farming map and for an unknown player), pets away
and back, news of an unknown player, and the mines placed, removed and
stepped on outside a battle and after a battle start (message 209), with
rows and columns above 250. Each also cut inside a field. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts

OWN_ID = 5000
OTHER_ID = 10003
UNKNOWN_ID = 424242


def sub(code, body=b""):
    return message(183, bytes([code]) + body)


def battle_start(war_kind=1, battle_id=127501):
    return message(209, le16(1101) + le32(battle_id) + bytes([0, 0, 0, war_kind, 0, 0]) +
                   le32(1101) + le32(0) + le16(0) + le16(0))


def pet_record(kind, name, growth=500, skill1=-3, skill7=1):
    r = bytes([0]) + le16(kind) + bytes([len(name)]) + name + bytes([40]) + le32(growth)
    r += bytes([60, 20, 11, 12, 13, 14, 30, 1, 4]) + le32(96) + le32(skill1)
    return r + b"".join(le32(1) for _ in range(5)) + le32(skill7)


def pet_data(kind, name, mood=80, sick=0, growth=1200):
    r = bytes([24, 45]) + le32(growth) + bytes([70, 30, 21, 22, 23, 24, mood, sick, 3]) + le16(kind)
    return r + b"".join(le32(i) for i in range(7)) + name


def item(number, value, kind):
    return le16(number) + le16(value) + bytes([kind])


def write(name, msgs, battle=False):
    msgs = msgs + cuts(msgs)
    dispatch_seed(name, ([battle_start()] if battle else []) + msgs)


many = b"".join(item(30001, v, 1) for v in range(110))
write("qpet_183_places", [
    sub(10, b"\x00\x01" + le32(700)), sub(10, b"\x00\x02" + le32(600)), sub(10, b"\x00\x07" + le32(1)),
    sub(10, b"\x00\x01" + le32(-1)),
    sub(11, b"\x01" + b"Mimi" + b"\x00" * 6), sub(11, b"\x02" + b"x" * 10), sub(11, b"\x01abc"),
    sub(12, bytes([3]) + pet_record(52004, b"one")),
    sub(22, bytes([6]) + b"".join(pet_record(52001 + i, b"p%d" % i) for i in range(6))),
    sub(22, bytes([1]) + pet_record(52002, b"neg", growth=-1)),
    sub(22, bytes([1]) + pet_record(52002, b"neg", skill7=-1)),
    sub(12), sub(12, b"\x00"),
    sub(13), sub(13, b"\x01"), sub(13, b"\x02"),
    sub(14, b"\x01"), sub(14, b"\x06"), sub(14),
    pet_data(52001, b"Qbao", mood=101, sick=2), pet_data(52001, b"Qbao", growth=-5),
    sub(15, b"\x01"), sub(15, b"\x02"), sub(15),
    sub(16, b"\x02\x01\x32\x04\x10\x09\x01"),
] + [sub(c, b"\x01") for c in (17, 18, 19, 20, 21, 25, 26)] + [sub(17, b"\x02")] + [
    sub(23, le32(OTHER_ID) + le16(52003) + b"Wang"), sub(23, le32(OTHER_ID) + le16(0)),
    sub(23, le32(UNKNOWN_ID) + le16(52003) + b"x"),
    sub(32, b"\x00\x07"), sub(32, b"\x00\x08"), sub(32, b"\x0a\x00"), sub(32, b"\x00\x0b"), sub(32, b"\x03\x0a"),
])
write("qpet_183_trade", [
    sub(27, le32(OWN_ID) + le32(OTHER_ID) + bytes([40]) + le32(900) + bytes([50, 10, 20, 21, 22, 23, 80, 0, 3]) +
        le16(52011) + b"rest"),
    sub(27, le32(OTHER_ID) + le32(OWN_ID) + bytes([40]) + le32(-9) + bytes([1] * 9) + le16(52011)),
    sub(28, le32(OTHER_ID) + b"\x01" + item(54001, 1, 200) + b"\x01" + item(54002, 1, 200) + b"\x01\x02"),
    sub(28, le32(OTHER_ID) + b"\x02" + item(54001, 1, 200) + b"\x01"),
    sub(28, le32(OTHER_ID) + b"\x03" + item(54001, 1, 200) + b"\x01"),
    sub(29, le32(OTHER_ID) + le32(300)), sub(29, le32(OTHER_ID) + le32(-300)), sub(29, le32(-1) + le32(3)),
    sub(31, b"\x01" + le32(OTHER_ID)), sub(31, b"\x03" + le32(UNKNOWN_ID)), sub(31, b"\x04"), sub(31, b"\x09"),
    sub(31, b"\x02" + le32(OTHER_ID)), sub(30), sub(31, b"\x00" + le32(OTHER_ID)),
])
write("qpet_183_items_errands", [
    sub(35, item(58205, 0, 0) + many), sub(36, item(30001, 3, 1) + item(30002, 4, 2)), sub(36),
    sub(37, item(30001, 3, 1)), sub(37), sub(35, item(30001, 1, 1) + b"\x01"),
    sub(33, le32(100) + b"\x06"), sub(33, le32(0) + b"\x63"), sub(33, le32(0) + b"\x78"), sub(33, le32(0) + b"\x07"),
    sub(38, b"\x01\x01" + le32(900) + item(30001, 3, 1)), sub(38, b"\x02\x01" + le32(-1) + item(30001, 3, 1)),
    sub(38, b"\x03\x01" + le32(800) + item(30001, 3, 1)), sub(38, b"\x04\x01" + le32(700) + item(30001, 3, 9)),
    sub(38, b"\x05\x01" + item(30001, 3, 9)), sub(38, b"\x05\x02"),
    sub(38, b"\x06\x01" + le32(OTHER_ID) + le16(9810) + le32(30) + le32(40)),
    sub(38, b"\x06\x01" + le32(UNKNOWN_ID) + le16(9512) + le32(30) + le32(40)),
    sub(38, b"\x06\x01" + le32(OTHER_ID) + le16(1000) + le32(-30) + le32(40)),
    sub(38, b"\x06\x02"), sub(38, b"\x06\x03"), sub(38, b"\x63\x01"), sub(38, b"\x07\x01"),
    sub(39, le32(100) + le32(50)), sub(39, le32(-1) + le32(50)),
    sub(34, b"\x01\x00"), sub(34, b"\x01\x06"), sub(34, b"\x01\x07"), sub(34, b"\x02\x01"),
    sub(40, le32(OTHER_ID) + le16(0)), sub(40, le32(OTHER_ID) + le16(52003)), sub(41, le32(OTHER_ID) + le16(52003)),
    sub(41, le32(UNKNOWN_ID) + le16(0)), sub(42, le32(OTHER_ID) + b"\x01\x63"), sub(42, le32(OTHER_ID) + b"\x02"),
    sub(42, le32(OTHER_ID) + b"\x01"), sub(43),
    sub(44, le32(OTHER_ID) + b"\x01"), sub(44, le32(UNKNOWN_ID) + b"\x02"), sub(44, le32(-1) + b"\x03"),
])
mines = [
    sub(52, le16(41001) + bytes([10, 20]) + le16(41002) + bytes([10, 20])),
    sub(53, le16(41001) + bytes([251, 20])), sub(53, le16(41001) + bytes([5, 5]) + le16(41001) + bytes([5, 251])),
    sub(54, le16(0) + bytes([10, 20]) + le16(0) + bytes([3, 3])), sub(54, le16(0) + bytes([250, 250])),
    sub(55, le32(OTHER_ID)), sub(55, le32(UNKNOWN_ID)),
    sub(50, b"\x07" + le32(9)), sub(50), sub(51, b"Ghost"),
]
write("qpet_183_mines_outside", mines)
write("qpet_183_mines_battle", mines, battle=True)
