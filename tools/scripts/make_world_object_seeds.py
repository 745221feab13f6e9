#!/usr/bin/env python3
"""Writes the seeds of the world_objects fuzz target (fuzz/world_objects.cpp):
for every sub-code of messages 184 (20-25, 90-95, 162, 163) and 189 (2, 9,
26, 27, 46, 47) an input that makes the objects the sub-code acts on, sends
it whole, cut inside a record and over-long, and then ticks and draws a
frame, with scene entries (the message and a direct clear) between; plus a
full table, night frames in both scene modes, and an input of everything.
A step is a selector byte, a length byte (255: a 16-bit little-endian
length follows) and the body. Run from the repository's top folder; the
output is committed."""
import os
import struct

OUT = "fuzz/seeds/world_objects"

MISC_SUBS = [20, 21, 22, 23, 24, 25, 90, 91, 92, 93, 94, 95, 162, 163]
AREA_SUBS = [2, 9, 26, 27, 46, 47]
SCENE_ENTRY, CLEAR, TICK, FRAME, QUESTIONS, CHARACTER, FILL, MAPS, ROASTING, REMEMBER, MOUSE, WINDOWS = range(20, 32)
ROASTING_SUBS = [26, 27, 28, 29, 30]

OWN = 5000
OTHER = 10002
MAP = 1000


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def step(selector, body=b""):
    if len(body) < 255:
        return bytes([selector, len(body)]) + body
    return bytes([selector, 255]) + le16(len(body)) + body


def misc(sub, body=b""):
    return step(MISC_SUBS.index(sub), body)


def area(sub, body=b""):
    return step(len(MISC_SUBS) + AREA_SUBS.index(sub), body)


def roasting(sub, body=b""):
    return step(ROASTING, bytes([ROASTING_SUBS.index(sub)]) + body)


def remember(ident):
    return step(REMEMBER, le32(ident))


# The mouse at (x, y): 0 a move, 1 a press, 2 a release, 3 both.
def mouse(x, y, how=0):
    return step(MOUSE, le16(x) + le16(y) + bytes([how]))


def drag(from_x, from_y, to_x, to_y):
    return mouse(from_x, from_y) + mouse(from_x, from_y, 1) + mouse(to_x, to_y) + mouse(to_x, to_y, 2)


def items(*numbers):
    return b"".join(le16(n) for n in numbers)


def piece(item, extra, key):
    return le16(item) + le16(extra) + bytes([key])


