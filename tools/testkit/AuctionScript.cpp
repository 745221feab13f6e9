#include "testkit/AuctionScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const std::array<AuctionScript::Offer, 4> AuctionScript::kOffers = {{
    {kSword, 1, kBidder, 6, 900, {kHerb, kHerb}},
    {kHerb, 3, 0, 2, 300, {kSword}},
    {kSword, 1, 0, 6, 500, {}},
    {kSword, 1, 0, 6, 700, {}},
}};

namespace {

uint16_t AuctionScriptWord(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

uint32_t AuctionScriptLong(const std::string& s, size_t at) {
  return AuctionScriptWord(s, at) | static_cast<uint32_t>(AuctionScriptWord(s, at + 2)) << 16;
}

}  // namespace

std::string AuctionScript::OfferPayload(int channel) {
  const Offer& o = kOffers.at(static_cast<size_t>(channel - 1));
  std::string p = Byte(channel) + Le16(o.Item) + Le16(0) + Byte(1) + Byte(o.Count) +
                  Le32(static_cast<uint32_t>(o.Bidder)) + Byte(o.Base) + Le32(o.Price);
  for (const uint16_t item : o.Queued) p += Le16(item) + Le16(0) + Byte(1) + Byte(1);
  return p;
}

bool AuctionScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kEnter:
      if (r.size() != 1) {
        server.Faults.push_back("auction enter request with extra bytes");
        return true;
      }
      Enter(server);
      return true;
    case kPutUp:
      PutUp(server, r);
      return true;
    case kBid:
      Bid(server, r);
      return true;
    case kQueryFamily:
      if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kQuery) return false;
      if (r.size() != 2) {
        server.Faults.push_back("auction own-items query with extra bytes");
        return true;
      }
      Query(server);
      return true;
    case kLeaveFamily:
      if (r.size() != 2 || static_cast<uint8_t>(r[1]) != kLeave) return false;
      ++Leaves;
      return true;
    default:
      return false;
  }
}

void AuctionScript::Enter(TestGameServer& server) {
  ++Entries;
  for (int c = 1; c <= 4; ++c) server.SendFrame(kOfferMessage, OfferPayload(c));
}

void AuctionScript::PutUp(TestGameServer& server, const std::string& r) {
  // opcode, channel, item, extra, key, count, price, check byte
  if (r.size() != 13) {
    server.Faults.push_back("auction put-up of " + std::to_string(r.size()) + " bytes");
    return;
  }
  const PutUpRequest p{static_cast<uint8_t>(r[1]), AuctionScriptWord(r, 2), AuctionScriptWord(r, 4),
                       static_cast<uint8_t>(r[6]), static_cast<uint8_t>(r[7]), AuctionScriptLong(r, 8)};
  if (p.Channel < 1 || p.Channel > 4) {
    server.Faults.push_back("auction put-up on channel " + std::to_string(p.Channel));
    return;
  }
  PutUps.push_back(p);
  server.SendFrame(kResultMessage, Byte(kQueued) + Byte(p.Channel) + Le16(p.Item) + Le16(p.Extra) + Byte(p.Key) +
                                       Byte(p.Count) + Le32(p.Price) + Le32(0));
}

void AuctionScript::Bid(TestGameServer& server, const std::string& r) {
  // opcode, channel, price, check byte
  if (r.size() != 7) {
    server.Faults.push_back("auction bid of " + std::to_string(r.size()) + " bytes");
    return;
  }
  const BidRequest b{static_cast<uint8_t>(r[1]), AuctionScriptLong(r, 2)};
  if (b.Channel < 1 || b.Channel > 4) {
    server.Faults.push_back("auction bid on channel " + std::to_string(b.Channel));
    return;
  }
  Bids.push_back(b);
  Prices[b.Channel - 1u] = b.Price;
  server.SendFrame(kBidMessage, Le32(server.CharacterId) + Byte(b.Channel) + Le32(b.Price));
}

void AuctionScript::Query(TestGameServer& server) {
  ++Queries;
  // Each own item's place: after the channel's queued items and the own
  // items put up on it before.
  std::array<size_t, 4> places{};
  for (size_t c = 0; c < 4; ++c) places[c] = kOffers[c].Queued.size();
  std::string p = Byte(kOwnItems);
  for (const PutUpRequest& u : PutUps) p += Byte(u.Channel) + Le16(u.Item) + Byte(static_cast<int>(++places[u.Channel - 1u]));
  server.SendFrame(kServiceMessage, p);
}

}  // namespace testkit
