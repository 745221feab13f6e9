#pragma once
// The test game server's auction hall, answered as a real server does:
//
// - The enter request [34] (the one byte) is counted (Entries) and answered
//   with the four channels' offers [55]: channel 1 auctions one 木剑 (1001)
//   with the scripted player 10002's bid of 900 and two 止血草 (1077)
//   queued; channel 2 three 止血草 without a bid and one 木剑 queued;
//   channels 3 and 4 one 木剑 each with nothing queued (kOffers).
// - A bid [36] channel (1..4), price (uint32), check byte is recorded in
//   Bids and answered with the new bid [58]: the own character's id, the
//   channel and the price. The server's channel keeps the price.
// - A put-up [35] channel (1..4), item, extra value, key, count, price,
//   check byte is recorded in PutUps and answered with [56] 1 (the item is
//   queued on its channel: channel, item, the price at 8 and 0 at 12); the
//   server queues the item on that channel.
// - The own-items query [94 13] is counted (Queries) and answered with
//   [181] 32 and one 4-byte record per put-up own item, in put-up order:
//   channel, item, its place in the channel's queue (after the channel's
//   queued items of kOffers and the own items put up there before).
// - The leave request [24 02] is counted (Leaves); nothing answers it.
// A request of these kinds with a wrong length, or a bid or put-up of a
// channel outside 1..4, is a fault of the run (server.Faults) and is not
// answered.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class AuctionScript {
 public:
  static constexpr uint8_t kEnter = 0x34, kPutUp = 0x35, kBid = 0x36, kLeaveFamily = 0x24, kLeave = 0x02;
  static constexpr uint8_t kQueryFamily = 0x94, kQuery = 0x13;
  static constexpr uint8_t kOfferMessage = 55, kResultMessage = 56, kBidMessage = 58;
  static constexpr uint8_t kServiceMessage = 181, kOwnItems = 32, kQueued = 1;
  static constexpr uint16_t kSword = 1001, kHerb = 1077;
  static constexpr int32_t kBidder = 10002;

  struct Offer {
    uint16_t Item;
    uint8_t Count;
    int32_t Bidder;
    uint8_t Base;
    uint32_t Price;
    std::vector<uint16_t> Queued;
  };
  static const std::array<Offer, 4> kOffers;  // channel c at c - 1

  struct PutUpRequest {
    uint8_t Channel;
    uint16_t Item, Extra;
    uint8_t Key, Count;
    uint32_t Price;
  };
  struct BidRequest {
    uint8_t Channel;
    uint32_t Price;
  };

  // [34], [35], [36], [94 13] and [24 02]; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The offer message [55] of channel c (1..4) as kOffers holds it.
  static std::string OfferPayload(int channel);

  int32_t Entries = 0, Leaves = 0, Queries = 0;
  std::vector<PutUpRequest> PutUps;
  std::vector<BidRequest> Bids;
  // The current price of each channel: kOffers' prices, then the bids.
  std::array<uint32_t, 4> Prices{kOffers[0].Price, kOffers[1].Price, kOffers[2].Price, kOffers[3].Price};

 private:
  void Enter(TestGameServer& server);
  void PutUp(TestGameServer& server, const std::string& r);
  void Bid(TestGameServer& server, const std::string& r);
  void Query(TestGameServer& server);
};

}  // namespace testkit
