// Message 172 (every first byte but 1): the horses of the map characters and
// the own horse block, the own pet shark's record, the shark race's start and
// the trade window's coins.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "games/model/TMiniGame.h"
#include "games/windows/TableGameWindows.h"
#include "handlers/pets/HorseAndSharkMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/shops/TFal_store.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace horse_and_shark_test {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kAnnId = 6000;

class HorseAndShark : public command_test::CommandWorld {
 protected:
  HorseAndShark() {
    AddMan(kAnnId, 300, 300, "Ann");
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  static std::string SharkRecord(uint8_t fill) {
    std::string record(TGameSession::kSharkRecordBytes, static_cast<char>(fill));
    return record;
  }
};

TEST_F(HorseAndShark, ARecordOfCodeZeroAndRunStateTwoDismountsAndEndsTheRun) {
  Tqo_Man& ann = *ManOfId(kAnnId);
  ann.Mount(2);
  ann.StartRiding();
  ASSERT_EQ(ann.Riding, 1);
  OnHorseAndShark(Byte(7) + Le32(kAnnId) + Byte(2) + Byte(0) + Byte(0) + std::string(10, '\0'));
  EXPECT_EQ(ann.Horse, nullptr);
  EXPECT_EQ(ann.Riding, 0);
  // Code 3 and run 1 mounts kind 2 with the record's name and begins the run.
  OnHorseAndShark(Byte(7) + Le32(kAnnId) + Byte(1) + Byte(3) + Byte(4) + "Fast" + std::string(6, '\0'));
  ASSERT_NE(ann.Horse, nullptr);
  EXPECT_EQ(ann.Horse->Kind, 2);
  EXPECT_EQ(ann.Horse->Name, "Fast");
  EXPECT_EQ(ann.Riding, 1);
}

TEST_F(HorseAndShark, TheOwnHorseHunger) {
  struct Case {
    uint8_t code;
    uint16_t hunger;
    std::vector<std::string> notices;
    bool mounted;
  };
  // Kind 4 (code 5) has the limit 40, kind 2 (code 3) 45.
  const Case cases[] = {
      {5, 3, {"马儿快饿死了"}, true},
      {5, 4, {}, true},
      {3, 4, {"马儿快饿死了"}, true},
      {5, 0, {"马儿回马厩"}, false},
      {3, 0, {"马儿死亡"}, false},
  };
  for (const Case& c : cases) {
    Role->HorseBlock = {};
    Role->HorseBlock[0] = c.code;
    Role->ApplyHorse();
    ASSERT_NE(Own().Horse, nullptr);
    OnHorseAndShark(Byte(4) + Le16(c.hunger));
    EXPECT_EQ(TakeNotices(), c.notices) << int{c.code} << " " << c.hunger;
    EXPECT_EQ(Role->HorseHunger(), c.hunger);
    EXPECT_EQ(Own().Horse != nullptr, c.mounted);
    if (Own().Horse) EXPECT_EQ(Own().Horse->Points, c.hunger);
  }
}

TEST_F(HorseAndShark, TheOwnHorseBlockMountsAndCodeZeroDismounts) {
  const std::string block = Byte(2) + Byte(3) + "Bay" + std::string(7, '\0') + Le16(900) + Le32(77) + Le16(5) + Byte(0) + Byte(9);
  ASSERT_EQ(block.size(), Tqo_Role::kHorseBlockBytes);
  OnHorseAndShark(Byte(9) + block);
  ASSERT_NE(Own().Horse, nullptr);
  EXPECT_EQ(Own().Horse->Kind, 1);
  EXPECT_EQ(Own().Horse->Name, "Bay");
  EXPECT_EQ(Own().Horse->Points, 900);
  EXPECT_EQ(Own().Horse->ValueA, 77u);
  EXPECT_EQ(Own().Horse->ValueB, 5);
  EXPECT_EQ(Role->HorseByte, 9);
  OnHorseAndShark(Byte(13) + Byte(4));
  EXPECT_EQ(Role->HorseByte, 4);
  EXPECT_EQ(Role->HorseBlock[21], 4);
  OnHorseAndShark(Byte(9) + std::string(22, '\0'));
  EXPECT_EQ(Own().Horse, nullptr);
  EXPECT_THROW(OnHorseAndShark(Byte(9) + block.substr(0, 21)), TProtocolError);
}

TEST_F(HorseAndShark, StableNoticesAndOtherCharactersHorses) {
  OnHorseAndShark(Byte(8));
  OnHorseAndShark(Byte(12) + Byte(30));
  OnHorseAndShark(Byte(10) + "Bay");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"没有马匹可领", "马儿正在休息，需30秒才能领", "马厩中的马儿 Bay 老死"}));
  OnHorseAndShark(Byte(6) + Le32(kAnnId) + Byte(1) + "Grey");
  ASSERT_NE(ManOfId(kAnnId)->Horse, nullptr);
  EXPECT_EQ(ManOfId(kAnnId)->Horse->Name, "Grey");
  OnHorseAndShark(Byte(2) + Le32(kAnnId) + "Snow");
  EXPECT_EQ(ManOfId(kAnnId)->Horse->Name, "Snow");
  OnHorseAndShark(Byte(5) + Le32(kAnnId));
  EXPECT_EQ(ManOfId(kAnnId)->Horse, nullptr);
}

