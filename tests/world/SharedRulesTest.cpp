// The routines several windows share: the shortcut pages' first-free add and
// re-pick, the hidden craft products, the shuffled numbers, the
// weapon-attribute lines and the scene-change reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "session/AttributeWeapons.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "support/BagWorld.h"
#include "ui/Tqo_Cursor.h"
#include "world/crafting/HiddenCraftProducts.h"
#include "world/SceneInteractions.h"
#include "world/role/ShortcutPages.h"
#include "world/rewards/ShuffledNumberText.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"

namespace shared_rules_test {

class SharedRules : public bag_test::BagWorld {
 protected:
  SharedRules() {
    if (!ProgramSettings) CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
    GameSet->ShortcutSlots.fill(0);
    ControlBarHooks.LoadShortcutPage.Set([this] { ++reloads; });
  }
  ~SharedRules() override {
    ControlBarHooks.LoadShortcutPage.Clear();
    SceneResetHooks.Clear();
  }
  uint8_t* Slot(int page, int slot) {
    return GameSet->ShortcutSlots.data() + ((page - 1) * 8 + slot) * TShortcut::kBytes;
  }
  uint16_t IdAt(int page, int slot) { return static_cast<uint16_t>(Slot(page, slot)[0] | Slot(page, slot)[1] << 8); }
  void Put(int page, int slot, uint16_t id) {
    uint8_t* b = Slot(page, slot);
    std::fill(b, b + TShortcut::kBytes, uint8_t{7});
    b[0] = static_cast<uint8_t>(id);
    b[1] = static_cast<uint8_t>(id >> 8);
  }
  void FillAll() {
    for (int p = 1; p <= 50; ++p)
      for (int s = 0; s < 8; ++s) Put(p, s, 100);
  }
  int reloads = 0;
};

// --- Shortcut pages -----------------------------------------------------------------------------

TEST_F(SharedRules, AddingTakesTheFirstEmptySlotInPageAndSlotOrder) {
  for (int s = 0; s < 8; ++s) Put(1, s, 100);
  Put(2, 0, 100);
  Put(2, 2, 100);
  AddToFirstFreeShortcut(501, -3, 9);
  EXPECT_EQ(IdAt(2, 1), 501);
  const uint8_t* b = Slot(2, 1);
  EXPECT_EQ(b[2] | b[3] << 8, 0xFFFD);
  EXPECT_EQ(b[4], 9);
  EXPECT_EQ(IdAt(2, 3), 0);
  EXPECT_EQ(reloads, 1);
}

TEST_F(SharedRules, AddingWithEverySlotUsedChangesAndReloadsNothing) {
  FillAll();
  const auto before = GameSet->ShortcutSlots;
  AddToFirstFreeShortcut(501, 0, 1);
  EXPECT_EQ(GameSet->ShortcutSlots, before);
  EXPECT_EQ(reloads, 0);
}

TEST_F(SharedRules, RepickingLeavesEmptyPagesAlone) {
  RepickShortcutItems();
  EXPECT_EQ(GameSet->ShortcutSlots, decltype(GameSet->ShortcutSlots){});
}

// --- Crafting filter, shuffled numbers, weapon attributes -------------------------------------

TEST_F(SharedRules, TheHiddenCraftProducts) {
  const struct {
    int32_t item;
    bool ordinary, special;
  } cases[] = {{41100, true, true},  {11186, true, true},  {63600, false, false}, {11179, true, true},
               {11180, true, false}, {15906, true, false}, {63601, true, true},   {12001, false, false}};
  for (const auto& c : cases) {
    ProgramSettings->SpecialServer = 0;
    EXPECT_EQ(IsHiddenCraftProduct(c.item), c.ordinary) << c.item;
    ProgramSettings->SpecialServer = 1;
    EXPECT_EQ(IsHiddenCraftProduct(c.item), c.special) << c.item << " special";
  }
  ProgramSettings->SpecialServer = 0;
}

TEST_F(SharedRules, TheShuffledNumbers) {
  EXPECT_EQ(ShuffledNumberText(0, 1), "");
  EXPECT_EQ(ShuffledNumberText(0, 0), "");
  SeedProgramRandom(12345);
  SetProgramRandomHook(nullptr);
  const std::string text = ShuffledNumberText(22, 1);
  ASSERT_EQ(text.size(), 44u);
  const std::vector<int32_t> numbers = ShuffledNumbers(text);
  EXPECT_EQ(std::set<int32_t>(numbers.begin(), numbers.end()).size(), 22u);
  EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), 1);
  EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 22);
  // Each draw takes one of the remaining: always the first gives 1..n in order.
  SetProgramRandomHook([](int32_t) { return 0; });
  EXPECT_EQ(ShuffledNumberText(5, 0), "12345");
  EXPECT_EQ(ShuffledNumberText(3, 1), " 1 2 3");
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  EXPECT_EQ(ShuffledNumberText(11, 0), "1110987654321");
}

