// The panel's armed map clicks: placing a campfire, pumpkin, tree, snowman
// or sandcastle (the member table of notices, distances and cursor steps),
// the snowman and sandcastle cursors' own clicks, the go-to-sea point, the
// capture of a public enemy and the fight on the server's positive answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "scene/TZil_Draw.h"
#include "world/map/Tqo_MapCtrl.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "support/WorldObjectTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace map_click_test {

using command_test::kOwnId;
using Handler = void (Tqo_CommandForm::*)(int32_t, int32_t);

// A hovered thing that is no map character.
class OtherThing : public Tqo_HoverObject {};

class MapClickActions : public command_test::CommandWorld {
 protected:
  MapClickActions() {
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    EnsureItemNpcManager();
    Zil_Draw->Width = 100;
    Zil_Draw->Height = 100;
    Own().SetX(800);
    Own().SetY(800);
    TakeRequests();
    TakeNotices();
  }
  // The click lands in walk cell (50, 50).
  static constexpr TPoint kClick{808, 808};
  static std::vector<std::string> None() { return {}; }
  std::vector<std::string> One(const std::string& notation) { return {Request(notation)}; }
  void Arm(int32_t kind, Handler handler) {
    Cursor->SetKind(kind);
    CommandForm->ArmMapClick(handler);
  }
  // A sandcastle whose footprint (200 x 200 around corner + (65, 65)) holds
  // the click.
  void SandcastleAtTheClick() {
    AddWorldObjectAt(7100, TDru_ItemNpc::kSandcastle, kClick.X - 65 + 99, kClick.Y - 65 - 99);
  }
  void BlockRow(int32_t row) { Zil_Draw->SetWalkCell(kClick.X, row * 16, true); }
  void OpenGround() {
    for (int32_t row = 40; row < 60; ++row) Zil_Draw->SetWalkCell(kClick.X, row * 16, false);
  }
};

struct TMember {
  const char* name;
  int32_t cursor;
  Handler handler;
  uint16_t usedItem;
  const char* refusal;
  const char* spacing;
  bool farInXAccepted;
  const char* request;
  bool staysArmedFromTheBag;
};

const TMember kMembers[] = {
    {"campfire", 51, &Tqo_CommandForm::OnCampfirePlaced, 45028, "此地不能生火", "此地不能生火", true,
     "[98 10 28 03 28 03]", false},
    {"pumpkin", 54, &Tqo_CommandForm::OnPlantPlaced, 44232, "此地不能种南瓜", "南瓜之间不能太靠近", false,
     "[98 5A 28 03 28 03]", true},
    {"tree", 54, &Tqo_CommandForm::OnPlantPlaced, 44234, "此地不能种", "树之间不能太靠近", false,
     "[98 5A 28 03 28 03]", false},
    {"snowman", 59, &Tqo_CommandForm::PlaceSnowman, 0, "此地不能堆雪人", "雪人之间不能太靠近", false,
     "[98 5A 28 03 28 03]", true},
    {"sandcastle", 102, &Tqo_CommandForm::PlaceSandcastle, 0, "此地不能堆沙堡", "沙堡之间不能太靠近", false,
     "[98 5A 28 03 28 03]", true},
};

