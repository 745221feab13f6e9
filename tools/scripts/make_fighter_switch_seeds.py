#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the fighter switches and the held
items: the character marks (message 185 sub-code 29) of the own character,
another player and an absent one, with every mark 0-11, cut records and
negative ids; the fighters' status list (189 sub-code 20) with player and
computer ids, slots above 249, negative ids and values and a cut record;
the mode advance (190 sub-code 18) and the firearm and kite reports (190
sub-codes 22 and 23: whole, cut, the kite's one zero byte and a one-byte
payload that is not zero). Each list comes outside a battle and after a
battle start (message 209) of war kinds 1, 10 and 18. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

CART_AND_MENTOR, RESOURCE_AREA, COUPLE, BATTLE_START = 185, 189, 190, 209
OWN = 5000
OTHER = 10003
ABSENT = 77777
NPC_BASE = 100000000
NPC_STRIDE = 100000


def battle_start(war_kind, battle_id=127501):
    """The 24 bytes: scene, battle id, flag, two bytes, war kind, two bytes,
    battle number, value, event, word."""
    return message(BATTLE_START, le16(1101) + le32(battle_id) + bytes([0, 0, 0, war_kind, 0, 0]) +
                   le32(1101) + le32(0) + le16(0) + le16(0))


def marks(records, tail=b""):
    body = b"".join(le32(ident) + bytes([mark, value]) for ident, mark, value in records)
    return message(CART_AND_MENTOR, bytes([29]) + body + tail)


def status_list(records, tail=b""):
    body = b"".join(bytes([kind]) + le32(ident) + le32(value) for kind, ident, value in records)
    return message(RESOURCE_AREA, bytes([20]) + body + tail)


def piece(item, extra, key):
    return le16(item) + le16(extra) + bytes([key])


def couple(sub, body=b""):
    return message(COUPLE, bytes([sub]) + body)


def mark_messages():
    every = [(who, mark, value) for who in (OWN, OTHER) for mark in range(12) for value in (0, 1, 2)]
    return [
        marks(every[:40]),
        marks(every[40:]),
        marks([(ABSENT, 3, 1), (-1, 3, 1), (-OTHER, 4, 1), (OTHER, 255, 1)]),
        marks([(OTHER, 3, 1), (OWN, 10, 1)], tail=le32(OTHER) + bytes([5])),
        marks([], tail=bytes([1, 2, 3])),
    ]


def status_messages():
    npc = [NPC_BASE + slot * NPC_STRIDE + 7 for slot in (0, 3, 249, 250, 999)]
    return [
        status_list([(kind, ident, 100) for kind in (1, 2, 3, 4, 24, 255) for ident in (OWN, OTHER)]),
        status_list([(5, ident, 9) for ident in npc] + [(5, 2147483647, 1)]),
        status_list([(1, -OWN, 5), (2, OWN, -5), (3, -1, -1)], tail=bytes([24]) + le32(OWN)),
        status_list([], tail=bytes([1])),
    ]


def held_item_messages():
    gun, new_gun, kite, new_kite = 14902, 14903, 45307, 45308
    return [
        couple(18),
        couple(22, piece(gun, 1, 2) + piece(new_gun, 3, 4)),
        couple(22, piece(new_gun, 3, 4) + piece(0, 0, 0)),
        couple(22, piece(gun, 1, 2) + piece(new_gun, 3, 4)[:4]),
        couple(22),
        couple(23, piece(kite, 0, 200)),
        couple(23, piece(new_kite, 5, 6) + b"more"),
        couple(23, bytes([0])),
        couple(23, bytes([0])),
        couple(23, bytes([1])),
        couple(23, piece(kite, 0, 200)[:4]),
        couple(23),
    ]


def main():
    lists = mark_messages() + status_messages() + held_item_messages()
    dispatch_seed("fighter_switches_outside_battle", lists)
    for war_kind in (1, 10, 18):
        dispatch_seed("fighter_switches_war_kind_%d" % war_kind, [battle_start(war_kind)] + lists)


if __name__ == "__main__":
    main()
