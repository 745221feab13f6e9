#!/usr/bin/env python3
"""Writes the seeds of the feature list: for the feature_list target (a fill
of every kind with data of its layout, the role's state the kinds read, then
a pick of each line with both answers of its question, the pointer over the
lines, the exchange tabs; data cut short and kinds that show nothing) and
for the stage_dispatch target (the messages that open kinds: contest 169
sub-codes 97, 114, 151, 153 and 154, activity 50 sub-codes 72, 94, 100 and
114, and 185 sub-code 48, whole and cut short). The sample data is that of
tools/testkit/FeatureListScript.cpp, names in GBK as the wire carries them.
Run from the repository's top folder; the output is committed."""
import os
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

FEATURES = "fuzz/seeds/feature_list"

CONTEST, ACTIVITY, CART_AND_MENTOR = 169, 50, 185


def gbk(text):
    return text.encode("gbk")


def decimal(n):
    return str(n).encode("ascii")


# --- The sample data (tools/testkit/FeatureListScript.cpp) -------------------------------

TREASURES = bytes([3, 3, 2, 5, 0, 1, 1, 4, 0, 10])
REBIRTH_TREASURES = bytes([0, 1, 2, 3])


def records(*entries):
    return b"".join(le16(i) + bytes([u, a]) for i, u, a in entries)


USED = records((48036, 2, 5), (28254, 1, 0), (48022, 0, 3))
RECEIVED = records((58591, 1, 1), (63057, 3, 0))
GOODS = b"".join(le16(i) + bytes([u]) + le16(p) + le16(r) for i, u, p, r in
                 [(11176, 1, 500, 10), (12177, 2, 800, 5), (27173, 1, 300, 20), (23052, 1, 1000, 2),
                  (28254, 5, 50, 99), (48022, 10, 20, 500), (41051, 10, 30, 300), (41052, 1, 40, 100)])
JACKPOT = le16(12177) + le16(200) + le16(27173) + le16(150) + le16(58591) + le16(80)
PLACES = le16(1000) + le16(1100) + le16(1000) + le16(5000) + le16(800) + le16(600) + le16(0) * 3
TRUE_MARTIAL = [320, 800, 125, 0, 450, 60, 240]
MEMBERS = b"".join(bytes([rank, len(gbk(n))]) + gbk(n) for rank, n in [(1, "李逍遥"), (3, "赵灵儿"), (5, "侠客")])
TEAM = b"".join(gbk(n).ljust(16, b" ") for n in ["李逍遥", "赵灵儿", "林月如"])

# --- feature_list steps (fuzz/feature_list.cpp) ------------------------------------------


def fill(kind, data=b""):
    if len(data) < 255:
        return bytes([0, kind, len(data)]) + data
    return bytes([0, kind, 255]) + le16(len(data)) + data


def pick(line):
    return bytes([1]) + struct.pack("<h", line)


def click(line, offset=3):
    return bytes([2, line, offset])


def hover(line):
    return bytes([3, line, 2])


def tab(n):
    return bytes([4, n + 1])


def yes_no(yes):
    return bytes([5, 0 if yes else 1])


def number(n, ok=True):
    return bytes([6, 0 if ok else 1, 0]) + struct.pack("<i", n)


def text(t, ok=True):
    b = gbk(t)[:31]
    return bytes([6, 0 if ok else 1, 128 + len(b)]) + b


def weapons(item=0, serial=0, raised=(1, 0, 0, 0, 0, 0, 0), ancient=(1, 0, 0, 0, 0, 0, 0, 0)):
    n, r_serial, k1, l1, k2, l2, skill = raised
    a_n, a_item, a_serial, ak1, al1, ak2, al2, a_skill = ancient
    return (bytes([7]) + le16(item) + le16(serial) + bytes([n]) + le16(r_serial) + bytes([k1, l1, k2, l2]) + le16(skill) +
            bytes([a_n]) + le16(a_item) + le16(a_serial) + bytes([ak1, al1, ak2, al2]) + le16(a_skill))


