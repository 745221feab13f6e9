#!/usr/bin/env python3
"""Writes the seeds of the appearance_window fuzz target (see the head of
fuzz/appearance_window.cpp for the step bytes): a male character of the
normal set stepping over the missing figure, a female one at her base, a
special character with an own portrait above the set's maximum, the
third-turn figures and a third-turn sprite as the own figure, values of no
set, the preview's poses over many clock steps, and the scene change that
hides the window before it is opened again. Run from the repository's top
folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/appearance_window"


def open_window(portrait, figure, third, kind):
    return bytes([0, portrait, figure, third, kind])


def arrow(which, times=1):
    return bytes([1, which]) * times


def drag(figure, place):
    return bytes([2, 1 if figure else 0, place])


def clock(ms, times=1):
    return (bytes([3]) + struct.pack("<H", ms)) * times


OK, CANCEL, SCENE = bytes([4]), bytes([5]), bytes([6])


def flag(on):
    return bytes([7, 1 if on else 0])


SEEDS = {
    "normal_male_arrows": open_window(2, 4, 0, 0) + arrow(2, 5) + arrow(3, 5) + arrow(0, 4) + arrow(1, 4) + OK,
    "female_base": open_window(129, 129, 0, 1) + arrow(1, 3) + arrow(3, 3) + drag(True, 46) + drag(False, 255)
    + CANCEL,
    "second_set": open_window(16, 17, 0, 1) + arrow(0, 8) + arrow(2, 8) + drag(False, 0) + drag(True, 255) + OK,
    "third_turn": open_window(3, 22, 1, 3) + arrow(2, 15) + clock(101, 3) + arrow(3, 15) + CANCEL,
    "no_set_values": open_window(255, 5, 0, 2) + arrow(0, 2) + open_window(0, 0, 1, 0) + drag(True, 52)
    + open_window(11, 3, 0, 1) + arrow(3, 2) + OK,
    "preview_poses": open_window(1, 1, 0, 0) + clock(101, 40) + open_window(1, 3, 0, 0) + clock(101, 20) + OK,
    "scene_change": open_window(2, 7, 0, 1) + SCENE + flag(True) + open_window(2, 12, 1, 3) + arrow(2, 4)
    + flag(False) + clock(500) + OK,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
