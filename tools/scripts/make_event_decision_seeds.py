#!/usr/bin/env python3
"""Writes the seed corpus of the event-decision fuzz target
(fuzz/seeds/event_decision). Run once by hand from the repository's top
folder; the output is committed.

Each seed follows the target's reading order: the events (conditions,
effects, status), the four conditions, the twelve effects, the six map
objects, then the commands (0 trigger, 1 decision, 2 run, 3 pop, 4 run an
event or clear)."""
import os

OUT = "fuzz/seeds/event_decision"


def pack(events, conditions, effects, objects):
    b = bytearray([len(events) - 1])
    for conds, effs, status in events:
        b.append(len(conds))
        b += bytes(conds)
        b.append(len(effs))
        b += bytes(effs)
        b.append(1 if status else 0)
    b += bytes(1 if c else 0 for c in conditions)  # odd: "all of" holds
    for etype, code, event_arg, list_b, list_a in effects:
        b += bytes([etype, code, event_arg, len(list_b)]) + bytes(list_b)
        b += bytes([len(list_a)]) + bytes(list_a)
    for otype, evs in objects:
        b += bytes([otype, len(evs)]) + bytes(evs)
    return b


def effects(types):
    # Twelve effects: the given types first, notices (14) after them.
    out = [(t, 0, 1, [], []) for t in types]
    return out + [(14, 0, 1, [], [])] * (12 - len(out))


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes(data))


def main():
    os.makedirs(OUT, exist_ok=True)
    objects = [(0, [0]), (0, [1]), (2, [2]), (3, [3]), (1, []), (0, [0, 1])]
    # Events without conditions run their effects one by one.
    free = pack([([], [0, 1, 2], True), ([], [3], True), ([], [4, 5], True), ([], [6], False)],
                [1, 0, 1, 0], effects([14, 11, 16, 22, 3, 2, 9]), objects)
    write("touch_and_run", free + bytes([0, 0, 0, 2, 2, 2, 2, 3, 2, 2]))
    # A condition that holds: the server decides; its replies queue effects,
    # one with an odd byte and ids outside the table, one empty.
    decided = pack([([0], [0, 1], True), ([2], [2], True), ([], [3], True)],
                   [1, 1, 0, 1], effects([1, 9, 28, 32, 34, 18]), objects)
    write("decisions", decided + bytes([0, 0, 0, 1, 3, 3, 4, 1, 0, 0, 1, 7, 4, 0xFF, 0xFF, 0x10, 2, 3, 2, 2, 3]))
    # Windows and actions that stay running: the queue waits, pops only its own.
    running = pack([([], [0, 1, 2, 3], True), ([], [4], True)], [1, 1, 1, 1],
                   effects([1, 20, 25, 10, 15, 26, 35]), objects)
    write("running_effects", running + bytes([4, 1, 0, 2, 2, 3, 2, 4, 0, 2, 3, 3, 2]))
    # A cleared queue and a decision for an event outside the table.
    cleared = pack([([1], [0], True), ([], [1, 2], True)], [0, 1, 0, 0], effects([2, 3, 19, 27]), objects)
    write("clear_and_far_event", cleared + bytes([0, 1, 1, 1, 255, 0, 4, 4, 2, 3, 4, 0, 2, 2]))


if __name__ == "__main__":
    main()
