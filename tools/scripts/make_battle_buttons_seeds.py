#!/usr/bin/env python3
"""Writes the seeds of fuzz/battle_buttons.cpp (its input layout is described
there): a new character with both default layouts, the character's own
layout, one copied from another character, default layouts of this or
another character, layouts of 34, 35 and 36 records and a part record, and
unplaced group and special buttons, in a few war kinds. Run from the
repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/battle_buttons"
OWN = 7
ABSENT = None


def layout(owner, records=35, zero=()):
    out = b""
    for i in range(records):
        x, y = (owner, 2000) if i == 0 else (1000 + i, 2000 + i)
        if i in zero:
            x = 0
        out += struct.pack("<ii", x, y)
    return out


def seed(name, war_kind, own, default, defined):
    data = bytes([war_kind])
    for part in (own, default, defined):
        if part is ABSENT:
            break  # this file and the ones after it are absent
        data += struct.pack("<H", len(part)) + part
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


os.makedirs(OUT, exist_ok=True)
group = (22, 23, 24, 25, 30, 31, 32, 33, 34)
seed("new_character", 2, b"", b"", b"")  # three empty files
seed("new_character_defaults", 2, b"", layout(0), layout(0))
seed("own_layout", 2, layout(OWN), layout(0), layout(0))
seed("copied_layout", 2, layout(4242), layout(0), layout(0, zero=group))
seed("negative_owner", 11, layout(-OWN), layout(0), layout(-1))
seed("default_of_this_character", 13, b"", layout(OWN), layout(0, 36))
seed("default_of_another", 15, b"", layout(99), layout(0, 34) + b"\x01\x02\x03")
seed("defined_36_records", 14, b"", layout(0), layout(0, 36))
seed("defined_part_record", 2, b"", layout(0), layout(0) + b"\x05")
seed("own_36_records", 2, layout(OWN, 36), layout(0), layout(0))
seed("own_short", 26, layout(OWN, 20) + b"\x01", layout(0), layout(0))
seed("group_unplaced", 2, b"", layout(0), layout(0, zero=group))
seed("group_at_owner", 2, b"", layout(0), layout(0)[:8] + b"".join(
    struct.pack("<ii", OWN if i in (22, 23, 24, 25) else 1000 + i, 5) for i in range(1, 35)))
seed("only_own_file", 2, layout(OWN), ABSENT, ABSENT)
seed("no_files", 5, ABSENT, ABSENT, ABSENT)
