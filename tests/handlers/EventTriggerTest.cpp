// Map events: the hit tests of the map's objects, the trigger and its
// random encounters, the server's decision, the effect queue and its
// effects, the change of map and the fight of an event war.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "StageWorlds.h"
#include "battle/model/TVH.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "scene/EventRules.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_objArray.h"
#include "session/TNoteLog.h"
#include "support/NpcWorld.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "testkit/MrgWriter.h"
#include "ui/StageWindows.h"
#include "world/housing/Tmek_homeHandle.h"
#include "ui/Tqo_Cursor.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/gm/GameMasterKeys.h"
#include "world/trade/TZil_Store.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Horse.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace character_test;

namespace {

using testkit::Le16;
using testkit::Le32;

std::vector<uint8_t> HexBytes(const std::string& hex) {
  std::vector<uint8_t> out;
  std::istringstream in(hex);
  std::string b;
  while (in >> b) out.push_back(static_cast<uint8_t>(std::stoi(b, nullptr, 16)));
  return out;
}

class EventTriggerTest : public handler_test::NpcStageWorld {
 protected:
  EventTriggerTest() {
    PlayerManager->AddPlayer(kOwnId);
    CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
    CreateGlobalWindow(TalkForm, "TalkForm", false);
    Zil_Event->IsSceneMap = 1;  // 20-pixel cells; the own character stands at (1000, 1000)
    Own().MapNo = 1001;
  }
  TZil_Object& Object(int32_t slot, uint8_t type, int32_t cellX, int32_t cellY, int32_t w, int32_t h,
                      std::vector<int32_t> events = {}) {
    TZil_Object& o = Zil_objArray->Items.Writable(static_cast<size_t>(slot));
    o = TZil_Object{};
    o.PicId = 1;
    o.objType = type;
    o.CellX = cellX, o.CellY = cellY, o.Width = w, o.Height = h;
    o.EventIds = std::move(events);
    return o;
  }
  TZil_Event& Event(int32_t id, std::vector<int32_t> conditions, std::vector<int32_t> effects) {
    TZil_Event& e = Zil_Event->EventTable.Items.Writable(static_cast<size_t>(id));
    e = TZil_Event{};
    e.ConditionIds = std::move(conditions);
    e.EffectIds = std::move(effects);
    return e;
  }
  TZil_Effect& Effect(int32_t id, uint8_t type, int32_t code = 0) {
    TZil_Effect& e = Zil_Event->EffectTable.Items.Writable(static_cast<size_t>(id));
    e = TZil_Effect{};
    e.EffType = type;
    e.CodeArg = code;
    e.EffIndex = id;
    return e;
  }
  // Condition 1 holds (an empty "all of" list), condition 2 fails (an empty
  // "any of" list).
  void Conditions() {
    Zil_Event->ConditionTable.Items.Writable(1).CondType = 1;
    Zil_Event->ConditionTable.Items.Writable(2).CondType = 11;
  }
  int32_t QueuedEvent(size_t i) const { return SceneCtrl->Effects[i]->SourceEvent; }
  // A touch object under the own character with the events.
  bool Touch(std::vector<int32_t> events) {
    Object(7, 0, 50, 50, 20, 20, std::move(events));
    return Zil_Event->Happen(7, TEffectSource::OfSlot(7));
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
};

}  // namespace

// --- Hit tests --------------------------------------------------------------------------------

// On a street, a door object leading to a house map marks the housing
// controller's hovered door when the mouse (not the own character) is over
// it; a door to a map without a house is not clickable.
TEST_F(EventTriggerTest, AStreetsHouseDoorUnderTheMouseIsTheHoveredDoor) {
  if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
  Own().MapNo = 21000;
  Event(5, {}, {9});
  Effect(9, 3).DestMap = 23003;
  const TZil_Object& door = Object(7, 0, 50, 50, 20, 20, {5});
  std::vector<int32_t> slots;
  Zil_Event->ObjectsAt(5000, 5000, 1005, 1005, slots);
  EXPECT_EQ(mek_homeHandle->DoorHovered, 1);
  EXPECT_EQ(mek_homeHandle->HoveredHouseMap, 23003);
  mek_homeHandle->DoorHovered = 0;
  mek_homeHandle->HoveredHouseMap = 0;
  Zil_Event->ObjectsAt(1005, 1005, 5000, 5000, slots);
  EXPECT_EQ(mek_homeHandle->DoorHovered, 0) << "the own character standing on it";
  EXPECT_FALSE(Zil_Event->HitTest(door, 1005, 1005)) << "no house behind the door";
  std::array<uint8_t, Tmek_homeHandle::kStreetEntryBytes> entry{};
  entry[0] = 1;
  entry[8] = 2;
  entry[9] = 3;
  mek_homeHandle->ReplaceStreetList(21000, {entry});
  EXPECT_TRUE(Zil_Event->HitTest(door, 1005, 1005));
}

TEST_F(EventTriggerTest, HitTestsOfTouchObjectsAndCentredObjects) {
  struct Case {
    uint8_t type;
    int32_t w, h, x, y;
    bool hit;
  } cases[] = {
      {0, 0, 20, 1000, 1000, false}, {0, 1, 20, 1000, 1005, true},  {0, 1, 20, 1001, 1005, false},
      {0, 1, 20, 999, 1005, false},  {0, 20, 20, 1019, 1019, true}, {0, 20, 20, 1020, 1000, false},
      {2, 1, 40, 1000, 1000, false}, {3, 40, 1, 1000, 1000, false}, {1, 40, 40, 1019, 981, true},
      {1, 40, 40, 1020, 1000, false}, {2, 2, 2, 1000, 1000, true},  {2, 2, 2, 1001, 1000, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int{k.type} << " " << k.w << "x" << k.h << " at " << k.x << "," << k.y);
    EXPECT_EQ(Zil_Event->HitTest(Object(3, k.type, 50, 50, k.w, k.h), k.x, k.y), k.hit);
  }
  TZil_Object placeless = Object(3, 0, -1, 0, 100, 100);
  EXPECT_FALSE(Zil_Event->HitTest(placeless, -10, 0));
  // A tile map has 48-pixel cells.
  Zil_Event->IsSceneMap = 0;
  EXPECT_TRUE(Zil_Event->HitTest(Object(3, 0, 10, 10, 1, 1), 480, 480));
  EXPECT_FALSE(Zil_Event->HitTest(Object(3, 0, 10, 10, 1, 1), 200, 200));
}

TEST_F(EventTriggerTest, ObjectsAtListsTheOwnPointAndReportsATouchObjectUnderTheMouse) {
  Object(2, 1, 50, 50, 40, 40);
  Object(5, 0, 50, 50, 20, 20);
  Object(9, 0, 80, 80, 20, 20);
  std::vector<int32_t> slots;
  EXPECT_EQ(Zil_Event->ObjectsAt(1000, 1000, 1605, 1605, slots), 1);
  EXPECT_EQ(slots, (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(Zil_Event->ObjectsAt(1000, 1000, 3000, 3000, slots), -1);
  // A blocked mouse cell is not scanned.
  SceneHandle->SetBlockGrid(LBW_SceneHandle::kGridSide, LBW_SceneHandle::kGridSide,
                            std::vector<uint8_t>(LBW_SceneHandle::kGridSide * LBW_SceneHandle::kGridSide, 1));
  EXPECT_EQ(Zil_Event->ObjectsAt(1000, 1000, 1605, 1605, slots), -1);
  EXPECT_EQ(slots.size(), 2u);
}

// --- Events -------------------------------------------------------------------------------------

TEST_F(EventTriggerTest, TheFirstEventThatPassesRunsAndTheRestAreNotTried) {
  Conditions();
  Effect(30, 14), Effect(31, 14), Effect(32, 14);
  Event(10, {2}, {30});
  Event(11, {}, {31});
  Event(12, {}, {32});
  EXPECT_TRUE(Touch({10, 11, 12}));
  ASSERT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(QueuedEvent(0), 11);
  EXPECT_EQ(SceneCtrl->Effects[0]->EffIndex, 31);
  EXPECT_EQ(Zil_Event->EventStop, 1);
  EXPECT_EQ(Zil_Event->FromMonster, 0);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(EventTriggerTest, TheTickOffersTheObjectsUnderfootUnlessACeremonyHoldsThemOff) {
  Effect(31, 14);
  Event(11, {}, {31});
  Object(7, 0, 50, 50, 20, 20, {11});
  ASSERT_NE(Cursor, nullptr);
  Cursor->CeremonyLock = 1;
  SceneCtrl->Update();
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
  Cursor->CeremonyLock = 0;
  SceneCtrl->Update();
  ASSERT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(SceneCtrl->Effects[0]->EffIndex, 31);
}

TEST_F(EventTriggerTest, PassingConditionsAreSentForDecisionAndLockClicksFor3000Ms) {
  Conditions();
  Effect(40, 14), Effect(41, 22), Effect(50, 14);
  Event(20, {1}, {40, 41});
  Event(21, {}, {50});
  EXPECT_TRUE(Touch({20, 21}));
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
  EXPECT_EQ(Zil_Event->WaitDecision, 1);
  EXPECT_EQ(Zil_Event->EventStartLock, 1);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "24 05 02");
  const std::vector<uint8_t> b = HexBytes(sent[1]);
  ASSERT_EQ(b.size(), 26u);
  EXPECT_EQ(b[0], 0x6B);
  uint32_t sum = 0;
  for (size_t i = 5; i < b.size(); ++i) sum += b[i];
  EXPECT_EQ(b[1] | b[2] << 8 | b[3] << 16 | static_cast<uint32_t>(b[4]) << 24, sum);
  EXPECT_EQ(b[5] | b[6] << 8, 1001);
  EXPECT_EQ(b[11] | b[12] << 8, 20);  // the event
  EXPECT_EQ(b[14], 1);                // a check value of 0 or more
  EXPECT_EQ(b[19], 1);                // one condition, id 1
  EXPECT_EQ(b[20] | b[21] << 8, 1);
  EXPECT_EQ(b[22] | b[23] << 8, 40);  // the effects
  EXPECT_EQ(b[24] | b[25] << 8, 41);
  // Triggering is refused silently while the decision waits.
  EXPECT_FALSE(Touch({21}));
  // The click lock ends 3,000 ms after the request.
  Advance(2999);
  SceneCtrl->Update();
  EXPECT_EQ(Zil_Event->EventStartLock, 1);
  Advance(1);
  SceneCtrl->Update();
  EXPECT_EQ(Zil_Event->EventStartLock, 0);
}

TEST_F(EventTriggerTest, AnEmptyDecisionRunsTheNextEventOfTheSameObject) {
  Conditions();
  Effect(40, 14), Effect(50, 14);
  Event(20, {1}, {40});
  Event(21, {}, {50});
  EXPECT_TRUE(Touch({20, 21}));
  TakeQueued();
  OnEventDecision(Le32(20));
  EXPECT_EQ(Zil_Event->WaitDecision, 0);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"24 05 01"}));
  ASSERT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(QueuedEvent(0), 21);
}

