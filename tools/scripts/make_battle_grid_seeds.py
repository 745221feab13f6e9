#!/usr/bin/env python3
"""Writes the seeds of fuzz/battle_grid.cpp (its input layout is described
there): an open field with a wall and two fighters that compute their reach,
search, walk and attack; war kind 4's scattered features and cells in play;
a headquarters battle with its own and enemy objects; a siege battle with
structures and structure fighters; war kind 19's free radius with the
light-foot jump; and values at the ends of the integers. Run from the
repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/battle_grid"


def u8(v):
    return struct.pack("<B", v & 0xFF)


def u16(v):
    return struct.pack("<H", v & 0xFFFF)


def i16(v):
    return struct.pack("<h", v)


def i32(v):
    return struct.pack("<i", v)


def coord(v):
    return u8(v + 2) if -2 <= v <= 252 else u8(255) + i32(v)


def side(v):
    return u8(v) if 0 <= v <= 3 else u8(255) + i32(v)


def slot(v):
    return u8(v) if 0 <= v < 252 else u8(255) + i32(v)


def header(war, last, layout=0, orientation=0, camps=2, seed=7, view=(0, 0), size=None, thinker=1):
    w = h = last * 16 if size is None else size
    return (u8(war) + u8(layout) + u8(orientation) + u8(last) + u8(camps) + i32(seed) + i16(view[0]) + i16(view[1])
            + i16(w) + i16(h) + u8(thinker))


def cells(*cs):
    out = u8(len(cs))
    for row, col, in_play, zone, cost, reach, attack, sx, sy in cs:
        out += u8(row) + u8(col) + u8(in_play) + u8(zone) + u8(cost) + u16(reach) + u16(attack) + u8(sx) + u8(sy)
    return out


def presences(*ps):
    return u8(len(ps)) + b"".join(u8(r) + u8(c) + u8(camp) + u8(shape) for r, c, camp, shape in ps)


def fighter(side_b, index, cell, camp, move=6, light=4, kind=700, path=(), count=0, step=0, draw=(0, 0),
            foot=(1, 1)):
    pts = list(path) + [(0, 0)] * (8 - len(path))
    out = u8(1 if side_b else 0) + u8(index) + u8(cell[0]) + u8(cell[1]) + u8(camp) + u8(move) + u8(light)
    out += u16(kind) + b"".join(u8(x) + u8(y) + u8(0) for y, x in pts) + u8(count) + u8(step)
    return out + i16(draw[0]) + i16(draw[1]) + u8(foot[0]) + u8(foot[1])


def fighters(*fs):
    return u8(len(fs)) + b"".join(fs)


def objects(count, *os_):
    out = i32(count) + u8(len(os_))
    for index, kind, row, col, state, health, rows, cols, team in os_:
        out += u16(index) + u8(1) + u16(kind) + u16(1) + u16(row) + u16(col) + u8(state) + i32(health)
        out += i32(rows) + i32(cols) + u8(team)
    return out


def structures(count, *ss):
    out = i32(count) + u8(len(ss))
    for index, kind_type, row, col, rows, cols, state, camp, kind in ss:
        out += u8(index) + u8(1) + u8(kind_type) + i32(row) + i32(col) + i32(rows) + i32(cols) + u8(state) + u8(camp)
        out += u16(kind)
    return out


def radius(v):
    return u8(v) if 0 <= v < 32 else u8(255) + i32(v)


def reach(y, x, camp, r, mode):
    return u8(4) + coord(y) + coord(x) + u8(camp) + radius(r) + u8(mode)


def attack(y, x, camp, r, shape, unit=False):
    return u8(6 if unit else 5) + coord(y) + coord(x) + u8(camp) + radius(r) + i32(shape)


def line(y, x, ty, tx, s=1):
    return u8(7) + coord(y) + coord(x) + coord(ty) + coord(tx) + side(s)


def search(s, index, y, x):
    return u8(8) + side(s) + slot(index) + coord(y) + coord(x)


def search_from(s, index, direction, y, x, ty, tx):
    return u8(9) + side(s) + slot(index) + u8(direction) + coord(y) + coord(x) + coord(ty) + coord(tx)


def walk(s, index, times=1):
    return (u8(10) + side(s) + slot(index)) * times


def clear_block(index):
    return u8(11) + slot(index)


def step(direction, y, x):
    return u8(12) + i32(direction) + coord(y) + coord(x)


def feature(kind, value, y, x):
    return u8(0) + u8(kind) + i32(value) + coord(y) + coord(x)


def in_play(y, x):
    return u8(2) + coord(y) + coord(x)


def no_structures_or_objects():
    return objects(0) + structures(0)


seeds = {}

wall = [(r, 33, 1, 0, 99, 0, 0, 0, 0) for r in range(27, 34)]
seeds["open_field"] = (
    header(1, 60) + cells(*wall) + presences((30, 30, 1, 0), (30, 36, 2, 0), (28, 31, 2, 3))
    + fighters(fighter(False, 0, (30, 30), 1), fighter(True, 3, (30, 36), 2, move=3))
    + no_structures_or_objects()
    + reach(30, 30, 1, 13, 0) + search(1, 0, 30, 36) + walk(1, 0, 6) + reach(30, 36, 2, 13, 0)
    + search(2, 3, 30, 30) + walk(2, 3, 4) + attack(30, 30, 1, 2, 7) + attack(30, 30, 1, 3, 3)
    + attack(30, 30, 1, 4, 0, unit=True) + line(30, 36, 30, 30) + line(5, 55, 55, 5) + clear_block(3)
    + b"".join(step(d, 30, 30) for d in range(8)) + step(-3, 0, 0) + step(4, 250, 250)
    + search_from(1, 0, 2, 30, 36, 30, 30) + search_from(2, 3, 5, 30, 36, 30, 30))

seeds["war4_features"] = (
    header(4, 40, layout=0, orientation=0) + cells((20, 20, 1, 1, 1, 0, 0, 0, 0)) + presences() + fighters()
    + no_structures_or_objects() + u8(1) + feature(1, 3, 20, 21) + feature(9, 2, 19, 22) + feature(0, 1, 5, 5)
    + feature(3, 1, 41, 41) + in_play(17, 17) + in_play(31, 5) + in_play(-2, 250))
seeds["war9_orientation1_layout2"] = (
    header(9, 40, layout=2, orientation=1) + cells() + presences() + fighters() + no_structures_or_objects()
    + u8(1) + in_play(31, 0) + reach(31, 31, 1, 13, 0))

seeds["headquarters_objects"] = (
    header(5, 120) + cells() + presences((20, 60, 1, 0), (93, 60, 2, 0))
    + fighters(fighter(False, 0, (20, 60), 1), fighter(True, 0, (93, 60), 2, kind=44003))
    + objects(4, (0, 45001, 21, 61, 0, 35, 1, 1, 1), (1, 45002, 92, 60, 0, 35, 2, 2, 2),
              (2, 46001, 22, 60, 0, 35, 1, 1, 2), (3, 41391, 60, 60, 0, 35, -5, 2000000000, 1))
    + structures(0) + attack(20, 60, 1, 2, 7) + attack(20, 60, 1, 3, 3) + u8(26) + coord(22) + coord(60) + i32(1)
    + u8(27) + u8(28) + i32(0) + u8(28) + i32(-1) + u8(25) + slot(0) + i32(0)
    + u8(29) + i32(5) + u16(41391) + u16(1) + u16(50) + u16(50) + u8(0) + i32(2) + i32(2) + u8(1) + u8(0)
    + u8(31) + i32(3) + u8(30) + i32(3) + u8(1))

seeds["siege_structures"] = (
    header(8, 80) + cells() + presences()
    + fighters(fighter(False, 0, (40, 40), 1), fighter(True, 0, (60, 60), 2, kind=50002, foot=(3, 9)),
               fighter(True, 3, (62, 62), 2, kind=50001))
    + objects(0)
    + structures(3, (0, 1, 30, 30, 3, 5, 0, 1, 0), (1, 2, 70, 70, 2, 2, 2, 2, 0), (2, 3, 250, 250, 100, 100, 0, 1, 0))
    + u8(13) + i32(0) + coord(30) + coord(30) + i32(5) + i32(3) + u8(14) + coord(29) + coord(28) + u8(15)
    + u8(16) + coord(30) + coord(30) + u8(17) + coord(70) + coord(70) + u8(18) + u8(19) + slot(0)
    + u8(20) + slot(0) + coord(30) + coord(30) + u8(21) + slot(0) + coord(60) + coord(60)
    + u8(22) + slot(3) + coord(62) + coord(62) + u8(23) + slot(0) + coord(59) + coord(55) + u8(24) + slot(0)
    + u8(13) + i32(-1) + coord(-2) + coord(252) + i32(-2147483648) + i32(2147483647))

seeds["war19_radius_and_light_foot"] = (
    header(19, 250, camps=7, view=(-300, 200), size=4000)
    + cells(*[(10 + i, 10, 1, 0, 30, 0, 0, 120, 250) for i in range(5)])
    + presences(*[(i * 9 % 250, i * 17 % 250, i % 3, i % 6) for i in range(20)])
    + fighters(fighter(False, 0, (125, 125), 1, move=255, light=255), fighter(True, 249, (0, 0), 2, move=255))
    + no_structures_or_objects()
    + reach(125, 125, 1, 2147483647, 0) + reach(125, 125, 1, -5, 1) + reach(0, 250, 2, 300, 0)
    + attack(125, 125, 1, 1000000000, 3) + attack(-2147483648, 2147483647, 1, 5, 3, unit=True)
    + line(0, 250, 0, 0) + line(250, 0, 0, 250) + search(1, 0, 250, 250) + walk(1, 0, 3) + clear_block(249)
    + search_from(2, 249, 4, 2147483647, -2147483648, 5, 5) + walk(-2147483648, 0) + walk(1, 2147483647)
    + step(2147483647, 0, 0) + step(-2147483648, 2147483647, -2147483648))

seeds["oversized_area"] = (
    header(1, 255, camps=7, view=(32767, -32768), size=-32768)
    + cells((250, 250, 1, 0, 1, 99, 99, 127, 128), (0, 0, 1, 2, 99, 65535, 65535, 0, 0))
    + presences((250, 250, 6, 0), (0, 0, 5, 5))
    + fighters(fighter(False, 0, (250, 250), 1, path=[(250, 250), (0, 0), (300 % 256, 7)], count=9, step=200))
    + no_structures_or_objects()
    + walk(1, 0, 2) + reach(250, 250, 1, 13, 0) + line(250, 250, 0, 0) + search(1, 0, 0, 0) + clear_block(0)
    + u8(3) + coord(250) + coord(250) + i32(-1) + u8(1))

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
