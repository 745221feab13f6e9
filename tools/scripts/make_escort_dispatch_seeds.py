#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the escort agency's messages: the job
reward (72: money, worldliness, fame), the consignments waiting (73: per
record a counted sender name, item, extra, key) whole, long, empty, with a
name past the payload and a cut record; the consignment notice (74); the
items given (75: 5-byte records, also with a cut one); the job item (76:
item, extra, key, money); the job lists (77: kind and 32-bit pays) of every
kind; the status notices 14-22 of the consignments; and the windows'
messages in the order a visit brings them (73 then 77, 77 then 76, 73 then
75). Each also cut short. Run from the repository's top folder; the output
is committed."""
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

REWARD, WAITING, CONSIGNED, GIVEN, JOB_ITEM, JOB_LIST, STATUS = 72, 73, 74, 75, 76, 77, 26
JOB_ITEM_ID = 47001


def name(text):
    raw = text.encode("gbk")
    return bytes([len(raw)]) + raw


def waiting(records, tail=b""):
    body = b""
    for sender, item, extra, key in records:
        body += name(sender) + le16(item) + le16(extra) + bytes([key])
    return message(WAITING, body + tail)


def given(records, tail=b""):
    return message(GIVEN, b"".join(le16(i) + le16(e) + bytes([k]) for i, e, k in records) + tail)


def job_list(kind, pays):
    return message(JOB_LIST, bytes([kind]) + b"".join(le32(p) for p in pays))


def job_item(item, extra, key, money):
    return message(JOB_ITEM, le16(item) + le16(extra) + bytes([key]) + le32(money))


def reward(money, worldliness, fame):
    return message(REWARD, le32(money) + le32(worldliness) + le32(fame))


def consigned(consignor, flag, money):
    return message(CONSIGNED, le32(consignor) + le16(flag) + b"\x00\x00\x00" + le32(money))


def status(code, key=0, item=1001, extra=0, count=1):
    return message(STATUS, bytes([code, key]) + le16(item) + le16(extra) + bytes([count]))


def main():
    three = [("林月如", 1001, 0, 0), ("张三丰", 1002, 0, 0), ("李逍遥", 1077, 0, 0)]
    dispatch_seed("escort_waiting", [waiting(three)])
    dispatch_seed("escort_waiting_long", [waiting([("侠客%d" % i, 1001 + i % 3, i, i % 256) for i in range(300)])])
    dispatch_seed("escort_waiting_cut", [waiting([], b""), waiting(three[:1], b"\x09ab"),
                                         waiting(three[:1], b"\x02ab\x01"), message(WAITING, b"\xff")])
    dispatch_seed("escort_given", [given([(1001, 0, 0), (1002, 0, 0)]), given([], b"\x01\x02\x03"),
                                   given([(0, 0, 0), (65535, 65535, 255)])])
    dispatch_seed("escort_job_lists", [job_list(k, [1000, 1800, 0]) for k in (1, 2, 3, 4, 5, 6, 0, 7, 255)] +
                  [job_list(2, []), message(JOB_LIST, b""), message(JOB_LIST, b"\x02\x01\x02\x03"),
                   job_list(2, [-1, 2 ** 31 - 1] + [500] * 300)])
    dispatch_seed("escort_job_item", [job_item(JOB_ITEM_ID, 0, 0, 500), job_item(0, 65535, 255, 0),
                                      job_item(JOB_ITEM_ID, 0, 0, 500)[:-2], message(JOB_ITEM, b"")])
    dispatch_seed("escort_job_reward", [reward(800, 10, 1), reward(0, 2 ** 32 - 1, 2 ** 31),
                                        reward(1, 2, 3)[:-1], message(REWARD, b"")])
    dispatch_seed("escort_consigned", [consigned(10002, 1, 700), consigned(0, 0, 0), consigned(-1, 65535, 2 ** 32 - 1),
                                       consigned(10002, 1, 700)[:-3]])
    dispatch_seed("escort_status_codes", [status(c) for c in range(12, 23)] +
                  [status(14, 255, 65535, 65535, 255), message(STATUS, b"\x0e\x01"), message(STATUS, b"\x0e")])
    dispatch_seed("escort_visit_order", [waiting(three), job_list(2, [1000, 1800, 2600]), job_item(JOB_ITEM_ID, 0, 0, 500),
                                         waiting(three), given([(1001, 0, 0), (1002, 0, 0)]), status(16),
                                         job_list(6, [1000]), reward(900, 20, 2)])


if __name__ == "__main__":
    main()
