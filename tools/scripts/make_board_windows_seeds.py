#!/usr/bin/env python3
"""Writes the seeds of the board_windows fuzz target (see the head of
fuzz/board_windows.cpp for the input): each chooser kind opened and
clicked on an entry of each column and beside it, the pointer moved over
an entry, the chooser closed; a full board message with values above 2^31
and 0, a second one while it is open, codes without a title, entries cut
in the name and in the value, and the result window closed. Names in GBK.
Run from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/board_windows"
MESSAGE, OPEN, PRESS, POINTER, CLOSE_CHOOSER, CLOSE_RESULT = range(6)


def name(text):
    raw = text.encode("gbk")
    return bytes([len(raw)]) + raw


def entry(text, value):
    return name(text) + struct.pack("<q", value)


def message(payload):
    assert len(payload) < 256
    return bytes([MESSAGE, len(payload)]) + payload


def board(code, entries):
    return message(bytes([code]) + b"".join(entry(t, v) for t, v in entries))


def at(step, x, y):
    # Points from 2 pixels above and left of the chooser's corner, doubled.
    return bytes([step, (x + 2) // 2, (y + 2) // 2])


def entry_point(column, row):
    return (65 + 130 * column, 55 + 22 * row + 8)


def write(name_, data):
    with open(os.path.join(OUT, name_), "wb") as f:
        f.write(data)


TEN = [("林月如", 5000000000), ("李逍遥", 2147483648), ("赵灵儿", 0), ("阿奴", 7), ("唐钰", -1),
       ("酒剑仙", 5), ("石长老", 4), ("刘晋元", 3), ("彩依", 2), ("拜月", 1)]


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in range(5):
        steps = bytes([OPEN, kind]) + at(PRESS, 250, 8) + at(POINTER, *entry_point(0, 3))
        steps += at(PRESS, *entry_point(1, 7)) + bytes([OPEN, kind]) + at(PRESS, *entry_point(0, 8))
        steps += bytes([OPEN, kind, CLOSE_CHOOSER])
        write("chooser_kind_%d" % kind, steps)
    write("board_full", board(3, TEN) + board(5, TEN[:2]) + bytes([OPEN, 1]) + bytes([CLOSE_RESULT]) +
          bytes([OPEN, 3]) + at(PRESS, *entry_point(1, 7)) + board(37, TEN))
    write("board_untitled", board(0, TEN[:1]) + board(38, TEN[:1]) + board(41, TEN[:1]) + board(255, []))
    write("board_cut", message(bytes([21]) + entry("林月如", 9) + name("李逍遥") + b"\x01\x02") +
          message(bytes([22, 40]) + b"abc") + message(b"") + board(39, TEN + [("多余", 1)]))


if __name__ == "__main__":
    main()
