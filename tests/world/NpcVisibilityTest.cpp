// When map NPCs are shown: the evaluation's map, clock and kind rules, and
// the clock's changes of shichen and ke.
#include <gtest/gtest.h>

#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "support/NpcWorld.h"

using namespace character_test;

namespace {

class NpcVisibilityTest : public NpcWorld {
 protected:
  uint8_t Evaluated(Tqo_NPC& npc, uint8_t shichen, uint8_t ke = 0) {
    SceneCtrl->Shichen = shichen;
    SceneCtrl->Ke = ke;
    npc.EvaluateVisibility();
    return npc.Visible;
  }
};

}  // namespace

TEST_F(NpcVisibilityTest, ADailyWindowOverMidnight) {
  Tqo_NPC& npc = Standing(1, 13009, 100, 100);
  npc.ShowFrom[3] = 10;
  npc.ShowUntil[3] = 2;
  for (uint8_t s = 0; s < 12; ++s) EXPECT_EQ(Evaluated(npc, s), s >= 10 || s <= 2) << int(s);
  // On the clock: shown when shichen 10 begins, hidden when 3 begins.
  SceneCtrl->Shichen = 9;
  npc.EvaluateVisibility();
  ASSERT_EQ(npc.Visible, 0);
  std::vector<int> shown;
  for (uint8_t s : {10, 11, 0, 1, 2, 3, 4, 9}) {
    Advance(10);
    Npcs().OnShichenChanged(s);
    shown.push_back(npc.Visible);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
  // A window of one shichen is always shown by the evaluation; on the clock
  // it is shown at that shichen and hidden at the next.
  npc.ShowFrom[3] = npc.ShowUntil[3] = 5;
  EXPECT_EQ(Evaluated(npc, 8), 1);
  Npcs().OnShichenChanged(6);
  EXPECT_EQ(npc.Visible, 0);
  Npcs().OnShichenChanged(5);
  EXPECT_EQ(npc.Visible, 1);
  // Numbered NPCs of maps 2402 and 4000 follow their windows too.
  OnMap(2402, 1);
  Tqo_NPC& numbered = Standing(17, 500, 100, 100);
  numbered.ShowFrom[3] = 3;
  numbered.ShowUntil[3] = 4;
  EXPECT_EQ(Evaluated(numbered, 5), 0);
  EXPECT_EQ(Evaluated(numbered, 4), 1);
}

TEST_F(NpcVisibilityTest, NightKindsAreHiddenThroughShichenZero) {
  Tqo_NPC& npc = Standing(1, 39005, 100, 100);
  EXPECT_EQ(Evaluated(npc, 0), 0);
  EXPECT_EQ(Evaluated(npc, 11), 1);
  npc.Moving = 1;
  Npcs().OnShichenChanged(0);
  EXPECT_EQ(npc.Visible, 0);
  EXPECT_EQ(npc.Moving, 0);
  Advance(100);
  Npcs().OnShichenChanged(1);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.StopTime, Now());
  EXPECT_EQ(Evaluated(Standing(2, 39009, 1, 1), 0), 1);  // 39009 is no night kind
}

TEST_F(NpcVisibilityTest, ServerPlacedNpcsStandWhereTheirRecordSays) {
  OnMap(3000, 0);
  Tqo_NPC& npc = Standing(1, 59012, 100, 100);  // record 6
  PlayerManager->PlacedNpcs[6] = {59012, 4000, 640, 480};
  EXPECT_EQ(Evaluated(npc, 5), 0);  // the record names another map
  EXPECT_EQ(npc.X, 100);
  PlayerManager->PlacedNpcs[6].Map = 3000;
  EXPECT_EQ(Evaluated(npc, 5), 1);
  EXPECT_EQ(npc.X, 640);
  EXPECT_EQ(npc.HomeY, 480);
  OnMap(3001, 1);  // not a map the server places on
  EXPECT_EQ(Evaluated(npc, 5), 0);
  OnMap(3000, 0);
  Tqo_NPC& tournament = Standing(2, 60235, 1, 1);
  PlayerManager->PlacedNpcs[20] = {60235, 3000, 20, 30};
  EXPECT_EQ(Evaluated(tournament, 5), 1);
  EXPECT_EQ(tournament.X, 20);
}

