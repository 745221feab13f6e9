// The fighter switches and held-item reports of messages 185/29, 189/20 and
// 190/18, 22 and 23: the map characters' marks, the running battle's
// fighter records, and the own character's firearm and kite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "handlers/WorldMessages.h"
#include "testkit/LittleEndian.h"
#include "world/role/HeldItemState.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_switch_messages_test {

using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOther = 7001;

std::string Mark(int32_t id, uint8_t mark, uint8_t value) {
  return Le32(static_cast<uint32_t>(id)) + std::string{static_cast<char>(mark), static_cast<char>(value)};
}
std::string Marks(const std::string& records) { return std::string(1, '\x1d') + records; }
std::string Sub(uint8_t sub, const std::string& rest = {}) { return std::string(1, static_cast<char>(sub)) + rest; }

class FighterSwitchMessages : public command_test::CommandWorld {
 protected:
  FighterSwitchMessages() { AddMan(kOther, 300, 300); }
  ~FighterSwitchMessages() override { FreeGlobal(&VH_Fight); }

  void Battle(uint8_t warKind = 1) {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = warKind;
    VH_Fight->countA = 2;
    VH_Fight->sideA[0].inUse = 1;
    VH_Fight->sideA[0].fighterId = command_test::kOwnId;
    VH_Fight->sideA[1].inUse = 1;
    VH_Fight->sideA[1].fighterId = kOther;
  }
  Human& Fighter(size_t slot) { return VH_Fight->sideA[slot]; }
  Tqo_Man& Other() { return *ManOfId(kOther); }
};

TEST_F(FighterSwitchMessages, MarksReachTheMapCharactersAndTheOtherPlayersFighters) {
  Battle();
  Fighter(0).mode = 1;
  OnCartAndMentor(Marks(Mark(kOther, 1, 1) + Mark(kOther, 2, 5) + Mark(kOther, 3, 1) + Mark(command_test::kOwnId, 3, 2) +
                        Mark(command_test::kOwnId, 1, 1) + Mark(kOther, 4, 1) + Mark(command_test::kOwnId, 10, 1) +
                        Mark(9999, 3, 1) + Mark(kOther, 11, 1) + Mark(kOther, 0, 1) + Mark(kOther, 5, 1).substr(0, 5)));
  EXPECT_EQ(Other().MarkFlags, (std::array<uint8_t, 3>{1, 0, 1}));
  EXPECT_EQ(Fighter(1).mode, 1);
  // The own character's third mark is not set; its fighter takes the mode
  // (2 kept as 0) but not the switch words.
  EXPECT_EQ(Own().MarkFlags, (std::array<uint8_t, 3>{1, 0, 0}));
  EXPECT_EQ(Fighter(0).mode, 0);
  EXPECT_EQ(Other().BattleStatusBytes, (std::array<uint8_t, 7>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Fighter(1).status[21], 1);
  EXPECT_EQ(Own().BattleStatusBytes, (std::array<uint8_t, 7>{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Fighter(0).status[27], 0);
  EXPECT_EQ(Fighter(1).status[22], 0);  // the cut record is not read
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FighterSwitchMessages, MarksOutsideABattleOnlyMarkTheCharacters) {
  OnCartAndMentor(Marks(Mark(kOther, 3, 1) + Mark(kOther, 7, 1)));
  EXPECT_EQ(Other().MarkFlags[2], 1);
  EXPECT_EQ(Other().BattleStatusBytes[3], 1);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FighterSwitchMessages, ATournamentRefusesEachModeRecordWithItsNotice) {
  Battle(18);
  Fighter(1).mode = 1;
  OnCartAndMentor(Marks(Mark(kOther, 3, 0) + Mark(kOther, 4, 1) + Mark(command_test::kOwnId, 3, 0)));
  EXPECT_EQ(Fighter(1).mode, 1);
  EXPECT_EQ(Fighter(1).status[21], 1);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"武林大会,无法使用", "武林大会,无法使用"}));
}

TEST_F(FighterSwitchMessages, TheStatusListAndTheModeAdvanceReachTheFighters) {
  Battle();
  OnResourceArea(Sub(20, std::string(1, '\x18') + Le32(kOther) + Le32(40)));
  EXPECT_EQ(Fighter(1).statusSlots[3], (Human::TStatusSlot{59, 24, 1, 40, 40}));
  Fighter(0).mode = 1;
  OnCoupleMessage(Sub(18));
  EXPECT_EQ(Fighter(0).mode, 2);
  Battle(10);
  Fighter(0).mode = 1;
  OnCoupleMessage(Sub(18));
  EXPECT_EQ(Fighter(0).mode, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"门派比武,无法使用"});
}

TEST_F(FighterSwitchMessages, TheFirearmAndKiteReportsChangeThePlacesAndTheirLooks) {
  Role->Equipment[kFirearmPlace] = TRoleEquipment{14902, 1, 2, 0};
  Own().SetCharacterPiece(kFirearmPlace, 14902, 1, 2);
  OnCoupleMessage(Sub(22, Le16(14902) + Le16(1) + std::string(1, '\x02') + Le16(14903) + Le16(4) + std::string(1, '\x05')));
  EXPECT_EQ(Role->Equipment[kFirearmPlace].ItemId, 14903);
  EXPECT_EQ(Own().Pieces[2].ItemId, 14903);
  EXPECT_THROW(OnCoupleMessage(Sub(22, std::string(9, '\0'))), TProtocolError);
  EXPECT_EQ(Role->Equipment[kFirearmPlace].ItemId, 14903);

  OnCoupleMessage(Sub(23, Le16(kSwiftKiteItem) + Le16(0) + std::string(1, '\xc8')));
  EXPECT_EQ(Role->Equipment[kKitePlace].ItemId, kSwiftKiteItem);
  EXPECT_EQ(Own().Pieces[1].ItemId, static_cast<int16_t>(kSwiftKiteItem));
  EXPECT_EQ(KiteSpeedClass(), 6);
  EXPECT_THROW(OnCoupleMessage(Sub(23, std::string(2, '\0'))), TProtocolError);
  EXPECT_EQ(Role->Equipment[kKitePlace].ItemId, kSwiftKiteItem);
  OnCoupleMessage(Sub(23, std::string(1, '\0')));
  EXPECT_EQ(Role->Equipment[kKitePlace].ItemId, 0);
  EXPECT_EQ(Own().Pieces[1].ItemId, 0);
  EXPECT_EQ(KiteSpeedClass(), 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"风筝已损坏"});
}

}  // namespace fighter_switch_messages_test
