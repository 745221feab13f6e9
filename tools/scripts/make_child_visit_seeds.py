#!/usr/bin/env python3
"""Writes the seeds of the child_windows fuzz target (see the head of
fuzz/child_windows.cpp for the step bytes) and the children_messages seeds
of 191/67, 73 and 84: the nursery's children visited (one child, three of
stages 2, 4 and 5, grown children held dear by both parents left out),
stepped through, clicked and left to spin, walk, wish and play; the visit
times whole, late, not a number and cut; the grown children to take back;
lists with no child, a count past the records and cut records. Run from the
repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/child_windows"
MESSAGES_OUT = "fuzz/seeds/children_messages"

LIST, VISITS, CLOCK, CLICK, BUTTON, RANDOM, SCREEN = range(7)
PREV, NEXT, CLOSE = range(3)


def short_text(text, size=17):
    raw = text.encode("gbk")[: size - 1]
    return bytes([len(raw)]) + raw + bytes(size - 1 - len(raw))


def record(child_id, sex, stage, father=4, mother=4, guardian=0, taken=0, birthday=34560, name="kid"):
    return (struct.pack("<HBBBBI", child_id, guardian, sex, stage, taken, birthday) + short_text(name) +
            short_text("father") + short_text("mother") + bytes([father, mother]))


def visit(child_id, father, mother):
    return struct.pack("<Hdd", child_id, father, mother)


def child_list(choice, records, count=None):
    body = b"".join(records)
    n = len(records) if count is None else count
    body = body[:510]
    if len(body) % 2:
        body += b"\0"
    return bytes([LIST, choice, n, len(body) // 2]) + body


def visits(records, count=None):
    body = b"".join(records)[:255]
    n = len(records) if count is None else count
    return bytes([VISITS, n, len(body)]) + body


def clock(ms):
    return bytes([CLOCK, ms & 0xFF, (ms >> 8) & 0xFF])


def frames(count, ms=100):
    return clock(ms) * count


def click(dx, dy):
    return bytes([CLICK, dx & 0xFF, dy & 0xFF])


def button(which):
    return bytes([BUTTON, which])


def random(value):
    return bytes([RANDOM, value])


THREE = [record(201, 2, 2, 8, 12, 1), record(202, 1, 4, 16, 4), record(203, 1, 5, 16, 15)]

SEEDS = {
    "visit_three": child_list(1, THREE) + visits([visit(201, 0, 0), visit(202, 45000.5, 0)]) +
    button(NEXT) + button(NEXT) + button(PREV) + frames(30) + click(0, -40) + frames(40) + button(CLOSE),
    "visit_one_baby": random(1) + child_list(1, [record(1, 1, 1)]) + frames(120, 250) + click(-10, -30) +
    random(2) + frames(200, 300),
    "baby_play_run": random(0) + child_list(1, [record(1, 2, 1)]) + frames(250, 1000) + random(7) +
    frames(250, 1000),
    "toddlers": random(3) + child_list(1, [record(5, 1, 2), record(6, 2, 2)]) + frames(80, 500) +
    button(NEXT) + frames(80, 500),
    "tired_and_spinning": child_list(1, [record(7, 1, 3), record(8, 2, 3), record(9, 2, 4)]) + frames(40, 900) +
    button(NEXT) + frames(40, 900) + button(NEXT) + frames(20, 900),
    "late_visits": child_list(1, THREE) + button(NEXT) + visits([visit(202, 44000.25, 0.5)]) +
    visits([visit(202, float("nan"), float("inf"))]) + visits([visit(201, 1e300, -1)]),
    "cut_visits": child_list(1, THREE) + visits([visit(201, 0, 0)], count=5),
    "take_back": child_list(2, [record(10, 1, 5, 16, 16), record(11, 2, 5, 3, 3, taken=1), record(12, 1, 3)]),
    "none_grown": child_list(2, [record(13, 1, 3)]) + child_list(1, [record(14, 1, 5, 16, 16)]),
    "empty_and_cut": child_list(1, []) + child_list(1, THREE, count=4) + child_list(1, [record(1, 1, 1)[:40]], 1),
    "odd_bytes": child_list(1, [record(15, 0, 0, 255, 255), record(16, 9, 200), record(17, 2, 5, 0, 16)]) +
    frames(60, 700) + button(NEXT) + frames(60, 700) + button(NEXT) + frames(60, 700),
    "no_choice": child_list(0, THREE) + child_list(1, THREE) + child_list(1, [record(99, 1, 1)]) +
    bytes([SCREEN, 60, 80]) + button(CLOSE),
}


def message_step(sub, body):
    padded = body + bytes((-len(body)) % 8)
    return bytes([sub - 65, len(padded) // 8]) + padded


MESSAGE_SEEDS = {
    "visit_list": message_step(67, bytes([3]) + b"".join(THREE)),
    "visit_list_cut": message_step(67, bytes([4]) + b"".join(THREE)),
    "work_skills": message_step(73, bytes(range(1, 25))),
    "visit_times": message_step(84, bytes([2]) + visit(201, 0, 0) + visit(202, 45000.5, 0)),
    "visit_times_cut": message_step(84, bytes([3]) + visit(201, 0.5, float("nan"))),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    os.makedirs(MESSAGES_OUT, exist_ok=True)
    for name, data in MESSAGE_SEEDS.items():
        with open(os.path.join(MESSAGES_OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
