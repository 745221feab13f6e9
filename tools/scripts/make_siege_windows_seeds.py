#!/usr/bin/env python3
"""Writes the seeds of the siege_windows fuzz target (see the head of
fuzz/siege_windows.cpp for the step bytes): the siege days with dates,
none, cut, not a number and infinite; the booking window with the date
alone, eight reservations, a pair cut after its slot code and over-long,
with the selectors, drop-down rows (free and taken), OK and cancel; the
ranking empty, with gaps, 700 ranks and a cut entry; the bidding list
empty, twelve bids, a thirteen-digit bid, a cut record and a headquarters
outside 1-8, with the arrows, the thumb, the track and rows; the news with
the war from each side, long names, thirty allies, short and over-long
records and a negative end. Texts in GBK. Run from the repository's top
folder; the output is committed. The stage_dispatch seeds of the same
messages are written by make_siege_dispatch_seeds.py."""
import os
import struct

OUT = "fuzz/seeds/siege_windows"


def gbk(text):
    return text.encode("gbk")


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v & 0xFFFFFFFF)


def le64(v):
    return struct.pack("<q", v)


def field(text, width):
    b = gbk(text) if isinstance(text, str) else text
    return (bytes([len(b)]) + b).ljust(width, b"\0")[:width]


# --- the payloads (after the sub-code; shared with make_siege_dispatch_seeds.py) ----

def siege_days(dates):
    """Eight 9-byte entries: a byte, then the date as a double."""
    dates = (list(dates) + [0.0] * 8)[:8]
    return b"".join(b"\x5a" + struct.pack("<d", d) for d in dates)


def booking(day, pairs):
    return le16(day) + b"".join(bytes([slot, hq]) for slot, hq in pairs)


def ranking(entries):
    return b"".join(le32(org) + le32(points) for org, points in entries)


def bids(headquarters, records):
    return bytes([headquarters]) + b"".join(field(name, 1 + len(gbk(name))) + le64(price) for name, price in records)


def news(allies=(), declarer="", target="", supporter="", end=0):
    record = b"".join(field(a, 21) for a in (list(allies) + [""] * 30)[:30])
    record += field(declarer, 23) + field(target, 23) + field(supporter, 23) + le32(end)
    assert len(record) == 703
    return record


WAR_END = 34560 + 2880 * 2 + 96 * 4 + 8 * 5 + 3
OWN = "青龙会"


# --- the steps ----------------------------------------------------------------------

def deliver(step, payload):
    return bytes([step]) + le16(len(payload)) + payload


def days(payload):
    return deliver(0, payload)


def book(payload):
    return deliver(1, payload)


def rank(payload):
    return deliver(2, payload)


def bid_list(payload):
    return deliver(3, payload)


def news_list(payload):
    return deliver(4, payload)


def booking_action(which, x=0, y=0):  # 0 first, 1 second selector, 2 OK, 3 cancel, 4 drop-down, 5 window
    return bytes([5, which, x, y])


def row_press(row):
    """A drop-down press on row 1..5."""
    return booking_action(4, 20, 10 + 18 * (row - 1) + 5)


def list_action(news_window, which, value=0):  # 0 up, 1 down, 2 thumb, 3 track, 4 row, 5 close
    return bytes([6, 1 if news_window else 0, which, value])


def board_close(ranking_board):
    return bytes([7, 1 if ranking_board else 0])


def screen(x, y):
    return bytes([8, x // 4, y // 4])


def standing(headquarters, member=True):
    return bytes([9, headquarters, 1 if member else 0])


def main():
    os.makedirs(OUT, exist_ok=True)

    def seed(name, *steps):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(b"".join(steps))

    nan = struct.unpack("<d", b"\0\0\0\0\0\0\xf8\x7f")[0]
    seed("days", days(siege_days([0, 45000.5, 0, 0, 45001.75])), screen(400, 300), board_close(False))
    seed("days_odd", days(siege_days([nan, float("inf"), -float("inf"), 1e300, 45000])), board_close(False),
         days(siege_days([45000])[:40]), board_close(False), days(b""), screen(660, 92))

    whole = booking(45000, [(3, 5), (1, 3), (8, 2), (3, 1), (10, 8), (6, 9), (2, 3), (5, 0)])
    seed("booking_choose", standing(3), book(booking(45000, [(3, 5)])), booking_action(0), row_press(3),
         row_press(1), booking_action(2))
    seed("booking_second", book(whole), booking_action(1), row_press(2), booking_action(0), row_press(4),
         row_press(5), booking_action(2))
    seed("booking_cut", book(booking(45000, [(3, 1)]) + b"\x04"), book(booking(45000, [])), booking_action(0),
         booking_action(2), book(whole + b"\x07\x07\x07"), booking_action(3))
    seed("booking_presses", standing(9, False), book(whole), booking_action(5, 60, 250), booking_action(0),
         screen(440, 300), booking_action(4, 50, 100), booking_action(3))

    seed("ranking", rank(ranking([(0, 0), (9, 1234), (99, 50), (7, -5)])), board_close(True),
         rank(ranking([(7, i) for i in range(705)]) + b"\x01\x02\x03"), screen(660, 92))
    seed("ranking_cut", rank(b"\x07\x00\x00"), rank(b""), board_close(True))

    twelve = [("org%d" % i, 1000 * i) for i in range(1, 13)]
    seed("bids_scroll", bid_list(bids(3, twelve)), list_action(False, 1), list_action(False, 1),
         list_action(False, 3, 10), list_action(False, 3, 200), list_action(False, 2, 150), list_action(False, 4, 40),
         list_action(False, 0), list_action(False, 5))
    seed("bids_odd", bid_list(bids(9, twelve)), bid_list(bids(1, [("青龙会", 1234567890123)]) + b"\x05AB"),
         list_action(False, 4, 3), list_action(False, 1), list_action(False, 5), bid_list(b""),
         list_action(False, 2, 250), screen(660, 92))

    seed("news_sides", standing(3), news_list(news([], OWN, "X", "", 0)), news_list(news([], "D", OWN, "S", WAR_END)),
         news_list(news([], "D", "T", OWN, WAR_END)), list_action(True, 1), list_action(True, 5))
    seed("news_allies", news_list(news(["ally%d" % i for i in range(30)])), list_action(True, 1),
         list_action(True, 1), list_action(True, 3, 200), list_action(True, 2, 205), list_action(True, 4, 20),
         list_action(True, 0), list_action(True, 5))
    long_name = b"a" * 19 + gbk("中") + b"b"
    record = bytearray(news([], OWN, "", "", -5))
    record[653:676] = (bytes([22]) + long_name).ljust(23, b"\0")
    record[21] = 40
    seed("news_odd", news_list(bytes(record)), news_list(news(["A"], OWN, "x" * 20, "y" * 20, 3)[:100]),
         news_list(news(["B"]) + b"tail"), standing(0, False), news_list(news([], OWN, "X")),
         list_action(True, 5))

    seed("mixed", days(siege_days([45000])), book(whole), rank(ranking([(7, 1)])), bid_list(bids(2, twelve)),
         news_list(news(["A"], "D", OWN)), screen(400, 300), booking_action(0), row_press(1), screen(555 + 105, 27 + 65),
         list_action(False, 5), list_action(True, 5), board_close(False), board_close(True), booking_action(2))


if __name__ == "__main__":
    main()
