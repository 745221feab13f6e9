// The small rows of the multi-feature family 184: results told as
// notices, the item marks and the waist pack, placing camp fires and
// grills, the festival objects' refusals, guises of characters and
// children (the own one at once or after its 5-second cursor action), the
// fast point reset and the point pills' box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "handlers/MiscFeatureMessages.h"
#include "battle/model/TVH.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/TalkFormHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "windows/arts/TDru_RecordWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "testkit/WorldTableWriters.h"
#include "world/characters/CharacterGuise.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "world/social/Tux_AirLight.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"

namespace misc_feature_rows_test {

using Lines = std::vector<std::string>;

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Le16(static_cast<uint16_t>(u & 0xFFFF)) + Le16(static_cast<uint16_t>(u >> 16));
}
std::string Byte(uint8_t b) { return std::string(1, static_cast<char>(b)); }
std::string Rec(uint16_t id, uint16_t extra, uint8_t key) { return Le16(id) + Le16(extra) + Byte(key); }
std::string Sub(uint8_t sub, const std::string& rest = {}) { return Byte(sub) + rest; }

class MiscFeatureRows : public command_test::CommandWorld {
 protected:
  MiscFeatureRows() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    std::string file = testkit::ItemFileHeader();
    for (const uint16_t id : {30001, 30002, 45028, 45029}) file += testkit::ItemFileRecord(id, "物品", 34, 0, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    TakeNotices();
  }
  static bool Holds(uint16_t id, uint16_t extra, uint8_t key, uint8_t state) {
    for (int32_t bag = 1; bag <= 4; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) {
        const TBagSlot& s = Role->Bags[bag].Slots[i];
        if (s.ItemId == id && static_cast<uint16_t>(s.Extra) == extra && s.Key == key && s.State == state) return true;
      }
    return false;
  }
};

