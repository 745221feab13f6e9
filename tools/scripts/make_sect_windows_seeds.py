#!/usr/bin/env python3
"""Writes the seeds of the sect_windows fuzz target (see the head of
fuzz/sect_windows.cpp for the step bytes): the rules window with the whole
1570-byte rules block, cut and over-long, in both modes, with page turns,
rule edits, punishments, ticks and the number question; the status window
with the 104-byte status record, the eight holder names and members, whole,
cut inside a member and over-long, in both modes, with holder questions,
save, revert and row presses; the feature window from a founding kind and
from the feature payload (whole, cut, over-long, an unknown kind), its
raise, lower, OK and revert buttons; the records window with fifteen
117-byte records, cut and over-long, as leader and member, with edits,
deletions and their answers. Texts in GBK. Run from the repository's top
folder; the output is committed. The stage_dispatch seeds of the same
answers are written by make_sect_dispatch_seeds.py."""
import os
import struct

OUT = "fuzz/seeds/sect_windows"


def gbk(text):
    return text.encode("gbk")


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def short(text, field):
    b = (gbk(text) if isinstance(text, str) else text)[:field - 1]
    return (bytes([len(b)]) + b).ljust(field, b"\0")


def counted(text):
    b = gbk(text) if isinstance(text, str) else text
    return bytes([len(b)]) + b


# --- the payloads (shared with make_sect_dispatch_seeds.py) --------------------------

def rules_block(rules, rows):
    """Fifteen 101-byte rule fields, then five 11-byte offence rows: the
    tick, the low and high bounds (32-bit), the kind and the minutes."""
    out = b"".join(short(r, 101) for r in (list(rules) + [""] * 15)[:15])
    for tick, low, high, kind, minutes in (list(rows) + [(0, 0, 0, 0, 0)] * 5)[:5]:
        out += bytes([tick]) + le32(low) + le32(high) + bytes([kind, minutes])
    assert len(out) == 1570
    return out


def sample_rules():
    rules = ["第%d条：%s" % (n, "同门之间须互相扶持，不得欺凌弱小。" * (1 + n % 3)) for n in range(1, 16)]
    rows = [(1, 10, 200, 1, 10), (0, 0, 0, 0, 0), (1, 0, 0, 2, 30), (1, 5, 99, 3, 120), (0, 0, 0, 0, 0)]
    return rules_block(rules, rows)


def status_record(leader="侠客", founder="侠客", sect="青云", members=3):
    b = bytearray(104)
    b[4:21] = short(leader, 17)
    b[21:38] = short(founder, 17)
    b[40:49] = short(sect, 9)
    b[49:53] = le32(500000)
    b[53:57] = le32(1200)
    b[57:61] = le32(86400)
    b[61:65] = le32(40000)
    b[65:67] = le16(members)
    b[67] = 4
    b[68] = 7
    b[69:73] = le32(3)
    for i in range(10):
        b[73 + 2 * i:75 + 2 * i] = le16(i * 3)
    b[94:96] = le16(1)
    return bytes(b)


def status_payload(holders, members, count=None):
    out = status_record(members=len(members))
    out += b"".join(short(h, 17) for h in (list(holders) + [""] * 8)[:8])
    out += le16(len(members) if count is None else count)
    out += b"".join(short(n, 17) + short(t, 9) + bytes([f]) for n, t, f in members)
    return out


def sample_members():
    return [("侠客", "掌门", 1), ("张三", "护法", 1), ("李四", "", 0), ("王五", "长老", 1)] + \
        [("成员%02d" % i, "弟子", i % 2) for i in range(1, 12)]


def feature_payload(points, values):
    return bytes([points]) + b"".join(le16(v) for v in values)


def records_payload(records):
    out = b""
    for title, content in (list(records) + [("", "")] * 15)[:15]:
        text = gbk(title).ljust(16, b" ")[:16] + gbk(content) if title else b""
        out += short(text[:116], 117)
    assert len(out) == 15 * 117
    return out


def sample_records():
    return [("建派", "本派于某年某月建立，众弟子齐心协力。" * 2), ("比武", "门派比武大会。"), ("", ""),
            ("招新", "招收新弟子" * 10)] + [("记事%d" % n, "内容%d" % n) for n in range(5, 16)]


# --- the steps -----------------------------------------------------------------------

def open_rules(leader, payload):
    return bytes([0, 1 if leader else 0]) + le16(len(payload)) + payload


def rules(*actions):  # 0 prev, 1 next, 2 edit, 3 punish, 4 ok, 5 revert, 6 close, 7-11 rule, 12-16 add, 17-21 tick
    return b"".join(bytes([1, a]) for a in actions)


def open_member(assign, payload):
    return bytes([2, 1 if assign else 0]) + le16(len(payload)) + payload


