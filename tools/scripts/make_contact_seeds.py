#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the contact lists the server keeps:
the refuse-to-receive list (message 190 sub-code 4: names as a length byte
and that many bytes, which opens the list editor in its third kind; a
second list while the editor is open is left alone), its change results
(190/5: operation 1 add or 2 remove, result 1 done; other operations,
failed results, short and over-long payloads, and results before any list
opened the editor) and the organisation's member list (173/16: per member
a rank byte, a name length byte and the name, ordered by the rank's first
digit; a second list replaces the first). Each whole, cut inside a record
and over-long (names past 16 bytes, more than 30 names, payloads in the
long length form). Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, message

COUPLE, ORG_NEWS = 190, 173
REFUSE_LIST, REFUSE_RESULT = 4, 5
MEMBER_LIST = 16
ADD, REMOVE, DONE, FAILED = 1, 2, 1, 0


def gbk(text):
    return text.encode("gbk")


def names(*items):
    return b"".join(bytes([len(n)]) + n for n in items)


def refuse_list(body):
    return message(COUPLE, bytes([REFUSE_LIST]) + body)


def refuse_result(body):
    return message(COUPLE, bytes([REFUSE_RESULT]) + body)


def members(*records):
    return b"".join(bytes([rank, len(name)]) + name for rank, name in records)


def member_list(body):
    return message(ORG_NEWS, bytes([MEMBER_LIST]) + body)


FIVE = names(gbk("李逍遥"), gbk("赵灵儿"), gbk("林月如"), gbk("阿奴"), gbk("王小虎"))

# --- 190/4 ------------------------------------------------------------------------------

dispatch_seed("refuse_list", [refuse_list(FIVE), refuse_list(names(gbk("另一个")))])
dispatch_seed("refuse_list_empty", [refuse_list(b""), refuse_result(bytes([REMOVE, DONE]))])
dispatch_seed("refuse_list_full", [refuse_list(names(*[gbk("拒收%02d" % i) for i in range(30)]))])
# A length byte past the payload's end: the names before it are kept.
dispatch_seed("refuse_list_cut", [refuse_list(FIVE + bytes([9]) + b"cut"), refuse_result(bytes([REMOVE, DONE]))])
dispatch_seed("refuse_list_cut_first", [refuse_list(bytes([255]))])
# Names past 16 bytes, empty names, more than 30 names, the long length form.
dispatch_seed("refuse_list_long", [
    refuse_list(names(b"x" * 255, b"", b"", *[gbk("名字%d" % i) for i in range(40)]) + names(b"y" * 200)),
])

# --- 190/5 ------------------------------------------------------------------------------

dispatch_seed("refuse_results_no_list", [
    refuse_result(bytes([ADD, DONE])),
    refuse_result(bytes([REMOVE, DONE])),
    refuse_result(bytes([ADD, FAILED])),
])
dispatch_seed("refuse_results", [
    refuse_list(FIVE),
    # Done with nothing pending, failed, unknown operations.
    refuse_result(bytes([ADD, DONE])),
    refuse_result(bytes([REMOVE, DONE])),
    refuse_result(bytes([ADD, FAILED])),
    refuse_result(bytes([REMOVE, 7])),
    refuse_result(bytes([0, DONE])),
    refuse_result(bytes([3, DONE])),
    refuse_result(bytes([255, 255])),
])
dispatch_seed("refuse_results_cut", [
    refuse_list(FIVE),
    refuse_result(bytes([ADD])),
    refuse_result(b""),
    message(COUPLE, b""),
    refuse_result(bytes([REMOVE, DONE])),
])
dispatch_seed("refuse_results_long", [
    refuse_list(FIVE),
    refuse_result(bytes([ADD, DONE]) + FIVE),
    refuse_result(bytes([REMOVE, DONE]) + bytes(range(256)) * 2),
])

# --- 173/16 ------------------------------------------------------------------------------

dispatch_seed("org_member_list", [
    member_list(members((3, gbk("李逍遥")), (1, gbk("赵灵儿")), (12, gbk("林月如")), (2, gbk("阿奴")),
                        (1, gbk("王小虎")), (0, b""), (255, b"max"))),
    # A second list replaces the first in the window kept.
    member_list(members((9, gbk("新帮主")))),
    member_list(b""),
])
dispatch_seed("org_member_list_cut", [
    member_list(members((1, gbk("帮主")), (2, gbk("长老"))) + bytes([3, 20]) + b"short"),
    member_list(members((1, gbk("帮主"))) + bytes([4])),
    member_list(bytes([5])),
    message(ORG_NEWS, b""),
])
dispatch_seed("org_member_list_long", [
    member_list(members(*[((i * 7) % 30, gbk("成员%02d" % i)) for i in range(60)])),
    member_list(members((1, b"n" * 255), (2, b"m" * 200), (3, bytes(range(1, 100))))),
])
