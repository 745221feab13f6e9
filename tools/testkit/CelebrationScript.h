#pragma once
// The test game server's celebrations (docs/testkit.md "The scripted
// celebrations"), each on a chat command (typed as world or near chat, not
// echoed), so that the world entry shows the map and its characters
// unhidden:
// - "#show" starts a random firework show ([177] sub-code 4) and a sky
//   lantern rises beside the arrival point ([184] sub-code 1: kind 40497,
//   the server's map, sender kSender, the wish kWish and the name
//   kSenderName).
// - "#wedding" marries the scripted players kGroom and kBride: the wedding
//   announcement ([174] sub-code 6) with its fireworks.
// - "#teleport" starts the teleport effect of the own character ([185]
//   sub-code 33, kind byte 1: the "九门诀").
// - "#effect" starts the timed effect of item kEffectItem on the own
//   character ([158]: the item, three zero bytes, the own id); the client
//   shows skill effect 900001 over it for 45 s.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class CelebrationScript {
 public:
  static constexpr uint8_t kFireworks = 177;
  static constexpr uint8_t kMiscFeatures = 184;
  static constexpr uint8_t kCartAndMentor = 185;
  static constexpr uint16_t kLanternKind = 40497;
  static constexpr int32_t kSender = 10004;
  static const char* const kWish;        // 8 bytes
  static const char* const kSenderName;
  static constexpr uint8_t kWedding = 174;
  static constexpr int32_t kGroom = 10002;
  static constexpr int32_t kBride = 10003;
  static constexpr uint8_t kItemEffect = 158;
  static constexpr uint16_t kEffectItem = 40304;

  // Runs "#show", "#wedding", "#teleport" or "#effect"; false for any
  // other text.
  bool Command(TestGameServer& server, const std::string& text);

  int ShowsSent = 0;
  int LanternsSent = 0;
  int TeleportsSent = 0;
  int WeddingsSent = 0;
  int EffectsSent = 0;
};

}  // namespace testkit
