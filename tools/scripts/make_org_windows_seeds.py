#!/usr/bin/env python3
"""Writes the seeds of the org_windows fuzz target (see the head of
fuzz/org_windows.cpp for the step bytes): the rank chart with its buttons,
the rank window and its pop-up, the rules window with page turns, rule
edits and the editor dragged, the invitation with a full, a short and no
profile, its rule buttons and both answers, and the online members with
one page, several pages and a cut entry, their page buttons, hover, row
clicks and the close box. Texts in GBK as the wire carries them. Run from
the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/org_windows"


def gbk(text):
    return text.encode("gbk")


def counted(text):
    b = gbk(text) if isinstance(text, str) else text
    return bytes([len(b)]) + b


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def le64(v):
    return struct.pack("<Q", v & 0xFFFFFFFFFFFFFFFF)


MEMBER, OWN = "张三", "侠客"  # the directory's two players (the target holds their names in GBK)


# --- the old steps -----------------------------------------------------------------

def chart(entries, first=3, amount=120000, third=7, sites=0x05, site9=1, feeding=1):
    payload = b"".join(counted(n) + bytes([g]) + counted(h) for n, g, h in entries)
    assert len(payload) < 256
    return (bytes([0]) + le16(first) + le64(amount) + le16(third) + bytes([sites, site9]) + le32(feeding) +
            bytes([len(payload)]) + payload)


def rules(rank, entries):
    payload = b"".join(bytes([n]) + counted(t) for n, t in entries)
    assert len(payload) < 256
    return bytes([1, rank, len(payload)]) + payload


def chart_button(which):  # 0 view rules, 1 change rank, 2 close box
    return bytes([2, which])


def rules_button(which):  # 0 previous, 1 next, 2 edit, 3 view ranks, 4 close, 5..9 rule 1..5
    return bytes([3, which])


def edit_rule(text, ok=True):
    return bytes([4]) + counted(text) + bytes([0 if ok else 1])


def rank_window(title_mode, name, second, ok=True):
    return bytes([5, 1 if title_mode else 0]) + counted(name) + counted(second) + bytes([0 if ok else 1])


def rank_pop(x, y):
    return bytes([6, x, y])


def drag(*points):  # six coordinate bytes (a byte less 2, times 4)
    return bytes([7]) + bytes(points)


# --- the invitation ----------------------------------------------------------------

def profile(name, holders, first, second, amount, rule_texts):
    block = counted(gbk(name)[:20]).ljust(21, b"\0")
    for h in holders[:15]:
        block += counted(gbk(h)[:16]).ljust(17, b"\0")
    block = block.ljust(276, b"\0")
    block += le32(first) + le32(second) + le64(amount)
    for r in rule_texts[:15]:
        block += counted(gbk(r)[:100]).ljust(101, b"\0")
    return block.ljust(1807, b"\0")


def invite(inviter, block, bare=False):
    return bytes([8, 1 if bare else 0]) + counted(inviter) + le16(len(block)) + block


def invite_button(which):  # 0 rule up, 1 rule down, 2 accept, 3 refuse
    return bytes([9, which])


# --- the online members ----------------------------------------------------------------

def members_payload(entries):
    return b"".join(counted(n) + bytes([r]) + counted(t) for n, r, t in entries)


def members(payload):
    return bytes([10]) + le16(len(payload)) + payload


LIST_LEFT, LIST_TOP = 230, 65


def point(x, y):  # screen point to the two bytes (doubled, from 2 px above and left)
    return bytes([(x - LIST_LEFT + 2) // 2, (y - LIST_TOP + 2) // 2])


def row_point(row):  # the middle of row 1..9's name column
    return point(LIST_LEFT + 100, LIST_TOP + 85 + 20 * row + 8)


def members_action(which, at=b"\0\0"):  # 0 previous, 1 next, 2 hover, 3 press, 4 close box
    return bytes([11, which]) + at


def seed(name, *steps):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"".join(steps))


def main():
    os.makedirs(OUT, exist_ok=True)
    holders = [(OWN, 1, "帮主"), (MEMBER, 2, "护法"), ("李四", 2, ""), ("王五", 3, "长老"), ("赵六", 4, "")]
    seed("chart_rules", chart(holders), chart_button(0))
    seed("chart_change_rank", chart(holders, sites=0, site9=0, feeding=0), chart_button(1), rank_pop(10, 40),
         rank_window(False, MEMBER, "3", ok=True))
    seed("chart_close", chart([(OWN, 1, "帮主")] * 17, amount=-1), chart_button(2))
    seed("chart_cut", bytes([0]) + b"\0" * 18 + bytes([9]) + counted(OWN) + b"\x01\x09ab")
    rule_texts = [(n, ("规%d：守信" % n) * (1 + n % 3)) for n in range(1, 16)]
    seed("rules_leader_pages", rules(1, rule_texts[:9]), rules_button(1), rules_button(1), rules_button(1),
         rules_button(0), rules_button(3))
    seed("rules_edit", rules(1, rule_texts[:4]), rules_button(2), rules_button(6),
         edit_rule("新规：" + "帮众须守信义" * 6), rules_button(7), edit_rule("作废", ok=False), rules_button(4))
    seed("rules_drag", rules(1, [(1, "一")]), rules_button(2), rules_button(5),
         drag(20, 20, 100, 100, 200, 150), drag(255) + le32(0x7FFFFFF0) + bytes([2, 2, 252, 252, 2]),
         edit_rule("二"))
    seed("rules_member", rules(3, [(0, "零"), (16, "越界"), (2, "二")]), rules_button(2), rules_button(4))
    seed("rank_title", rank_window(True, MEMBER, "大护法"), rank_window(False, "无名", "9", ok=False))

    full = profile("长风", ["侠客", "张三", "李四", "王五", "赵六", "钱七", "孙八", "周九", "吴十", "郑一", "冯二",
                          "陈三", "褚四", "卫五", "蒋六"], 1234567, -42, 98765432109,
                   ["第%d条：行侠仗义，扶危济困，不得欺凌弱小。" % n for n in range(1, 16)])
    seed("invite_accept", invite(MEMBER, full), invite_button(1), invite_button(1), invite_button(0),
         invite_button(2))
    seed("invite_rules_refuse", invite(MEMBER, full), *[invite_button(1)] * 16, invite_button(0), invite_button(3))
    seed("invite_rule_top", invite("陌生人", full), invite_button(0), invite_button(0), invite_button(3),
         invite_button(2))
    seed("invite_short", invite(MEMBER, full[:300]), invite_button(1), invite_button(2))
    # Lengths past the fields' capacities, a block longer than the profile.
    odd = bytes([255]) + b"A" * 20 + bytes([200]) * 255 + le32(0x80000000) + le32(0x7FFFFFFF) + le64(-1)
    seed("invite_overlong", invite(" " * 30 + "@#@", (odd + bytes([255]) * 1600)[:1900]), invite_button(1),
         invite_button(3))
    seed("invite_bare", invite(MEMBER, b"", bare=True), invite_button(1), invite_button(2))
    seed("invite_twice", invite(MEMBER, full), invite(OWN, b"x"), invite_button(3), invite(OWN, b""),
         invite_button(2))

    few = members_payload([(OWN, 1, "帮主"), (MEMBER, 2, "护法"), ("不在线", 3, "长老")])
    seed("members_click_member", members(few), members_action(2, row_point(2)), members_action(3, row_point(1)),
         members_action(3, row_point(3)), members_action(3, row_point(2)))
    many = members_payload([("成员%02d" % i, i % 6, "封号%d" % i) for i in range(1, 21)] + [(MEMBER, 5, "")])
    seed("members_pages", members(many), members_action(1), members_action(1), members_action(1),
         members_action(2, row_point(3)), members_action(3, row_point(1)), members_action(0),
         members_action(0), members_action(0), members_action(1), members_action(1),
         members_action(3, row_point(3)))
    seed("members_close", members(few), members_action(2, point(LIST_LEFT + 500, LIST_TOP + 400)),
         members_action(3, point(LIST_LEFT + 10, LIST_TOP + 10)), members_action(4))
    wide = members_payload([("很长很长很长很长很长很长的名字" * 2, 255, "很长很长很长很长的封号"), ("", 0, "")])
    seed("members_cut", members(wide + b"\x05ab"), members_action(2, row_point(1)),
         members_action(3, row_point(2)), members_action(4))
    seed("members_nine", members(members_payload([("成员%d" % i, 1, "") for i in range(9)])), members_action(1),
         members_action(0), members_action(2, row_point(9)), members_action(4))
    seed("members_twice", members(few), members(many), members_action(4), members(many), members_action(1))

    seed("mixed", chart(holders), invite(MEMBER, full), members(few), chart_button(2),
         members_action(2, row_point(1)), invite_button(1), invite_button(2), members_action(4),
         rules(1, rule_texts[8:]), rules_button(1), rules_button(4))


if __name__ == "__main__":
    main()
