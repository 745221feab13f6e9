#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the own sect's window answers
(message 191): the rules (sub-code 6, the 1570-byte rules block), the
status (7, the 104-byte status record, the eight holder names and the
members), the features (20, the free points and ten values) and the
records (27, fifteen 117-byte records), each whole at its full length, cut
inside a field and over-long, and a second answer while the window is
open. The payloads are those of make_sect_windows_seeds.py. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, message
from make_sect_windows_seeds import (feature_payload, records_payload, rules_block, sample_members,
                                     sample_records, sample_rules, status_payload)

SECT = 191
RULES, STATUS, FEATURES, RECORDS = 6, 7, 20, 27


def sect(sub, payload=b""):
    return message(SECT, bytes([sub]) + payload)


def variants(sub, whole, cut_at):
    """The whole payload, then cut and over-long ones (each its own seed so
    that the window opens with it)."""
    return {
        "whole": [sect(sub, whole), sect(sub, whole)],
        "cut": [sect(sub, whole[:cut_at])],
        "overlong": [sect(sub, whole + b"\xA5" * 97)],
        "empty": [sect(sub)],
    }


def main():
    rules = sample_rules()
    assert len(rules) == 1570
    status = status_payload(["张三", "", "李四", "王五", "", "", "张三", ""], sample_members())
    features = feature_payload(4, [3, 0, 12, 1, 0, 0, 9, 32767, 0, 2])
    assert len(features) == 21
    records = records_payload(sample_records())
    assert len(records) == 15 * 117
    for name, sub, whole, cut_at in (("rules", RULES, rules, 1515 + 6), ("status", STATUS, status, 242 + 27 * 2 + 9),
                                     ("features", FEATURES, features, 8), ("records", RECORDS, records, 117 * 6 + 40)):
        for kind, messages in variants(sub, whole, cut_at).items():
            dispatch_seed("sect_window_%s_%s" % (name, kind), messages)
    dispatch_seed("sect_window_rules_odd_lengths", [sect(RULES, rules_block(["x" * 100] * 15, []).replace(
        bytes([100]), bytes([255])))])


if __name__ == "__main__":
    main()
