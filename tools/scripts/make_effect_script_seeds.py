#!/usr/bin/env python3
"""Writes the seeds of the effect_script fuzz target: skill-effect script
entries (the layout of docs/formats.md) of every script type the player
knows and some it does not, naming the pictures of the target's archive,
with frames with and without layers, an empty layer before filled ones, a
"160" first layer, light pictures, bound flags past the pictures, and
entries cut inside a frame and inside the tail or whose counts run past
their end. Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/effect_script"


def short(text, size):
    data = text.encode()[:size - 1]
    return bytes([len(data)]) + data + bytes(size - 1 - len(data))


def layer(name, dx=0, dy=0, bound=0, rect=(0, 0, 16, 16), slot=0):
    return (struct.pack("<hhB", dx, dy, bound) + short(name, 51) + struct.pack("<hB", slot, 0) +
            struct.pack("<iiii", *rect))


def event(text="e"):
    return struct.pack("<hhB", 1, 2, 3) + short(text, 61) + struct.pack("<hBii", 4, 5, 6, 7)


def frame(layers, events=()):
    return bytes([len(layers), len(events)]) + b"".join(events) + b"".join(layers)


def script(kind, frames, loop=0, frame_time=40, sound1="", sound2="", s1=-1, s2=-1, last=None):
    last = len(frames) - 1 if last is None else last
    head = bytes([0, 0, 0, loop, kind, last])
    tail = struct.pack("<h", frame_time) + short(sound1, 61) + short(sound2, 61) + struct.pack("<hhh", s1, s2, 0)
    return head + b"".join(frames) + tail


def seed(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


os.makedirs(OUT, exist_ok=True)
pictures = ["1", "2", "3", "4"]
plain = [frame([layer(pictures[i % 4], dx=i * 3, dy=-i, rect=(0, 0, 16, 16))]) for i in range(6)]
for kind in (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 98, 99, 200):
    seed("type_%d" % kind, script(kind, plain, loop=2, sound1="120402b", s1=1, sound2="391308b", s2=3))
seed("two_layers_one_picture", script(1, [frame([layer("2"), layer("2", dx=10), layer("1")])] * 4, loop=1))
seed("empty_layer_first", script(3, [frame([layer(""), layer("1"), layer("4", rect=(0, 0, 40, 120))])] * 5))
seed("always_shown_first", script(5, [frame([layer("160"), layer("990")]), frame([layer("990")])] * 3, loop=1))
seed("light_pictures", script(99, [frame([layer("1001", dx=-1, dy=9, bound=1, rect=(0, 30 * q, 30, 30 * q + 29))])
                                   for q in range(3)], loop=3, frame_time=25, sound1="100602A", sound2="100602A"))
seed("bound_past_pictures", script(2, [frame([layer("", bound=1, slot=300), layer("1")]), frame([layer("3")])]))
seed("missing_and_damaged", script(9, [frame([layer("5"), layer("6"), layer("77"), layer("abc")])] * 4))
seed("events_kept", script(10, [frame([layer("1")], [event("a"), event("b")])] * 3, loop=1))
seed("no_layers", script(0, [frame([])] * 3, s1=0, s2=2, sound1="x", sound2="y"))
seed("frame_ninety", script(4, [frame([layer("2")])] * 90, loop=85, frame_time=0))
seed("rect_inverted", script(6, [frame([layer("4", rect=(40, 120, 0, 0)), layer("1", dx=-32768, dy=32767)])] * 3))
whole = script(1, plain, loop=2)
seed("cut_in_frame", whole[:6 + 2 + 40])
seed("cut_in_tail", whole[:-70])
seed("counts_past_end", bytes([0, 0, 0, 0, 3, 255]) + frame([layer("1")]) + bytes([200, 200]) + layer("2"))
seed("header_only", bytes([0, 0, 0, 0, 1, 0]))