TEST_F(SharedRules, TheWeaponAttributeLinesOfBothTables) {
  TGameSession::TAncientWeapon& a = Session->AncientWeapons[40];
  a.Attribute1Kind = 2, a.Attribute1Level = 5, a.Attribute2Kind = 12, a.Attribute2Level = 8;
  EXPECT_EQ(WeaponAttributeText(40, 1), "属性:隐 +5");
  EXPECT_EQ(WeaponAttributeText(40, 2), "属性:回 +8");
  a.Attribute1Kind = 0;
  EXPECT_EQ(WeaponAttributeText(40, 1), "尚未设定武器属性");
  EXPECT_EQ(WeaponAttributeText(41, 1), "尚未设定武器属性");
  TGameSession::TRaisedWeapon& s = Session->RaisedWeapons[1];
  s.Attribute2Kind = 17, s.Attribute2Level = 3;
  EXPECT_EQ(SpecialWeaponAttributeText(1, 2), "属性:反 +3");
  EXPECT_EQ(SpecialWeaponAttributeText(0, 2), "尚未设定武器属性");
}

// --- The scene-change reset ---------------------------------------------------------------------

class SceneReset : public SharedRules {
 protected:
  SceneReset() {
    CreateGlobal(StageLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    auto count = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    SceneResetHooks.CloseDrillWindow.Set(count("drill"));
    SceneResetHooks.CloseFurnace.Set(count("furnace"));
    SceneResetHooks.CloseStallWindows.Set(count("stalls"));
    SceneResetHooks.HideEventWindows.Set(count("hide"));
    SceneResetHooks.CancelCursorAction.Set(count("cancel"));
    SceneResetHooks.AuctionOpen.Set([this] { return auctionOpen; });
    SceneResetHooks.CloseAuction.Set(count("auction"));
    TakeQueued();
  }
  std::vector<std::string> calls;
  bool auctionOpen = false;
};

TEST_F(SceneReset, WithNothingPendingItClosesTheWindowsAndSendsTheSceneLeave) {
  ResetSceneInteractions();
  EXPECT_EQ(calls, (std::vector<std::string>{"drill", "furnace", "stalls", "hide"}));
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\xA0\x19"));
  EXPECT_FALSE(Session->AuctionLeaving);
}

TEST_F(SceneReset, TheFirstPendingActionIsCancelledWithItsMessageAndTheCursorReset) {
  Cursor->PendingAction1 = true;
  Cursor->PendingTarget = 77;
  Cursor->SetKind(20);
  ResetSceneInteractions();
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x98\x06"));
  EXPECT_EQ(sent[1].substr(0, 2), std::string("\xA0\x19"));
  EXPECT_FALSE(Cursor->PendingAction1);
  EXPECT_EQ(Cursor->PendingTarget, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "cancel"), 0);
}

TEST_F(SceneReset, TheSecondPendingActionGoesToTheCommandPanel) {
  Cursor->PendingAction2 = true;
  ResetSceneInteractions();
  EXPECT_EQ(calls, (std::vector<std::string>{"drill", "cancel", "furnace", "stalls", "hide"}));
}

TEST_F(SceneReset, AnOpenAuctionIsLeftWithTheFlagSet) {
  auctionOpen = true;
  ResetSceneInteractions();
  EXPECT_EQ(calls.back(), "auction");
  EXPECT_TRUE(Session->AuctionLeaving);
}

TEST_F(SceneReset, TheMartialArtEffectEndsOnItsSavedRow) {
  Tqo_Man& own = Own();
  own.SetY(300);
  own.SetKongFuEffect(true);
  EXPECT_EQ(Role->KongFuEffectShown, 1);
  own.SetY(340);
  Role->SceneStateByte = 4;
  ResetSceneInteractions();
  EXPECT_EQ(own.KongFuEffectState, 0);
  EXPECT_EQ(own.Y(), 300);
  EXPECT_TRUE(own.Changed);
  EXPECT_EQ(Role->KongFuEffectShown, 0);
  EXPECT_EQ(Role->SceneStateByte, 0);
}

TEST_F(SceneReset, TheAdvancedPracticeStopsInModes0And2AndGoesOnInMode1) {
  const struct {
    uint8_t mode;
    bool stops;
  } cases[] = {{0, true}, {2, true}, {1, false}};
  for (const auto& c : cases) {
    mek_HighLevelSkill->Step = c.mode;
    mek_HighLevelSkill->WorkStart = 1234;
    ResetSceneInteractions();
    EXPECT_EQ(mek_HighLevelSkill->WorkStart, c.stops ? 0u : 1234u) << int{c.mode};
    EXPECT_EQ(mek_HighLevelSkill->Step, c.stops ? 0 : c.mode) << int{c.mode};
  }
}

TEST_F(SceneReset, TheWarModeScenesAreTheTeamWarMaps) {
  for (int32_t map : {17011, 17050, 17090}) EXPECT_TRUE(IsResetSceneMap(map)) << map;
  for (int32_t map : {17010, 17091, 17001, 1300}) EXPECT_FALSE(IsResetSceneMap(map)) << map;
}

}  // namespace shared_rules_test