TEST_F(HorseAndShark, TheRunToKeepsTheValueOnlyForTheOwnCharacter) {
  OnHorseAndShark(Byte(11) + Le32(kAnnId) + Le16(300) + Le16(300) + Le16(400) + Le16(300));
  EXPECT_EQ(Role->HorseRunValue, 0u);
  OnHorseAndShark(Byte(11) + Le32(kOwnId) + Le16(200) + Le16(200) + Le16(260) + Le16(200) + Le32(41));
  EXPECT_EQ(Role->HorseRunValue, 41u);
  EXPECT_THROW(OnHorseAndShark(Byte(11) + Le32(kOwnId) + Le16(200) + Le16(200) + Le16(260) + Le16(200)), TProtocolError);
}

TEST_F(HorseAndShark, TheSharkRecordChangesOnlyWhole) {
  const std::string record = SharkRecord(3);
  for (size_t cut = 0; cut < record.size(); ++cut) {
    EXPECT_THROW(OnHorseAndShark(Byte(14) + record.substr(0, cut)), TProtocolError) << cut;
    EXPECT_EQ(Session->SharkRecord[0], 0) << cut;
  }
  OnHorseAndShark(Byte(14) + record);
  EXPECT_EQ(Session->SharkRecord[73], 3);
  OnHorseAndShark(Byte(17));
  EXPECT_EQ(Session->SharkRecord[73], 0);
}

TEST_F(HorseAndShark, TrainingResultsAndTheName) {
  OnHorseAndShark(Byte(15) + Le16(12) + Byte(2) + Byte(6));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"训练度上升12"});
  EXPECT_EQ(Session->SharkRecord[32], 2);
  EXPECT_EQ(Session->SharkRecord[29], 6);
  // Unchanged: no notice, the bytes still stored.
  OnHorseAndShark(Byte(19) + Le16(12) + Byte(4) + Byte(7));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Session->SharkRecord[33], 4);
  EXPECT_EQ(Session->SharkRecord[29], 7);
  // Sixteen bytes at most, never half a character: 15 ASCII bytes then a
  // two-byte character.
  OnHorseAndShark(Byte(20) + std::string(15, 'a') + "\xB4\xF3" + "b");
  EXPECT_EQ(Session->SharkRecord[0], 15);
  EXPECT_EQ(Session->SharkRecord[15], 'a');
  EXPECT_EQ(Session->SharkRecord[16], 0);
  OnHorseAndShark(Byte(20) + "Fin");
  EXPECT_EQ(Session->SharkRecord[0], 3);
  EXPECT_EQ(Session->SharkRecord[4], 0);
  OnHorseAndShark(Byte(18) + Byte(20) + std::string(8, '\x01'));
  EXPECT_EQ(Session->SharkRecord[25], 20);
  EXPECT_EQ(Session->SharkRecord[54], 1);
}

TEST_F(HorseAndShark, TheSharkRaceStartsOnce) {
  CreateGlobalWindow(SharkRaceMenu, "SharkRaceMenu", false);
  OnHorseAndShark(Byte(28) + "x");
  EXPECT_TRUE(SceneCtrl->MiniGameRunning);
  EXPECT_EQ(SceneCtrl->MiniGameId, 59);
  EXPECT_TRUE(SharkRaceMenu->Done);
  EXPECT_TRUE(SharkRaceMenu->SubMenuDone);
  EXPECT_EQ(SharkRaceMenu->LastCall(), "CloseDialogs");
  TMiniGame* race = MiniGames->Get(TMiniGameSlot::SharkRace);
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->ServerDataCount, 1);
  // While the race runs the room's data changes nothing.
  const size_t calls = SharkRaceMenu->Calls.size();
  OnHorseAndShark(Byte(30) + "data");
  EXPECT_EQ(SharkRaceMenu->Calls.size(), calls);
  OnHorseAndShark(Byte(33) + "d");
  EXPECT_EQ(race->ServerDataCount, 2);
  EXPECT_EQ(race->LastServerSub, 33);
}

