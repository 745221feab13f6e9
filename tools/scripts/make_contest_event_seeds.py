#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the contest and event family (opcode
169): the sign-up results, the tournament answers and the
hero roles, the sparring invitations and outcomes (the own id, a scripted
player and an unknown one), the opening times and the horse race, the
reward, the holy beasts, rings, summons and the small one-field messages,
the special battles' fighter corrections, counters, marked cells and boss
banners, grid objects, markers, traps and siege buildings, auras, hate
tables and the war-god team (outside a battle and after a battle start,
with ids whose slots lie outside their tables), the sub-codes without handling; every message also cut at every field
(each shorter payload that still has its sub-code). Run from the
repository's top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10002  # a scripted character of the map
UNKNOWN_ID = 424242
SERVER_HORSE = 100000001


def sub(code, body=b""):
    return bytes([code]) + body


def with_cuts(payloads):
    """The messages and every cut of them (the sub-code kept)."""
    out = []
    for p in payloads:
        for end in range(len(p), 0, -1):
            out.append(message(169, p[:end]))
    return out


def write(name, payloads):
    dispatch_seed(name, with_cuts(payloads))


def date(days):
    return struct.pack("<d", days)


def racer(rid, speed, horse):
    return le32(rid) + bytes([speed, horse])


write("contest_169_signups", [sub(3, bytes([0, r])) for r in range(6)] +
      [sub(4, bytes([0, r])) for r in range(5)] + [sub(12, bytes([r])) for r in range(8)] +
      [sub(13, bytes([r])) for r in range(6)] + [sub(10), sub(11, b"\x01\x02")])
write("contest_169_tournament", [sub(5, bytes([0, k]) + b"text") for k in range(6)] + [
    sub(6, le16(5) + le16(6) + b"x"), sub(6, le16(5) + le16(5) + b"\x02ab"), sub(6, le16(0) + le16(0)),
    sub(7, bytes([1, 9])), sub(7, bytes([1, 10])), sub(7, bytes([2, 0]) + b"".join(le16(12020 + i) for i in range(10)))] + [
    sub(8, le16(3) + bytes([k]) + b"t") for k in range(5)] + [
    sub(9, le16(3) + le16(2) + le16(3) + b"x"), sub(9, le16(3) + le16(4) + le16(3) + b"\x02ab")] + [
    sub(s, b"line") for s in range(14, 20)] + [
    sub(20, le16(4) + le16(2)), sub(20, le16(4) + le16(2) + b"\x02ab\x05abc"),
    sub(21, b"".join(le32(OWN_ID + i) + bytes([i]) for i in range(12))),
    sub(21, le32(OWN_ID) + b"\x00" + le32(0) + b"\x00"),
    sub(22, le32(OWN_ID) + b"\x05" + le32(-5) + b"\x01"),
    sub(23, b"\x00"), sub(23, b"\x24"), sub(23, b"\x25"),
    sub(24, b"\x09" + le32(OWN_ID) + b"\x03"), sub(24)])
write("contest_169_sparring", [
    sub(33, le32(OTHER_ID)), sub(33, le32(UNKNOWN_ID)), sub(35, le32(OTHER_ID)), sub(35, le32(OWN_ID))] + [
    sub(34, le32(OTHER_ID) + bytes([r])) for r in range(11)] + [
    sub(36, le32(UNKNOWN_ID) + bytes([r])) for r in (1, 5, 7, 9)])
write("contest_169_race", [
    sub(39, date(45000.5)), sub(71, date(45000.25)), sub(80, date(45001.75)), sub(80, date(1e300)),
    sub(81, racer(SERVER_HORSE, 3, 1) + racer(OWN_ID, 4, 2) + racer(OTHER_ID, 5, 0) + racer(UNKNOWN_ID, 1, 1) +
        racer(SERVER_HORSE, 3, 5) + racer(123456789, 3, 6) + racer(SERVER_HORSE, 3, 255) + racer(OTHER_ID, 1, 1)),
    sub(82, b"\x01"), sub(83, b"\x02"),
    sub(84, le32(OWN_ID) + b"\x09"), sub(84, le32(OWN_ID) + b"\x00"), sub(84, le32(OTHER_ID) + b"\x07"),
    sub(84, le32(SERVER_HORSE) + b"\x07"), sub(84, le32(UNKNOWN_ID) + b"\x07"),
    sub(85, le32(SERVER_HORSE) + le32(OTHER_ID) + le32(UNKNOWN_ID) + b"\x03"),
    sub(85, le32(OWN_ID) + le32(OWN_ID) + le32(OWN_ID) + b"\x08"),
    sub(86, le32(OTHER_ID) + le16(600) + le16(400) + le16(640) + le16(400)),
    sub(86, le32(OWN_ID) + le16(600) + le16(400) + le16(640) + le16(400))])
