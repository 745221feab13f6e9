#pragma once
// The test game server's lists for the shared list window: the chat
// command "#list F S" sends the server list of kind F/S with a sample
// payload, and the requests that ask for a list are answered with one.
//
// - "#list F S" (S optional, 0 when left out): F/S is a list kind (115,
//   121, 144, 181 107, 185 46, 185 47, 191 8, 17, 24, 43, 48, 49, 63, 64,
//   255 107) or the opcode and sub-code that carry it (186 107 for the
//   ship's equipment; 185 46 and 185 47 are the same message, the client
//   picks the kind by its pending action; 191 48 and 255 107 the same).
//   Kind 121 first adds the game master kGameMasterId to the players
//   directory ([64]). Anything else is a fault.
// - The sect member list request [99 29] is answered with [185] 46 and the
//   members; the sect goods request [A1 13] with [191] 17 and the goods.
// - The auction look-up [94 11] + item number and the hunt order
//   [9E 57] + target id, item, second word, byte are recorded.
//
// The names are those of the scripted players on the map (testkit/
// SocialLists.h), so the directory finds them, and the goods are items of
// the sample item table.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

// One server message: its opcode and payload (a sub-coded message's
// payload starts with its sub-code).
struct ListFrame {
  uint8_t Opcode = 0;
  std::string Payload;
};

class ListScript {
 public:
  // Server opcodes.
  static constexpr uint8_t kBountyList = 115, kGameMastersOnline = 121, kMentorList = 144, kCartAndMentor = 185,
                           kBoatMessage = 186, kSectMessage = 191, kPlayerList = 64;
  // The kinds whose family is no opcode: the ship's equipment (carried by
  // 186/107) and the sect name prompt 255/107 (carried by 191/48).
  static constexpr uint8_t kShipKindFamily = 181, kClientKindFamily = 255, kSectNamePrompt = 107;
  // Sub-codes of the sub-coded messages.
  static constexpr uint8_t kShipEquipment = 107, kSectMembers = 46, kSectRoll = 8, kSectGoods = 17, kPardonList = 24,
                           kWarningList = 43, kSectNames = 48, kPunishList = 49, kPregnancyDates = 63,
                           kSetGuardian = 64;
  // Requests: family, sub-code.
  static constexpr uint8_t kMentorFamily = 0x99, kSectMemberRequest = 0x29;
  static constexpr uint8_t kSectFamily = 0xA1, kSectGoodsRequest = 0x13;
  static constexpr uint8_t kAuctionFamily = 0x94, kAuctionLookUp = 0x11;
  static constexpr uint8_t kDuelFamily = 0x9E, kHuntOrder = 0x57;

  // The game master kind 121 lists (an id of the reserved band).
  static constexpr uint32_t kGameMasterId = 1020;
  static const char* const kGameMasterName;
  // A sect member's id that is not in the directory (kind 185 skips it).
  static constexpr uint32_t kAbsentMember = 10099;
  // The records the sample payloads hold.
  static constexpr int kBounties = 3, kMentors = 2, kShipRows = 3, kMembers = 4, kRollRecords = 4, kGoods = 4,
                       kPardons = 3, kWarnings = 2, kPunishments = 2;
  static constexpr uint16_t kEldersOnline = 5;
  // The pregnancy's start and due date (day numbers from 1899-12-30).
  static constexpr double kPregnancyStart = 45658.5, kPregnancyDue = 45938.25;

  // The sample payloads, after the opcode and the sub-code.
  static std::string BountyPayload();          // 115
  static std::string GameMastersPayload();     // 121
  static std::string MentorsPayload();         // 144
  static std::string ShipEquipmentPayload();   // 186/107
  static std::string SectMembersPayload();     // 185/46
  static std::string SectRollPayload();        // 191/8 and 191/48
  static std::string SectGoodsPayload();       // 191/17
  static std::string PardonPayload();          // 191/24
  static std::string WarningPayload();         // 191/43
  static std::string PunishPayload();          // 191/49
  static std::string PregnancyPayload();       // 191/63

  // The messages "#list F S" sends; empty when F/S names no server list.
  static std::vector<ListFrame> Frames(int family, int sub);

  // "#list ..."; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The list requests and the recorded requests; false for any other.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int MemberLists = 0;                  // [99 29] answered
  int GoodsLists = 0;                   // [A1 13] answered
  std::vector<uint16_t> LookUps;        // the item numbers of [94 11]
  std::vector<std::string> HuntOrders;  // the bytes of [9E 57] after the sub-code
  std::vector<ListFrame> Sent;          // every message the script sent, oldest first

 private:
  void Send(TestGameServer& server, const ListFrame& frame);
};

}  // namespace testkit
