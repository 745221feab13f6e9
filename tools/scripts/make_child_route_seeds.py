#!/usr/bin/env python3
"""Writes the seeds of the child_routes fuzz target (see the head of
fuzz/child_routes.cpp for the input): the sample data's two route files
(testkit/ChildScript.h: route 0 of city 1000 round its rectangle, walk
lists 0 and 1) with look-ups of their codes, the files cut inside a record
and a block, counts past the files' bytes, six walk lists (one more than
are used), a city 9852 route, routes and lists of one point, and empty
files. Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/child_routes"
BLOCK = 100 * 8


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v)


def route(number, city, value, points, last=0):
    points = (points + [(0, 0)] * 20)[:20]
    r = bytes([number]) + le16(city) + le16(value) + b"".join(le16(x) + le16(y) for x, y in points) + bytes([last])
    assert len(r) == 86
    return r


def line_file(routes, count=None):
    return le16(len(routes) if count is None else count) + b"".join(routes)


def block(points):
    b = b"".join(le32(m) + le16(x) + le16(y) for m, x, y in points)
    return (b + bytes(BLOCK))[:BLOCK]


def walk_file(blocks, count=None):
    return le16(len(blocks) if count is None else count) + b"".join(block(p) for p in blocks)


def lookup(code, seconds, walk_list):
    return le16(code) + bytes([seconds & 0xFF, walk_list & 0xFF])


def seed(name, lines, walks, lookups):
    data = b""
    for f in (lines, walks):
        data += struct.pack("<I", len(f))[:3] + f
    with open(os.path.join(OUT, name), "wb") as out:
        out.write(data + b"".join(lookup(*q) for q in lookups))


CORNERS = [(200, 300), (800, 300), (800, 540), (200, 540)]
SAMPLE_ROUTE = route(0, 1000, 1300, [CORNERS[i % 4] for i in range(20)])
SAMPLE_LINES = line_file([SAMPLE_ROUTE])
SAMPLE_WALKS = walk_file([[], [(1300, 200, 200), (1300, 800, 200)]])
SAMPLE_LOOKUPS = [(101, 0, 0), (101, 1, 1), (101, 9, 1), (102, 30, 1), (101, 255, 0), (111, 5, 2), (121, 5, -1)]


def main():
    os.makedirs(OUT, exist_ok=True)
    seed("sample_files", SAMPLE_LINES, SAMPLE_WALKS, SAMPLE_LOOKUPS)
    seed("cut_record", SAMPLE_LINES[:2 + 40], SAMPLE_WALKS[:2 + BLOCK + 12], SAMPLE_LOOKUPS)
    seed("counts_past_the_files", line_file([SAMPLE_ROUTE], count=60000), walk_file([[(1300, 1, 1)]], count=65535),
         SAMPLE_LOOKUPS)
    six = [[(10701 + i, 10 + j, 20 + j) for j in range(3)] for i in range(6)]
    six[5] = [(9999, 1, 1)] * 100
    seed("six_lists", SAMPLE_LINES, walk_file(six), [(101, 3, i) for i in range(7)])
    harbour = route(5, 9852, 2800, [(500 + 10 * i, 7) for i in range(20)], 0x2A)
    seed("harbour_routes", line_file([harbour, route(1, 9852, 0, [(1, 1)] * 20), route(4, 6000, 1300, [(9, 9)])]),
         walk_file([[(10701, 5, 5)], [], [(2800, 65535, 65535), (2801, 1, 1), (2800, 0, 9), (0, 5, 5)]]),
         [(9851, 1, 0), (9812, 2, 2), (9811, 200, 1), (642, 1, 2), (641, 3, 2), (9852, 255, 4)])
    seed("empty_files", b"", b"", SAMPLE_LOOKUPS)
    seed("short_counts", b"\x01", b"\x05", [(101, 1, 0)])


if __name__ == "__main__":
    main()
