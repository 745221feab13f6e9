#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the item mall, the daily login gift
and the card market. The notice message (93): code 9 second byte 2, the
mall catalogue (a byte count of brackets; per bracket a 16-bit-length name
and a 16-bit series count; per series a name and a 16-bit item count; per
item a 16-bit id and a 16-bit value): one bracket of two series, a bracket
of nine series, an empty catalogue, names longer than a stored name, a
series of more than 255 items, catalogues cut inside a name and inside an
item; code 4 second byte 1, the daily gift state (16-bit gift word, low
byte today's gift, high byte not 0 once claimed; 16-bit claim day): not
claimed, claimed, sent twice, cut; code 4 second byte 2, the daily reward
result: every result and an empty one. The contest message (169) sub-code
105, the card offers (37-byte records: 32-bit seller id, 16-bit points,
16-bit days, 32-bit price, 16-bit required count, 16-bit required item,
16-bit extra value, key byte, name length byte and 16 name bytes, card
type byte): two offers, 36 bytes, one offer with a remainder, a longer
list replaced by a shorter one, an own offer, a name length past its
field, card types beyond 0 and 1. The activity message (50) sub-code 95,
the mall purchase result: results 0 to 9 and an empty one. Run from the
repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

NOTICE = 93
CONTEST = 169
ACTIVITY = 50
CARD_OFFERS = 105
PURCHASE_RESULT = 95
OWN = 5000
COUPON = 63068


def text(value):
    return value.encode("gbk")


def long_text(value):
    raw = value if isinstance(value, bytes) else text(value)
    return le16(len(raw)) + raw


def notice(code, second, payload=b""):
    return message(NOTICE, bytes([code, second]) + payload)


def series(name, items):
    return long_text(name) + le16(len(items)) + b"".join(le16(i) + le16(v) for i, v in items)


def bracket(name, series_list):
    return long_text(name) + le16(len(series_list)) + b"".join(series_list)


def catalogue(brackets):
    return notice(9, 2, bytes([len(brackets)]) + b"".join(brackets))


def gift_state(word, day):
    return notice(4, 1, le16(word) + le16(day))


def offer(seller, points, days, price, count, item, extra, key, name, card_type, name_length=None):
    raw = text(name)
    length = len(raw) if name_length is None else name_length
    record = (le32(seller) + le16(points) + le16(days) + le32(price) + le16(count) + le16(item) + le16(extra) +
              bytes([key, length]) + raw[:16].ljust(16, b"\x00") + bytes([card_type]))
    assert len(record) == 37
    return record


def offers(records, tail=b""):
    return message(CONTEST, bytes([CARD_OFFERS]) + b"".join(records) + tail)


def purchase(result=None):
    return message(ACTIVITY, bytes([PURCHASE_RESULT]) + (b"" if result is None else bytes([result])))


def main():
    fashion = series("时装", [(54201, 100), (COUPON, 10)])
    potions = series("药品", [(16101, 5), (16102, 5), (16103, 8)])
    dispatch_seed("mall_catalogue", [catalogue([bracket("热卖商品", [fashion, potions])]), purchase(1)])
    dispatch_seed("mall_catalogue_nine_series",
                  [catalogue([bracket("道具", [series("系列%d" % n, [(16100 + n, n)]) for n in range(1, 10)])])])
    dispatch_seed("mall_catalogue_empty", [catalogue([]), catalogue([bracket("空", [])]),
                                           catalogue([bracket("空系列", [series("无", [])])])])
    dispatch_seed("mall_catalogue_long_names",
                  [catalogue([bracket("名" * 40, [series("长" * 40, [(54201, 1)])]),
                              bracket(b"\xb0" * 31, [series(b"\xd6\xd0" * 16, [(16101, 65535)])])])])
    dispatch_seed("mall_catalogue_big_series",
                  [catalogue([bracket("大", [series("多", [(16000 + n, n) for n in range(300)])])])])
    whole = b"\x01" + bracket("热卖", [fashion])
    dispatch_seed("mall_catalogue_cut", [notice(9, 2, whole[:-3]), notice(9, 2, whole[:8]),
                                         notice(9, 2, b"\x02" + long_text("甲") + le16(3) + le16(200) + b"x"),
                                         notice(9, 2, b"\x01\x05\x00\xb0"), notice(9, 2)])

    dispatch_seed("daily_gift_state", [gift_state(3, 46000), gift_state(3, 46000)])
    dispatch_seed("daily_gift_claimed", [gift_state(0x0103, 46011), notice(4, 2, b"\x00")])
    dispatch_seed("daily_gift_odd", [gift_state(0xFFFF, 65535), gift_state(0, 0), notice(4, 1, b"\x07"),
                                     notice(4, 1)])
    dispatch_seed("daily_reward_results", [notice(4, 2, bytes([r])) for r in (0, 1, 2, 255)] + [notice(4, 2)])

    seller = offer(7001, 100, 30, 500000, 3, 16101, 0, 0, "卖卡人", 0)
    own = offer(OWN, 50, 7, 200000, 0, 0, 0, 0, "自己", 1)
    dispatch_seed("card_offers", [offers([seller, own])])
    dispatch_seed("card_offers_short", [offers([], seller[:36]), offers([own], b"\x01\x02\x03")])
    dispatch_seed("card_offers_replaced",
                  [offers([offer(7000 + n, n, n, n * 1000, n % 4, 16101 + n % 10, n, n % 3, "卖家%d" % n, n % 2)
                           for n in range(1, 21)]),
                   offers([seller])])
    dispatch_seed("card_offers_odd", [offers([offer(-1, 65535, 65535, -5, 65535, 65535, 65535, 255, "长名字长名字长名字", 7,
                                                    name_length=200),
                                              offer(7002, 1, 1, 1, 1, 1, 1, 1, "甲", 255, name_length=0)]),
                                      message(CONTEST, bytes([CARD_OFFERS]))])

    dispatch_seed("mall_purchase_results", [purchase(r) for r in range(10)] + [purchase(255), purchase()])


if __name__ == "__main__":
    main()
