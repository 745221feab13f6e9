#!/usr/bin/env python3
"""Writes the seeds of the tournament_windows fuzz target (see the head of
fuzz/tournament_windows.cpp for the step bytes): the martial window of each
division with each answer kind (schedules with a 0, a negative, a NaN and
an infinite date-time, the top eight, results of two, three and four
bytes), names cut short; the sect window with its own and another sect's
answers, the own schedule refused and sent; both histories with their
notices, the sect hero list of sect 23 and of another sect; the team window
with 14..20, its name prompt answered and cancelled; the pop-up's rows;
close boxes, clock steps and presses. Run from the repository's top folder;
the output is committed. The stage_dispatch seeds of the messages are
written by make_tournament_dispatch_seeds.py."""
import math
import os
import struct

OUT = "fuzz/seeds/tournament_windows"

MESSAGE, SHOW, ITEM, ANSWER, CLOSE, POPUP, CLOCK, SCREEN = range(8)
SUBS = [5, 6, 8, 9, 14, 15, 16, 17, 18, 19, 20]
MARTIAL, MARTIAL_HISTORY, SECT, SECT_HISTORY, TEAM = range(5)
DAY = 45000.5


def name(text):
    data = text.encode("gbk")
    return bytes([len(data)]) + data


def date(value):
    return struct.pack("<d", value)


def le16(v):
    return struct.pack("<H", v)


def msg(sub, fields):
    if len(fields) % 2:
        fields += b"\x00"
    assert len(fields) <= 510
    return bytes([MESSAGE, SUBS.index(sub), len(fields) // 2]) + fields


def show(which, value=0):
    return bytes([SHOW, which]) + le16(value)


def item(window, n):
    return bytes([ITEM, window, n])


def answer(ok, text=b""):
    return bytes([ANSWER, 0 if ok else 1, len(text)]) + text


def close(window):
    return bytes([CLOSE, window])


def popup(kind, row):
    return bytes([POPUP, kind + 1, row])


def clock(steps):
    return bytes([CLOCK]) + le16(steps)


def screen(x, y):
    return bytes([SCREEN, x, y])


def write(name_, steps):
    with open(os.path.join(OUT, name_), "wb") as f:
        f.write(b"".join(steps))


def main():
    os.makedirs(OUT, exist_ok=True)
    nan, inf = float("nan"), float("inf")
    write("martial_schedules", [show(0, 1), msg(5, b"\x00\x01" + name("甲") + date(DAY) + date(0)),
                                msg(5, b"\x00\x01" + name("乙") + date(nan) + date(inf) + date(-3)),
                                msg(5, b"\x00\x02" + name("丙") + date(DAY) + "丁".encode("gbk")),
                                msg(5, b"\x00\x02" + name("丙") + date(0)), clock(30)])
    write("martial_lists", [show(0, 3), msg(5, b"\x00\x03" + b"".join(name("n%d" % i) for i in range(8))),
                            msg(5, b"\x00\x03" + name("a") + b"\x40bc"), msg(5, b"\x00\x04" + name("a") + b"\x03\x01"),
                            msg(5, b"\x00\x04" + name("a") + b"\x03\x01\x02\x00"), msg(5, b"\x00\x04" + name("a") + b"\x03"),
                            msg(5, b"\x00\x00"), msg(5, b"\x00\x09"), msg(5, b"\x00"), clock(5)])
    write("martial_queries", [show(0, 2), item(MARTIAL, 0), item(MARTIAL, 3), item(MARTIAL, 1), answer(True, b"Bob"),
                              clock(30), item(MARTIAL, 2), answer(False, b"x"), clock(30), item(MARTIAL, 2),
                              answer(True), close(MARTIAL), show(0, 300)])
    write("sect_answers", [show(1, 23), msg(8, b"\x17\x00\x01" + name("a") + date(-1.5) + date(DAY)),
                           msg(8, b"\x18\x00\x01" + name("b")), msg(8, b"\x17\x00\x02" + name("a") + date(-2) + b"x"),
                           msg(8, b"\x17\x00\x03" + name("a") + b"\xc8\xfa\x64\x0a"), msg(8, b"\x17\x00\x03" + name("a") + b"\x04\x02"),
                           msg(8, b"\x17\x00\x00"), msg(8, b"\x17"), item(SECT, 0), item(SECT, 2), answer(True, b"Al"),
                           clock(30)])
    write("sect_odd_codes", [show(1, 5), item(SECT, 0), show(1, 41), show(1, 42), show(1, 65535), msg(8, b"\xff\xff\x01" + name("z"))])
    nine = b"".join(name("h%d" % i) for i in range(9))
    write("histories", [msg(6, le16(0) + le16(1)), msg(6, le16(4) + le16(5)), msg(6, le16(5) + le16(5) + name("甲") + name("乙")),
                        item(MARTIAL_HISTORY, 0), answer(True, b"3"), clock(30), item(MARTIAL_HISTORY, 0), answer(True, b"0"),
                        clock(30), msg(9, le16(23) + le16(3) + le16(2) + nine), msg(9, le16(10) + le16(3) + le16(2) + nine),
                        item(SECT_HISTORY, 0), answer(True, b"70000"), clock(30), msg(9, le16(10) + le16(0) + le16(1)),
                        msg(9, le16(10)), close(SECT_HISTORY), close(MARTIAL_HISTORY)])
    write("team", [show(2), item(TEAM, 0), item(TEAM, 1), answer(False, b"x"), clock(30), item(TEAM, 1), answer(True, b"Al"),
                   msg(14, name("龙队") + date(DAY) + name("a") + name("b")), msg(14, name("龙队")), msg(14, name("龙队") + b"abc"),
                   msg(15, name("虎队") + date(DAY) + name("a")), msg(15, name("虎队") + date(0)), msg(16, name("a") + name("b")),
                   msg(17, name("龙队") + b"\x01\x02\x03\x04"), msg(18, name("a")), msg(19, name("a") + b"\x05"),
                   msg(20, le16(4) + le16(2)), msg(20, le16(4) + le16(2) + name("a")), msg(20, b"\x01"), close(TEAM),
                   screen(100, 60)])
    write("popup_rows", [popup(1, 2), popup(0, 3), popup(1, 0), popup(0, 4), popup(2, 1), popup(-1, 1), clock(10),
                         item(MARTIAL, 0)])
    write("screen", [show(0, 1), show(1, 23), show(2), screen(80, 40), screen(90, 50), screen(130, 25), clock(1000),
                     screen(255, 255)])


if __name__ == "__main__":
    main()
