#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the cross-server battle windows and
the champion-king contest: the activity message (50) sub-codes 46-61, 65,
68 and 71 (whole and cut records, places 0 and 17, counts past the
payload), the own battle (47) before the place messages, and the contest
message (169) sub-codes 170-172, 175 and 176 (whole tables, teams 0 and
21, cut teams and prize entries). Run from the repository's top folder;
the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

ACTIVITY = 50
CONTEST = 169
OWN_ID = 10001


def activity(sub, payload=b""):
    return message(ACTIVITY, bytes([sub]) + payload)


def contest(sub, payload=b""):
    return message(CONTEST, bytes([sub]) + payload)


def field(text, capacity):
    data = text.encode("gbk")
    return (bytes([len(data)]) + data + bytes(capacity))[: capacity + 1]


def battle_record(creator, places):
    record = bytearray(153)
    record[1] = 12
    record[2:6] = le32(creator)
    record[6:22] = field("天下(一)", 15)
    record[22:39] = field("华山论剑", 16)
    record[39] = len(places)
    record[40] = 16
    for p, (player, camp, confirmed, closed) in places.items():
        at = 41 + 7 * (p - 1)
        record[at:at + 4] = le32(player)
        record[at + 4:at + 7] = bytes([camp, confirmed, closed])
    return bytes(record)


def list_record(creator, server, game, heads):
    return le32(creator) + field(server, 15) + field(game, 16) + bytes([heads, 16])


def rank_record(key, name, rank):
    return le32(key) + le16(0) + field("江湖", 15) + le32(rank) + field(name, 16) + le32(9) + le32(1) + bytes(8)


def team(password, members):
    return field(password, 8) + b"".join(field(members[m] if m < len(members) else "", 16) for m in range(10))


def place_message(sub, player, place, extra=b""):
    return activity(sub, le32(player) + bytes([place]) + extra)


def main():
    own_battle = activity(47, battle_record(OWN_ID, {1: (OWN_ID, 1, 0, 0), 2: (7002, 2, 1, 0), 5: (0, 1, 0, 1)}))
    created = activity(54, le32(OWN_ID) + bytes([1]) + "Arena".encode())
    dispatch_seed("cross_battle_list", [
        activity(57, le16(3) + list_record(7001, "天下(一)", "华山论剑", 3) + list_record(7002, "江湖风云录服务器", "以武会友", 1)
                 + list_record(7003, "群英", "群雄逐鹿", 16)),
        activity(57, le16(9) + list_record(7004, "a" * 20, "b" * 20, 1)),
        activity(57, le16(2) + list_record(7005, "x", "y", 1)[:20]),
        activity(65, le32(7001) + bytes([4, 16])), activity(65, le32(0) + bytes([1, 1])), activity(65, le32(7001)),
        activity(46, b"\x01"), activity(46, b"\x02"), activity(46, b"\x09"), activity(46),
        activity(55, le32(7002)), activity(55, le32(0)), activity(55)])
    dispatch_seed("cross_own_battle", [
        created, own_battle,
        place_message(48, 7003, 3), place_message(48, 7003, 0), place_message(48, 7003, 17),
        place_message(50, 7003, 3, b"\x02"), place_message(50, 7003, 17, b"\x02"),
        activity(51, bytes([5, 1])), activity(51, bytes([5, 2])), activity(51, bytes([0, 2])), activity(51, bytes([17, 1])),
        activity(53, b"\x02"), activity(53, b"\x0c"), activity(53),
        place_message(60, OWN_ID, 1), place_message(61, 7002, 2), place_message(60, OWN_ID, 17),
        place_message(52, 7003, 3), place_message(52, 7003, 0), place_message(49, 7002, 2),
        place_message(49, OWN_ID, 1), activity(55, le32(OWN_ID))])
    dispatch_seed("cross_own_battle_cut", [
        activity(47, battle_record(OWN_ID, {1: (OWN_ID, 1, 0, 0)})[:100]), created,
        activity(47, battle_record(OWN_ID, {1: (OWN_ID, 1, 0, 0)})), place_message(48, 7003, 3)[:5],
        activity(49, le32(7002)), activity(52), activity(55, le32(OWN_ID))])
    dispatch_seed("cross_records", [
        activity(56, le16(2) + le32(7001) + le32(3) + le32(4) + le32(5) + le16(7) + field("天下", 15)
                 + le32(OWN_ID) + le32(1) + le32(0) + le32(0) + le16(300) + field("a" * 30, 15)),
        activity(56, le16(5) + le32(7001) + bytes(10)),
        activity(58, le32(7001) + le32(1) + le32(2) + le16(3) + le32(7002) + le32(1)),
        activity(59, le16(3) + rank_record(1, "甲", 1) + rank_record(2, "乙", 0) + rank_record(3, "丙", 3)),
        activity(59, le16(250) + rank_record(1, "甲", 1)),
        activity(59, le16(200) + b"".join(rank_record(i, "侠%d" % i, i) for i in range(1, 201))),
        activity(68, le16(2) + rank_record(5, "甲", 1) + rank_record(6, "乙", 2)[:30]),
        activity(68, le16(0)), activity(68),
        activity(71, b"\x01"), activity(71, b"\x02"), activity(71, b"\x07"), activity(71)])
    teams = b"".join(team("abc" if t == 2 else "", ["队长%d" % t, "队员"] if t <= 3 else []) for t in range(1, 21))
    dispatch_seed("king_teams", [
        contest(170, teams), contest(171, bytes([4]) + team("", ["东方不败"] + ["m%d" % i for i in range(9)])),
        contest(171, bytes([0]) + team("", ["x"])), contest(171, bytes([21]) + team("", ["x"])),
        contest(171, bytes([3]) + team("", ["x"])[:50]), contest(172, b"\x02"), contest(172, b"\x00"),
        contest(172, b"\x15"), contest(172), contest(170, teams[:400]),
        contest(171, bytes([1]) + bytes([40]) + b"p" * 8 + bytes([60]) + b"q" * 16 + bytes(154))])
    dispatch_seed("king_prizes", [
        contest(175, b"".join(le16(1 + i % 5) + le16(i + 1) for i in range(25))), contest(175, le16(1) + le16(2) + b"\x03"),
        contest(175), contest(175, b"".join(le16(i + 1) + le16(1) for i in range(700))), contest(176), contest(176),
        contest(175, le16(0) + le16(0))])


if __name__ == "__main__":
    main()
