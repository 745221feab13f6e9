#pragma once
// The test game server's pet errands (the errand request of the pet
// errands window) and the friend the demo pet looks for (docs/testkit.md
// "The scripted pet errands"):
// - after the world entry the friend "好友甲" (kFriendId) comes online: the
//   friends-online message [96] with its player entry, so the player
//   directory knows it (the sample data puts it in the own friend list);
// - an errand request [97 1E] + kind (+ the player id, 32 bits, for kinds
//   5 and 6) (+ 5-byte items: item number, extra word, key byte, for kinds
//   1 to 5) is answered kStartMs after the first step that sees it with
//   [183] 33 (errand time 0, the kind), and kReturnMs after that with the
//   result [183] 38:
//   - kind 6, find a person: result 1 with the friend's id, map kFriendMap
//     and (kFriendX, kFriendY) when the id is the friend's, result 2 (not
//     found) for any other id;
//   - kinds 3 (deposit) and 5 (deliver): result 1, the items the pet
//     carries leave it (PetBankScript::Items), with the pet's money for 3;
//   - kind 4 (repair): result 1, the pet's money and the items echoed;
//   - kinds 1 and 2 (sell, buy): result 2, the scripted town has no shop.
// The steps run on the server owner's clock (the game clock in tests).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;
class PetBankScript;

class PetErrandScript {
 public:
  static constexpr uint8_t kFamily = 0x97, kErrand = 0x1E;
  static constexpr uint8_t kPetMessage = 183, kStarted = 33, kResult = 38, kFriendsOnline = 96;
  static constexpr uint8_t kFind = 6;
  static constexpr int64_t kStartMs = 1000, kReturnMs = 5000;
  static constexpr uint32_t kFriendId = 10005;
  static constexpr const char* kFriendName = "好友甲";
  static constexpr uint16_t kFriendMap = 1000;
  static constexpr uint32_t kFriendX = 1180, kFriendY = 1040;

  // Takes an errand request (false for any other request; a request
  // without a known kind, or cut before its player id, is taken and left
  // unanswered).
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Sends the starts and results due by `nowMs`; the items of deposits and
  // deliveries leave `bank`.
  void Step(TestGameServer& server, int64_t nowMs, PetBankScript& bank);
  // The chat command "#errand C": an errand of code C (a search looks for
  // the friend) started at the next step, its result kReturnMs later.
  void Scripted(uint8_t code) { pending_.push_back(Pending{code, kFriendId, std::string(), 0, -1}); }
  // [96] with the friend's player entry.
  void SendFriendOnline(TestGameServer& server);

  int Errands = 0, Starts = 0, Returns = 0;
  // The player id of the last search request (0: none yet).
  uint32_t SearchedId = 0;

 private:
  struct Pending {
    uint8_t Kind = 0;
    uint32_t Player = 0;
    std::string Items;       // whole 5-byte records
    int64_t StartMs = -1;    // -1: not yet seen by a step (0: at once)
    int64_t ReturnMs = -1;   // -1: not started yet
  };
  void SendResult(TestGameServer& server, const Pending& errand, PetBankScript& bank);
  std::vector<Pending> pending_;
};

}  // namespace testkit
