#!/usr/bin/env python3
"""Writes the seeds of the cart_lines fuzz target (see the head of
fuzz/cart_lines.cpp for the input): the sample's three line files
(testkit/CartLineSamples.h: line 1's stops and legs, stations 1 and 10,
the path of segment 1-2) followed by a ride of cart messages (185 sub-codes
1-7 with ticks, a scene entry, clock changes and look-ups), the same files
cut inside a record, with counts above the tables (201 stations, 151 lines,
151 paths), counts larger than the records present, negative counts,
point counts above 49, lines and slots outside their ranges, a path of no
points, empty files, and the messages of every sub-code whole, cut and
over-long. Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/cart_lines"

MESSAGE, TICKS, SCENE, CLOCK, LOOKUP = range(5)
OWN_ID = 5000  # the fuzz world's own character


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v)


def counted(count, records):
    return le32(count) + records


def station(number, dock1=(800, 1300), dock2=(800, 1400), alight1=(860, 1200), alight2=(860, 1500)):
    r = le16(number) + bytes(18)
    for x, y in (dock1, dock2, alight1, alight2):
        r += le16(x) + le16(y)
    assert len(r) == 36
    return r


def line(stops, legs, stop_count=None, leg_count=None):
    r = bytes(26) + le16(len(stops) if stop_count is None else stop_count)
    for s, arrival, position in (stops + [(0, 0, 0)] * 30)[:30]:
        r += le16(s) + le32(arrival) + le32(position)
    r += le32(len(legs) if leg_count is None else leg_count)
    for m, start, x, y in (legs + [(0, 0, 0, 0)] * 30)[:30]:
        r += le16(m) + le16(start) + le16(x) + le16(y)
    assert len(r) == 572
    return r


def path(line_number, slot, points, count=None):
    r = bytes([line_number, slot, 0, len(points) if count is None else count, 0, 0]) + bytes(5)
    for x, y in (points + [(0, 0)] * 49)[:49]:
        r += b"\0" + le16(x) + le16(y)
    assert len(r) == 256
    return r


# The sample (testkit/CartLineSamples.cpp): node k has the minute (k - 1) * 10.
def minute(node):
    return (node - 1) * 10


STATIONS = [1, 10, 2, 3, 18, 4, 19, 5, 17, 1]
STOP_NODES = [1, 6, 11, 16, 17, 24, 27, 34, 41, 46]
LEG_NODES = [3, 5, 8, 10, 13, 15, 19, 21, 23, 26, 29, 31, 33, 36, 38, 40, 43, 45]
LEG_MAPS = [7000, 8000, 7000, 4000, 3000, 9351, 3000, 1000, 6000, 9352, 6000, 1000, 2000, 5000, 9151, 9350, 9151, 5000]
LINE1_STOPS = [(s, minute(n), minute(n)) for s, n in zip(STATIONS, STOP_NODES)]
LINE1_LEGS = [(m, minute(n), 1000 + 200 * i, 3000) for i, (m, n) in enumerate(zip(LEG_MAPS, LEG_NODES))]
FIRST_PATH = [(800, 1300), (1400, 1300), (2000, 1500), (2600, 1500)]

SAMPLE_STATIONS = counted(2, station(1) + station(10, (2600, 1500), (2600, 1600), (2660, 1400), (2660, 1700)))
SAMPLE_LINES = counted(1, line(LINE1_STOPS, LINE1_LEGS))
SAMPLE_PATHS = counted(1, path(1, 1, FIRST_PATH))


def files(stations, lines, paths):
    out = b""
    for f in (stations, lines, paths):
        assert len(f) < 1 << 24
        out += struct.pack("<I", len(f))[:3] + f
    return out


def message(payload):
    assert len(payload) < 256
    return bytes([MESSAGE, len(payload)]) + payload


def cart(sub, body=b""):
    return message(bytes([sub]) + body)


def entries(pairs):
    return b"".join(le32(i) + bytes([s & 0xFF]) for i, s in pairs)


def cart_list(carts):
    body = b""
    for cid, code, riders in carts:
        body += le16(cid) + bytes([code, len(riders)]) + entries(riders)
    return cart(1, body)


def ticks(n):
    return bytes([TICKS, n])


def scene(map_number):
    return bytes([SCENE]) + le16(map_number)


def clock(steps, hundreds_ms):
    return bytes([CLOCK, steps]) + le16(hundreds_ms)


def lookup(line_number, code, station_number, stop):
    return bytes([LOOKUP, line_number, code, station_number, stop])


def cut(m, n=1):
    payload = m[2:]
    return message(payload[:-n] if n <= len(payload) else b"")


RIDE = [cart_list([(100, 1, [(OWN_ID, 1), (5001, 2)]), (101, 2, [])]), ticks(10),
        cart(3, le16(100) + b"\x01"), ticks(255), ticks(255), cart(2, le16(100) + b"\x0a" + entries([(5001, 2)])),
        ticks(60), cart(4, le16(100) + b"\x00" + entries([(5002, 5)])), cart(5, le16(100) + le32(OWN_ID)),
        scene(8000), clock(4, 30), cart_list([(100, 2, []), (102, 4, []), (500, 2, [])]), ticks(20),
        cart(6, le16(103) + b"\x04" + entries([(OWN_ID, 3)])), ticks(100), cart(7, le16(101)), cart(7, le16(100)),
        lookup(1, 3, 10, 2), lookup(1, 19, 1, 0), lookup(7, 61, 255, 31)]

EVERY_SUB_CODE = [cart(0), cart_list([(100, 1, [])]), cart(2, le16(100) + b"\x01"), cart(3, le16(100) + b"\x01"),
                  cart(4, le16(100) + b"\x00" + entries([(OWN_ID, 1)])), cart(5, le16(100) + le32(OWN_ID)),
                  cart(6, le16(104) + b"\x02"), cart(7, le16(104)), cart(8), cart(9), cart(10), cart(11, b"\x01"),
                  cart(11, b"\x02"), cart(11, b"\x07"), cart(12), cart(255)]


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    sample = (SAMPLE_STATIONS, SAMPLE_LINES, SAMPLE_PATHS)
    write("sample_ride", files(*sample) + b"".join(RIDE))
    write("sample_every_sub_code", files(*sample) + b"".join(EVERY_SUB_CODE) + ticks(50))
    write("sample_cut_messages", files(*sample) + b"".join(cut(m, k) for m in EVERY_SUB_CODE for k in (1, 2) if m[0] == MESSAGE))
    long_list = [(100 + i % 100 + 100 * (i % 6), 1 + i % 40, []) for i in range(50)]
    write("sample_long_list", files(*sample) + cart_list(long_list) + ticks(30) +
          cart_list([(100, 1, [(6000 + i, i % 22) for i in range(45)])]))
    write("sample_bad_ids", files(*sample) + cart_list([(0, 1, []), (700, 1, []), (65535, 3, []), (99, 2, [])]) +
          cart(2, le16(900) + b"\x01") + cart(3, le16(0) + b"\x01") + ticks(5))
    write("cut_files", files(SAMPLE_STATIONS[:40], SAMPLE_LINES[:300], SAMPLE_PATHS[:100]) + b"".join(RIDE))
    write("short_of_count", files(counted(9, station(1)), counted(6, line(LINE1_STOPS, LINE1_LEGS)),
                                  counted(40, path(1, 1, FIRST_PATH))) + b"".join(RIDE))
    write("over_the_tables", files(counted(201, b"".join(station(1 + i % 19) for i in range(201))),
                                   counted(151, line(LINE1_STOPS, LINE1_LEGS) * 151),
                                   counted(151, b"".join(path(1 + i % 6, 1 + i % 27, FIRST_PATH) for i in range(151)))) +
          b"".join(RIDE))
    write("negative_counts", files(counted(-1, station(1)), counted(-2 ** 31, b""), counted(-5, path(1, 1, FIRST_PATH))) +
          b"".join(RIDE))
    bad_paths = counted(7, path(1, 1, FIRST_PATH, 200) + path(1, 1, []) + path(9, 1, FIRST_PATH) +
                        path(1, 28, FIRST_PATH) + path(3, 24, FIRST_PATH) + path(5, 0, FIRST_PATH) +
                        path(1, 1, [(800, 1300), (800, 1300), (800, 1300), (2600, 1500)]))
    write("bad_paths", files(SAMPLE_STATIONS, SAMPLE_LINES, bad_paths) + b"".join(RIDE))
    bad_line = counted(1, line(LINE1_STOPS, LINE1_LEGS, 40, 99)) + b""
    write("bad_line_counts", files(SAMPLE_STATIONS, bad_line, SAMPLE_PATHS) + b"".join(RIDE))
    write("negative_leg_count", files(SAMPLE_STATIONS, counted(1, line(LINE1_STOPS, LINE1_LEGS, 10, -5)), SAMPLE_PATHS) +
          b"".join(RIDE))
    write("empty_files", files(b"", b"", b"") + b"".join(RIDE))
    write("no_stations", files(counted(0, b""), SAMPLE_LINES, SAMPLE_PATHS) + b"".join(RIDE))


if __name__ == "__main__":
    main()