TEST_F(EventTriggerTest, TheDecisionQueuesTheChosenEffectsAndIgnoresAnOddByteAndIdsOutsideTheTable) {
  Conditions();
  Effect(40, 14), Effect(41, 22);
  Event(20, {1}, {40, 41});
  EXPECT_TRUE(Touch({20}));
  TakeQueued();
  OnEventDecision(Le32(20) + Le16(41) + Le16(3200) + Le16(40) + std::string(1, '\x07'));
  ASSERT_EQ(SceneCtrl->EffectCount, 2);
  EXPECT_EQ(SceneCtrl->Effects[0]->EffIndex, 41);
  EXPECT_EQ(SceneCtrl->Effects[1]->EffIndex, 40);
  EXPECT_EQ(QueuedEvent(1), 20);
  EXPECT_EQ(Zil_Event->PendingEffects, (std::vector<int32_t>{41, 3200, 40}));
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"24 05 01"}));
  EXPECT_EQ(Zil_Event->WaitDecision, 0);
  // An event index above 65535 only ends the wait; fewer than four bytes
  // is a protocol error of the reader.
  Zil_Event->WaitDecision = 1;
  OnEventDecision(Le32(65536));
  EXPECT_EQ(Zil_Event->WaitDecision, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_THROW(OnEventDecision("\x01\x02"), TProtocolError);
}

