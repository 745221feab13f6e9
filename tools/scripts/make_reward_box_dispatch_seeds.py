#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the poke board, the treasure boxes
and their ranking (activity message 50, sub-codes 101-104, 115, 116, 119
and 120), each with and without its window: a board, then a broadcast and
results for it and for another board, then the close; the broadcast,
result and close alone; a board cut short; 18 and 19 treasure-box cells,
then prizes that match and one that does not, and the raise answer; a
prize and the raise answer alone; cells cut in a record; a ranking of
three places twice, one of 21 places with a partial record, and one cut
in the open count. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

ACTIVITY = 50
WORD, BOARD = 0x0102, 77


def activity(code, payload=b""):
    return message(ACTIVITY, bytes([code]) + payload)


def head(board=BOARD):
    return le16(WORD) + le32(board)


def poke_board(cells=b"\x01" + bytes(99)):
    return activity(101, head() + cells)


def taken(column, row, board=BOARD):
    return activity(102, head(board) + bytes([column, row, 38, 55, 5]))


def result(column, row, outcome, item, count, board=BOARD):
    return activity(103, head(board) + bytes([column, row, outcome]) + le16(item) + bytes([count]))


def box_cells(n):
    return activity(115, b"".join(bytes([0]) + le16(30000 + i) + bytes([i]) for i in range(1, n + 1)))


def prize(key, item, count):
    return activity(116, bytes([key]) + le16(item) + bytes([count]))


def record(opened, player, server):
    p, s = player.encode("gbk"), server.encode("gbk")
    return le32(0) + le32(0) + le32(opened) + bytes([len(p)]) + p.ljust(16, b"\0") + bytes([len(s)]) + s.ljust(12, b"\0")


def ranking(count, records):
    return activity(120, le16(count) + b"".join(records))


THREE = [record(300, "林月如", "东"), record(200, "李逍遥", "西"), record(-1, "赵灵儿", "南")]


def main():
    dispatch_seed("poke_board", [poke_board(), taken(6, 2), result(6, 2, 2, 1001, 2), result(7, 2, 0, 0, 0),
                                 result(8, 2, 5, 0, 0), taken(11, 0), result(3, 3, 1, 1001, 1, BOARD + 1),
                                 poke_board(), activity(104)])
    dispatch_seed("poke_board_absent", [taken(6, 2), result(6, 2, 2, 1001, 2), activity(104)])
    dispatch_seed("poke_board_cut", [activity(101, head() + bytes(50)), activity(102, le16(WORD)),
                                     activity(103, head() + b"\x01")])
    dispatch_seed("treasure_boxes", [box_cells(18), prize(0, 30007, 7), prize(0, 30007, 8), activity(119),
                                     box_cells(19), prize(0, 30018, 18)])
    dispatch_seed("treasure_boxes_absent", [prize(0, 30007, 7), activity(119)])
    dispatch_seed("treasure_boxes_cut", [activity(115, bytes([0]) + le16(30001) + bytes([1, 0, 1])),
                                         activity(116, b"\x00\x01"), activity(115)])
    dispatch_seed("box_ranking", [ranking(12, THREE), ranking(40, THREE[:1])])
    dispatch_seed("box_ranking_long", [ranking(5, [record(i, "p%d" % i, "s") for i in range(1, 22)] + [b"xyz"])])
    dispatch_seed("box_ranking_cut", [activity(120, b"\x01"), ranking(3, [THREE[0][:41]])])


if __name__ == "__main__":
    main()
