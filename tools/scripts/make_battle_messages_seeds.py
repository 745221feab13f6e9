#!/usr/bin/env python3
"""Writes the seeds of the battle-message fuzz target
(fuzz/seeds/battle_messages). Run once by hand from the repository's top
folder; the output is committed.

The target reads its input as steps (see fuzz/battle_messages.cpp): an
opcode byte, a length byte and that many payload bytes. Its model has the
own character (id 7) in side-A slot 0, side-A fighters 1001..1003 in slots
1..3 and side-B fighters 100000000 + slot x 100000 + 40001 in slots 0..3.
A message unit adds its seeds below with `seed(name, step(opcode, payload),
...)`."""
import os
import struct

OWN_ID = 7
NPC_KIND = 40001
FOLDER = os.path.join("fuzz", "seeds", "battle_messages")


def le32(value):
    return struct.pack("<i", value)


def npc_id(slot):
    return 100000000 + slot * 100000 + NPC_KIND


def step(opcode, payload=b""):
    assert len(payload) < 256
    return bytes([opcode, len(payload)]) + payload


SEEDS = {}


def seed(name, *steps):
    SEEDS[name] = b"".join(steps)


# The send token and the battle area.
seed("198_token", step(198))
seed("210_sub0", step(210, bytes([0, 1, 2])))
seed("210_sub1", step(210, bytes([1, 32, 35])), step(210, bytes([1, 35, 32])))
seed("210_sub2", step(210, bytes([2, 10, 20, 249, 249, 7])))
seed("210_sub3", step(210, bytes([3, 5, 6, 1, 7, 8, 1, 5, 6, 0])))
seed("210_sub4", step(210, bytes([4]) + le32(11) + le32(12) + bytes([1, 2])))
seed("210_sub5", step(210, bytes([5]) + le32(1001) + le32(5000)), step(210, bytes([5]) + le32(OWN_ID)))
seed("210_sub6", step(210, bytes([6, 9, 9, 9])))
seed("210_cut", step(210), step(210, bytes([1, 32])))
seed("210_many_blocks", step(210, bytes([2]) + bytes(range(0, 250, 2)) * 2))
seed("253_flags", step(253, b"\x01\x02"))
seed("mixed", step(198), step(210, bytes([2, 0, 0])), step(253), step(218, b"\x00"))
# A fighter leaves: the own fighter (4 bytes: the battle ends; 6 bytes: it
# watches), a side-A mate, an NPC, nobody, a cut id.
seed("230_own4", step(230, le32(OWN_ID)))
seed("230_watch6", step(230, le32(OWN_ID) + b"\x00\x00"))
seed("230_others", step(230, le32(1002)), step(230, le32(npc_id(2))), step(230, le32(4711)), step(230, b"\x07\x00"))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(FOLDER, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
