// Message 189's equipment repair sub-codes 11-17 through the family's
// dispatcher: the window opened on both sides, the grids and the money
// filled while it exists, the failure close, the three end codes with
// their notices, and malformed fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "family/RepairWorld.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "testkit/LittleEndian.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace repair_messages_test {

using namespace repair_test;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Strings = std::vector<std::string>;

constexpr int32_t kOtherId = 7001;

class RepairMessages : public RepairWorld {
 protected:
  RepairMessages() {
    AddMan(kOtherId, 300, 300, "铁匠");
    EXPECT_EQ(Role->RoleId, command_test::kOwnId);
  }
  static void Flags(bool repairer, bool ownItem) {
    mek_HighLevelSkill->IsRepairer = repairer ? 1 : 0;
    mek_HighLevelSkill->RepairsOwnItem = ownItem ? 1 : 0;
  }
  static bool FlagsClear() { return mek_HighLevelSkill->IsRepairer == 0 && mek_HighLevelSkill->RepairsOwnItem == 0; }
  static void Opened(int32_t repairer) { OnResourceArea(Byte(11) + Le32(repairer) + Le32(0)); }
  static std::string Item(uint16_t id, uint16_t extra, uint8_t key) { return Le16(id) + Le16(extra) + Byte(key); }
  static void Ended(int32_t player, uint8_t code) { OnResourceArea(Byte(17) + Le32(player) + Byte(code)); }
  // The window is gone, its modal state with it (its memory goes with the
  // deferred work).
  void ExpectClosed() {
    EXPECT_EQ(mek_HighLevelSkillRepair, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    MenuHandler->ProcessDeferred();
  }
};

TEST_F(RepairMessages, AnotherCharactersRepairOpensTheOwnersWindowWithItsName) {
  Flags(true, true);  // left over from an agreed repair of the own item
  Opened(kOtherId);
  EXPECT_EQ(TakeNotices(), Strings{"铁匠要修复你的物品"});
  ASSERT_NE(mek_HighLevelSkillRepair, nullptr);
  Tmek_HighLevelSkillRepair& w = *mek_HighLevelSkillRepair;
  EXPECT_TRUE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, w.MoneyEditor);
  EXPECT_TRUE(FlagsClear()) << "the own side owns the item";
  EXPECT_FALSE(w.GivenGrid->Locked);
  // A second open reply keeps the window.
  Opened(kOtherId);
  EXPECT_EQ(mek_HighLevelSkillRepair, &w);
  // An unknown repairer's name is empty.
  Opened(8123);
  EXPECT_EQ(TakeNotices(), (Strings{"铁匠要修复你的物品", "要修复你的物品"}));
}

TEST_F(RepairMessages, TheOwnRepairOpensTheRepairersWindowWithoutANotice) {
  Flags(true, false);
  Opened(command_test::kOwnId);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_NE(mek_HighLevelSkillRepair, nullptr);
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_EQ(MenuHandler->FocusWidget, mek_HighLevelSkillRepair);
  EXPECT_TRUE(mek_HighLevelSkillRepair->GivenGrid->Locked);
  EXPECT_FALSE(mek_HighLevelSkillRepair->MoneyEditor->Editable);
}

TEST_F(RepairMessages, WithoutTheWindowTheFillingRepliesChangeNothing) {
  Flags(true, false);
  for (const std::string& m : {Byte(12) + Item(kSunSword, 0, 50) + Byte(0), Byte(13) + Item(61003, 0, 1) + Byte(2),
                               Byte(14) + Item(61003, 0, 1), Byte(15) + Byte(1) + Item(kPlainSword, 0, 1) + Byte(0),
                               Byte(16) + Le32(50)})
    OnResourceArea(m);
  EXPECT_EQ(mek_HighLevelSkillRepair, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1) << "no failure close without the window";
}

