#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the advanced skills' practices and
timers: the practice progress and results (message 189 sub-codes 8 and
19, after the advanced-skill records they update), the logistics centre's
authorised names (188/53: none, five, more than five), the life-skill
progress (188/54: inside and outside the bands, low energy, a skill past
10, a negative experience), the item in use (188/55), the boosts (188/91:
each started and ended, numbers 0 and 5), the timed effects (188/95: the
four hearts one after another, all seventeen, numbers 0 and 18) and the
base bonus levels (194/6: the four numbers, numbers outside 1..4, an odd
trailing byte), each whole, cut inside a field and over-long. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

RESOURCE_AREA, LAND_AND_HOUSE, SEA_ZONE_BASE = 189, 188, 194
RECORDS, PROGRESS, RESULT = 4, 8, 19
NAMES, LIFE_SKILL, IN_USE, BOOST, EFFECT = 53, 54, 55, 91, 95
BASE_LEVELS = 6

SUN, MOON, STAR = 1, 2, 3
LUMBERING, MINING = 1, 6
REWARD = 44212
STARTED, ENDED = 1, 2


def area(sub, fields=b""):
    return message(RESOURCE_AREA, bytes([sub]) + fields)


def land(sub, fields=b""):
    return message(LAND_AND_HOUSE, bytes([sub]) + fields)


def record(grade, kind, level, experience):
    return bytes([grade, kind]) + le16(level) + le32(experience)


RECORDS_MESSAGE = area(RECORDS, record(SUN, LUMBERING, 30, 0) + record(MOON, MINING, 55, 100))


# 189/8: grade, kind, level byte, int32 experience, word energy.
def progress(grade, kind, level, experience, energy):
    return bytes([grade, kind, level]) + le32(experience) + le16(energy)


# 189/19: word item, word extra, count, grade, kind, level, int32 experience.
def result(item, extra, count, grade, kind, level, experience):
    return le16(item) + le16(extra) + bytes([count, grade, kind, level]) + le32(experience)


def gbk_counted(text):
    b = text.encode("gbk")
    return bytes([len(b)]) + b


# 188/54: skill, level, int32 experience, word energy.
def life(skill, level, experience, energy):
    return bytes([skill, level]) + le32(experience) + le16(energy)


dispatch_seed("practice_progress", [
    RECORDS_MESSAGE,
    area(PROGRESS, progress(SUN, LUMBERING, 31, 20, 100)),
    area(PROGRESS, progress(MOON, MINING, 56, 120, 39)),
    # A grade and kind without a record: only the energy is set.
    area(PROGRESS, progress(STAR, 11, 255, -1, 0xFFFF)),
    area(PROGRESS, progress(0, 0, 0, 2147483647, 0)),
])
dispatch_seed("practice_progress_cut", [
    RECORDS_MESSAGE,
    area(PROGRESS, progress(SUN, LUMBERING, 31, 20, 100)[:8]),
    area(PROGRESS, progress(SUN, LUMBERING, 31, 20, 100)[:2]),
    area(PROGRESS),
    area(PROGRESS, progress(SUN, LUMBERING, 32, 40, 90)),
])
dispatch_seed("practice_results", [
    RECORDS_MESSAGE,
    area(RESULT, result(REWARD, 0, 1, SUN, LUMBERING, 31, 20)),
    # The item alone (five bytes), then no item: the crafting practice.
    area(RESULT, result(REWARD, 7, 2, 0, 0, 0, 0)[:5]),
    area(RESULT, result(0, 0, 0, MOON, MINING, 57, 300)),
    area(RESULT, result(0, 0, 0, MOON, MINING, 100, 300)),
    area(RESULT, result(0xFFFF, 0xFFFF, 255, 255, 255, 255, -2147483648)),
])
dispatch_seed("practice_results_cut", [
    RECORDS_MESSAGE,
    area(RESULT, result(REWARD, 0, 1, SUN, LUMBERING, 31, 20)[:11]),
    area(RESULT, result(REWARD, 0, 1, SUN, LUMBERING, 31, 20)[:4]),
    area(RESULT),
    area(RESULT, result(REWARD, 0, 1, SUN, LUMBERING, 32, 40)),
])
dispatch_seed("practice_results_long", [
    RECORDS_MESSAGE,
    area(RESULT, result(REWARD, 0, 1, SUN, LUMBERING, 31, 20) + bytes(range(250))),
])

dispatch_seed("logistics_authorised_names", [
    land(NAMES),
    land(NAMES, b"".join(gbk_counted(n) for n in ("李逍遥", "赵灵儿", "林月如", "阿奴", "王小虎"))),
    land(NAMES, b"".join(gbk_counted("侠客%d" % i) for i in range(7))),
    land(NAMES, gbk_counted("李逍遥")[:3]),
    land(NAMES, bytes([200]) + b"x" * 10),
])

dispatch_seed("life_skill_progress", [
    land(LIFE_SKILL, life(4, 70, 1234, 50)),
    land(LIFE_SKILL, life(4, 71, 1300, 50)),
    land(LIFE_SKILL, life(10, 99, 0, 30)),
    land(LIFE_SKILL, life(0, 255, 2147483647, 0xFFFF)),
])
dispatch_seed("life_skill_progress_bad", [
    land(LIFE_SKILL, life(11, 30, 7, 60)),
    land(LIFE_SKILL, life(1, 30, -1, 60)),
    land(LIFE_SKILL, life(1, 30, 7, 60)[:7]),
    land(LIFE_SKILL),
    land(LIFE_SKILL, life(1, 31, 8, 60) + b"\x01\x02"),
])

dispatch_seed("item_in_use", [
    land(IN_USE, le16(REWARD)),
    land(IN_USE, le16(0)),
    land(IN_USE, le16(0xFFFF)),
    land(IN_USE, b"\x01"),
    land(IN_USE),
])

dispatch_seed("boosts", [land(BOOST, bytes([n, STARTED])) for n in (1, 2, 3, 4)] +
              # A repeated start, then every end; numbers outside 1..4, cut.
              [land(BOOST, bytes([2, STARTED]))] + [land(BOOST, bytes([n, ENDED])) for n in (1, 2, 3, 4)] +
              [land(BOOST, bytes([0, STARTED])), land(BOOST, bytes([5, STARTED])), land(BOOST, b"\x01"),
               land(BOOST)])

dispatch_seed("timed_effects", [land(EFFECT, bytes([n, STARTED])) for n in range(1, 18)] +
              [land(EFFECT, bytes([n, ENDED])) for n in range(1, 18)] +
              [land(EFFECT, bytes([n, STARTED])) for n in (2, 3, 4, 5)] +
              [land(EFFECT, bytes([0, STARTED])), land(EFFECT, bytes([18, STARTED])), land(EFFECT, b"\x06"),
               land(EFFECT)])

dispatch_seed("base_bonus_levels", [
    message(SEA_ZONE_BASE, bytes([BASE_LEVELS, 1, 2, 2, 3, 3, 1, 4, 4])),
    message(SEA_ZONE_BASE, bytes([BASE_LEVELS, 0, 9, 5, 9, 255, 255])),
    message(SEA_ZONE_BASE, bytes([BASE_LEVELS, 2, 7, 3])),
    message(SEA_ZONE_BASE, bytes([BASE_LEVELS])),
    message(SEA_ZONE_BASE, b""),
    message(SEA_ZONE_BASE, bytes([BASE_LEVELS]) + bytes([1, 255]) * 200),
])
