// Clicks on world objects: the camp fire's roasting request (box, distance,
// grill byte, the open window), the grill item's click on a camp fire, the
// wish tree and the sandcastle under their cursors, the resource node's
// checks and what its owner's click asks, and the ways in: the map click on
// a hovered object, the cursor kinds that hand it their click, the tool
// cursor's armed click.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "support/WorldObjectTable.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapClick.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"
#include "world/objects/WorldObjectActions.h"
#include "world/objects/WorldObjectHooks.h"

namespace world_object_clicks_test {

using command_test::kOwnId;

constexpr int32_t kOther = 7001;
constexpr uint16_t kAxe = 45251, kRod = 45211;  // advanced axe and rod
// The view's origin; a fire's corner, its screen box and its base point.
constexpr TPoint kView{600, 600};
constexpr TPoint kFire{1000, 1000};
constexpr TPoint kInBox{450, 450};
constexpr TPoint kFireBase{1052, 1076};

std::string Id(int32_t id) {
  const auto u = static_cast<uint32_t>(id);
  char b[32];
  std::snprintf(b, sizeof b, "%02X %02X %02X %02X", u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF, u >> 24);
  return b;
}

class WorldObjectClicks : public command_test::CommandWorld {
 protected:
  WorldObjectClicks() {
    EnsureItemNpcManager();
    MapCtrl->ViewLeft = kView.X;
    MapCtrl->ViewTop = kView.Y;
    OwnAt(kFireBase);
    Role->Essence = 100;
    WorldObjectHooks.RoastingWindowOpen.Set([this] { return roastingOpen; });
    WorldObjectHooks.PermitWindowOpen.Set([this] { return permitOpen; });
    TakeRequests();
    TakeNotices();
  }
  ~WorldObjectClicks() override {
    MenuHandler->HoverObject = nullptr;
    WorldObjectHooks.RoastingWindowOpen.Clear();
    WorldObjectHooks.PermitWindowOpen.Clear();
  }
  void OwnAt(TPoint p) {
    Own().SetX(p.X);
    Own().SetY(p.Y);
  }
  static void MouseAt(TPoint p) {
    MenuHandler->MouseX = p.X;
    MenuHandler->MouseY = p.Y;
  }
  static void Hover(TDru_ItemNpc* object) { MenuHandler->HoverObject = object; }
  TDru_ItemNpc& Fire(int32_t id, uint8_t grill) {
    TDru_ItemNpc& f = AddWorldObjectAt(id, TDru_ItemNpc::kCampFire, kFire.X, kFire.Y);
    f.variety = grill;
    return f;
  }
  std::vector<std::string> One(const std::string& notation) { return {Request(notation)}; }
  static std::vector<std::string> None() { return {}; }

