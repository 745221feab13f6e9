#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the strengthening result, contest
message (169) sub-code 210 (result byte, new level byte): without the
socketing window (results 0, 1 and others, new levels 0, a raised one and
255, a message cut after its result, one without fields, one with bytes
past its two) and with it, opened first by the socketing service 150 of the
NPC services (the "_open" seeds, command 9150), where the same results meet
the window. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, message

CONTEST = 169
STRENGTHEN_RESULT = 210
SOCKETING_SERVICE = 9000 + 150


def result(*fields):
    return message(CONTEST, bytes([STRENGTHEN_RESULT] + list(fields)))


SEEDS = {
    "strengthen_results": [result(1, 3), result(0, 3), result(0, 0), result(7, 2), result(1, 255)],
    "strengthen_results_cut": [result(1), result(), result(1, 2, 9, 9), result(0, 0)],
}


def main():
    for name, messages in SEEDS.items():
        dispatch_seed(name, messages)
        dispatch_seed(name + "_open", messages, command=SOCKETING_SERVICE)


if __name__ == "__main__":
    main()
