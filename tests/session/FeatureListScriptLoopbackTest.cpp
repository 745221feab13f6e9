// The scripted feature lists over the loopback: every "#feature K" reaches
// the feature list with kind K and the data the test server sent (through
// the dispatcher, the family's handler and the list's hook), the seven
// true-martial values arrive in the role, and a kind's request sent back
// is answered with its notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/FeatureListScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/FeatureListHooks.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_script_loopback_test {

using session_test::NoticeQueued;
using session_test::SessionWorld;
using Script = testkit::FeatureListScript;

struct TFill {
  int32_t Kind = 0;
  std::string Data;
};

using FeatureListScriptLoopback = session_test::LoopbackDemo;

// The data kind K's list gets from the script's last frame: the message
// after its sub-code, less what sub-code 151 takes off (the code byte and
// slot of code 45).
std::string ExpectedData(int kind) {
  const std::string payload = Script::Frames(kind).back().Payload;
  if (kind == 26) return std::string();  // 50/72 offers the prize: no data
  if (static_cast<uint8_t>(payload[0]) != Script::kPrizeAndFlags) return payload.substr(1);
  return kind == Script::kTrueMartialCode ? payload.substr(3) : payload.substr(1);
}

TEST_F(FeatureListScriptLoopback, EveryKindReachesTheListAndARequestIsAnswered) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  // What the list receives, in place of the list the game stage set.
  std::vector<TFill> fills;
  FeatureListHooks.Fill.Set([&fills](int32_t, int32_t kind, const std::string& data) { fills.push_back({kind, data}); });

  for (int kind : Script::Kinds()) {
    SCOPED_TRACE(kind);
    fills.clear();
    Chat("#feature " + std::to_string(kind));
    ASSERT_TRUE(StepUntil([&] { return !fills.empty(); })) << world.ErrorLog();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Kind, kind);
    EXPECT_EQ(fills[0].Data, ExpectedData(kind));
  }
  for (size_t slot = 1; slot <= 7; ++slot)
    EXPECT_EQ(Role->TrueMartialValues[slot], Script::TrueMartialValues()[slot - 1]) << slot;

  // An exchange pick's request, answered with its notice.
  world.Advance(1001);
  Commute->Send(testkit::Byte(0x31) + testkit::Byte(0x3E) + testkit::Le16(27173));
  ASSERT_TRUE(StepUntil([] { return NoticeQueued("虚拟物品兑换已完成"); })) << world.ErrorLog();
  ASSERT_EQ(accounts.FeatureLists.Received.size(), 1u);
  EXPECT_EQ(accounts.FeatureLists.Received[0], testkit::Byte(0x31) + testkit::Byte(0x3E) + testkit::Le16(27173));
  EXPECT_TRUE(server.Faults.empty());
}

// The demo: "#feature 13" shows the exchange list on its first tab, the
// second tab lists only the armour, and buying its first line sends [31 3E]
// with the item; "#feature 19" shows the record of the special items used.
TEST_F(FeatureListScriptLoopback, TheExchangeListBuysAndTheRecordListShows) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  world.Data().Write("Dat\\Item4.dat", testkit::FeatureListDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && Dru_Form; }))
      << world.ErrorLog();
  std::vector<uint16_t> tab1, tab2;
  for (const auto& [item, tab] : Script::ExchangeGoods()) {
    if (tab == 1) tab1.push_back(item);
    if (tab == 2) tab2.push_back(item);
  }
  ASSERT_FALSE(tab2.empty());

  Chat("#feature 13");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Shown; })) << world.ErrorLog();
  TDru_Form& d = *Dru_Form;
  EXPECT_EQ(d.Title, "虚拟物品兑换");
  EXPECT_EQ(d.Layout, 2);
  ASSERT_EQ(d.Tags1.size(), tab1.size());
  for (size_t i = 0; i < tab1.size(); ++i) EXPECT_EQ(d.Tags1[i], tab1[i]) << i;
  ASSERT_TRUE(d.OnTabChosen);
  d.SelectedTab = 2;
  d.OnTabChosen(2);
  ASSERT_EQ(d.Tags1.size(), tab2.size());
  for (size_t i = 0; i < tab2.size(); ++i) EXPECT_EQ(d.Tags1[i], tab2[i]) << i;
  const TLineBox first = d.LineBoxOf(0);
  testing_support::ClickAt(first.Left + 2, first.Top + 2);
  ASSERT_TRUE(StepUntil([] { return OKCancelForm->Visible; })) << world.ErrorLog();
  testing_support::ClickCentreOf(*OKCancelForm->OkButton);
  const std::string bought = testkit::Byte(0x31) + testkit::Byte(0x3E) + testkit::Le16(tab2[0]);
  ASSERT_TRUE(StepUntil([&] { return !accounts.FeatureLists.Received.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.FeatureLists.Received[0], bought);
  ASSERT_TRUE(StepUntil([] { return NoticeQueued("虚拟物品兑换已完成"); })) << world.ErrorLog();

  if (Dru_Form->Shown) Dru_Form->Close();
  Chat("#feature 19");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Shown && Dru_Form->Title == "特殊物品使用纪录"; })) << world.ErrorLog();
  bool unlimited = false;
  for (const std::string& line : Dru_Form->Lines) unlimited = unlimited || line.ends_with("/N");
  EXPECT_TRUE(unlimited) << "an item with no allowed count reads used + \"/N\"";
  EXPECT_EQ(Dru_Form->Lines.size(), 3u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace feature_list_script_loopback_test