  bool roastingOpen = false;
  bool permitOpen = false;
};

TEST_F(WorldObjectClicks, DistancesAreTheTruncatedRootOfSixtyFourBitSquares) {
  const struct {
    int64_t dx, dy, d;
  } cases[] = {{0, 0, 0},          {3, 4, 5},         {-3, -4, 5},        {100, 0, 100},   {0, -101, 101},
               {60, 80, 100},      {61, 80, 100},     {71, 72, 101},      {70, 71, 99},    {46341, 46341, 65536},
               {4294967295LL, 0, 4294967295LL},   {-4294967295LL, 4294967295LL, 6074000998LL}};
  for (const auto& c : cases) EXPECT_EQ(TruncatedDistance(c.dx, c.dy), c.d) << c.dx << ", " << c.dy;
}

TEST_F(WorldObjectClicks, ACampFireWithAGrillWithinReachAsksToRoastThere) {
  struct Case {
    const char* name;
    uint8_t grill;
    TPoint own;   // offset from the fire's base point
    TPoint mouse;
    bool windowOpen;
    const char* notice;
    bool sent;
  } cases[] = {
      {"empty grill", 1, {0, 0}, kInBox, false, nullptr, true},
      {"a pig on it", 5, {0, 0}, kInBox, false, nullptr, true},
      {"grill byte 0 is no grill", 0, {0, 0}, kInBox, false, nullptr, false},
      {"no grill", 255, {0, 0}, kInBox, false, nullptr, false},
      {"the window is open", 1, {0, 0}, kInBox, true, nullptr, false},
      {"exactly 100 away", 1, {100, 0}, kInBox, false, nullptr, true},
      {"100.6 truncates to 100", 1, {61, 80}, kInBox, false, nullptr, true},
      {"101 away", 1, {0, -101}, kInBox, false, "距离太远", false},
      {"101 away without grill still too far", 255, {71, 72}, kInBox, false, "距离太远", false},
      {"box's top-left corner", 1, {0, 0}, {400, 400}, false, nullptr, true},
      {"box's last pixel", 1, {0, 0}, {495, 495}, false, nullptr, true},
      {"right of the box", 1, {0, 0}, {496, 450}, false, nullptr, false},
      {"below the box", 1, {0, 0}, {450, 496}, false, nullptr, false},
      {"outside the box and far", 1, {500, 0}, {399, 450}, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dru_ItemNpcManager->Clear();
    TDru_ItemNpc& fire = Fire(kOther, c.grill);
    OwnAt({kFireBase.X + c.own.X, kFireBase.Y + c.own.Y});
    MouseAt(c.mouse);
    roastingOpen = c.windowOpen;
    CommandPanelState->RememberedObjectId = 0;
    ClickWorldObject(fire);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : None());
    EXPECT_EQ(TakeRequests(), c.sent ? One("[98 12 " + Id(kOther) + "]") : None());
    EXPECT_EQ(CommandPanelState->RememberedObjectId, c.sent ? kOther : 0);
  }
}

TEST_F(WorldObjectClicks, TheGrillItemPutsAGrillOnTheOwnFireOnly) {
  struct Case {
    const char* name;
    int32_t owner;
    uint8_t grill;
    TPoint own;  // offset of the own character from the clicked point
    bool hovered;
    const char* notice;
    bool sent;
  } cases[] = {
      {"own fire", kOwnId, 255, {0, 0}, true, nullptr, true},
      {"own fire 100 away", kOwnId, 255, {60, -80}, true, nullptr, true},
      {"another's fire", kOther, 255, {0, 0}, true, "不是自个儿的营火堆", false},
      {"own fire with a grill", kOwnId, 1, {0, 0}, true, nullptr, false},
      {"own fire with grill byte 0", kOwnId, 0, {0, 0}, true, nullptr, false},
      {"101 away from the click", kOwnId, 255, {101, 0}, true, "距离太远", false},
      {"101 away, nothing hovered", kOwnId, 255, {0, 101}, false, "距离太远", false},
      {"near, nothing hovered", kOwnId, 255, {0, 0}, false, nullptr, false},
  };
  const TPoint click{kFire.X + 40, kFire.Y + 40};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dru_ItemNpcManager->Clear();
    TDru_ItemNpc& fire = Fire(c.owner, c.grill);
    OwnAt({click.X + c.own.X, click.Y + c.own.Y});
    // The grill item arms the panel's click under kind 51; over the fire the
    // cursor shows 52.
    Cursor->SetKind(51);
    CommandForm->ArmMapClick(&Tqo_CommandForm::OnBarbecueClick);
    Cursor->SetKind(52);
    // The fire has no picture in this world: hovered by hand, the press at
    // the click's screen point.
    const TPoint at = testing_support::ScreenPointOfMap(click.X, click.Y);
    PressHoveredByHand(c.hovered ? &fire : nullptr, at.X, at.Y);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : None());
    EXPECT_EQ(TakeRequests(), c.sent ? One("[98 11 " + Id(c.owner) + "]") : None());
    EXPECT_EQ(Cursor->Kind, 0);
    Cursor->Reset();
  }
}

