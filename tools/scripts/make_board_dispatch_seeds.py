#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the top-ten board (message 57: the
board code, then up to ten entries of a name with its length byte and a
64-bit value) and the bounty list (message 115: names with their length
byte and 32-bit bounties): a full board, one whose value above 2^32 and 0
need 64 bits, a second board while one is open, codes without a title (0,
38, 41, 255), entries cut in the name and in the value, an empty payload,
and bounty lists full, cut and empty. Run from the repository's top
folder; the output is committed."""
import struct

from dispatch_seeds import dispatch_seed, le32, message

BOARD, BOUNTIES = 57, 115


def name(text):
    raw = text.encode("gbk")
    return bytes([len(raw)]) + raw


def entry(text, value):
    return name(text) + struct.pack("<q", value)


def board(code, entries):
    return message(BOARD, bytes([code]) + b"".join(entry(t, v) for t, v in entries))


TEN = [("林月如", 5000000000), ("李逍遥", 900000), ("赵灵儿", 800000), ("阿奴", 700000), ("唐钰", 600000),
       ("酒剑仙", 500000), ("石长老", 400000), ("刘晋元", 0), ("彩依", 200000), ("拜月", -1)]


def main():
    dispatch_seed("top_ten_board_full", [board(3, TEN)])
    dispatch_seed("top_ten_board_twice", [board(1, TEN[:3]), board(40, TEN)])
    dispatch_seed("top_ten_board_untitled", [board(0, TEN[:1]), board(38, TEN[:1]), board(41, TEN[:1]),
                                             board(255, TEN[:1]), board(37, TEN[:2])])
    dispatch_seed("top_ten_board_cut", [message(BOARD, bytes([21]) + entry("林月如", 9) + name("李逍遥") + b"\x01\x02"),
                                        message(BOARD, bytes([22, 30]) + b"abc"),
                                        message(BOARD, b"")])
    dispatch_seed("top_ten_board_eleven", [board(39, TEN + [("多余", 1)])])
    dispatch_seed("bounty_list", [message(BOUNTIES, name("李逍遥") + le32(120000) + name("赵灵儿") + le32(56000))])
    dispatch_seed("bounty_list_cut", [message(BOUNTIES, name("李逍遥") + le32(120000) + name("赵灵儿") + b"\x01"),
                                      message(BOUNTIES, b"\x09ab"), message(BOUNTIES, b"")])


if __name__ == "__main__":
    main()