def role(bag=0, slot=0, item=0, extra=0, key=0, first=(0, 0, 0, 0), second=(0, 0, 0, 0), third=(0, 0, 0, 0),
         martial=(0, 0), guardian=(0, 0, 0, 0, 0), shrine=0, pet=0, money=1000000, own_map=100):
    out = bytes([8, bag]) + le16(slot) + le16(item) + le16(extra & 0xFFFF) + bytes([key])
    for index, level, grade, kind in (first, second, third):
        out += bytes([index]) + le16(level) + bytes([grade, kind])
    out += bytes([martial[0]]) + le16(martial[1])
    out += bytes(guardian) + bytes([shrine, pet]) + le32(money) + le16(own_map)
    return out


def picks(lines, answers=True):
    """Each line picked and its question answered yes, then again no."""
    steps = []
    for line in range(1, lines + 1):
        steps += [pick(line), number(1), yes_no(True)]
        if answers:
            steps += [pick(line), yes_no(False)]
    return steps


def features_seed(name, steps):
    with open(os.path.join(FEATURES, name), "wb") as f:
        f.write(b"".join(steps))


# The data of each kind in its layout; kinds without data take none.
KIND_DATA = {
    1: TREASURES, 2: decimal(12), 4: decimal(3), 6: decimal(1), 7: decimal(77), 8: PLACES, 9: bytes([2]) + PLACES,
    11: b"5@12", 13: GOODS, 14: MEMBERS, 15: REBIRTH_TREASURES, 16: JACKPOT, 19: USED, 20: TEAM, 23: decimal(40000),
    25: decimal(37123), 27: decimal(12), 28: decimal(12), 29: decimal(4408012), 45: le16(240), 46: RECEIVED,
}
for k in range(37, 44):
    KIND_DATA[k] = decimal(28299 + k - 37)


# The role's state some kinds list from.
def kind_world(kind):
    steps = []
    if kind in (6, 7):  # the weapon in hand and its named-weapon record with 爆
        steps.append(weapons(15901, 777, raised=(1, 777, 11, 9, 3, 2, 0)))
    if kind in (23, 24):  # an ancient weapon with 爆 and no skill
        steps.append(weapons(11180, 40000, ancient=(5, 11180, 40000, 11, 3, 14, 2, 0)))
    if kind == 10:
        steps += [role(1, 0, 11521, 3, 9), role(1, 4, 18730, 1, 2)]
    if kind == 21:
        steps += [role(3, s, 41051, 1, 200) for s in (0, 1, 2)] + [role(3, 5, 63601, 1, 200)]
    if kind in (27, 28, 29):
        steps += [role(4, 0, 44080, 1, 200), role(4, 1, 44080, 1, 200), role(4, 12, 37137, 1, 200)]
    if 32 <= kind <= 36:
        steps.append(role(guardian=(1, 2, 3, 4, 0), shrine=1))
        steps.append(role(4, 0, 44093, 1, 200, guardian=(2, 1, 1, 8, 1), shrine=2))
    if 37 <= kind <= 43:
        steps.append(role(first=(0, 30, 0, 1), second=(0, 45, 2, 4), third=(2, 12, 0, 3)))
        steps.append(role(first=(10, 99, 0, 11), second=(15, 80, 3, 11), third=(10, 5, 0, 0)))
    if kind == 45:
        steps += [role(martial=(s, v)) for s, v in enumerate(TRUE_MARTIAL, start=1)]
    if kind == 11:
        steps.append(role(pet=1, money=600))
    return steps