TEST_F(EventTriggerTest, RunEventRunsAnEventHappen1RefusesAndMinusOneIsRefusedByBoth) {
  Effect(30, 14);
  Event(10, {}, {30}).Status = 0;
  EXPECT_FALSE(Zil_Event->Happen1(10, nullptr));
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
  EXPECT_TRUE(Zil_Event->RunEvent(10, nullptr));
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(Zil_Event->EventStop, 0);
  EXPECT_FALSE(Zil_Event->Happen1(-1, nullptr));
  EXPECT_FALSE(Zil_Event->RunEvent(-1, nullptr));
  EXPECT_FALSE(Zil_Event->RunEvent(2049, nullptr));
}

TEST_F(EventTriggerTest, EffectsAreReportedOneByOneWhileAFightAwaitsItsResult) {
  Effect(30, 14), Effect(31, 22);
  Event(10, {}, {30, 31});
  Zil_Event->FWaitResult = 1;
  // A fight's result holds triggering off; the events run from elsewhere
  // report their effects.
  EXPECT_FALSE(Touch({10}));
  Zil_Event->FWaitResult = 1;
  EXPECT_TRUE(Zil_Event->Happen1(10, nullptr));
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(HexBytes(sent[0])[0], 0x6F);
  EXPECT_EQ(HexBytes(sent[1]).back() | 0, 0);  // effect 31: 1F 00
  EXPECT_EQ(HexBytes(sent[1])[HexBytes(sent[1]).size() - 2], 31);
}

TEST_F(EventTriggerTest, RefusalsOfHappen) {
  Effect(30, 14);
  Event(10, {}, {30});
  Zil_Event->CloseFight = 1;
  EXPECT_FALSE(Touch({10}));
  Zil_Event->CloseFight = 0;
  SceneCtrl->ChangeRequestPending = 1;
  EXPECT_FALSE(Touch({10}));
  SceneCtrl->ChangeRequestPending = 0;
  // A waiting queue refuses a touch object and a monster, not an NPC.
  SceneCtrl->AddEffect(nullptr);
  EXPECT_FALSE(Touch({10}));
  Object(8, 2, 50, 50, 40, 40, {10});
  EXPECT_TRUE(Zil_Event->Happen(8, TEffectSource::OfSlot(8)));
  EXPECT_EQ(SceneCtrl->EffectCount, 2);
}

TEST_F(EventTriggerTest, AnNpcWithFullBagsTellsOnceExceptOnTheArenaMaps) {
  Effect(30, 14);
  Event(10, {}, {30});
  Object(8, 2, 50, 50, 40, 40, {10});
  for (int32_t bag = 1; bag <= 4; ++bag) Role->Bags[static_cast<size_t>(bag)].ItemCount = 100;
  Role->Bags[5].ItemCount = 100;
  ASSERT_GT(Role->AllBagsItemCount(), 385);
  EXPECT_FALSE(Zil_Event->Happen(8, nullptr));
  EXPECT_FALSE(Zil_Event->Happen(8, nullptr));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"身上物品已满"}));
  Own().MapNo = 17011;
  EXPECT_TRUE(Zil_Event->Happen(8, nullptr));
}

