#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the advanced equipment repair between
two players (message 189 sub-codes 11-17) and of the alchemy furnace
(189/34-36). The repair's seeds open the repair window with 189/11 (the
repairer another player of the directory, an unknown one and the own
character) and then send the item placed (12), the crystals added (13,
more than the crystal grid holds) and removed (14, one it holds and one it
does not), the given items added, removed and of an unknown action (15),
the money (16: none, eight digits, the largest) and the end (17: agreed,
an unknown code, refused, the other side offline with another id and with
the own one), the failure results of 12, 13 and 15 closing the window, the
window opened again after each close; then the same sub-codes with no
window. The furnace window is opened by no message (only by the help
window's button and by the furnace's loop resumed after a reconnection),
so its seeds cover the replies without the window: the alchemy skill (34:
each kind, a level above a byte, a negative experience), the burning (35)
and the results (36: a product, none, numbers 0 and 255). Each sub-code is
sent whole, cut inside a field (and with no fields) and over-long, with
and without the repair window. A last seed switches the cross-server mode
on (message 50 sub-code 66) after the repair window opened: the target
must switch it off again after the input, or the next game stage is made
without some of its windows. Run from the repository's top folder; the
output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

RESOURCE_AREA, PLAYER_LIST, CHALLENGE = 189, 64, 50
CROSS_SERVER = 66
OPENED, PLACED, CRYSTAL_ADDED, CRYSTAL_REMOVED, GIVEN, MONEY, ENDED = 11, 12, 13, 14, 15, 16, 17
ALCHEMY_SKILL, BURNING, FURNACE_RESULT = 34, 35, 36

OWN, LI, ABSENT = 5000, 10002, 10099
DONE, FAILED = 1, 0
ADDED, REMOVED = 1, 2
AGREED, REFUSED, OFFLINE = 1, 2, 3
TOOLS, PILLS = 1, 2

SWORD, CRYSTAL, GIFT, PRODUCT = 21345, 23001, 14020, 23062


def area(sub, fields=b""):
    return message(RESOURCE_AREA, bytes([sub]) + fields)


def gbk_counted(text):
    b = text.encode("gbk")
    return bytes([len(b)]) + b


# One record of the players directory (message 64): id, name, title, two
# flags, sect and two words.
def player(pid, text):
    return le32(pid) + gbk_counted(text) + gbk_counted("") + bytes([1, 1]) + le16(0) + le16(0) + le16(0)


DIRECTORY = message(PLAYER_LIST, player(LI, "李逍遥"))


# 189/11: int32 repairer, int32 a value passed over.
def opened(repairer, value=0):
    return le32(repairer) + le32(value)


def item(item_id, extra, key):
    return le16(item_id) + le16(extra) + bytes([key])


# 189/12 and 13: the item, then the result byte.
def placed(item_id, extra, key, result):
    return item(item_id, extra, key) + bytes([result])


# 189/15: the action byte, the item, the result byte.
def given(action, item_id, extra, key, result):
    return bytes([action]) + item(item_id, extra, key) + bytes([result])


# 189/17: int32 player, code byte.
def ended(pid, code):
    return le32(pid) + bytes([code])


# 189/34: kind byte, word level, int32 experience.
def alchemy(kind, level, experience):
    return bytes([kind]) + le16(level) + le32(experience)


# 189/36: word product, word extra, key, number.
def result(product, extra, key, number):
    return le16(product) + le16(extra) + bytes([key, number])


OPEN = area(OPENED, opened(LI, 7))

# Every repair sub-code after the opening, whole: what the window shows.
REPAIR_STEPS = (
    [area(PLACED, placed(SWORD, 3, 40, DONE))] +
    [area(CRYSTAL_ADDED, placed(CRYSTAL + i, 0, 1, DONE)) for i in range(14)] +
    [area(CRYSTAL_REMOVED, item(CRYSTAL + 2, 0, 1)), area(CRYSTAL_REMOVED, item(CRYSTAL + 40, 0, 1)),
     area(CRYSTAL_ADDED, placed(CRYSTAL + 2, 0, 1, DONE))] +
    [area(GIVEN, given(ADDED, GIFT + i, i, 2, DONE)) for i in range(10)] +
    [area(GIVEN, given(REMOVED, GIFT + 1, 1, 2, DONE)), area(GIVEN, given(REMOVED, GIFT + 77, 0, 2, DONE)),
     area(GIVEN, given(3, GIFT, 0, 2, DONE)), area(GIVEN, given(0, GIFT, 0, 2, DONE))] +
    [area(MONEY, le32(0)), area(MONEY, le32(12345678)), area(MONEY, le32(0xFFFFFFFF))] +
    # A second item placed replaces the first.
    [area(PLACED, placed(0xFFFF, 0xFFFF, 255, DONE)), area(PLACED, placed(0, 0, 0, DONE))])

