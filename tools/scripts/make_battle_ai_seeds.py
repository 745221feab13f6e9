#!/usr/bin/env python3
"""Writes the seeds of fuzz/battle_ai.cpp (its input layout is described
there): crowded battles in which side B thinks, the local player's
companion, fleeing horses, the object seekers of the headquarters battle,
the siege fighters with structures, the war-kind-14 maps with their guards
and pursuit pairs, the knock-out mode, the targets, classes, links and
counts outside their lists. The kind, map, state, hit-point and odd-slot
lists are read from the target's source, so the two cannot drift apart.
Run from the repository's top folder; the output is committed."""
import os
import re
import struct

SOURCE = "fuzz/battle_ai.cpp"
OUT = "fuzz/seeds/battle_ai"


def table(name):
    text = open(SOURCE, encoding="utf-8").read()
    body = re.search(r"\b" + name + r"\[\] = \{(.*?)\};", text, re.S).group(1)
    return [int(v) for v in re.findall(r"-?\d+", body)]


KINDS = table("kKinds")
MAPS = table("kMaps")
STATES = table("kBattleStates")
OBJECT_KINDS = table("kObjectKinds")
OWN_ID = 7
FIRST_NPC_ID = 100000000


def u8(v):
    return struct.pack("<B", v & 0xFF)


def u16(v):
    return struct.pack("<H", v & 0xFFFF)


def i32(v):
    return struct.pack("<i", v)


def count(v):
    return u8(v) if 0 <= v < 250 else u8(250) + i32(v)


def coord(v):
    return u8(v + 2) if -2 <= v <= 252 else u8(255) + i32(v)


def slot(v):
    if 0 <= v < 250:
        return u8(v)
    return {-1: u8(250), 250: u8(251), 300: u8(252)}.get(v, u8(253) + i32(v))


def kind(k):
    return u8(KINDS.index(k)) if k in KINDS else u8(250) + i32(k)


def war_map(m):
    return u8(MAPS.index(m)) if m in MAPS else u8(250) + i32(m)


def fighter_id(v, of_kind=700):
    if v == OWN_ID:
        return u8(0)
    if 1016 <= v < 1100:
        return u8(v - 1000)
    n = (v - FIRST_NPC_ID - of_kind % 100000) // 100000
    if 0 <= n < 100 and v == FIRST_NPC_ID + n * 100000 + of_kind % 100000:
        return u8(100 + n)
    if v == 0:
        return u8(200)
    return u8(250) + i32(v)


ODD_SLOTS = [250, 300, 499, 500, 1600, -2, -2**31, 2**31 - 1]


def link(v):
    if v == -1:
        return u8(0)
    if 0 <= v < 160:
        return u8(v + 80)
    if v in ODD_SLOTS:
        return u8(240 + ODD_SLOTS.index(v))
    return u8(248) + i32(v)


HIT_POINTS = [0, 1, 2, -1, -5, 100, 500, 5, 20, -2**31, 2**31 - 1, -2]


def hp(v):
    return u8(HIT_POINTS.index(v)) if v in HIT_POINTS else u8(240) + i32(v)


def target(v):
    if -1 <= v < 249:
        return u8(v + 1)
    marked = {500: 250, 1501: 251, -2: 252}
    if v in marked:
        return u8(marked[v])
    if 0 <= v <= 0xFFFF:
        return u8(253) + u16(v)
    return u8(254) + i32(v)


def npc_row(v):
    marked = {-1: 200, 10000: 210, 10001: 220, 65535: 230}
    if 0 <= v <= 5:
        return u8(v)
    return u8(marked[v]) if v in marked else u8(240) + i32(v)


def header(war=2, map_id=0, flags=1, knock_out=0, state=0, last=60, count_a=250, count_b=250, objects=0,
           structures=0, rally=(0, 0), random=b"\x01\x00\x02\x00\x05\x07\x00\x03", skills=(), skill_count=None,
           partners=(0, 0, 0, 0), role=(200, 200, 200, 200, 0)):
    out = u8(war) + war_map(map_id) + u8(flags) + u8(knock_out)
    out += u8(STATES.index(state)) if state in STATES else u8(240) + u16(state)
    out += u8(last) + u8(count_a) + u8(count_b) + count(objects) + count(structures) + u8(rally[0]) + u8(rally[1])
    out += u8(len(random)) + bytes(random)
    n = len(skills) if skill_count is None else skill_count
    out += u8(n)
    entries = n if n >= 200 else n % 17  # below 200 the count is taken modulo 17
    for s in skills[:min(entries, 16)]:
        out += u16(s) if 0 <= s < 0xFFFF else u16(0xFFFF) + i32(s)
    out += b"".join(kind(k) for k in partners)
    out += b"".join(u16(v) for v in role)
    return out


