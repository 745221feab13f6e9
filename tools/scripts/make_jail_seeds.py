#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the jail messages (message 175): the
prisoner list (sub-code 1: two bytes, then 8-byte records of id and release
time) whole, long, empty, with a cut record and a negative field; the
rescue results 1-3 and an unknown one (sub-code 2); the public-enemy
answers (sub-code 3); the rescued news (sub-code 4); each also cut short.
Run from the repository's top folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, message

JAIL = 175
LIST, RESCUE, ENEMY, RESCUED = 1, 2, 3, 4


def jail_list(records, tail=b""):
    body = bytes([LIST]) + struct.pack("<H", 0x1234)
    for pid, time in records:
        body += struct.pack("<ii", pid, time)
    return message(JAIL, body + tail)


def rescue(pid, result):
    return message(JAIL, bytes([RESCUE]) + struct.pack("<Hi", 0, pid) + bytes([result]))


def enemy(pid, result):
    return message(JAIL, bytes([ENEMY]) + struct.pack("<i", pid) + bytes([result]))


def rescued(pid):
    return message(JAIL, bytes([RESCUED]) + struct.pack("<i", pid))


def main():
    eleven = [(20001 + i, 2880 * (i + 1)) for i in range(11)]
    dispatch_seed("jail_list", [jail_list(eleven)])
    dispatch_seed("jail_list_long", [jail_list([(30000 + i, 96 * i) for i in range(300)])])
    dispatch_seed("jail_list_empty_and_cut", [jail_list([], b"\x01" * 7), jail_list([(20001, 5)], b"\x02" * 7),
                                              message(JAIL, bytes([LIST, 0])), message(JAIL, bytes([LIST]))])
    dispatch_seed("jail_list_negative", [jail_list([(20001, 5), (-1, 6), (20002, 7)]),
                                         jail_list([(20003, -5)])])
    dispatch_seed("jail_list_refreshed", [jail_list(eleven), jail_list(eleven[:3]), jail_list(eleven[5:])])
    dispatch_seed("jail_rescue_results", [jail_list(eleven)] + [rescue(20001, r) for r in (1, 2, 3, 0, 255)])
    dispatch_seed("jail_rescue_cut", [rescue(20001, 1)[:-1], message(JAIL, bytes([RESCUE, 0, 0]))])
    dispatch_seed("jail_enemy_answers", [enemy(20001, r) for r in (1, 0, 2, 255)] +
                  [message(JAIL, bytes([ENEMY, 1, 2, 3]))])
    dispatch_seed("jail_rescued", [rescued(20001), rescued(-1), message(JAIL, bytes([RESCUED, 1]))])
    dispatch_seed("jail_other_sub_codes", [message(JAIL, bytes([s, 1, 2, 3, 4, 5, 6])) for s in (0, 5, 6, 255)] +
                  [message(JAIL, b"")])


if __name__ == "__main__":
    main()
