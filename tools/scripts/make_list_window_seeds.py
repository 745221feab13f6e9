#!/usr/bin/env python3
"""Writes the seeds of the shared list window's server kinds: for the
list_window_fills target (a fill of each kind with the test server's sample
payload, then clicks, hovers and answers; empty and cut-short payloads) and
for the stage_dispatch target (the messages that carry the kinds: 115, 121,
144, 185/46, 186/107 and 191 with sub-codes 8, 17, 24, 43, 48, 49, 63 and
64). The payloads are those of tools/testkit/ListScript.cpp, names in GBK
as the wire carries them. Run from the repository's top folder; the output
is committed."""
import os
import struct

FILLS = "fuzz/seeds/list_window_fills"
DISPATCH = "fuzz/seeds/stage_dispatch"


def gbk(text):
    return text.encode("gbk")


def counted(text):
    b = gbk(text)
    return bytes([len(b)]) + b


def field(text, size):
    b = gbk(text)[: size - 1]
    return (bytes([len(b)]) + b).ljust(size, b"\0")


def le16(v):
    return struct.pack("<H", v)


def le32(v):
    return struct.pack("<I", v)


LI, ZHAO, LIN, ABSENT, OWN = 10002, 10003, 10004, 10099, 5000
GM = 1020

bounties = counted("李逍遥") + le32(120000) + counted("赵灵儿") + le32(56000) + counted("林月如") + le32(3000)
masters = counted("客服小青") + counted("李逍遥")
mentors = counted("李逍遥") + counted("林月如")
ship = bytes([3]) + counted("青龙号") + bytes([0, 1, 90, 0, 2, 75, 0, 5, 100])
members = (le32(LI) + counted("林月如") + b"\x01" + le32(ZHAO) + counted("林月如") + b"\x00" + le32(LIN) + counted("") +
           b"\x01" + le32(ABSENT) + counted("林月如") + b"\x00")
roll = le16(4) + b"".join(field(n, 17) + field(t, 9) + bytes([m]) for n, t, m in
                          [("林月如", "掌门", 1), ("李逍遥", "大师兄", 1), ("赵灵儿", "弟子", 0), ("丁秀兰", "弟子", 1)])
goods = le16(4) + b"".join(le16(i) + le16(v) + bytes([f]) + le16(q) for i, v, f, q in
                           [(28001, 0, 0, 1), (1001, 2, 150, 3), (31005, 0, 0, 12), (1002, 1, 200, 2)])
pardons = le16(3) + b"".join(le32(i) + field(n, 17) + bytes([p, m]) for i, n, p, m in
                             [(LI, "李逍遥", 1, 30), (ZHAO, "赵灵儿", 2, 5), (LIN, "林月如", 0, 12)])
warnings = le16(5) + le16(0) + b"".join(le32(i) + field(n, 17) + bytes([l]) + le16(v) + bytes([f]) for i, n, l, v, f in
                                        [(LI, "李逍遥", 2, 1, 1), (ZHAO, "赵灵儿", 1, 0, 0)])
punish = le16(2) + le32(LI) + field("李逍遥", 17) + b"\x03" + le32(ZHAO) + field("赵灵儿", 17) + b"\x14"
dates = struct.pack("<dd", 45658.5, 45938.25)
bad_dates = struct.pack("<dd", float("nan"), 1e300)

# (family, sub-code, payload) of every server kind; 185/46 and 185/47 read
# the same records.
KINDS = {
    "bounties": (115, 0, bounties),
    "game_masters": (121, 0, masters),
    "mentors": (144, 0, mentors),
    "ship": (181, 107, ship),
    "members": (185, 46, members),
    "probationers": (185, 47, members),
    "roll": (191, 8, roll),
    "goods": (191, 17, goods),
    "pardons": (191, 24, pardons),
    "warnings": (191, 43, warnings),
    "punish": (191, 49, punish),
    "dates": (191, 63, dates),
    "guardian": (191, 64, b""),
    "names": (255, 107, roll),
}
FAMILY_INDEX = {115: 0, 121: 1, 144: 2, 181: 3, 185: 4, 191: 5, 255: 6}


# --- list_window_fills ------------------------------------------------------------------

def fill(family, sub, payload):
    return bytes([0, FAMILY_INDEX.get(family, family), sub, len(payload)]) + payload


def click(line, right=False):
    return bytes([2 if right else 1, line, 3])


def hover(line):
    return bytes([3, line, 2])


def yes_no(yes):
    return bytes([4, 0 if yes else 1])


def number(n, ok=True):
    return bytes([5, 0 if ok else 1]) + struct.pack("<i", n)


def name(text, ok=True):
    return bytes([6, 0 if ok else 1]) + counted(text)


def button(which, position=0):
    return bytes([7, which]) + le16(position)