def npc_rows(*rows):
    """Each row: (reach, weapon class, attribute, (poison, attack, hidden), ((skill, level) x 3))."""
    out = u8(len(rows))
    for reach, weapon, attribute, weights, skills in rows:
        out += i32(reach) + u8(weapon) + u16(attribute) + b"".join(u16(w) for w in weights)
        out += b"".join(u16(s) + u16(level) for s, level in skills)
    return out


PLAIN_ROW = (5000, 1, 10, (0, 5, 0), ((0, 0), (0, 0), (0, 0)))
SKILLED_ROW = (20000, 2, 40, (1, 9, 2), ((1019, 150), (1113, 170), (0, 0)))
HEALER_ROW = (9999, 0, 31, (7, 2, 3), ((3611, 130), (2123, 180), (1212, 200)))


def terrain(*cells):
    return u8(len(cells)) + b"".join(u8(r) + u8(c) + u8(p) + u8(cost) + u8(exit) for r, c, p, cost, exit in cells)


def crowd(a=0, b=0, layout=0):
    return u8(a) + u8(b) + u8(layout)


def fighter(side_b, index, k=700, fid=None, owner=0, owner_slot=-1, companion_slot=-1, camp=2, hit=100,
            most=100, cell=(20, 20), mode=0, row=1, block=None, copy_block=True, tgt=-1, cls=0, gauge=35,
            acting=0, shape=0, move=3, flee=(0, 0), follow=0, power=1, placement_value=0, facing=0, size=0,
            in_use=1, fallen=0, arrived=1, hidden=0, no_follow=0, ai_off=0, status_mark=0, fleeing=0, escaped=0,
            tally=0, silenced=0, rest_block=0, confused=0, stopped=0, damaged=0, war_mode=0):
    if fid is None:
        fid = FIRST_NPC_ID + index * 100000 + k % 100000 if side_b else 1000 + index
    flags1 = in_use | fallen << 1 | arrived << 2 | hidden << 3 | no_follow << 4 | (0x60 if ai_off else 0)
    flags1 |= status_mark << 6 | fleeing << 7
    flags2 = escaped | tally << 1 | silenced << 2 | rest_block << 3 | confused << 4 | stopped << 5
    flags2 |= damaged << 6 | war_mode << 7
    out = u8(0x80 if side_b else 0) + u8(index) + u8(flags1) + u8(flags2)
    out += kind(k) + fighter_id(fid, k) + fighter_id(owner) + link(owner_slot) + link(companion_slot)
    out += u8(camp) + hp(hit) + hp(most) + u8(cell[0]) + u8(cell[1]) + u8(mode) + npc_row(row)
    if block is None:
        out += u8(0)
    else:
        out += u8(1 | (2 if copy_block else 0)) + bytes(block)
    out += target(tgt) + u8(cls) + u8(0 if gauge == 35 else gauge) + u8(acting)
    out += u8(shape) if 0 <= shape < 250 else u8(250) + i32(shape)
    out += u8(move) + coord(flee[0]) + coord(flee[1]) + u8(follow) + u8(power + 128) + u8(placement_value)
    out += u8(facing) + u8(size)
    return out


def fighters(*fs):
    return u8(len(fs)) + b"".join(fs)


def objects(objs=(), structs=()):
    out = u8(len(objs))
    for index, in_use, k, state, row, col, team, durability in objs:
        out += u8(index) if index < 240 else u8(240) + u16(index)
        out += u8(in_use) + u8(OBJECT_KINDS.index(k)) if k in OBJECT_KINDS else u8(in_use) + u8(200) + u16(k)
        out += u8(state) + u8(row) + u8(col) + u8(team) + i32(durability)
    out += u8(len(structs))
    for index, in_use, k, row, col, state, team in structs:
        out += u8(index) + u8(in_use) + kind(k) + coord(row) + coord(col) + u8(state) + u8(team)
    return out


# Steps.
def think(s):
    return u8(0) + slot(s)


SIDE_B_STEP = u8(1)


def choose(s):
    return u8(2) + slot(s)


def choose_object(s):
    return u8(3) + slot(s)


def act(s, tgt, distance=0):
    return u8(4) + slot(s) + coord(distance) + target(tgt)


