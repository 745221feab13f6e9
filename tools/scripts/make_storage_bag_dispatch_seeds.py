#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the storage bag's rows (message 184,
sub-codes 177-180: 5-byte item records of item id and extra, 16 bits each,
and a key byte; 180 one flag byte): the bag taken out first (so that the
role carries item 58276), then the contents, a contents list whose last
record is cut, more than the bag's 100 records, a store and a take-out
answer with the flag messages, and every row empty. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, message

MISC = 184
CONTENTS, STORED, TAKEN, FLAG = 177, 178, 179, 180
BAG, JADE, CHARM = 58276, 45991, 45992


def records(items):
    return b"".join(le16(item) + le16(extra) + bytes([key]) for item, extra, key in items)


def misc(sub, payload=b""):
    return message(MISC, bytes([sub]) + payload)


def main():
    bag = misc(TAKEN, records([(BAG, 1, 200)]))
    dispatch_seed("storage_bag_contents", [bag, misc(CONTENTS, records([(JADE, 1, 1), (JADE, 1, 2), (CHARM, 3, 150)]))])
    dispatch_seed("storage_bag_cut_record", [bag, misc(CONTENTS, records([(JADE, 1, 1), (JADE, 1, 2)]) + le16(CHARM) + b"\x03")])
    dispatch_seed("storage_bag_overfull", [bag, misc(CONTENTS, records([(JADE, i, i % 256) for i in range(101)]))])
    dispatch_seed("storage_bag_store_take", [bag, misc(TAKEN, records([(CHARM, 3, 150), (JADE, 1, 1)])),
                                             misc(STORED, records([(CHARM, 3, 150), (JADE, 1, 1)]) + b"\x01"),
                                             misc(TAKEN, records([(CHARM, 3, 150)])),
                                             misc(FLAG, b"\x01"), misc(FLAG, b"\x00"), misc(FLAG, b"\x02\x01")])
    dispatch_seed("storage_bag_empty", [misc(CONTENTS), misc(STORED), misc(TAKEN), misc(FLAG)])


if __name__ == "__main__":
    main()
