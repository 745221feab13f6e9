#!/usr/bin/env python3
"""Writes the seeds of fuzz/contact_editor: the contact list editor opened
on its files and on the server's refuse list, then pressed and answered.

The target reads its input through libFuzzer's FuzzedDataProvider: texts
from the front (a backslash ends one early, a doubled backslash is one
backslash byte), numbers and flags from the back, the last byte first and
each number's first byte the most significant. The input holds, in order:
the file flags (bit 0 the ignore file .stp, 1 its older .txt, 2 the
friends file .frd, 3 its older .txt), the four files' bytes, the players
of the directory (a count, then per player a flag, an id in 0..400 or a
whole int32, and a name of up to 16 bytes), the kind the window opens in
and its payload (the 190/4 list in kind 3), then steps until the input
ends: each a window point x, y, a step number and what that step takes.

Seeds: each list kind with a valid file (records of the game's layout:
.stp 21 bytes, .frd 45 bytes) and the presses that add, pick, tag and
remove; the older .txt forms (lines with and without ids, blank and
over-long lines, a reserved player's name), which the close turns into
record files; record files cut inside a record, with counts past their
records, with length bytes past their fields and with trailing bytes; both
forms at once; the refuse list whole, cut, with over-long names, full at
30 names, and the 190/5 results (additions and removals done and failed,
unknown operations, short payloads, results with nothing pending); kinds
outside 1..3. Run from the repository's top folder; the output is
committed."""
import os
import struct

SEEDS = "fuzz/seeds/contact_editor"

IGNORE_KIND, FRIEND_KIND, REFUSE_KIND = 1, 2, 3
STP, IGNORE_TXT, FRD, FRIEND_TXT = 1, 2, 4, 8
MAX_FILE = 4096
MAX_TEXT = 40
MAX_NAME = 16
MAX_RESULT = 4

PLAIN_TAG = b"__"
PARTNER_TAG = "“".encode("gbk")

# Window points: the two action texts, a row's name and tag columns.
FIRST_ACTION = (60, 60)
SECOND_ACTION = (160, 60)
NAME_X, TAG_X = 100, 10
ROW_TOP, ROW_PITCH = 80, 21

PRESS, TEXT_ANSWER, YES_NO, PICK, RESULT, SCROLL, THUMB, PENDING_ROW, PAINT = 0, 2, 3, 4, 5, 6, 7, 8, 9


class Input:
    """The two ends of a FuzzedDataProvider input."""

    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the target takes the bytes

    def number(self, value, low, high, width=4):
        span = high - low
        assert low <= value <= high
        count = 0
        while count < width and (span >> (8 * count)) > 0:
            count += 1
        self.back += (value - low).to_bytes(count, "big") if count else b""

    def byte(self, value):
        self.number(value, 0, 255, 1)

    def flag(self, value):
        self.byte(1 if value else 0)

    def int32(self, value):
        self.number(value, -2**31, 2**31 - 1, 4)

    def text(self, data, longest):
        assert len(data) <= longest, (len(data), longest)
        self.front += data.replace(b"\\", b"\\\\")
        if len(data) < longest:
            self.front += b"\\|"

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


