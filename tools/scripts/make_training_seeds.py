#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of training and study: the martial-arts
record (184 sub-code 5) with held, lost and cut records, an empty record and
a second record while the window is open; the skill progress (112) whole and
cut short; the life-skill trainer's list (190 sub-code 1) that opens the
study window, then study results (104) for a listed art, a new art, an
exchanged basic code and a cut result. The records name the arts of the
test server's demo role. Run from the repository's top folder; the output
is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message


def record(*arts):
    return bytes([5]) + b"".join(le16(i) + le16(l) for i, l in arts)


def progress(points, essence, skill, level, proficiency):
    return le16(points) + le16(essence) + le16(skill) + le16(level) + le32(proficiency)


def result(skill, level, proficiency, points, essence):
    return le16(skill) + le16(level) + le32(proficiency) + le16(points) + le16(essence)


dispatch_seed("training_record", [message(184, record((1201, 45), (1022, 120))),
                                  message(184, record((1001, 20))), message(184, bytes([5]))])
dispatch_seed("training_record_cut", [message(184, bytes([5])), message(184, record((1201, 45))[:4])])
dispatch_seed("training_progress", [message(112, progress(500, 80, 1201, 31, 7)),
                                    message(112, progress(0, 0, 8015, 100, 65535)),
                                    message(112, progress(1, 2, 1201, 3, 4)[:7])])
dispatch_seed("study_results", [message(190, bytes([1]) + le16(1201) + le16(1701)),
                                message(104, result(1701, 1, 0, 499, 80)),
                                message(104, result(8015, 12, 3, 498, 60)),
                                message(104, result(55555, 2, 0, 497, 40)),
                                message(104, result(1201, 40, 9, 400, 20)[:9])])