TEST_F(MapClickActions, EveryPlacedObjectRefusesWithItsOwnNoticesAndResetsTheCursor) {
  enum Setup { kOpen, kTwoAbove, kTwoAboveAWall, kThreeBelow, kFourBelow, kInAFootprint, kFarInX, kFarInBoth };
  struct Case {
    const char* name;
    Setup setup;
  } cases[] = {{"open ground", kOpen},
               {"two rows above", kTwoAbove},
               {"two cells above a wall", kTwoAboveAWall},
               {"three rows below", kThreeBelow},
               {"four rows below", kFourBelow},
               {"in a footprint", kInAFootprint},
               {"150 to the right", kFarInX},
               {"far in both", kFarInBoth}};
  for (const TMember& m : kMembers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(m.name) + ": " + c.name);
      OpenGround();
      Dru_ItemNpcManager->Clear();
      Own().SetX(800);
      Own().SetY(800);
      const char* notice = nullptr;
      switch (c.setup) {
        case kOpen: break;
        case kTwoAbove: BlockRow(48), notice = m.refusal; break;
        case kTwoAboveAWall: BlockRow(52), notice = m.refusal; break;
        case kThreeBelow: BlockRow(53), notice = m.refusal; break;
        case kFourBelow: BlockRow(54); break;
        case kInAFootprint: SandcastleAtTheClick(), notice = m.spacing; break;
        case kFarInX: Own().SetX(kClick.X - 150), Own().SetY(kClick.Y), notice = m.farInXAccepted ? nullptr : "距离太远"; break;
        case kFarInBoth: Own().SetX(kClick.X - 150), Own().SetY(kClick.Y - 101), notice = "距离太远"; break;
      }
      CommandPanelState->UsedItemNumber = m.usedItem;
      Arm(m.cursor, m.handler);
      (CommandForm->*m.handler)(kClick.X, kClick.Y);
      if (notice) {
        EXPECT_EQ(TakeNotices(), std::vector<std::string>{notice});
        EXPECT_EQ(TakeRequests(), None());
        EXPECT_EQ(Cursor->Kind, 0);
        EXPECT_FALSE(Cursor->ClickHandlerArmed());
      } else {
        EXPECT_EQ(TakeNotices(), None());
        EXPECT_EQ(TakeRequests(), One(m.request));
      }
      Cursor->Reset();
    }
  }
}

TEST_F(MapClickActions, FromTheBagThePumpkinSnowmanAndSandcastleStayArmedTheFireAndTreeDoNot) {
  OpenGround();
  for (const TMember& m : kMembers) {
    SCOPED_TRACE(m.name);
    CommandPanelState->UsedItemNumber = m.usedItem;
    Cursor->SetKind(m.cursor);
    // The seed items and the fire arm the panel's click; the figures are
    // the cursor kind's own click.
    if (m.cursor == 51 || m.cursor == 54) CommandForm->ArmMapClick(m.handler);
    ASSERT_EQ(Cursor->PendingShortcut, Tqo_Cursor::kNoShortcut);
    ASSERT_TRUE(Cursor->FireClick(kClick));
    EXPECT_EQ(TakeRequests(), One(m.request));
    EXPECT_EQ(Cursor->Kind, m.staysArmedFromTheBag ? m.cursor : 0);
    // Armed again: a second click places another one.
    EXPECT_EQ(Cursor->FireClick(kClick), m.staysArmedFromTheBag);
    EXPECT_EQ(TakeRequests().size(), m.staysArmedFromTheBag ? 1u : 0u);
    Cursor->Reset();
  }
}

TEST_F(MapClickActions, FromAShortcutSlotThePlacingClearsTheSlotAndResetsTheCursor) {
  OpenGround();
  for (const TMember& m : kMembers) {
    SCOPED_TRACE(m.name);
    Role->Shortcuts[3].ItemId = 44232;
    Role->Shortcuts[3].Count = 1;
    CommandPanelState->UsedItemNumber = m.usedItem;
    Arm(m.cursor, m.handler);
    Cursor->PendingShortcut = 3;
    (CommandForm->*m.handler)(kClick.X, kClick.Y);
    EXPECT_EQ(TakeRequests(), One(m.request));
    EXPECT_EQ(Cursor->Kind, 0);
    // The campfire leaves the slot alone.
    EXPECT_EQ(Role->Shortcuts[3].ItemId, m.cursor == 51 ? 44232 : 0);
    Role->Shortcuts = {};
    Cursor->Reset();
  }
}

TEST_F(MapClickActions, TheFigureCursorsPlaceOnlyWhileTheOwnFigureIsNotStanding) {
  OpenGround();
  struct Case {
    int32_t cursor;
    int32_t ownKind;  // a world object of the own character; 0 none
    bool taken;
  } cases[] = {{59, 0, true}, {59, 4, false}, {59, 6, true}, {102, 0, true}, {102, 6, false}, {102, 4, true}, {58, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cursor << " owning " << c.ownKind);
    Dru_ItemNpcManager->Clear();
    // Far from the click: no footprint in the way.
    if (c.ownKind) AddWorldObjectAt(kOwnId, static_cast<uint8_t>(c.ownKind), 5000, 0);
    Cursor->SetKind(c.cursor);
    EXPECT_EQ(Cursor->FireClick(kClick), c.taken);
    EXPECT_EQ(TakeRequests().size(), c.taken ? 1u : 0u);
    Cursor->Reset();
  }
}

