#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of message 183's pet trade sub-codes 27
(the trade opened), 28 (offered entries added or removed), 29 (the offered
money), 30 (the trade completed) and 31 (its status): whole trades on
either side, cut payloads, unknown statuses and operations, 351 entries
(a message carries at most 255 bytes, so they come in nine messages),
removals of entries never added, and every trade message while no trade
window exists. Run from the repository's top folder; the output is
committed."""
import os
import struct

OUT = "fuzz/seeds/stage_dispatch"
OWN = 5000      # the fuzz target's own character
OTHER = 10003


def message(payload):
    assert len(payload) <= 255
    return bytes([183, len(payload)]) + payload


def seed(name, payloads):
    # First byte 1: the game stage, raw opcodes.
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"\x01" + b"".join(message(p) for p in payloads))


def opened(owner, partner, kind=52011, sick=0, mood=80):
    return (bytes([27]) + struct.pack("<ii", owner, partner) + bytes([40]) + struct.pack("<i", 900) +
            bytes([50, 10, 20, 21, 22, 23, mood, sick, 3]) + struct.pack("<H", kind))


def entry(number, extra=0, key=200):
    return struct.pack("<HHBB", number, extra, key, 1)


def entries(player, operation, records):
    return bytes([28]) + struct.pack("<iB", player, operation) + b"".join(records)


def money(player, amount):
    return bytes([29]) + struct.pack("<iI", player, amount)


def status(code, player=None):
    return bytes([31, code]) + (struct.pack("<i", player) if player is not None else b"")


foods = [entry(54001), entry(54002)]
seed("pet_trade_partner", [opened(OTHER, OWN), entries(OWN, 1, foods), money(OWN, 300), status(1, OTHER),
                           status(1, OWN), status(3, OTHER), entries(OWN, 2, foods[:1]), entries(OTHER, 1, [entry(52011)]),
                           bytes([30]), bytes([10, 0, 1]) + struct.pack("<i", 700)])
seed("pet_trade_owner", [opened(OWN, OTHER, sick=1), entries(OWN, 1, [entry(52011, 0, 77)]), entries(OTHER, 1, foods),
                         money(OTHER, 0xFFFFFFFF), status(2, OTHER), entries(OTHER, 1, foods), status(0, OTHER),
                         bytes([15, 1])])
seed("pet_trade_cut", [opened(OTHER, OWN)[:12], opened(OTHER, OWN), entries(OTHER, 1, foods)[:5],
                       entries(OTHER, 1, foods) + entry(54003)[:4], money(OTHER, 300)[:6], status(1), status(3)[:4],
                       bytes([31]), bytes([27]), bytes([28]), bytes([29])])
seed("pet_trade_unknown", [opened(OTHER, OWN, kind=0, mood=255), entries(OTHER, 0, foods), entries(OTHER, 3, foods),
                           entries(OTHER, 255, foods), status(5, OTHER), status(255), status(4), bytes([30, 1, 2, 3])])
# 351 entries: the list's 350 and one more, nine messages of at most 40.
numbers = list(range(30001, 30001 + 351))
chunks = [numbers[i:i + 40] for i in range(0, len(numbers), 40)]
seed("pet_trade_351", [opened(OTHER, OWN)] + [entries(OTHER, 1, [entry(n, n % 7) for n in c]) for c in chunks] +
     [entries(OTHER, 2, [entry(30001, 1)]), entries(OTHER, 1, [entry(40000)]), status(0, OTHER)])
seed("pet_trade_never_added", [opened(OWN, OTHER), entries(OTHER, 2, [entry(n) for n in range(31001, 31041)]),
                               entries(OTHER, 1, foods), entries(OTHER, 2, foods + foods), bytes([30])])
seed("pet_trade_no_window", [entries(OTHER, 1, foods), entries(OTHER, 2, foods), money(OTHER, 300), bytes([30]),
                             status(0, OTHER), status(1, OTHER), status(2, OTHER), status(3, OTHER), status(4),
                             bytes([10, 0, 1]) + struct.pack("<i", 700), bytes([15, 2])])