TEST_F(EventTriggerTest, AfterAnAvoidedEncounterTheNextNeedsOnly50OfDistance) {
  Effect(30, 14);
  Event(10, {}, {30});
  Object(4, 1, 50, 50, 40, 40, {10}).EncounterRate = 0;
  // Draws: above the rate avoids it (state 1).
  SetProgramRandomHook([](int32_t) { return 99; });
  Role->EncounterDistance = 799;
  EXPECT_FALSE(Zil_Event->Happen(4, nullptr));
  EXPECT_EQ(Role->EncounterState, 0);  // the gate held
  Role->EncounterDistance = 800;
  EXPECT_FALSE(Zil_Event->Happen(4, nullptr));
  EXPECT_EQ(Role->EncounterState, 1);
  EXPECT_EQ(Role->EncounterDistance, 0);
  // Now 50 opens the gate; the draw of 0 meets the rate and beats the
  // avoid chance of 50.
  SetProgramRandomHook([](int32_t range) { return range == 100 ? 0 : 0; });
  Role->EncounterDistance = 49;
  EXPECT_FALSE(Zil_Event->Happen(4, nullptr));
  Role->EncounterDistance = 50;
  SetProgramRandomHook([](int32_t) { return 60; });
  Object(4, 1, 50, 50, 40, 40, {10}).EncounterRate = 70;
  EXPECT_TRUE(Zil_Event->Happen(4, nullptr));
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
}

TEST_F(EventTriggerTest, TownAndWorkItemRules) {
  for (int32_t item : {44210, 44212, 44230, 55004}) EXPECT_FALSE(IsWorkItem(item)) << item;
  for (int32_t item : {44211, 44231, 16121, 59696}) EXPECT_TRUE(IsWorkItem(item)) << item;
  for (uint16_t map : {1000, 1868, 9302}) {
    Own().MapNo = map;
    EXPECT_TRUE(IsTownMap()) << map;
  }
  for (uint16_t map : {1001, 1869, 9300}) {
    Own().MapNo = map;
    EXPECT_FALSE(IsTownMap()) << map;
  }
}

// --- The queue ------------------------------------------------------------------------------------

TEST_F(EventTriggerTest, AnEmptyQueueRunsNothingAndPopIsSafe) {
  SceneCtrl->Update();
  EXPECT_EQ(SceneCtrl->EffectRunning, 0);
  Zil_Event->WaitDecision = 1;
  SceneCtrl->PopEffect();
  EXPECT_EQ(Zil_Event->WaitDecision, 0);
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
}

TEST_F(EventTriggerTest, AnAnswerThatQueuesThreeEffectsRunsThemAfterThePopOnePerTick) {
  Texts({{100, "q"}, {101, "a"}, {200, "one"}, {201, "two"}, {202, "three"}});
  TZil_Effect& question = Effect(60, 9, 100);
  question.AddPair(101, 12);
  Effect(61, 14, 200), Effect(62, 14, 201), Effect(63, 14, 202);
  Event(11, {}, {60});
  Event(12, {}, {61, 62, 63});
  ASSERT_TRUE(Zil_Event->RunEvent(11, nullptr));
  SceneCtrl->Update();
  EXPECT_EQ(SceneCtrl->EffectRunning, 1);
  ASSERT_EQ(TalkForm->ChoiceCount, 1);
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "a");
  const TRect line = TalkForm->ChoiceRects[0];
  testing_support::PressAt(line.Left, line.Top);  // the choice is clicked
  EXPECT_EQ(SceneCtrl->EffectCount, 3);
  EXPECT_EQ(SceneCtrl->EffectRunning, 0);
  EXPECT_EQ(Zil_Event->CloseFight, 0);
  for (const char* text : {"one", "two", "three"}) {
    SceneCtrl->Update();
    EXPECT_EQ(Notices().back(), text);
  }
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
}

// The rest service waits for the server's price question; its answer, yes
// or no, ends the service's effect and frees the event pack, so the next
// effect of the event runs.
TEST_F(EventTriggerTest, TheRestPriceAnswerEndsTheRestServiceAndTheQueueMovesOn) {
  Texts({{200, "next"}});
  Effect(60, 19, 0);
  Effect(61, 14, 200);
  Event(11, {}, {60, 61});
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    ASSERT_TRUE(Zil_Event->RunEvent(11, nullptr));
    SceneCtrl->Update();  // the rest request goes out and waits
    ASSERT_EQ(SceneCtrl->EffectRunning, 1);
    EXPECT_EQ(Zil_Event->WaitDecision, 1);
    TakeQueued();
    SceneCtrl->AnswerInnRest(ok, 0);
    const std::vector<std::string> sent = TakeQueued();
    ASSERT_EQ(sent.size(), ok ? 1u : 0u);
    if (ok) {
      EXPECT_EQ(sent[0].substr(0, 5), "57 01");
    }
    EXPECT_EQ(SceneCtrl->EffectRunning, 0);
    EXPECT_EQ(SceneCtrl->EffectCount, 1);
    EXPECT_EQ(Zil_Event->WaitDecision, 0);
    EXPECT_EQ(Zil_Event->CloseFight, 0);
    SceneCtrl->Update();
    EXPECT_EQ(Notices().back(), "next");
    EXPECT_EQ(SceneCtrl->EffectCount, 0);
  }
  // With nothing running the answer leaves the queue alone.
  SceneCtrl->AddEffect(nullptr)->EffType = 61;
  SceneCtrl->AnswerInnRest(true, 0);
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
}

