#pragma once
// The test game server's part of the light-effect preview of a combined
// art: the preview request [96 08] (partner id 32-bit, lights 1..4, sound
// byte) is recorded and echoed as [182] 9 + creator id (the character's) +
// partner id + lights 1..4 + sound, the message the server sends to both
// partners' clients; the partner is scripted, so the one connected client
// (the creator's) gets it. A preview request of another length is a fault
// of the server's run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class LightPreviewScript {
 public:
  static constexpr uint8_t kFamily = 0x96, kPreview = 0x08;
  static constexpr uint8_t kSkillCreation = 182, kPreviewMessage = 9;

  struct Preview {
    int32_t Partner = 0;
    std::array<uint8_t, 4> Lights{};
    uint8_t Sound = 0;
  };

  // The message [182] 9 for a preview of `creator`.
  static std::string PreviewMessage(int32_t creator, const Preview& preview);

  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<Preview> Previews;
};

}  // namespace testkit