def write_features():
    os.makedirs(FEATURES, exist_ok=True)
    for kind in list(range(1, 30)) + list(range(32, 47)):
        data = KIND_DATA.get(kind, b"")
        steps = kind_world(kind) + [fill(kind, data)]
        steps += [hover(line) for line in range(0, 12)]
        if kind == 13:
            steps += [tab(t) for t in (2, 3, 4, 1, 0, 5)]
        steps += picks(12)
        steps += [text("新外号"), text("", ok=False), pick(0), pick(-1), pick(600)]
        features_seed("kind_%02d" % kind, steps)
        # Cut short: lengths from nothing to one byte short.
        if data:
            cuts = [fill(kind, data[:n]) + pick(1) + yes_no(True) for n in range(0, len(data), max(1, len(data) // 6))]
            features_seed("kind_%02d_cut" % kind, cuts)
    # The kinds that show nothing, and a kind called while the list is shown.
    features_seed("nothing", [fill(k, b"\x01\x02\x03") + pick(1) for k in (0, 30, 31, 47, 60, 255)])
    features_seed("shown_again", [fill(1, TREASURES), fill(15, REBIRTH_TREASURES), fill(19, USED), pick(3),
                                  yes_no(True), hover(7)])
    # The quick step into its memory points, and the weapon attributes into
    # the burst skills, as the picks chain them.
    features_seed("chains", [fill(8, PLACES), pick(2), pick(1), yes_no(True), fill(8, PLACES), pick(3), pick(2),
                             weapons(15901, 777, raised=(1, 777, 11, 9, 3, 2, 0)), fill(6, decimal(1)), pick(5),
                             yes_no(True), yes_no(True), pick(1), yes_no(True), fill(22), pick(1), pick(1),
                             number(2), role(4, 3, 44081, 1, 200), fill(28, decimal(3)), pick(1), yes_no(True), pick(4),
                             yes_no(True), fill(3), pick(10), yes_no(True)])
    # A long exchange list: more records than one length byte counts.
    features_seed("long_exchange", [fill(13, GOODS * 40), tab(2), tab(4), pick(3), yes_no(True), hover(5)])


# --- stage_dispatch -------------------------------------------------------------------------

def contest(sub, payload=b""):
    return message(CONTEST, bytes([sub]) + payload)


def activity(sub, payload=b""):
    return message(ACTIVITY, bytes([sub]) + payload)


def prize_flags(code, payload=b""):
    return contest(151, bytes([code]) + payload)


def write_dispatch():
    dispatch_seed("feature_lists", [contest(97, TREASURES), contest(114, REBIRTH_TREASURES), contest(153, USED),
                                    contest(154, RECEIVED), activity(72, b"\x01"), activity(72, b"\x02"),
                                    activity(72, b"\x03"), activity(94, GOODS), activity(100, JACKPOT),
                                    activity(114), message(CART_AND_MENTOR, bytes([48]) + PLACES)])
    dispatch_seed("feature_lists_prize_flags",
                  [prize_flags(3), prize_flags(12)] +
                  [prize_flags(45, bytes([s]) + le16(v)) for s, v in enumerate(TRUE_MARTIAL, start=1)] +
                  [prize_flags(45, bytes([8]) + le16(1)), prize_flags(46, bytes(5) + RECEIVED),
                   prize_flags(47, le16(10) + b"\x01"), prize_flags(48, bytes(15)), prize_flags(49, b"\x02\x05" + le16(9)),
                   prize_flags(50, b"\x01"), prize_flags(51), prize_flags(52, bytes(800)), prize_flags(53, le16(6400)),
                   prize_flags(54, bytes(50)), prize_flags(55, le16(400)), prize_flags(56, b"\x00"),
                   prize_flags(57, bytes(7)), prize_flags(58, le16(37269)), prize_flags(59, b"\x00"),
                   prize_flags(60, struct.pack("<d", 45000.5)), contest(151)])
    dispatch_seed("feature_lists_cut",
                  [contest(97, TREASURES[:9]), contest(153, USED[:5]), activity(72), activity(94, GOODS[:10]),
                   activity(100, JACKPOT[:3]), message(CART_AND_MENTOR, bytes([48]) + PLACES[:7]),
                   prize_flags(45, b"\x07\x01"), prize_flags(45), prize_flags(46, bytes(4)), prize_flags(49, b"\x06\x01"),
                   prize_flags(52, bytes(799)), prize_flags(60, struct.pack("<d", float("nan"))),
                   prize_flags(60, bytes(7))])


write_features()
write_dispatch()
