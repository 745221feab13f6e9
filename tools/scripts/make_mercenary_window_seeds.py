#!/usr/bin/env python3
"""Writes the seeds of the mercenary_window fuzz target: a hire with its
questions and a long name, a collect list (and a faulty one) with the
collect answered, a house purchase on plots of each group and of none with
arrows, silver and OK, and the following mercenary's window with the
dismissal and the action-mode list. Run from the repository's top folder;
the output is committed."""
import os
import struct

OUT = "fuzz/seeds/mercenary_window"
LIST_SHOWN, LIST_HIDDEN, OPENER, LEFT, RIGHT, OK, ANSWER, NAME, WINDOW, MODE_LIST, ROLE = range(11)


def record(kind, name=b"Ann", level=4, exp=320, hp=250, maximum=300, mode=1):
    return bytes([kind, len(name)]) + name + bytes([level]) + struct.pack("<iii", exp, hp, maximum) + bytes([mode])


def server_list(sub_step, records, count=None):
    body = bytes([len(records) if count is None else count]) + b"".join(records)
    return bytes([sub_step, len(body)]) + body


def role(current, kind, mode, silver):
    return bytes([ROLE, current]) + struct.pack("<h", kind - 43000) + bytes([mode]) + struct.pack("<I", silver)


def seed(name, steps):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"".join(steps))


def main():
    os.makedirs(OUT, exist_ok=True)
    seed("hire", [bytes([OPENER, 1]), bytes([RIGHT]), bytes([RIGHT]), bytes([OK]), bytes([ANSWER, 1]),
                  bytes([NAME, 1, 12]) + b"ABCDEFGHIJKL", bytes([OPENER, 1]), bytes([LEFT]), bytes([OK]),
                  bytes([ANSWER, 0])])
    seed("collect", [bytes([OPENER, 2]), server_list(LIST_SHOWN, [record(2), record(10, b"ABCDEFGHIJ", 27, 9, 9, 9, 7)]),
                     bytes([RIGHT]), bytes([RIGHT]), bytes([OK]), bytes([ANSWER, 1]),
                     server_list(LIST_SHOWN, [record(1), record(11)]), server_list(LIST_HIDDEN, [record(3)]),
                     server_list(LIST_SHOWN, [record(k) for k in range(1, 6)]), server_list(LIST_SHOWN, [], 0)])
    seed("house", [bytes([OPENER, 3]) + struct.pack("<H", 19) + bytes([7]), bytes([LEFT]), bytes([RIGHT]) * 6,
                   role(0, 43000, 0, 3600000), bytes([OK]), bytes([OPENER, 3]) + struct.pack("<H", 384) + bytes([1]),
                   bytes([RIGHT]) * 4, bytes([OK]), bytes([OPENER, 3]) + struct.pack("<H", 0) + bytes([0]),
                   bytes([LEFT]), bytes([RIGHT]) * 25, bytes([OK]), bytes([OPENER, 3]) + struct.pack("<H", 185) + bytes([9]),
                   role(0, 43000, 0, 0xFFFFFFFF), bytes([OK])])
    seed("attributes", [role(2, 43004, 3, 0), bytes([OPENER, 0, 0]), bytes([WINDOW, 75, 180]), bytes([ANSWER, 1]),
                        bytes([OPENER, 0, 0]), bytes([WINDOW, 200, 180]), bytes([MODE_LIST, 135, 69]),
                        role(4, 43031, 255, 0), bytes([OPENER, 0, 1]), bytes([MODE_LIST, 40, 45]),
                        server_list(LIST_SHOWN, [record(4, mode=6)]), role(5, 42000, 9, 0), bytes([OPENER, 0, 0])])


if __name__ == "__main__":
    main()
