#!/usr/bin/env python3
"""Writes the seeds of the npc_talk fuzz target (see the head of
fuzz/npc_talk.cpp for the step bytes): the guard's query with the sieges
closed and open, the siege call at a headquarters of the eight and outside
them, in a team, at the own headquarters and as a reserved character; the
summit guard's choices and warning; the merchant's rest and shop call with
both answers; each roadside encounter with each outcome answered and left
to time out, the first with its fight; the contest stories paged to their
end (with and without the pop-up open), kind 27's stage end and the
stories' time-outs; the encounter and contest messages, whole and
malformed. Run from the repository's top folder; the output is committed.
The stage_dispatch seeds of the two messages are written by
make_npc_talk_dispatch_seeds.py."""
import os

OUT = "fuzz/seeds/npc_talk"

OPEN, ROW, ARROW, CLOCK, ANSWER, STANDING, MESSAGE, SCREEN = range(8)
TEAM, SIEGES_OPEN, OURS, RESERVED = 1, 2, 4, 8


def open_talk(kind, value=0, text=b""):
    return bytes([OPEN, (kind - 1) % 40, value, len(text)]) + text


def row(n, inside=8):
    return bytes([ROW, n, inside])


def arrow(times=1):
    return bytes([ARROW]) * times


def clock(tenths):
    return bytes([CLOCK, tenths & 0xFF, (tenths >> 8) & 0xFF])


def answer(yes):
    return bytes([ANSWER, 0 if yes else 1])


def standing(flags, hq):
    return bytes([STANDING, flags, hq])


def encounter(e, outcome):
    return bytes([MESSAGE, 0, e, outcome])


def contest(variant, stage):
    return bytes([MESSAGE, 1, variant, stage])


def screen(x, y):
    return bytes([SCREEN, x, y])


STORY_LINES = [5, 7, 10, 9, 7, 9, 11, 8, 4, 3, 3, 4, 11, 2, 4, 4, 5, 6, 3, 4, 4, 7, 7, 5]


def seeds():
    s = {}
    s["guard_closed"] = standing(0, 3) + open_talk(1, 0, b"\x01\x02\x03") + row(0)
    s["guard_open"] = standing(SIEGES_OPEN, 3) + open_talk(1, 0, bytes(range(40))) + row(0) + row(1)
    s["guard_cancel"] = open_talk(1) + row(1) + screen(100, 100)
    for r in range(4):
        s["siege_row%d" % r] = standing(0, 3) + open_talk(2) + row(r) + clock(10)
    s["siege_team"] = standing(TEAM, 5) + open_talk(2) + row(0) + open_talk(2) + row(1) + open_talk(2) + row(2)
    s["siege_ours"] = standing(OURS, 3) + open_talk(2) + row(0)
    s["siege_reserved"] = standing(RESERVED, 3) + open_talk(2) + row(1)
    s["siege_outside"] = standing(0, 9) + open_talk(2) + row(0) + standing(0, 0) + open_talk(2)
    s["summit"] = open_talk(3) + row(0) + open_talk(3) + row(1) + standing(TEAM, 0) + open_talk(3) + row(0)
    s["summit_warning"] = open_talk(4) + clock(50) + arrow()
    s["merchant_rest"] = open_talk(5) + row(0)
    s["merchant_yes"] = open_talk(5) + row(1) + answer(True)
    s["merchant_no"] = open_talk(5) + row(1) + answer(False) + open_talk(5) + row(2)
    s["merchant_reserved"] = standing(RESERVED, 0) + open_talk(5) + row(1)
    for kind in range(6, 17):
        for outcome in range(1, 5):
            s["encounter%d_%d" % (kind, outcome)] = (open_talk(kind, outcome) + arrow() + row((kind + outcome) % 4) +
                                                     row(0) + clock(600) + arrow())
    s["encounter_timeout"] = open_talk(9, 1) + clock(2999) + clock(1) + clock(1)
    s["encounter_fight"] = open_talk(6, 2) + row(2) + arrow()
    s["encounter_odd_values"] = open_talk(6, 0) + row(0) + arrow() + open_talk(16, 255) + row(3) + arrow()
    for kind in range(17, 41):
        pages = STORY_LINES[kind - 17]
        s["story%d" % kind] = open_talk(kind) + clock(55) + arrow(pages) + clock(10)
    s["story_popup_open"] = open_talk(17) + arrow(5) + open_talk(18) + arrow(7) + arrow()
    s["story_final"] = open_talk(27) + arrow(3)
    s["story_timeout"] = open_talk(29) + clock(1799) + clock(1) + open_talk(27) + clock(1800)
    s["story_odd_value"] = open_talk(30, 200) + arrow(3) + open_talk(23, 4) + arrow()
    s["messages"] = (encounter(2, 3) + encounter(5, 1) + row(1) + arrow() + contest(5, 8) + contest(2, 1) +
                     arrow(7) + clock(100))
    s["messages_malformed"] = (encounter(0, 1) + encounter(12, 1) + encounter(1, 0) + encounter(1, 5) +
                               contest(1, 0) + contest(1, 11) + contest(1, 1) + contest(9, 10) + contest(255, 255))
    s["message_reuses"] = open_talk(20) + encounter(3, 2) + arrow(2) + contest(3, 3)
    s["screen_presses"] = open_talk(2) + screen(90, 80) + screen(160, 80) + screen(255, 0) + open_talk(6, 1) + screen(87, 77)
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in sorted(seeds().items()):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