TEST_F(HorseAndShark, TheRoomTakesItsDataWhileNoRaceRuns) {
  OnHorseAndShark(Byte(30) + "data");
  ASSERT_NE(SharkRaceMenu, nullptr);
  EXPECT_EQ(SharkRaceMenu->LastCall(), "Data 30 4");
}

TEST_F(HorseAndShark, TradeCoinsFollowOnlyWithTheSafeTradeOption) {
  CreateGlobalWindow(PlayerTradeItemForm, "PlayerTradeItemForm", false);
  GameSet->OptionSwitches[8 - 1] = 0;
  OnHorseAndShark(Byte(51) + Le32(kOwnId) + Le32(500));
  EXPECT_EQ(PlayerTradeItemForm->OwnCoins, 0u);
  GameSet->OptionSwitches[8 - 1] = 1;
  OnHorseAndShark(Byte(51) + Le32(kOwnId) + Le32(500));
  OnHorseAndShark(Byte(51) + Le32(kAnnId) + Le32(70));
  EXPECT_EQ(PlayerTradeItemForm->OwnCoins, 500u);
  EXPECT_EQ(PlayerTradeItemForm->PartnerCoins, 70u);
}

// The coins (172/51) and the points (188/93) of the trade window follow
// one rule: not while the player studies, trains, shops at an NPC or
// chooses a craft; the item mall or the teaching page does not hold them.
TEST_F(HorseAndShark, TradeCoinsWaitWhileAStudyTrainingShopOrCraftWindowIsOpen) {
  if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  CreateGlobalWindow(PlayerTradeItemForm, "PlayerTradeItemForm", false);
  GameSet->OptionSwitches[Tqo_GameSet::kSafeTradeSwitch - 1] = 1;
  const auto coins = [](uint32_t amount) { StageCtrl->DispatchMessage(172, Byte(51) + Le32(kOwnId) + Le32(amount)); };
  const auto points = [](uint16_t value) {
    StageCtrl->DispatchMessage(188, Byte(93) + Le32(kOwnId) + Le16(value));
  };
  const struct Case {
    const char* window;
    std::function<void()> open, close;
    bool holds;
  } cases[] = {
      {"training", [] { CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false); },
       [] { FreeGlobal(&Dru_DrillWugon); }, true},
      {"NPC shop", [] { CreateGlobalWindow(Zil_Store_Form, "Zil_Store_Form", false); },
       [] { FreeGlobal(&Zil_Store_Form); }, true},
      {"craft choice", [] { CreateGlobalWindow(Zil_ComChooseForm2, "Zil_ComChooseForm2", false); },
       [] { FreeGlobal(&Zil_ComChooseForm2); }, true},
      {"item mall", [] { CreateGlobalWindow(Fal_store, "Fal_store", false); }, [] { FreeGlobal(&Fal_store); }, false},
      {"teaching page", [] { CreateGlobalWindow(mek_WuGonTrain, "mek_WuGonTrain", false); },
       [] { FreeGlobal(&mek_WuGonTrain); }, false},
  };
  uint32_t amount = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    coins(amount);
    points(static_cast<uint16_t>(amount));
    ASSERT_EQ(PlayerTradeItemForm->OwnCoins, amount);
    c.open();
    coins(amount + 1);
    points(static_cast<uint16_t>(amount + 1));
    EXPECT_EQ(PlayerTradeItemForm->OwnCoins, c.holds ? amount : amount + 1);
    EXPECT_EQ(PlayerTradeItemForm->OwnPoints, c.holds ? amount : amount + 1);
    c.close();
    amount += 10;
  }
}

TEST_F(HorseAndShark, SmallValues) {
  OnHorseAndShark(Byte(50) + Le32(123));
  EXPECT_EQ(Role->SmallRoleValue, 123u);
  OnHorseAndShark(Byte(52) + Le16(1) + Le16(2) + Le16(3));
  EXPECT_EQ(Session->SharkValues[2], 3);
  for (uint8_t sub : {0, 41, 49, 54, 200}) OnHorseAndShark(Byte(sub) + Le32(1));
  OnHorseAndShark(std::string());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace horse_and_shark_test
