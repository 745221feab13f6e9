// The demo house's services over the loopback: the paid rest's yes [9E 23]
// starts the overnight rest with its waiting cursor; "#porter" brings 5 of
// 28007, which go onto the shortcut slots of the page shown; "#taxdue"
// shows the land-tax reminder; the logistics centre's list request [9E 28]
// lists its three items, the store offer [9E 2A] the bank items, and a
// deposit [9E 29] is confirmed.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageStorage.h"
#include "session/Tqo_GameSet.h"
#include "testkit/HomePictures.h"
#include "testkit/HousingScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace house_services_loopback_test {

using Script = testkit::HousingScript;
using session_test::NoticeQueued;

struct HouseServicesLoopback : session_test::BagClickDemo {
  HouseServicesLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    EXPECT_TRUE(testkit::WriteHomePictures(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteHomeCatalogues(world.Data().Path(), error)) << error;
    UseItemRecords(testkit::ItemFileRecord(Script::kFurnitureItem, "大型置物柜", 20, 1000, 0) +
                   testkit::ItemFileRecord(Script::kPorterGoods, "工作耗材", 20, 10, 0) +
                   testkit::ItemFileRecord(40305, "玫瑰", 20, 30, 0));
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  static int32_t OnShortcuts(uint16_t id) {
    int32_t n = 0;
    for (const TShortcut& s : Role->Shortcuts) n += s.ItemId == id ? 1 : 0;
    return n;
  }
};

TEST_F(HouseServicesLoopback, RestPorterTaxAndTheLogisticsCentre) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ROV_KDraw; }))
      << world.ErrorLog();
  Chat("#goto 21000 1300 400");
  ASSERT_TRUE(RoundsUntil([this] {
    return SceneCtrl->MapNumber == Script::kStreet && SceneCtrl->SceneChanging == 0 &&
           accounts.Housing.StreetListsSent > 0;
  })) << world.ErrorLog();
  Chat("#goto 23001 528 256");
  ASSERT_TRUE(RoundsUntil([] {
    return SceneCtrl->MapNumber == Script::kDemoHouse && SceneCtrl->SceneChanging == 0 &&
           SceneCtrl->SceneMode == kHomeViewMode && ROV_KBuildingNPC->CountListed() == 5;
  })) << world.ErrorLog();

  // The paid rest: yes sends [9E 23]; the server's result starts the rest.
  TROV_KBuildingNPC::ConfirmPaidRest();
  ASSERT_TRUE(RoundsUntil([] { return Resting == 1 && RestRecovering == 1; })) << world.ErrorLog();
  EXPECT_EQ(Role->Money, static_cast<uint32_t>(Script::kMoneyAfterRest));
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_TRUE(NoticeQueued("过夜休息..."));
  EXPECT_TRUE(RoundsUntil([this] { return !Arrived(std::string("\x57\x04", 2)).empty(); }))
      << "the rest begun is sent";
  Resting = RestRecovering = 0;

  // The porter's goods onto the shortcuts; the page stays.
  const uint16_t page = GameSet->ShortcutPage;
  Chat("#porter");
  ASSERT_TRUE(RoundsUntil([] { return Role->SlotCountOfItem(Script::kPorterGoods) == 5; })) << world.ErrorLog();
  EXPECT_TRUE(NoticeQueued("脚夫帮你送来5个工作耗材"));
  EXPECT_EQ(OnShortcuts(Script::kPorterGoods), 5);
  EXPECT_EQ(GameSet->ShortcutPage, page);

  Chat("#taxdue");
  ASSERT_TRUE(RoundsUntil([] { return NoticeQueued("百花村4 号  此地请赶快缴交地税, 还剩3 天到期"); }))
      << world.ErrorLog();

  // The logistics centre's list: asked for, and by the demo's command.
  MsgSender->SendExpress28();
  ASSERT_TRUE(RoundsUntil([] { return Dru_Form && Dru_Form->Shown && Dru_Form->Lines.size() == 3; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_Form->Title, "物流中心所有物品");
  EXPECT_EQ(Dru_Form->Lines[0], "玫瑰" + std::string(20, ' ') + "x 7");
  Dru_Form->Close();
  Chat("#logistics");
  ASSERT_TRUE(RoundsUntil([] { return Dru_Form->Shown && Dru_Form->Lines.size() == 3; })) << world.ErrorLog();
  Dru_Form->Close();

  // The store offer, then a deposit of 2 of line 1.
  MsgSender->SendExpress2A();
  ASSERT_TRUE(RoundsUntil([] { return mek_HighLevelSkill && mek_HighLevelSkill->DepositCandidates.size() == 3; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_Form->Title, "请选择欲存放物品");
  StageStorage.ChosenEntry = 1;
  mek_HighLevelSkill->PendingKey = mek_HighLevelSkill->DepositCandidates[0].Key;
  mek_HighLevelSkill->PendingCount = 2;
  MsgSender->SendPracticeStart(Int32ToBytes(mek_HighLevelSkill->PendingKey) + Int16ToBytes(static_cast<uint16_t>(2)));
  ASSERT_TRUE(RoundsUntil([] { return mek_HighLevelSkill->DepositCandidates[0].Count == 5; })) << world.ErrorLog();
  EXPECT_TRUE(NoticeQueued("已成功把指定的物品放入物流中心"));
  EXPECT_EQ(Dru_Form->Lines[0], "玫瑰" + std::string(20, ' ') + "x 5");
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace house_services_loopback_test
