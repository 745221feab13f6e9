#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the headquarters layout editor and
storage messages (180 sub-codes 5, 6, 7 and 9): the editor's opening with
stock entries (a whole list, an odd count cutting the last entry, none),
someone else editing (a known and an unknown id, a cut id), the layout
answers 1, 2 and another value, storage lists for the own and another map
with a cut entry, and the cabinet answers (allowed, refused, cut). Run
from the repository's top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, message

HEADQUARTERS = 180


def sub(code, body=b""):
    return message(HEADQUARTERS, bytes([code]) + body)


def stock(entries, tail=b""):
    return b"".join(struct.pack("<BH", k, n) for k, n in entries) + tail


dispatch_seed("hq_editor_open", [sub(5, b"\x01" + stock([(1, 60), (75, 3), (77, 4), (98, 9), (0, 1), (255, 2)])),
                                 sub(6, b"\x01"), sub(6, b"\x02"), sub(6, b"\x07")])
dispatch_seed("hq_editor_odd", [sub(5, b"\x01" + stock([(12, 5)], b"\x0d")), sub(5, b"\x01" + stock([], b"\x01\x02")),
                                sub(5, b"\x01")])
dispatch_seed("hq_editor_busy", [sub(5, b"\x02" + struct.pack("<I", 10001)), sub(5, b"\x02" + struct.pack("<I", 7)),
                                 sub(5, b"\x02\x01"), sub(5, b"")])
dispatch_seed("hq_storage", [sub(7, struct.pack("<H", 1001) + b"\0" * 4 + b"".join(struct.pack("<BHH", k, 9, 4) for k in (1, 12, 77, 96))),
                             sub(7, struct.pack("<H", 9606) + b"\0" * 4 + struct.pack("<BHH", 12, 1, 2) + b"\x05"),
                             sub(7, b"\x01")])
dispatch_seed("hq_box", [sub(9, b"\x00\x00"), sub(9, b"\x00\x00"), sub(9, b"\x00\x01"), sub(9, b"\x00")])
