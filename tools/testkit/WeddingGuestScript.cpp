#include "testkit/WeddingGuestScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const WeddingGuestScript::kHostName = "李逍遥";

namespace {

constexpr uint32_t kWeddingGuestQuartersPerDay = 96, kWeddingGuestQuartersPerSlot = 24;

std::string WeddingGuestEntry(const WeddingGift& gift) { return Le16(gift.id) + Le16(gift.count) + Byte(gift.flags); }

WeddingGift WeddingGuestReadGift(const std::string& bytes, size_t at) {
  const auto u = [&](size_t i) { return static_cast<uint8_t>(bytes[at + i]); };
  return {static_cast<uint16_t>(u(0) | u(1) << 8), static_cast<uint16_t>(u(2) | u(3) << 8), u(4)};
}

}  // namespace

WeddingGuestScript::WeddingGuestScript() : Gifts{kFirstGift, kSecondGift} {}

bool WeddingGuestScript::KnownName(const std::string& name) {
  for (const ScriptedPlayer& p : ScriptedPlayers())
    if (p.name == name) return true;
  return false;
}

bool WeddingGuestScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub == kSetGifts || sub == kChangeGifts) {
    if (r.size() != 2 + 3 * kGiftBytes) {
      server.Faults.push_back("wedding gifts of " + std::to_string(r.size() - 2) + " bytes");
      return true;
    }
    std::array<WeddingGift, 3> sent{};
    Gifts.clear();
    for (size_t m = 0; m < sent.size(); ++m) {
      sent[m] = WeddingGuestReadGift(r, 2 + m * kGiftBytes);
      if (sent[m].id != 0) Gifts.push_back(sent[m]);
    }
    (sub == kSetGifts ? SetGifts : ChangedGifts).push_back(sent);
    server.SendFrame(kMessage, Byte(kGiftResult) + Byte(kGiftsSet));
    return true;
  }
  if (sub != kInvite) return false;
  std::string received, failed;
  size_t at = 2;
  while (at < r.size()) {
    const size_t length = static_cast<uint8_t>(r[at]);
    if (at + 1 + length > r.size()) {
      server.Faults.push_back("an invitation name cut short");
      break;
    }
    const std::string name = r.substr(at + 1, length);
    Invited.push_back(name);
    (KnownName(name) ? received : failed) += Byte(static_cast<uint8_t>(length)) + name;
    at += 1 + length;
  }
  server.SendFrame(kMessage, Byte(kInviteResult) + Byte(kReceived) + received);
  if (!failed.empty()) server.SendFrame(kMessage, Byte(kInviteResult) + Byte(kFailed) + failed);
  return true;
}

std::string WeddingGuestScript::CardPayload(int32_t worldClock) const {
  const uint32_t day = static_cast<uint32_t>(worldClock) / kWeddingGuestQuartersPerDay;
  const uint32_t time = day * kWeddingGuestQuartersPerDay + kCardSlot * kWeddingGuestQuartersPerSlot;
  std::string name = kHostName;
  std::string card = Byte(kCard) + Le32(time) + Byte(static_cast<uint8_t>(name.size())) + name;
  card += std::string(kNameBytes - name.size(), '\0');
  for (size_t m = 0; m < 3; ++m) card += WeddingGuestEntry(m < Gifts.size() ? Gifts[m] : WeddingGift{});
  return card;
}

bool WeddingGuestScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#gifts") {
    std::string p = Byte(kCurrentGifts);
    for (const WeddingGift& gift : Gifts) p += WeddingGuestEntry(gift);
    server.SendFrame(kMessage, p);
    return true;
  }
  if (text == "#card") {
    server.SendFrame(kMessage, CardPayload(server.WorldClock));
    return true;
  }
  return false;
}

}  // namespace testkit
