#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the activity message's sub-codes of no
family: one seed per sub-code (24, 25, 26-29, 42-44, 70-72, 78, 82, 86,
94, 100, 109, 110, 114, 117, 118, 121, 123 and 130), each with its whole
fields, its values outside the table and a message cut before its fields,
and one seed of the sub-codes without a branch. Run from the repository's
top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

ACTIVITY = 50
OWN = 10001


def activity(sub, payload=b""):
    return message(ACTIVITY, bytes([sub]) + payload)


def date(d):
    return struct.pack("<d", d)


def text(t):
    return bytes([len(t)]) + t


def records():
    return b"".join(bytes([i % 2]) + le16(100 + i) + le32(1000 * i) + le16(2000 + i) for i in range(50))


def main():
    seeds = {
        24: [activity(24, records()), activity(24, records()[:449]), activity(24)],
        25: [activity(25, le16(500)), activity(25, b"\x01")],
        26: [activity(26), activity(26, b"\x09")],
        27: [activity(27)],
        28: [activity(28)],
        29: [activity(29)],
        42: [activity(42)],
        43: [activity(43, bytes([1, 2, 3, 4, 80])), activity(43, b"\x01\x02")],
        44: [activity(44, le16(250)), activity(44, b"\x01")],
        70: [activity(70, le16(50)), activity(70, le16(51)), activity(70)],
        71: [activity(71, b"\x01"), activity(71, b"\x03"), activity(71, b"\x02"), activity(71)],
        72: [activity(72, bytes([v])) for v in (1, 2, 3, 4)] + [activity(72)],
        78: [activity(78, bytes([v])) for v in range(0, 8)] + [activity(78)],
        82: [activity(82, bytes([v])) for v in (1, 2, 0, 3)] + [activity(82)],
        86: [activity(86, b"\x00"), activity(86, b"\x01" + date(46451.5) + b"opponent"),
             activity(86, b"\x02" + text(b"one") + text(b"two")),
             activity(86, b"\x03" + le16(12) + le16(11) + text(b"first") + text(b"second")),
             activity(86, b"\x04"), activity(86, b"\x05"), activity(86, b"\x01" + date(float("inf"))),
             activity(86, b"\x02" + text(b"one") + b"\x09")],
        94: [activity(94, le16(11176) + b"\x01" + le16(500) + le16(10)), activity(94)],
        100: [activity(100, le16(12177) + le16(200)), activity(100)],
        109: [activity(109, le32(OWN) + b"\x04" + le32(OWN + 9) + b"\x05"), activity(109, le32(OWN) + b"\x01\x02")],
        110: [activity(110, le32(OWN) + b"\x07"), activity(110, le32(OWN))],
        114: [activity(114)],
        117: [activity(117, le16(1201)), activity(117, b"\x01")],
        118: [activity(118, le16(1201) + le32(-7)), activity(118, le16(1201) + le16(1))],
        121: [activity(121, b"\x02"), activity(121)],
        123: [activity(123, date(0)), activity(123, date(46389.75)), activity(123, date(float("nan"))),
              activity(123, date(1e300)), activity(123, b"\x00\x00")],
        130: [activity(130, b"\x00"), activity(130, b"\x01" + le32(OWN) + (le16(0) + le32(5)) * 3),
              activity(130, b"\x02" + le32(OWN) + le16(5) + le32(-1)),
              activity(130, b"\x04" + le32(OWN) + le16(5) + le32(1000)), activity(130, b"\x03" + le32(OWN))],
    }
    for sub, messages in seeds.items():
        dispatch_seed("activity_%d" % sub, messages)
    dispatch_seed("activity_no_branch", [activity(s, b"\x01\x02\x03") for s in
                                         (30, 73, 76, 80, 89, 111, 122, 124, 126, 129, 131, 200, 255)])


if __name__ == "__main__":
    main()
