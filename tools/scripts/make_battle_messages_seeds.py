#!/usr/bin/env python3
"""Writes the seeds of the battle-message fuzz target
(fuzz/seeds/battle_messages). Run once by hand from the repository's top
folder; the output is committed.

The target reads its input (see fuzz/battle_messages.cpp) as a first byte
that picks the war kind of the start (2, 5, 8 or 15, the byte mod 4), then
steps: an opcode byte, a length byte and that many payload bytes. Its model
has the own character (id 7) in side-A slot 0, side-A fighters 1001..1003
in slots 1..3 and side-B fighters 100000000 + slot x 100000 + 40001 in
slots 0..3; in war kind 8 also the map structures 200000000 + index x
100000 + 40001 in indexes 0..3 (types 101, 107, 201 and 105). A message
unit adds its seeds below with `seed(name, step(opcode, payload), ...)`,
which start in war kind 2, or `seed(name, ..., war=kind)`."""
import os
import struct

OWN_ID = 7
NPC_KIND = 40001
WAR_KINDS = (2, 5, 8, 15)
FOLDER = os.path.join("fuzz", "seeds", "battle_messages")


def le32(value):
    return struct.pack("<i", value)


def npc_id(slot, kind=NPC_KIND):
    return 100000000 + slot * 100000 + kind


def step(opcode, payload=b""):
    assert len(payload) < 256
    return bytes([opcode, len(payload)]) + payload


SEEDS = {}


def seed(name, *steps, war=2):
    SEEDS[name] = bytes([WAR_KINDS.index(war)]) + b"".join(steps)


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


# The fighter lists. 220: count (16-bit), records of R bytes (20 the short
# form with one status byte; 21 two status bytes; 26 and more with the
# maximum override); 219: count, records of 12 or 13 bytes; 221: count,
# camp, records of 11 or 12 bytes.
def le16(value):
    return struct.pack("<H", value)


def snapshot_record(fighter_id, camp, row, col, hp, status, placement=0, owner=0, size=26, override=None):
    rec = le32(fighter_id) + bytes([camp, row, col, 2]) + le32(hp) + le16(0)
    if size == 20:
        return rec + bytes([status & 0xFF, placement]) + le32(owner)
    rec += le16(status) + bytes([placement]) + le32(owner)
    rec += bytes([1 if override is not None else 0]) + le32(override or 0)
    return (rec + bytes(size))[:size]


def snapshot(records):
    return le16(len(records)) + b"".join(records)


for size in (20, 21, 26, 27):
    seed("220_r%d" % size, step(220, snapshot([
        snapshot_record(OWN_ID, 1, 5, 5, 90, 0x0280, size=size, override=500),
        snapshot_record(2001, 1, 6, 6, 80, 0x0280, placement=2, size=size, override=700),
        snapshot_record(npc_id(7), 2, 7, 7, 70, 0x0001, owner=2001, size=size),
    ])))
seed("220_count0", step(220, le16(0)), step(220))
seed("220_count1", step(220, snapshot([snapshot_record(1002, 3, 8, 9, 60, 0xFFFF)])))
# Count 250 in the longest payload a step holds: records of one byte that
# overlap, so that the list ends at a field past the end.
seed("220_count250", step(220, le16(250) + bytes(range(250)) + b"\x07\x00\x00"))
seed("220_bad_records", step(220, snapshot([
    snapshot_record(2002, 1, 1, 1, 10, 0),
    snapshot_record(100000000 + 250 * 100000 + NPC_KIND, 2, 1, 1, 10, 0),
    snapshot_record(npc_id(9), 2, 250, 250, 10, 0),
])), step(220, snapshot([snapshot_record(1001, 1, 3, 3, 0, 0)] * 2)))


def join219(records, size):
    out = bytes([len(records)])
    for fighter_id, camp, hp, status in records:
        out += le32(fighter_id) + bytes([camp]) + le32(hp) + le16(0)
        out += bytes([status & 0xFF]) if size == 12 else le16(status)
    return out


