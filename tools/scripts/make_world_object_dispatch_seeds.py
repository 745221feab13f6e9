#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the world objects: camp fires, a
sandcastle with its progress and finish, the wish tree and a wish (message
184 sub-codes 20-25, 90-95, 162, 163), resource nodes, work permits and
stalls of both editions (189 sub-codes 2, 9, 26, 27, 46, 47) before and
after a scene entry (message 8), so that the kept game stage's reset is
checked against a table that holds objects and loaded picture groups. Run
from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

MISC, AREA, SCENE_ENTRY = 184, 189, 8
OWN = 5000
MAP = 1001


def misc(sub, fields=b""):
    return message(MISC, bytes([sub]) + fields)


def area(sub, fields=b""):
    return message(AREA, bytes([sub]) + fields)


def fire(ident, x, y, grill, size):
    return le32(ident) + le16(x) + le16(y) + bytes([grill, size])


def node(item, owner, ident, x, y, op):
    return le16(item) + le32(owner) + le16(ident) + le16(x) + le16(y) + bytes([op])


def counted(text):
    return bytes([len(text)]) + text


def stall46(owner, x, y, look, goods, lines, title):
    out = le32(owner) + le32(x) + le32(y) + bytes([look, 0, len(goods)])
    for display, item in goods:
        out += bytes([display]) + le16(item)
    out += bytes([len(lines)]) + b"".join(counted(line) for line in lines)
    return out + counted(title)


def stall26(owner, look, goods, lines):
    out = le32(owner) + bytes([look, 0, len(goods)])
    for display, item in goods:
        out += bytes([display]) + le16(item)
    return out + bytes([len(lines)]) + b"".join(counted(line) for line in lines)


GOODS = [(1, 1001), (2, 1201)]
LINES = ["物美价廉".encode("gbk"), "欢迎光临".encode("gbk")]


def objects():
    return [
        misc(20, fire(OWN, 300, 300, 4, 0) + fire(7, 400, 320, 0, 1)),
        misc(21, le32(8) + le16(350) + le16(360)),
        misc(22, le32(7)),
        misc(23, le32(OWN) + bytes([2])),
        misc(24, le32(OWN) + bytes([5])),
        misc(90, le32(9) + le16(500) + le16(400) + bytes([1, 40])),
        misc(92, le32(OWN) + le16(600) + le16(400) + bytes([2])),
        misc(91, le32(OWN) + bytes([100])),
        misc(162, le16(MAP) + le16(200) + le16(500) + le16(1)),
        misc(163, le32(7) + "心想事成".encode("gbk")),
        area(2, node(59301, OWN, 601, 300, 600, 1) + node(59034, 7, 602, 500, 600, 1)),
        area(9, le16(601) + le32(7) + le32(8)),
        area(46, stall46(OWN, 700, 500, 1, GOODS, LINES, "杂货".encode("gbk"))),
        area(26, stall26(OWN, 3, GOODS, LINES)),
    ]


def main():
    entry = message(SCENE_ENTRY, le16(MAP) + le16(300) + le16(300) + bytes([4]))
    dispatch_seed("world_objects_then_scene_entry", objects() + [entry] + objects()[:3])
    dispatch_seed("world_objects_removed", objects() + [
        misc(25, le32(OWN)), misc(93, le32(9)), misc(95, le32(OWN) + le32(250)), misc(94, bytes([2])),
        area(2, node(59301, OWN, 601, 300, 600, 2)), area(27, le32(OWN)), area(47, le32(OWN)),
    ])


if __name__ == "__main__":
    main()
