#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the holy beasts (message 169): the
beasts' stages (sub-code 51) as the test server sends them after the world
entry and with records of beasts outside 1..8, the feeding results 53 and
54 (contribution, feed total) whole, of both signs and cut inside their
fields. Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le32, message

CONTEST = 169
STAGES = 51
FED = 53
FED_NOTICED = 54


def stages(*records):
    return bytes([STAGES]) + b"".join(bytes([b, l, s]) for b, l, s in records)


def fed(sub, contribution, total):
    return bytes([sub]) + le32(contribution) + le32(total)


dispatch_seed("holy_beast_stages", [message(CONTEST, stages((1, 1, 1))),
                                    message(CONTEST, stages(*[(b, b % 6, b % 7) for b in range(1, 9)])),
                                    message(CONTEST, stages((0, 2, 2), (9, 1, 1), (255, 255, 255), (7, 1, 6))),
                                    message(CONTEST, stages((2, 1, 1))[:3])])
dispatch_seed("holy_beast_feedings", [message(CONTEST, fed(FED, 0, 1000)),
                                      message(CONTEST, fed(FED_NOTICED, 200, 1200)),
                                      message(CONTEST, fed(FED_NOTICED, -1, -2147483648)),
                                      message(CONTEST, fed(FED, 2147483647, 2147483647) + b"\x01\x02")])
dispatch_seed("holy_beast_feedings_cut", [message(CONTEST, fed(FED, 5, 6)[:8]),
                                          message(CONTEST, fed(FED_NOTICED, 5, 6)[:4]),
                                          message(CONTEST, bytes([FED_NOTICED])),
                                          message(CONTEST, fed(FED_NOTICED, 7, 8))])
