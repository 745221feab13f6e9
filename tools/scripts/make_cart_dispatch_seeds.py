#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the coach and boat messages, opcode
185 sub-codes 0-11: the carts of a map (1: coaches of every line and boats,
one with no passengers, between and at stations, a cart id whose line is
not 1-6), arrivals of known and unknown carts with passengers getting off
(2), departures (3), passengers seated (4) and leaving (5), carts entering
the map (6) and leaving it (7), the notices (8-10) and the ticket results
(11: 1, 2 and others); a ride from the list through boarding, departure,
arrival and removal with a scene entry [8] in between; each also cut inside
a field, with passenger entries past the payload, negative ids and seats
outside 1..20, and over-long lists. Run from the repository's top folder;
the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

CART = 185
SCENE_ENTER = 8
OWN_ID = 10001  # the test server's own character


def cart(sub, body=b""):
    return message(CART, bytes([sub]) + body)


def entries(pairs):
    return b"".join(le32(i) + bytes([s & 0xFF]) for i, s in pairs)


def cart_list(carts):
    """carts: (id, station code, [(character id, seat)])."""
    body = b""
    for cid, code, riders in carts:
        body += le16(cid) + bytes([code, len(riders) & 0xFF]) + entries(riders)
    return cart(1, body)


def arrives(cid, station, riders=()):
    return cart(2, le16(cid) + bytes([station]) + entries(riders))


def departs(cid, station):
    return cart(3, le16(cid) + bytes([station]))


def board(cid, riders):
    return cart(4, le16(cid) + b"\x00" + entries(riders))


def leave(cid, ids):
    return cart(5, le16(cid) + b"".join(le32(i) for i in ids))


def enters(cid, code, riders=()):
    return cart(6, le16(cid) + bytes([code]) + entries(riders))


def removed(cid):
    return cart(7, le16(cid))


def scene_enter(map_number, x=1100, y=1000, facing=4):
    return message(SCENE_ENTER, le16(map_number) + le16(x) + le16(y) + bytes([facing]))


def cut(m, n=1):
    """The message with its payload n bytes shorter (length fixed)."""
    opcode, payload = m[0], m[2:] if m[1] != 255 else m[4:]
    return message(opcode, payload[:-n] if n <= len(payload) else b"")


def main():
    riders = [(10002, 1), (10003, 2), (OWN_ID, 3)]
    lists = [cart_list([(100, 1, riders), (101, 2, [])]),
             cart_list([(203, 3, [(10002, 20)]), (304, 4, []), (402, 2, []), (500, 1, []), (601, 4, [])]),
             cart_list([(700, 1, []), (0, 1, []), (65535, 2, []), (100, 0, []), (100, 255, [])])]
    dispatch_seed("cart_lists", lists + [cut(m, k) for m in lists for k in (1, 3, 6)])
    dispatch_seed("cart_list_bad_riders", [cart_list([(100, 1, [(-5, 1), (10002, 2)])]),
                                          cart_list([(101, 1, [(10002, 0), (10003, 21)])]),
                                          cart_list([(102, 1, [(10002, 255)] * 3)]),
                                          cart(1, le16(100) + bytes([1, 9]) + entries(riders))])
    many = [(100 + i % 100 + 100 * (i % 6), 1 + i % 40, []) for i in range(150)]
    dispatch_seed("cart_list_long", [cart_list(many), cart_list([(100, 1, [(20000 + i, i % 22) for i in range(255)])])])
    dispatch_seed("cart_arrivals", [arrives(100, 1), cart_list([(101, 2, riders)]), arrives(101, 10, riders),
                                    arrives(101, 1, [(OWN_ID, 3), (-1, 1)]), arrives(650, 14), arrives(901, 3),
                                    arrives(102, 99, [(10002, 40)]), cut(arrives(101, 10, riders), 2),
                                    cart(2, b""), cart(2, b"\x65")])
    dispatch_seed("cart_departures", [cart_list([(100, 1, riders), (305, 7, [])]), departs(100, 1), departs(305, 4),
                                      departs(999, 1), departs(100, 200), cut(departs(100, 1)), cart(3, b"")])
    dispatch_seed("cart_boarding", [cart_list([(100, 1, [])]), board(100, [(OWN_ID, 1), (10002, 2)]),
                                    board(100, [(10003, 25), (10004, 3)]), board(555, [(OWN_ID, 1)]),
                                    board(100, [(-7, 4)]), cut(board(100, [(OWN_ID, 1)]), 2), cart(4, b"\x64")])
    dispatch_seed("cart_leaving", [cart_list([(100, 1, riders)]), leave(100, [10002, OWN_ID, 424242]),
                                   leave(101, [10003]), leave(100, []), cut(leave(100, [10003]), 1), cart(5, b"")])
    dispatch_seed("cart_entering", [enters(100, 4, riders), enters(205, 9, [(OWN_ID, 5)]), enters(306, 2, []),
                                    enters(811, 2, []), enters(100, 0, [(10002, 0)]), cut(enters(100, 4, riders), 3),
                                    cart(6, b"\x64\x00")])
    dispatch_seed("cart_removals", [cart_list([(100, 1, []), (101, 2, []), (102, 3, [])]), removed(101), removed(102),
                                    cart_list([(103, 4, [])]), removed(100), removed(103), removed(100), removed(0),
                                    cut(removed(100)), cart(7, b"")])
    dispatch_seed("cart_notices", [cart(0), cart(0, b"\x01\x02"), cart(8), cart(9), cart(10), cart(8, b"\xff")] +
                  [cart(11, bytes([r])) for r in (0, 1, 2, 3, 255)] + [cart(11), message(CART, b"")])
    ride = [cart_list([(100, 1, [(10002, 1)])]), board(100, [(OWN_ID, 2)]), departs(100, 1),
            scene_enter(1000), enters(100, 4, [(OWN_ID, 2), (10002, 1)]), arrives(100, 10, [(OWN_ID, 2)]),
            departs(100, 10), removed(100), scene_enter(1000), cart_list([(501, 3, [(OWN_ID, 1)])]),
            arrives(501, 16, [(OWN_ID, 1)]), removed(501)]
    dispatch_seed("cart_ride", ride)
    dispatch_seed("cart_ride_cut", [cut(m, 2) for m in ride])


if __name__ == "__main__":
    main()
