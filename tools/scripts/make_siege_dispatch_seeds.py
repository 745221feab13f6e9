#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the headquarters siege messages: the
NPC query (181) sub-codes 9 (the siege days), 10 (the join talk), 11 (the
booking window: the date alone, eight reservations, a pair cut after its
slot code, and a second booking while the window is open), 12 (booking
results of every code, and codes outside 1-10) and 34 (the ranking, twice);
the headquarters message (180) sub-codes 1 (the bidding list, a cut record,
a headquarters outside 1-8), 2 and 3 (bid results) and 4 (the goods
window's totals); the organisation news (173) sub-code 10, whole, short,
over-long and twice. The payloads are those of make_siege_windows_seeds.py.
Run from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le32, message
from make_siege_windows_seeds import OWN, WAR_END, bids, booking, le64, news, ranking, siege_days

NPC_QUERY, HEADQUARTERS, ORG_NEWS = 181, 180, 173


def query(sub, payload=b""):
    return message(NPC_QUERY, bytes([sub]) + payload)


def headquarters(sub, payload=b""):
    return message(HEADQUARTERS, bytes([sub]) + payload)


def main():
    whole = booking(45000, [(3, 5), (1, 3), (8, 2), (3, 1), (10, 8), (6, 9), (2, 3), (5, 0)])
    dispatch_seed("siege_days", [query(9, siege_days([0, 45000.5, 0, 0, 45001.75])), query(9, siege_days([45002]))])
    dispatch_seed("siege_days_cut", [query(9, siege_days([45000])[:30])])
    dispatch_seed("siege_join_talk", [query(10), query(10, b"\x01\x02")])
    dispatch_seed("siege_booking", [query(11, whole), query(11, booking(45001, []))])
    dispatch_seed("siege_booking_date_only", [query(11, booking(45000, []))])
    dispatch_seed("siege_booking_cut", [query(11, booking(45000, [(3, 1)]) + b"\x04"), query(11, booking(45000, [(2, 5)]))])
    dispatch_seed("siege_booking_results", [query(12, bytes([code, code % 3])) for code in range(0, 12)] + [query(12)])
    dispatch_seed("siege_ranking", [query(34, ranking([(0, 0), (9, 1234), (99, 50)])),
                                    query(34, ranking([(7, i) for i in range(700)]) + b"\x01\x02")])
    twelve = [("org%d" % i, 1000 * i) for i in range(1, 13)]
    dispatch_seed("siege_bid_list", [headquarters(1, bids(3, twelve)), headquarters(1, bids(4, []))])
    dispatch_seed("siege_bid_list_odd", [headquarters(1, bids(9, twelve)),
                                         headquarters(1, bids(1, [("青龙会", 1234567890123)]) + b"\x05AB"),
                                         headquarters(1)])
    dispatch_seed("siege_bid_results", [headquarters(2, bytes([6, 1]) + le64(5000)), headquarters(2, bytes([8, 0]) + le64(7)),
                                        headquarters(3, bytes([1]) + le64(300)), headquarters(2, bytes([0, 1])),
                                        headquarters(3, bytes([9]) + le64(1))])
    dispatch_seed("siege_goods_totals", [headquarters(4, le32(120) + le32(80) + le32(0) + le32(0)),
                                         headquarters(4, le32(5) + le32(6))])
    dispatch_seed("org_news", [message(ORG_NEWS, b"\x0a" + news(["白虎堂", "朱雀门"], "黑风寨", OWN, "同盟会", WAR_END)),
                               message(ORG_NEWS, b"\x0a" + news(["ally%d" % i for i in range(30)]))])
    dispatch_seed("org_news_odd", [message(ORG_NEWS, b"\x0a" + news([], OWN, "X", "", -5)[:100]),
                                   message(ORG_NEWS, b"\x0a" + news(["A"]) + b"tail"), message(ORG_NEWS, b"\x0a")])


if __name__ == "__main__":
    main()