def tick(ms):
    # The body's first byte times 16 ms.
    return step(TICK, bytes([min(255, ms // 16)]))


def frame(view_x, view_y, mode=0, mouse_x=400, mouse_y=300, hour=6):
    return step(FRAME, le16(view_x) + le16(view_y) + bytes([mode]) + le16(mouse_x) + le16(mouse_y) + bytes([hour]))


def character(ident, x, y, present=1):
    return step(CHARACTER, le32(ident) + le16(x) + le16(y) + bytes([present]))


def questions(x, y, cell_x, cell_y):
    return step(QUESTIONS, le16(x) + le16(y) + le16(cell_x) + le16(cell_y))


def scene_entry(map_number=MAP, x=1100, y=1000):
    return step(SCENE_ENTRY, le16(map_number) + le16(x) + le16(y) + bytes([4]))


def maps(scene, own):
    return step(MAPS, le16(scene) + le16(own))


def fire(ident, x, y, grill, size):
    return le32(ident) + le16(x) + le16(y) + bytes([grill, size])


def node(item, owner, ident, x, y, op):
    return le16(item) + le32(owner) + le16(ident) + le16(x) + le16(y) + bytes([op])


def counted(text):
    return bytes([len(text)]) + text


def gbk(text):
    return text.encode("gbk")


def stall26(owner, kind, goods, lines):
    out = le32(owner) + bytes([kind, 0, len(goods)])
    for display, item in goods:
        out += bytes([display]) + le16(item)
    out += bytes([len(lines)])
    for line in lines:
        out += counted(line)
    return out


def stall46(owner, x, y, kind, state, goods, lines, title):
    out = le32(owner) + le32(x) + le32(y) + bytes([kind, state, len(goods)])
    for display, item in goods:
        out += bytes([display]) + le16(item)
    out += bytes([len(lines)])
    for line in lines:
        out += counted(line)
    return out + counted(title)


# A tick past every interval, then frames around the objects near
# (1000, 800): the view as the map centres it, in both scene modes (and
# the battle's, which draws none), at day and at night, the mouse over the
# objects, through the null sink and into a picture (bit 7 of the mode).
def look(x=1000, y=800):
    return (tick(130) + tick(1100) + frame(x - 400, y - 300) + frame(x - 400, y - 300, 0x81, 400, 250, 1)
            + frame(x - 400, y - 300, 0x80, 452, 376, 2) + frame(x - 400, y - 300, 2) + tick(2000)
            + frame(x - 400, y - 300, 0x80, 400, 300, 11) + frame(x - 1000, y - 700, 0x81, 0, 0, 0))


FIRES = fire(OWN, 1000, 800, 4, 0) + fire(OTHER, 1100, 820, 0, 1) + fire(10003, 900, 760, 255, 2)
FIRES_ODD = fire(20001, 1000, 900, 9, 7) + fire(20002, 1020, 880, 6, 3)
GOODS = [(1, 1001), (2, 1201), (3, 1401)]
MANY_GOODS = [(i % 5, 1000 + i) for i in range(14)]
LINES = [gbk("物美价廉"), gbk("欢迎光临")]
LONG_LINES = [gbk("长" * 30), b"\xb0", gbk("一二三"), gbk("四"), gbk("五"), gbk("六")]


def seeds():
    s = {}
    people = character(OTHER, 1000, 800) + character(10003, 1300, 800) + maps(MAP, MAP)
    # Camp fires.
    s["misc20_fires"] = people + misc(20, FIRES) + misc(20, FIRES) + look()
    s["misc20_odd_pictures"] = people + misc(20, FIRES_ODD) + look()
    s["misc20_cut"] = misc(20, FIRES[:15]) + look()
    s["misc21_fire"] = misc(21, le32(OWN) + le16(1000) + le16(800)) + misc(21, le32(OWN) + le16(5) + le16(5)) + look()
    s["misc21_cut"] = misc(21, le32(OWN) + le16(1000)) + look()
    s["misc22_grill"] = misc(20, FIRES) + misc(22, le32(OTHER)) + misc(22, le32(777)) + look()
    s["misc23_level"] = (misc(20, FIRES) + misc(23, le32(OWN) + bytes([1])) + misc(23, le32(OTHER) + bytes([255]))
                         + misc(23, le32(OWN) + bytes([9])) + misc(23, le32(OWN))) + look()
    s["misc24_grill"] = (misc(20, FIRES) + misc(24, le32(OWN) + bytes([0])) + misc(24, le32(OTHER) + bytes([5]))
                         + misc(24, le32(OWN) + bytes([77]))) + look()
    s["misc25_gone"] = misc(20, FIRES) + misc(25, le32(OWN)) + misc(25, le32(OWN)) + misc(25, le32(1)) + look()
    # Sandcastles.
    castles = le32(OWN) + le16(1000) + le16(800) + bytes([1, 30]) + le32(10004) + le16(1200) + le16(900) + bytes([3, 99])
    s["misc90_list"] = misc(90, castles + castles[:10] + castles[:7]) + look()
    s["misc90_odd_designs"] = misc(90, le32(7) + le16(1000) + le16(800) + bytes([0, 200]) + le32(8) + le16(900)
                                   + le16(800) + bytes([9, 121])) + look()
    s["misc91_progress"] = (misc(92, le32(10004) + le16(1000) + le16(800) + bytes([2])) + misc(91, le32(10004) + bytes([55]))
                            + misc(91, le32(10004) + bytes([100])) + misc(91, le32(10004) + bytes([130]))
                            + misc(91, le32(10004)) + look() + tick(2000) + look())
    s["misc92_own"] = misc(92, le32(OWN) + le16(1000) + le16(800) + bytes([1])) + misc(92, le32(OWN) + le16(1000)) + look()
    s["misc93_removed"] = (misc(92, le32(10004) + le16(1000) + le16(800) + bytes([2])) + misc(93, le32(10004))
                           + misc(92, le32(10004) + le16(1000) + le16(800) + bytes([2])) + misc(95, le32(10004) + le32(250))
                           + misc(93, le32(10004)) + look() + tick(3000) + tick(3000) + look())
    s["misc94_result"] = misc(94, bytes([1])) + misc(94, bytes([2])) + misc(94, b"") + misc(94, bytes([1, 1]))
    s["misc95_finished"] = (people + misc(92, le32(OTHER) + le16(1000) + le16(800) + bytes([3])) + misc(95, le32(OTHER) + le32(250))
                            + misc(95, le32(OWN) + le32(0)) + misc(95, le32(OTHER)) + look() + tick(4000) + look())
    # The wish tree and wishes.
    tree = le16(MAP) + le16(1000) + le16(800)
    s["misc162_tree"] = maps(MAP, MAP) + misc(162, tree + le16(1)) + look(1000, 700) + tick(4000) + tick(4000) + look(1000, 700)
    s["misc162_values"] = (maps(MAP, MAP) + misc(162, tree + le16(0)) + misc(162, tree + le16(300)) + misc(162, tree + le16(65535))
                           + misc(162, tree + le16(256)) + misc(162, tree[:5]) + look(1000, 700))
    s["misc163_wish"] = (maps(MAP, MAP) + people + misc(162, tree + le16(299)) + misc(163, le32(OTHER) + gbk("心想事成"))
                         + misc(163, le32(OWN) + gbk("平安")) + misc(163, le32(1)) + misc(163, le32(OWN)[:3]) + look(1000, 700))
    s["misc163_no_tree"] = maps(MAP, MAP) + misc(163, le32(OWN) + gbk("没有树")) + look()
    # Resource nodes.
    nodes = (node(59301, OWN, 601, 1000, 800, 1) + node(59034, OWN, 602, 1100, 850, 1) + node(59501, OTHER, 603, 900, 900, 1)
             + node(59601, OTHER, 604, 1050, 950, 1) + node(12345, 0, 605, 980, 820, 1) + node(59367, 0, 606, 1, 1, 1)
             + node(59667, 0, 607, 1200, 700, 1) + node(59030, 0, 608, 1150, 760, 3))
    s["area2_nodes"] = area(2, nodes + nodes[:6]) + look() + questions(1100, 850, 61, 49) + questions(1075, 818, 66, 52)
    s["area2_removed"] = area(2, nodes) + area(2, node(59301, OWN, 601, 1000, 800, 2) + node(0, 0, 602, 0, 0, 2)) + look()
    s["area9_workers"] = (area(2, nodes) + area(9, le16(601) + le32(1) + le32(2) + le32(3) + le32(4) + le32(5) + le32(6))
                          + area(9, le16(999) + le32(1)) + area(9, le16(602) + le32(9)[:2]) + area(9, b"\x01"))
    # Stalls of both kinds.
    s["area26_stalls"] = (people + area(26, stall26(777, 1, GOODS, LINES) + stall26(OTHER, 1, GOODS, LINES)
                                     + stall26(10003, 5, MANY_GOODS, LONG_LINES) + stall26(OTHER, 30, GOODS, [])[:9])
                          + look() + questions(1000, 800, 55, 50))
    s["area27_gone"] = (people + area(26, stall26(OTHER, 3, GOODS, LINES) + stall26(OTHER, 4, GOODS, []))
                        + area(27, le32(OTHER) + le32(OTHER) + le32(5)[:2]) + look())
    s["area46_stalls"] = (people + area(46, stall46(OTHER, 1000, 800, 1, 2, GOODS, LINES, gbk("杂货"))
                                     + stall46(OWN, 700, 800, 10, 0, MANY_GOODS, LONG_LINES, gbk("标题" * 40))
                                     + stall46(10003, 1200, 900, 0, 0, [], [], b"")
                                     + stall46(10009, 1300, 900, 21, 0, GOODS, LINES, b"x")[:12])
                          + look() + tick(3500) + look() + questions(1000, 810, 50, 50))
    s["area47_gone"] = (people + area(47, le32(OWN)) + area(46, stall46(OWN, 1000, 800, 9, 0, GOODS, LINES, b"t"))
                        + area(46, stall46(OTHER, 1000, 800, 6, 0, GOODS, LINES, b"t")) + area(47, le32(OWN) + le32(OTHER) + b"\x01")
                        + look())
    # Scene entries between objects, a full table, maps that differ.
    everything = (misc(20, FIRES) + misc(162, tree + le16(1)) + misc(92, le32(10004) + le16(1000) + le16(800) + bytes([2]))
                  + area(2, nodes) + area(46, stall46(OTHER, 1000, 800, 1, 2, GOODS, LINES, gbk("杂货"))))
    s["scene_entry"] = people + everything + look() + scene_entry() + look() + everything + step(CLEAR) + look() + everything + look()
    s["full_table"] = (people + step(FILL, bytes([1])) + everything + area(26, stall26(OTHER, 1, GOODS, LINES)) + look()
                       + step(FILL, bytes([21])) + area(27, le32(OTHER)) + look() + step(CLEAR) + step(FILL, bytes([22])) + look())
    s["other_map"] = people + maps(MAP, 1001) + everything + look() + maps(1001, 1001) + look()
    s["everything"] = (people + everything + misc(22, le32(OTHER)) + misc(23, le32(OWN) + bytes([1])) + misc(24, le32(OWN) + bytes([3]))
                       + misc(91, le32(10004) + bytes([100])) + misc(163, le32(OTHER) + gbk("愿望")) + area(9, le16(601) + le32(OWN))
                       + area(26, stall26(10003, 2, GOODS, LINES)) + look() + character(OTHER, 0, 0, 0) + look()
                       + area(27, le32(10003)) + area(47, le32(OTHER)) + misc(25, le32(OWN)) + misc(93, le32(10004)) + look())
    # The roasting window: its messages while closed, the list that opens it
    # at the own fire (remembered), the list again while open, items put on,
    # taken off, gone onto the grill and back roasted (twice the same), cut
    # messages; drags from the cells onto grill places, the ring's middle
    # and elsewhere, clicks on the grill items and the close box, and the
    # fire's removal, after which the tick closes the window.
    own_fire = misc(20, fire(OWN, 1000, 800, 1, 0))
    closed = (roasting(27, le16(44051)) + roasting(28, le16(44051)) + roasting(29, piece(44051, 1, 200))
              + roasting(30, piece(44051, 1, 200)) + roasting(30, piece(44051, 1, 200)))
    opened = own_fire + remember(OWN) + roasting(26, items(44052, 44053)) + step(WINDOWS)
    s["roast26_closed_then_open"] = (closed + opened + roasting(26, items(*range(44051, 44064)) + b"\x01") + step(WINDOWS)
                                      + roasting(27, le16(44270)) + roasting(28, le16(44052)) + roasting(28, le16(9))
                                      + closed + tick(200) + step(WINDOWS))
    s["roast_cut"] = (opened + roasting(27, b"\x01") + roasting(28) + roasting(29, piece(44051, 1, 200)[:4])
                      + roasting(30, b"\x05") + step(ROASTING) + roasting(26, b"\x01") + step(WINDOWS))
    s["roast_drops"] = (opened + drag(428, 198, 264, 164) + drag(468, 198, 300, 250) + drag(428, 198, 20, 20)
                        + drag(428, 238, 346, 328) + mouse(264, 164, 3) + mouse(264, 164) + tick(500)
                        + mouse(665, 78, 3) + step(WINDOWS) + tick(100))
    s["roast_fire_gone"] = (opened + misc(25, le32(OWN)) + misc(21, le32(OTHER) + le16(1000) + le16(800))
                            + step(WINDOWS) + tick(100) + step(WINDOWS) + remember(OTHER) + roasting(26)
                            + step(CLEAR) + tick(100) + step(WINDOWS))
    s["roast_unknown_fire"] = (remember(777) + roasting(26, items(44051)) + step(WINDOWS) + drag(428, 198, 264, 164)
                               + tick(100) + step(WINDOWS))
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        os.remove(os.path.join(OUT, name))
    for name, data in sorted(seeds().items()):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
