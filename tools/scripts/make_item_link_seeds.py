#!/usr/bin/env python3
"""Writes the seeds of the chat log fuzz target's link tables
(fuzz/seeds/chat_log) and the item card fuzz target's seeds
(fuzz/seeds/item_card). Run once by hand from the repository's top folder;
the output is committed.

chat_log reads its choices with FuzzedDataProvider: integers from the end
of the input (the fewest bytes that hold the range, the last byte highest),
the table's bytes from the front. A seed is one link-table step: the table,
then, from the end backwards, x (-20..820), y (-20..620), the step 3 and the
table's length (0..1276).

item_card reads its input from the front: item number, value word (16-bit
little-endian each), condition byte, x, y, price (32-bit little-endian
each), then records until the end: a kind byte (0 named weapon, 1 ancient
weapon, 2 boarding record, 3 item timer, 4 wound values, 5 role values,
6 windows) and its fixed bytes (see fuzz/item_card.cpp)."""
import os
import struct


def provider_int(value, span):
    """The bytes FuzzedDataProvider reads for `value` in a range of `span`,
    in file order: as many bytes as hold the span, read from the end with
    the first read the highest, so they lie lowest first."""
    n = 0
    while n < 8 and (span >> (8 * n)) > 0:
        n += 1
    return value.to_bytes(n, "little")


def chat_table_seed(table):
    # Reading order from the end: x, y, the step, the table's length; the
    # table itself from the front.
    x = provider_int(400 + 20, 840)
    y = provider_int(300 + 20, 640)
    step = provider_int(3, 15)
    length = provider_int(len(table), 1 + 255 * 5)
    return bytes(table) + length + step + y + x


def key(item, value=0, cond=0):
    return struct.pack("<HHB", item, value, cond)


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def chat_log_seeds():
    out = "fuzz/seeds/chat_log"
    write(out, "links_0", chat_table_seed(b"\x00"))
    write(out, "links_5", chat_table_seed(bytes([5]) + b"".join(key(1001 + i, i, i) for i in range(5))))
    write(out, "links_6", chat_table_seed(bytes([6]) + b"".join(key(1001 + i, i) for i in range(6))))
    write(out, "links_255", chat_table_seed(bytes([255]) + b"".join(key(i, i, i & 0xFF) for i in range(255))))
    write(out, "links_cut", chat_table_seed(bytes([3]) + key(1001) + b"\x02\x00"))
    write(out, "links_cut_255", chat_table_seed(bytes([255]) + key(1002, 1, 1) * 10))


def card(item, value=0, cond=0, price=-1, x=400, y=300, records=b""):
    return struct.pack("<HHBiii", item, value, cond, x, y, price) + records


def named(slot, serial, name_index, flags, k1, v1, k2, v2, dur, maxdur, base):
    return bytes([0, slot]) + struct.pack("<HBBBBBBhhh", serial, name_index, flags, k1, v1, k2, v2, dur, maxdur, base)


def ancient(slot, serial, flags, k1, v1, k2, v2, dur, maxdur, base):
    return bytes([1, slot]) + struct.pack("<HBBBBBhhh", serial, flags, k1, v1, k2, v2, dur, maxdur, base)


def boarding(slot, offset, days):
    return bytes([2, slot, offset]) + struct.pack("<i", days)


def timer(slot, start, duration, frozen):
    return bytes([3, slot]) + struct.pack("<Iib", start, duration, frozen)


def wound(damage, maximum, attribute, state):
    return bytes([4]) + struct.pack("<iiiB", damage, maximum, attribute, state)


def role(sex, literacy, trade, gm, poison, medicine, skill3607, skill3616):
    return bytes([5, sex]) + struct.pack("<HHBHHHH", literacy, trade, gm, poison, medicine, skill3607, skill3616)


def windows(mall, slot_machine):
    return bytes([6, mall, slot_machine])


def item_card_seeds():
    out = "fuzz/seeds/item_card"
    rows = {
        "08_slot_machine_stat": card(24035, 5, records=windows(0, 1)),
        "09_stat_bonus": card(20029, 21005, records=role(1, 0, 0, 1, 0, 0, 0, 0)),
        "10_poison_value": card(6214, 0),
        "11_antidote": card(6018, 0),
        "12_firearm": card(14901, (3 << 10) + (5 << 2), 10),
        "12_summon": card(23045, 0, 2),
        "12_summon_unset": card(23045, 0, 200),
        "12_house_deed": card(40840, 23015, 3),
        "13_ticket": card(38001, (10 << 11) | (3 << 8) | (1 << 3)),
        "13_ticket_reversed": card(38004, (2 << 11) | (11 << 3)),
        "14_courage": card(14910),
        "15_beast_food": card(8002, 0),
        "16_timer": card(37148, records=timer(0, 1000, 7200, 0) + timer(1, 0, 60, 1)),
        "18_wound": card(63026, records=wound(12, 40, 7, 3)),
        "19_class1": card(11178, (3 << 12) | (2 << 9) | (5 << 5) | (1 << 2) | 3, 232),
        "19_class2": card(11186, 300, 5, records=windows(1, 0)),
        "19_class4": card(61811, 3),
        "19_class6": card(22097, 7),
        "19_holy_beast": card(62011, 18396),
        "19_poison_coat": card(7003, (1 << 12) | (3 << 8) | (9 << 2), records=role(1, 0, 0, 0, 100, 0, 0, 0)),
        "20_weight": card(18031),
        "21_condition_one": card(56001, 0, 9),
        "22_uses": card(58514, 0, 3),
        "22_goods": card(7051, 0, 50),
        "22_condition": card(7002, 0, 80),
        "23_lottery": card(40322, (5 << 10) + (7 << 5) + 9),
        "23_match": card(40916, 1203),
        "23_treasure": card(41014, 0x1234),
        "conditions_boarding": card(37187, records=boarding(1, 2, 46000)),
        "conditions_skill_swap": card(7607, records=role(2, 30, 5, 0, 0, 0, 0, 1)),
        "named_weapon": card(15904, 77, records=named(2, 77, 4, 2, 15, 4, 16, 2, 1500, 2000, 300)),
        "ancient_weapon": card(18120, 9, records=ancient(30, 9, 1, 11, 3, 5, 1, 80, 100, 250) + windows(0, 1)),
        "anchor_far": card(18031, 0, 0, -1, -2**31, 2**31 - 1),
    }
    for name, data in rows.items():
        write(out, name, data)


if __name__ == "__main__":
    chat_log_seeds()
    item_card_seeds()
