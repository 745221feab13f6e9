#!/usr/bin/env python3
"""Writes the seeds of fuzz/battle_ranges.cpp (its input layout is described
there): fighters of the shapes 0..12 with their attack and skill windows, a
structure fighter and a companion on side B, the zone war kinds with battle
objects (a negative and an oversized object count among them), special
cells, and values at the ends of the integers. Run from the repository's top
folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/battle_ranges"
SIDE = {1: 0, 2: 1, 4: 2, 3: 3, 0: 4, -1: 5}
KIND = {700: 0, 38179: 1, 50001: 2, 50002: 3, 50003: 4, 50004: 5, 50005: 6, 50000: 7}


def u8(v):
    return struct.pack("<B", v & 0xFF)


def u16(v):
    return struct.pack("<H", v & 0xFFFF)


def i32(v):
    return struct.pack("<i", v)


def coord(v):
    return u8(v + 2) if -2 <= v <= 252 else u8(255) + i32(v)


def side(v):
    return u8(SIDE[v]) if v in SIDE else u8(255) + i32(v)


def slot(v):
    return u8(v) if 0 <= v < 252 else u8(255) + i32(v)


def header(war, map_id=None, last=60, command=3, cursor=(20, 20), flags=0, cells=((0, 0),) * 3,
           gates=(-1, -1, -1, -1), anchor=(0, 0), counter=0, linked=0):
    wars = [5, 11, 12, 13, 15, 7]
    out = u8(wars.index(war)) if war in wars else u8(6) + u8(war)
    out += u8(2 * (map_id - 9601)) if map_id is not None and 9601 <= map_id <= 9613 else u8(1) + i32(map_id or 0)
    out += u8(last) + u8(command) + u8(cursor[0]) + u8(cursor[1]) + u8(flags)
    for r, c in cells:
        out += u8(r) + u8(c)
    out += b"".join(i32(g) for g in gates) + u16(anchor[0]) + u16(anchor[1]) + u8(counter) + u8(linked)
    return out


def fighter(side_b, index, attack, area, shape, kind, aim=(0, 0), cell=(20, 20), camp=1, tally=0, acting=0):
    out = u8(1 if side_b else 0) + u8(index) + u8(attack) + u8(area) + i32(shape)
    out += u8(KIND[kind]) if kind in KIND else u8(8) + i32(kind)
    return out + u8(aim[0]) + u8(aim[1]) + u8(cell[0]) + u8(cell[1]) + u8(camp) + u8(tally) + u8(acting)


def fighters(*fs):
    return u8(len(fs)) + b"".join(fs)


def obj(index, kind, row, col, rows=2, cols=2, team=2, sub=1, state=0, depth=0, in_use=1):
    return (u16(index) + u8(in_use) + u16(kind) + u16(sub) + u16(row) + u16(col) + u8(depth) + u8(0) + u8(state) +
            i32(100) + i32(rows) + i32(cols) + u8(team) + u8(0) + u8(0) + u8(0) + u8(0))


def objects(count, *os_):
    return i32(count) + u8(len(os_)) + b"".join(os_)


def cell(row, col, move=0, aim=0, area=0, item=0, in_play=1, cost=2):
    return u8(row) + u8(col) + u8(move) + u8(aim) + u8(area) + u16(item) + u8(in_play) + u8(cost)


def cells(*cs):
    return u8(len(cs)) + b"".join(cs)


# The calls; a fighter is expected on the side and slot named.
def attack_window(s, index, command):
    # Without a fighter the window's own cell comes first.
    around = coord(20) + coord(20) if s not in (1, 2, 4) else b""
    return u8(5) + side(s) + slot(index) + u16(command) + around + coord(0) + coord(0)


def skill_window(s, index, command, centre, aim):
    return u8(8) + side(s) + slot(index) + u16(command) + coord(centre[0]) + coord(centre[1]) + \
        coord(aim[0]) + coord(aim[1]) + coord(centre[0]) + coord(centre[1])


def attack_at(s, index, command, at, cell_):
    return u8(3) + side(s) + slot(index) + u16(command) + coord(at[0]) + coord(at[1]) + coord(cell_[0]) + \
        coord(cell_[1])


def hook(selector, *coords):
    return u8(selector) + b"".join(coord(c) for c in coords)


def seed(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


os.makedirs(OUT, exist_ok=True)

calls = b""
for command in (2, 3, 27, 4, 170, 270):
    calls += attack_window(1, 0, command) + skill_window(1, 0, command, (20, 20), (22, 21))
seed("shapes_side_a", header(5, 9606) + fighters(fighter(False, 0, 3, 1, 9, 700), fighter(False, 1, 4, 2, 6, 700)) +
     objects(0) + cells() + calls + attack_window(1, 1, 3) + skill_window(1, 1, 27, (20, 20), (20, 23)) +
     hook(9, 90) + hook(9, 88))

seed("structure_and_companion", header(11, 9601, command=2) +
     fighters(fighter(True, 3, 2, 1, 0, 50003, aim=(40, 40), cell=(38, 38), camp=2),
              fighter(True, 4, 2, 1, 1, 38179, cell=(30, 30), camp=2),
              fighter(True, 5, 3, 2, 8, 700, cell=(25, 25), camp=2)) +
     objects(3, obj(0, 45006, 41, 41), obj(1, 45023, 90, 10, team=1), obj(2, 44001, 30, 31)) +
     cells(cell(41, 41, aim=1, area=1), cell(92, 10, move=1)) +
     skill_window(2, 3, 2, (38, 38), (38, 38)) + skill_window(2, 4, 3, (30, 30), (30, 32)) +
     attack_window(2, 4, 3) + attack_window(2, 5, 27) + attack_window(4, 5, 3) +
     hook(11, 41, 41) + hook(13, 41, 41) + hook(10, 92, 10) + hook(12, 41, 41) + u8(17) + u8(16))

seed("objects_past_the_count", header(15, 9610, command=1, flags=0x0F, anchor=(50, 50), counter=1) +
     fighters(fighter(False, 0, 2, 0, 0, 700, cell=(52, 52), tally=1)) +
     objects(-5, obj(0, 45006, 50, 50), obj(1500, 45007, 250, 250, rows=-3, cols=1 << 30)) +
     cells(cell(51, 51, move=1, item=40421)) +
     u8(16) + u8(18) + u8(18) + hook(19, 51, 51) + hook(20, 51, 51) + u8(14) +
     hook(15, 50, 50) + i32(2) + hook(11, 50, 50))

seed("oversized_count", header(12, 9601, command=27) +
     fighters(fighter(False, 0, 6, 3, 12, 700)) +
     objects(5000, obj(7, 45025, 10, 10, rows=1, cols=1), obj(8, 45027, 300, 65535, rows=-1, cols=-1)) +
     cells(cell(10, 10, aim=1, area=1, item=40941), cell(250, 250, area=1, item=40941)) +
     hook(12, 10, 10) + hook(12, 250, 250) + hook(11, 10, 10) + u8(21) + u8(10) + u8(10) + u8(3) +
     hook(11, 10, 10) + hook(17) + skill_window(1, 0, 27, (10, 10), (12, 10)))

seed("integer_ends", header(13, 2 ** 31 - 1, last=250, gates=(0, -(2 ** 31), 2 ** 31 - 1, 249)) +
     fighters(fighter(True, 249, 255, 255, -(2 ** 31), 2 ** 31 - 1, camp=2),
              fighter(False, 0, 255, 255, 2 ** 31 - 1, 38179)) +
     objects(2 ** 31 - 1, obj(0, 65535, 65535, 65535, rows=2 ** 31 - 1, cols=-(2 ** 31))) +
     cells(cell(255, 255, move=1)) +
     attack_at(2, 249, 3, (2 ** 31 - 1, -(2 ** 31)), (-(2 ** 31), 2 ** 31 - 1)) +
     u8(0) + side(2 ** 31 - 1) + i32(-(2 ** 31)) + slot(-(2 ** 31)) +
     u8(1) + i32(2 ** 31 - 1) + coord(2 ** 31 - 1) + coord(-(2 ** 31)) + coord(0) + coord(0) +
     u8(2) + coord(-(2 ** 31)) + coord(0) + coord(2 ** 31 - 1) + coord(0) + coord(0) + coord(0) +
     hook(9, 2 ** 31 - 1) + hook(10, -(2 ** 31), -1) + hook(19, -1, 251))

seed("war_kind_7_items", header(7, -1, cells=((5, 5), (6, 6), (7, 7))) +
     fighters(fighter(False, 0, 1, 0, 7, 700, cell=(5, 5))) + objects(0) +
     cells(cell(5, 5, item=24025), cell(6, 6, item=24025)) +
     hook(19, 5, 5) + hook(20, 5, 5) + hook(19, 6, 6) + attack_window(1, 0, 3) + attack_window(3, 0, 3))
