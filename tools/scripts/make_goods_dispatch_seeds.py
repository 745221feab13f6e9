#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the medicine box's lists (message
184, sub-codes 151 and 152: item id and count pairs, 16 bits each): the
full list, a later addition, a list whose last pair is cut, an empty list,
a list of 65 distinct items and one item more (the box has 65 slots), and
a count that overflows the slot's 16 bits. Run from the repository's top
folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, message

MISC = 184
FULL_LIST, ADDED = 151, 152
HERB, ROOT = 47005, 47006


def pairs(items):
    return b"".join(le16(item) + le16(count) for item, count in items)


def misc(sub, payload=b""):
    return message(MISC, bytes([sub]) + payload)


def main():
    dispatch_seed("medicine_box_lists", [misc(FULL_LIST, pairs([(HERB, 3), (ROOT, 1)])),
                                         misc(ADDED, pairs([(HERB, 2)]))])
    dispatch_seed("medicine_box_cut_pair", [misc(FULL_LIST, pairs([(HERB, 3)]) + le16(ROOT) + b"\x01")])
    dispatch_seed("medicine_box_empty", [misc(FULL_LIST), misc(ADDED)])
    dispatch_seed("medicine_box_overfull", [misc(FULL_LIST, pairs([(47001 + i, 1) for i in range(66)]))])
    dispatch_seed("medicine_box_count_overflow", [misc(ADDED, pairs([(HERB, 65535)])),
                                                  misc(ADDED, pairs([(HERB, 65535), (0, 9)]))])


if __name__ == "__main__":
    main()
