#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the tournament prize order and hero
roles, contest messages (169): sub-code 7 (the prize order: no numbers, two
numbers, duplicates, more than eight numbers with an odd byte, the statuses
9 and 10, rows outside 1-3, a message cut before its status), 21 (the
hero-role choice: one named record, three, twelve records and a cut one, a
second message while the window is open), 22 (role updates, an unknown
id), 23 (a taken role inside and outside 1-36) and 24 (the rewrite: no
records, some, none at all). Run from the repository's top folder; the
output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

CONTEST = 169
OWN = 10001
PARTNER = 10003


def contest(sub, payload=b""):
    return message(CONTEST, bytes([sub]) + payload)


def prize(row, status, items):
    return contest(7, bytes([row, status]) + b"".join(le16(i) for i in items))


def records(pairs):
    return b"".join(le32(i) + bytes([r]) for i, r in pairs)


def main():
    dispatch_seed("prize_order_rows", [prize(2, 0, []), prize(1, 0, [18137, 12020]), prize(3, 1, [12169, 12169, 11172])])
    dispatch_seed("prize_order_many", [prize(1, 0, [12020, 11025, 12021, 14013, 1, 2, 3, 4, 5, 6]) + b"",
                                       contest(7, bytes([2, 0]) + le16(18135) + b"\x01")])
    dispatch_seed("prize_order_statuses", [prize(1, 9, [12020]), prize(1, 10, []), prize(0, 0, [12020]),
                                           prize(4, 0, []), prize(255, 3, [1]), contest(7, b"\x01"), contest(7)])
    dispatch_seed("hero_roles_individual", [contest(21, records([(OWN, 0), (0, 0)])),
                                            contest(21, records([(OWN, 35), (0, 0)])),
                                            contest(22, records([(OWN, 34)]))])
    dispatch_seed("hero_roles_team", [contest(21, records([(OWN, 0), (PARTNER, 3), (10004, 12)])),
                                      contest(22, records([(PARTNER, 5), (77, 9), (0, 1)])),
                                      contest(23, b"\x05"), contest(23, b"\x00"), contest(23, b"\x25"), contest(23)])
    dispatch_seed("hero_roles_oversized", [contest(21, records([(100 + i, i) for i in range(1, 13)]) + b"\x01\x02"),
                                           contest(22, records([(-1, 7), (105, 200)]) + b"\x09")])
    dispatch_seed("hero_roles_rewrite", [contest(24, b"\x00" + records([(OWN, 1), (PARTNER, 2)])), contest(24, b"\x07"),
                                         contest(24), contest(21, records([(OWN, 36), (PARTNER, 40)]))])


if __name__ == "__main__":
    main()
