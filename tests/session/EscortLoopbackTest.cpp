// The escort agency over the loopback test server: an item consigned to a
// player leaves the bag on the server's answer, two of three waiting
// consignments are collected with a Shift selection, and a parcel job's
// acceptance brings the job item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/EscortScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/services/LBW_BodyGaurdItemForm.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_BodyGaurdListCanSendForm.h"
#include "windows/services/LBW_BodyGaurdReciveObjForm.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace escort_loopback_test {

constexpr uint8_t kServiceEffect = 19;

struct EscortLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    // The agency's parcel beside the sample items (bag 3).
    world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() +
                                              testkit::ItemFileRecord(testkit::EscortScript::kJobItem, "镖局包裹", 20, 0, 0));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0; }, 20));
  }
  bool Step(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // The NPC's talk choice: its service step.
  static void RunService(int32_t code) {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = kServiceEffect;
    e->CodeArg = code;
    SceneCtrl->RunEffect();
  }
  static int32_t CountOf(uint16_t id) {
    int32_t n = 0;
    for (int32_t b = 1; b <= Tqo_Role::kBags; ++b) {
      const Tqo_Role::TBag& bag = Role->Bags[b];
      for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i)
        if (bag.Slots[static_cast<size_t>(i)].ItemId == id) ++n;
    }
    return n;
  }
  std::string Faults() const { return server.Faults.empty() ? std::string() : server.Faults.front(); }
};

TEST_F(EscortLoopback, ConsignAnItemToAPlayer) {
  LogIn();
  Role->Money = 1000000;
  // The first carried item the agency takes.
  int32_t bag = 0;
  const TBagSlot* slot = nullptr;
  for (int32_t b = 1; b <= Tqo_Role::kBags && !slot; ++b)
    for (int32_t i = 0; i < Role->Bags[b].Length && !slot; ++i) {
      const TBagSlot& s = Role->Bags[b].Slots[static_cast<size_t>(i)];
      if (s.ItemId != 0 && IsItemTransferable(s.ItemId, 0) && !IsItemActivated(s.ItemId, s.Extra, s.Key)) {
        slot = &s;
        bag = b;
      }
    }
  ASSERT_NE(slot, nullptr);
  const uint16_t item = slot->ItemId;
  const int32_t before = CountOf(item);
  RunService(4);
  ASSERT_NE(BodyGaurdItemForm, nullptr);
  ASSERT_NE(BodyGaurdHandle, nullptr);
  BodyGaurdHandle->PickItem(bag, item, slot->Key, static_cast<uint16_t>(slot->Extra));
  // The fee question: "是".
  ASSERT_NE(TalkForm, nullptr);
  ASSERT_TRUE(TalkForm->OnChoice);
  EXPECT_EQ(TalkForm->SpeakerName, "镖局老板");
  TalkForm->OnChoice(TalkForm->ChoiceOwner, 0);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  const auto answer = Dru_TextInputForm->Callback;
  ASSERT_TRUE(answer);
  answer(true, testkit::EscortScript::kReceiver);
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdItemForm, nullptr);
  testkit::EscortScript& escort = accounts.Escort;
  ASSERT_TRUE(Step([&] { return escort.Consigned.size() == 1; })) << Faults();
  EXPECT_EQ(escort.Consigned[0].Receiver, "林月如");
  EXPECT_EQ(escort.Consigned[0].Item, item);
  EXPECT_EQ(escort.Consigned[0].Count, 1);
  ASSERT_TRUE(Step([&] { return CountOf(item) == before - 1; }));
  EXPECT_TRUE(server.Faults.empty()) << Faults();
  FreeGlobal(&Dru_TextInputForm);
}

TEST_F(EscortLoopback, CollectTwoOfThreeConsignmentsWithShift) {
  LogIn();
  testkit::EscortScript& escort = accounts.Escort;
  const int32_t swords = CountOf(1001), clothes = CountOf(1002), herbs = CountOf(1077);
  RunService(5);
  ASSERT_TRUE(Step([] { return BodyGaurdReciveObjForm && BodyGaurdReciveObjForm->Visible; })) << Faults();
  EXPECT_EQ(escort.WaitingLists, 1);
  LBW_BodyGaurdListBox& list = *BodyGaurdReciveObjForm->List;
  ASSERT_EQ(list.LineCount(), 3);
  EXPECT_TRUE(list.MultiSelect);
  list.ClickLine(0, 0);
  list.ClickLine(1, platform::ssShift);
  BodyGaurdReciveObjForm->ReceiveSelected();
  ASSERT_TRUE(Step([&] { return escort.TakenLines.size() == 1; })) << Faults();
  EXPECT_EQ(escort.TakenLines[0], (std::vector<int32_t>{1, 2}));
  ASSERT_TRUE(Step([&] { return CountOf(1001) == swords + 1 && CountOf(1002) == clothes + 1; }));
  EXPECT_EQ(CountOf(1077), herbs);
  EXPECT_EQ(escort.Waiting.size(), 1u);
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_TRUE(server.Faults.empty()) << Faults();
}

TEST_F(EscortLoopback, TakeAParcelJob) {
  LogIn();
  testkit::EscortScript& escort = accounts.Escort;
  RunService(6);
  ASSERT_NE(TalkForm, nullptr);
  ASSERT_TRUE(TalkForm->OnChoice);
  TalkForm->OnChoice(TalkForm->ChoiceOwner, 0);  // "镖局包裹"
  ASSERT_TRUE(Step([] { return BodyGaurdListCanSendForm && BodyGaurdListCanSendForm->Visible; })) << Faults();
  EXPECT_EQ(escort.JobRequests, std::vector<uint8_t>{LBW_BodyGaurdHandle::kParcel});
  LBW_BodyGaurdListBox& list = *BodyGaurdListCanSendForm->List;
  ASSERT_EQ(list.LineCount(), 3);
  EXPECT_EQ(list.Lines[0], "报酬 1000 元的工作");
  list.ClickLine(0, 0);
  ASSERT_TRUE(Step([&] { return escort.JobsAccepted == 1; })) << Faults();
  ASSERT_TRUE(Step([] { return CountOf(testkit::EscortScript::kJobItem) == 1; }));
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdListCanSendForm, nullptr);
  EXPECT_TRUE(server.Faults.empty()) << Faults();
}

}  // namespace escort_loopback_test