TEST_F(MapClickActions, ASnowmanInsideASandcastlesFootprintIsTooClose) {
  OpenGround();
  SandcastleAtTheClick();
  Cursor->SetKind(59);
  ASSERT_TRUE(Cursor->FireClick(kClick));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"雪人之间不能太靠近"});
  EXPECT_EQ(TakeRequests(), None());
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(MapClickActions, FootprintsOfSandcastlesOreNodesAndStalls) {
  TDru_ItemNpcManager& m = *Dru_ItemNpcManager;
  auto add = [](uint8_t kind, int32_t left, int32_t top, uint8_t state = 0) {
    AddWorldObjectAt(0, kind, left, top, state);
  };
  EXPECT_FALSE(m.SpotBlocked(0, 0, 22)) << "empty table";
  add(6, 1000, 1000);  // square (965, 965)-(1165, 1165)
  add(21, 2000, 2000, 3);  // rectangle (1940, 2000)-(2120, 2080)
  add(21, 3000, 3000, 4);  // a farm node: no footprint
  add(1, 4000, 4000);      // a camp fire: none
  add(22, 6000, 6000);     // stall (6015, 6010)-(6265, 6140)
  struct Case {
    int32_t x, y;
    bool blocked;
  } cases[] = {
      {965, 965, true},     {964, 965, false},   {1164, 1164, true},  {1165, 1000, false}, {1000, 1165, false},
      {1940, 2000, true},   {2119, 2079, true},  {2120, 2040, false}, {1939, 2040, false}, {3010, 3010, false},
      {4000, 4000, false},  {6200, 6000, true},  {5890, 6000, false} /* touches along x = 6015 */,
      {6100, 6140, false} /* touches along y = 6140 */, {6100, 5861, true},
  };
  for (const Case& c : cases) EXPECT_EQ(m.SpotBlocked(c.x, c.y, 22), c.blocked) << c.x << ", " << c.y;
}

TEST_F(MapClickActions, TheSeaPointMustBeNearWaterThatShipsSail) {
  // Water: the walk cell is blocked; land: free.
  struct Case {
    const char* name;
    TPoint own;
    bool water;
    bool shipsBlocked;
    const char* notice;
    bool sent;
  } cases[] = {
      {"water near by", {808, 808}, true, false, nullptr, true},
      {"301 away vertically", {808, 808 - 301}, true, false, "距离太远，无法出海", false},
      {"301 away horizontally", {808 + 301, 808}, true, false, "距离太远，无法出海", false},
      {"land", {808, 808}, false, false, nullptr, false},
      {"water ships cannot pass", {808, 808}, true, true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zil_Draw->SetWalkCell(kClick.X, kClick.Y, c.water);
    std::fill(Zil_Draw->SeaMask().begin(), Zil_Draw->SeaMask().end(), c.shipsBlocked ? 0xFF : 0x00);
    Own().SetX(c.own.X);
    Own().SetY(c.own.Y);
    Arm(49, &Tqo_CommandForm::OnSeaPointClicked);
    Cursor->MapPointX = 0;
    ASSERT_TRUE(Cursor->FireClick(kClick));
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : None());
    EXPECT_EQ(TakeRequests(), c.sent ? One("[9C 36 28 03 28 03]") : None());
    EXPECT_EQ(Cursor->MapPointX, c.sent ? kClick.X : 0);
    EXPECT_EQ(Cursor->Kind, 0) << "reset first";
    EXPECT_FALSE(Cursor->ClickHandlerArmed());
  }
}

