#pragma once
// The test game server's wedding gifts and guests: the answers to the
// lottery-gift and invitation requests and two chat commands (typed as
// world or near chat, not echoed).
//
// - The gifts set [8A 03] and changed [8A 08], each with three 5-byte gift
//   entries (item id, count, extra flags), are recorded (SetGifts,
//   ChangedGifts; the gifts kept become the last ones sent) and answered
//   with [174] 3 1 (set).
// - The invitations [8A 04] + names (each a length byte and its bytes) are
//   recorded (Invited) and answered with [174] 4 1 + the names of scripted
//   players (the batch goes even when it is empty), then, when any are
//   left, [174] 4 2 + the others.
// - "#gifts" sends [174] 9 with the gifts kept: at first the two kFirstGift
//   and kSecondGift.
// - "#card" sends [174] 10 with one 36-byte card: the wedding in slot 3 of
//   the game day of the world clock, the host kHostName and the gifts kept
//   (three entries, the missing ones zero).
// A gift request that does not hold exactly three entries, or a name cut
// short by the request's end, is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

struct WeddingGift {
  uint16_t id = 0;
  uint16_t count = 0;
  uint8_t flags = 0;
  bool operator==(const WeddingGift&) const = default;
};

class WeddingGuestScript {
 public:
  static constexpr uint8_t kFamily = 0x8A, kSetGifts = 0x03, kInvite = 0x04, kChangeGifts = 0x08;
  static constexpr uint8_t kMessage = 174, kGiftResult = 3, kInviteResult = 4, kCurrentGifts = 9, kCard = 10;
  static constexpr uint8_t kReceived = 1, kFailed = 2, kGiftsSet = 1;
  static constexpr size_t kGiftBytes = 5, kCardBytes = 36, kNameBytes = 16;
  static constexpr int32_t kCardSlot = 3;
  static constexpr WeddingGift kFirstGift{1001, 2, 150};  // the demo role's wooden sword
  static constexpr WeddingGift kSecondGift{1002, 1, 200};
  static const char* const kHostName;

  WeddingGuestScript();

  // The gift and invitation requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#gifts" or "#card"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The card of "#card" for a world clock (a count of quarter-hours).
  std::string CardPayload(int32_t worldClock) const;
  // The names of a scripted player.
  static bool KnownName(const std::string& name);

  std::vector<WeddingGift> Gifts;
  std::vector<std::array<WeddingGift, 3>> SetGifts;
  std::vector<std::array<WeddingGift, 3>> ChangedGifts;
  std::vector<std::string> Invited;
};

}  // namespace testkit
