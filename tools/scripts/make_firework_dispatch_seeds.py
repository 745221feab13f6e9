#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the fire effects and the cash-gift
scatter: opcode 177 sub-codes 1-6 (ground fireworks with motion kinds and
picture types in and outside 1..5, small text fireworks with colours in and
outside 1..6, large texts under and over 96 bytes and with a lead byte
last, eleven texts for ten slots, the shows, cut headers) and opcode 184
sub-code 4 (modes 0-4, no entries, 1 and 70 entries, entries cut inside a
field, a second scatter while one runs, a scene entry [8] in between). Run
from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

FIRE = 177
MISC = 184
SCENE_ENTER = 8


def fire(sub, body=b""):
    return message(FIRE, bytes([sub]) + body)


def point(sub, x, y, first, second, text=b""):
    return fire(sub, le32(x) + le32(y) + bytes([first, second]) + text)


def scatter_body(mode, entries):
    return bytes([4, mode]) + b"".join(le16(i) + le16(x) + le16(y) for i, x, y in entries)


def scatter(mode, entries):
    return message(MISC, scatter_body(mode, entries))


def scene_enter(map_number, x=1100, y=1000, facing=4):
    return message(SCENE_ENTER, le16(map_number) + le16(x) + le16(y) + bytes([facing]))


def ring(n, x=1100, y=1000):
    return [(58514 + i % 2, (x + 37 * i) & 0xFFFF, (y + 91 * i) & 0xFFFF) for i in range(n)]


def main():
    spring = "新春快乐万事如意".encode("gbk")
    dispatch_seed("fire_ground", [point(1, 1100, 1000, m, p) for m in range(7) for p in (0, 1, 4, 5, 6)] +
                  [point(1, -2147483648, 2147483647, 2, 4), fire(1, le32(1100)), fire(1)])
    dispatch_seed("fire_small_text", [point(2, 1040, 980, c, 1, spring) for c in (0, 1, 6, 7, 255)] +
                  [point(2, 0, 0, 3, 0, b""), point(2, -500, -500, 2, 0, b"a" * 200), point(2, 10, 10, 4, 0, spring[:-1])])
    dispatch_seed("fire_eleven_texts", [point(2, 1040, 980, 4, 1, spring) for _ in range(11)])
    dispatch_seed("fire_large_text", [fire(3, spring), fire(3, spring * 7), fire(3, b"a" * 95 + spring[:1]),
                                      fire(3, b""), fire(3, bytes(range(256)))])
    dispatch_seed("fire_shows", [fire(4), point(5, 0, 0, 0, 3), point(5, 0, 0, 0, 9), fire(6), fire(5, b"\x01")])
    dispatch_seed("cash_gift_modes", [scatter(m, ring(8)) for m in range(5)])
    dispatch_seed("cash_gift_sizes", [scatter(1, []), scene_enter(1000), scatter(2, ring(1)), scene_enter(1000),
                                      scatter(3, ring(70)), scatter(1, ring(3))])
    body = scatter_body(2, ring(4))
    dispatch_seed("cash_gift_cut", [message(MISC, body[:-1]), scene_enter(1000), message(MISC, body[:-3]),
                                    scene_enter(1000), message(MISC, b"\x04"), message(MISC, b"\x04\x01\x01")])


if __name__ == "__main__":
    main()
