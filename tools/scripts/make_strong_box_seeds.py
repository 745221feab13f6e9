#!/usr/bin/env python3
"""Writes the seeds of the strong box, the porter and the storage boxes.

fuzz/seeds/stage_dispatch: message 185's strong-box rows (sub-codes 34 apply,
35 stored, 36 list, 37 fee, 38 withdrawn, 39 rent due, 40 deposit window),
each whole, cut inside a field and with a ragged tail, without their
windows and after the deposit window (40) and the list (36) opened them.

fuzz/seeds/storage_windows: the deposit, code, porter and storage-box
windows clicked and answered over filled bags (the step layout is
fuzz/storage_windows.cpp's). Run from the repository's top folder; the
output is committed."""
import os

from dispatch_seeds import dispatch_seed, le16, le32, message

FAMILY = 185
APPLY, STORED, LIST, FEE, WITHDRAWN, RENT, DEPOSIT = 34, 35, 36, 37, 38, 39, 40
HERB, ORE = 1077, 1001


def box(sub, fields=b""):
    return message(FAMILY, bytes([sub]) + fields)


def record(item, extra, key, count):
    return le16(item) + le16(extra) + bytes([key]) + le16(count)


RECORDS = record(HERB, 0, 200, 3) + record(ORE, 1, 5, 0) + record(ORE, 2, 7, 300)

dispatch_seed("strong_box_alone", [
    box(APPLY), box(STORED, le32(3000000) + RECORDS), box(FEE, le16(HERB) + le32(100)),
    box(WITHDRAWN, RECORDS), box(RENT, le32(10000))])
dispatch_seed("strong_box_windows", [
    box(APPLY), box(DEPOSIT), box(FEE, le16(HERB) + le32(100)), box(FEE, le16(ORE) + le32(0xFFFFFFFF)),
    box(LIST, RECORDS), box(WITHDRAWN, record(ORE, 2, 7, 2)), box(LIST, RECORDS), box(WITHDRAWN, RECORDS),
    box(DEPOSIT), box(RENT, le32(1))])
dispatch_seed("strong_box_cut", [
    box(STORED, b"\x01\x02"), box(STORED, le32(5) + RECORDS + b"\x01\x02\x03"), box(LIST, RECORDS[:-1]),
    box(FEE, le16(HERB)), box(DEPOSIT), box(FEE, le16(HERB) + b"\x01"), box(WITHDRAWN, b"\x01"),
    box(RENT, b"\x10")])
dispatch_seed("strong_box_long", [
    box(LIST, record(HERB, 0, 200, 1) * 30), box(DEPOSIT, b"\x00" * 40), box(APPLY, b"\xff" * 10)])

STORAGE = "fuzz/seeds/storage_windows"
os.makedirs(STORAGE, exist_ok=True)


def storage_seed(name, steps):
    with open(os.path.join(STORAGE, name), "wb") as f:
        f.write(b"".join(bytes(s) for s in steps))


def fill(*pieces):
    """Step 0: pieces of (pool item index, extra index, key index)."""
    out = [0, len(pieces)]
    for p in pieces:
        out += list(p)
    return out


HERB_IN_BAG3, WAIST_BAG, BAG1_CLOTH = 4, 6, 0
storage_seed("strong_box_deposit", [
    fill((HERB_IN_BAG3, 0, 1), (HERB_IN_BAG3, 0, 1), (HERB_IN_BAG3, 0, 2), (BAG1_CLOTH, 0, 3)),
    [2, 1, 0],                 # the deposit message opens the window
    [4, 0, 2],                 # bag 3
    [3, 0, 0, 0],              # a left click on the first cell
    [1, 3, 0, 4, 0, 100, 0],   # the fee reply (well formed)
    [5, 2],                    # yes
    [3, 0, 1, 1],              # a right click
    [1, 3, 0, 4, 0, 7, 0],
    [5, 3, 3],                 # the count 3
    [5, 2],
    [6, 0]])
storage_seed("porter", [
    fill(*[(BAG1_CLOTH, 0, 3)] * 30),
    [2, 0, 1],                 # the porter to the strong box
    [3, 0, 0, 0],
    [1, 3, 0, 0, 0, 1, 0],
    [5, 2],
    [9, 60], [9, 60],
    [6, 0]])
storage_seed("storage_box", [
    fill((HERB_IN_BAG3, 1, 1), (HERB_IN_BAG3, 1, 1), (HERB_IN_BAG3, 1, 2), (WAIST_BAG, 0, 0)),
    [2, 2, 1],                 # box 1's "2.存入"
    [4, 1, 2],
    [3, 1, 0, 1],              # a right click
    [5, 3, 2],
    [5, 2],
    [3, 1, 3, 0],
    [5, 2],
    [6, 1]])
storage_seed("code_window", [
    [2, 5, 0], [7, 4, 0x31, 0x32, 0x33, 0x34, 1],
    [1, 2, 0, 3, 4, 0, 0, 0, 200, 9, 0],
    [8, 1, 1], [5, 3, 2], [7, 0, 1],
    [8, 1, 0], [7, 10, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 1]])
storage_seed("noise", [[1, 1, 1, 30] + list(range(30)), [1, 0, 0], [1, 5, 1, 39] + [0xFF] * 39, [9, 255]])
