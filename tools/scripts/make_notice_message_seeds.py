#!/usr/bin/env python3
"""Writes the seeds of the notice message (93): fuzz/seeds/notice_messages
(the target's steps, each a code byte, a second byte, the mode byte 1 and
a length byte before the body) and the stage_dispatch seeds of every row.
A string is a 16-bit length and its bytes; an effect entry of list kinds 1,
2 and 4 is a 32-bit id, a notice-mode byte, a 64-bit remaining time in ms
and three 32-bit values, of kind 3 the id alone. Rows: 1/1-1/3 reward bag,
2/1 effect-add failure (byte, 32-bit), 2/2 effect list, 2/3 use refusal
(16-bit code, 32-bit effect, 32-bit item or hours), 2/4 state flags
(32-bit), 3/2 move refusal (byte), 4/1 daily gift (16-bit word, 16-bit
day), 4/2 reward result (byte), 5 numbered notice (16-bit number, byte n,
n parameters of a 32-bit value and a string), 6 skill gain (two 32-bit),
7 kinded notice (kind byte, 16-bit number, then unless kind 4 the
parameters), 8/1 own kill value (16-bit), 8/2 top players (byte n, n of
rank byte, 32-bit value, string), 8/3 top sects (byte n, n of rank byte,
32-bit value, sect byte), 9/1 exchange list (16-bit n, n pairs of 16-bit),
10/1 sparring invitation (32-bit inviter, byte), 11/1 battle countdown
(kind byte, 32-bit seconds). Each row whole, cut, with counts beyond the
body and values out of range. Run from the repository's top folder; the
output is committed."""
import os
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

NOTICE = 93
TARGET = "fuzz/seeds/notice_messages"
SWORD, HERB = 1001, 1077
HASTE, NAMELESS = 7, 8
SECOND = (1, 2, 3, 4, 8, 9, 10, 11)  # the codes with a second code byte
INVITER = 10002


def le64(v):
    return struct.pack("<q", v)


def text(value):
    raw = value if isinstance(value, bytes) else value.encode("gbk")
    return le16(len(raw)) + raw


def body(code, second, fields=b""):
    head = bytes([code]) if second is None else bytes([code, second])
    return head + fields


def start(effect, mode, remaining, a=1, b=2, c=3):
    return le32(effect) + bytes([mode]) + le64(remaining) + le32(a) + le32(b) + le32(c)


def params(values):
    return bytes([len(values)]) + b"".join(le32(v) + text(t) for v, t in values)