class Seed:
    """One seed: files, directory, the opening, then steps."""

    def __init__(self, kind, stp=None, ignore_txt=None, frd=None, friend_txt=None, players=(), payload=b""):
        self.input = Input()
        files = [stp, ignore_txt, frd, friend_txt]
        self.input.byte(sum(1 << i for i, f in enumerate(files) if f is not None))
        for f in files:
            self.input.text(f or b"", MAX_FILE)
        self.input.number(len(players), 0, 6, 4)
        self.men = 0
        for player_id, name in players:
            small = 0 <= player_id <= 400
            self.input.flag(small)
            if small:
                self.input.number(player_id, 0, 400)
            else:
                self.input.int32(player_id)
            self.input.text(name, MAX_NAME)
            self.men += 1
        self.input.number(kind, 0, 4)
        self.input.text(payload, MAX_FILE)

    def step(self, number, x=0, y=0):
        self.input.number(x, -10, 270)
        self.input.number(y, -10, 360)
        self.input.number(number, 0, 9)
        return self

    def press(self, x, y):
        return self.step(PRESS, x, y)

    def press_row(self, row, x=NAME_X):
        return self.press(x, ROW_TOP + ROW_PITCH * row + 8)

    def answer_text(self, ok, text):
        self.step(TEXT_ANSWER)
        self.input.flag(ok)
        self.input.text(text, MAX_TEXT)
        return self

    def answer_yes_no(self, yes):
        # Only while the question is shown: the target takes the flag then.
        self.step(YES_NO)
        self.input.flag(yes)
        return self

    def pick(self, index):
        # 0.. the directory's men, then the own character, then nothing.
        self.step(PICK)
        self.input.number(index, 0, self.men + 1, 8)
        return self

    def own_pick(self):
        return self.pick(self.men)

    def empty_pick(self):
        return self.pick(self.men + 1)

    def result(self, payload):
        self.step(RESULT)
        self.input.text(payload, MAX_RESULT)
        return self

    def scroll(self, up):
        self.step(SCROLL)
        self.input.flag(up)
        return self

    def thumb(self, y):
        return self.step(THUMB, 0, y)

    def pending_row(self, row):
        self.step(PENDING_ROW)
        self.input.number(row, -2, 40)
        return self

    def paint(self, x, y):
        return self.step(PAINT, x, y)

    def write(self, name):
        with open(os.path.join(SEEDS, name), "wb") as f:
            f.write(self.input.bytes())


def gbk(text):
    return text.encode("gbk")


def short_field(data, size):
    return bytes([len(data)]) + data.ljust(size, b"\0")[:size]


def ignore_record(player_id, name, length=None):
    field = short_field(name, MAX_NAME)
    if length is not None:
        field = bytes([length]) + field[1:]
    return struct.pack("<i", player_id) + field


def ignore_file(records, count=None):
    return struct.pack("<H", len(records) if count is None else count) + b"".join(records)


def friend_record(tag, name, player_id, name_length=None, tag_length=None):
    tag_field = short_field(tag, 2)
    if tag_length is not None:
        tag_field = bytes([tag_length]) + tag_field[1:]
    name_field = short_field(name, MAX_NAME)
    if name_length is not None:
        name_field = bytes([name_length]) + name_field[1:]
    return tag_field + name_field + struct.pack("<i", player_id) + bytes(21)


def friend_file(records, count=None):
    return struct.pack("<H", len(records) if count is None else count) + b"".join(records)


def refuse_list(names):
    return b"".join(bytes([len(n)]) + n for n in names)


LI, ZHAO, LIN, ANU, WANG = gbk("李逍遥"), gbk("赵灵儿"), gbk("林月如"), gbk("阿奴"), gbk("王小虎")
SHOPKEEPER = gbk("店小二")
# The directory: players the window can name or pick; one of the game's own
# (an id up to 300); ids past 400 in the whole int32 form.
PLAYERS = [(301, LI), (350, ZHAO), (120, SHOPKEEPER), (70000, LIN), (-5, ANU), (2**31 - 1, WANG)]

ADD, REMOVE, DONE, FAILED = 1, 2, 1, 0

os.makedirs(SEEDS, exist_ok=True)

# --- The ignore list -------------------------------------------------------------------

STP_THREE = ignore_file([ignore_record(301, LI), ignore_record(777, gbk("慕容")), ignore_record(0, b"")])