TEST_F(NpcVisibilityTest, KindRulesOfSwitchesFlagsAndEvents) {
  Tqo_NPC& switched = Standing(1, 60935, 1, 1);  // switch 464
  EXPECT_EQ(Evaluated(switched, 5), 0);
  CommandPanelState->NpcSwitches[2] = 1;
  EXPECT_EQ(Evaluated(switched, 5), 1);
  Tqo_NPC& flagged = Standing(2, 59007, 1, 1);
  EXPECT_EQ(Evaluated(flagged, 5), 0);
  PlayerManager->SpecialNpcFlags[3] = 1;
  EXPECT_EQ(Evaluated(flagged, 5), 1);
  EXPECT_EQ(Evaluated(Standing(3, 60030, 1, 1), 5), 0);  // golden pigs appear by the server only
  // Kind 60007 keeps its place while the event switch is on, even on its fixed spot.
  OnMap(2800, 1);
  Tqo_NPC& event = Standing(4, 60007, 540, 1420);
  EXPECT_EQ(Evaluated(event, 5), 0);
  ControlBarState->InvasionActive = 1;
  EXPECT_EQ(Evaluated(event, 5), 1);
  ControlBarState->InvasionActive = 0;
  event.HomeX = 542;
  EXPECT_EQ(Evaluated(event, 5), 1);
  // Kind 60375 stands at the event map's position.
  OnMap(8104, 1);
  Tqo_NPC& walker = Standing(5, 60375, 1, 1);
  EXPECT_EQ(Evaluated(walker, 5), 0);
  ControlBarState->EventMap = 8104;
  EXPECT_EQ(Evaluated(walker, 5), 1);
  EXPECT_EQ(walker.X, 1003);
  EXPECT_EQ(walker.HomeY, 513);
}

TEST_F(NpcVisibilityTest, MapRulesAndTheContestStage) {
  OnMap(2806, 1);
  Tqo_NPC& contest = Standing(7, 41271, 1, 1);
  Tqo_NPC& wrongNumber = Standing(8, 41271, 1, 1);
  for (uint8_t stage = 0; stage <= 7; ++stage) {
    ControlBarState->ContestStage = stage;
    EXPECT_EQ(Evaluated(contest, 5), stage == 3) << int(stage);
    EXPECT_EQ(Evaluated(wrongNumber, 5), 0);
  }
  OnMap(8000, 0);
  Tqo_NPC& hidden = Standing(1, 39003, 1, 1);
  EXPECT_EQ(Evaluated(hidden, 5), 0);
  hidden.SetVisible(1);
  EXPECT_EQ(hidden.Visible, 0);  // stays hidden on map 8000
  Tqo_NPC& night = Standing(2, 56483, 1, 1);
  EXPECT_EQ(Evaluated(night, 1), 1);
  EXPECT_EQ(Evaluated(night, 2), 0);
  OnMap(3313, 1);
  Tqo_NPC& ke = Standing(3, 38536, 1, 1);
  EXPECT_EQ(Evaluated(ke, 0, 2), 1);
  EXPECT_EQ(Evaluated(ke, 0, 4), 0);
  SceneCtrl->Ke = 1;
  Npcs().OnKeChanged();
  EXPECT_EQ(ke.Visible, 1);
  SceneCtrl->Ke = 4;
  Npcs().OnKeChanged();
  EXPECT_EQ(ke.Visible, 0);
}

TEST_F(NpcVisibilityTest, RefreshEvaluatesEveryNpcOutsideTheHousingViews) {
  Tqo_NPC& npc = Standing(1, 39001, 1, 1);
  SceneCtrl->Shichen = 0;
  SceneCtrl->SceneMode = 8;
  Npcs().RefreshVisibility();
  EXPECT_EQ(npc.Visible, 1);
  SceneCtrl->SceneMode = 1;
  Npcs().RefreshVisibility();
  EXPECT_EQ(npc.Visible, 0);
}