def wander(s):
    return u8(5) + slot(s)


def rest(s):
    return u8(6) + slot(s)


def gates(s):
    return u8(7) + slot(s)


def link_companion(s):
    return u8(8) + slot(s)


def sync_companion(i):
    return u8(9) + slot(i)


def place_owner(s):
    return u8(10) + slot(s)


def follow_companion(s):
    return u8(11) + slot(s)


CANCEL_AUTO = u8(12)


def begin_flee(s, row=0, col=0):
    return u8(13) + slot(s) + coord(row) + coord(col)


def check_flee(s):
    return u8(14) + slot(s)


def retreat(s):
    return u8(15) + slot(s)


def init_ai(s):
    return u8(16) + slot(s)


def poke_hp(side_b, s, v):
    return u8(17) + u8(0x80 if side_b else 0) + u8(s) + hp(v)


def poke_target(side_b, s, v):
    return u8(17) + u8((0x80 if side_b else 0) | 4) + u8(s) + target(v)


def poke_fallen(side_b, s):
    return u8(17) + u8((0x80 if side_b else 0) | 3) + u8(s)


def poke_ready(side_b, s):
    return u8(17) + u8((0x80 if side_b else 0) | 7) + u8(s)


def rebuild(recount=False):
    return u8(18) + u8(1 if recount else 0)


REFILL = u8(19)


