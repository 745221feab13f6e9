#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the resource zones and advanced
skills (message 189): the radar reading (sub-code 1: results 1, 2, 3 and
unknown ones, odd levels and directions, a second reading while the radar
is open), the advanced-skill records (4: the test server's three, all
sixteen, none, and more than sixteen in a message longer than 254 bytes),
the work results (6: after the records they raise, for a kind without a
record, amount 0, extreme values) and the zone's worker list (9: names the
player list makes known first, up to four ids, more than four, none), each
whole, cut inside a field and over-long. A seed that cuts a message sends
whole ones around it, so the state before and after the dropped message is
reached too. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

RESOURCE_AREA = 189
READING, RECORDS, WORK_RESULT, WORKERS = 1, 4, 6, 9
PLAYER_LIST = 64

OWN = 5000  # the fuzz target's own character
LI, ZHAO, LIN = 10002, 10003, 10004
ZONE = 2101

LUMBERING, MINING, SWORD_CASTING = 1, 6, 8
SUN, MOON, STAR = 1, 2, 3
WORK_ITEM = 44201


def area(sub, fields=b""):
    return message(RESOURCE_AREA, bytes([sub]) + fields)


# --- Sub-code 1: result, then for result 1 level, direction and word zone.

def reading(level, direction, zone, result=1):
    return bytes([result, level, direction]) + le16(zone)


# --- Sub-code 4: records of grade, kind, word level, int32 experience.

def record(grade, kind, level, experience):
    return bytes([grade, kind]) + le16(level) + le32(experience)


SERVER_RECORDS = (record(SUN, LUMBERING, 30, 0) + record(SUN, MINING, 30, 0) +
                  record(SUN, SWORD_CASTING, 10, 0))
ALL_RECORDS = b"".join(record(1 + i % 3, 1 + i % 11, i * 7, i * 1000) for i in range(16))


# --- Sub-code 6: word item, amount, grade, kind, level, int32 experience.

def result(item, amount, grade, kind, level, experience):
    return le16(item) + bytes([amount, grade, kind, level]) + le32(experience)


# --- Sub-code 9: word zone, then int32 ids.

def workers(zone, *ids):
    return le16(zone) + b"".join(le32(i) for i in ids)


def gbk_counted(text):
    b = text.encode("gbk")
    return bytes([len(b)]) + b


def player(pid, name):
    # id, name, second name, look, battle look, sect, guild, party
    return le32(pid) + gbk_counted(name) + gbk_counted("") + bytes([1, 1]) + le16(0) + le16(0) + le16(0)


DIRECTORY = message(PLAYER_LIST, player(LI, "李逍遥") + player(ZHAO, "赵灵儿") + player(LIN, "林月如"))

# Sub-code 1.
dispatch_seed("resource_zone_readings", [
    area(READING, reading(3, 5, ZONE)),
    # A second reading while the radar is open renews it.
    area(READING, reading(0, 2, ZONE + 1)),
    area(READING, bytes([2])),
    area(READING, bytes([3])),
    area(READING, bytes([0])),
    area(READING, bytes([4])),
    # Levels above the weakest and directions outside 1..8.
    area(READING, reading(9, 0, 0xFFFF)),
    area(READING, reading(255, 9, 0)),
])
dispatch_seed("resource_zone_readings_cut", [
    area(READING, reading(3, 5, ZONE)[:4]),
    area(READING, reading(3, 5, ZONE)[:2]),
    area(READING),
    message(RESOURCE_AREA, b""),
    area(READING, reading(1, 7, ZONE)),
])
dispatch_seed("resource_zone_readings_long", [
    area(READING, reading(3, 5, ZONE) + b"\x01\x02\x03"),
    area(READING, bytes([2]) + reading(0, 1, ZONE)),
    area(READING, bytes([3]) + bytes(range(200))),
])

