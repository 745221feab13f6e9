#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the sea headquarters: opcode 194
sub-codes 1-6 (an equipment list, one whose count is above its records,
one of 1001 records, count 0, the depot values, every layout result, the
feeding values cut and whole, the contribution and the work levels) and
opcode 188 sub-codes 82-90 (shots of the headquarters and of equipment,
hits and misses, durability with the guards, destruction, ship lists, the
refused fort, the headquarters' hit and number, and cut records). Run from
the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

SEA_ZONE, LAND_AND_HOUSE = 194, 188


def record(kind, x, y, durability):
    return bytes([kind]) + le16(x) + le16(y) + le32(durability)


def equipment(records, count=None):
    n = len(records) if count is None else count
    return message(SEA_ZONE, b"\x01" + le16(n) + b"".join(records))


def sub(code, body=b""):
    return message(SEA_ZONE, bytes([code]) + body)


def war(code, body=b""):
    return message(LAND_AND_HOUSE, bytes([code]) + body)


gate = record(20, 5344, 5584, 10000)
tower = record(40, 7000, 3600, 3000)
dispatch_seed("sea_hq_list", [equipment([gate, record(20, 4816, 5584, 10000), tower, record(30, 6000, 4000, 5000)])])
dispatch_seed("sea_hq_list_cut", [equipment([gate, tower], count=5), equipment([gate])[:-3]])
dispatch_seed("sea_hq_list_1001", [equipment([record(30, i % 12000, i % 9000, i) for i in range(1001)])])
dispatch_seed("sea_hq_subcodes", [
    equipment([], count=0),
    sub(2, le16(49053) + b"\x07\x00\x09" + le16(3) + b"\x01"),
    sub(3, b"\x01"), sub(3, b"\x02" + le16(42) + b"\x00\x00"), sub(3, b"\x03"), sub(3, b"\x04"), sub(3, b""),
    sub(4, b"\x02" + le32(3750) + le32(9)), sub(4, b"\x02\x01"),
    sub(5, le32(-12)), sub(6, b"\x01\x03\x04\x02\x09\x01\x02"),
])
dispatch_seed("sea_hq_war", [
    equipment([gate, tower, record(30, 6000, 4000, 5000)]),
    war(82, le16(10000) + le16(7000) + le16(3500) + le16(2) + le16(7100) + le16(3300) + le16(9) + le16(1) + le16(1)),
    war(83, le16(2) + le16(100) + le16(100) + b"\x00" + le16(10000) + le16(1) + le16(1) + b"\x01" + le16(0)),
    war(84, le16(1) + le32(0) + le16(3) + le32(3999) + le16(2) + le32(-1)),
    war(84, le16(1001) + le32(5)), war(85, le16(2)), war(85, b"\x02"),
    war(86, le32(70001) + b"\x02" + le32(5)), war(87, b"\x01"), war(87, b"\x02"),
    war(88, le32(70001) + b"\x01" + le32(70001) + b"\x02"),
    war(89, le16(7400) + le16(3900)), war(89, b"\x01"), war(90, le32(123456)), war(90, b""),
])