def world(pending, friend="", item=0, count=0, leader=True):
    return bytes([8, pending]) + counted(friend) + le16(item) + le16(count) + bytes([1 if leader else 0])


def fills_seed(name_, steps):
    with open(os.path.join(FILLS, name_), "wb") as f:
        f.write(b"".join(steps))


def write_fills():
    os.makedirs(FILLS, exist_ok=True)
    for kind, (family, sub, payload) in KINDS.items():
        # The whole list: each line hovered, right-clicked and clicked, the
        # questions answered, then the buttons.
        lines = 4
        steps = [world(111 if sub == 46 else 112 if sub == 47 else 4 if family == 255 else 0, "李逍遥"),
                 fill(family, sub, payload)]
        for line in range(lines):
            steps += [hover(line), click(line, True), number(1), yes_no(True), click(line), yes_no(True)]
        steps += [name("林月如"), button(3, 1), button(0), button(1), button(2)]
        fills_seed(kind, steps)
        # Cut short: lengths from nothing to one byte short.
        if payload:
            cuts = [fill(family, sub, payload[:n]) + button(2) for n in range(0, len(payload), max(1, len(payload) // 6))]
            fills_seed(kind + "_cut", cuts)
    # The sect's goods taken by the leader: one of each, then counts past
    # the quantity and cancelled.
    family, sub, payload = KINDS["goods"]
    fills_seed("goods_taken", [world(0, leader=True), fill(family, sub, payload), click(0), click(0), click(1, True),
                               number(99), click(0, True), number(0), click(0, True), number(1, ok=False),
                               click(5), hover(0), hover(3)])
    # An oversized count, records cut mid-way, and a fill while one shows.
    fills_seed("oversized_counts", [fill(191, 17, le16(60000) + goods[2:9]), fill(191, 8, le16(999) + roll[2:30]),
                                    button(2), fill(191, 24, pardons[:30]), fill(115, 0, bounties + b"\x20")])
    fills_seed("bad_dates", [fill(191, 63, bad_dates), button(2), fill(191, 63, dates[:12])])
    # The client's own kinds: friends online, the medicine box, the child's
    # shopping list and the menus.
    fills_seed("client_kinds", [world(0, "李逍遥", 28001, 3), world(0, "旧友丙", 1001, 1), fill(255, 101, b""),
                                hover(0), click(1), fill(255, 102, b""), click(1), click(0, True), number(2),
                                button(2), fill(255, 111, b""), click(0), number(5), button(1), button(0),
                                fill(255, 105, b""), click(0), fill(255, 110, b""), click(2), yes_no(False),
                                fill(255, 113, b""), click(2), number(30), fill(255, 138, b""), click(0),
                                fill(255, 100, b""), click(1), fill(255, 99, b"")])


# --- stage_dispatch -----------------------------------------------------------------------

def message(opcode, payload):
    assert len(payload) < 256
    return bytes([opcode, len(payload)]) + payload


def player(pid, text, sect=0):
    return le32(pid) + counted(text) + counted("") + bytes([1, 1]) + le16(sect) + le16(0) + le16(0)


def dispatch_seed(name_, messages):
    # First byte 1: the game stage, raw opcodes.
    with open(os.path.join(DISPATCH, name_), "wb") as f:
        f.write(b"\x01" + b"".join(messages))


def write_dispatch():
    directory = message(64, player(LI, "李逍遥") + player(ZHAO, "赵灵儿") + player(LIN, "林月如") +
                        player(GM, "客服小青"))
    dispatch_seed("list_kinds_bounties", [directory, message(115, bounties)])
    dispatch_seed("list_kinds_masters", [directory, message(121, masters)])
    dispatch_seed("list_kinds_mentors", [message(144, mentors)])
    dispatch_seed("list_kinds_ship", [message(186, bytes([107]) + ship)])
    # The pending action code comes from a training request whose asker is
    # the directory's player 111 (or 112): then the members.
    for pending, kind in ((111, "members"), (112, "probationers")):
        asker = message(64, player(pending, "问者"))
        dispatch_seed("list_kinds_" + kind, [directory, asker, message(181, bytes([1]) + le32(pending)),
                                             message(185, bytes([46]) + members)])
    for sub, payload, kind in ((8, roll, "roll"), (17, goods, "goods"), (24, pardons, "pardons"),
                               (43, warnings, "warnings"), (48, roll, "names"), (49, punish, "punish"),
                               (63, dates, "dates"), (64, b"", "guardian")):
        dispatch_seed("list_kinds_" + kind, [directory, message(191, bytes([sub]) + payload)])
    # Cut short and out of range.
    dispatch_seed("list_kinds_cut", [message(115, bounties[:8]), message(186, bytes([107, 3, 9])),
                                     message(191, bytes([17]) + le16(60000) + goods[2:9]),
                                     message(191, bytes([63]) + bad_dates), message(186, bytes([106]) + ship)])


write_fills()
write_dispatch()
