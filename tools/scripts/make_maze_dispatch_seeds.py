#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the maze marks, contest message 169
sub-code 98: marks inside 1-18, repeated marks, bytes 0, 19 and 255 passed
over, no bytes (every mark cleared), all eighteen and a long list. Run from
the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, message

CONTEST = 169
MAZE = 98


def maze(marks):
    return message(CONTEST, bytes([MAZE] + marks))


def main():
    dispatch_seed("maze_marks", [maze([1, 5, 9]), maze([3, 3, 25, 18]), maze([0, 5, 19])])
    dispatch_seed("maze_marks_edges", [maze(list(range(1, 19))), maze([]), maze([255, 18, 1] * 100)])


if __name__ == "__main__":
    main()
