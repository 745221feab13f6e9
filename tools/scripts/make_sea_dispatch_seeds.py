#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the ship messages the ship manager
takes, opcode 186 sub-codes 27, 30, 51-53, 60, 62, 75, 77 and 100-102: a
voyage on sea map 9801 (boarding, ships in view, motion records, firing,
landing shots near and far, durability, stopping, leaving, sinking), NPC
ships appearing, chasing and sinking, the harbour berths, and every
message cut inside a field, with unknown ids, ids of both tables and
negative ids. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

BOAT = 186
SCENE_ENTER = 8
OWN_ID = 10001  # the test server's own character
OTHER = 10002
NPC = 100000013


def boat(sub, body=b""):
    return message(BOAT, bytes([sub]) + body)


def scene_enter(map_number, x=1100, y=1000, facing=4):
    return message(SCENE_ENTER, le16(map_number) + le16(x) + le16(y) + bytes([facing]))


def cut(m, n=1):
    payload = m[2:]
    return message(m[0], payload[:max(0, len(payload) - n)])


def board(sid, kind, name=b"Ship"):
    return boat(30, le32(sid) + bytes([kind, len(name)]) + name + b"crew")


def listed(ships):
    body = b""
    for sid, kind, name, maximum, durability, x, y in ships:
        body += le32(sid) + bytes([kind, len(name)]) + name + le16(maximum) + le16(durability) + le16(x) + le16(y)
    return boat(60, body)


def motion(sid, vx, vy, x, y, dx, dy, direction):
    return boat(27, le32(sid) + le16(vx + 30000) + le16(vy + 30000) + le16(0) + le16(x) + le16(y) + le16(dx) +
                le16(dy) + bytes([direction]))


def fire(sid, gun, pid, x, y, angle, kind, launcher):
    return boat(51, le32(sid) + bytes([gun]) + le16(pid) + le16(x) + le16(y) + bytes([angle, kind, launcher]))


def lands(fid, x, y, sid, ship_kind=1, hit=1):
    return boat(52, le16(fid) + le16(x + 30000) + le16(y + 30000) + le32(sid) + bytes([ship_kind, hit]))


def sinks(records):
    body = b""
    for sid, name, x, y in records:
        body += le32(sid) + b"\x00" + bytes([len(name)]) + name + le16(x) + le16(y) + b"\x00"
    return boat(77, body)


def npcs(records):
    return boat(100, b"".join(le32(i) + le16(d) + le16(x) + le16(y) + le32(t) for i, d, x, y, t in records))


def main():
    voyage = [scene_enter(9801, 2000, 2000), board(OWN_ID, 3), listed([(OTHER, 1, b"AB", 1000, 1000, 2200, 2100),
                                                                       (OWN_ID, 3, b"Ship", 1500, 400, 5, 5)]),
              motion(OWN_ID, 100, -50, 2000, 2000, 2600, 1700, 7), motion(OTHER, -80, 0, 2200, 2100, 1500, 0, 2),
              fire(OTHER, 1, 7, 2000, 2000, 30, 2, 1), fire(OWN_ID, 2, 8, 2200, 2100, 45, 1, 2),
              lands(7, 2000, 2000, OWN_ID), lands(8, 2200, 2100, OTHER), lands(9, 2100, 2050, 0),
              lands(10, 9000, 9000, OWN_ID), boat(53, le32(OTHER) + le16(200)), boat(53, le32(OWN_ID) + le16(0xFFFF)),
              boat(75, le32(OTHER) + b"\x00"), boat(75, le32(OWN_ID) + b"\x01"), boat(62, le32(OWN_ID)),
              sinks([(OTHER, b"ABCDEF", 2200, 2100)]), motion(OTHER, 1, 1, 1, 1, 2, 2, 0), boat(62, le32(OTHER))]
    dispatch_seed("sea_voyage", voyage)
    dispatch_seed("sea_voyage_cut", [voyage[0]] + [cut(m, k) for m in voyage[1:] for k in (1, 5)])
    chase = [scene_enter(9801, 2000, 2000), npcs([(NPC, 1200, 2300, 2200, 0), (100000017, 10, 1, 1, 0),
                                                 (100000021, 500, 12790, 9590, OWN_ID)]),
             boat(101, le32(100000016) + le32(100000019) + le32(-5)), board(OWN_ID, 8),
             boat(102, le32(NPC) + le32(OWN_ID)), motion(NPC, 10, 10, 2300, 2200, 2000, 2000, 3),
             fire(NPC, 0, 3, 2000, 2000, 60, 1, 3), boat(53, le32(NPC) + le16(100)),
             sinks([(NPC, b"", 2300, 2200), (999, b"x", 1, 1)]), boat(102, le32(NPC) + le32(0)),
             npcs([(100000000 + 10 * i + 1 + i % 6, 100, i * 200, i * 150, 0) for i in range(60)])]
    dispatch_seed("sea_npc_ships", chase)
    dispatch_seed("sea_npc_ships_cut", [chase[0]] + [cut(m, k) for m in chase[1:] for k in (1, 3)])
    berths = [scene_enter(9854, 422, 800), listed([(600, 1, b"A", 1000, 1000, 980, 1127), (601, 2, b"B", 0, 0, 1, 1)]),
              scene_enter(9855, 422, 800), listed([(602, 4, b"", 1000, 1000, 1056, 1104)]), board(OTHER, 5),
              listed([(603, 9, b"bad", 1, 1, 1, 1), (-4, 1, b"", 1, 1, 1, 1)]), boat(27), boat(51), boat(52), boat(53),
              boat(60), boat(62), boat(75), boat(77), boat(100, b"\x01\x02"), boat(101, b"\x01"), boat(102)]
    dispatch_seed("sea_berths", berths)


if __name__ == "__main__":
    main()