TEST_F(WorldObjectClicks, TheGrillItemWaitsArmedUntilItsCursorIsOverAFire) {
  TDru_ItemNpc& fire = Fire(kOwnId, 255);
  const TPoint at = testing_support::ScreenPointOfMap(kFire.X, kFire.Y);
  Cursor->SetKind(51);
  CommandForm->ArmMapClick(&Tqo_CommandForm::OnBarbecueClick);
  PressHoveredByHand(&fire, at.X, at.Y);  // no picture of the fire in this world
  EXPECT_EQ(TakeRequests(), None());
  EXPECT_EQ(Cursor->Kind, 51);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  Cursor->SetKind(52);
  PressHoveredByHand(&fire, at.X, at.Y);
  EXPECT_EQ(TakeRequests(), One("[98 11 " + Id(kOwnId) + "]"));
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
}

TEST_F(WorldObjectClicks, AWishIsMadeAtTheTreeUnderTheWishCursorOnly) {
  TDru_ItemNpc& tree = AddWorldObjectAt(100, TDru_ItemNpc::kWishTree, 0, 0);
  CommandPanelState->PendingText = "平安";
  for (const int32_t kind : {0, 22, 59, 102}) {
    SCOPED_TRACE(kind);
    Cursor->SetKind(kind);
    ClickWorldObject(tree);
    EXPECT_EQ(TakeRequests(), None());
  }
  // Through the wish cursor's own click: the text as it is, then kind 0.
  Cursor->SetKind(58);
  PressHoveredByHand(&tree, 700, 150);  // no picture of the tree in this world
  EXPECT_EQ(TakeRequests(), One("[98 A2] + text \"平安\""));
  EXPECT_EQ(Cursor->Kind, 0);
  // Nothing hovered: the wish cursor leaves the click to the map.
  Hover(nullptr);
  Cursor->SetKind(58);
  EXPECT_FALSE(Cursor->FireClick({0, 0}));
  EXPECT_EQ(Cursor->Kind, 58);
}

TEST_F(WorldObjectClicks, TheSandcastleItemClearsItsShortcutSlotBeforeItsRequest) {
  TDru_ItemNpc& castle = AddWorldObjectAt(kOther, TDru_ItemNpc::kSandcastle, 5000, 5000);
  struct Case {
    int32_t cursor;
    uint8_t slot;
    bool sent;
  } cases[] = {{102, 3, true}, {102, Tqo_Cursor::kNoShortcut, true}, {58, 3, false}, {0, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cursor << " slot " << int{c.slot});
    Role->Shortcuts[3].ItemId = 63012;
    Role->Shortcuts[3].Count = 1;
    Cursor->SetKind(c.cursor);
    Cursor->PendingShortcut = c.slot;
    ClickWorldObject(castle);
    EXPECT_EQ(TakeRequests(), c.sent ? One("[98 5B " + Id(kOther) + "]") : None());
    EXPECT_EQ(Role->Shortcuts[3].ItemId, c.sent && c.slot == 3 ? 0 : 63012);
    Role->Shortcuts = {};
  }
}

TEST_F(WorldObjectClicks, TheFigureCursorsHandAHoveredWorldObjectItsClickAndEndAtKindZero) {
  TDru_ItemNpc& castle = AddWorldObjectAt(kOther, TDru_ItemNpc::kSandcastle, 5000, 5000);
  const TPoint at = testing_support::ScreenPointOfMap(808, 808);
  for (const int32_t kind : {59, 102}) {
    SCOPED_TRACE(kind);
    Cursor->SetKind(kind);
    PressHoveredByHand(&castle, at.X, at.Y);  // no picture of the castle in this world
    // No figure is placed: only the sandcastle cursor acts on the castle.
    EXPECT_EQ(TakeRequests(), kind == 102 ? One("[98 5B " + Id(kOther) + "]") : None());
    EXPECT_EQ(Cursor->Kind, 0);
  }
}