def join221(camp, records, size):
    out = bytes([len(records), camp])
    for fighter_id, hp, obj, status in records:
        out += le32(fighter_id) + le32(hp) + le16(obj)
        out += bytes([status & 0xFF]) if size == 11 else le16(status)
    return out


for size in (12, 13):
    seed("219_r%d" % size, step(219, join219([(2003, 1, 50, 0x0280), (1001, 1, 40, 0), (npc_id(5), 2, 9, 0),
                                              (OWN_ID, 1, 30, 0x0200)], size)))
for size in (11, 12):
    seed("221_r%d" % size, step(221, join221(2, [(OWN_ID, 70, 0, 0x0280), (1003, 60, 0, 0), (2004, 50, 3199, 0x0200),
                                                 (npc_id(8), 40, 0, 0)], size)))
seed("221_bad", step(221, join221(3, [(1002, 10, 3200, 0)], 12)), step(221, b"\x00\x02"), step(221), step(219))

# Placement and facing: 227 for the own fighter, a mate, an NPC, nobody, a
# cell off the grid and cut; 231 with a partial last record.
seed("227_placements", step(227, le32(OWN_ID) + bytes([12, 14, 3])), step(227, le32(1002) + bytes([5, 6, 7])),
     step(227, le32(npc_id(2)) + bytes([40, 41, 2])), step(227, le32(4711) + bytes([1, 1, 1])))
seed("227_bad", step(227, le32(OWN_ID) + bytes([251, 1, 0])), step(227, le32(OWN_ID) + bytes([1, 1, 9])),
     step(227, le32(OWN_ID) + bytes([1, 1])))
seed("231_facings", step(231, le32(OWN_ID) + bytes([3]) + le32(npc_id(1)) + bytes([6]) + le32(1003) + bytes([2]) +
                          le32(1001)[:3]))
# Items on cells: 228 with a partial last record and a cell off the grid;
# 232 for the own fighter, a mate, an NPC and a cut one.
seed("228_items", step(228, bytes([3, 4]) + le16(40421) + bytes([5, 6]) + le16(28001) + bytes([7, 8, 1])),
     step(228, bytes([9, 9]) + le16(40423) + bytes([251, 1]) + le16(1)))
seed("232_taken", step(228, bytes([3, 4]) + le16(40421) + bytes([5, 6]) + le16(40423)),
     step(232, le32(OWN_ID) + bytes([3, 4])), step(232, le32(1002) + bytes([5, 6])),
     step(232, le32(npc_id(0)) + bytes([5, 6])), step(232, le32(OWN_ID) + bytes([5])))
# The steps: 211 of a mate (6 bytes, then 7 with a run kind), of the own
# fighter, of nobody, cut and off the grid; 212 of an NPC (6 and 7 bytes),
# of a slot that holds another kind, cut and off the grid.
seed("211_steps", step(211, le32(1002) + bytes([12, 14])), step(211, le32(1003) + bytes([30, 31, 1])),
     step(211, le32(OWN_ID) + bytes([5, 6])), step(211, le32(4711) + bytes([7, 8, 2])))
seed("211_bad", step(211, le32(1002) + bytes([251, 1])), step(211, le32(1002) + bytes([1, 255, 1])),
     step(211, le32(1002) + bytes([1])), step(211))
seed("212_steps", step(212, le32(npc_id(1)) + bytes([40, 41])), step(212, le32(npc_id(2)) + bytes([42, 43, 2])),
     step(212, le32(npc_id(3) + 1) + bytes([44, 45])), step(212, le32(npc_id(0)) + bytes([251, 3])),
     step(212, le32(npc_id(0))[:3]))

# Start values and camps: 213 for the own fighter, a mate, an NPC and
# nobody, then a count larger than its records and a partial last record;
# 214 with a partial last record.
seed("213_start_values", step(213, le16(4) + le32(OWN_ID) + bytes([30, 4]) + le32(1002) + bytes([0, 3]) +
                               le32(npc_id(1)) + bytes([45, 3]) + le32(4711) + bytes([9, 9])),
     step(213, le16(3) + le32(1003) + bytes([20, 2]) + le32(npc_id(2))[:3]))
