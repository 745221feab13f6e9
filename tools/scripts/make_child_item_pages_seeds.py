#!/usr/bin/env python3
"""Writes the seeds of the child_item_pages fuzz target (see the head of
fuzz/child_item_pages.cpp for the step bytes): putting the player's items
into the child's bags (a right-click on a single piece, a quantity of a
stack, confirm); taking the child's items out with a cancel and again
with a confirm and the server's answer; the equipment page with a piece
dragged onto its slot, the server's equip and unequip answers and a
right-click on the worn piece; the sell page with two pieces chosen, one
brought back, confirm; the storage bag storing and taking out, with the
server's answers and a cut record. Run from the repository's top folder;
the output is committed."""
import os

OUT = "fuzz/seeds/child_item_pages"

(OPEN, STORAGE, FILL, PRESS, RIGHT, DRAG, ANSWER, BUTTON, MESSAGE, PAINT) = range(10)

# Pool positions (see kPool): a light sword, a stone, a weightless thread,
# a bag-2 item, a bag-3 item, the storage bag, the child's sword, the
# charm, worn pieces of places 1 and 6.
SWORD, STONE, THREAD, CLOTH, GEM = 0, 1, 2, 3, 4
STORAGE_BAG, CHILD_SWORD, HAT, BELT, CHARM = 7, 8, 9, 13, 21
KEY_200 = 3


def piece(item, extra=1, key=KEY_200):
    return bytes([item, extra, key])


def player(*pieces):
    return bytes([FILL, len(pieces) << 1]) + b"".join(piece(*p) for p in pieces)


def child(*placed):
    """(item, bag, place) or (item, 'worn', place)."""
    out = bytes([FILL, len(placed) << 1 | 1])
    for item, bag, place in placed:
        out += piece(item) + (bytes([0x80 | (place - 1), 0]) if bag == "worn" else bytes([bag - 1, place]))
    return out


def press(kind, x, y):
    return bytes([kind, x // 2, y // 2])


def grid_cells(left, top, tabs=True, rows=4, cols=5):
    """The centres of a grid's cells (under its tab row when it has tabs)."""
    top += 24 if tabs else 0
    return [(left + 18 + 40 * c, top + 18 + 40 * r) for r in range(rows) for c in range(cols)]


def answer_number(n, ok=True):
    return bytes([ANSWER, 1 | (2 if ok else 0), n])


def answer_question(yes=True):
    return bytes([ANSWER, 2 if yes else 0])


def message(choice, shaped=True, body=b""):
    return bytes([MESSAGE, choice | (8 if shaped else 0)]) + body


def paint(tens=5):
    return bytes([PAINT, tens])


def seeds():
    source = grid_cells(77, 121)
    selection = grid_cells(330, 121)
    out = {}
    out["put_items"] = (
        player((SWORD,), (STONE,), (THREAD,), (THREAD,), (THREAD,), (CLOTH,))
        + bytes([OPEN, 2])
        + press(RIGHT, *source[0]) + press(RIGHT, *source[2]) + answer_number(2)
        + press(RIGHT, *selection[0]) + paint() + bytes([BUTTON, 5])
        + message(0, True, bytes([2]) + piece(SWORD) + piece(THREAD)))
    out["take_items"] = (
        child((CHILD_SWORD, 1, 0), (GEM, 3, 0), (GEM, 3, 1), (THREAD, 1, 1))
        + bytes([OPEN, 3])
        + press(RIGHT, *source[0]) + press(RIGHT, *source[1]) + bytes([BUTTON, 3])
        + press(RIGHT, *source[0]) + press(RIGHT, *source[1]) + answer_number(0, False)
        + b"".join(press(RIGHT, *c) for c in source[:6]) + bytes([BUTTON, 5])
        + message(1, True, bytes([1]) + piece(CHILD_SWORD)) + paint())
    slot_two = (367 + 18, 129 + 18)
    bag = grid_cells(76, 159)
    out["equip_items"] = (
        child((CHILD_SWORD, 1, 0), (HAT, 1, 1), (BELT, 1, 2), (HAT, "worn", 1))
        + bytes([OPEN, 0]) + paint(60)
        + bytes([DRAG, bag[0][0] // 2, bag[0][1] // 2, slot_two[0] // 2, slot_two[1] // 2])
        + message(2, True, bytes([0]) + piece(CHILD_SWORD) + bytes([2]))
        + press(RIGHT, *bag[1]) + paint(60) + press(RIGHT, 318 + 18, 126 + 18)
        + message(3, True, bytes([0]) + piece(HAT) + bytes([1]))
        + message(2, True, bytes([0]) + piece(BELT) + bytes([6])) + paint())
    sell_bag = grid_cells(30, 120)
    sell = grid_cells(330, 120, tabs=False, rows=4, cols=2)
    out["sell_items"] = (
        child((GEM, 1, 0), (THREAD, 1, 1), (SWORD, 1, 2))
        + bytes([OPEN, 1])
        + press(RIGHT, *sell_bag[0]) + press(RIGHT, *sell_bag[1]) + press(RIGHT, *sell[0])
        + bytes([DRAG, sell_bag[2][0] // 2, sell_bag[2][1] // 2, sell[1][0] // 2, sell[1][1] // 2])
        + paint() + bytes([BUTTON, 1]))
    own = grid_cells(23, 118)
    kept = grid_cells(264, 118, tabs=False)
    contents = grid_cells(23, 118, tabs=False)
    out["storage_bag"] = (
        player((STORAGE_BAG,), (SWORD,), (THREAD,), (CLOTH,))
        + bytes([STORAGE, 0, 1]) + piece(GEM) + bytes([0])
        + b"".join(press(RIGHT, *c) for c in own[:4]) + press(RIGHT, *kept[0])
        + bytes([BUTTON, 6])
        + message(5, True, bytes([2]) + piece(SWORD) + piece(THREAD))
        + bytes([STORAGE, 1, 2]) + piece(CHARM) + piece(GEM) + bytes([3])
        + press(RIGHT, *contents[0]) + press(RIGHT, *contents[1]) + bytes([BUTTON, 7])
        + press(RIGHT, *contents[0]) + bytes([BUTTON, 6])
        + message(6, True, bytes([1]) + piece(CHARM)) + message(7, False, bytes([1, 1]))
        + message(4, True, bytes([1]) + piece(GEM) + bytes([2])) + paint())
    out["server_noise"] = (
        bytes([OPEN, 0]) + message(2, False, bytes([9]) + bytes(range(9)))
        + message(3, False, bytes([3, 1, 2, 3])) + message(0, False, bytes([7]) + bytes([0xFF] * 7))
        + message(4, False, bytes([6, 1, 0, 0, 0, 1, 0])) + message(5, False, bytes([4, 1, 2, 3, 4]))
        + bytes([OPEN, 2]) + message(1, False, bytes([11]) + bytes(range(11))) + paint())
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