s = Seed(IGNORE_KIND, stp=STP_THREE, players=PLAYERS)
s.paint(*FIRST_ACTION).press(*FIRST_ACTION).answer_text(True, gbk("  赵灵儿  "))
s.press(*FIRST_ACTION).answer_text(True, gbk("李逍遥"))  # already set
s.press(*FIRST_ACTION).answer_text(True, gbk("不在线的人"))  # not online
s.press(*FIRST_ACTION).answer_text(True, b"   ")  # blank
s.press(*FIRST_ACTION).answer_text(False, gbk("林月如"))
s.press(*SECOND_ACTION).pick(3)  # 林月如
s.press(*SECOND_ACTION).own_pick()
s.press(*SECOND_ACTION).empty_pick()
s.press(*SECOND_ACTION).pick(0)  # already set
s.paint(NAME_X, ROW_TOP + 8).press_row(1).answer_yes_no(True)
s.press_row(0).answer_yes_no(False)
s.press_row(11).press_row(0, 5).press_row(0, 240)
s.scroll(False).scroll(True).thumb(200).paint(NAME_X, 150)
s.write("ignore_file")

lines = [b"301*" + LI, b" 350 * " + ZHAO, b"no star here", b"abc*" + ANU, b"", b"   ",
         b"-5*" + gbk("负号"), b"2147483647*" + gbk("一个名字长过十六个字节的人"), b"0*zero"]
s = Seed(IGNORE_KIND, ignore_txt=b"\r\n".join(lines) + b"\r\n", players=PLAYERS)
s.press(*FIRST_ACTION).answer_text(True, gbk("王小虎")).press_row(2).answer_yes_no(True).paint(NAME_X, 100)
s.write("ignore_old_text")

s = Seed(IGNORE_KIND, ignore_txt=b"12*a\n13*b\\c\n14*" + gbk("半行"), players=PLAYERS[:2])
s.press(*SECOND_ACTION).pick(1)
s.write("ignore_old_text_no_end")

# Both forms: the record file wins, the older text goes with the close.
s = Seed(IGNORE_KIND, stp=STP_THREE, ignore_txt=b"350*" + ZHAO + b"\n", players=PLAYERS)
s.press_row(0).answer_yes_no(True)
s.write("ignore_both_forms")

cut = ignore_file([ignore_record(301, LI), ignore_record(350, ZHAO)], count=5) + ignore_record(9, b"cut")[:10]
s = Seed(IGNORE_KIND, stp=cut, players=PLAYERS)
s.press(*FIRST_ACTION).answer_text(True, gbk("林月如")).press_row(2).answer_yes_no(True)
s.write("ignore_file_cut")

s = Seed(IGNORE_KIND, stp=b"\x01", players=PLAYERS[:1])
s.press(*SECOND_ACTION).pick(0)
s.write("ignore_file_one_byte")

s = Seed(IGNORE_KIND, stp=b"", players=PLAYERS[:1])
s.press_row(0)
s.write("ignore_file_empty")

# Length bytes past the field, a count below the records, trailing bytes.
long_records = [ignore_record(400 + i, gbk("拒听%d" % i)) for i in range(15)]
long_records[3] = ignore_record(403, b"x" * MAX_NAME, length=200)
long_records[4] = ignore_record(404, b"", length=17)
s = Seed(IGNORE_KIND, stp=ignore_file(long_records) + b"\xff" * 30, players=PLAYERS)
s.scroll(False).scroll(False).scroll(False).scroll(False).press_row(11).answer_yes_no(True)
s.thumb(78).thumb(300).thumb(-10).thumb(360).press_row(0).answer_yes_no(True).paint(NAME_X, 300)
s.write("ignore_file_long")

s = Seed(IGNORE_KIND, stp=ignore_file(long_records[:6], count=2), players=PLAYERS)
s.press_row(1).answer_yes_no(True).press_row(0).answer_yes_no(True)
s.write("ignore_file_count_short")

# --- The friends list ----------------------------------------------------------------

FRD_FOUR = friend_file([friend_record(PLAIN_TAG, LIN, 70000), friend_record(PARTNER_TAG, gbk("慕容"), 0),
                        friend_record(PLAIN_TAG, SHOPKEEPER, 120), friend_record(b"??", b"   ", 302)])