write("contest_169_rewards_rings", [
    sub(44, le32(500) + le32(0) + le16(1001) + b"\x03" + le16(65535) + b"\x01" + b"\x07"),
    sub(44, le32(-1) + le32(20)),
    sub(46, b"\x05\x08"), sub(46, b"\xff\x0a"), sub(46, b"\x01\x0b"),
    sub(51, b"\x01\x02\x03\x07\x01\x04\x09\x01\x01"), sub(52, b"\x00"), sub(52, b"\x0b"),
    sub(53, le32(5) + le32(900)), sub(54, le32(5) + le32(901)), sub(56), sub(59, le16(33)),
    sub(90, le32(OTHER_ID) + le16(23045)), sub(90, le32(UNKNOWN_ID) + le16(1)),
    sub(91, le32(OTHER_ID) + b"\x01"), sub(91, le32(OTHER_ID) + b"\x02"), sub(91, le32(UNKNOWN_ID) + b"\x01"),
    sub(92, le32(OTHER_ID)), sub(92, le32(UNKNOWN_ID)),
    sub(93, le32(OTHER_ID) + b"\x02"), sub(93, le32(OTHER_ID) + b"\x04"), sub(93, le32(UNKNOWN_ID) + b"\x03"),
    sub(94, le16(23046) + le16(3) + b"\x01"), sub(97, b"list"), sub(98, b"\x00\x05\x13"),
    sub(99, b"\x01"), sub(99, b"\x02"), sub(99, b"\x07")])


def battle_start(war_kind, battle_id=127501):
    """The battle start (message 209) of the war kind."""
    return message(209, le16(1101) + le32(battle_id) + bytes([0, 0, 0, war_kind, 0, 0]) +
                   le32(1101) + le32(0) + le16(0) + le16(0))


NPC_SLOT_3 = 100358058  # side-2 slot 3, kind 58058
NPC_SLOT_OUTSIDE = 125058058  # slot 250
FIGHTER_MESSAGES = [
    sub(27, le32(OWN_ID) + b"\x01" + le32(OTHER_ID) + b"\x02" + le32(UNKNOWN_ID) + b"\x07"),
    sub(28, le32(OTHER_ID) + b"\x01"), sub(28, le32(UNKNOWN_ID) + b"\x02"), sub(40, le32(OWN_ID) + b"\x03"),
    sub(40, le32(OTHER_ID) + b"\x09"), sub(29, le16(1500)), sub(41, le16(65535)),
    sub(30, le32(OWN_ID) + le16(0) + le32(OTHER_ID) + le16(900) + le32(UNKNOWN_ID) + le16(1)),
    sub(31, le32(OWN_ID) + b"\x1c" + le32(OWN_ID) + b"\x00" + le32(OWN_ID) + b"\x1e"),
    sub(43, le32(OWN_ID) + b"\x14" + le32(OWN_ID) + b"\x15" + le32(OWN_ID) + b"\x00"),
    sub(32, le32(5) + le32(-6)),
    sub(37, le32(OWN_ID) + b"\x29\x01\x02" + le32(0) + b"\x2a\x00\x00"), sub(38, le16(7)),
    sub(42, le32(NPC_SLOT_3) + le32(450000) + le32(NPC_SLOT_OUTSIDE) + le32(1) + le32(OWN_ID) + le32(5) +
        le32(-1) + le32(3) + le32(100000000) + le32(2)),
    sub(45, le32(OWN_ID) + b"\x01"), sub(45, le32(OWN_ID) + b"\x02"),
    sub(47, b"\x01"), sub(47, b"\x03"), sub(47, b"\x09"),
    sub(70, b"\x08"), sub(70, b"\x0b"), sub(70, b"\x0d"),
    sub(75, le32(OTHER_ID) + b"\x02"), sub(75, le32(UNKNOWN_ID) + b"\x02")]
COUNTER_MESSAGES = [
    sub(121, b"\x07"), sub(122, b"\x09"), sub(123, le16(1260)), sub(124, b"\x01"), sub(124, b"\x00"),
    sub(125, bytes(range(1, 40))), sub(126, b"\x01\x02"), sub(127, b"\x04\x05"), sub(128, b"\x06\x07"),
    sub(129), sub(130, b"\x03\x04"), sub(133), sub(134, b"\x01\x01\x02\x02"), sub(134), sub(135), sub(136),
    sub(137, b"\x03\x03"), sub(138), sub(140), sub(141),
    sub(149), sub(149, b"\x00" + le32(1) + le32(2) + le32(3)), sub(149, b"\x03" + le32(1)),
    sub(215, b"\x00" + le32(-1) + le32(2) + le32(3)), sub(152, le16(9)), sub(200, le16(30)),
    sub(201, bytes(range(0, 202))),
    sub(202, b"\x00\x01\x01"), sub(202, b"\x01\x01\x01"), sub(202, b"\x01\x09\x09")]
