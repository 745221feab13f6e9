#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the game hall's rows of the
multi-feature family 184: the lobby (32-42), the mahjong table (51-65),
Chinese chess (70-78), Go and five-in-a-row (100-114) and the hall games
with the leave notice (186-206). Each seed is written twice: without a
game object (the rows do nothing) and after a table list and a game start
that seat the test server's character (the mini-game's object is made);
seats 0 and 5, 71 discards, 31 dealt tiles, board points 0 and 91 and
pieces 0 and 33 are among them; each message is also cut inside a field.
Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message, cuts

OWN_ID = 10001  # the test server's own character
OTHER_ID = 10002


def sub(code, body=b""):
    return message(184, bytes([code]) + body)


def start(kind, table, seats):
    """The table list entry of `kind` and the game start: the mini-game runs."""
    stake = {1: b"\x01" + le32(100), 2: b"\x01" + le32(100), 4: b"\x01" + le32(100),
             5: b"\x01\x02", 6: b"\x01\x02"}.get(kind, b"")
    entry = bytes([table, 1, 15]) + stake + b"\x00" + b"".join(le32(s) for s in seats)
    return [sub(32, entry), sub(39, bytes([kind, table]))]


def write(name, msgs, opener):
    dispatch_seed(name, msgs + cuts(msgs))
    dispatch_seed(name + "_seated", opener + msgs + cuts(msgs))


def deal(tiles, dealer=OTHER_ID, score=60000):
    return sub(52, le32(dealer) + b"\x01" + le32(0) + b"".join(le32(score) for _ in range(4)) + bytes(tiles))


FOUR = [OTHER_ID, OWN_ID, 10003, 10004]
TWO = [OTHER_ID, OWN_ID]

write("table_game_lobby", [
    sub(33, b"\x00\x00" + le32(OWN_ID) + b"\x01"), sub(33, b"\x00\x00" + le32(OTHER_ID) + b"\x00"),
    sub(35, b"\x00"), sub(35, b"\x01abc"), sub(36, b"\x02"), sub(36, b"\x00"),
    sub(37, b"x" * 9), sub(38, b"\x02\x05" + le32(OTHER_ID) + b"t"), sub(38, b"\x02\x05" + le32(OWN_ID)),
    sub(40, b"\x02\x05"), sub(41, b"\x02" + le32(OTHER_ID)), sub(42, b"\x02" + le32(OTHER_ID) + b"\x01"),
    sub(39, b"\x02\x63"), sub(39, b"\x09\x01"),
], start(2, 5, TWO))
write("table_game_mahjong", [
    sub(51, b"\x01\x02\x03"), deal(range(11, 42)), deal([11, 12], dealer=OWN_ID, score=59990),
    sub(53, bytes([2, 3, 41, 17, 29, 41, 42, 43])), sub(53, bytes([5, 1, 17, 41])), sub(53, b"\x00\x09\x11"),
    sub(54, b"\x00"), sub(54, b"\x03\x08\x02\x04\x09\x01\x11\x01\x19" + bytes(6)), sub(54, b"\x05\x01"),
    sub(55, b"\x01\x02\x17\x25"), sub(56, b"\x01\x02\x17\x25"), sub(57, b"\x01\x03\x17"),
    sub(58, b"\x01\x02\x2d"), sub(58, b"\x01\x00\x11"), sub(60, b"\x01\x04\x14\x13\x15"),
    sub(61, b"\x02\x28"), sub(61, b"\x05\x28"), sub(62, b"\x01"), sub(63, b"\x02\x17\x2a"),
    sub(64, le32(60100) * 4), sub(65), sub(57, b"\x00\x03\x17"),
] + [sub(59, bytes([1, 1 + i % 4, 11 + i % 9])) for i in range(71)] + [sub(62, b"\x02")],
    start(3, 3, FOUR))
write("table_game_chess", [
    sub(76, le32(OTHER_ID) + le32(500) + le32(400)), sub(70, b"\x0c\x37\x2e"), sub(70, b"\x0c\x01\x5a\x19"),
    sub(70, b"\x0c\x00\x2e"), sub(70, b"\x0c\x37\x5b"), sub(70, b"\x21\x01\x02"), sub(70, b"\x0c\x01\x02\x21"),
    sub(71), sub(72), sub(73, b"\x01"), sub(73, b"\x03"), sub(74, le32(OTHER_ID) + b"\x03"),
    sub(74, le32(OWN_ID) + b"\x02"), sub(75, le16(30) + b"\x04" + le16(700) + b"\x03"), sub(77), sub(78),
], start(2, 5, TWO))
write("table_game_boards", [
    sub(100, b"\x01" + le32(10) + le32(20)), sub(100, b"\x01" + le32(-1) + le32(20)),
    sub(101, b"\x01\x01\x03\x04" + le16(12)), sub(101, b"\x00\x01\x03\x04" + le16(12)),
    sub(101, b"\x02\x02\x13\x14" + le16(9)), sub(102, b"\x03\x04\x13\x13\x05"), sub(103, b"\x01"),
    sub(103, b"\x00"), sub(104, b"\x01\x02\x01"), sub(105), sub(106, b"\x12\x02"), sub(106, b"\x13\x02"),
    sub(110, b"\x02" + le32(0) + le32(0)), sub(111, b"\x02\x02\x07\x08" + le16(3)), sub(112, b"\x02"),
    sub(112, b"\x00"), sub(113, b"\x01"), sub(114),
    sub(198, b"\x01" + le32(OTHER_ID) + b"\x01"), sub(198, b"\x04" + le32(OTHER_ID) + b"\x02"),
], start(1, 2, TWO) + start(4, 4, TWO))
write("table_game_hall", [sub(c, le32(OTHER_ID) + b"\x01\x02\x03") for c in range(186, 207) if c != 198] + [
    sub(198, bytes([k]) + le32(OTHER_ID) + bytes([r])) for k in (1, 2, 3, 5, 6, 9) for r in (1, 2, 3)
], start(5, 7, FOUR) + start(6, 8, FOUR))
