#pragma once
// The test server's formations and arrays of the demo battle "#battle".
// Before the battle starts the own role equips the formation art 2123 (三才
// 剑阵, formation 212301: three sword fighters of school 21) in its formation
// slot 10 and the sword art 2101 of the same school in slot 2 ([110]); after
// the fighter snapshot 赵灵儿 and 林月如, who wear swords, get the same two
// arts through the formation values [238], so the three can stand in the
// formation. The facing command 231 (id, facing) is noted; the formation
// report 236 (the formation as 4 bytes and the check byte) is answered with
// the formations message [236] naming the own fighter's new formation and,
// for 212301, the two mates' steps [211] onto its member cells around the
// own fighter's cell (as the battle events follow it) for the noted
// facing; the array request 236 (the value as 4 bytes,
// the check byte, 01) with the array state [226] (kind = value / 100 -
// 4126, or 0 to take it back; progress 9: standing). "#array" sets the own
// fighter's array of kind 1 at once. A request whose check byte is wrong
// is counted and not answered.
#include <cstdint>
#include <string>
#include <utility>

namespace testkit {

class TestGameServer;

class BattleFormationScript {
 public:
  static constexpr uint8_t kArtSwitched = 110, kFacing = 231, kFormations = 236, kFormationValues = 238,
                           kArrayState = 226, kMateStep = 211;
  static constexpr uint16_t kFormationArt = 2123, kSwordArt = 2101;
  static constexpr int32_t kFormationSkill = 212301;
  static constexpr uint8_t kFormationSlot = 10, kSwordSlot = 2;
  static constexpr uint8_t kStanding = 9;

  // The own role's arts, sent before the battle start.
  void BeforeBattle(TestGameServer& server);
  // The mates' formation values, sent after the fighter snapshot.
  void AfterSnapshot(TestGameServer& server);
  // "#array"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The facing command, the formation report and the array request
  // (true); false for others. The own fighter stands on (ownRow, ownColumn).
  bool Handle(TestGameServer& server, const std::string& request, int32_t seed, uint8_t ownRow, uint8_t ownColumn);
  // The cells (row, column) of formation 212301's two members around a
  // leader on (row, column) facing `facing`.
  struct TCell {
    int32_t row = 0, column = 0;
  };
  static std::pair<TCell, TCell> MemberCells(int32_t row, int32_t column, uint8_t facing);

  int FormationsAnswered = 0, ArraysAnswered = 0, Refused = 0;
  int32_t LastFormation = -1, LastArrayValue = -1;
  uint8_t OwnFacing = 0;
};

}  // namespace testkit
