#!/usr/bin/env python3
"""Writes the seeds of fuzz/battle_map.cpp (its input layout is described
there): the sample listed map of the test kit (its five "rol" entries and
the sample battle area, tools/testkit/BattleMapSamples.cpp), a talk entry of
65 records, a scene entry and a war kind naming area index 12, the digit
rules of war kinds 4 and 9, the start-zone swap of war kind 11, the random
exits of start layout 2, an area held to 250 and a duel's area read as it
is. Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/battle_map"
SIDE = 21


def sample_cell(row, col):
    last = SIDE - 1
    if row <= 0 or col <= 0 or row >= last or col >= last:
        return bytes([0, 0, 0, 1])
    cell = [1, 0, 0, 1]
    if 6 <= row <= 14:
        if 2 <= col <= 4:
            cell[1] = 1
        if 16 <= col <= 18:
            cell[1] = 2
    if 9 <= row <= 11 and col in (1, last - 1):
        cell[2] = 1
    if (9 <= row <= 11 and col == 10) or (row, col) in ((5, 8), (15, 12)):
        cell[3] = 99
    return bytes(cell)


def sample_area_cells():
    return b"".join(sample_cell(r, c) for c in range(SIDE) for r in range(SIDE))


def placements(records):
    return b"".join(struct.pack("<BBhB3x", *r) for r in records)


def talk(records):
    return b"".join(struct.pack("<hi2x", *r) for r in records)


def scene(name, index):
    raw = name.encode()
    return bytes([len(raw)]) + raw.ljust(10, b"\0")[:10] + bytes([index])


SAMPLE_PLACEMENTS = [(7, 17, 20003, 1), (13, 17, 20004, 1), (10, 16, 20005, 2), (10, 18, 20002, 3), (0, 0, 0, 0)]
SAMPLE_TALK = [(-1, 60101), (20002, 60102), (-1, 60103), (0, 0)]


def sample_blocks():
    out = b""
    for i, p in enumerate(SAMPLE_PLACEMENTS[:-1]):
        out += bytes([1 + i % 2, 5, p[3]]) + bytes(29)
    return out


def sample_limits():
    defeat = bytearray(26)
    defeat[1] = 1
    defeat[17] = 2
    victory = bytearray(26)
    victory[0] = 1
    victory[2:4] = struct.pack("<H", 20002)
    return bytes(defeat + victory)


def seed(name, war_kind, map_id, layout, area_index, area_count, filled, side, edges, entries, cells):
    data = bytes([war_kind]) + struct.pack("<i", map_id) + bytes([layout, area_index, area_count, filled, side])
    data += struct.pack("<4h", *edges)
    for e in entries:
        data += struct.pack("<H", len(e)) + e
    data += cells
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


os.makedirs(OUT, exist_ok=True)
SAMPLE = [placements(SAMPLE_PLACEMENTS), talk(SAMPLE_TALK), scene("1101", 1), sample_blocks(), sample_limits()]
SAMPLE_EDGES = (860, 900, 1560, 1124)
NONE = [b"", b"", b"", b"", b""]
cells = sample_area_cells()
seed("sample_listed_map", 3, 21001, 0, 0, 2, 1, SIDE, SAMPLE_EDGES, SAMPLE, cells)
seed("talk_of_65_records", 3, 21001, 0, 0, 2, 1, SIDE, SAMPLE_EDGES,
     [SAMPLE[0], talk([(i + 1, 42200 + i) for i in range(65)]), SAMPLE[2], SAMPLE[3], SAMPLE[4]], cells)
seed("listed_area_index_12", 3, 21003, 0, 0, 2, 1, SIDE, SAMPLE_EDGES,
     [SAMPLE[0], SAMPLE[1], scene("1101", 12), SAMPLE[3], SAMPLE[4]], cells)
seed("scene_area_index_12", 1, 120312, 0, 12, 10, 9, SIDE, SAMPLE_EDGES, NONE, cells)
seed("war_kind_9_digits", 9, 12345, 0, 0, 1, 0, SIDE, SAMPLE_EDGES, NONE, cells)
seed("war_kind_4_layout_2", 4, 7215, 2, 0, 1, 0, SIDE, SAMPLE_EDGES, NONE, cells)
seed("war_kind_11_swap", 11, 960105, 0, 0, 1, 0, SIDE, SAMPLE_EDGES, NONE, cells)
seed("war_kind_1_layout_2", 1, 110100, 2, 0, 1, 0, SIDE, SAMPLE_EDGES, NONE, cells)
seed("duel_area", 6, 110100, 0, 0, 2, 0, SIDE, SAMPLE_EDGES, NONE, cells)
seed("area_held_to_250", 20, 110100, 0, 0, 1, 0, 255, (0, 0, 4000, 4100), NONE, cells)
seed("many_placements_past_150", 3, 21001, 0, 0, 2, 1, SIDE, SAMPLE_EDGES,
     [placements([(151 + i % 100, 140 + i % 20, 700 + i, i % 7) for i in range(300)]), b"", SAMPLE[2],
      bytes(range(256)) * 40, sample_limits()[:51]], cells)