TEST_F(RepairMessages, TheRepliesFillTheRepairersGridsAndMoney) {
  Flags(true, false);
  Opened(command_test::kOwnId);
  Tmek_HighLevelSkillRepair& w = *mek_HighLevelSkillRepair;
  OnResourceArea(Byte(12) + Item(kSunSword, 4, 50) + Byte(1));
  EXPECT_EQ(Items(w.ItemCell), std::vector<uint16_t>{kSunSword});
  EXPECT_EQ(w.Recipe.Product(), kSunSword);
  EXPECT_EQ(w.CrystalHintText(), "每一颗修复晶能修复1成 修复此物品需日系3级修复晶");
  OnResourceArea(Byte(13) + Item(61003, 0, 1) + Byte(1));
  OnResourceArea(Byte(13) + Item(61003, 0, 2) + Byte(1));
  OnResourceArea(Byte(14) + Item(61003, 0, 1));
  EXPECT_EQ(Items(w.CrystalGrid), (std::vector<uint16_t>{0, 61003}));
  OnResourceArea(Byte(15) + Byte(1) + Item(kPlainSword, 0, 9) + Byte(1));
  OnResourceArea(Byte(15) + Byte(1) + Item(kIceRing, 0, 9) + Byte(1));
  OnResourceArea(Byte(15) + Byte(2) + Item(kPlainSword, 0, 9) + Byte(1));
  EXPECT_EQ(Items(w.GivenGrid), (std::vector<uint16_t>{0, kIceRing}));
  OnResourceArea(Byte(16) + Le32(12345));
  EXPECT_EQ(w.MoneyEditor->Text, "12345");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty()) << "the replies ask nothing";
}

TEST_F(RepairMessages, AFailedResultClosesTheWindowAndClearsTheFlags) {
  const std::string failures[] = {Byte(12) + Item(kSunSword, 0, 50) + Byte(2),
                                  Byte(13) + Item(61003, 0, 1) + Byte(0),
                                  Byte(15) + Byte(1) + Item(kPlainSword, 0, 1) + Byte(3)};
  for (const std::string& failure : failures) {
    Flags(true, true);
    Opened(command_test::kOwnId);
    OnResourceArea(failure);
    EXPECT_EQ(TakeNotices(), Strings{"对方已取消要修复"});
    EXPECT_TRUE(FlagsClear());
    ExpectClosed();
  }
}

TEST_F(RepairMessages, TheEndCodesTellEachSideAndCodesTwoAndThreeClose) {
  struct Case {
    const char* name;
    bool repairer;
    int32_t player;
    uint8_t code;
    Strings notices;
    bool flagsCleared, closed;
  };
  const Case cases[] = {
      {"agreed, to the repairer", true, kOtherId, 1, {"对方已同意要你修复"}, false, false},
      {"agreed, to the owner", false, kOtherId, 1, {"对方已同意要修复"}, true, false},
      {"refused, to the repairer", true, kOtherId, 2, {"对方已拒绝要你修复"}, true, true},
      {"refused by the own side, to the repairer", true, command_test::kOwnId, 2, {}, true, true},
      {"cancelled, to the owner", false, kOtherId, 2, {"对方已取消要修复"}, true, true},
      {"cancelled by the own side, to the owner", false, command_test::kOwnId, 2, {"对方已取消要修复"}, true, true},
      {"offline", true, kOtherId, 3, {"对方断线 停止修复"}, true, true},
      {"offline, the own id", false, command_test::kOwnId, 3, {}, true, true},
      {"an unknown code", true, kOtherId, 4, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flags(c.repairer, true);
    Opened(c.repairer ? command_test::kOwnId : kOtherId);
    TakeNotices();
    Flags(c.repairer, true);
    Ended(c.player, c.code);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(FlagsClear(), c.flagsCleared);
    if (c.closed) {
      ExpectClosed();
    } else {
      EXPECT_NE(mek_HighLevelSkillRepair, nullptr);
      FreeGlobal(&mek_HighLevelSkillRepair);
    }
  }
  // The end without a window still tells and clears.
  Flags(true, true);
  Ended(kOtherId, 3);
  EXPECT_EQ(TakeNotices(), Strings{"对方断线 停止修复"});
  EXPECT_TRUE(FlagsClear());
}

TEST_F(RepairMessages, AFieldCutShortDropsTheMessageBeforeItChangesAnything) {
  Flags(true, false);
  Opened(command_test::kOwnId);
  Tmek_HighLevelSkillRepair& w = *mek_HighLevelSkillRepair;
  const std::string cut[] = {Byte(11) + Le32(kOtherId) + Le16(0),    Byte(12) + Item(kSunSword, 0, 50),
                             Byte(13) + Le16(61003),                 Byte(14) + Le16(61003) + Le16(0),
                             Byte(15) + Byte(1) + Item(61003, 0, 1), Byte(16) + Le16(7),
                             Byte(17) + Le32(kOtherId)};
  for (const std::string& m : cut) EXPECT_THROW(OnResourceArea(m), TProtocolError) << static_cast<int>(m[0]);
  EXPECT_EQ(mek_HighLevelSkillRepair, &w);
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Items(w.ItemCell), std::vector<uint16_t>{0});
  EXPECT_EQ(w.MoneyEditor->Text, "");
}

}  // namespace repair_messages_test