dispatch_seed("repair_whole", [DIRECTORY, OPEN] + REPAIR_STEPS + [
    area(ENDED, ended(LI, AGREED)),
    area(ENDED, ended(LI, 9)),
    area(ENDED, ended(LI, REFUSED)),
])

# Each way the window closes, and the opening again after it.
dispatch_seed("repair_closes", [
    DIRECTORY,
    OPEN, area(PLACED, placed(SWORD, 0, 40, FAILED)),
    OPEN, area(PLACED, placed(SWORD, 0, 40, DONE)), area(CRYSTAL_ADDED, placed(CRYSTAL, 0, 1, 2)),
    OPEN, area(GIVEN, given(ADDED, GIFT, 0, 2, 255)),
    OPEN, area(ENDED, ended(LI, OFFLINE)),
    OPEN, area(ENDED, ended(OWN, OFFLINE)),
    OPEN, area(ENDED, ended(OWN, REFUSED)),
    # The repairer the own character, then one the directory does not hold;
    # an opening while the window is open.
    area(OPENED, opened(OWN)), area(MONEY, le32(5)), area(ENDED, ended(OWN, AGREED)),
    area(OPENED, opened(ABSENT, -1)), area(OPENED, opened(LI, 0x7FFFFFFF)),
    area(CRYSTAL_ADDED, placed(CRYSTAL, 0, 1, DONE)),
    area(ENDED, ended(-1, REFUSED)),
])

# No window: every sub-code changes nothing but the end's notices.
dispatch_seed("repair_no_window", [DIRECTORY] + REPAIR_STEPS + [
    area(PLACED, placed(SWORD, 0, 40, FAILED)),
    area(CRYSTAL_ADDED, placed(CRYSTAL, 0, 1, FAILED)),
    area(GIVEN, given(ADDED, GIFT, 0, 2, FAILED)),
    area(ENDED, ended(LI, AGREED)), area(ENDED, ended(LI, REFUSED)), area(ENDED, ended(LI, OFFLINE)),
    area(ENDED, ended(OWN, OFFLINE)), area(ENDED, ended(LI, 0)),
])

# Cut inside a field, and with no fields: each is dropped. A cut opening
# opens nothing, so the first half runs without the window.
CUT_STEPS = [
    area(PLACED, placed(SWORD, 3, 40, DONE)[:3]), area(PLACED, placed(SWORD, 3, 40, FAILED)[:5]),
    area(PLACED),
    area(CRYSTAL_ADDED, placed(CRYSTAL, 0, 1, DONE)[:1]), area(CRYSTAL_ADDED, placed(CRYSTAL, 0, 1, FAILED)[:5]),
    area(CRYSTAL_ADDED),
    area(CRYSTAL_REMOVED, item(CRYSTAL, 0, 1)[:4]), area(CRYSTAL_REMOVED, item(CRYSTAL, 0, 1)[:2]),
    area(CRYSTAL_REMOVED),
    area(GIVEN, given(ADDED, GIFT, 0, 2, DONE)[:1]), area(GIVEN, given(REMOVED, GIFT, 0, 2, FAILED)[:6]),
    area(GIVEN),
    area(MONEY, le32(12345678)[:3]), area(MONEY),
    area(ENDED, ended(LI, REFUSED)[:4]), area(ENDED, ended(LI, OFFLINE)[:2]), area(ENDED),
]
dispatch_seed("repair_cut", [
    DIRECTORY,
    area(OPENED, opened(LI)[:6]), area(OPENED, opened(LI)[:3]), area(OPENED)] + CUT_STEPS + [
    OPEN] + CUT_STEPS + [
    # The window still open: a whole message after the cut ones.
    area(PLACED, placed(SWORD, 3, 40, DONE)),
])