seed("214_camps", step(214, le32(OWN_ID) + bytes([3]) + le32(npc_id(0)) + bytes([1]) + le32(1001) + bytes([2]) +
                        le32(4711)[:2]), step(214))

# Actions: 215 of the own fighter, a mate, an NPC and nobody, cut after 10
# bytes, whole (16 bytes, state 16 among them) and with the command's tail
# the receiver does not read (28 bytes).
def action(fighter_id, state=2, phase=1, move=1001, level=3, cells=(12, 13, 14, 15), facing=4):
    return le32(fighter_id) + bytes([state, phase]) + le32(move) + bytes([level, *cells, facing])


seed("215_r10", step(215, action(OWN_ID)[:10]), step(215, action(1002)[:10]), step(215, action(npc_id(1))[:10]))
seed("215_r16", step(215, action(OWN_ID, state=16)), step(215, action(1003, move=-1, cells=(250, 0, 251, 255))),
     step(215, action(npc_id(2), state=16, facing=9)), step(215, action(4711)))
seed("215_r28", step(215, action(1001, phase=255, level=255) + bytes(range(12))),
     step(215, action(npc_id(3), move=0x7FFFFFFF) + b"\xff" * 12))


# Hit-point reports: 216 is a leading byte the client does not read, then
# 8-byte records of fighter id and new hit points. One with the leading
# byte alone; 500 records over 17 messages (a step holds at most 31), of
# every fighter, nobody and a free side-B slot, with falls, heals and
# negative values; a slot past 249 and a partial last record at the end.
def hp_report(records):
    return b"\x00" + b"".join(le32(fighter_id) + le32(hp) for fighter_id, hp in records)


HP_IDS = [OWN_ID, 1001, 1002, 1003, npc_id(0), npc_id(1), npc_id(2), npc_id(3), 4711, npc_id(9)]
HP_RECORDS = [(HP_IDS[i % len(HP_IDS)], (i * 37) % 250 - 20) for i in range(500)]
seed("216_leading_byte", step(216, b"\x07"))
seed("216_500_records", *(step(216, hp_report(HP_RECORDS[at:at + 31])) for at in range(0, 500, 31)))
seed("216_bad", step(216, hp_report([(1002, 0), (100000000 + 250 * 100000 + NPC_KIND, 9), (1003, 5)])),
     step(216, hp_report([(OWN_ID, 3)]) + le32(1001)[:3]), step(216))

# The standing command, the gauge refill, scores and status values: 222 of
# every side, nobody, cut, with extra bytes and past slot 249; 223 with and
# without a payload; 224 with a partial last record and a slot past 249;
# 225 with values at both ends (the value travels + 30,000), the end of
# confusion, a partial last record, then kind 28 and value 65535, each of
# which ends its list.
PAST_LAST_SLOT = 100000000 + 250 * 100000 + NPC_KIND
seed("222_standing", step(222, le32(OWN_ID) + b"\x05"), step(222, le32(1002) + b"\x09\x01\x02"),
     step(222, le32(npc_id(3)) + b"\xff"), step(222, le32(4711) + b"\x01"), step(222, le32(1001)),
     step(222, le32(PAST_LAST_SLOT) + b"\x02"))
seed("223_refill", step(223), step(223, b"\x01\x02\x03"))
seed("224_scores", step(224, le32(OWN_ID) + le32(120) + le32(npc_id(1)) + le32(-5) + le32(4711) + le32(9) +
                        le32(1003)[:3]), step(224, le32(1001) + le32(7) + le32(PAST_LAST_SLOT) + le32(1) +
                                                   le32(1002) + le32(2)))


def status(fighter_id, kind, raw):
    return le32(fighter_id) + bytes([kind]) + le16(raw)


seed("225_statuses", step(225, status(OWN_ID, 9, 30045) + status(1002, 10, 30000) + status(npc_id(2), 27, 0) +
                           status(1003, 0, 62767) + status(4711, 4, 30001) + status(1001, 5, 30000)[:5]))
