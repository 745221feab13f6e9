#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the jail (175 sub-codes 1-5), the
horses and the pet shark (172 sub-codes 2-53, the 74-byte shark record cut
at every length), the lottery letters and the number lotto (151 sub-codes
11-42) and the dissolution of an organisation (133); each also cut one
byte short. Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10003  # a scripted character of the map


def sub(opcode, code, body=b""):
    return message(opcode, bytes([code]) + body)


def write(name, msgs):
    dispatch_seed(name, msgs + cuts(msgs))


def jail_list(records):
    return sub(175, 1, b"\x00\x00" + b"".join(le32(i) + le32(t) for i, t in records))


write("horse_lotto_175", [
    jail_list([]), sub(175, 1, b"\x00\x00" + b"\x01" * 7), jail_list([(OWN_ID, 100), (OTHER_ID, 5)]),
    jail_list([(OTHER_ID, 5), (-1, 3), (OWN_ID, 1)]), jail_list([(OWN_ID, -2)]),
    sub(175, 2, b"\x00\x00" + le32(OTHER_ID) + b"\x01"), sub(175, 2, b"\x00\x00" + le32(424242) + b"\x03"),
    sub(175, 2, b"\x00\x00" + le32(OTHER_ID) + b"\x09"),
    sub(175, 3, le32(0) + b"\x01"), sub(175, 3, le32(0) + b"\x02"),
    sub(175, 4, le32(OTHER_ID)), sub(175, 5, le32(OWN_ID) + b"\x07\x03"), sub(175, 5, le32(OTHER_ID) + b"\x08\x01"),
    sub(175, 6, b"\x01"),
])

horse_block = bytes([5, 4]) + b"Swan" + bytes(6) + le16(900) + le32(1) + le16(2) + b"\x00\x09"
write("horse_lotto_172_horses", [
    sub(172, 2, le32(OTHER_ID) + b"Grey"), sub(172, 3, le32(OTHER_ID) + b"\x01"), sub(172, 3, le32(OTHER_ID) + b"\x02"),
    sub(172, 4, le16(3)), sub(172, 4, le16(0)), sub(172, 5, le32(OTHER_ID)),
    sub(172, 6, le32(OTHER_ID) + b"\x03Bay"), sub(172, 6, le32(OTHER_ID) + b"\x00"), sub(172, 6, le32(OTHER_ID) + b"\x09X"),
    sub(172, 7, le32(OTHER_ID) + b"\x02\x00\x00" + bytes(10) + le32(OTHER_ID) + b"\x01\x02\x0cABCDEFGHIJKL"),
    sub(172, 8), sub(172, 9, horse_block), sub(172, 9, bytes(22)), sub(172, 10, b"Old"),
    sub(172, 11, le32(OWN_ID) + le16(100) + le16(100) + le16(140) + le16(100) + le32(7)),
    sub(172, 11, le32(OTHER_ID) + le16(100) + le16(100) + le16(140) + le16(100)),
    sub(172, 12, b"\x1e"), sub(172, 13, b"\x04"),
])
shark = bytes([4]) + b"Fins" + bytes(12) + bytes(4) + b"\x01\x02\x03\x04" + b"\x14\x00" + le16(30) + b"\x05" + bytes(2) \
    + b"\x03\x02" + bytes(20) + bytes(8) + bytes(12)
assert len(shark) == 74
dispatch_seed("horse_lotto_172_shark_record", [sub(172, 14, shark[:n]) for n in range(75)])
write("horse_lotto_172_shark", [
    sub(172, 15, le16(12) + b"\x02\x06"), sub(172, 16, b"\x09"), sub(172, 17), sub(172, 18, b"\x14" + bytes(8)),
    sub(172, 19, le16(12) + b"\x04\x07"), sub(172, 20, b"a" * 15 + "大".encode("gbk") + b"b"), sub(172, 21),
    sub(172, 22, b"\x01\x02\x03\x04\x05"),
] + [sub(172, c, b"race") for c in (23, 24, 25, 26, 27, 29, 30, 34, 35, 28, 31, 32, 33, 36, 37, 38, 39, 40)] + [
    sub(172, 50, le32(9)), sub(172, 51, le32(OWN_ID) + le32(500)), sub(172, 51, le32(OTHER_ID) + le32(70)),
    sub(172, 52, le16(1) + le16(2) + le16(3)), sub(172, 53, le16(40304) + le16(1) + b"\x02"), sub(172, 54), sub(172, 0),
])

write("horse_lotto_151_letters", [
    sub(151, 11, b"\x01\x02\x00\x03\x05\x00"), sub(151, 12, b"\x01\x05"), sub(151, 12, b"\x01\x12"), sub(151, 12, b"\x01\x13"),
    sub(151, 12, b"\x02\x01"), sub(151, 14, b"\x01"), sub(151, 15, le32(OTHER_ID)), sub(151, 16, le32(OTHER_ID) + b"\x01"),
    sub(151, 16, le32(OTHER_ID) + b"\x02"), sub(151, 17, b"\x01\x02\x00\x17\x01\x00\x00\x05\x00\x03\x01\x00"),
    sub(151, 18), sub(151, 19, b"\x00"), sub(151, 19, b"\x03"), sub(151, 20, le32(OWN_ID)), sub(151, 22, le32(900)),
])
numbers = b"\x01\x05\x09\x0c\x10\x21"
write("horse_lotto_151_lotto", [
    sub(151, 31, le16(2) + le32(9000) + numbers), sub(151, 32, le16(2) + le32(8000) + le16(0) + numbers * 2 + b"\x01"),
    sub(151, 33, b"\x01" + le32(700)), sub(151, 34, b"\x02" + le32(700)), sub(151, 35, b"\x03" + le32(700)),
    sub(151, 36, le16(1) + le16(2) + b"groups"), sub(151, 37, b"\x01" + le16(15)), sub(151, 37, b"\x02" + le16(15)),
    sub(151, 37, b"\x03\x02\x21"), sub(151, 37, b"\x04" + le16(15) + numbers + b"\x07"),
    sub(151, 37, b"\x04" + le16(16) + numbers + b"\x07"), sub(151, 37, b"\x05\x01"),
    sub(151, 38, le16(4) + b"\x02" + le16(9) + b"list"),
    sub(151, 39, le16(7) + le32(0) + b"\x02" + bytes(39) + b"\x04" + bytes(39)),
    sub(151, 40, le16(12)), sub(151, 41, le16(5) + b"texts"), sub(151, 42, le32(1) + le32(2) + le32(3) + le32(4)),
])
write("horse_lotto_133", [
    message(133, le32(OWN_ID) + le16(7) + b"Guild"), message(133, le32(424242) + le16(99) + b""),
])
