#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the child's item answers (message
191, sub-codes 69-72: 69 and 70 whole 5-byte item records of item id and
extra, 16 bits each, and a key byte; 71 and 72 the child's id, one record
and the slot byte): the own child's record first (id 30005000, the own
character 5000's), then items put in and taken out with a cut record, a
piece equipped in every slot byte from 0 to 10 and taken off again, and a
foreign child's pieces. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, le16, message

CHILD = 191
OWN_CHILD = 30005000
RECORD_SIZE = 1777
SWORD, HAT, THREAD = 12990, 61001, 60003


def le32(value):
    return value.to_bytes(4, "little", signed=True)


def records(items):
    return b"".join(le16(item) + le16(extra) + bytes([key]) for item, extra, key in items)


def child(sub, payload=b""):
    return message(CHILD, bytes([sub]) + payload)


def own_record():
    record = bytearray(RECORD_SIZE)
    record[11:15] = le32(OWN_CHILD)
    return child(68, bytes(record))


def change(sub, child_id, item, slot):
    return child(sub, le32(child_id) + records([item]) + bytes([slot]))


def main():
    own = own_record()
    dispatch_seed("child_items_put_take", [own, child(69, records([(THREAD, 1, 200), (SWORD, 1, 200)])),
                                           child(70, records([(THREAD, 1, 200)]) + le16(SWORD) + b"\x01"),
                                           child(69), child(70)])
    dispatch_seed("child_items_equip", [own] + [change(71, OWN_CHILD, (SWORD, 1, 200), slot) for slot in range(11)]
                  + [change(72, OWN_CHILD, (SWORD, 1, 200), slot) for slot in range(11)])
    dispatch_seed("child_items_foreign", [own, change(71, OWN_CHILD + 7, (HAT, 2, 1), 1),
                                          change(72, OWN_CHILD + 7, (HAT, 2, 1), 3), child(71, le32(OWN_CHILD) + b"\x01"),
                                          child(72, b"\x01\x02")])


if __name__ == "__main__":
    main()