def seeds():
    yield "open_field_crowd", (
        header(war=2, last=120, count_a=40, count_b=40)
        + npc_rows(PLAIN_ROW, SKILLED_ROW) + terrain((30, 31, 1, 99, 0), (31, 30, 0, 1, 0))
        + crowd(40, 40, 0x21) + fighters() + objects()
        + SIDE_B_STEP + REFILL + SIDE_B_STEP + think(0) + think(5) + choose(7) + act(8, 3) + wander(9)
        + REFILL + SIDE_B_STEP)
    yield "skilled_npcs_skill_moves", (
        header(war=2, last=80, count_a=12, count_b=12, random=bytes(range(0, 64, 3)))
        + npc_rows(SKILLED_ROW, SKILLED_ROW, HEALER_ROW, PLAIN_ROW) + terrain()
        + crowd(12, 12, 0x00)
        + fighters(*(fighter(True, s, row=1 + s % 4, cell=(1 + s % 3, s), block=[20, 1, 6, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100])
                     for s in range(6)))
        + objects()
        + think(0) + think(1) + think(2) + think(3) + think(4) + think(5) + REFILL + SIDE_B_STEP)
    yield "companion_of_the_local_player", (
        header(war=2, flags=0x03, last=60, count_a=3, count_b=3, skills=(1019, 1113, 3611),
               role=(10, 200, 150, 200, 1002))
        + npc_rows(PLAIN_ROW, SKILLED_ROW) + terrain() + crowd(3, 2, 0x02)
        + fighters(fighter(True, 2, k=38179, owner=OWN_ID, camp=1, cell=(10, 10), row=2, power=5),
                   fighter(False, 0, k=OWN_ID, fid=OWN_ID, camp=1, hit=500, most=500, cell=(10, 10),
                           confused=1))
        + objects()
        + link_companion(2) + think(2) + rest(2) + gates(2) + act(2, 4, 1) + wander(2) + sync_companion(0)
        + follow_companion(2) + CANCEL_AUTO + place_owner(2) + think(2))
    yield "companion_not_thinker_low_owner", (
        header(war=11, flags=0x02, last=60, count_a=2, count_b=2, skill_count=200, skills=(1019,) * 16)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(2, 1, 0)
        + fighters(fighter(True, 1, k=38179, owner=OWN_ID, owner_slot=300, camp=1, cell=(12, 12)),
                   fighter(False, 0, k=OWN_ID, fid=OWN_ID, camp=1, hit=1, most=500, companion_slot=1))
        + objects()
        + think(1) + poke_hp(False, 0, 500) + think(1) + act(1, 0) + rest(1) + place_owner(1) + CANCEL_AUTO)
    yield "fleeing_horses", (
        header(war=2, last=40, count_a=2, count_b=4)
        + npc_rows(PLAIN_ROW) + terrain((0, 20, 1, 1, 1), (40, 20, 1, 1, 1))
        + crowd(2, 0, 0)
        + fighters(fighter(True, 0, k=40116, cell=(3, 20), fleeing=1, flee=(0, 20)),
                   fighter(True, 1, k=40117, owner=1001, cell=(38, 20), fleeing=1, flee=(40, 20)),
                   fighter(True, 2, k=40122, cell=(0, 20), fleeing=1, flee=(300, -3)),
                   fighter(True, 3, k=60393, hit=20, most=100, cell=(20, 20)))
        + objects()
        + begin_flee(0, 5, 5) + think(0) + check_flee(2) + check_flee(1) + think(1) + SIDE_B_STEP
        + retreat(3) + think(3) + poke_hp(True, 3, 21) + retreat(3))
    yield "headquarters_object_seekers", (
        header(war=5, map_id=9606, last=200, count_a=4, count_b=4, objects=6, rally=(120, 60))
        + npc_rows(PLAIN_ROW) + terrain() + crowd(4, 0, 0)
        + fighters(fighter(True, 0, k=44001, camp=3, cell=(100, 50)),
                   fighter(True, 1, k=44008, camp=3, cell=(150, 60), tgt=2, cls=3),
                   fighter(True, 2, k=47001, camp=2, cell=(90, 60)),
                   fighter(True, 3, k=44005, camp=2, cell=(95, 62)))
        + objects(objs=((0, 1, 45019, 0, 104, 50, 1, 100), (1, 1, 46001, 0, 101, 50, 1, 5),
                        (2, 1, 45025, 2, 150, 61, 1, 0), (5, 1, 45025, 0, 160, 70, 1, 9),
                        (1400, 1, 45019, 0, 100, 100, 1, 1)))
        + think(0) + choose_object(1) + think(1) + think(2) + think(3) + SIDE_B_STEP + wander(0))
    yield "siege_structures", (
        header(war=8, map_id=990200, last=120, count_a=3, count_b=5, structures=4)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(3, 0, 0)
        + fighters(*(fighter(True, s, k=50001 + s, cell=(60, 20 + 6 * s)) for s in range(5)))
        + objects(structs=((0, 1, 700, 70, 30, 0, 1), (1, 1, 700, 300, -5, 1, 1), (2, 1, 700, 64, 40, 2, 1),
                           (255, 1, 700, 60, 60, 0, 1)))
        + think(0) + think(1) + think(2) + act(3, 1) + think(4) + SIDE_B_STEP)
    yield "war14_guards_1713400", (
        header(war=14, map_id=1713400, last=100, count_a=3, count_b=6, knock_out=1)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(3, 0, 0)
        + fighters(fighter(True, 0, k=60725, camp=2, cell=(50, 50), move=4),
                   fighter(True, 1, k=60735, camp=2, cell=(52, 50)),
                   fighter(True, 2, k=60730, camp=1, cell=(40, 40)),
                   fighter(True, 3, k=60734, camp=2, cell=(3, 50), move=6, hit=1),
                   fighter(True, 4, k=60738, camp=2, cell=(55, 55), tgt=499, cls=2))
        + objects()
        + think(0) + think(1) + act(1, 5) + think(3) + wander(3) + gates(1) + gates(0) + think(4))
    yield "war14_pursuit_pairs", (
        header(war=14, map_id=127501, last=80, count_a=1, count_b=4)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(1, 0, 0)
        + fighters(fighter(True, 0, k=58189, cell=(10, 10)), fighter(True, 1, k=58191, cell=(20, 10)),
                   fighter(True, 2, k=58192, camp=3, cell=(30, 10)), fighter(True, 3, k=58190, camp=1, cell=(40, 10)))
        + objects()
        + think(0) + think(1) + think(2) + act(0, 2) + choose(1))
    yield "war14_ladder_and_partner_maps", (
        header(war=14, map_id=380200, last=80, count_a=4, count_b=3, partners=(700, 58143, 0, 60991))
        + npc_rows(PLAIN_ROW) + terrain() + crowd(4, 0, 0)
        + fighters(fighter(False, 1, k=56963, camp=1, placement_value=3, cell=(10, 12)),
                   fighter(False, 2, k=1002, camp=1, placement_value=9, cell=(11, 12)),
                   fighter(True, 0, k=60720, camp=2, cell=(12, 12)),
                   fighter(True, 1, k=60723, camp=3, cell=(13, 12)),
                   fighter(True, 2, k=58153, camp=2, cell=(14, 12)))
        + objects()
        + think(0) + act(0, 1) + think(1) + choose(2) + think(2))
    yield "war13_map136_hunt_knock_out", (
        header(war=13, map_id=136, knock_out=1, last=60, count_a=3, count_b=3)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(3, 3, 0x01)
        + fighters(fighter(True, 0, k=58130, camp=2, cell=(5, 5)), fighter(True, 1, k=700, camp=2, cell=(6, 6), hit=1),
                   fighter(False, 1, camp=1, hit=1, cell=(7, 7)))
        + objects()
        + think(0) + think(1) + think(2) + act(2, 0) + poke_fallen(False, 0) + think(2) + choose(2))
    yield "kinds_60442_60445_60444", (
        header(war=2, last=60, count_a=2, count_b=4)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(2, 0, 0)
        + fighters(fighter(True, 0, k=60442, cell=(5, 5)), fighter(True, 1, k=60443, cell=(40, 40)),
                   fighter(True, 2, k=60445, camp=1, cell=(8, 8)), fighter(True, 3, k=60444, cell=(30, 30)))
        + objects()
        + think(0) + think(1) + act(0, 2) + act(1, 2, 9) + think(3) + choose(3))
    yield "tally_and_war29", (
        header(war=3, map_id=19002, last=60, count_a=3, count_b=2)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(3, 0, 0)
        + fighters(fighter(False, 2, camp=1, tally=1, cell=(30, 30)), fighter(True, 0, camp=2, cell=(5, 5)),
                   fighter(True, 1, k=60991, camp=2, cell=(6, 6)))
        + objects()
        + think(0) + act(0, 2) + SIDE_B_STEP + REFILL + think(1))
    yield "war29_only_60991", (
        header(war=29, last=60, count_a=3, count_b=2)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(3, 0, 0)
        + fighters(fighter(True, 0, k=60991, camp=2, cell=(5, 5)), fighter(True, 1, camp=2, cell=(6, 6)))
        + objects() + think(0) + think(1) + gates(0) + gates(1))
    yield "bad_indexes_and_counts", (
        header(war=31, map_id=-7, last=255, count_a=255, count_b=255, objects=-3, structures=100000,
               skill_count=250, skills=(0xFFFF + 5,) * 16, state=0x7FFF)
        + npc_rows(PLAIN_ROW) + terrain((255, 255, 1, 1, 1), (250, 250, 1, 1, 1)) + crowd(250, 250, 0xFF)
        + fighters(fighter(True, 0, tgt=1600, cls=9, owner_slot=300, companion_slot=-2, row=65535, shape=-1,
                           mode=255, move=255, cell=(255, 255)),
                   fighter(True, 249, k=38179, owner=OWN_ID, owner_slot=2**31 - 1, tgt=-2, cls=4, hit=-2**31,
                           most=0, row=10001),
                   fighter(True, 248, k=60393, hit=2**31 - 1, most=-5, tgt=500, cls=3))
        + objects(objs=((1500, 1, 46999, 3, 255, 255, 200, -1),), structs=((255, 1, 0, 2**31 - 1, -2**31, 9, 9),))
        + think(0) + think(249) + think(248) + act(0, 1600) + act(249, 2**31 - 1) + choose(0) + choose_object(248)
        + think(-1) + think(250) + think(300) + think(-2**31) + link_companion(249) + place_owner(249)
        + sync_companion(2**31 - 1) + begin_flee(0, 2**31 - 1, -2**31) + retreat(248) + init_ai(0) + rest(249))
    yield "stopped_thinking", (
        header(war=19, flags=0xFD, last=60, count_a=2, count_b=3)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(2, 3, 0)
        + fighters(fighter(True, 0, k=60272, war_mode=1, cell=(5, 5)), fighter(True, 1, k=60318, ai_off=1))
        + objects() + SIDE_B_STEP + think(0) + think(1) + rest(0))
    yield "rest_and_status", (
        header(war=20, last=60, count_a=2, count_b=4, random=b"\x00" * 8)
        + npc_rows(PLAIN_ROW) + terrain() + crowd(2, 0, 0)
        + fighters(fighter(True, 0, k=60393, hit=1, most=500, mode=3, cell=(5, 5)),
                   fighter(True, 1, k=700, hit=-1, most=500, silenced=1),
                   fighter(True, 2, k=700, hit=0, most=0, rest_block=1, status_mark=1,
                           block=[20, 1, 2, 6, 0, 0, 0, 0, 1, 1, 20, 0, 100]),
                   fighter(True, 3, k=44001, hit=3, most=500, cell=(6, 6)))
        + objects() + think(0) + think(1) + think(2) + rest(3) + rest(0) + gates(0) + gates(1))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in seeds():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
