#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the zodiac draw and the multi-purpose
window's messages: the contest message's zodiac rows (169 sub-code 212:
form 2 the draw, first without the draw band and then again while it is
shown, animals outside 1..12, form 3 the prize flag before a draw, form 1
and unknown forms, cut before the animal), and the resource-area message's
timed question (189 sub-code 66: doubled and plain, a second question while
the first window is open, a text longer than 254 bytes, cut inside the
number) and inner pill (189/69: every selector whole, cut inside its
fields, the record short, whole and over-long, the character marks of the
own character, an unknown one and an out-of-range mark, the stage byte
243; without a window and after a question opened the multi-purpose
window). Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

CONTEST, RESOURCE_AREA = 169, 189
ZODIAC, QUESTION, PILL = 212, 66, 69
OWN = 5000  # the fuzz target's own character
STRANGER = 777777


def zodiac(*fields):
    return message(CONTEST, bytes([ZODIAC]) + bytes(fields))


def question(number, doubled, text):
    return message(RESOURCE_AREA, bytes([QUESTION]) + le16(number) + bytes([doubled]) + text)


def pill(selector, fields=b""):
    return message(RESOURCE_AREA, bytes([PILL, selector]) + fields)


RECORD = bytes([3]) + le16(730) + bytes([47]) + le32(4200) + bytes([0, 7]) + bytes(19)
PILL_ROWS = [
    pill(1, b"\x01"), pill(1, b"\x02"), pill(1, b"\x09"),
    pill(2, RECORD), pill(2, RECORD[:5]), pill(2, RECORD + b"\xff" * 8),
    pill(3, le16(250)), pill(3, le16(65535)),
    pill(4, le32(5000000)), pill(4, le32(-1)),
    pill(5, le32(OWN) + b"\x03\x01" + le32(STRANGER) + b"\x01\x01" + le32(OWN) + b"\x09\x01" + le32(OWN) + b"\x03\x00"),
    pill(6, b"\x01"), pill(6, b"\x00"),
    pill(7, le32(OWN) + le32(STRANGER) + le32(OWN)[:2]),
    pill(8, b"\x01\x0c"), pill(8, b"\x02\xf3"),
    pill(9, b"\x01"),
]
PILL_CUT = [pill(1), pill(2), pill(3, b"\x01"), pill(4, le32(7)[:3]), pill(5, le32(OWN) + b"\x03"),
            pill(6), pill(8, b"\x01"), message(RESOURCE_AREA, bytes([PILL]))]


def main():
    dispatch_seed("zodiac_draw", [zodiac(2, 3)])
    dispatch_seed("zodiac_draw_band_shown", [zodiac(3), zodiac(2, 5), zodiac(2, 12), zodiac(2, 1)])
    dispatch_seed("zodiac_draw_outside", [zodiac(2, 0), zodiac(2, 13), zodiac(2, 255), zodiac(2, 4), zodiac(2, 0)])
    dispatch_seed("zodiac_other_forms", [zodiac(1, 5), zodiac(1, 0), zodiac(4, 1), zodiac(0)])
    dispatch_seed("zodiac_cut", [zodiac(2), zodiac(2, 6), message(CONTEST, bytes([ZODIAC])), zodiac(3)])

    dispatch_seed("timed_question", [question(12, 1, "谁是天下第一?".encode("gbk"))])
    dispatch_seed("timed_question_replaced", [question(3, 0, b"first"), question(31, 1, b""), question(0, 2, b"x")])
    dispatch_seed("timed_question_long", [question(30, 1, b"Q" * 400)])
    dispatch_seed("timed_question_cut",
                  [question(5, 0, b"a"), message(RESOURCE_AREA, bytes([QUESTION, 1])), question(6, 1, b"b")])

    dispatch_seed("inner_pill_rows", PILL_ROWS)
    dispatch_seed("inner_pill_rows_window_open", [question(1, 0, b"q")] + PILL_ROWS)
    dispatch_seed("inner_pill_cut", PILL_CUT + [pill(2, RECORD)])
    dispatch_seed("inner_pill_cut_window_open", [question(2, 1, b"q")] + PILL_CUT)


if __name__ == "__main__":
    main()