seed("225_kind28", step(225, status(1001, 3, 30002) + status(1002, 28, 30000) + status(1003, 3, 30002)))
seed("225_value65535", step(225, status(OWN_ID, 10, 30001) + status(1002, 10, 65535) + status(1003, 3, 30002)),
     step(225, status(npc_id(0), 1, 62768)))

# The cooperative skill display: 229 of 6 bytes (the two extra bytes
# missing) and of 8, for the own fighter, a mate, an NPC (never found) and
# nobody.
seed("229_r6", step(229, le32(1002) + le16(120)), step(229, le32(OWN_ID) + le16(0)))
seed("229_r8", step(229, le32(OWN_ID) + le16(123) + bytes([2, 1])),
     step(229, le32(1003) + le16(65535) + bytes([255, 0])),
     step(229, le32(npc_id(1)) + le16(5) + bytes([1, 1])), step(229, le32(4711) + le16(5) + bytes([1, 1])))

# Effect labels: 239 entries of fighter id and effect code, the codes of
# every branch for side A and side B, nobody, a partial last entry, then a
# slot past 249 which ends the list.
LABEL_CODES = [0, 1, 17, 18, 19, 20, 21, 33, 34, 43, 44, 45, 46, 47, 48, 58, 59, 62, 70, 71, 72, 73, 74, 83, 255]
seed("239_labels_a", step(239, b"".join(le32(OWN_ID if i % 2 else 1002) + bytes([code])
                                          for i, code in enumerate(LABEL_CODES)) + b"\x07\x00"))
seed("239_labels_b", step(239, b"".join(le32(npc_id(i % 4)) + bytes([code]) for i, code in enumerate(LABEL_CODES)) +
                          le32(4711) + b"\x01"),
     step(239, le32(1001) + b"\x01" + le32(PAST_LAST_SLOT) + b"\x01" + le32(1003) + b"\x01"))


# Formation states: 226 records of fighter id, kind, progress and level:
# the local fighter building kind 2, standing, then cancelled; a mate's
# kind 3 and cancel; a kind past 4; a side-B id; a partial last record.
def formation(fighter_id, kind, progress, level):
    return le32(fighter_id) + bytes([kind, progress, level])


seed("226_formations", step(226, formation(OWN_ID, 2, 3, 1) + formation(1002, 3, 9, 2) + formation(OWN_ID, 2, 9, 1)),
     step(226, formation(OWN_ID, 3, 9, 1) + formation(1003, 9, 1, 1) + formation(npc_id(1), 1, 9, 1) +
          formation(1001, 4, 5, 0)[:5]))
seed("226_cancel", step(226, formation(OWN_ID, 1, 9, 1)), step(226, formation(OWN_ID, 0, 0, 0) +
                                                                   formation(1002, 0, 0, 0)), step(226))


# Arrivals: 233 of an NPC (id, camp, cell, facing, gauge interval, move
# range, owner id, and the hit points of the mount kinds): cut after the id
# (4 bytes), whole without hit points (14) and with them (18); the cell
# 0,0 asks for a start cell; into a free slot, over a standing NPC, the
# snake king 40243, the mounts 40117 and 60236 (facing 255), 60360 and
# 60443, an owner that is the own fighter; a slot past 249.
def arrival(fighter_id, camp=2, row=0, col=0, facing=3, gauge=30, move=3, owner=0, hp=None):
    out = le32(fighter_id) + bytes([camp, row, col, facing, gauge, move]) + le32(owner)
    return out if hp is None else out + le32(hp)


