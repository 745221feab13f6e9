#pragma once
// The test game server's part of the growth windows: the point items'
// allocation, the inner-power uses, the third-rebirth practice choice, the
// unique-skill points and the pet's fighting mode.
//
// - The cap request [31 10] is answered with the caps [50] 23: one record a
//   learned art of the scripted role (skill id, cap level = its level +
//   kCapLevelsAbove, cap proficiency kCapProficiency), at most 50.
// - The eleven allocation requests [31 0E], [31 5C], [31 5E], [31 9E] ..
//   [31 A1], [31 A7], [31 C4], [31 C6], [31 C7] (skill id 2 + points, 2
//   bytes for [31 0E], else 4) are recorded and answered with the status
//   notice "分配完成，共N点" (the points added up).
// - The inner-power request [62] (use code, sequence, check, the target id
//   when there is one) is recorded; restoring essence, breath or spirit
//   (use codes 2, 3, 4) fills that pool to its maximum ([123] with the
//   pool's attribute code); every use is answered with the notice of its
//   use code (kInnerPowerTexts).
// - The practice choice [31 5B] (three skill ids), the unique-skill point
//   [31 1E] (attribute number) and the fighting mode [9B 3F]
//   (reinforcement, activity) are recorded and answered with a notice.
// A request of these families cut short is a fault of the server's run.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;
struct RoleValues;

class GrowthScript {
 public:
  static constexpr uint8_t kFamily = 0x31, kCapRequest = 0x10, kPracticeChoice = 0x5B, kUniquePoint = 0x1E;
  static constexpr uint8_t kInnerPower = 0x62, kModeFamily = 0x9B, kFightingMode = 0x3F;
  static constexpr uint8_t kActivity = 50, kCaps = 23;
  static constexpr uint16_t kCapLevelsAbove = 10;
  static constexpr int32_t kCapProficiency = 1000000;
  // The allocation sub-codes; the first carries 2-byte points.
  static constexpr std::array<uint8_t, 11> kAllocationCodes{0x0E, 0x5C, 0x5E, 0x9E, 0x9F, 0xA0,
                                                            0xA1, 0xA7, 0xC4, 0xC6, 0xC7};
  // The notices of the inner-power use codes 1..11 (code c at c - 1).
  static const char* const kInnerPowerTexts[11];
  static const char* const kPracticeChosenText;
  static const char* const kUniquePointText;
  static const char* const kFightingModeText;

  struct Allocation {
    uint8_t SubCode = 0;
    std::vector<std::pair<uint16_t, int32_t>> Entries;  // skill id, points
  };
  struct InnerPowerUse {
    uint8_t Code = 0;
    int32_t Target = 0;  // 0 without a target
  };

  // The caps' payload after the activity sub-code for these arts (id,
  // level).
  static std::string CapsPayload(const std::vector<std::pair<uint16_t, uint16_t>>& arts);

  // `role` gives the learned arts the caps answer and the pools' maxima.
  bool Handle(TestGameServer& server, const ClientRequest& request, const RoleValues& role);

  int CapRequests = 0;
  std::vector<Allocation> Allocations;
  std::vector<InnerPowerUse> InnerPowerUses;
  std::vector<std::array<uint16_t, 3>> PracticeChoices;
  std::vector<uint8_t> UniqueSkillPoints;
  std::vector<std::array<uint8_t, 2>> FightingModes;

 private:
  bool Allocate(TestGameServer& server, const std::string& r);
  bool UseInnerPower(TestGameServer& server, const std::string& r, const RoleValues& role);
};

}  // namespace testkit