TEST_F(EventTriggerTest, ATalkWindowClosedAfterTheQueueWasClearedPopsNothingNewer) {
  Texts({{100, "page"}});
  Effect(60, 1).IntListA = {100, -1};
  Effect(61, 14);
  Event(11, {}, {60});
  ASSERT_TRUE(Zil_Event->RunEvent(11, nullptr));
  SceneCtrl->Update();
  ASSERT_EQ(TalkForm->PageCount, 2);
  EXPECT_EQ(TalkForm->Pages[0], "page");
  EXPECT_EQ(TalkForm->Pages[1], "");
  SceneCtrl->CancelPendingActions();
  SceneCtrl->AddEffect(nullptr)->EffType = 61;
  SceneCtrl->EffectRunning = 1;
  TalkForm->NextPage();  // the last page: the window closes
  EXPECT_EQ(SceneCtrl->EffectCount, 1);
  EXPECT_EQ(SceneCtrl->EffectRunning, 1);
}

TEST_F(EventTriggerTest, AnNpcFreedWhileItsEffectWaitsIsNoSourceAnyMore) {
  Texts({{100, "page"}});
  Effect(60, 1).IntListA = {100};
  Event(11, {}, {60});
  Tqo_NPC& npc = Standing(5, 20000, 1000, 1000);
  npc.Name = "老王";
  ASSERT_TRUE(Zil_Event->RunEvent(11, TEffectSource::OfNpc(&npc)));
  EXPECT_EQ(SceneCtrl->EffectSources[0].Npc(), &npc);
  EXPECT_EQ(Zil_Event->SourceNpcId, 5);
  NPCManager->Clear();
  EXPECT_TRUE(SceneCtrl->EffectSources[0].IsNil());
  EXPECT_TRUE(Zil_Event->SourceObject.IsNil());
  SceneCtrl->Update();  // the talk runs without a speaker
  EXPECT_EQ(TalkForm->SpeakerName, "");
  EXPECT_EQ(TalkForm->Npc, nullptr);
}

TEST_F(EventTriggerTest, SmallEffectTypes) {
  // 16 with an empty list pops without a draw; 18 with code 1 pops silently.
  int32_t draws = 0;
  SetProgramRandomHook([&draws](int32_t) { return ++draws, 0; });
  SceneCtrl->AddEffect(nullptr)->EffType = 16;
  SceneCtrl->Update();
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
  TZil_Effect* game = SceneCtrl->AddEffect(nullptr);
  game->EffType = 18;
  game->CodeArg = 1;
  SceneCtrl->Update();
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
  EXPECT_TRUE(Notices().empty());
  // 22 reports the event and the effect.
  TZil_Effect* report = SceneCtrl->AddEffect(nullptr);
  report->EffType = 22;
  report->SourceEvent = 9;
  report->EffIndex = 33;
  SceneCtrl->Update();
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> b = HexBytes(sent[0]);
  EXPECT_EQ(b[0], 0x6F);
  EXPECT_EQ(b[11], 9);
  EXPECT_EQ(b[b.size() - 2], 33);
  SetProgramRandomHook([](int32_t) { return 0; });
}

// --- Change of map --------------------------------------------------------------------------------

TEST_F(EventTriggerTest, ChangeSceneToTheSameMapTheSameAreaGroupAndAnother) {
  auto door = [&](uint16_t map) {
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 3;
    e->DestMap = map;
    e->DestX = 10;
    e->DestY = 12;
    e->DestFlag = 2;
    SceneCtrl->RunEffect();
    EXPECT_EQ(SceneCtrl->EffectCount, 0);
  };
  SceneCtrl->MapNumber = 1001;
  door(1001);
  EXPECT_EQ(Own().X(), 210);
  EXPECT_EQ(Own().Y(), 250);
  EXPECT_EQ(SceneCtrl->ChangeRequestPending, 0);
  std::vector<std::string> sent = TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "12 03");  // team state 3, then the step
  door(1002);
  EXPECT_EQ(SceneCtrl->ChangeRequestPending, 1);
  EXPECT_EQ(SceneCtrl->PendingMap, 1002);
  sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].substr(0, 2), "5D");
  // A pending change only pops.
  door(1003);
  EXPECT_TRUE(TakeQueued().empty());
  SceneCtrl->ChangeRequestPending = 0;
  door(2001);
  sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].substr(0, 2), "08");
  EXPECT_EQ(SceneCtrl->PendingX, 210);
}

TEST_F(EventTriggerTest, HeadquartersGatesCheckTheirOwnHeadquarters) {
  auto gate = [&](uint16_t map) {
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 3;
    e->DestMap = map;
    SceneCtrl->Update();
    const bool sent = SceneCtrl->ChangeRequestPending != 0;
    SceneCtrl->ChangeRequestPending = 0;
    TakeQueued();
    return sent;
  };
  OwnPlayer()->OrgId = 77;
  OrgManager->SiteHolders[6] = 77;
  EXPECT_TRUE(gate(9611));   // n = 11 - 5 = 6
  EXPECT_FALSE(gate(9600));  // n = 0
  EXPECT_FALSE(gate(9606));  // n = 1: not the own organisation's
  VH->SiegeOn[6] = 1;
  EXPECT_FALSE(gate(9611));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"开战期间,请找总坛看守员"}));
}

