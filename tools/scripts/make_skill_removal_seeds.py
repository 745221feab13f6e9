#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the skill-removal message (122): the
life skills lowered (kind 3: skill number, new level) and the martial arts
removed (kind 2: skill ids), whole, long, empty, cut short, with a
life-skill index beyond the eleven and an unknown kind; each with the
removal window of the NPC service shown (command 20017), hidden while its
confirmation waits (20317) and closed, and the offline-study window open
(20206) beside a removal. The arts named are those of the test server's
demo role. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, le16, message

REMOVED = 122
LIFE, ARTS = 3, 2
SHOWN, HIDDEN, STUDY = 20017, 20317, 20206


def lowered(*entries):
    return message(REMOVED, bytes([LIFE]) + b"".join(le16(s) + bytes([l]) for s, l in entries))


def removed(*ids):
    return message(REMOVED, bytes([ARTS]) + b"".join(le16(i) for i in ids))


def main():
    for suffix, command in (("shown", SHOWN), ("hidden", HIDDEN), ("closed", None)):
        seed = lambda name, messages: dispatch_seed("skill_removal_%s_%s" % (name, suffix), messages, command)
        seed("life_skills", [lowered((0, 30), (5, 40), (10, 0))])
        seed("arts", [removed(1201, 1001), removed(1202)])
        seed("both_kinds", [lowered((9, 1)), removed(1201, 0, 65535), lowered((1, 99))])
        seed("long", [lowered(*[(i % 11, i % 256) for i in range(80)]), removed(*range(1000, 1080))])
        seed("empty_and_cut", [message(REMOVED, b""), message(REMOVED, bytes([LIFE])), lowered((2, 5))[:-1],
                               removed(1201)[:-1], message(REMOVED, bytes([ARTS, 1]))])
        seed("bad_index", [lowered((3, 4), (11, 4), (4, 2)), lowered((65535, 1))])
        seed("other_kinds", [message(REMOVED, bytes([k]) + le16(1201) + bytes([7])) for k in (0, 1, 4, 255)])
    dispatch_seed("skill_removal_with_offline_study", [removed(1201), lowered((5, 20))], STUDY)


if __name__ == "__main__":
    main()
