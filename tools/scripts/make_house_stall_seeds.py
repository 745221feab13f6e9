#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the house stalls and the game board
(188 sub-codes 17, 18, 19, 24, 26, 27, 28, 29 and 43): a game input, each message its opcode
byte, a length byte (255: a 16-bit length follows) and the payload. The
purchase list whole, cut and of 40 records, the offer answers and the
withdrawal with slots in and out of 1..12, the vending list (cut, 40
records), a good added (ok, refused, cut) and taken back (whole, cut), the
purchase done and refused (positions in and out of 1..30), the game
board's answers."""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DISPATCH = os.path.join(ROOT, "fuzz", "seeds", "stage_dispatch")


def le16(v):
    return struct.pack("<H", v)


def le32(v):
    return struct.pack("<i", v)


def message(payload):
    if len(payload) < 255:
        return bytes([188, len(payload)]) + payload
    return bytes([188, 255]) + le16(len(payload)) + payload


def offer(slot, item, quantity, amount):
    return bytes([slot]) + le16(item) + le16(quantity) + le32(amount)


def good(item, price):
    return le16(item) + le16(0) + bytes([0]) + le32(price)


def seeds():
    two = bytes([17]) + offer(1, 28101, 3, 3000) + offer(2, 28102, 1, 500)
    forty = bytes([17]) + b"".join(offer(i % 14, 11001 + i, i, 100 * i) for i in range(40))
    return {
        "house_stall_purchase_list": message(two),
        "house_stall_purchase_cut": message(two[:-3]),
        "house_stall_purchase_forty": message(forty),
        "house_stall_purchase_negative": message(bytes([17]) + offer(1, 28101, 1, -5)),
        "house_stall_offer_answers": message(two) + message(bytes([18, 1, 3]) + le16(28101) + le16(2) + le32(900))
        + message(bytes([18, 0, 2]) + le16(28102) + le16(1) + le32(800)) + message(bytes([18, 1, 13]) + le16(1) + le16(1) + le32(1))
        + message(bytes([18, 1, 0]) + le16(1) + le16(1) + le32(1)) + message(bytes([18, 1])),
        "house_stall_withdrawn": message(two) + message(bytes([19, 1]) + le32(100)) + message(bytes([19, 13]) + le32(1))
        + message(bytes([19, 0]) + le32(1)) + message(bytes([19, 2])),
        "house_stall_withdrawn_no_window": message(bytes([19, 2]) + le32(5)) + message(bytes([18, 1, 2]) + le16(1) + le16(1) + le32(4)),
        "house_vending_list": message(bytes([24]) + good(24034, 100) + good(24035, 200) + good(24036, 300)),
        "house_vending_cut": message(bytes([24]) + good(24034, 100)[:-2]),
        "house_vending_forty": message(bytes([24]) + b"".join(good(23054 + i, i) for i in range(40))),
        "house_vending_answers": message(bytes([24]) + good(24034, 100) + good(24035, 200))
        + message(bytes([29, 1, 1]) + le16(24034) + le16(0) + bytes([0])) + message(bytes([29, 2, 31]) + le16(1) + le16(0) + bytes([0]))
        + message(bytes([29, 1, 0]) + le16(1) + le16(0) + bytes([0])) + message(bytes([29])) + message(bytes([28])),
        "house_vending_owner_answers": message(bytes([24]) + good(24034, 100) + good(24035, 200))
        + message(bytes([26, 1, 0]) + good(24036, 300)) + message(bytes([26, 0, 0]) + good(24036, 300))
        + message(bytes([26, 1, 0]) + good(24036, 300)[:-1]) + message(bytes([27, 1]) + le16(24034) + le16(0) + bytes([0]))
        + message(bytes([27, 1]) + le16(24034)) + message(bytes([27])),
        "house_vending_thirty_one_added": message(bytes([24]) + b"".join(good(23054 + i, i) for i in range(30)))
        + b"".join(message(bytes([26, 1, 0]) + good(24034, i)) for i in range(3)),
        "house_game_board": message(bytes([43, 2]) + le32(10)) + message(bytes([43, 1]) + le32(20)) + message(bytes([43, 1])),
    }


def main():
    os.makedirs(DISPATCH, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(DISPATCH, name), "wb") as f:
            f.write(b"\x01" + data)


if __name__ == "__main__":
    main()