// --- Fights ---------------------------------------------------------------------------------------

TEST_F(EventTriggerTest, FightRequestsCarryTheScenesBattleFacts) {
  SceneCtrl->MapNumber = 1801;
  int32_t opponent = 5;
  SceneCtrl->PrepareBattleRequest(opponent, 1, 0, 0, 0, 1);
  EXPECT_EQ(opponent, 100000005);
  EXPECT_EQ(SceneCtrl->BattleRequest.Field, 8);
  EXPECT_EQ(SceneCtrl->BattleRequest.Terrain, 990200);
  opponent = 5;
  SceneCtrl->PrepareBattleRequest(opponent, 1, 0, 1, 0, 1);
  EXPECT_EQ(opponent, 5);
  // An event war with fight id 0 on map 1801.
  TZil_Effect& war = Effect(70, 2);
  war.War.FightId = 0;
  war.War.HasWarValue = 1;
  SceneCtrl->RequestEventFight(70, 0, 0, 0, 0);
  EXPECT_EQ(SceneCtrl->BattleRequest.Field, 8);
  EXPECT_EQ(SceneCtrl->BattleRequest.Terrain, 990200);
  EXPECT_EQ(SceneCtrl->BattleRequest.FlagC, 1);
  EXPECT_EQ(SceneCtrl->BattleRequest.Purpose, 3);
  war.War.HasWarValue = 0;
  SceneCtrl->RequestEventFight(70, 0, 0, 0, 0);
  EXPECT_EQ(SceneCtrl->BattleRequest.FlagC, 0);
  EXPECT_EQ(SceneCtrl->BattleRequest.Purpose, 0);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(HexBytes(sent[0])[0], 0x30);
}

TEST_F(EventTriggerTest, AFightEffectIsRefusedInATeamAndOutsideTheSignUpPeriod) {
  TZil_Effect& war = Effect(70, 2);
  war.War.FightId = 46099;
  Role->Team.InTeam = true;
  Role->Team.LeaderId = kOwnId;
  SceneCtrl->AddEffect(nullptr)->Assign(war, 3);
  SceneCtrl->Update();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"请解散队伍"}));
  EXPECT_TRUE(TakeQueued().empty());
  Role->Team.InTeam = false;
  Role->SetProfession(10);
  war.War.FightId = 24029;
  SceneCtrl->AddEffect(nullptr)->Assign(war, 3);
  SceneCtrl->Update();
  EXPECT_EQ(Notices().back(), "目前非报名时间");
  // Otherwise the fight is reported and requested; the effect stays running.
  war.War.FightId = 0;
  SceneCtrl->AddEffect(nullptr)->Assign(war, 3);
  SceneCtrl->Update();
  EXPECT_EQ(SceneCtrl->FightRequestPending, 1);
  EXPECT_EQ(SceneCtrl->EffectRunning, 1);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 3u) << testing::PrintToString(sent);
  EXPECT_EQ(HexBytes(sent[0])[0], 0x6F);
  EXPECT_EQ(HexBytes(sent[2])[0], 0x30);
}

TEST_F(EventTriggerTest, FightLimitsAreReadWholeOrNotAtAll) {
  testkit::MrgWriter limits;
  std::string whole(52, '\0');
  whole[16] = 1;
  whole[26] = 9;
  limits.Add("55", whole);
  limits.Add("56", std::string(51, '\x05'));
  dir.Write("rol/Lim.mrg", limits.Build());
  LoadFightLimits("rol\\56.xxx");
  EXPECT_EQ(VH->limitRecords[0][0], 0);  // a short entry changes nothing
  LoadFightLimits("rol\\55.xxx");
  EXPECT_EQ(VH->limitRecords[0][16], 1);
  EXPECT_EQ(VH->limitRecords[1][0], 9);
  LoadFightLimits("rol\\57.xxx");  // no entry: kept
  EXPECT_EQ(VH->limitRecords[0][16], 1);
  // A fight of a war with a fight id: field 3, its limits decide flag C.
  Effect(70, 2).War.FightId = 55;
  SceneCtrl->MapNumber = 1001;
  SceneCtrl->RequestEventFight(70, 0, 0, 0, 0);
  EXPECT_EQ(SceneCtrl->BattleRequest.Field, 3);
  EXPECT_EQ(SceneCtrl->BattleRequest.Terrain, 55);
  EXPECT_EQ(SceneCtrl->BattleRequest.FlagC, 1);
  EXPECT_EQ(SceneCtrl->BattleRequest.Purpose, 3);
  EXPECT_EQ(SceneCtrl->RefreshEventsAfterBattle, 1);
}

// --- Study, shop and learning effects ----------------------------------------------------------------