s = Seed(FRIEND_KIND, frd=FRD_FOUR, players=PLAYERS)
s.paint(TAG_X, ROW_TOP + 8).press_row(0, TAG_X).press_row(0, TAG_X).press_row(1, TAG_X)
s.press(*FIRST_ACTION).answer_text(True, gbk("李逍遥"))
s.press(*FIRST_ACTION).answer_text(True, gbk("店小二"))  # the game's own: never a friend
s.press(*FIRST_ACTION).answer_text(True, gbk("陌生人"))  # unknown: id 0
s.press(*FIRST_ACTION).answer_text(True, gbk("林月如"))  # already set
s.press(*FIRST_ACTION).answer_text(True, b"a" * 30)  # cut to 16
s.press(*SECOND_ACTION).pick(1).press(*SECOND_ACTION).pick(2).press(*SECOND_ACTION).pick(4)
s.press(*SECOND_ACTION).own_pick().press(*SECOND_ACTION).empty_pick()
s.press_row(1).answer_yes_no(True).press_row(0).answer_yes_no(False)
s.scroll(False).thumb(250).paint(NAME_X, 120)
s.write("friend_file")

lines = [LI, b"  " + ZHAO + b"  ", SHOPKEEPER, b"", b"   ", gbk("一个名字长过十六个字节的人"),
         b"sixteen_bytes_ok", b"seventeen_bytes_x", gbk("陌生人")]
s = Seed(FRIEND_KIND, friend_txt=b"\n".join(lines) + b"\n", players=PLAYERS)
s.press_row(0, TAG_X).press(*SECOND_ACTION).pick(3).press_row(2).answer_yes_no(True)
s.write("friend_old_text")

s = Seed(FRIEND_KIND, friend_txt=b"\r\n\r\n" + ANU, players=PLAYERS)
s.press(*FIRST_ACTION).answer_text(True, gbk("阿奴"))
s.write("friend_old_text_no_end")

s = Seed(FRIEND_KIND, frd=FRD_FOUR, friend_txt=LI + b"\n", ignore_txt=b"1*x\n", players=PLAYERS)
s.press_row(0).answer_yes_no(True)
s.write("friend_both_forms")

cut = friend_file([friend_record(PLAIN_TAG, LIN, 70000)], count=3) + friend_record(PLAIN_TAG, ZHAO, 350)[:30]
s = Seed(FRIEND_KIND, frd=cut, players=PLAYERS)
s.press_row(0, TAG_X).press(*FIRST_ACTION).answer_text(True, gbk("赵灵儿"))
s.write("friend_file_cut")

s = Seed(FRIEND_KIND, frd=b"\x05", players=PLAYERS[:2])
s.press(*SECOND_ACTION).pick(0)
s.write("friend_file_one_byte")

# Name length bytes past 16 give no entry; a tag's past 2 is bounded.
long_records = [friend_record(PLAIN_TAG if i % 2 else PARTNER_TAG, gbk("好友%d" % i), 500 + i) for i in range(14)]
long_records[2] = friend_record(PLAIN_TAG, b"y" * MAX_NAME, 502, name_length=17)
long_records[3] = friend_record(PLAIN_TAG, b"z" * MAX_NAME, 503, name_length=255)
long_records[5] = friend_record(b"ab", gbk("长标签"), 505, tag_length=200)
s = Seed(FRIEND_KIND, frd=friend_file(long_records) + bytes(range(40)), players=PLAYERS)
s.scroll(False).scroll(False).press_row(11, TAG_X).press_row(11).answer_yes_no(True).thumb(300)
s.press_row(0).answer_yes_no(True).paint(TAG_X, ROW_TOP + 30)
s.write("friend_file_long")

# --- The refuse list (kind 3, the 190/4 list) --------------------------------------------

FIVE = refuse_list([LI, ZHAO, LIN, ANU, WANG])

