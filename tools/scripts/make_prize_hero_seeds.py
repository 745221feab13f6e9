#!/usr/bin/env python3
"""Writes the seeds of the prize_hero fuzz target (fuzz/prize_hero.cpp): the
prize order of row 2 without numbers with a drag into a place and OK, row 1
with two numbers, a hover over a slot and a drag off the slots, a row
outside the table and the late and not-placed statuses; the team choice
with a member on the map, a row, the arrows and the first button; the
individual choice refusing role 35 and running out at 46 s; the role
updates and the rewrite. Run from the repository's top folder; the output
is committed."""
import os
import struct

OUT = "fuzz/seeds/prize_hero"
OWN, MEMBER = 10001, 10003


def le16(v):
    return struct.pack("<H", v)


def le32(v):
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v)


def prize(row, status, items):
    body = bytes([row, status]) + b"".join(le16(i) for i in items)
    return bytes([0, len(body)]) + body


def roles(sub, pairs, head=b""):
    body = head + b"".join(le32(i) + bytes([r]) for i, r in pairs)
    return bytes([1, sub - 21, len(body)]) + body


def drag(source, target, x=0, y=0):
    return bytes([2, source, target, x, y])


def hover(x, y, tens):
    # Coordinates are bytes less 2, times 4.
    return bytes([3, x // 4 + 2, y // 4 + 2, tens])


def prize_button(which):
    return bytes([4, which])


def hero_press(which, a=0, b=0):
    return bytes([5, which, a, b])


def hero_button(second):
    return bytes([6, 1 if second else 0, 0])


def clock(halves):
    return bytes([6, 2, halves])


def screen(x, y):
    return bytes([7, x // 4 + 2, y // 4 + 2])


def main():
    os.makedirs(OUT, exist_ok=True)

    def seed(name, *steps):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(b"".join(steps))

    seed("prize_row2_order", prize(2, 0, []), drag(0, 20), drag(19, 5), prize_button(0), clock(2))
    seed("prize_two_numbers", prize(1, 3, [18137, 12020]), prize_button(0), hover(140 + 128 + 10, 60 + 91 + 10, 50),
         drag(3, 255, 10, 10), drag(4, 20), prize_button(0), prize_button(1), prize_button(2))
    seed("prize_odd_rows", prize(4, 0, [12020]), prize(1, 9, []), prize(1, 10, [1]), prize(3, 0, [1, 2, 3, 4, 5, 6, 7, 8, 9]),
         screen(300, 330), hover(140 + 118, 60 + 275, 60))
    seed("heroes_team", roles(21, [(OWN, 0), (MEMBER, 3)]), hero_press(2, 3, 4), hero_press(0, 3, 3),
         hero_press(2, 3, 4), hero_press(3, 100, 100), hero_button(False), clock(4))
    seed("heroes_individual", roles(21, [(OWN, 0), (0, 0)]), hero_press(1, 3, 3), hero_press(2, 8, 4),
         hero_press(2, 6, 4), clock(90), clock(2), screen(700, 400))
    seed("heroes_updates", roles(21, [(OWN, 36), (MEMBER, 40), (MEMBER, 9)]), roles(22, [(MEMBER, 2), (77, 5), (0, 1)]),
         roles(23, [], b"\x05"), roles(24, [(MEMBER, 1)], b"\x00"), roles(24, []), hero_press(2, 1, 4),
         roles(21, [(100 + i, i) for i in range(12)]), hero_button(True))


if __name__ == "__main__":
    main()
