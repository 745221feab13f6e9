#pragma once
// The test game server's part of the flower and sky-lantern windows and
// of the organisation member list:
//
// - The flower request [80] (item, 16-bit value, byte, receiver id) and
//   the lantern request [98 01] (receiver id, lantern item, 8-byte subject)
//   are recorded.
// - The love chat [02 0B] and the wish chat [02 0D] (link block, receiver
//   id, text) are recorded and sent back to the sender as the receiver
//   would see them: [04] + channel + the sender's id + the link block, the
//   receiver id and the text.
// - "#members" sends the own organisation's member list [173] 16 of
//   kMembers members (rank, name length, name), ranks out of order.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SocialScript {
 public:
  static constexpr uint8_t kFlowerRequest = 0x80, kLanternFamily = 0x98, kLanternRequest = 0x01;
  static constexpr uint8_t kChatRequest = 0x02, kLoveChannel = 0x0B, kWishChannel = 0x0D;
  static constexpr uint8_t kChatLine = 4, kOrgNews = 173, kMemberList = 16;
  static constexpr int kMembers = 4;
  static constexpr size_t kLinkKeyBytes = 5;

  struct Flower {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Byte = 0;
    int32_t Receiver = 0;
  };
  struct Lantern {
    int32_t Receiver = 0;
    uint16_t Item = 0;
    std::string Subject;  // the 8 bytes as sent
  };
  struct Chat {
    uint8_t Channel = 0;
    int32_t Receiver = 0;
    std::string Text;
  };

  // The member list's payload after the sub-code.
  static std::string MembersPayload();

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#members"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  std::vector<Flower> Flowers;
  std::vector<Lantern> Lanterns;
  std::vector<Chat> Chats;
  int MemberLists = 0;
};

}  // namespace testkit
