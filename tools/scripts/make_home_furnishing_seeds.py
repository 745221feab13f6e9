#!/usr/bin/env python3
"""Writes the seeds of the home-furnishing message (187): the stage_dispatch
seeds (a game input, each message its opcode byte, a length byte and the
payload) of sub-codes 1 (the start of editing with stock pairs and holding
triples, another player arranging, the refusal), 2 (both results), 3 (a
layout of five furnishings, every size kind, maps of both floors), 4 (a
storage's contents, 80 records), 5-8 (opening, contents up to 41 records,
storing and taking), 9 (a furnishing's permit list), 10-13 (permission
results), 14-19 (tax notices of known and unknown places) and 20 (the
check), with positions 0 and 121, category 23 and cut fields; and the home_layout seeds (the target's first byte, then
steps: see fuzz/home_layout.cpp)."""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DISPATCH = os.path.join(ROOT, "fuzz", "seeds", "stage_dispatch")
LAYOUT = os.path.join(ROOT, "fuzz", "seeds", "home_layout")
HOME = 23001
FIVE = bytes([1, 20, 22, 26, 23, 25, 73, 22, 20, 5, 18, 19, 77, 17, 20])


def le16(v):
    return struct.pack("<H", v)


def message(payload):
    return bytes([187, len(payload)]) + payload


def dispatch_seeds():
    layout = bytes([3, 1, 3]) + FIVE
    start = bytes([1]) + le16(HOME) + bytes([1, 2, 1]) + le16(2) + bytes([7]) + le16(1) + bytes([4, 18, 19])
    return {
        "home_furnishing_layout": message(layout),
        "home_furnishing_start": message(layout) + message(start),
        "home_furnishing_other_player": message(bytes([1]) + le16(HOME) + bytes([2]) + struct.pack("<i", 10002)),
        "home_furnishing_refused": message(bytes([1]) + le16(HOME) + bytes([3])),
        "home_furnishing_result": message(bytes([2, 1])) + message(bytes([2, 2])),
        "home_furnishing_storage": message(bytes([4]) + le16(HOME) + bytes([5]) + le16(3) + bytes([13]) + le16(1)),
        "home_furnishing_permits": message(layout) + message(bytes([9, 1, 0, 3]) + b"Lee" + bytes([3]) + b"Ann"),
        "home_furnishing_sizes": b"".join(message(bytes([3, k, 2]) + FIVE) for k in range(0, 23)),
        "home_furnishing_bad_fields": message(layout)
        + message(bytes([1]) + le16(HOME) + bytes([1, 1, 23]) + le16(1))
        + message(bytes([1]) + le16(HOME) + bytes([1, 0, 0, 1, 1]))
        + message(bytes([1]) + le16(HOME) + bytes([1, 0, 121, 1, 1]))
        + message(bytes([5, 0, 1])) + message(bytes([5, 121, 1])) + message(bytes([6, 0]))
        + message(bytes([7, 121])) + message(bytes([8, 0]) + le16(1) + le16(1) + bytes([1]))
        + message(bytes([9, 121, 0])) + message(bytes([10, 0, 0])) + message(bytes([4]) + le16(HOME) + bytes([5])),
        "home_furnishing_storage_use": message(layout)
        + message(bytes([5, 4, 1])) + message(bytes([6, 4]) + b"".join(le16(12000 + i) + le16(i) + bytes([i]) for i in range(41)))
        + message(bytes([5, 1, 1])) + message(bytes([6, 1]) + le16(12001) + le16(0) + bytes([3]))
        + message(bytes([7, 4])) + message(bytes([7, 4]) + le16(12001) + le16(0))
        + message(bytes([8, 4]) + le16(12001) + le16(0) + bytes([3])) + message(bytes([8, 1]) + le16(57001) + le16(0) + bytes([3]))
        + message(bytes([5, 2, 2]) + struct.pack("<i", 10002)) + message(bytes([5, 2, 3])) + message(bytes([5, 2, 1])),
        "home_furnishing_store_long": message(bytes([4]) + le16(HOME) + b"".join(bytes([1 + i % 22]) + le16(i) for i in range(80))),
        "home_furnishing_permit_results": message(layout)
        + message(bytes([10, 1, 0])) + message(bytes([10, 1, 0, 3]) + b"Lee" + bytes([3]) + b"Ann")
        + message(bytes([11, 1, 0, 3]) + b"Lee") + message(bytes([11, 1, 0, 9]) + b"Le")
        + b"".join(message(bytes([12, 0, r])) for r in range(4)) + message(bytes([13, 0])),
        "home_furnishing_tax": b"".join(message(bytes([c]) + le16(m) + bytes([7, 3]))
                                        for c in (14, 15, 16) for m in (21002, 22004, 23001))
        + b"".join(message(bytes([c]) + le16(m) + bytes([7])) for c in (17, 18, 19) for m in (21009, 22006, 100))
        + message(bytes([14]) + le16(21002)) + message(bytes([20])) + message(bytes([20, 1, 2])) + message(bytes([21, 1])),
    }


def layout_seeds():
    five = bytes([0, 1, 3, 5]) + FIVE
    start = bytes([1, 1, 1]) + le16(4) + bytes([1, 4, 18, 19])
    return {
        "place_and_undo": bytes([1]) + five + start + bytes([5, 1, 7, 1, 2, 21, 23, 7, 0]),
        "delete_move": bytes([1]) + five + start + bytes([3, 20, 22, 4, 23, 25, 2, 21, 23, 8, 1, 8, 0]),
        "upper_floor_stalls": bytes([0, 1, 1, 1, 5, 0]) + le16(3) + bytes([0, 5, 17, 2, 20, 20, 2, 21, 21]),
    }


def main():
    for folder, seeds in ((DISPATCH, dispatch_seeds()), (LAYOUT, layout_seeds())):
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"\x01" + data if folder == DISPATCH else data)


if __name__ == "__main__":
    main()
