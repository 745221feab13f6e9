#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the auction hall's messages: the
channel offers (55: channel 1-4, item, extra value, key, second byte,
seller id, base byte, price, then up to five queued items of 6 bytes),
the sale results (56: sub-code, channel, item, extra value, key, count,
value), the new bids (58: bidder id, channel, price) and the channel
states (60: channel, state): four whole channels, a sixth queued item, a
channel outside 1-4, records cut short, every sale result, and negative
prices. Each seed is written twice: as it is (no auction hall, so the
handlers find none) and with the hall entered first by the command panel's
command 8002 (the "_open" seeds), so the messages reach its channels. Run
from the repository's top folder; the output is committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

OFFER, RESULT, BID, STATE = 55, 56, 58, 60
ENTER_AUCTION = 8002
SWORD, HERB = 1001, 30001


def queued(item):
    return le16(item) + le16(0) + bytes([1, 2])


def offer(channel, second=0, extras=5, price=900, seller=7001):
    return message(OFFER, bytes([channel]) + le16(SWORD) + le16(0) + bytes([1, second]) + le32(seller) + bytes([6]) +
                   le32(price) + b"".join(queued(HERB) for _ in range(extras)))


def result(sub, channel=1, count=2, value=5000):
    return message(RESULT, bytes([sub, channel]) + le16(HERB) + le16(0) + bytes([200, count]) + le32(value))


def seeds():
    return {
        "auction_four_channels": [offer(c) for c in range(1, 5)],
        "auction_offer_faults": [offer(2, extras=6), offer(0), offer(5), offer(3, price=-1),
                                 message(OFFER, bytes([1]) + le16(SWORD) + b"\x00"), message(OFFER, b"")],
        "auction_sale_results": [result(sub) for sub in range(0, 13)],
        "auction_sale_results_cut": [message(RESULT, bytes([4, 1]) + le16(HERB)), message(RESULT, b""),
                                     result(9, count=255), result(4, value=-5)],
        "auction_bids_and_states": [offer(1), message(BID, le32(7001) + bytes([1]) + le32(1200)),
                                    message(BID, le32(7001) + bytes([9]) + le32(1)),
                                    message(BID, le32(7001) + bytes([2]) + le32(-3)),
                                    message(STATE, bytes([1, 9])), message(STATE, bytes([0, 1])),
                                    message(STATE, bytes([4])), offer(1, second=0)],
    }


def main():
    for name, messages in seeds().items():
        dispatch_seed(name, messages)
        dispatch_seed(name + "_open", messages, command=ENTER_AUCTION)


if __name__ == "__main__":
    main()