for war in WAR_KINDS:
    seed("233_r4_war%d" % war, step(233, le32(npc_id(5, 40243))), step(233, le32(npc_id(1))[:3]), war=war)
    seed("233_r14_war%d" % war, step(233, arrival(npc_id(5, 40243))),
         step(233, arrival(npc_id(1, 60360), row=5, col=7, owner=OWN_ID)),
         step(233, arrival(npc_id(6, 60443), camp=1, row=12, col=13, owner=1002)),
         step(233, arrival(npc_id(7, 60236), facing=255, owner=OWN_ID)), war=war)
    seed("233_r18_war%d" % war, step(233, arrival(npc_id(8, 40117), row=20, col=21, owner=OWN_ID, hp=900)),
         step(233, arrival(npc_id(2, 40122), owner=1003, hp=0)),
         step(233, arrival(npc_id(9, 60237), camp=3, facing=255, owner=1001, hp=-5)), war=war)
seed("233_bad", step(233, arrival(100000000 + 250 * 100000 + NPC_KIND)), step(233, arrival(npc_id(3), row=251)),
     step(233, arrival(npc_id(4), facing=8)), step(233))


# Followers: 234 of id, gauge interval, move range, owner id, level (16-bit),
# hit points and follow mode; an owner of camp 4 (after a 214), of slot 3,
# the own fighter, nobody; cut.
def follower(fighter_id, owner, level=10, hp=300, mode=1, gauge=25, move=4):
    return le32(fighter_id) + bytes([gauge, move]) + le32(owner) + le16(level) + le32(hp) + bytes([mode])


seed("234_followers", step(214, le32(1002) + bytes([4])), step(234, follower(npc_id(10, 38179), 1002)),
     step(234, follower(npc_id(11, 38179), 1003, level=65535)), step(234, follower(npc_id(12, 38179), OWN_ID)),
     step(234, follower(npc_id(13, 38179), 4711, mode=0)))
seed("234_bad", step(234, follower(npc_id(10, 38179), OWN_ID)[:12]), step(234, follower(PAST_LAST_SLOT, 1001)),
     step(234))
# Follow modes and levels: 247 of a standing NPC, an empty slot and cut;
# 248 entries of id, level and follow mode with a partial last entry and a
# slot past 249.
seed("247_follow", step(247, le32(npc_id(1)) + b"\x02"), step(247, le32(npc_id(9)) + b"\x01"),
     step(247, le32(npc_id(2))))
seed("248_levels", step(248, le32(npc_id(0)) + le16(30) + b"\x01" + le32(npc_id(20)) + le16(5) + b"\x00" +
                         le32(1001) + le16(7) + b"\x02" + le32(npc_id(3))[:2]),
     step(248, le32(npc_id(1)) + le16(1) + b"\x01" + le32(PAST_LAST_SLOT) + le16(1) + b"\x01"))

# The thinker: 235 empty, 1 (the thinker) and 2 (not), in every war kind.
for war in WAR_KINDS:
    seed("235_thinker_war%d" % war, step(235), step(235, b"\x01"), step(235, b"\x02\x07"), war=war)


# Formations: 236 entries of id and formation code (the local fighter's,
# a mate's cancel, a side-B id, a partial last entry); 237, the lag
# question; 238 entries of id, three values, the look and the skill number.
def formation_value(fighter_id, v1, v2, v3, look, skill):
    return le32(fighter_id) + le16(v1) + le16(v2) + le16(v3) + le16(look) + le16(skill)


seed("236_formations", step(236, le32(OWN_ID) + le32(412701) + le32(1002) + le32(0) + le32(npc_id(1)) +
                             le32(412801) + le32(1003)[:3]), step(236, le32(OWN_ID) + le32(0)), step(236))
seed("237_lag", step(237), step(237, b"\x05"))
seed("238_values", step(236, le32(OWN_ID) + le32(412701)),
     step(238, formation_value(OWN_ID, 10, 20, 30, 4128, 4127) + formation_value(1002, 1, 2, 3, 4127, 4128) +
          formation_value(npc_id(0), 9, 9, 9, 9, 9) + formation_value(1001, 5, 5, 5, 5, 5)[:9]), step(238))


# Headquarters objects: 240 an owner camp then entries of object id and
# durability (a staged kind, a fallen one, an index past 1500); 241 a
# 16-bit guardian reference (cut to one byte, 0, 3, past 1500); 242 entries
# of object id and durability; 243 an object's action (cut).
def object_id(index, sub=45023):
    return 200000000 + index * 100000 + sub