s = Seed(REFUSE_KIND, payload=FIVE, players=PLAYERS)
s.press(*FIRST_ACTION).answer_text(True, gbk("  陌生人  ")).result(bytes([ADD, DONE]))
s.press(*FIRST_ACTION).answer_text(True, gbk("第二个")).result(bytes([ADD, FAILED]))
s.press(*FIRST_ACTION).answer_text(False, gbk("取消")).result(bytes([ADD, DONE]))  # nothing pending
s.press(*FIRST_ACTION).answer_text(True, b"   ")
s.press_row(1).answer_yes_no(True).result(bytes([REMOVE, DONE]))
s.press_row(0).answer_yes_no(True).result(bytes([REMOVE, FAILED]))
s.press_row(2).answer_yes_no(False).result(bytes([REMOVE, DONE]))  # nothing pending
s.press(*SECOND_ACTION).pick(1).result(bytes([ADD, DONE, 9, 9]))
s.press(*SECOND_ACTION).own_pick().press(*SECOND_ACTION).empty_pick()
s.paint(NAME_X, ROW_TOP + 8)
s.write("refuse_list")

s = Seed(REFUSE_KIND, payload=FIVE, players=PLAYERS[:2])
s.result(b"").result(b"\x01").result(bytes([3, DONE])).result(bytes([0, DONE])).result(b"\xff\xff")
s.pending_row(4).result(bytes([REMOVE, DONE])).pending_row(40).result(bytes([REMOVE, DONE]))
s.pending_row(-2).result(bytes([REMOVE, DONE])).pending_row(0).result(bytes([REMOVE, 2]))
s.pending_row(3).press(*FIRST_ACTION).answer_text(True, gbk("新人"))
s.write("refuse_results")

THIRTY = refuse_list([gbk("拒收%02d" % i) for i in range(30)])
s = Seed(REFUSE_KIND, payload=THIRTY, players=PLAYERS)
s.press(*FIRST_ACTION).press(*SECOND_ACTION)  # full
s.scroll(False).thumb(300).press_row(11).answer_yes_no(True).result(bytes([REMOVE, DONE]))
s.press(*FIRST_ACTION).answer_text(True, gbk("第三十个")).result(bytes([ADD, DONE]))
s.press(*SECOND_ACTION).pick(0)  # full again
s.pending_row(29).result(bytes([REMOVE, DONE])).press(*SECOND_ACTION).pick(0).result(bytes([ADD, DONE]))
s.paint(NAME_X, 200)
s.write("refuse_list_full")

s = Seed(REFUSE_KIND, payload=refuse_list([LI, ZHAO]) + bytes([20]) + b"cut", players=PLAYERS[:1])
s.press_row(2).press_row(1).answer_yes_no(True).result(bytes([REMOVE, DONE]))
s.write("refuse_list_cut")

s = Seed(REFUSE_KIND, payload=bytes([0, 0, 255]) + b"n" * 255 + refuse_list([b"m" * 200] * 12) + bytes([40]))
s.thumb(250).press_row(0).answer_yes_no(True).pending_row(1).result(bytes([REMOVE, DONE])).paint(NAME_X, 90)
s.write("refuse_list_long")

s = Seed(REFUSE_KIND, payload=refuse_list([gbk("名%d" % i) for i in range(40)]), players=PLAYERS)
s.scroll(False).scroll(False).press(*FIRST_ACTION).press(*SECOND_ACTION).pick(0)
s.write("refuse_list_over_thirty")

s = Seed(REFUSE_KIND, players=PLAYERS)
s.press(*SECOND_ACTION).pick(5).result(bytes([ADD, DONE])).press_row(0).answer_yes_no(True)
s.write("refuse_list_empty")

# --- Kinds outside 1..3: the window closes at once ---------------------------------------------

Seed(0, stp=STP_THREE, payload=FIVE).press(*FIRST_ACTION).write("kind_zero")
Seed(4, frd=FRD_FOUR, payload=FIVE).press(*SECOND_ACTION).write("kind_four")
