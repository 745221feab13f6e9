#!/usr/bin/env python3
"""Writes the seeds of the activity_messages fuzz target
(fuzz/activity_messages.cpp): the sub-codes without a branch and of the
families not built yet; the fixed replies; the role values with whole and
cut bodies; the martial-art records whole and cut; the tournament pop-up's
answers (the next match, the best eight, the editions' results) with a
press on the pop-up; oversized lists of 86 and 109; the deletion notice and
its lines; the flashing pictures with a negative duration; the quiz
event's and the famous-sect war's messages with their windows closed,
then open, whole, cut and with camps, ids and slots out of range; the
cross-server tables, seats, chat, ranking, names and skills (seats,
servers, organisations, skill ids and records just outside their tables,
cut records, negative values) and the mall, slot-machine, poke and
treasure-box results; the event NPCs, the battle effects and the attribute
weapons with cut records, spots, kinds and entries just outside their
tables and negative values. Run from the repository's top folder; the
output is committed."""
import os
import struct

OUT = "fuzz/seeds/activity_messages"
OWN = 10001


def le16(v):
    return struct.pack("<H", v)


def le32(v):
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v)


def date(d):
    return struct.pack("<d", d)


def text(t):
    return bytes([len(t)]) + t


def any_message(sub, body=b""):
    # Step 0: the sub-code is 12 + the byte modulo 244.
    assert 12 <= sub <= 255 and len(body) < 256
    return bytes([0, sub - 12, len(body)]) + body


ROLE_SUBS = [24, 25, 26, 27, 28, 29, 42, 43, 44, 70, 71, 72, 78, 82, 86, 94, 100, 109, 110, 114, 117, 118, 121, 123]


def role_message(sub, body, cut=None):
    # Step 1: the index, the 16-bit length and the body, then the cut.
    head = bytes([1, ROLE_SUBS.index(sub)]) + le16(len(body)) + body
    return head + (bytes([1, cut]) if cut is not None else b"\x00")


def oversized(which, count, seed=0):
    return bytes([2, which]) + le16(count) + bytes([seed])


def deletion_line(line):
    return bytes([3, line])


