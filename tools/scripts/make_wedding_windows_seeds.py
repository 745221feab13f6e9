#!/usr/bin/env python3
"""Writes the seeds of the wedding_windows fuzz target (see the head of
fuzz/wedding_windows.cpp for the step bytes): calendars with whole, cut and
out-of-range slot records, the own booking among them, presses on free,
past and booked cells with both answers, OK and cancel, hover and the clock;
proposals answered every way (accept, refuse, the sect question's yes and
no, married refusals) and one timed out; gift pages of both kinds with
random bags, old gifts whole and cut, drags, clicks, tabs, the scroll bar
and the no-gift question; invitation results in batches (first, failures,
cut and over-long names) with scrolling, rows and the close box; cards
whole, short, empty and with a long name; the mailer typed, from friends
and cancelled. Texts in GBK as the wire carries them. Run from the
repository's top folder; the output is committed."""
import os
import random
import struct

OUT = "fuzz/seeds/wedding_windows"

(CALENDAR, PRESS, ANSWER, CAL_BUTTON, HOVER, PROPOSAL, PROPOSAL_BUTTON, CLOCK,
 GIFTS, GRID_TO_SLOT, SLOT_CLICK, TAB_OR_BAR, GIFT_BUTTONS, RESULTS, RESULTS_ACTION,
 CARD, MAILER, PAINT) = range(18)

OWN, HOST, GUEST = "侠客", "李逍遥", "赵灵儿"
YES, NO = 0, 1
OK, CANCEL = 0, 1
BOOKING, VIEWING = 1, 0  # the mode byte: odd booking, even viewing


def gbk(text):
    return text.encode("gbk") if isinstance(text, str) else text


def counted(text):
    b = gbk(text)
    assert len(b) < 256
    return bytes([len(b)]) + b


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def coord(v):
    """A coordinate field: small values as a byte, others as 255 + int32."""
    return bytes([v + 2]) if -2 <= v <= 252 else b"\xff" + le32(v)


# --- the calendar ------------------------------------------------------------------

def gift_entry(item=0, count=0, flags=0):
    return le16(item) + le16(count) + bytes([flags])


def wedding_record(date, name, gifts=()):
    """The 36-byte wedding record: date code, counted name in 16 bytes, three gifts."""
    b = gbk(name)
    entries = list(gifts) + [(0, 0, 0)] * (3 - len(gifts))
    return (le32(date) + bytes([len(b)]) + b[:16].ljust(16, b"\0") +
            b"".join(gift_entry(*g) for g in entries))


def slot_record(slot, date, name, gifts=()):
    return bytes([slot]) + wedding_record(date, name, gifts)


def calendar(mode, hour, payload):
    return bytes([CALENDAR, mode, hour]) + le16(len(payload)) + payload


