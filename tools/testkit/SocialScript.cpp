#include "testkit/SocialScript.h"

#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace social_script {

uint32_t Word32(const std::string& r, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(r[at + static_cast<size_t>(i)]);
  return v;
}

uint16_t Word16(const std::string& r, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
}

std::string Member(uint8_t rank, const std::string& name) {
  return std::string(1, static_cast<char>(rank)) + std::string(1, static_cast<char>(name.size())) + name;
}

}  // namespace social_script

std::string SocialScript::MembersPayload() {
  using social_script::Member;
  return Member(3, "林月如") + Member(1, "李逍遥") + Member(12, "赵灵儿") + Member(2, "阿奴");
}

bool SocialScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace social_script;
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kFlowerRequest:
      if (r.size() < 10) {
        server.Faults.push_back("flower request cut short");
        return true;
      }
      Flowers.push_back({Word16(r, 1), Word16(r, 3), static_cast<uint8_t>(r[5]), static_cast<int32_t>(Word32(r, 6))});
      return true;
    case kLanternFamily:
      if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kLanternRequest) return false;
      if (r.size() != 16) {
        server.Faults.push_back("lantern request of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      Lanterns.push_back({static_cast<int32_t>(Word32(r, 2)), Word16(r, 6), r.substr(8)});
      return true;
    case kChatRequest: {
      if (r.size() < 3) return false;
      const auto channel = static_cast<uint8_t>(r[1]);
      if (channel != kLoveChannel && channel != kWishChannel) return false;
      const size_t idAt = 3 + static_cast<uint8_t>(r[2]) * kLinkKeyBytes;
      if (r.size() < idAt + 4) {
        server.Faults.push_back("love or wish chat cut short");
        return true;
      }
      Chats.push_back({channel, static_cast<int32_t>(Word32(r, idAt)), r.substr(idAt + 4)});
      std::string line(1, static_cast<char>(channel));
      for (int shift = 0; shift < 32; shift += 8) line += static_cast<char>((server.CharacterId >> shift) & 0xFF);
      line += r.substr(2);
      server.SendFrame(kChatLine, line);
      return true;
    }
    default:
      return false;
  }
}

bool SocialScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#members") return false;
  ++MemberLists;
  server.SendFrame(kOrgNews, std::string(1, static_cast<char>(kMemberList)) + MembersPayload());
  return true;
}

}  // namespace testkit