TEST_F(MiscFeatureRows, ResultsAreToldAsNotices) {
  const struct Case {
    std::string message;
    Lines notices;
  } cases[] = {
      {Sub(2, Byte(1)), {"抹施毒成功"}},
      {Sub(2, Byte(0)), {"抹施毒失败"}},
      {Sub(6, Byte(1)), {"武功记录成功"}},
      {Sub(6, Byte(2)), {"武功记录失败"}},
      {Sub(98, Le32(12)), {"目前组织沙堡总数量：12个"}},
      {Sub(31, Byte(1) + Byte(0)), {"造营火数量客满，请稍待..."}},
      {Sub(31, Byte(2) + Byte(3)), {"放置烤肉架失败"}},
      {Sub(31, Byte(3) + Byte(0)), {}},
      {Sub(43, Le32(7)), {}},
      {Sub(97, Byte(1)), {"答对了"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<uint8_t>(c.message[0])));
    OnMiscFeatures(c.message);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(MiscFeatureRows, AnEmptyRecordListIsToldOnlyWhileNoRecordWindowIsOpen) {
  OnMiscFeatures(Sub(5));
  EXPECT_EQ(TakeNotices(), Lines{"目前没有任何武功记录"});
  EXPECT_EQ(Dru_RecordWugon, nullptr);
  OnMiscFeatures(Sub(5, std::string(30, 'a')));
  ASSERT_NE(Dru_RecordWugon, nullptr);
  TakeNotices();
  OnMiscFeatures(Sub(5));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(MiscFeatureRows, SelfCastrationSetsTheFlag) {
  OnMiscFeatures(Sub(16));
  EXPECT_EQ(TakeNotices(), Lines{"自宫成功"});
  EXPECT_EQ(Role->Castrated, 1);
}

TEST_F(MiscFeatureRows, ItemExtraSkipsTheUnusedWord) {
  ASSERT_TRUE(Role->AddItem(30001, 4, Tqo_Role::kNormal, 9));
  OnMiscFeatures(Sub(3, Rec(30001, 4, 9) + Le16(0x7777) + Le16(11)));
  EXPECT_TRUE(Holds(30001, 11, 9, 0));
}

TEST_F(MiscFeatureRows, TheWaistPackTakesSevenRecordsAndSkipsTheRest) {
  std::string records;
  for (uint16_t i = 0; i < 9; ++i) records += Rec(static_cast<uint16_t>(30010 + i), i, 5);
  Role->Storage[7].State1 = 22;
  OnMiscFeatures(Sub(17, records));
  for (size_t place = 1; place <= 7; ++place) {
    EXPECT_EQ(Role->Storage[place].ItemId, 30010 + place - 1) << place;
    EXPECT_EQ(Role->Storage[place].State1, 0) << place;
  }
  // 18 confirms a place whose move in waited for the server.
  Role->SetStoragePlace(30100, 2, 3, Tqo_Role::kStoragePending, 1);
  OnMiscFeatures(Sub(18, Rec(30100, 2, 1)));
  EXPECT_EQ(Role->Storage[4].State1, 0);
}

TEST_F(MiscFeatureRows, AnExchangeLockedPieceIsFreed) {
  ASSERT_TRUE(Role->AddItem(30001, 1, Tqo_Role::kExchanged, 2));
  ASSERT_TRUE(Role->AddItem(30001, 1, Tqo_Role::kOnShortcut, 3));
  OnMiscFeatures(Sub(19, Rec(30001, 1, 2) + Rec(30001, 1, 3)));
  EXPECT_TRUE(Holds(30001, 1, 2, 0));
  EXPECT_TRUE(Holds(30001, 1, 3, Tqo_Role::kOnShortcut)) << "only locked pieces change";
}

TEST_F(MiscFeatureRows, APlacedCampFireUsesOneItemWithoutANotice) {
  ASSERT_TRUE(Role->AddItem(45028, 0, Tqo_Role::kNormal, 200));
  ASSERT_TRUE(Role->AddItem(45028, 0, Tqo_Role::kNormal, 200));
  ASSERT_TRUE(Role->AddItem(45029, 0, Tqo_Role::kOnShortcut, 200));
  OnMiscFeatures(Sub(31, Byte(1) + Byte(1)));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->SlotCountOfItem(45028), 1);
  OnMiscFeatures(Sub(31, Byte(2) + Byte(1)));
  EXPECT_EQ(Role->SlotCountOfItem(45029), 0) << "a grill on the shortcut bar is used too";
}

TEST_F(MiscFeatureRows, FestivalObjectRefusalsFollowTheItemUsedLast) {
  const struct Case {
    uint16_t item;
    uint8_t result;
    Lines notices;
  } cases[] = {{44232, 1, {"只能同时种一株南瓜"}}, {58106, 1, {"只能同时堆一雪人"}}, {63012, 1, {"只能同时堆一沙堡"}},
               {30001, 1, {}},                       {58106, 0, {"比赛未开始"}},        {30001, 2, {"比赛未开始"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CommandPanelState->UsedItemNumber = c.item;
    OnMiscFeatures(Sub(99, Byte(c.result)));
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(MiscFeatureRows, GuiseCodesComeFromTheFigureTable) {
  const struct Case {
    uint16_t code, guise;
  } cases[] = {{1, 1}, {5, 6}, {8, 128}, {9, 129}, {11, 132}, {13, 134}, {20, 20}, {0, 0}, {10000, 10000}};
  for (const Case& c : cases) EXPECT_EQ(GuiseCodeOf(c.code), c.guise) << c.code;
  for (const uint16_t event : {40022, 41011, 41012, 41028, 41038, 41051})
    EXPECT_EQ(GuiseCodeOf(event), GuiseCodeOf(41087)) << event;
}

TEST_F(MiscFeatureRows, AnotherCharactersGuiseIsAppliedAtOnce) {
  Tqo_Man& other = AddMan(7001, 50, 50);
  clock_->Advance(1234);
  OnMiscFeatures(Sub(150, Le32(7001) + Le16(9)));
  EXPECT_EQ(other.Transformed, 1);
  EXPECT_EQ(other.TransformLook, 129);
  EXPECT_EQ(CommandPanelState->OwnGuiseChanged, 0);
  // 41109 starts its animation now; 0 takes the guise off, but on map 3345
  // everyone wears figure 10102.
  OnMiscFeatures(Sub(150, Le32(7001) + Le16(41109)));
  EXPECT_EQ(other.TransformClock, GameClockMs());
  OnMiscFeatures(Sub(150, Le32(7001) + Le16(0)));
  EXPECT_EQ(other.Transformed, 0);
  SceneCtrl->MapNumber = 3345;
  OnMiscFeatures(Sub(150, Le32(7001) + Le16(0) + Le32(9999) + Le16(2)));
  EXPECT_EQ(other.Transformed, 1);
  EXPECT_EQ(other.TransformLook, 10102);
}

TEST_F(MiscFeatureRows, TheOwnGuiseAtOnceSetsThePanelFields) {
  OnMiscFeatures(Sub(150, Le32(command_test::kOwnId) + Le16(3) + Byte(0)));
  EXPECT_EQ(CommandPanelState->OwnGuiseCode, 3);
  EXPECT_EQ(CommandPanelState->OwnGuiseChanged, 1);
  EXPECT_EQ(Own().TransformLook, 3);
  EXPECT_FALSE(Cursor->TimedActionArmed());
}

TEST_F(MiscFeatureRows, ADeferredOwnGuiseWaitsForItsCursorAction) {
  Tqo_Man& other = AddMan(7001, 50, 50);
  OnMiscFeatures(Sub(150, Le32(command_test::kOwnId) + Le16(12) + Le32(7001) + Le16(2) + Byte(1)));
  // Only a single byte after a record is a flag: the own record has six
  // more bytes after it, so it is applied at once.
  EXPECT_EQ(CommandPanelState->OwnGuiseCode, 133);
  EXPECT_EQ(other.TransformLook, 2);
  CommandPanelState->OwnGuiseChanged = 0;
  Own().Transformed = 0;
  Own().TransformLook = 0;

  OnMiscFeatures(Sub(150, Le32(command_test::kOwnId) + Le16(10) + Byte(1)));
  EXPECT_TRUE(Cursor->TimedActionArmed());
  EXPECT_EQ(Cursor->Kind, Tqo_Cursor::kTimedActionKind);
  EXPECT_EQ(Session->PendingGuiseCode, 130);
  EXPECT_EQ(CommandPanelState->OwnGuiseChanged, 0);
  EXPECT_EQ(Own().Transformed, 0);
  Wait(4999);
  Cursor->Tick();
  EXPECT_EQ(Own().Transformed, 0);
  Wait(1);
  Cursor->Tick();
  EXPECT_EQ(Own().Transformed, 1);
  EXPECT_EQ(Own().TransformLook, 130);
  EXPECT_EQ(CommandPanelState->OwnGuiseCode, 130);
  EXPECT_EQ(CommandPanelState->OwnGuiseChanged, 1);
}

TEST_F(MiscFeatureRows, AChildsGuiseGoesToItsNumberPlusThirtyMillion) {
  ASSERT_NE(Dru_ChildManager, nullptr);
  ASSERT_GE(Dru_ChildManager->AddChild(30000000 + 77), 0);
  TDru_ChildMan* child = Dru_ChildManager->ChildOfId(30000077);
  ASSERT_NE(child, nullptr);
  OnMiscFeatures(Sub(181, Le32(77) + Le16(4) + Le32(12345) + Le16(5)));
  EXPECT_EQ(child->Transformed, 1);
  EXPECT_EQ(child->TransformLook, 4);
  EXPECT_EQ(CommandPanelState->OwnGuiseChanged, 0);
  OnMiscFeatures(Sub(181, Le32(77) + Le16(0)));
  EXPECT_EQ(child->Transformed, 0);
  OnMiscFeatures(Sub(181, Le32(command_test::kOwnId) + Le16(6)));
  EXPECT_EQ(CommandPanelState->OwnGuiseCode, 7);
}

// A lantern's sender known to the directory is named by it; one who rides
// a coach lights the lantern where the coach is now, on the rider's map.
TEST_F(MiscFeatureRows, ASkyLanternOfACoachRiderRisesFromTheCoach) {
  if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  ASSERT_NE(Dru_CartManager, nullptr);
  Tqo_Man& walker = AddMan(7002, 60, 60, "Walker");
  Tqo_Man& rider = AddMan(7001, 50, 50, "Rider");
  // Coach 101 listed at its first stop with the rider on seat 1.
  StageCtrl->DispatchMessage(185, Byte(1) + Le16(101) + Byte(1) + Byte(1) + Le32(7001) + Byte(1));
  ASSERT_EQ(rider.CartLink, 101);
  const TDru_Cart* coach = Dru_CartManager->CartAt(Dru_CartManager->IndexOfCart(101));
  ASSERT_NE(coach, nullptr);
  ASSERT_NE(coach->X, 9000);
  const auto lantern = [](int32_t sender, const std::string& name) {
    return Sub(1, Le16(40498) + Le16(777) + Le32(sender) + Le32(9000) + Le32(8000) + "wish....") + name;
  };
  StageCtrl->DispatchMessage(184, lantern(7001, "  anyone  "));
  StageCtrl->DispatchMessage(184, lantern(7002, "x"));
  StageCtrl->DispatchMessage(184, lantern(9999, "  Stranger "));
  ASSERT_NE(Dru_SkyLanternManager, nullptr);
  ASSERT_EQ(Dru_SkyLanternManager->LiveCount(), 3);
  const Tux_AirLight& fromCoach = *Dru_SkyLanternManager->At(0);
  EXPECT_EQ(fromCoach.LowerText, "Rider");
  EXPECT_EQ(fromCoach.LaunchX, coach->X);
  EXPECT_EQ(fromCoach.LaunchY, coach->Y);
  EXPECT_EQ(fromCoach.MapNo, rider.MapNo);
  const Tux_AirLight& onFoot = *Dru_SkyLanternManager->At(1);
  EXPECT_EQ(onFoot.LowerText, "Walker");
  EXPECT_EQ(onFoot.LaunchX, 9000);
  EXPECT_EQ(onFoot.LaunchY, 8000);
  EXPECT_EQ(onFoot.MapNo, 777);
  EXPECT_EQ(walker.CartLink, 0);
  const Tux_AirLight& stranger = *Dru_SkyLanternManager->At(2);
  EXPECT_EQ(stranger.LowerText, "Stranger");
  EXPECT_EQ(stranger.LaunchX, 9000);
  EXPECT_EQ(stranger.MapNo, 777);
}

TEST_F(MiscFeatureRows, ThePointPillBoxNamesThePillUsedLast) {
  const struct Case {
    uint16_t item;
    std::string text;
  } cases[] = {{28165, "你的生生造化丹消了3学点"},
               {28201, "你的神佑丹消了3学点"},
               {63555, "你的特级神佑丹消了3学点"},
               {30001, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CommandPanelState->UsedItemNumber = c.item;
    MessageForm->Text = "x";
    OnMiscFeatures(Sub(172, Le32(3)));
    EXPECT_EQ(MessageForm->Text, c.text);
  }
}

TEST_F(MiscFeatureRows, TheFastPointResetStartsAndEnds) {
  clock_->Advance(777);
  OnMiscFeatures(Sub(171));
  EXPECT_EQ(CommandForm->QuickStudyStart, GameClockMs());
  EXPECT_EQ(Cursor->Kind, 11);
  EXPECT_TRUE(Cursor->ActionMode);
  CommandForm->FastPointMode = 1;
  OnMiscFeatures(Sub(170));
  EXPECT_EQ(CommandForm->FastPointMode, 0);
  EXPECT_EQ(TakeNotices(), Lines{"你的快速消点状态 已经结束了"});
}

TEST_F(MiscFeatureRows, OrganisationGoodsLeaveTheMirror) {
  Role->ExchangeAdd(30001, 5);
  Role->ExchangeAdd(30002, 4);
  OnMiscFeatures(Sub(153, Le16(30001) + Le16(2)));
  EXPECT_EQ(Role->ExchangeAmount(30001), 3);
  OnMiscFeatures(Sub(154, Le16(30002) + Le16(4)));
  EXPECT_EQ(Role->ExchangeIndexOf(30002), -1) << "the whole count left";
}

TEST_F(MiscFeatureRows, CutRecordsAreLeftUnread) {
  Tqo_Man& other = AddMan(7001, 50, 50);
  OnMiscFeatures(Sub(17, Rec(30010, 1, 1) + std::string(3, '\x01')));
  EXPECT_EQ(Role->Storage[1].ItemId, 30010);
  EXPECT_EQ(Role->Storage[2].ItemId, 0);
  // Five bytes of a guise record and a deferred-flag byte that is not alone.
  OnMiscFeatures(Sub(150, Le32(7001) + Byte(9)));
  EXPECT_EQ(other.Transformed, 0);
  OnMiscFeatures(Sub(150, Le32(command_test::kOwnId) + Le16(9) + Byte(1) + Byte(1)));
  EXPECT_FALSE(Cursor->TimedActionArmed());
  EXPECT_EQ(CommandPanelState->OwnGuiseCode, 129);
}

TEST_F(MiscFeatureRows, TheEventDialogueShowsTheWaitingQuestionEffect) {
  struct TTalkWindow {
    std::string text;
    size_t choices = 99;
    uint32_t ticket = 0;
    TTalkWindow() {
      TalkFormHooks.ShowPages.Set([](auto&&...) {});
      TalkFormHooks.FirstPage.Set([] { return std::string("前一页"); });
      TalkFormHooks.AskChoice.Set([this](const Tqo_NPC*, uint32_t t, const std::string& page,
                                         const std::vector<std::string>& lines, std::function<void(int32_t)>) {
        text = page;
        choices = lines.size();
        ticket = t;
      });
    }
    ~TTalkWindow() { TalkFormHooks.Clear(); }
  } talk;
  OnMiscFeatures(Sub(10));
  EXPECT_EQ(talk.choices, 99u) << "no effect waits";
  SceneCtrl->AddEffect(nullptr)->EffType = 1;
  OnMiscFeatures(Sub(10));
  EXPECT_EQ(talk.choices, 99u) << "the waiting effect asks nothing";
  SceneCtrl->ClearEffects();
  TZil_Effect* question = SceneCtrl->AddEffect(nullptr);
  question->EffType = 9;
  question->CodeArg = 54186;  // the question keeps the page shown before
  question->AddPair(1, 0);
  question->AddPair(2, 0);
  OnMiscFeatures(Sub(10));
  EXPECT_EQ(talk.text, "前一页");
  EXPECT_EQ(talk.choices, 2u);
  EXPECT_NE(talk.ticket, 0u) << "the window ends the effect when it closes";
  EXPECT_EQ(talk.ticket, SceneCtrl->RunningTicket());
}

TEST_F(MiscFeatureRows, TheBattleGainTextStartsOverItsFighter) {
  OnMiscFeatures(Sub(173, Le32(7001) + Le16(250)));  // no battle controller: nothing
  if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
  VH->PlusText.Rise = 30;
  clock_->Advance(500);
  OnMiscFeatures(Sub(173, Le32(7001) + Le16(250)));
  EXPECT_EQ(VH->PlusText.CharacterId, 7001);
  EXPECT_EQ(VH->PlusText.Text, "250");
  EXPECT_EQ(VH->PlusText.Running, 1);
  EXPECT_EQ(VH->PlusText.StartMs, GameClockMs());
  EXPECT_EQ(VH->PlusText.Rise, 0);
  // A cut value is dropped by the dispatcher before anything changes.
  EXPECT_THROW(OnMiscFeatures(Sub(173, Le32(7002) + Byte(1))), TProtocolError);
  EXPECT_EQ(VH->PlusText.CharacterId, 7001);
}

TEST_F(MiscFeatureRows, OnlyValueOneEndsTheEventPacksRandomWait) {
  ASSERT_NE(Zil_Event, nullptr);
  Zil_Event->FWaitRandom = 1;
  OnMiscFeatures(Sub(176, Byte(0)));
  EXPECT_EQ(Zil_Event->FWaitRandom, 1);
  OnMiscFeatures(Sub(176, Byte(1)));
  EXPECT_EQ(Zil_Event->FWaitRandom, 0);
}

}  // namespace misc_feature_rows_test