class CaptureClicks : public MapClickActions {
 protected:
  CaptureClicks() {
    OwnPlayer()->SectId = 12;
    // The own character in the middle of the screen.
    MapCtrl->ViewLeft = 400;
    MapCtrl->ViewTop = 500;
  }
  // The capture command arms kind 10 and the capture click (on map 100);
  // the player then clicks `object` on map `map`: a character by its
  // figure, nothing by bare ground. Something else has no picture in this
  // world: it is hovered by hand and the press goes through all the same.
  void ClickOn(Tqo_HoverObject* object, uint16_t map = 100) {
    SceneCtrl->MapNumber = 100;
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(2014);
    ASSERT_EQ(Cursor->Kind, 10);
    SceneCtrl->MapNumber = map;
    // Only the clicked character shows a figure: they stand close together.
    for (int32_t i = 0; i < qo_Mans->Top; ++i)
      if (Tqo_Man* man = qo_Mans->ManAt(i)) man->SetPlayerBattleLook(0);
    if (auto* man = dynamic_cast<Tqo_Man*>(object)) {
      PressFigure(*man);
    } else if (!object) {
      PressGround(700, 150);
    } else {
      PressHoveredByHand(object, 700, 150);
    }
  }
};

TEST_F(CaptureClicks, TheClickedThingDecides) {
  Tqo_Man& other = AddMan(7001, 820, 820, "Ann");
  OtherThing thing;
  struct Case {
    const char* name;
    Tqo_HoverObject* object;
    int32_t map;
    uint16_t sect;
    const char* notice;
    std::vector<std::string> requests;
  } cases[] = {
      {"nothing", nullptr, 100, 12, nullptr, {}},
      {"oneself", &Own(), 100, 12, "欲抓拿门派公敌请点选玩家", {}},
      {"oneself without a sect", &Own(), 100, 0, "欲抓拿门派公敌请点选玩家", {}},
      {"something else", &thing, 100, 12, "欲抓拿门派公敌请点选玩家", {}},
      {"a player in an inn", &other, 2822, 12, "客栈内无法攻击", {}},
      {"a player without a sect", &other, 100, 0, "你目前未加入任何门派，不可使用抓拿公敌指令", {}},
      {"a player", &other, 100, 12, nullptr, One("[8B 03 59 1B 00 00]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnPlayer()->SectId = c.sect;
    CommandForm->CaptureTarget = -1;
    ClickOn(c.object, c.map);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : None());
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(CommandForm->CaptureTarget, c.requests.empty() ? -1 : qo_Mans->IndexOfId(7001));
    EXPECT_EQ(Cursor->Kind, 10) << "the capture cursor stays armed";
  }
  EXPECT_EQ(CommandForm->CaptureTargetId, 7001);
}

TEST_F(CaptureClicks, APositiveAnswerFightsTheCapturedPlayer) {
  Tqo_Man& other = AddMan(7001, 820, 820, "Ann");
  ClickOn(&other);
  TakeRequests();
  SceneCtrl->SceneMode = 0;  // a tile map: battlefield kind 4
  CommandForm->ChallengeSelectedMan();
  const std::vector<std::string> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string& r = requests[0];
  ASSERT_GE(r.size(), 11u);
  EXPECT_EQ(r.substr(0, 11), Request("[30 59 1B 00 00 01 01 01 04 00 07]"));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(SceneCtrl->BattleRequest.FlagB, 7);
  EXPECT_EQ(SceneCtrl->BattleRequest.Purpose, 1);
}

TEST_F(CaptureClicks, NoFightWhenTheRememberedSlotHoldsAnotherCharacterOrIsOutOfReach) {
  Tqo_Man& other = AddMan(7001, 820, 820, "Ann");
  ClickOn(&other);
  TakeRequests();
  const int32_t slot = CommandForm->CaptureTarget;
  ASSERT_GE(slot, 0);
  // The character moved to another map: out of reach.
  other.SetMapNo(101);
  CommandForm->ChallengeSelectedMan();
  EXPECT_EQ(TakeRequests(), None());
  EXPECT_EQ(Cursor->Kind, 10);
  other.SetMapNo(Own().MapNo);
  // The slot now holds someone else.
  CommandForm->CaptureTargetId = 7002;
  CommandForm->ChallengeSelectedMan();
  EXPECT_EQ(TakeRequests(), None());
  // Nobody chosen yet.
  CommandForm->CaptureTarget = -1;
  CommandForm->CaptureTargetId = 0;
  CommandForm->ChallengeSelectedMan();
  EXPECT_EQ(TakeRequests(), None());
}

}  // namespace map_click_test
