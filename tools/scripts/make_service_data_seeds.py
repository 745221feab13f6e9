#!/usr/bin/env python3
"""Writes the seeds of the service_data_files fuzz target (every input is
read as each of the service windows' data files): the card-set file of
three sets numbered in order (a 4-byte head whose last two bytes count the
records, then 407-byte records of text fields, each a length byte and up to
its width of characters); the same file cut inside its third record; a set
file whose length bytes run past their fields, whose texts end inside a
double-byte character, whose numbers are not decimal text and whose ids do
not run 1, 2, 3; the card-bonus file (the same head, then 10-byte records)
with an attribute past the named ones; the mall's bulletin file (GB text
lines, entries after "公告项目", TAB-separated fields) with a title past 60
bytes, a text of 90 bytes, a double-byte character across a cut,
continuation lines and CR LF ends (once more with the start mark in
UTF-8, as the clang-built target holds it); the item exchange's offer file (the
same head, then 47-byte little-endian records: exchange id, tab, five
conditions of a type byte and a 32-bit value, product and count, four
required items of an id and a count byte, exchange points) with offers in
two tabs, a tab outside 1-7 and a cut record; and an empty input. Texts in GBK. Run
from the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/service_data_files"
FIRST_CARD = 16101
REWARD = 54201


def gbk(text):
    return text.encode("gbk") if isinstance(text, str) else text


def head(count):
    return b"\0\0" + struct.pack("<H", count)


def field(text, width, length=None):
    raw = gbk(text)[:width]
    return bytes([len(raw) if length is None else length]) + raw.ljust(width, b"\0")


def card_set(set_id, name, cards, reward1=0, count1=0, reward2=0, count2=0, amount="0", description="",
             length=None):
    cards = (list(cards) + [0] * 14)[:14]
    out = field(str(set_id), 5, length) + field(name, 20, length)
    out += b"".join(field(str(c), 10, length) for c in cards)
    out += field(str(reward1), 10) + field(str(count1), 10) + field(str(reward2), 10) + field(str(count2), 10)
    out += field(amount, 20) + field(description, 160, length)
    assert len(out) == 407
    return out


def bonus(needed, attribute1, bonus1, attribute2=0, bonus2=0):
    return b"\0\0" + struct.pack("<HBHBH", needed, attribute1, bonus1, attribute2, bonus2)


def exchange(offer_id, tab, conditions, product, count, needs, points):
    conditions = (list(conditions) + [(0, 0)] * 5)[:5]
    needs = (list(needs) + [(0, 0)] * 4)[:4]
    out = struct.pack("<HB", offer_id, tab) + b"".join(struct.pack("<BI", t, v) for t, v in conditions)
    out += struct.pack("<HB", product, count) + b"".join(struct.pack("<HB", i, n) for i, n in needs)
    out += struct.pack("<I", points)
    assert len(out) == 47
    return out


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    c = FIRST_CARD
    sets = [card_set(1, "四灵套", [c, c + 1, c + 2, c + 3], REWARD, 1, 0, 0, "1000", "集齐青龙、白虎、朱雀、玄武四张卡片。"),
            card_set(2, "兵器套", [c + 5, c + 6, c + 7, c + 8, c + 9], REWARD, 2, 0, 0, "0", "刀剑枪棍鞭。"),
            card_set(3, "瑞兽套", [c + 4, c], 0, 0, 0, 0, "500", "麒麟与青龙。")]
    write("card_sets", head(3) + b"".join(sets))
    write("card_sets_cut", head(3) + sets[0] + sets[1] + sets[2][:200])
    write("card_sets_odd", head(4) +
          card_set(7, "长名字长名字长名字长名字", [c], 0, 0, 0, 0, "12x", "描述", length=255) +
          card_set(2, b"\xc7\xe0" * 9 + b"\xc1", [16500, 16501], 65535, 255, 1, 1, "99999999999999999999",
                   b"\xb0" * 160) +
          card_set(1, "", [], 0, 0, 0, 0, "-5", "", length=0) +
          card_set(65535, "末", [c] * 14, REWARD, 300, REWARD, 1, "4294967296", "全是一张卡"))
    write("card_bonuses", head(3) + bonus(1, 6, 5) + bonus(2, 1, 100, 2, 100) + bonus(3, 15, 20, 16, 20))
    write("card_bonuses_odd", head(5) + bonus(0, 0, 0) + bonus(65535, 23, 65535, 24, 1) + bonus(999, 255, 7, 255, 7) +
          bonus(12, 1, 1)[:7])
    long_text = "商城" * 22 + "ab"  # 90 bytes
    across = "a" + "中" * 20  # a double-byte character across the 38-byte cut
    lines = ["说明行，忽略", "公告项目", "1\t新品上架\t" + long_text, "\t\t续行" + across,
             "2\t" + "标题" * 16 + "\t" + across, "3\ta" + "题" * 30 + "\t", "", "\t\t无条目前的续行"]
    write("bulletins", gbk("\r\n".join(lines) + "\r\n"))
    # The clang-built fuzz targets hold their literals, the start mark among
    # them, in UTF-8.
    write("bulletins_utf8_mark", "公告项目".encode("utf-8") + b"\n" + gbk("\r\n".join(lines[2:6])))
    write("bulletins_restart", gbk("公告项目\n1\t旧\t旧文\n公告项目\n9\t新\t新文\n") + b"4\t\xb0\t\xb0\n")
    offers = [exchange(1, 1, [(3, 100)], REWARD, 1, [(c, 2)], 10),
              exchange(2, 2, [(1, 10), (5, 0)], c, 1, [(REWARD, 1), (c + 1, 3)], 0),
              exchange(3, 8, [(9, 1)], c + 2, 255, [], 4294967295)]
    write("exchange", head(3) + b"".join(offers))
    write("exchange_cut", head(9) + offers[0] + offers[1][:30])
    write("empty", b"")


if __name__ == "__main__":
    main()