def rows():
    """(name, [payload, ...]) of every row."""
    return [
        ("reward_bag", [body(1, 1, b"\x01" + le16(1) + le16(16) + le32(501) + le32(0) + le32(SWORD) + le32(2)),
                        body(1, 2), body(1, 3, le32(501) + b"\x00"), body(1, 3, le32(501))]),
        ("effect_add_failure", [body(2, 1, bytes([r]) + le32(v)) for r, v in
                                ((1, 0), (2, 0), (3, 0), (4, HASTE), (4, 99), (5, HERB), (5, 0), (5, 0x10000 + HERB),
                                 (6, 0))]),
        ("effect_list", [body(2, 2, b"\x01\x02" + start(HASTE, 0, 61000) + start(99, 1, 5000)),
                         body(2, 2, b"\x02\x01" + start(HASTE, 2, 9000)),
                         body(2, 2, b"\x04\x01" + start(NAMELESS, 1, 0)),
                         body(2, 2, b"\x03\x03" + le32(HASTE) + le32(0) + le32(99)),
                         body(2, 2, b"\x05\x01" + le32(HASTE)), body(2, 2, b"\x01\x00")]),
        ("effect_list_cut", [body(2, 2, b"\x01\x02" + start(HASTE, 0, 61000)),
                             body(2, 2, b"\x03\x09" + le32(HASTE)), body(2, 2, b"\x01")]),
        ("use_refusal", [body(2, 3, le16(c) + le32(e) + le32(t)) for c, e, t in
                         ((0x00FF, 0, HERB), (0x01FF, HASTE, 0), (0x00FE, 0, SWORD), (0x00FE, 99, 0), (0x00FE, 0, 0),
                          (0x00C8, 0, HERB), (0x0080, HASTE, 0), (0x00FD, 0, 0), (0x001B, 0, 5), (0x001C, 0, 0),
                          (0x007F, 0, 5))]),
        ("state_flags", [body(2, 4, le32(0x7FFFFFFF)), body(2, 4, le32(0)), body(2, 4, le16(1))]),
        ("move_refusal", [body(3, 2, bytes([r])) for r in (2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16)] +
         [body(3, 1, b"\x02"), body(3, 2)]),
        ("daily_gift_rows", [body(4, 1, le16(0x0003) + le16(46000)), body(4, 1, le16(0x0103) + le16(46001)),
                             body(4, 2, b"\x00"), body(4, 2, b"\x01"), body(4, 2, b"\x02"), body(4, 1, le16(3))]),
        ("numbered_notice", [body(5, None, le16(1) + params([])), body(5, None, le16(20) + params([(HERB, "")])),
                             body(5, None, le16(20) + params([(4321, "")])), body(5, None, le16(21) + params([])),
                             body(5, None, le16(313) + params([])), body(5, None, le16(65535) + params([])),
                             body(5, None, le16(20) + params([(0x10000 + HERB, "")]))]),
        ("numbered_notice_many_params", [body(5, None, le16(20) + params([(HERB, "甲%d" % n) for n in range(7)])),
                                         body(5, None, le16(2) + b"\x09" + le32(1) + text("乙")),
                                         body(5, None, le16(2) + b"\x01" + le32(1) + le16(40) + b"cut")]),
        ("skill_gain", [body(6, None, le32(1201) + le32(30)), body(6, None, le32(0) + le32(5)),
                        body(6, None, le32(1201) + le32(-1)), body(6, None, le32(1201))]),
        ("kinded_notice", [body(7, None, b"\x01" + le16(2) + params([])), body(7, None, b"\x04" + le16(5)),
                           body(7, None, b"\x03" + le16(22) + params([(3, "")])),
                           body(7, None, b"\x03" + le16(22) + params([(999, "")])),
                           body(7, None, b"\x02" + le16(15) + params([])),
                           body(7, None, b"\x0d" + le16(1) + params([])),
                           body(7, None, b"\x0e" + le16(1) + params([(1, "x")] * 8)), body(7, None, b"\x01" + le16(2))]),
        ("kill_board", [body(8, 1, le16(321)),
                        body(8, 2, b"\x03" + b"\x03" + le32(30) + text("三号") + b"\x01" + le32(90) + text("一号") +
                             b"\x06" + le32(5) + text("六号")),
                        body(8, 2, b"\x01" + b"\x00" + le32(70000) + text("零号")),
                        body(8, 3, b"\x02" + b"\x02" + le32(40) + b"\x03" + b"\x05" + le32(-1) + b"\x07"),
                        body(8, 2, b"\x05" + b"\x01" + le32(1) + text("甲")), body(8, 1)]),
        ("training_exchange", [body(9, 1, le16(2) + le16(SWORD) + le16(100) + le16(HERB) + le16(5)),
                               body(9, 1, le16(0)), body(9, 1, le16(300) + le16(SWORD) + le16(1))]),
        ("spar_invitation", [body(10, 1, le32(INVITER) + b"\x00"), body(10, 1, le32(4444) + b"\x00"),
                             body(10, 1, le32(INVITER))]),
        ("battle_countdown", [body(11, 1, b"\x01" + le32(10)), body(11, 1, b"\x02" + le32(-5)), body(11, 1, b"\x01")]),
        ("unknown_codes", [body(0, None), body(12, 1), body(255, None), body(2, 9, le32(1)), body(8, 4), body(9, 3),
                           body(10, 2, le32(INVITER) + b"\x00"), body(11, 2, b"\x01" + le32(1)), b""]),
    ]


def target_step(payload):
    """One step of the notice_messages target carrying the whole message."""
    code = payload[0]
    second = payload[1] if len(payload) > 1 and code in SECOND else 0
    rest = payload[2:] if code in SECOND else payload[1:]
    assert code < 13 and second < 6 and len(rest) < 256
    return bytes([code, second, 1, len(rest)]) + rest


def main():
    os.makedirs(TARGET, exist_ok=True)
    for name, payloads in rows():
        dispatch_seed("notice_" + name, [message(NOTICE, p) for p in payloads])
        kept = [p for p in payloads if p and p[0] < 13 and (len(p) < 2 or p[0] not in SECOND or p[1] < 6)]
        with open(os.path.join(TARGET, name), "wb") as f:
            f.write(b"".join(target_step(p) for p in kept))


if __name__ == "__main__":
    main()
