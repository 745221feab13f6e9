#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the slot machines: the activity
message (50) sub-codes 96 (the machine opened and its refusals), 97 (a
prize spun to, the "not enough points" 0), 98 (the double's result), 99
(the purchase statuses), 112 (the online machine's cells: none, some, 22,
more with a partial record) and 113 (the online spin), and the number
lotto's (151) sub-code 42 (the lotto exchange's amounts). Each comes
without its window and, in a second seed, after the message that opens it
(96 status 1 before 97 and 98, 112 before 113, a first 42 before another).
A message cut before its fields is in each. Run from the repository's top
folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

ACTIVITY = 50
LOTTO = 151


def activity(sub, payload=b""):
    return message(ACTIVITY, bytes([sub]) + payload)


def lotto(sub, payload=b""):
    return message(LOTTO, bytes([sub]) + payload)


def opened(status):
    return activity(96, bytes([status]))


def prize(item):
    return activity(97, le16(item))


def double(result):
    return activity(98, le16(0) + bytes([result]))


def cells(records):
    return activity(112, b"".join(bytes([k]) + le16(i) + bytes([c]) for k, i, c in records))


def online_prize(key, item, count):
    return activity(113, bytes([key]) + le16(item) + bytes([count]))


def amounts(values):
    return lotto(42, b"".join(le32(v) for v in values))


def main():
    # The slot machine and its purchase answers.
    dispatch_seed("slots_machine_closed", [prize(34190), prize(0), double(1), double(0), activity(97, b"\x05"),
                                           activity(98, b"\x00\x00"), opened(2), opened(3), opened(4), opened(0),
                                           activity(96)])
    dispatch_seed("slots_machine_open", [opened(1), prize(58181), prize(34190), double(1), double(0), double(7),
                                         prize(0), opened(1), activity(97), activity(98), prize(65535)])
    dispatch_seed("slots_purchase_closed", [activity(99, bytes([s])) for s in (1, 2, 3, 4, 0, 9)] + [activity(99)])
    dispatch_seed("slots_purchase_open", [opened(1)] + [activity(99, bytes([s])) for s in (1, 2, 3, 4, 200)])
    # The online slot machine.
    dispatch_seed("slots_online_closed", [online_prize(1, 28170, 2), online_prize(0, 0, 0), activity(113, b"\x01\x02"),
                                          activity(113)])
    dispatch_seed("slots_online_cells", [cells([]), cells([(1, 28170, 1), (2, 45421, 5)]),
                                         cells([(k % 3, 28000 + k, k) for k in range(1, 23)]),
                                         activity(112, b"".join(bytes([k % 4]) + le16(30000 + k) + b"\x01"
                                                                for k in range(1, 30)) + b"\x02\x03"),
                                         activity(112, bytes([1, 2, 3, 4, 5, 6]))])
    dispatch_seed("slots_online_open", [cells([(k % 3, 28000 + k, k) for k in range(1, 23)]), online_prize(1, 28005, 5),
                                        online_prize(2, 9999, 1), online_prize(0, 28006, 6), activity(113, b"\x01"),
                                        cells([(1, 28170, 1)]), online_prize(1, 28170, 1)])
    # The lotto exchange.
    dispatch_seed("slots_lotto_closed", [amounts([10, 20, 30, 40]), lotto(42, le32(5) + le32(6)), lotto(42)])
    dispatch_seed("slots_lotto_open", [amounts([1, 2, 3, 4]), amounts([-1, 0, 2147483647, -2147483648]),
                                       amounts([0, 0, 0, 0]), lotto(42, le32(9) + b"\x01\x02")])


if __name__ == "__main__":
    main()
