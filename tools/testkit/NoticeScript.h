#pragma once
// The test game server's notice messages ([93]) on chat commands (typed as
// world or near chat, not echoed; docs/testkit.md "The scripted notices"):
// - "#notice N [VALUE TEXT]..." sends the numbered notice N with its
//   parameters ([93] 05: number, count, then value and text each).
// - "#kinded K N" sends the notice N of kind K without parameters ([93] 07;
//   kind 4 carries nothing after the number).
// - "#timedeffect" starts the sample effect table's effect kEffectId on the
//   own character ([93] 02 02, list kind 1, notice mode 0, kEffectMs left);
//   kEffectMs later, as Step is called, it ends ([93] 02 02, list kind 3).
// - "#spar" sends the one-on-one sparring invitation of the scripted
//   player kInviter ([93] 0A 01); the answer [C1 07 02] + inviter id +
//   answer byte is recorded in SparAnswers.
// - "#gift" sends the daily gift state, not claimed ([93] 04 01), through
//   the exchange script's gift state (Gifts).
// - "#killboard" sends the kill-value board: the own value ([93] 08 01),
//   three players ([93] 08 02) and two sects ([93] 08 03).
// A command with missing or extra words is a fault of the run (Faults) and
// sends nothing; a [C1 07 02] of another length is a fault too. Every frame
// sent is also kept in Sent.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class ExchangeScript;
class TestGameServer;
struct ClientRequest;

class NoticeScript {
 public:
  static constexpr uint8_t kNoticeMessage = 93;
  static constexpr uint8_t kEffects = 2, kEffectList = 2, kEffectStarts = 1, kEffectEnds = 3;
  static constexpr uint8_t kNumbered = 5, kKinded = 7, kKindWithoutParams = 4;
  static constexpr uint8_t kKillBoard = 8, kOwnKillValue = 1, kTopPlayers = 2, kTopSects = 3;
  static constexpr uint8_t kSparring = 10, kInvitation = 1;
  static constexpr uint8_t kSparFamily = 0xC1, kSparGroup = 0x07, kSparReply = 0x02;
  // The one effect of the sample effect table (testkit/WorldTableWriters.h)
  // and how long the demo's effect lasts.
  static constexpr int32_t kEffectId = 1;
  static constexpr int64_t kEffectMs = 10000;
  // The scripted walker of the sample map (testkit/MapCharacters.h).
  static constexpr int32_t kInviter = 10002;
  // The kill board's values: the own, the players' (ranks 1-3) and the
  // sects' (ranks 1-2: 少林派 10, 武当派 11).
  static constexpr uint16_t kOwnKills = 12;
  static constexpr std::pair<const char*, uint16_t> kTopPlayers3[] = {{"林月如", 30}, {"赵灵儿", 20}, {"李逍遥", 10}};
  static constexpr std::pair<uint8_t, uint16_t> kTopSects2[] = {{10, 50}, {11, 40}};

  struct Param {
    int32_t value = 0;
    std::string text;
  };
  struct SparAnswer {
    int32_t inviter = 0;
    uint8_t answer = 0;
  };

  // The payloads after the opcode (the sub-code first).
  static std::string NumberedPayload(uint16_t number, const std::vector<Param>& params);
  static std::string KindedPayload(uint8_t kind, uint16_t number, const std::vector<Param>& params);
  static std::string EffectStartPayload(int32_t effect, int64_t remainingMs);
  static std::string EffectEndPayload(int32_t effect);
  static std::string SparPayload(int32_t inviter);
  static std::vector<std::string> KillBoardPayloads();

  // The commands above; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The sparring answer; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Ends the started effect once kEffectMs have passed; its time starts at
  // the first call after "#timedeffect".
  void Step(TestGameServer& server, int64_t nowMs);

  // The daily gift's state, kept by the exchange script.
  ExchangeScript* Gifts = nullptr;
  std::vector<SparAnswer> SparAnswers;
  // Every frame the script sent (opcode, payload).
  std::vector<std::pair<uint8_t, std::string>> Sent;
  int NumberedSent = 0, KindedSent = 0, EffectsStarted = 0, EffectsEnded = 0, InvitationsSent = 0, GiftsSent = 0,
      BoardsSent = 0;

 private:
  void Send(TestGameServer& server, const std::string& payload);
  bool effectRunning_ = false;
  bool effectClockSet_ = false;
  int64_t effectStartMs_ = 0;
};

}  // namespace testkit
