#!/usr/bin/env python3
"""Writes the seeds of the battle-command fuzz target
(fuzz/seeds/battle_commands). Run once by hand from the repository's top
folder; the output is committed.

The target reads its input as two bytes (the war kind's index into its list
1, 2, 5, 10, 11, 13, 14, 15, 19, 23, 26, and the local fighter's state:
bit 0 a firearm, bit 1 paralysed, bit 2 confused, bit 3 watching, bits 4-7
the role class - 1) and then steps (see fuzz/battle_commands.cpp): a
selector byte, a length byte and that many bytes. The local fighter stands
on (row 12, column 12); button b lies at (20 + (b mod 12) x 60,
440 + (b div 12) x 50) with b mod 4 entries."""
import os
import struct

FOLDER = os.path.join("fuzz", "seeds", "battle_commands")
KINDS = [1, 2, 5, 10, 11, 13, 14, 15, 19, 23, 26]

BUTTON, ENTRY, CLICK, MOVE, RELEASE, ITEM, STEP, GAUGE = range(8)


def step(selector, body=b""):
    assert len(body) < 256
    return bytes([selector, len(body)]) + body


def button(number, mouse=0):
    return step(BUTTON, bytes([number, mouse]))


def entry(row):
    return step(ENTRY, bytes([row]))


def click(x, y, right=0, row=12, col=12, marks=0):
    return step(CLICK, struct.pack("<HHBBBB", x, y, right, row, col, marks))


def move(x, y):
    return step(MOVE, struct.pack("<HH", x, y))


def item(number, extra=0, key=0):
    return step(ITEM, struct.pack("<HHB", number, extra, key))


def automation(tens_of_ms=5, times=1):
    return step(STEP, bytes([tens_of_ms])) * times


def button_point(number):
    return 20 + (number % 12) * 60 + 24, 440 + (number // 12) * 50 + 24


SEEDS = {}


def seed(name, kind, state, *steps):
    SEEDS[name] = bytes([KINDS.index(kind), state]) + b"".join(steps)


seed("walk", 1, 0, step(GAUGE), button(1), click(400, 300, row=14, col=13, marks=1), automation(10, 8))
seed("walk_and_pick_up", 5, 0, step(GAUGE), button(1), click(400, 300, row=12, col=14, marks=1), automation(20, 10))
seed("attack", 2, 0, step(GAUGE), button(2), move(410, 310), click(410, 310, row=13, col=13, marks=6), automation(5, 4))
seed("skill_from_list", 1, 0, step(GAUGE), button(3), entry(2), click(300, 200, row=14, col=12, marks=7), automation())
seed("firearm", 10, 1, step(GAUGE), button(3), click(300, 200, row=13, col=13, marks=6), automation(100, 3))
seed("hidden_weapon", 1, 0, step(GAUGE), button(7), entry(3), button(4), click(1, 1, row=30, col=30, marks=6))
seed("flee_and_auto", 1, 0, step(GAUGE), button(10), step(GAUGE), button(11), automation(10, 5))
seed("inner_power", 13, 0x12, step(GAUGE), button(17), entry(4), entry(16), click(200, 200, marks=3))
seed("mercenary", 1, 0, step(GAUGE), button(21), entry(9), button(21), entry(2))
seed("cancel", 1, 0, step(GAUGE), button(2), click(500, 500, right=1), button(1), click(3, 3, right=1))
seed("drag_button", 1, 0, click(*button_point(5), right=1), move(300, 450), move(300, 550), step(RELEASE))
seed("item_aim", 5, 0, item(58027), click(350, 250, row=20, col=20, marks=6), item(58031, 3, 200),
     click(350, 250, row=61, col=0, marks=7), item(65535, 65535, 255), automation(3, 2))
seed("peace_mode", 26, 0, button(34), button(34), button(34), button(34))
seed("war_mode", 19, 0, step(GAUGE), button(12), button(20), button(33), click(400, 520), automation(2, 3))
seed("watcher_leaves", 2, 0x08, click(400, 580), click(320, 5), automation(50, 2))
seed("confused", 1, 0x04, step(GAUGE), button(2), button(1), automation(10, 4))
seed("paralysed_tournament", 11, 0x32, step(GAUGE), button(3), button(6), button(27), button(35))
seed("all_buttons", 14, 0, *[step(GAUGE) + button(b) + entry(1) for b in range(36)])


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for name, data in sorted(SEEDS.items()):
        with open(os.path.join(FOLDER, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
