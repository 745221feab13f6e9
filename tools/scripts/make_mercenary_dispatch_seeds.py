#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of message 183's mercenary lists:
sub-code 3 (shown) and 7 (hidden) with one, two and four records, names of
0, 10 and 16 bytes, an empty payload and a count of 0, and the faults that
end a list: a fifth record, kind numbers 0 and 11, negative experience,
hit points and maximum, and records cut in every field. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le32, message

MERCENARY = 183


def record(kind, name=b"Ann", level=4, exp=320, hp=250, maximum=300, mode=1):
    return bytes([kind, len(name)]) + name + bytes([level]) + le32(exp) + le32(hp) + le32(maximum) + bytes([mode])


def mercenary_list(sub, records, count=None):
    n = len(records) if count is None else count
    return message(MERCENARY, bytes([sub, n]) + b"".join(records))


def main():
    two = [record(2), record(10, b"ABCDEFGHIJ", 27, 81648, 1450, 1450, 7)]
    four = [record(k, b"M%d" % k, k, k * 100, k * 50, k * 60, k % 8) for k in (1, 4, 7, 9)]
    dispatch_seed("mercenary_lists", [mercenary_list(3, two), mercenary_list(7, two), mercenary_list(3, four),
                                      mercenary_list(3, [record(3, b"", mode=255)]),
                                      mercenary_list(7, [record(5, b"Q" * 16)])])
    dispatch_seed("mercenary_empty", [message(MERCENARY, bytes([3])), message(MERCENARY, bytes([7])),
                                      mercenary_list(3, []), mercenary_list(7, [])])
    five = [record(k) for k in range(1, 6)]
    dispatch_seed("mercenary_faults", [mercenary_list(3, five), mercenary_list(3, [record(1), record(0)]),
                                       mercenary_list(3, [record(11)]), mercenary_list(7, [record(2, exp=-1)]),
                                       mercenary_list(3, [record(2, hp=-5)]), mercenary_list(3, [record(2, maximum=-9)]),
                                       mercenary_list(3, two, count=3), mercenary_list(3, two, count=1)])
    whole = record(6, b"Wolf")
    dispatch_seed("mercenary_cut", [mercenary_list(3, [whole[:n]], count=1) for n in range(1, len(whole))] +
                  [mercenary_list(7, [record(1), whole[:9]], count=2)])


if __name__ == "__main__":
    main()