def member(which, x=0, y=0):  # 0 save, 1 revert, 2 close, 3 press (window point / 3)
    return bytes([3, which, x // 3, y // 3])


def open_feature(kind, payload):
    return bytes([4, kind, len(payload)]) + payload


def feature(*buttons):  # 0-9 raise, 10-19 lower, 20 ok, 21 revert, 22 close
    return b"".join(bytes([5, b]) for b in buttons)


def open_record(payload):
    return bytes([6]) + le16(len(payload)) + payload


def record(which, x=0, y=0):  # 0 edit, 1 delete, 2 press, 3 close
    return bytes([7, which, x // 3, y // 3])


def answer(dialog, ok, text=""):  # 0 rule editor, 1 question, 2 holder, 3 yes/no, 4 content editor
    return bytes([8, dialog, 0 if ok else 1]) + counted(text)


def screen(x, y):
    return bytes([9, x // 4, y // 4])


def leader(yes):
    return bytes([10, 1 if yes else 0])


def seed(name, *steps):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"".join(steps))


def main():
    os.makedirs(OUT, exist_ok=True)
    block = sample_rules()
    seed("rules_leader_edit", open_rules(True, block), rules(1, 1, 0, 2, 7), answer(0, True, "1.新门规：尊师重道"),
         rules(8), answer(0, False, "作废"), rules(4, 6))
    seed("rules_leader_punish", open_rules(True, block), rules(3, 17, 18, 13, 14), screen(100, 60),
         answer(1, True, "45"), rules(15), screen(100, 80), answer(1, True, "999"), rules(20, 4, 5, 4, 6))
    seed("rules_member_pages", open_rules(False, block), rules(1, 1, 1, 1, 0, 0, 0, 2, 3, 6))
    seed("rules_cut", open_rules(True, block[:800]), rules(1, 2, 7), answer(0, True, ""), rules(3, 4, 6))
    seed("rules_overlong", open_rules(True, block + b"\xFF" * 300), rules(3, 19, 14), answer(1, False), rules(6))
    odd = bytes([255]) * 1570
    seed("rules_bad_lengths", open_rules(True, odd), rules(1, 2, 9, 3, 21, 16, 4), answer(1, True, "abc"),
         rules(6), open_rules(False, odd), rules(1, 1, 1))

    members = sample_members()
    holders = ["张三", "", "李四", "王五", "", "", "张三", ""]
    status = status_payload(holders, members)
    seed("member_assign", open_member(True, status), member(3, 200, 115), answer(2, True, "张三"),
         member(3, 200, 135), answer(2, True, "李四"), member(3, 200, 155), answer(2, False), member(0))
    seed("member_assign_refused", leader(True), open_member(True, status), member(3, 200, 115),
         answer(2, True, "无此人"), member(3, 200, 135), answer(2, True, "侠客"), member(1), member(2))
    seed("member_status_whisper", open_member(False, status), member(3, 400, 30), member(3, 420, 50),
         member(3, 420, 250), member(2))
    seed("member_cut", open_member(True, status[:242 + 27 * 3 + 10]), member(3, 400, 130), member(0), member(2))
    seed("member_record_only", open_member(False, status[:104]), member(3, 400, 40), member(2),
         open_member(True, status[:60]), member(1))
    seed("member_overlong", open_member(True, status_payload(holders, members * 4, count=65535) + b"\x11" * 50),
         member(3, 660, 200), member(3, 400, 300), member(0), member(2))

    feat = feature_payload(6, [5, 0, 12, 3, 0, 0, 1, 32767, 0, 2])
    seed("feature_kind", open_feature(3, b""), feature(0, 0, 1, 10, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9), feature(21),
         feature(0, 20))
    seed("feature_payload", open_feature(0, feat), feature(7, 7, 17, 0, 10, 1, 2, 3, 4, 5, 21, 22))
    seed("feature_cut", open_feature(0, feat[:9]), feature(0, 1, 10, 20))
    seed("feature_overlong", open_feature(0, feat + b"\x7f" * 30), feature(0, 0, 10, 22),
         open_feature(200, feat), feature(0, 20), open_feature(12, b""), feature(9, 19, 22))

    recs = records_payload(sample_records())
    seed("record_leader_edit", leader(True), open_record(recs), record(2, 250, 50), record(0),
         answer(1, True, "新标题"), answer(4, True, "新的内容" * 10), record(2, 250, 90), record(1),
         answer(3, True), record(3))
    seed("record_leader_cancel", leader(True), open_record(recs), record(2, 250, 70), record(0), answer(1, False),
         record(0), answer(1, True, "标题"), answer(4, False), record(1), answer(3, False), record(3))
    seed("record_member", leader(False), open_record(recs), record(2, 250, 30), record(2, 250, 330),
         record(0), record(1), record(2, 400, 260), record(3))
    seed("record_cut", leader(True), open_record(recs[:117 * 4 + 50]), record(2, 250, 110), record(0),
         answer(1, True, "x" * 40), answer(4, True, "y" * 200), record(3))
    seed("record_overlong", leader(True), open_record(recs + b"\xFF" * 400), record(2, 250, 310), record(1),
         answer(3, True), record(3))

    seed("mixed", leader(True), open_rules(True, block), open_member(False, status), open_feature(0, feat),
         open_record(recs), screen(400, 300), screen(700, 60), rules(6), member(2), feature(22), record(3),
         screen(100, 100))


if __name__ == "__main__":
    main()