def cell_point(column, row):
    """The coordinate fields of a point inside cell (column, row)."""
    return coord((120 + 72 * column) // 3) + coord((135 + 42 * row) // 3)


def press(column, row):
    return bytes([PRESS]) + cell_point(column, row)


def press_at(x, y):
    return bytes([PRESS]) + coord(x) + coord(y)


def answer(yes):
    return bytes([ANSWER, yes])


def cal_button(which):
    return bytes([CAL_BUTTON, which])


def hover(column, row):
    return bytes([HOVER]) + cell_point(column, row)


def clock(ticks):
    return bytes([CLOCK, ticks])


BASE = 34560 * 3 + 2880 * 4 + 96 * 10  # a base date inside a year


def booked_calendar(extra=b""):
    return (le32(BASE) + slot_record(3, BASE + 48, HOST, [(11001, 1, 0), (15001, 2, 0), (20001, 1, 1)]) +
            slot_record(9, BASE + 200, GUEST) + extra)


# --- the proposal -------------------------------------------------------------------

def proposal(proposer, married_id=False, blank_name=False, spouse=False, sect=0, tokens=0, question=""):
    state = (married_id << 0) | (blank_name << 1) | (spouse << 2) | (sect << 3) | (tokens << 5)
    return bytes([PROPOSAL]) + le32(proposer) + bytes([state]) + counted(question)


def proposal_button(accept):
    return bytes([PROPOSAL_BUTTON, 0 if accept else 1])


# --- the gifts ----------------------------------------------------------------------

def bag_entry(item, count=1, key=200, flag=0):
    return le16(item) + le16(count) + bytes([key, flag])


def gifts(kind, bags, payload=b""):
    """kind 1 or 2; bags: four lists of bag entries; payload: the old gifts."""
    out = bytes([GIFTS, 1 if kind == 1 else 0])
    for bag in bags:
        out += bytes([len(bag)]) + b"".join(bag)
    return out + counted(payload)


def random_bags(rng, most=40):
    bags = []
    for _ in range(4):
        entries = []
        for _ in range(rng.randrange(most)):
            item = rng.randrange(8) if rng.random() < 0.85 else rng.randrange(0xF000, 0x10000)
            flag = rng.choice([0, 0, 128, 1, 15, 16, 200])
            entries.append(bag_entry(item, rng.randrange(1, 100), rng.choice([0, 200, 30]), flag))
        bags.append(entries)
    return bags


def grid_to_slot(cell, slot):
    return bytes([GRID_TO_SLOT, cell, slot])


def slot_click(slot):
    return bytes([SLOT_CLICK, slot])


def tab(page):
    return bytes([TAB_OR_BAR, page - 1])


def bar(position):
    return bytes([TAB_OR_BAR, 0x80]) + le16(position)


def gift_buttons(which, reply):  # reply 0 none, 1 yes, 2 no
    return bytes([GIFT_BUTTONS, which, reply])


# --- the invitations and the card ----------------------------------------------------

def names(*texts):
    return b"".join(counted(t) for t in texts)


def results(first, payload):
    return bytes([RESULTS, 1 if first else 0]) + le16(len(payload)) + payload


def results_action(action, x=0, y=0):  # 0 up, 1 down, 2 thumb, 3 press, 4 close
    return bytes([RESULTS_ACTION, action]) + coord(x) + coord(y)


def card(record, press_it=True):
    return bytes([CARD]) + counted(record) + bytes([1 if press_it else 0])


def mailer(friends, cards, typed, action, index=0):  # 0 OK, 1 mailing, 2 friend, 3 cancel
    return (bytes([MAILER, len(friends)]) + b"".join(counted(f) for f in friends) + bytes([cards]) +
            counted(typed) + bytes([action]) + le16(index))


def paint(x, y):
    return bytes([PAINT]) + coord(x) + coord(y)


SEEDS = {}


def seed(name, *steps):
    SEEDS[name] = b"".join(steps)


# Calendar records: whole ones, the own booking, slots 0 and 33 and 255,
# a record cut at the end, a name length beyond 16.
seed("calendar_booking_whole",
     calendar(BOOKING, 0, booked_calendar()), hover(0, 2), hover(2, 0), press(4, 1), answer(YES),
     press(4, 1), cal_button(OK))
seed("calendar_book_then_cancel",
     calendar(BOOKING, 5, booked_calendar()), press(0, 0), press(1, 3), answer(YES), press(1, 3), answer(YES),
     press(2, 2), answer(NO), press(2, 2), answer(YES), cal_button(OK))
seed("calendar_already_booked",
     calendar(BOOKING, 0, booked_calendar(slot_record(20, BASE + 500, OWN))), press(6, 0), press(4, 3),
     cal_button(OK))
seed("calendar_out_of_range_slots",
     calendar(BOOKING, 11, le32(BASE) + slot_record(0, 0, HOST) + slot_record(33, 0, GUEST) +
              slot_record(255, 0, OWN) + slot_record(32, BASE + 700, HOST)),
     press(7, 3), answer(YES), press_at(-2, 250), press_at(100000, -100000), cal_button(OK))
seed("calendar_cut_record",
     calendar(BOOKING, 3, booked_calendar(slot_record(12, BASE, OWN)[:20])), press(3, 0), answer(YES),
     cal_button(OK))
seed("calendar_cut_base", calendar(BOOKING, 0, le32(BASE)[:3]), press(0, 3), answer(YES), cal_button(OK))
seed("calendar_long_name",
     calendar(VIEWING, 0, le32(BASE) + bytes([5]) + le32(BASE) + bytes([40]) + gbk("很长很长很长很长很长的名字")[:16] +
              gift_entry(58264, 1, 0) * 3),
     hover(1, 0), press(1, 0), cal_button(OK))
seed("calendar_viewing", calendar(VIEWING, 7, booked_calendar()), press(2, 0), hover(0, 2), clock(3),
     cal_button(CANCEL))
seed("calendar_empty_then_reopen",
     calendar(BOOKING, 0, b""), cal_button(CANCEL), calendar(BOOKING, 2, booked_calendar()), press(5, 2),
     answer(YES), cal_button(CANCEL))

# Proposals: accepted, refused, married (by id, by name, blanks only),
# the lay sect with and without its token, the sects asked to leave.
seed("proposal_accept", proposal(10003, question="嫁给我吧"), proposal_button(True))
seed("proposal_refuse", proposal(10003), proposal_button(False), proposal_button(True))
seed("proposal_married",
     proposal(10003, married_id=True), proposal_button(True), proposal(10003, spouse=True), proposal_button(True),
     proposal(10003, blank_name=True), proposal_button(True))
seed("proposal_lay_sect",
     proposal(10003, sect=1), proposal_button(True), proposal(10003, sect=1, tokens=1), proposal_button(True),
     proposal(10003, sect=1, tokens=2), proposal_button(True))
seed("proposal_leave_sect",
     proposal(10003, sect=2), proposal_button(True), answer(YES), proposal(10004, sect=3, tokens=2),
     proposal_button(True), answer(NO), proposal(10005, sect=3, tokens=1), proposal_button(True))
seed("proposal_timed_out", proposal(-1, question="x" * 200), clock(30), clock(30), clock(1), proposal_button(True))
seed("proposal_timed_out_with_question",
     proposal(10003, sect=2), proposal_button(True), clock(61), answer(YES), proposal_button(False))
seed("proposal_over_calendar",
     calendar(BOOKING, 0, booked_calendar()), proposal(10003), press(3, 3), proposal_button(True), press(3, 3),
     answer(YES), cal_button(OK))

# Gift pages: random bags of both kinds, old gifts whole, cut and unknown.
rng = random.Random(104)
OLD = gift_entry(11001, 1, 0) + gift_entry(20001, 3, 1) + gift_entry(58264, 1, 0)
seed("gifts_first_choice",
     gifts(1, random_bags(rng)), grid_to_slot(0, 0), grid_to_slot(1, 1), grid_to_slot(2, 7), tab(2),
     grid_to_slot(0, 2), slot_click(1), gift_buttons(OK, 0))
seed("gifts_none_chosen", gifts(1, random_bags(rng)), gift_buttons(CANCEL, 2), gift_buttons(OK, 1))
seed("gifts_change_old",
     gifts(2, random_bags(rng), OLD), slot_click(0), tab(3), grid_to_slot(4, 0), gift_buttons(OK, 0))
seed("gifts_change_unchanged", gifts(2, random_bags(rng), OLD), gift_buttons(OK, 0), gift_buttons(CANCEL, 0))
seed("gifts_old_cut", gifts(2, random_bags(rng), OLD[:12]), slot_click(2), gift_buttons(OK, 1))
seed("gifts_old_unknown",
     gifts(2, random_bags(rng), gift_entry(0xFFFF, 1, 0) + gift_entry(12020, 1, 0) + gift_entry(47040, 9, 2)),
     tab(4), tab(1), gift_buttons(OK, 0))
full = [[bag_entry(i % 8, 1, 200, 0) for i in range(255)] for _ in range(4)]
seed("gifts_full_pages",
     gifts(1, full), bar(30), grid_to_slot(19, 0), bar(0xFFFF), grid_to_slot(10, 1), bar(0x8000),
     tab(4), bar(50), grid_to_slot(5, 2), paint(300, 150), gift_buttons(OK, 0))
seed("gifts_reopened", gifts(1, random_bags(rng, 10)), grid_to_slot(0, 0), gifts(2, random_bags(rng, 10), OLD),
     slot_click(0), slot_click(0), gift_buttons(CANCEL, 0))

# Invitation results: a first batch, failures appended, cut and long names.
many = names(*["客人%d" % i for i in range(30)])
seed("results_batches",
     results(True, names(HOST, GUEST, "王小虎")), results(False, names("林月如", "阿奴")), results_action(3, 20, 82),
     results_action(1), results_action(4))
seed("results_scrolled",
     results(True, many), results_action(1), results_action(1), results_action(2, 0, 200), results_action(3, 50, 100),
     results(False, many), results_action(2, 0, 300), results_action(0), paint(150, 120), results_action(4))
seed("results_cut_and_long",
     results(True, names(HOST) + b"\x10abc"), results(False, bytes([30]) + gbk("很长很长很长很长很长的名字") + b"xxxxxx"),
     results(False, b""), results_action(3, 20, 80 + 21 * 1), results_action(4))
seed("results_failures_first", results(False, names(HOST)), results(True, b""), results_action(1), results_action(4))

# Cards: whole, short (not opened), empty (the wedding over), a long name.
CARD_RECORD = wedding_record(34560 + 2880 * 5 + 96 * 12 + 24 * 2, HOST, [(11001, 1, 0), (20001, 2, 0)])
seed("card_whole", card(CARD_RECORD, False), paint(400, 200), card(CARD_RECORD, True))
seed("card_short", card(CARD_RECORD[:35]), card(CARD_RECORD[:4], False), card(b""))
seed("card_empty", card(bytes(36)), card(CARD_RECORD + b"\x01\x02", True))
seed("card_long_name",
     card(le32(0xFFFFFFFF) + bytes([200]) + gbk("很长很长很长很长很长的名字")[:16] + gift_entry(0xFFFF) * 3, False),
     card(b"", True))

# The mailer: a name typed, the own name, blanks, friends mailed, a friend
# picked, cancelled.
friends = [HOST, GUEST, "   ", "", "很长很长很长很长很长的名字"] + ["友%d" % i for i in range(60)]
seed("mailer_send_one", mailer([HOST], 3, GUEST, 0))
seed("mailer_refusals", mailer([], 0, "   ", 0), mailer([], 0, OWN, 0), mailer([], 0, "", 3))
seed("mailer_friends", mailer(friends, 55, "", 1), mailer(friends[:3], 2, "", 1))
seed("mailer_pick_friend", mailer(friends, 1, "", 2, 1), mailer(friends, 1, "", 2, 0xFFFF), mailer(friends, 1, "", 2, 64),
     paint(200, 200), mailer(friends, 1, "", 3))

# Everything at once.
seed("all_windows",
     calendar(BOOKING, 0, booked_calendar()), gifts(1, random_bags(rng, 20)), results(True, names(HOST, GUEST)),
     card(CARD_RECORD, False), proposal(10003), mailer([HOST], 1, GUEST, 2, 0), press(4, 0), answer(YES),
     grid_to_slot(0, 0), proposal_button(True), results_action(1), paint(300, 300), clock(70), cal_button(OK),
     gift_buttons(OK, 1), mailer([HOST], 1, GUEST, 0), card(b"", True), results_action(4))

os.makedirs(OUT, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
print("%d seeds in %s" % (len(SEEDS), OUT))
