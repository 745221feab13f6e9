#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the skill-point caps (message 50
sub-code 23, the answer to the cap request [31 10]): a whole answer, one
cut inside a record (after a whole one, which the cut drops with it), one
of exactly fifty records and one of seventy-five, which needs the long form
of the length (a length byte of 255, then 16 bits). The records name the
arts of the test server's demo role first. Run from the repository's top
folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

ACTIVITY = 50
CAPS = 23


def caps(*records):
    return bytes([CAPS]) + b"".join(le16(i) + le16(l) + le32(p) for i, l, p in records)


def numbered(n):
    return DEMO + [(1000 + i, i % 200 + 1, i * 1000) for i in range(1, n - len(DEMO) + 1)]


# The demo role's arts 1201 (level 30), 1202 (12), 1001 (20) and 1501 (15),
# each capped one level above.
DEMO = [(1201, 31, 5000), (1202, 13, 900), (1001, 21, 900), (1501, 16, 700)]

dispatch_seed("point_caps", [message(ACTIVITY, caps(*DEMO)),
                             message(ACTIVITY, caps((1201, 65535, 2147483647), (65535, 0, -1))),
                             message(ACTIVITY, caps())])
dispatch_seed("point_caps_cut", [message(ACTIVITY, caps(*DEMO[:2])[:14]),
                                 message(ACTIVITY, caps(DEMO[0])[:3]),
                                 message(ACTIVITY, caps(DEMO[2]))])
dispatch_seed("point_caps_many", [message(ACTIVITY, caps(*numbered(50))),
                                  message(ACTIVITY, caps(*numbered(75))),
                                  message(ACTIVITY, caps(*numbered(75))[:-3])])
