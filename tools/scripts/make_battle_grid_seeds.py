#!/usr/bin/env python3
"""Writes the seeds of fuzz/battle_grid.cpp (its input layout is described
there): an open field with a wall and two fighters that compute their reach,
search, walk and attack; war kind 4's scattered features and cells in play;
a headquarters battle with its own and enemy objects; a siege battle with
structures and structure fighters; war kind 19's free radius with the
light-foot jump; values at the ends of the integers; an aimed command's
range marks with pointer moves; formations laid, counted, used and cancelled;
arrays cast and taken back, with slots outside side A. Run from the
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

# --- The range marks, formations and arrays (selectors 34..51) ---------------------

COMMANDS = [0, 1, 2, 3, 4, 5, 6, 16, 17, 18, 19, 20, 27, 7, 170, 14]
FORMATIONS = [101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301]
ARTS = [1019, 1113, 2306, 2615, 1907, 1212, 3611, 2123, 2233, 3800, 2307, 4127, 4128, 4129, 4130, 0]
OWN_ID, FIRST_MAP_ID = 7, 1001


def fighter_slot(v):
    special = {-1: 250, 250: 251, 300: 252}
    if 0 <= v < 250:
        return u8(v)
    return u8(special[v]) if v in special else u8(253) + i32(v)


def formation_skill(v):
    if v in FORMATIONS:
        return u8(FORMATIONS.index(v))
    if v == 0:
        return u8(180)
    if v % 1000 == 1 and 200 <= v // 1000 < 250:
        return u8(v // 1000)
    return u8(250) + i32(v)


def art(v):
    return u8(ARTS.index(v)) if v in ARTS else u8(200) + u16(v)


def fighter_id(v):
    if v == OWN_ID:
        return u8(0)
    return u8(v - FIRST_MAP_ID + 1) if FIRST_MAP_ID <= v < FIRST_MAP_ID + 12 else u8(v)


def command_state(command, menu=0, arrived=1, acting=0, fallen=0, map_id=200):
    flags = arrived | acting << 1 | fallen << 2
    map_byte = map_id - 9600 if 9600 <= map_id <= 9603 else map_id
    return u8(34) + u8(COMMANDS.index(command)) + u8(menu) + u8(flags) + u8(map_byte)


def formation_fighter(slot, row, col, camp, facing, led=0, joined=0, fid=200, arrived=1, acting=0, fallen=0):
    flags = arrived | acting << 1 | fallen << 2
    return (u8(35) + fighter_slot(slot) + u8(flags) + u8(row) + u8(col) + u8(camp) + u8(facing)
            + formation_skill(led) + formation_skill(joined) + fighter_id(fid))


def fighter_art(slot, art_slot, value):
    return u8(36) + fighter_slot(slot) + u8(art_slot) + art(value)


def local_ranges(move, attack_range, area, light, shape):
    return u8(37) + u8(move) + u8(attack_range) + u8(area) + u8(light) + u8(shape)


def pointer_at(y, x):
    return u8(38) + u8(1) + u8(y + 2) + u8(x + 2)


def pointer_raw(x, y):
    return u8(38) + u8(0) + i16(x) + i16(y)


def mark(mode, slot=0):
    return u8(39) + (u8(mode) if 0 <= mode <= 9 else u8(250) + i32(mode)) + fighter_slot(slot)


def lay_formation(slot):
    return u8(40) + fighter_slot(slot)


def room():
    return u8(41)


def recount():
    return u8(42)


def cancel(slot):
    return u8(43) + fighter_slot(slot)


def clear_array(slot):
    return u8(44) + fighter_slot(slot)


def occupy(slot, kind):
    return u8(45) + fighter_slot(slot) + (u8(kind) if 0 <= kind <= 5 else u8(250) + i32(kind))


def array_state(slot, code, flags=0):
    if 412701 <= code <= 413001 and (code - 412701) % 100 == 0:
        code_bytes = u8((code - 412701) // 100)
    elif code == 0:
        code_bytes = u8(200)
    else:
        code_bytes = u8(250) + i32(code)
    return u8(46) + fighter_slot(slot) + code_bytes + u8(flags)


def own_art_and_button(art_slot, value, entry, entry_skill):
    return u8(47) + u8(art_slot) + art(value) + u8(entry) + u8(0) + art(entry_skill)


def formation_button():
    return u8(48)


def drop_own():
    return u8(49)


def apply_skill(value):
    return u8(50) + u8(0) + art(value)


def single_marks(y, x):
    return b"".join(u8(51) + u8(which) + coord(y) + coord(x) for which in range(4))


seeds["marks_aimed_command"] = (
    header(1, 60) + cells() + presences((30, 30, 1, 0), (33, 32, 2, 0), (27, 31, 1, 0))
    + fighters(fighter(False, 0, (30, 30), 1), fighter(True, 1, (33, 32), 2), fighter(False, 2, (27, 31), 1))
    + no_structures_or_objects()
    + reach(30, 30, 1, 13, 0) + attack(30, 30, 1, 13, 4)
    + command_state(3) + local_ranges(6, 13, 3, 4, 4) + pointer_at(33, 28) + mark(0) + mark(3)
    + pointer_at(26, 33) + mark(0) + mark(5) + local_ranges(6, 13, 3, 4, 9) + command_state(27) + mark(3)
    + command_state(1) + mark(1) + command_state(18) + mark(8) + command_state(2) + mark(2)
    + command_state(3, acting=1) + mark(3) + command_state(0) + mark(3) + command_state(3, menu=1) + mark(3)
    + mark(6) + mark(7) + mark(9) + pointer_raw(-32768, 32767) + mark(0)
    + single_marks(30, 31) + single_marks(250, 250) + single_marks(0, 0))

seeds["marks_safe_zone_war_kind"] = (
    header(5, 40) + cells() + presences((20, 20, 1, 0)) + fighters(fighter(False, 0, (20, 20), 1))
    + no_structures_or_objects()
    + reach(20, 20, 1, 13, 0) + attack(20, 20, 1, 8, 0) + command_state(3, map_id=9601) + local_ranges(4, 8, 2, 3, 5)
    + pointer_at(22, 22) + mark(0) + mark(3) + mark(5) + command_state(1) + mark(1) + command_state(18) + mark(8)
    + formation_fighter(0, 20, 20, 1, 6, led=190701, fid=OWN_ID) + lay_formation(0) + room())



def members(first_slot, row, col, first_id):
    """Four members of formation 223301 on the diagonal cells around (row, col)."""
    return b"".join(
        formation_fighter(first_slot + k, row + dy, col + dx, 1, 0, joined=223301, fid=first_id + k)
        + fighter_art(first_slot + k, 11, 2233) for k, (dy, dx) in enumerate([(-1, -1), (-1, 1), (1, -1), (1, 1)]))


seeds["formation_members"] = (
    header(1, 80) + cells() + presences() + fighters() + no_structures_or_objects()
    + formation_fighter(0, 40, 40, 1, 6, led=223301, joined=223301, fid=OWN_ID) + members(1, 40, 40, FIRST_MAP_ID)
    + own_art_and_button(10, 2233, 1, 2233) + own_art_and_button(11, 2233, 1, 2233)
    + lay_formation(0) + recount() + apply_skill(2233) + apply_skill(3800) + command_state(3) + recount()
    # A second formation of the camp: ten members for five cells each.
    + formation_fighter(20, 50, 40, 1, 2, led=223301, joined=223301, fid=FIRST_MAP_ID + 4)
    + fighter_art(20, 11, 2233) + members(21, 50, 40, FIRST_MAP_ID + 5) + lay_formation(20) + recount()
    + formation_fighter(10, 60, 60, 2, 0, led=190701, fid=FIRST_MAP_ID + 9) + lay_formation(10) + room()
    + formation_fighter(11, 61, 61, 2, 3, led=190701, fid=FIRST_MAP_ID + 10) + lay_formation(11) + room()
    + formation_fighter(12, 0, 0, 3, 255, led=101901) + lay_formation(12) + mark(4, 12)
    + cancel(0) + recount() + drop_own() + own_art_and_button(10, 1907, 1, 1907) + formation_button()
    + formation_button() + own_art_and_button(0, 3611, 16, 3611) + formation_button() + drop_own()
    + cancel(10) + cancel(-1) + cancel(250) + cancel(300) + cancel(-2147483648))

seeds["arrays_and_bad_slots"] = (
    header(1, 250) + cells() + presences() + fighters() + no_structures_or_objects()
    + formation_fighter(0, 10, 10, 1, 0, fid=OWN_ID) + formation_fighter(1, 0, 0, 1, 0)
    + formation_fighter(2, 250, 250, 2, 0) + formation_fighter(249, 1, 249, 2, 0)
    + b"".join(array_state(0, 412701 + 100 * (k - 1) if 1 <= k <= 4 else 0) + occupy(0, k) for k in range(6))
    + occupy(1, 3) + occupy(2, 1) + occupy(249, 4) + occupy(0, -2147483648) + occupy(0, 2147483647)
    + clear_array(0) + array_state(0, 412901) + clear_array(0) + clear_array(0) + array_state(1, 412901)
    + clear_array(1) + array_state(2, 412750) + clear_array(2) + array_state(249, 413001) + clear_array(249)
    + occupy(-1, 1) + occupy(250, 1) + occupy(300, 1) + clear_array(-1) + clear_array(250) + clear_array(300)
    + own_art_and_button(10, 4127, 1, 4127) + formation_button() + formation_button()
    + own_art_and_button(10, 4129, 1, 4129) + formation_button() + array_state(0, 0)
    + mark(123456, 300) + mark(4, -1) + mark(4, 250) + mark(4, 2147483647) + lay_formation(300)
    + apply_skill(65535) + fighter_art(300, 11, 2233) + formation_fighter(-1, 1, 1, 1, 0, led=101901))

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