EFFECT_MESSAGES = [
    sub(131, le32(60721) + b"\x03"), sub(131, le32(60724) + b"\x03"), sub(131, le32(-1) + b"\x02"),
    sub(190, b"\x00" + bytes(range(1, 17))), sub(190, b"\x01" + bytes(range(1, 17))), sub(190, b"\x05"),
    sub(196), sub(197),
    sub(207, b"\x03" + b"\x00\x01\x02\x00\x03\x04\x01\x01\x02"), sub(207, b"\x04\x05"), sub(207, b"\x04\x14"),
    sub(207, b"\x05\x13"), sub(207, b"\x05\x01"), sub(207, b"\x06"), sub(207, b"\x07" + le32(OTHER_ID)),
    sub(207, b"\x07" + le32(UNKNOWN_ID)), sub(207, b"\x00"), sub(207, b"\x08"),
    sub(118, le32(OWN_ID) + b"\x01"), sub(118, le32(OWN_ID) + b"\x02"), sub(118, le32(OTHER_ID) + b"\x07"),
    sub(119, le32(OWN_ID) + le32(OTHER_ID) + b"\x03"), sub(119, le32(OWN_ID) + le32(OTHER_ID) + b"\x05"),
    sub(119, le32(OWN_ID) + le32(OTHER_ID) + b"\x06"),
    sub(132, le32(OWN_ID) + le32(60720) + le32(5)), sub(132, le32(OTHER_ID) + le32(60720) + le32(0x7FFFFFFF)),
    sub(132, le32(OTHER_ID) + le32(60720) + le32(0x7FFFFFFF)), sub(132, le32(OWN_ID) + le32(60724) + le32(1)),
    sub(132, le32(0) + le32(60723) + le32(-3)),
    sub(189, b"\x02"), sub(191, le32(OWN_ID) + b"\x03"), sub(191, le32(OWN_ID) + b"\x09"),
    sub(191, le32(NPC_SLOT_3) + b"\x01"),
    sub(207, b"\x01" + le32(OWN_ID) + le16(1) + le32(UNKNOWN_ID) + le16(2) + le32(OTHER_ID) + le16(3) +
        le32(OTHER_ID) + le16(4) + le32(OWN_ID) + le16(5)),
    sub(207, b"\x02" + le16(8))]
BUILDING_OUTSIDE = 200000000 + 1600 * 100000 + 1  # slot 1600
GRID_MESSAGES = [
    sub(25, le16(7) + le16(9) + le16(300) + le16(2)), sub(25, b"".join(le16(i) + le16(1) for i in range(14))),
    sub(25), sub(26, b"\x01" + le16(6) + le16(8)), sub(26, b"\x00" + le16(6) + le16(8)),
    sub(26, b"\x01" + le16(251) + le16(8)), sub(26, b"\x02" + le16(1) + le16(1)),
    sub(48, b"\x03\x04" + le16(77)), sub(49, b"\x03\x04"), sub(49, b"\x09\x09"),
    sub(55, le32(OWN_ID) + b"\x28\x29\x06"), sub(55, le32(UNKNOWN_ID) + b"\x01\x01\x04"),
    sub(55, le32(OWN_ID) + b"\x97\x01\x05"),
    sub(57, b"\x28\x29"), sub(57, b"\xfa\x01"), sub(58, b"\x03\x04\x09\xc8\x01\x02"),
    sub(60, b"\x03\x04"), sub(60, b"\xff\xff"),
    sub(72, b"\x02" + le32(200000000 + 10) + le32(500) + le32(200000000 + 100000 + 11) + le32(0) +
        le32(BUILDING_OUTSIDE) + le32(0) + le32(-1) + le32(0)),
    sub(73, le32(200000000 + 10) + le32(0) + le32(BUILDING_OUTSIDE) + le32(0) + le32(-7) + le32(-7))]
write("contest_169_grid_outside_battle", GRID_MESSAGES)
dispatch_seed("contest_169_grid_war_kind_5", [battle_start(5, 9605)] + with_cuts(GRID_MESSAGES))
write("contest_169_effects_outside_battle", EFFECT_MESSAGES)
dispatch_seed("contest_169_effects_war_kind_28", [battle_start(28)] + with_cuts(EFFECT_MESSAGES))
write("contest_169_fighters_outside_battle", FIGHTER_MESSAGES)
write("contest_169_counters_outside_battle", COUNTER_MESSAGES)
for war_kind in (11, 13):
    dispatch_seed("contest_169_fighters_war_kind_%d" % war_kind,
                  [battle_start(war_kind)] + with_cuts(FIGHTER_MESSAGES))
dispatch_seed("contest_169_counters_war_kind_14",
              [battle_start(14, 1736603)] + with_cuts(COUNTER_MESSAGES))
write("contest_169_unhandled", [sub(s, b"\x01\x02\x03\x04\x05") for s in
                                 (0, 11, 50, 61, 69, 74, 76, 79, 87, 89, 95, 96, 216, 255)])
