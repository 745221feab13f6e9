#!/usr/bin/env python3
"""Writes the seeds of the child_lists fuzz target (see the head of
fuzz/child_lists.cpp for the step bytes): kind 7 with ten stored ids
(ticking past the limit, clearing, the fifth tab answered both ways, the
link, confirm), with stored ids repeated and unknown; kind 8 with stored
defaults and foreign ids (the eleventh tick, scrolling to the end, the
pick-all question, the name prompt with a known and an unknown name,
confirm, clear); kind 9 over keep blocks with base and extra flags set
(tabs, toggles, clear, confirm); and the own child leaving while a list is
open. Run from the repository's top folder; the output is committed."""
import os

OUT = "fuzz/seeds/child_lists"

OPEN, LISTS, BLOCK, PRESS, SCROLL, BUTTON, ANSWER, PAINT = range(8)


def window(kind):
    return bytes([OPEN, kind - 7])


def lists(keep, pickup):
    out = bytes([LISTS])
    for ids in (keep, pickup):
        ids = list(ids) + [0] * (10 - len(ids))
        for i in ids[:10]:
            if isinstance(i, tuple):  # a raw 16-bit id
                out += bytes([200, i[0] & 0xFF, i[0] >> 8])
            else:
                out += bytes([i])
    return out


def block(at, value=1):
    return bytes([BLOCK, at & 0xFF, at >> 8, value])


def press(x, y):
    return bytes([PRESS, x // 2, y // 2])


def row(r):
    return press(100, 145 + 20 * r)


def tab7(i):
    return press(60 + 45 * i, 50)


def tab9(i):
    return press(60 + 55 * i, 50)


def scroll(p):
    return bytes([SCROLL, p])


def confirm():
    return bytes([BUTTON, 0])


def clear():
    return bytes([BUTTON, 1])


def question(yes):
    return bytes([ANSWER, 1 | (2 if yes else 0)])


def prompt(ok, known):
    return bytes([ANSWER, 2 if ok else 0, 0 if known else 1])


def paint(leave=False, back=False):
    return bytes([PAINT, 1 if leave else 2 if back else 0])


# Candidate indices (fuzz/child_lists.cpp kCandidates): 1..12 name the table.
TEN = list(range(1, 11))

SEEDS = {
    "keep_ten_limit": lists(TEN, []) + window(7) + paint() + tab7(1) + row(3) + row(0) + row(3) + row(4) + clear()
    + paint() + confirm(),
    "keep_fifth_tab_no_yes": window(7) + tab7(4) + question(False) + tab7(4) + question(True) + paint(),
    "keep_link": window(7) + press(60, 80) + paint(),
    "keep_repeated_unknown": lists([1, 1, 1, (65535,), (1,)], []) + window(7) + row(0) + row(0) + tab7(3)
    + scroll(6) + row(11) + confirm(),
    "keep_empty_confirm": window(7) + confirm(),
    "pickup_eleventh": lists([], TEN) + window(8) + row(10) + row(11) + scroll(255) + row(11) + clear() + confirm(),
    "pickup_foreign": lists([], [(50002,), (50003,), (60001,), 10, 11]) + window(8) + scroll(90) + row(5) + confirm(),
    "pickup_all_no_yes": window(8) + press(200, 50) + question(False) + press(200, 50) + question(True),
    "pickup_name_prompt": window(8) + press(200, 105) + prompt(True, True) + press(200, 105) + prompt(True, False)
    + press(200, 105) + prompt(False, True) + row(0) + confirm(),
    "filter_blocks": block(52) + block(100 + 200, 7) + block(225 + 200) + block(150 + 22) + window(9) + tab9(1)
    + row(0) + row(2) + clear() + tab9(3) + scroll(20) + row(10) + confirm(),
    "filter_toggle_all": window(9) + b"".join(row(r) for r in range(12)) + tab9(2) + scroll(30)
    + b"".join(row(r) for r in range(12)) + paint() + confirm(),
    "child_leaves": lists(TEN, TEN) + window(7) + paint(leave=True) + paint(back=True) + window(8) + row(0)
    + paint(leave=True) + window(9) + paint(leave=True) + clear(),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
