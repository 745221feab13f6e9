#!/usr/bin/env python3
"""Writes the seeds of the teaching lists.

fuzz/seeds/stage_dispatch: message 185's teaching list (sub-code 12) and
the master's introduction (15), whole, ragged and overlong, first without
the master's page and then again once the first list made it.

fuzz/seeds/teaching_lists: the master's page chosen, answered, saved,
undone and closed, the server's lists in each mentor mode, compactions of
the own art table and ticks of the removal list (the step layout is
fuzz/teaching_lists.cpp's). Run from the repository's top folder; the
output is committed."""
import os

from dispatch_seeds import dispatch_seed, le16, message

FAMILY = 185
TEACHING_LIST, OFFER_TEXT = 12, 15
SWORD_ART, SELF_MADE = 1201, 10023


def mentor(sub, fields=b""):
    return message(FAMILY, bytes([sub]) + fields)


def pairs(*arts):
    return b"".join(le16(art) + le16(level) for art, level in arts)


OFFER = pairs((8001, 60), (8006, 50), (SWORD_ART, 40))
INTRO = "本人习武三十载，诚收有志之徒。".encode("gbk")

dispatch_seed("teaching_pages", [
    mentor(TEACHING_LIST, OFFER), mentor(OFFER_TEXT, INTRO),
    mentor(TEACHING_LIST, pairs((8015, 30), (SELF_MADE, 20))), mentor(OFFER_TEXT, b"x" * 120)])
dispatch_seed("teaching_cut", [
    mentor(TEACHING_LIST, OFFER + b"\x01"), mentor(TEACHING_LIST), mentor(OFFER_TEXT),
    mentor(TEACHING_LIST, b"\x41"), mentor(OFFER_TEXT, b"\x00\xff")])
dispatch_seed("teaching_long", [
    mentor(TEACHING_LIST, pairs(*[(9000 + i, i) for i in range(70)])),
    mentor(TEACHING_LIST, pairs(*[(0, 0)] * 3 + [(8001, 1)])), mentor(OFFER_TEXT, INTRO * 6)])

LISTS = "fuzz/seeds/teaching_lists"
os.makedirs(LISTS, exist_ok=True)


def lists_seed(name, steps):
    with open(os.path.join(LISTS, name), "wb") as f:
        f.write(b"".join(bytes(s) for s in steps))


def level(row, ok, value):
    return [1, row, 1 if ok else 0] + list(le16(value & 0xFFFF))


lists_seed("choose_save_undo", [
    [0, 0, 0], [0, 0, 8], [0, 0, 8], level(0, True, 90), level(1, True, 121), level(1, True, 120),
    [2], [0, 0, 3], level(2, True, 0xFFFF), [3], [0, 1, 0], [4], [0, 0, 69]])
lists_seed("master_levels", [
    [5, 2, 0], [5, 0, 0, 10, 0], [5, 1, 3, 0, 30, 0], [5, 1, 4, 10, 40, 0], [0, 0, 0],
    level(0, True, 8), level(0, True, 9), [0, 1, 3], [0, 1, 4], [2], [4], [0, 0, 1]])
lists_seed("server_lists", [
    [6, 0, 0, 3, 6, 60, 0, 0, 50, 0, 10, 20, 0, 1], [6, 0, 1, 5] + list(b"intro"), [0, 0, 0], [2],
    [6, 2, 0, 2, 6, 10, 0, 0, 1, 0, 0], [6, 2, 1, 3] + list(b"abc"),
    [6, 1, 0, 2, 0, 10, 0, 10, 40, 0, 0], [6, 3, 0, 79] + [1, 1, 0] * 79 + [1]])
lists_seed("compactions", [
    [7] + [0x80 if i % 3 == 1 else i for i in range(50)],
    [7] + [i for i in range(49)] + [0x80],
    [7] + [0x80, 1, 0x80, 2] + [0x80] * 46,
    [7] + [0x80] * 50])
lists_seed("tick_list", [
    [8] + list(le16(300)) + [6] + list(le16(0)) + [0, 0] + list(le16(235)) + [5, 0] + list(le16(238)) + [3, 0]
    + list(le16(240)) + [0, 0] + list(le16(239)) + [0, 1] + list(le16(0)) + [12, 0],
    [8] + list(le16(10)) + [2] + list(le16(0)) + [10, 0] + list(le16(0)) + [9, 0]])
