#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the headquarters zone layout (message
180 sub-code 8: 3-byte entries of kind, u and v): kinds 0, 163 and 255
among valid ones, an entry cut after one and two bytes, no entries, and
2,000 entries (more than a zone slot holds), each once off the
headquarters maps. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, message

HEADQUARTERS, LAYOUT = 180, 8


def layout(entries, tail=b""):
    return message(HEADQUARTERS, bytes([LAYOUT]) + b"".join(bytes(e) for e in entries) + tail)


dispatch_seed("hq_layout_kinds", [layout([(1, 40, 56), (0, 1, 1), (163, 2, 2), (255, 3, 3), (3, 70, 70)])])
dispatch_seed("hq_layout_cut", [layout([(1, 40, 56)], b"\x02"), layout([(72, 5, 5)], b"\x03\x04")])
dispatch_seed("hq_layout_empty", [layout([]), layout([(93, 32, 64)])])
dispatch_seed("hq_layout_2000", [layout([(1 + i % 162, i % 256, (i // 256) % 256) for i in range(2000)])])