# Over-long: the bytes after the fields are not read.
TAIL = bytes(range(1, 40))
LONG_STEPS = [
    area(PLACED, placed(SWORD, 3, 40, DONE) + TAIL),
    area(CRYSTAL_ADDED, placed(CRYSTAL, 0, 1, DONE) + TAIL),
    area(CRYSTAL_REMOVED, item(CRYSTAL, 0, 1) + bytes([FAILED]) + TAIL),
    area(GIVEN, given(ADDED, GIFT, 0, 2, DONE) + TAIL),
    area(MONEY, le32(99) + TAIL),
    area(ENDED, ended(LI, AGREED) + TAIL),
]
dispatch_seed("repair_long", [DIRECTORY] + LONG_STEPS + [
    area(OPENED, opened(LI, 3) + TAIL)] + LONG_STEPS + [
    # A message longer than 254 bytes, in the 16-bit length form.
    area(GIVEN, given(ADDED, GIFT + 1, 0, 2, DONE) + bytes(300)),
    area(ENDED, ended(LI, REFUSED) + bytes([OFFLINE]) * 260),
])

# The furnace's replies, which find no window.
dispatch_seed("furnace_no_window", [
    area(ALCHEMY_SKILL, alchemy(TOOLS, 12, 3400)),
    area(ALCHEMY_SKILL, alchemy(PILLS, 300, -5)),
    area(ALCHEMY_SKILL, alchemy(0, 0, 0)),
    area(ALCHEMY_SKILL, alchemy(255, 0xFFFF, 0x7FFFFFFF)),
    area(BURNING),
    area(FURNACE_RESULT, result(PRODUCT, 0, 0, 1)),
    area(FURNACE_RESULT, result(0, 0, 0, 0)),
    area(FURNACE_RESULT, result(CRYSTAL, 5, 9, 255)),
    area(FURNACE_RESULT, result(0xFFFF, 0xFFFF, 255, 0)),
    area(BURNING),
])
dispatch_seed("furnace_cut", [
    area(ALCHEMY_SKILL, alchemy(TOOLS, 12, 3400)[:6]),
    area(ALCHEMY_SKILL, alchemy(TOOLS, 12, 3400)[:2]),
    area(ALCHEMY_SKILL, alchemy(TOOLS, 12, 3400)[:1]),
    area(ALCHEMY_SKILL),
    area(FURNACE_RESULT, result(PRODUCT, 0, 0, 1)[:5]),
    area(FURNACE_RESULT, result(PRODUCT, 0, 0, 1)[:3]),
    area(FURNACE_RESULT, result(PRODUCT, 0, 0, 1)[:1]),
    area(FURNACE_RESULT),
    # A whole one after them.
    area(ALCHEMY_SKILL, alchemy(PILLS, 40, 10)),
])
dispatch_seed("furnace_long", [
    area(ALCHEMY_SKILL, alchemy(TOOLS, 12, 3400) + TAIL),
    area(BURNING, TAIL),
    area(FURNACE_RESULT, result(PRODUCT, 0, 0, 2) + TAIL),
    area(FURNACE_RESULT, result(0, 0, 0, 1) + bytes(280)),
])
# The furnace's replies while the repair window is open.
dispatch_seed("furnace_during_repair", [
    DIRECTORY, OPEN,
    area(ALCHEMY_SKILL, alchemy(PILLS, 20, 100)), area(BURNING),
    area(FURNACE_RESULT, result(PRODUCT, 0, 0, 1)), area(FURNACE_RESULT, result(PRODUCT, 0, 0, 1)[:4]),
    area(PLACED, placed(SWORD, 3, 40, DONE)), area(ENDED, ended(LI, REFUSED)),
])

# The cross-server mode switched on while the repair window is open.
dispatch_seed("repair_cross_server", [
    DIRECTORY, OPEN, message(CHALLENGE, bytes([CROSS_SERVER])),
    area(PLACED, placed(SWORD, 3, 40, DONE)), area(ENDED, ended(LI, OFFLINE)),
])