def press(x, y):
    return bytes([4, x // 2, y // 2])


def frame(tenths):
    return bytes([5, tenths])


def records():
    return b"".join(bytes([i % 2]) + le16(100 + i) + le32(1000 * i) + le16(2000 + i) for i in range(50))


def seed(name, steps):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"".join(steps))


def main():
    os.makedirs(OUT, exist_ok=True)
    seed("no_branch", [any_message(s, b"\x01\x02\x03") for s in (30, 73, 76, 80, 89, 111, 122, 124, 126, 131, 255)])
    seed("families", [any_message(s, b"\x01\x00\x02\x00\x03\x00") for s in
                      (12, 13, 14, 18, 21, 22, 31, 33, 41, 45, 46, 47, 54, 57, 59, 62, 64, 68, 74, 79, 90, 93, 105, 125)])
    seed("fixed_replies", [role_message(s, b"") for s in (26, 27, 28, 29)] +
         [role_message(82, bytes([v])) for v in (2, 1, 0, 3)])
    seed("role_values", [role_message(25, le16(500)), role_message(42, b""), role_message(43, bytes([1, 2, 3, 4, 80])),
                         role_message(44, le16(250)), role_message(70, le16(50)), role_message(70, le16(51)),
                         role_message(71, b"\x01"), role_message(71, b"\x03"), role_message(71, b"\x02"),
                         role_message(121, b"\x02"), role_message(43, b"\x01\x02", 1)])
    seed("notices", [role_message(78, bytes([v])) for v in range(0, 8)] +
         [role_message(72, bytes([v])) for v in (1, 2, 3)] +
         [role_message(117, le16(1201)), role_message(118, le16(1201) + le32(-7)), role_message(118, le16(1), 2)])
    seed("skill_records", [role_message(24, records()), role_message(24, records()[::-1], 200),
                           role_message(24, records()[:449])])
    seed("tournament", [role_message(86, b"\x01" + date(46451.5) + "华山派".encode("gbk")),
                        frame(1), press(60, 45), press(100, 300),
                        role_message(86, b"\x02" + text(b"one") + text(b"two")), frame(2),
                        role_message(86, b"\x03" + le16(12) + le16(11) + text(b"first") + text(b"second")),
                        press(62, 84), frame(3), role_message(86, b"\x04"), press(20, 47),
                        role_message(86, b"\x05"), role_message(86, b"\x01" + date(float("nan")))])
    seed("oversized", [oversized(0, 3000, 5), oversized(1, 4000, 9), oversized(2, 5000, 1), frame(1)])
    seed("deletion", [role_message(123, date(0)), deletion_line(4), role_message(123, date(46389.75)),
                      deletion_line(1), deletion_line(4), role_message(123, date(1e300)), deletion_line(4)])
    seed("markers", [role_message(109, le32(OWN + 1) + b"\x04" + le32(OWN + 9) + b"\x05"),
                     role_message(110, le32(OWN + 2) + b"\x07"), role_message(109, le32(OWN + 1) + b"\x01\x02", 7)])
    own = le32(OWN)
    seed("flashes", [any_message(130, b"\x00"), any_message(130, b"\x01" + own + (le16(0) + le32(5)) * 3),
                     any_message(130, b"\x02" + own + le16(5) + le32(-1)),
                     any_message(130, b"\x04" + own + le16(5) + le32(1000)), frame(20)])
    question = b"\x0c" + text("第一题".encode("gbk")) + b"".join(text(a.encode("gbk")) for a in ("甲", "乙", "丙", "丁"))
    quiz_window = [any_message(12, question[1:]), frame(1)]
    quiz = [any_message(13, bytes([v])) for v in (1, 2, 3, 4)] + \
        [any_message(14, le16(3) + le16(1) + le32(9) + le32(0)), any_message(15, le32(12) + le32(500)),
         any_message(16, (le16(48015) + le16(0) + b"\x00\x02") * 2 + le16(48016)),
         any_message(17, b"\x01"), any_message(17, b"\x03" + le32(1500)), any_message(17, b"\x01" + le32(-5)),
         any_message(45, b"\x01"), any_message(45, b"\x02")]
    seed("quiz_closed", quiz + [frame(2)])
    seed("quiz_open", quiz_window + quiz + [frame(2)] + quiz_window + [any_message(12, b""),
                                                                          any_message(12, question[1:9]), frame(3)])
    slots = b"".join(bytes([n]) + le32(OWN + n) + bytes([n, 1, 0, n % 2]) for n in (1, 2, 3)) + \
        bytes([11]) + le32(5) + bytes([1, 1, 1, 0])
    member = lambda i, c: le32(i) + bytes([c])
    war = [any_message(34, b"\x01" + member(OWN + 1, 2)), any_message(34, b"\x01" + member(OWN, 3)),
           any_message(34, b"\x01" + member(OWN + 2, 4)), any_message(34, b"\x01" + member(-1, 1)),
           any_message(34, b"\x02"), any_message(35, le32(OWN + 1)), any_message(36, le16(1751)),
           any_message(36, le16(1750)), any_message(38, (le32(OWN + 1) + le16(3)) * 9 + le32(7)),
           any_message(39, le16(65535)), any_message(40, le32(OWN + 1)), any_message(41), any_message(46, b"\x01"),
           frame(12)]
    seed("war_closed", war + [any_message(37), any_message(32, b"\x02"), any_message(32, b"\x03")])
    seed("war_opener", [any_message(31, slots), frame(1), any_message(31, slots), any_message(32, b"\x01\x04" + le16(61)),
                        frame(5)] + war + [any_message(32, b"\x01\x04" + le16(61)), any_message(37), frame(1)])
    seed("war_joiner", [any_message(33, b"\x05" + le16(120) + member(OWN + 1, 1) + member(OWN + 2, 3) + member(9, 0)),
                        frame(3)] + war + [any_message(33, b"\x05" + le16(120)), any_message(37), frame(1),
                                           any_message(33, b"\x06" + le16(5) + le32(3)), frame(1)])

    event_npc_seeds()


def event_npc_seeds():
    # The event NPCs: spot records whole and cut, kinds of no record,
    # modes 0-3, a spot 1 (864, 768) of map 1000 and no spot; the city
    # NPCs with 59004 and 59011; practice spots 0, 1, 24 and 25; the
    # wandering spots 0, 24, 25 and 255; the notice on the region maps
    # with 16-bit overflows; the fights 0, 1, 24, 25; the training table
    # cut and whole; the hit-point block cut and whole.
    spot = lambda n, x, y, m: le32(n) + le16(x) + le16(y) + bytes([m])
    seed("event_npcs", [
        any_message(18, spot(59000, 864, 768, 1) + spot(59011, 912, 768, 1) + spot(59005, 864, 768, 1) +
                    spot(59024, 5, 5, 1) + spot(-1, 864, 768, 3) + spot(59000, 864, 768, 2)),
        any_message(18, spot(59001, 864, 768, 1)[:7]), frame(1),
        any_message(19, le32(59004) + le32(59010) + le32(-59005)), any_message(20, le32(59005) + le32(59011) + b"\x01"),
        any_message(21, b"\x01" + le16(5) + b"\x18" + le16(65535) + b"\x19" + le16(1)),
        any_message(21, b"\x00" + le16(1)), any_message(21, b"\x03" + b"\x01"),
        any_message(92, b"\x00"), any_message(92, b"\x18"), any_message(92, b"\x19"), any_message(92, b"\xff"),
        any_message(92, b""),
        any_message(90, le16(59000) + le16(5000) + le16(65535) + le16(65535)),
        any_message(90, le16(59000) + le16(4000) + le16(60000) + le16(60000)),
        any_message(90, le16(0) + le16(9352) + le16(1) + le16(2)), any_message(90, le16(59000) + le16(1000) + b"\x01"),
        any_message(22, b"\x00"), any_message(22, b"\x01"), any_message(22, b"\x18"), any_message(22, b"\x19"),
        any_message(23, (le16(1201) + le16(10) + le32(-1)) * 30), any_message(23, le16(1201) + le16(10) + b"\x01"),
        any_message(93, (le32(40000) + le32(-5)) * 10), any_message(93, b"\x01" * 79), frame(2)])
    # The battle effects (no battle: read and dropped), kinds 3 and 4,
    # amounts negative and cut.
    fighter = le32(OWN)
    seed("battle_effects", [
        any_message(79, fighter + b"\x03" + le16(65535) + le32(-1) + le16(1) + fighter + b"\x04" + b"\x00" * 8),
        any_message(79, fighter + b"\x01"), any_message(81, fighter + le32(-100)), any_message(81, fighter),
        any_message(84, fighter + fighter + le32(-7)), any_message(84, fighter + fighter),
        any_message(85, fighter + b"\x03\x02" + fighter + b"\x09\x01"), any_message(85, fighter + b"\x03"),
        any_message(87, fighter + b"\x05" + fighter), any_message(88, b"\x07"), any_message(88, b""),
        any_message(91, b"\x00"), any_message(91, b"\x01"), any_message(91, b"\x03"), any_message(91, b"\x04"),
        frame(1)])
    # The attribute weapons: whole and cut 24- and 25-byte records, more
    # than the slots hold, values with negative words and cut.
    named = lambda serial, owner: le16(serial) + le32(owner) + bytes([1, 0, 1, 3, 0, 0, 0, 5]) + le16(80) + \
        le16(100) + le16(65535) + le16(12) + le16(0)
    ancient = lambda serial, owner: le16(serial) + le32(owner) + le16(11180) + bytes([0, 1, 3, 0, 0, 0, 5]) + \
        le16(80) + le16(100) + le16(65535) + le16(12) + le16(0)
    seed("attribute_weapons", [
        any_message(74, named(501, OWN)), any_message(74, named(502, OWN)), any_message(74, named(503, OWN)),
        any_message(74, named(504, OWN)[:23]),
        any_message(75, le16(0) + named(501, OWN) + named(601, OWN + 1) + named(602, OWN + 2) + named(603, -1)),
        any_message(75, le16(0) + named(501, OWN)[:10]), any_message(75, b"\x01"),
        any_message(77, le16(65535) + le16(32768) + b"\x09"), any_message(77, le16(1) + le16(2)),
        any_message(83, le16(501)), any_message(83, b"\x01"),
        any_message(105, ancient(700, OWN)), any_message(105, ancient(701, OWN)[:24]),
        any_message(106, le16(0) + b"".join(ancient(710 + i, OWN) for i in range(9))),
        any_message(106, le16(0) + ancient(800, OWN + 1) + ancient(801, OWN + 1)[:3]),
        any_message(107, le16(5) + le16(65535) + b"\x07"), any_message(107, b"\x05"),
        any_message(108, le16(700)), any_message(108, b""), frame(1)])


def field(t, capacity):
    return bytes([len(t)]) + t + bytes(capacity - len(t))


def cross_server_and_lottery_seeds():
    creator = OWN + 1
    gbk = lambda t: t.encode("gbk")
    table = bytearray(153)
    table[2:6] = le32(creator)
    table[6:22] = field(gbk("天下"), 15)
    table[22:39] = field(gbk("华山论剑"), 16)
    table[39], table[40] = 1, 16
    table[41:45] = le32(creator)
    table[48:52] = le32(OWN)
    listed = lambda i: le32(i) + field(gbk("天下"), 15) + field(gbk("桌"), 16) + b"\x01\x10"
    table_list = lambda ids: le16(len(ids)) + b"".join(listed(i) for i in ids)
    seat = lambda sub, j: any_message(sub, le32(OWN + 2) + bytes([j]))
    own_table = [any_message(57, table_list([creator, OWN + 2])), any_message(47, bytes(table)), frame(1)]
    seats = [seat(48, 3), seat(48, 0), seat(48, 17), any_message(50, le32(0) + b"\x03\x05"),
             any_message(51, b"\x03\x02"), any_message(51, b"\x03\x01"), any_message(51, b"\x03\x03"),
             any_message(51, b"\x11\x02"), any_message(53, b"\x04"), any_message(60, le32(0) + b"\x03"),
             any_message(61, le32(0) + b"\x10"), seat(52, 3), seat(49, 3), seat(49, 16), any_message(48, le32(-1) + b"\x02")]
    seed("cross_tables_without_seat", seats + [any_message(57, table_list([5, 6, 7])), any_message(57, le16(3) + listed(9)),
                                               any_message(57, le16(0)), any_message(54, le32(creator) + b"\x01" + gbk("新桌")),
                                               any_message(54, le32(OWN) + b"\x02"), any_message(55, le32(0)),
                                               any_message(55, le32(5)), any_message(65, le32(6) + b"\x02\x08"),
                                               any_message(47, bytes(table)[:152])])
    seed("cross_tables_seated", own_table + seats + [any_message(47, bytes(table)), any_message(49, le32(OWN) + b"\x02"),
                                                     frame(1), any_message(47, bytes(table)), any_message(55, le32(creator)),
                                                     frame(1)])
    records = lambda n: le16(n) + b"".join(le32(OWN + i) + le32(i) + le32(-i) + le32(i * 2) + le16(i * 100) +
                                           field(gbk("远方"), 15) for i in range(n))
    seed("cross_characters", [any_message(56, records(3)), any_message(56, records(2)[:-5]), any_message(56, le16(0)),
                              any_message(58, (le32(OWN + 1) + le32(3) + le32(-4) + le16(5)) * 3 + le32(OWN))])
    rank = lambda i: le32(i) + le16(0) + field(gbk("服"), 15) + le32(i - 2) + field(gbk("侠"), 16) + le32(i) + le32(-i) + bytes(8)
    seed("cross_ranking", [any_message(59, le16(4) + b"".join(rank(i) for i in range(1, 5))),
                           any_message(59, le16(3) + rank(1) + rank(2)[:30]), any_message(59, le16(0)), frame(1),
                           any_message(68, le16(3) + rank(1) + rank(2)[:20]), any_message(68, le16(0)), frame(1)])
    chat = lambda who, channel: any_message(62, le32(who) + bytes([channel]) + gbk("你好"))
    seed("cross_chat", [chat(OWN, 2), chat(5, 2), chat(400, 4), chat(401, 1), chat(OWN + 1, 1), chat(OWN + 2, 4),
                        chat(OWN + 1, 0), chat(OWN + 1, 5), chat(-7, 2), any_message(62, le32(5))])
    names = lambda server, n: le16(server) + le16(0) + field(gbk("派"), 8) * n
    skill = lambda i: le16(i) + bytes(7) + field(gbk("自创"), 14)
    seed("cross_names_and_skills", [any_message(63, names(7, 20)), any_message(63, names(0, 1)), any_message(63, names(201, 1)),
                                    any_message(63, names(200, 3) + b"\x02"),
                                    any_message(64, le16(7) + le16(0) + skill(10000) + skill(10001) + skill(12400)),
                                    any_message(64, le16(7) + le16(0) + skill(12401) + skill(10002)),
                                    any_message(64, le16(0) + le16(0) + skill(10001)),
                                    any_message(64, le16(201) + le16(0) + skill(10001)),
                                    any_message(64, le16(9) + le16(0) + skill(65535) + skill(10001)[:10])])
    seed("cross_move", [any_message(66), any_message(69), any_message(67, le32(77) + text(b"127.0.0.1")), any_message(69)])
    cells = b"".join(bytes([1]) + le16(37000 + i) + bytes([1 + i % 3]) for i in range(30))
    seed("mall_and_slots", [any_message(95, bytes([v])) for v in (0, 1, 3, 8, 9, 255)] +
         [any_message(125, bytes([v])) for v in (0, 1, 2, 3)] + [any_message(99, bytes([v])) for v in (1, 2, 3, 4, 5)] +
         [any_message(96, bytes([v])) for v in (2, 3, 4, 1)] + [frame(1), any_message(97, le16(0)),
                                                                  any_message(97, le16(37001)), any_message(97, b"\x01"),
                                                                  any_message(98, le16(0) + b"\x01"), any_message(98, le16(0)),
                                                                  frame(40), any_message(112, cells[:40]),
                                                                  any_message(112, cells[:88] + cells[:4] + b"\x01\x02"),
                                                                  any_message(113, cells[:4]), any_message(113, b"\x01\x02"),
                                                                  frame(40)])
    grid = bytes((r * 3 + c) % 2 for r in range(10) for c in range(10))
    play = le32(-5)
    seed("poke_and_boxes", [any_message(102, b"\x00\x00" + play + b"\x03\x04\x01\x02\x03"),
                            any_message(101, le16(3) + play + grid), frame(1),
                            any_message(102, b"\x00\x00" + play + b"\x0b\x04\x01\x02\x03"),
                            any_message(102, b"\x00\x00" + play + b"\x00\x00\x01\x02\x03"),
                            any_message(103, b"\x00\x00" + play + b"\x02\x02\x04" + le16(37001) + b"\x05"),
                            any_message(103, b"\x00\x00" + play + b"\x0a\x0b\x02" + le16(0)),
                            any_message(103, b"\x00\x00" + play + b"\x01\x01\x05" + le16(1)),
                            any_message(103, b"\x00\x00" + le32(9) + b"\x01\x01\x02"), frame(1),
                            any_message(101, le16(3) + play + grid[:60]), any_message(104),
                            any_message(115, cells[:72]), any_message(115, cells[:10]), frame(2),
                            any_message(116, b"\x01" + le16(37001) + b"\x0a"), any_message(116, b"\x01" + le16(1) + b"\x42"),
                            any_message(116, b"\x01"), any_message(119), frame(30),
                            any_message(120, le16(4) + (le32(1) + le32(2) + le32(-3) + field(gbk("侠"), 16) +
                                                        field(gbk("服"), 12)) * 5 + b"\x01"),
                            any_message(120, le16(1)), frame(1)])


if __name__ == "__main__":
    main()
    cross_server_and_lottery_seeds()
