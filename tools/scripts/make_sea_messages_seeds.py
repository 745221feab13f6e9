#!/usr/bin/env python3
"""Writes the seeds of fuzz/sea_messages: sequences of the ship messages
(selector, length, payload without the sub-code) of a voyage, of NPC ships
and of cut and malformed records. Run from the repository's top folder; the
output is committed."""
import os
import struct

OUT = "fuzz/seeds/sea_messages"
SEL = {27: 0, 30: 1, 51: 2, 52: 3, 53: 4, 60: 5, 62: 6, 75: 7, 77: 8, 100: 9, 101: 10, 102: 11}


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v)


def msg(sub, body):
    assert len(body) < 256
    return bytes([SEL[sub], len(body)]) + body


def motion(sid, vx, vy, x, y, dx, dy, d):
    return msg(27, le32(sid) + le16(vx + 30000) + le16(vy + 30000) + le16(0) + le16(x) + le16(y) + le16(dx) + le16(dy) +
               bytes([d]))


def listed(sid, kind, name, maximum, durability, x, y):
    return le32(sid) + bytes([kind, len(name)]) + name + le16(maximum) + le16(durability) + le16(x) + le16(y)


def write(name, messages):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"".join(messages))


def main():
    os.makedirs(OUT, exist_ok=True)
    own, other, npc = 4321, 555, 100000013
    write("voyage", [msg(30, le32(own) + b"\x03\x04Shipcrew"),
                     msg(60, listed(other, 1, b"AB", 1000, 900, 300, 400) + listed(own, 3, b"S", 1000, 100, 1, 1)),
                     motion(own, 50, 20, 1000, 1000, 2000, 1500, 5), motion(other, -5, 0, 300, 400, 0, 400, 2),
                     msg(51, le32(other) + b"\x01" + le16(9) + le16(1000) + le16(1000) + b"\x1e\x02\x01"),
                     msg(52, le16(9) + le16(31000) + le16(31000) + le32(own) + b"\x03\x01"),
                     msg(52, le16(10) + le16(30000) + le16(30000) + le32(0) + b"\x00\x00"),
                     msg(53, le32(other) + le16(0xFFFF)), msg(75, le32(other) + b"\x01"),
                     msg(77, le32(other) + b"\x00\x02AB" + le16(300) + le16(400) + b"\x00"),
                     motion(other, 1, 1, 1, 1, 1, 1, 1), msg(62, le32(other)), msg(62, le32(own))])
    write("npc_ships", [msg(100, le32(npc) + le16(900) + le16(500) + le16(600) + le32(own) +
                             le32(100000027) + le16(1) + le16(12799) + le16(9599) + le32(0)),
                        msg(101, le32(100000016) + le32(11) + le32(-1)), msg(102, le32(npc) + le32(555)),
                        motion(npc, 3, 3, 500, 600, 900, 900, 4), msg(53, le32(npc) + le16(10)),
                        msg(77, le32(npc) + b"\x00\x00" + le16(1) + le16(1) + b"\x00"), msg(102, le32(npc) + le32(1))])
    write("full_tables", [msg(100, b"".join(le32(100000001 + 10 * i) + le16(1) + le16(i) + le16(i) + le32(0)
                                           for i in range(18))) for _ in range(4)] +
          [msg(60, b"".join(listed(1000 + 20 * j + i, 1 + i % 8, b"", 1, 1, i, j) for i in range(17)))
           for j in range(20)])
    write("cut", [msg(27, le32(1)), msg(30, le32(1) + b"\x01\x09AB"), msg(51, le32(1)), msg(52, le16(1)),
                  msg(53, b"\x01"), msg(60, listed(1, 1, b"ABC", 1, 1, 1, 1)[:8]), msg(62, b""), msg(75, le32(-3)),
                  msg(77, le32(1) + b"\x00\x09"), msg(100, b"\x01" * 13), msg(101, b"\x01\x02"), msg(102, le32(5))])


if __name__ == "__main__":
    main()