TEST_F(EventTriggerTest, TheStudyEffectListsWhatTheSourceNpcTeaches) {
  InstallStudyWindowHooks();
  Tqo_NPC& teacher = Standing(5, 20000, 1000, 1000);
  // Teaching slots (id, level) from offset 123 of the kind's record: slot
  // 2 is before the listed ones, slot 4 is empty.
  auto slot = [&](size_t i, uint16_t skill, uint16_t level) {
    const size_t at = 100 + i * 4;
    teacher.KindValues[at] = static_cast<uint8_t>(skill), teacher.KindValues[at + 1] = static_cast<uint8_t>(skill >> 8);
    teacher.KindValues[at + 2] = static_cast<uint8_t>(level), teacher.KindValues[at + 3] = 0;
  };
  slot(2, 1101, 10);
  slot(3, 1102, 20);
  slot(5, 1105, 30);
  slot(15, 1115, 99);
  auto study = [&](const TEffectSource& source) {
    SceneCtrl->AddEffect(source)->EffType = 15;
    SceneCtrl->Update();
    EXPECT_EQ(SceneCtrl->EffectCount, 0);  // popped on every path
  };
  study(TEffectSource::OfNpc(&teacher));
  ASSERT_NE(Dru_StudyWugon, nullptr);
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds, (std::vector<int32_t>{1102, 1105, 1115}));
  EXPECT_EQ(Dru_StudyWugon->TeacherMaxLevels, (std::vector<int32_t>{20, 30, 99}));
  EXPECT_EQ(Dru_StudyWugon->TeacherCode, 20000);
  EXPECT_EQ(Dru_StudyWugon->Mode, 0);
  EXPECT_EQ(Dru_StudyWugon->Teacher.RowCount, 3);
  EXPECT_TRUE(Dru_StudyWugon->Visible);
  // The own character stops, then the study state goes out.
  EXPECT_EQ(TakeQueued().back(), "24 05 02");
  // An open study window, a map object as the source, a coma: nothing opens.
  study(TEffectSource::OfNpc(&teacher));
  for (const std::string& sent : TakeQueued()) EXPECT_NE(sent, "24 05 02");
  FreeGlobal(&Dru_StudyWugon);
  study(TEffectSource::OfSlot(3));
  EXPECT_EQ(Dru_StudyWugon, nullptr);
  Role->Conditions[Tqo_Role::kComaCondition] = 1;  // the own character's coma
  study(TEffectSource::OfNpc(&teacher));
  EXPECT_EQ(Dru_StudyWugon, nullptr);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"昏迷中......"}));
  Role->Conditions[Tqo_Role::kComaCondition] = 0;
  // The reading teacher teaches reading.
  Tqo_NPC& reader = Standing(6, 39032, 1000, 1000);
  study(TEffectSource::OfNpc(&reader));
  ASSERT_NE(Dru_StudyWugon, nullptr);
  EXPECT_EQ(Dru_StudyWugon->TeacherNames, (std::vector<std::string>{"读书识字"}));
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds, (std::vector<int32_t>{55555}));
  EXPECT_EQ(Dru_StudyWugon->TeacherMaxLevels, (std::vector<int32_t>{100}));
}

TEST_F(EventTriggerTest, TheShopEffectReplacesTheStockAndTheLearningEffectLoadsThePictures) {
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  Zil_Store->ShopId = 9;
  SceneCtrl->AddEffect(nullptr)->EffType = 10;
  SceneCtrl->Effects[0]->CodeArg = 12;
  SceneCtrl->Update();
  ASSERT_NE(Zil_Store, nullptr);
  EXPECT_EQ(Zil_Store->ShopId, 0);  // a new, empty stock
  EXPECT_EQ(SceneCtrl->EffectRunning, 1);  // the shop window pops it
  ASSERT_EQ(TakeQueued().size(), 1u);
  SceneCtrl->PopEffect();

  TZil_Effect* learn = SceneCtrl->AddEffect(nullptr);
  learn->EffType = 35;
  learn->EventArg = 680;
  SceneCtrl->Update();
  EXPECT_EQ(Own().KongFuOn, 1);
  for (const TKongFuSheet& sheet : Own().KongFuSheets) EXPECT_NE(sheet.Picture, nullptr);
  EXPECT_EQ(Own().KongFuSheets[2].Clock, Now());
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
}

// --- Change of map: porter, weather and horse ----------------------------------------------------------

TEST_F(EventTriggerTest, AMapThatBansPortersDismissesTheHiredOneAndTheChangeGoesOn) {
  CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  mek_HighLevelSkill->PorterHired = 1;
  mek_HighLevelSkill->PorterValue = 40;
  SceneCtrl->MapNumber = 1001;
  TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
  e->EffType = 3;
  e->DestMap = 9805;
  SceneCtrl->Update();
  EXPECT_EQ(mek_HighLevelSkill->PorterHired, 0);
  EXPECT_EQ(mek_HighLevelSkill->PorterValue, 0);
  const std::vector<std::string> notices = Notices();
  EXPECT_NE(std::find(notices.begin(), notices.end(), "此地不能雇用脚夫 脚夫功能已被取消"), notices.end());
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], "9E 26");
  EXPECT_EQ(SceneCtrl->ChangeRequestPending, 1);
}