for war in (8, 15):
    seed("240_objects_war%d" % war, step(240, b"\x02" + le32(object_id(3)) + b"\x00" + le32(object_id(4, 45029)) +
                                           b"\x23" + le32(object_id(5, 100)) + b"\x0c" + le32(object_id(6))[:2]),
         step(240, b"\x01" + le32(object_id(1)) + b"\x23" + le32(object_id(1501)) + b"\x00" +
              le32(object_id(2)) + b"\x23"), step(240), war=war)
    seed("241_guardian_war%d" % war, step(241, b"\x03"), step(241, le16(0)), step(241, le16(3)),
         step(241, le16(1501)), step(241, le16(65535)), war=war)
    seed("242_durability_war%d" % war, step(240, b"\x02" + le32(object_id(3)) + b"\x23" + le32(object_id(7, 44005)) +
                                             b"\x23"),
         step(242, le32(object_id(3)) + b"\x0c" + le32(object_id(7, 44005)) + b"\x00" + le32(object_id(9)) +
              b"\x05" + le32(object_id(3))[:3]),
         step(242, le32(object_id(1501)) + b"\x00"), war=war)
    seed("243_action_war%d" % war, step(243, le32(object_id(3)) + bytes([2, 30, 40])),
         step(243, le32(object_id(1501)) + bytes([2, 1, 1])), step(243, le32(object_id(3)) + bytes([2, 251])),
         war=war)

# Closing, the tally holder, refused item uses and the flight answer: 244
# kinds 1 and 4, a kind past 5, empty; 245 the own fighter, a mate, an NPC
# and cut; 246 every refusal reason and empty; 249 granted, refused, 2 and
# empty.
seed("244_closing", step(244, b"\x01"), step(244, b"\x04"), step(244, b"\x09"), step(244), war=5)
seed("245_tally", step(245, le32(OWN_ID)), step(245, le32(1002)), step(245, le32(npc_id(1))),
     step(245, le32(1003)[:2]), war=5)
seed("246_refusals", *(step(246, bytes([reason])) for reason in range(8)), step(246))
seed("249_flight", step(249, b"\x00"), step(249, b"\x01"), step(249, b"\x02"), step(249))
seed("249_flight_war15", step(249, b"\x00"), step(249, b"\x01"), war=15)


# Map structures of war kind 8: 250 entries of structure id, camp and hit
# points (a structure set fallen and up again, a free index, an index past
# 255); 251 entries of structure id and hit points (the main building, the
# type-201 wall, another id, a free index, an index past 255, a partial
# last entry).
def structure_id(index, kind=NPC_KIND):
    return 200000000 + index * 100000 + kind


seed("250_structures", step(250, le32(structure_id(0)) + b"\x02\x00" + le32(structure_id(1)) + b"\x01\x50" +
                             le32(structure_id(9)) + b"\x02\x01" + le32(structure_id(0)) + b"\x02\x20" +
                             le32(structure_id(2))[:3]),
     step(250, le32(structure_id(2)) + b"\x03\x00" + le32(structure_id(256)) + b"\x01\x01" +
          le32(structure_id(3)) + b"\x01\x00"), step(250), war=8)
seed("251_damage", step(251, le32(structure_id(0)) + b"\x19" + le32(structure_id(1)) + b"\x00" +
                         le32(structure_id(2)) + b"\x00" + le32(structure_id(3, 7)) + b"\x00" +
                         le32(structure_id(9)) + b"\x00" + le32(structure_id(3))[:4]),
     step(251, le32(structure_id(3)) + b"\x00" + le32(structure_id(300)) + b"\x00" + le32(structure_id(0)) + b"\x00"),
     step(250, le32(structure_id(2)) + b"\x02\x30"), step(251, le32(structure_id(2)) + b"\x05"), war=8)
seed("251_damage_war2", step(250, le32(structure_id(4)) + b"\x02\x30"), step(251, le32(structure_id(4)) + b"\x00"))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(FOLDER, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