TEST_F(WorldObjectClicks, TheCursorKindsThatHandAHoveredObjectItsClick) {
  TDru_ItemNpc& fire = Fire(kOther, 1);
  MouseAt(kInBox);
  struct Case {
    int32_t kind;
    int32_t after;
  } cases[] = {{22, 22}, {56, 0}, {58, 0}, {63, 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Cursor->SetKind(c.kind);
    PressHoveredByHand(&fire, kInBox.X, kInBox.Y);  // no picture of the fire in this world
    EXPECT_EQ(TakeRequests(), One("[98 12 " + Id(kOther) + "]"));
    EXPECT_EQ(Cursor->Kind, c.after);
    // Without a hovered world object the kind does not take the click.
    Hover(nullptr);
    EXPECT_FALSE(Cursor->FireClick({0, 0}));
    EXPECT_EQ(Cursor->Kind, c.after);
  }
}

TEST_F(WorldObjectClicks, AMapClickOnAHoveredWorldObjectIsTheObjectsAndDoesNotWalk) {
  TDru_ItemNpc& fire = Fire(kOther, 1);
  // The fire has no picture in this world: it is hovered by hand, and the
  // presses go through the window manager to the map click window.
  PressHoveredByHand(&fire, kInBox.X, kInBox.Y);
  EXPECT_EQ(TakeRequests(), One("[98 12 " + Id(kOther) + "]"));
  // The right button is not a click on it.
  PressHoveredByHand(&fire, kInBox.X, kInBox.Y, platform::mbRight);
  EXPECT_EQ(TakeRequests(), None());
}

TEST_F(WorldObjectClicks, TheToolCursorsArmedClickLeavesAWorldObjectToTheObject) {
  ASSERT_TRUE(Tqo_Role::WorldObjectClickHook);
  TDru_ItemNpc& fire = Fire(kOther, 1);
  MouseAt(kInBox);
  EXPECT_FALSE(Tqo_Role::WorldObjectClickHook(0, 0));
  Hover(&fire);
  EXPECT_TRUE(Tqo_Role::WorldObjectClickHook(0, 0));
  EXPECT_EQ(TakeRequests(), One("[98 12 " + Id(kOther) + "]"));
}

TEST_F(WorldObjectClicks, TheTickClosesTheRoastingWindowWhenItsFireNoLongerStandsInItsSlot) {
  int closes = 0;
  int32_t slot = -1, fireId = kOther;
  WorldObjectHooks.RoastingFireSlot.Set([&] { return slot; });
  WorldObjectHooks.RoastingFireId.Set([&] { return fireId; });
  WorldObjectHooks.CloseRoastingWindow.Set([&] { ++closes; });
  Fire(kOther, 1);                                              // slot 0
  AddWorldObjectAt(kOther, TDru_ItemNpc::kSandcastle, 0, 0);    // slot 1: the same id, another kind
  Fire(kOwnId, 1);                                              // slot 2: another fire
  struct Case {
    const char* name;
    bool open;
    int32_t slot;
    bool closes;
  } cases[] = {{"the fire stands", true, 0, false}, {"closed", false, -1, false},   {"no slot found", true, -1, true},
               {"an empty slot", true, 7, true},      {"another kind", true, 1, true}, {"another fire", true, 2, true},
               {"beyond the table", true, 2500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closes = 0;
    roastingOpen = c.open;
    slot = c.slot;
    CloseRoastingWindowWhenFireGone();
    EXPECT_EQ(closes, c.closes ? 1 : 0);
  }
  WorldObjectHooks.RoastingFireSlot.Clear();
  WorldObjectHooks.RoastingFireId.Clear();
  WorldObjectHooks.CloseRoastingWindow.Clear();
}

// --- Resource nodes ------------------------------------------------------------------

class NodeClicks : public WorldObjectClicks {
 protected:
  static constexpr int32_t kNode = 0x0203;
  // A node with its corner at the view's (100, 100), under the mouse, the
  // own character beside it.
  TDru_ItemNpc& Node(uint8_t work, int32_t owner) {
    TDru_ItemNpc& n = AddWorldObjectAt(kNode, TDru_ItemNpc::kResourceNode, kView.X + 100, kView.Y + 100, work);
    n.ownerId = owner;
    MouseAt({110, 110});
    OwnAt({kView.X + 120, kView.Y + 120});
    return n;
  }
  // The work steps sent, as (action, kind, zone, tool, word, byte).
  struct TStep {
    int action, kind, zone, tool, word, byte;
    bool operator==(const TStep&) const = default;
  };
  std::vector<TStep> Steps(const std::vector<std::string>& sent) {
    std::vector<TStep> out;
    auto u8 = [](const std::string& r, size_t at) { return static_cast<int>(static_cast<uint8_t>(r.at(at))); };
    auto u16 = [&](const std::string& r, size_t at) { return u8(r, at) | u8(r, at + 1) << 8; };
    for (const std::string& r : sent)
      if (r.size() >= 15 && u8(r, 0) == 0xA0 && u8(r, 1) == 0x04)
        out.push_back({u8(r, 6), u8(r, 7), u16(r, 8), u16(r, 10), u16(r, 12), u8(r, 14)});
    return out;
  }
  void HoldTool(uint16_t tool) {
    Role->AdvancedToolId = tool;
    Role->AdvancedToolExtra = 0x0506;
    Role->AdvancedToolKey = 7;
  }
  Tmek_HighLevelSkill& S() { return *mek_HighLevelSkill; }
};

TEST_F(NodeClicks, AnOreNodeReactsOnlyInsideAFootprint) {
  // The ore footprint of a node at (700, 700): (640, 700)-(820, 780).
  TDru_ItemNpc& ore = Node(TDru_ItemNpc::kOre, kOther);
  struct Case {
    TPoint mouse;
    bool reacts;
  } cases[] = {{{40, 100}, true}, {{219, 179}, true}, {{39, 120}, false}, {{100, 99}, false}, {{220, 150}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mouse.X << ", " << c.mouse.Y);
    MouseAt(c.mouse);
    ClickWorldObject(ore);
    // The reaction of a stranger's click is the refusal.
    EXPECT_EQ(TakeNotices(), c.reacts ? std::vector<std::string>{"你无法在此资源区工作"} : None());
    EXPECT_EQ(TakeRequests(), None());
  }
}

TEST_F(NodeClicks, ReachEnergyAndOwnershipAreCheckedInThisOrder) {
  struct Case {
    const char* name;
    int32_t owner;
    bool far;
    bool tired;
    const char* notice;
    int32_t cursorAfter;
  } cases[] = {
      {"a stranger", kOther, false, false, "你无法在此资源区工作", 20},
      {"out of reach", kOther, true, false, "距离太远，无法工作或授权", 0},
      {"out of reach and tired", kOther, true, true, "距离太远，无法工作或授权", 0},
      {"tired", kOwnId, false, true, "(精力不足)无法工作", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dru_ItemNpcManager->Clear();
    TDru_ItemNpc& wood = Node(TDru_ItemNpc::kWood, c.owner);
    HoldTool(kAxe);  // an axe reaches about 113 pixels
    if (c.far) OwnAt({kView.X + 110 + 114, kView.Y + 110});
    Role->Essence = c.tired ? 0 : 100;
    Cursor->SetKind(20);
    S().SetState(Tmek_HighLevelSkill::kIdle);
    ClickWorldObject(wood);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    EXPECT_EQ(TakeRequests(), None());
    EXPECT_EQ(Cursor->Kind, c.cursorAfter);
    EXPECT_EQ(S().State, Tmek_HighLevelSkill::kIdle) << "no tool action armed";
  }
}

TEST_F(NodeClicks, TheOwnersPlainClickAsksForThePermitsOfWoodAndOre) {
  struct Case {
    const char* name;
    uint8_t work;
    bool permitOpen;
    bool asks;
  } cases[] = {{"wood", TDru_ItemNpc::kWood, false, true},
               {"ore", TDru_ItemNpc::kOre, false, true},
               {"wood, the permit window open", TDru_ItemNpc::kWood, true, false},
               {"fish", TDru_ItemNpc::kFish, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dru_ItemNpcManager->Clear();
    TDru_ItemNpc& node = Node(c.work, kOwnId);
    MouseAt({140, 140});  // inside the ore footprint too
    permitOpen = c.permitOpen;
    CommandPanelState->RememberedObjectId = 0;
    Cursor->SetKind(0);
    ClickWorldObject(node);
    EXPECT_EQ(TakeNotices(), None());
    EXPECT_EQ(TakeRequests(), c.asks ? One("[A0 07 03 02]") : None());
    EXPECT_EQ(CommandPanelState->RememberedObjectId, c.asks ? kNode : 0);
  }
}

TEST_F(NodeClicks, TheOwnersPlainClickOnAFarmPlotStartsWorkWithoutATool) {
  TDru_ItemNpc& farm = Node(TDru_ItemNpc::kFarm, kOwnId);
  HoldTool(kAxe);
  Cursor->SetKind(0);
  ClickWorldObject(farm);
  EXPECT_EQ(Steps(TakeRequests()), (std::vector<TStep>{{1, 4, kNode, 0, 0, 0}}));
  EXPECT_EQ(S().WorkKind, TDru_ItemNpc::kFarm);
  // With a cursor kind the farm plot does nothing.
  Cursor->SetKind(20);
  ClickWorldObject(farm);
  EXPECT_EQ(TakeRequests(), None());
}

TEST_F(NodeClicks, AMatchingToolOnTheOwnOrWorkedNodeStartsTheWork) {
  struct Case {
    const char* name;
    int32_t owner;
    bool workNode;
    uint16_t tool;
    int32_t cursor;
    bool starts;
  } cases[] = {
      {"owner with an axe", kOwnId, false, kAxe, 20, true},
      {"owner with a rod on wood", kOwnId, false, kRod, 20, false},
      {"worker with an axe", kOther, true, kAxe, 21, true},
      {"worker with a rod", kOther, true, kRod, 21, false},
      {"worker without a cursor", kOther, true, kAxe, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dru_ItemNpcManager->Clear();
    TDru_ItemNpc& wood = Node(TDru_ItemNpc::kWood, c.owner);
    HoldTool(c.tool);
    Role->WorkZoneId = c.workNode ? kNode : 0;
    S().SetState(Tmek_HighLevelSkill::kIdle);
    SceneCtrl->ActionRunning = 0;
    SceneCtrl->ActionStartTime = 0;
    Cursor->SetKind(c.cursor);
    ClickWorldObject(wood);
    const std::vector<TStep> steps = Steps(TakeRequests());
    if (c.starts) {
      EXPECT_EQ(steps, (std::vector<TStep>{{1, TDru_ItemNpc::kWood, kNode, c.tool, 0x0506, 7}}));
      EXPECT_EQ(S().State, Tmek_HighLevelSkill::kWorking);
      EXPECT_EQ(S().WorkZone, kNode);
      EXPECT_EQ(SceneCtrl->ActionRunning, 1);
      EXPECT_EQ(SceneCtrl->ActionStartTime, GameClockMs());
    } else {
      EXPECT_TRUE(steps.empty());
      EXPECT_EQ(S().State, Tmek_HighLevelSkill::kIdle);
      EXPECT_EQ(SceneCtrl->ActionRunning, 0);
    }
    Role->WorkZoneId = 0;
  }
}

}  // namespace world_object_clicks_test