# Sub-code 4.
dispatch_seed("resource_zone_records", [
    area(RECORDS, SERVER_RECORDS),
    area(RECORDS, ALL_RECORDS),
    # None: every record empties.
    area(RECORDS),
    area(RECORDS, record(STAR, 11, 0xFFFF, -1) + record(0, 0, 0, 0) + record(255, 255, 100, 2147483647)),
])
dispatch_seed("resource_zone_records_cut", [
    area(RECORDS, SERVER_RECORDS),
    area(RECORDS, record(SUN, MINING, 30, 0)[:7]),
    area(RECORDS, SERVER_RECORDS + record(MOON, MINING, 1, 1)[:5]),
    area(RECORDS, record(MOON, LUMBERING, 40, 9)),
])
# Forty records: 321 bytes, the long length form; sixteen are kept.
dispatch_seed("resource_zone_records_long", [
    area(RECORDS, b"".join(record(1 + i % 3, 1 + i % 11, i, i) for i in range(40))),
])

# Sub-code 6, after the server's records.
dispatch_seed("resource_zone_work_results", [
    area(RECORDS, SERVER_RECORDS),
    area(WORK_RESULT, result(WORK_ITEM, 1, SUN, LUMBERING, 30, 15)),
    area(WORK_RESULT, result(WORK_ITEM, 1, SUN, LUMBERING, 31, 30)),
    # Nothing found: no item, the record still rises.
    area(WORK_RESULT, result(WORK_ITEM, 0, SUN, MINING, 30, 45)),
    # A kind and grade without a record: the item still comes.
    area(WORK_RESULT, result(WORK_ITEM, 2, STAR, 10, 1, 1)),
    area(WORK_RESULT, result(0, 255, 0, 0, 255, -2147483648)),
    area(WORK_RESULT, result(0xFFFF, 1, 255, 255, 0, 2147483647)),
])
dispatch_seed("resource_zone_work_results_cut", [
    area(RECORDS, SERVER_RECORDS),
    area(WORK_RESULT, result(WORK_ITEM, 1, SUN, LUMBERING, 30, 15)[:9]),
    area(WORK_RESULT, result(WORK_ITEM, 1, SUN, LUMBERING, 30, 15)[:3]),
    area(WORK_RESULT),
    area(WORK_RESULT, result(WORK_ITEM, 1, SUN, LUMBERING, 32, 60)),
])
dispatch_seed("resource_zone_work_results_long", [
    area(RECORDS, SERVER_RECORDS),
    area(WORK_RESULT, result(WORK_ITEM, 1, SUN, LUMBERING, 30, 15) + b"\x07\x08\x09\x0a"),
    area(WORK_RESULT, result(WORK_ITEM, 3, SUN, MINING, 30, 15) + result(WORK_ITEM, 1, SUN, MINING, 31, 30)),
])

# Sub-code 9, with the players' names known first.
dispatch_seed("resource_zone_workers", [
    DIRECTORY,
    area(WORKERS, workers(ZONE, LI, ZHAO, LIN, OWN)),
    # An id no player list named, and fewer ids.
    area(WORKERS, workers(ZONE, ZHAO, 77777)),
    area(WORKERS, workers(ZONE)),
    area(WORKERS, workers(0, 0, -1)),
])
dispatch_seed("resource_zone_workers_cut", [
    DIRECTORY,
    area(WORKERS, workers(ZONE, LI, ZHAO)[:8]),
    area(WORKERS, workers(ZONE)[:1]),
    area(WORKERS),
    area(WORKERS, workers(ZONE, LIN)),
])
# More than four ids fill four slots; seventy make a message longer than
# 254 bytes.
dispatch_seed("resource_zone_workers_long", [
    DIRECTORY,
    area(WORKERS, workers(ZONE, LI, ZHAO, LIN, OWN, 10005, 10006)),
    area(WORKERS, workers(ZONE, *[10000 + i for i in range(70)])),
])
