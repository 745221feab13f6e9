#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the bonus dialog and the three-reel
slot machines: the wedding message (174) sub-codes 18 and 19 (the introducer
and exchange results, whole and cut) and 20 and 21 (the introducer inputs,
twice: the second finds the dialog), the misc-feature message (184)
sub-code 13 (the check-in code of 0, 12 and 30 bytes), the resource-area
message (189) sub-codes 62 (machine 5's end flag) and 72 (a bonus prize),
and the prizes: 190 sub-code 16, 169 sub-code 184 and 169 sub-code 151
with second code 58. The prizes come without a machine and, in a second
seed, after the command panel's 8024 (the dialog) or with the dialog open.
A message cut before its fields is in each. Run from the repository's top
folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

WEDDING = 174
MISC = 184
RESOURCE = 189
COUPLE = 190
CONTEST = 169


def sub(opcode, code, payload=b""):
    return message(opcode, bytes([code]) + payload)


def prizes(item):
    return [sub(COUPLE, 16, le16(item)), sub(CONTEST, 184, le16(item)), sub(CONTEST, 151, bytes([58]) + le16(item))]


def main():
    dispatch_seed("bonus_results", [sub(WEDDING, 18, b"\x00"), sub(WEDDING, 18, b"\x01"),
                                    sub(WEDDING, 19, b"\x00" + le32(7)), sub(WEDDING, 19, b"\x01" + le32(-1)),
                                    sub(WEDDING, 18), sub(WEDDING, 19, b"\x00\x01")])
    dispatch_seed("bonus_introducer", [sub(WEDDING, 20), sub(WEDDING, 21), sub(WEDDING, 21), sub(WEDDING, 20)])
    dispatch_seed("bonus_check_in", [sub(MISC, 13), sub(MISC, 13, b"ABCDEFGHIJKL"),
                                     sub(MISC, 13, bytes(range(0x41, 0x41 + 30)))])
    dispatch_seed("bonus_check_in_long", [sub(MISC, 13, bytes(range(0x41, 0x41 + 30)))])
    dispatch_seed("bonus_menu_command", [sub(MISC, 13, b"ABCDEFGHIJKL"), sub(WEDDING, 20)], command=8024)
    dispatch_seed("laba_flags", [sub(RESOURCE, 62, b"\x01"), sub(RESOURCE, 62, b"\x00"), sub(RESOURCE, 62),
                                 sub(RESOURCE, 72, le16(28312)), sub(RESOURCE, 72, b"\x05")])
    dispatch_seed("laba_prizes_closed", prizes(48015) + prizes(0) + [sub(COUPLE, 16, b"\x01"), sub(CONTEST, 184),
                                                                     sub(CONTEST, 151, b"\x3a")])
    dispatch_seed("laba_prizes_many", prizes(65535) + prizes(37125) + [sub(RESOURCE, 72, le16(48015))] +
                  prizes(40332))


if __name__ == "__main__":
    main()