TEST_F(EventTriggerTest, TheDestinationsWeatherMapWeatherServerWeatherOrNone) {
  CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  auto door = [&](uint16_t map) {
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 3;
    e->DestMap = map;
    SceneCtrl->MapNumber = map;
    SceneCtrl->Update();
  };
  ServerWeather.Kind = 3;
  ServerWeather.Intensity = 1;
  SceneCtrl->LightningOn = 1;
  SceneCtrl->LastFlashTime = 5;
  // The server's weather where the map allows it (map 1000 shows every kind
  // but snow), with the lightning's clock.
  door(1000);
  EXPECT_EQ(WeatherManager->Kind, 3);
  EXPECT_EQ(WeatherManager->Intensity, 1);
  EXPECT_EQ(SceneCtrl->LastFlashTime, Now());
  // Not allowed: kind 0 at intensity 2 and no flash.
  ServerWeather.Kind = 2;
  door(1000);
  EXPECT_EQ(WeatherManager->Kind, 0);
  EXPECT_EQ(WeatherManager->Intensity, 2);
  EXPECT_EQ(SceneCtrl->LastFlashTime, 0u);
  ServerWeather = {};
  // Map weather follows the destination's map rule: with the weather
  // switch off it stops, and the manager notes whether the map has weather.
  WeatherManager->Start(1, 3);
  WeatherManager->MapFlag = false;
  door(1000);
  EXPECT_EQ(WeatherManager->Kind, 0);
  EXPECT_TRUE(WeatherManager->MapFlag);
}

TEST_F(EventTriggerTest, AHorseGoesToTheStableOrComesAlongToAnotherAreaGroup) {
  SceneCtrl->MapNumber = 1001;
  Own().Mount(2);
  Own().Horse->Name = "赤兔";
  Own().Riding = 1;
  auto door = [&](uint16_t map) {
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 3;
    e->DestMap = map;
    SceneCtrl->Update();
    SceneCtrl->ChangeRequestPending = 0;
    return TakeQueued();
  };
  // A map the horse may not enter: dismount, the notice, the stable.
  ASSERT_TRUE(Role->HorseBarredOnMap(2001));
  std::vector<std::string> sent = door(2001);
  SCOPED_TRACE(testing::PrintToString(sent));
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0], "9F 02 02");
  EXPECT_EQ(sent[1], "9F 04");
  EXPECT_EQ(Notices().back(), "马匹寄放至马厩");
  EXPECT_EQ(qo_Mans->HorseKept, 0);
  // Another area group the horse may enter: the character table keeps it.
  ASSERT_FALSE(Role->HorseBarredOnMap(2000));
  sent = door(2000);
  for (const std::string& s : sent) EXPECT_NE(s.substr(0, 2), "9F");
  EXPECT_EQ(qo_Mans->HorseKept, 1);
  EXPECT_EQ(qo_Mans->KeptHorseName, "赤兔");
  EXPECT_EQ(qo_Mans->KeptRiding, 1);
}

TEST_F(EventTriggerTest, BoardingAtTheHarbourOfTheOwnHeadquarters9TellsTheOrganisation) {
  SceneCtrl->MapNumber = 66;
  Own().MapNo = 66;
  OwnPlayer()->OrgId = 31;
  auto board = [&] {
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 3;
    e->DestMap = 2885;
    SceneCtrl->Update();
    SceneCtrl->ChangeRequestPending = 0;
    return TakeQueued();
  };
  OrgManager->SiteHolders[9] = 30;
  std::vector<std::string> sent = board();
  for (const std::string& s : sent) EXPECT_NE(s.substr(0, 5), "A6 04");
  OrgManager->SiteHolders[9] = 31;
  sent = board();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().substr(0, 5), "A6 04");
}

// F11 of a game master asks "EvtNO:" and runs the answered event of the
// map for its first NPC, its conditions tested first; a player who is no
// game master, an answer that is no event number or a cancel runs nothing.
TEST_F(EventTriggerTest, AGameMastersF11RunsTheAnsweredEventOfTheMap) {
  CreateStandardDialogs();
  CreateGlobal(StageLifetime(), GameMasterKeys, "GameMasterKeys");
  Standing(1, 9001, 900, 900);
  Effect(30, 14);
  Event(10, {}, {30});
  constexpr uint16_t kF11 = 122;
  const auto press = [] {
    uint16_t key = kF11;
    MenuHandler->KeyDown(key, 0);
  };
  // No game master: the key asks nothing.
  Role->GmFlag = 0;
  press();
  EXPECT_EQ(TextInputForm->Question, "");

  Role->GmFlag = 1;
  Own().Id = 341;  // a game master's character
  struct Case {
    const char* name;
    bool ok;
    const char* text;
    int32_t effects;
  } cases[] = {
      {"cancelled", false, "10", 0},     {"not a number", true, "1x", 0}, {"negative", true, "-10", 0},
      {"beyond the table", true, "99999", 0}, {"the event", true, "10", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneCtrl->EffectCount = 0;
    TextInputForm->Question.clear();
    press();
    EXPECT_EQ(TextInputForm->Question, "EvtNO:");
    testing_support::AnswerTextInput(*TextInputForm, c.ok, c.text);
    EXPECT_EQ(SceneCtrl->EffectCount, c.effects);
  }
  // The own character in no game master's band: the answer runs nothing.
  Own().Id = kOwnId;
  SceneCtrl->EffectCount = 0;
  press();
  testing_support::AnswerTextInput(*TextInputForm, true, "10");
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
}
