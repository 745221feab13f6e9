// The advanced equipment repair window: the two sides' layouts, which
// grids take whose drops, the item cell's checks and the recipe copy, the
// crystal tables and hint, the crystal count, the requests of every change,
// Repair, Cancel and the money offer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/Lifetime.h"
#include "family/RepairWorld.h"
#include "testkit/RequestNotation.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/lifeskills/AdvancedRepairRules.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"
#include "support/GridDrags.h"
#include "support/ScreenInput.h"

namespace repair_window_test {

using namespace repair_test;
using W = Tmek_HighLevelSkillRepair;
using Strings = std::vector<std::string>;

class RepairWindow : public RepairWorld {
 protected:
  // The item's triple in the bag: extra 0, the damaged key.
  static std::string Triple(uint16_t item, uint8_t key = kDamagedKey) {
    return " + uint16 " + std::to_string(item) + " + uint16 0 + uint8 " + std::to_string(key);
  }
  static Strings One(const std::string& notation) { return {Request(notation)}; }
  // The owner's window with the sun sword in its cell.
  W& OwnerWithSunSword() {
    W& w = Open(false, false);
    EXPECT_TRUE(DropFromBag(w.ItemCell, kSunSword));
    TakeRequests();
    return w;
  }
};

// --- The two sides ------------------------------------------------------------------------------

TEST_F(RepairWindow, TheRepairerGetsALockedGivenGridAReadOnlyEditorAndTheWindowFocused) {
  struct Case {
    bool repairer, ownItem;
  };
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.repairer) + " " + std::to_string(c.ownItem));
    W& w = Open(c.repairer, c.ownItem);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    EXPECT_EQ(MenuHandler->FocusWidget, c.repairer ? static_cast<Tqo_GrBasic*>(&w) : w.MoneyEditor);
    EXPECT_EQ(w.MoneyButton->Enabled, !c.repairer);
    EXPECT_EQ(w.GivenGrid->Locked, c.repairer);
    EXPECT_EQ(w.MoneyEditor->Editable, !c.repairer);
    EXPECT_EQ(w.MoneyEditor->MaxLength, 8);
    EXPECT_EQ(w.CrystalGrid->Caption, "RepairNeedItems");
    EXPECT_EQ(w.GivenGrid->Caption, "GivenItems");
    EXPECT_NE(w.CrystalGrid->ScrollBar, nullptr);
    // The cell and the two grids share one kind: nothing moves among them.
    EXPECT_EQ(w.ItemCell->GridKind, w.CrystalGrid->GridKind);
    EXPECT_EQ(w.GivenGrid->GridKind, w.CrystalGrid->GridKind);
    EXPECT_NE(w.Inventory->GridKind, w.CrystalGrid->GridKind);
    EXPECT_EQ(InventoryCell(kSunSword), 0) << "the inventory shows bag 1";
    FreeGlobal(&mek_HighLevelSkillRepair);
  }
}

TEST_F(RepairWindow, OnlyTheOwnerDropsIntoTheItemCellAndOnlyANonRepairerGivesItems) {
  struct Case {
    const char* name;
    bool repairer, ownItem, cellTakes, givenTakes;
  };
  const Case cases[] = {
      {"the repairer of another's item", true, false, false, false},
      {"the repairer of the own item", true, true, true, false},
      {"the owner", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W& w = Open(c.repairer, c.ownItem);
    EXPECT_EQ(DropFromBag(w.ItemCell, kSunSword), c.cellTakes);
    EXPECT_EQ(TakeRequests(), c.cellTakes ? One("[A0 0C]" + Triple(kSunSword) + " + uint16 " +
                                                std::to_string(SunSwordRecipe))
                                          : Strings{});
    EXPECT_EQ(DropFromBag(w.GivenGrid, kPlainSword), c.givenTakes);
    EXPECT_EQ(TakeRequests(), c.givenTakes ? One("[A0 0F] + uint8 1" + Triple(kPlainSword)) : Strings{});
    // The crystal grid takes both sides' crystals (once a recipe is known).
    w.PlaceItem(kSunSword, 0, kDamagedKey);
    EXPECT_TRUE(DropFromBag(w.CrystalGrid, kSunCrystal3));
    EXPECT_EQ(TakeRequests(), One("[A0 0D]" + Triple(kSunCrystal3, kCrystalKey)));
    EXPECT_TRUE(TakeNotices().empty());
    FreeGlobal(&mek_HighLevelSkillRepair);
  }
}

// --- The item cell -------------------------------------------------------------------------------

TEST_F(RepairWindow, TheItemCellRefusesWhatCannotBeRepairedWithItsNotice) {
  struct Case {
    const char* name;
    uint16_t item;
    const char* notice;
  };
  const Case cases[] = {
      {"not of the advanced class", kPlainSword, "此物品非进阶武器防具饰品工具 无法修复"},
      {"a class code below 210000", kLowCodeSword, "此物品非进阶物品 无法修复"},
      {"no recipe", kNoRecipe, "此物品非进阶物品 无法修复"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W& w = Open(false, false);
    EXPECT_FALSE(DropFromBag(w.ItemCell, c.item));
    EXPECT_EQ(TakeNotices(), Strings{c.notice});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Items(w.ItemCell), std::vector<uint16_t>{0});
    EXPECT_GE(InventoryCell(c.item), 0) << "the item stays in the bag";
    FreeGlobal(&mek_HighLevelSkillRepair);
  }
}

TEST_F(RepairWindow, AnUndamagedItemIsRefusedAndClearsTheRecipeSoTheHintGoes) {
  Role->Bags[1].Slots[0].Key = kWholeKey;  // the sun sword, whole
  W& w = Open(false, false);
  w.CopyRecipeOf(kIceRing);
  ASSERT_FALSE(w.CrystalHintText().empty());
  EXPECT_FALSE(DropFromBag(w.ItemCell, kSunSword));
  EXPECT_EQ(TakeNotices(), Strings{"此物品尚未损害 无法修复"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.Recipe.ClassCode(), 0);
  EXPECT_EQ(w.Recipe.Product(), 0);
  EXPECT_EQ(w.CrystalHintText(), "");
  // A damaged piece of the same item is taken.
  EXPECT_TRUE(w.DropItemToRepair(kSunSword, 0, kDamagedKey));
  EXPECT_EQ(TakeRequests(), One("[A0 0C]" + Triple(kSunSword) + " + uint16 " + std::to_string(SunSwordRecipe)));
}

TEST_F(RepairWindow, AnItemWithoutARecipeAfterAnotherWasExaminedKeepsNoOldRecipe) {
  W& w = Open(false, false);
  EXPECT_FALSE(w.DropItemToRepair(kSunSword, 0, kWholeKey));  // examined, undamaged
  TakeNotices();
  w.CopyRecipeOf(kSunSword);  // as after a reply placed it
  EXPECT_FALSE(DropFromBag(w.ItemCell, kNoRecipe));
  EXPECT_EQ(TakeNotices(), Strings{"此物品非进阶物品 无法修复"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.Recipe.Product(), 0);
  EXPECT_EQ(w.CrystalHintText(), "");
}

TEST_F(RepairWindow, ARangeOfTheRecipeGroupsUsesTheRecipeOfItsFirstId) {
  W& w = Open(false, false);
  EXPECT_TRUE(DropFromBag(w.ItemCell, kIceArmour));
  EXPECT_EQ(TakeRequests(), One("[A0 0C]" + Triple(kIceArmour) + " + uint16 " + std::to_string(IceArmourRecipe)));
  EXPECT_EQ(w.Recipe.Product(), 34481);
  EXPECT_EQ(advanced_repair::RecipeProductOf(34485), 34481);
  EXPECT_EQ(advanced_repair::RecipeProductOf(34881), 34881);
  EXPECT_EQ(advanced_repair::RecipeProductOf(34888), 34881);
  EXPECT_EQ(advanced_repair::RecipeProductOf(34489), 34489) << "the ninth id of a range is its own";
  EXPECT_EQ(advanced_repair::RecipeProductOf(34901), 34901) << "a 22nd range does not exist";
  EXPECT_EQ(advanced_repair::RecipeProductOf(34480), 34480);
}

// --- Crystals ------------------------------------------------------------------------------------

TEST_F(RepairWindow, EachRecipeTakesItsCrystalAndNamesItInTheHint) {
  struct Case {
    uint16_t item;
    std::vector<uint16_t> fits, refused;
    std::string hint;
  };
  const Case cases[] = {
      {kSunSword, {61003}, {61001, 61013, 16307}, "每一颗修复晶能修复1成 修复此物品需日系3级修复晶"},
      {kMoonRobe, {61012}, {61002, 61022}, "每一颗修复晶能修复1成 修复此物品需月系2级修复晶"},
      {kStarRobe, {61025}, {61005, 61015}, "每一颗修复晶能修复1成 修复此物品需星系5级修复晶"},
      {kIceRing, {16318}, {16317, 61001}, "每一颗修复晶能修复2% 修复此物品需星系饰品修复晶"},
      {kIceArmour, {16313}, {16314}, "每一颗修复晶能修复2% 修复此物品需日冰防具修复晶"},
      // Outside the tables every crystal fits.
      {kGradelessSun, {61001, 16307}, {}, "每一颗修复晶能修复1成 修复此物品需日系0级修复晶"},
      {kIceOther, {61001, 16307}, {}, ""},
      {kLowCodeSword, {61001}, {}, ""},
  };
  W& w = Open(false, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    w.CopyRecipeOf(c.item);
    for (uint16_t crystal : c.fits) EXPECT_TRUE(w.CrystalFits(crystal)) << crystal;
    for (uint16_t crystal : c.refused) EXPECT_FALSE(w.CrystalFits(crystal)) << crystal;
    EXPECT_EQ(w.CrystalHintText(), c.hint);
  }
  // The twelve ice crystals by product.
  const std::pair<uint16_t, uint16_t> ice[] = {{34110, 16307}, {34230, 16308}, {34290, 16309}, {34381, 16310},
                                               {34462, 16311}, {34363, 16312}, {34848, 16313}, {34868, 16314},
                                               {34888, 16315}, {34668, 16316}, {34628, 16317}, {34702, 16318}};
  for (auto [product, crystal] : ice)
    EXPECT_EQ(advanced_repair::kFirstIceCrystal + advanced_repair::IceCrystalIndexOf(product), crystal) << product;
  EXPECT_EQ(advanced_repair::IceCrystalIndexOf(34111), -1);
  EXPECT_EQ(advanced_repair::IceCrystalIndexOf(34364), -1);
}

TEST_F(RepairWindow, ACrystalWaitsForTheItemAndMustFit) {
  W& w = Open(true, false);
  EXPECT_FALSE(DropFromBag(w.CrystalGrid, kSunCrystal3));
  EXPECT_EQ(TakeNotices(), Strings{"尚未放入所要修的物品"});
  w.PlaceItem(kSunSword, 0, kDamagedKey);
  EXPECT_EQ(Items(w.ItemCell), std::vector<uint16_t>{kSunSword});
  EXPECT_FALSE(DropFromBag(w.CrystalGrid, kSunCrystal1));
  EXPECT_EQ(TakeNotices(), Strings{"修复所需物品不符"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(Items(w.CrystalGrid).empty());
}

TEST_F(RepairWindow, AThirteenthCrystalEntryIsTakenAndTheNextRefused) {
  W& w = OwnerWithSunSword();
  for (int i = 0; i < 13; ++i) {
    ASSERT_TRUE(DropFromBag(w.CrystalGrid, kSunCrystal3)) << i;
    EXPECT_EQ(TakeRequests(), One("[A0 0D]" + Triple(kSunCrystal3, static_cast<uint8_t>(kCrystalKey + i))));
  }
  EXPECT_EQ(w.CrystalGrid->Tab(1)->size(), 13u);
  EXPECT_FALSE(DropFromBag(w.CrystalGrid, kSunCrystal3));
  EXPECT_EQ(TakeNotices(), Strings{"修复晶已经足够"});
  EXPECT_TRUE(TakeRequests().empty());
  // An emptied entry still counts: taking one back does not make room.
  ASSERT_TRUE(DropBack(w.CrystalGrid, kSunCrystal3));
  EXPECT_EQ(TakeRequests(), One("[A0 0E]" + Triple(kSunCrystal3, kCrystalKey)));
  EXPECT_FALSE(DropFromBag(w.CrystalGrid, kSunCrystal3));
  EXPECT_EQ(TakeNotices(), Strings{"修复晶已经足够"});
}

TEST_F(RepairWindow, TakingBackAndPushingOutSendTheRemovals) {
  W& w = OwnerWithSunSword();
  ASSERT_TRUE(DropFromBag(w.CrystalGrid, kSunCrystal3));
  ASSERT_TRUE(DropFromBag(w.GivenGrid, kPlainSword));
  TakeRequests();
  EXPECT_TRUE(DropBack(w.GivenGrid, kPlainSword));
  EXPECT_EQ(TakeRequests(), One("[A0 0F] + uint8 2" + Triple(kPlainSword)));
  EXPECT_TRUE(DropBack(w.CrystalGrid, kSunCrystal3));
  EXPECT_EQ(TakeRequests(), One("[A0 0E]" + Triple(kSunCrystal3, kCrystalKey)));
  EXPECT_GE(InventoryCell(kPlainSword), 0);

  // A crystal dropped onto an occupied crystal cell pushes that one out.
  ASSERT_TRUE(DropFromBag(w.CrystalGrid, kSunCrystal3));
  TakeRequests();
  const int32_t from = InventoryCell(kSunCrystal3);
  ASSERT_GE(from, 0);
  EXPECT_TRUE(testing_support::DragCell(*w.Inventory, 0, from, *w.CrystalGrid, 0));
  const Strings sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Request("[A0 0E]" + Triple(kSunCrystal3, kCrystalKey)));
  // The same for a given item.
  ASSERT_TRUE(DropFromBag(w.GivenGrid, kPlainSword));
  TakeRequests();
  EXPECT_TRUE(testing_support::DragCell(*w.Inventory, 0, InventoryCell(kIceRing), *w.GivenGrid, 0));
  EXPECT_EQ(TakeRequests(), (Strings{Request("[A0 0F] + uint8 1" + Triple(kIceRing)),
                                     Request("[A0 0F] + uint8 2" + Triple(kPlainSword))}));
}

// --- The server's replies on the window -------------------------------------------------------

TEST_F(RepairWindow, RepliesFillTheGridsAndTheMoneyOnTheOtherSide) {
  W& w = Open(true, false);
  w.PlaceItem(kIceRing, 0, kDamagedKey);
  EXPECT_EQ(Items(w.ItemCell), std::vector<uint16_t>{kIceRing});
  EXPECT_EQ(w.Recipe.Product(), 34701);
  w.PlaceItem(kSunSword, 0, kDamagedKey);
  EXPECT_EQ(Items(w.ItemCell), std::vector<uint16_t>{kSunSword}) << "one cell, replaced";
  w.AddCrystal(kSunCrystal3, 0, 7);
  w.AddCrystal(kSunCrystal3, 0, 7);
  w.AddCrystal(kSunCrystal3, 0, 8);
  EXPECT_EQ(Items(w.CrystalGrid), (std::vector<uint16_t>{kSunCrystal3, kSunCrystal3})) << "one entry per triple";
  w.RemoveCrystal(kSunCrystal3, 0, 7);
  EXPECT_EQ(Items(w.CrystalGrid), (std::vector<uint16_t>{0, kSunCrystal3}));
  w.ChangeGivenItem(1, kPlainSword, 3, 4);
  w.ChangeGivenItem(9, kIceRing, 3, 4);
  EXPECT_EQ(Items(w.GivenGrid), std::vector<uint16_t>{kPlainSword});
  w.ChangeGivenItem(2, kPlainSword, 3, 4);
  EXPECT_EQ(Items(w.GivenGrid), std::vector<uint16_t>{0});
  w.ShowMoney(4294967295u);
  EXPECT_EQ(w.MoneyEditor->Text, "4294967295");
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Repair, Cancel and the money ----------------------------------------------------------

TEST_F(RepairWindow, RepairNeedsAnItem) {
  W& w = Open(false, false);
  w.ConfirmRepair();
  EXPECT_EQ(TakeNotices(), Strings{"你尚未放入要修复的物品"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(mek_HighLevelSkillRepair, &w);
}

TEST_F(RepairWindow, ASkillTestedToolOnTheOwnItemNeedsTheSkillLevel) {
  struct Case {
    const char* name;
    bool workFlag, ownItem;
    uint16_t level;
    bool agrees;
  };
  const Case cases[] = {
      {"tested, own item, below", true, true, kSunLevel - 1, false},
      {"tested, own item, at the level", true, true, kSunLevel, true},
      {"not tested", false, true, 0, true},
      {"tested, another's item", true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(true, c.ownItem);
    Window().PlaceItem(kSunSword, 0, kDamagedKey);
    CommandForm->WorkFlag = c.workFlag ? 1 : 0;
    Role->SecondLifeSkills[7].Level = c.level;  // sword casting
    Window().ConfirmRepair();
    if (c.agrees) {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(TakeRequests(), One("[A0 11] + uint8 1"));
      EXPECT_EQ(mek_HighLevelSkillRepair, nullptr);
      EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
      EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1) << "the flags wait for the server's end";
    } else {
      EXPECT_EQ(TakeNotices(), Strings{"技能等级不足.."});
      EXPECT_TRUE(TakeRequests().empty());
      ASSERT_NE(mek_HighLevelSkillRepair, nullptr);
      FreeGlobal(&mek_HighLevelSkillRepair);
    }
    MenuHandler->ProcessDeferred();
  }
}

TEST_F(RepairWindow, TheSkillEntryFollowsTheProduct) {
  W& w = Open(true, true);
  struct Case {
    uint16_t item;
    size_t entry;
    uint16_t required;
  };
  for (const Case c : {Case{kSunSword, 7, kSunLevel}, Case{kIceRing, 1, kIceLevel}, Case{kIceArmour, 3, 10}}) {
    SCOPED_TRACE(c.item);
    w.CopyRecipeOf(c.item);
    Role->SecondLifeSkills = {};
    for (size_t other = 0; other < Role->SecondLifeSkills.size(); ++other)
      if (other != c.entry) Role->SecondLifeSkills[other].Level = 100;
    EXPECT_FALSE(w.RepairLevelEnough());
    Role->SecondLifeSkills[c.entry].Level = c.required;
    EXPECT_TRUE(w.RepairLevelEnough());
  }
  w.CopyRecipeOf(kIceOther);
  for (TCraftSkill& s : Role->SecondLifeSkills) s.Level = 100;
  EXPECT_FALSE(w.RepairLevelEnough()) << "no entry repairs it";
}

TEST_F(RepairWindow, CancelClosesSendsTheCancelAndClearsTheFlags) {
  for (int closeBox = 0; closeBox < 2; ++closeBox) {
    W& w = Open(true, true);
    CommandForm->WorkFlag = 1;
    testing_support::ClickCentreOf(closeBox ? static_cast<const Tqo_GrBasic&>(*w.CloseBox) : *w.CancelButton);
    EXPECT_EQ(mek_HighLevelSkillRepair, nullptr);
    EXPECT_FALSE(MenuHandler->HasWindow(&w));
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(TakeRequests(), One("[A0 11] + uint8 2"));
    EXPECT_EQ(CommandForm->WorkFlag, 0);
    EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 0);
    EXPECT_EQ(mek_HighLevelSkill->RepairsOwnItem, 0);
    MenuHandler->ProcessDeferred();
  }
}

TEST_F(RepairWindow, TheMoneyOfferIsAWholeNumberTheOwnMoneyReaches) {
  struct Case {
    const char* text;
    const char* sent;  // nullptr: nothing
    const char* notice;
    const char* textAfter;
  };
  const Case cases[] = {
      {"0", "[A0 10] + uint32 0", nullptr, "0"},
      {"1000", "[A0 10] + uint32 1000", nullptr, "1000"},
      {"1001", nullptr, "你身上钱不够", "0"},
      {"99999999", nullptr, "你身上钱不够", "0"},
      {"", nullptr, nullptr, ""},
      {"7a", nullptr, nullptr, "7a"},
      {"-5", nullptr, nullptr, "-5"},
      {"123456789", nullptr, nullptr, "123456789"},
  };
  W& w = Open(false, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    w.MoneyEditor->SetText(c.text);
    w.SendMoneyOffer();
    EXPECT_EQ(TakeRequests(), c.sent ? One(c.sent) : Strings{});
    EXPECT_EQ(TakeNotices(), c.notice ? Strings{c.notice} : Strings{});
    EXPECT_EQ(w.MoneyEditor->Text, c.textAfter);
  }
  // The own money is compared unsigned.
  Role->Money = 3000000000u;
  w.MoneyEditor->SetText("99999999");
  w.SendMoneyOffer();
  EXPECT_EQ(TakeRequests(), One("[A0 10] + uint32 99999999"));
}

}  // namespace repair_window_test

namespace repair_window_test {

// The recipe file's records keep the fields the repair reads.
TEST_F(RepairWindow, TheRecipeFileGivesEachRecipeItsGradeClassCodeAndLevel) {
  std::string file;
  for (const auto& [product, grade, code, level] :
       {std::tuple<uint16_t, uint8_t, int32_t, uint16_t>{34101, 3, 215001, 40}, {34701, 0, -7, 65535}}) {
    std::string record(kRecipeRecordSize, '\0');
    record[0] = static_cast<char>(product & 0xFF);
    record[1] = static_cast<char>(product >> 8);
    record[TRecipe::kGradeOffset] = static_cast<char>(grade);
    for (int i = 0; i < 4; ++i)
      record[TRecipe::kClassOffset + i] = static_cast<char>((static_cast<uint32_t>(code) >> (8 * i)) & 0xFF);
    record[TRecipe::kFirstLevelOffset] = static_cast<char>(level & 0xFF);
    record[TRecipe::kFirstLevelOffset + 1] = static_cast<char>(level >> 8);
    file += record;
  }
  file += std::string(20, '\x7F');  // a tail shorter than a record
  data_.Write("Dat\\Cmpnent.Dat", file);
  FreeGlobal(&CraftRecipeTable);
  TZil_ComPos& table = CraftRecipes();
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.RecipeOf(34701), 2);
  const TRecipe* sword = table.Recipe(1);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->Product(), 34101);
  EXPECT_EQ(sword->Grade(), 3);
  EXPECT_EQ(sword->ClassCode(), 215001);
  EXPECT_EQ(sword->FirstLevel(), 40);
  EXPECT_EQ(table.Recipe(2)->ClassCode(), -7);
  EXPECT_EQ(table.Recipe(2)->FirstLevel(), 65535);
  EXPECT_EQ(table.Recipe(0), nullptr);
  EXPECT_EQ(table.Recipe(3), nullptr);
}

}  // namespace repair_window_test

namespace repair_window_test {

// The hint is drawn at (170, 46) of the window while the recipe asks a
// crystal of a table, and not once the copy is cleared.
TEST_F(RepairWindow, TheHintIsDrawnWhileTheRecipeNamesACrystal) {
  W& w = Open(false, false);
  constexpr int32_t kHintLeft = W::kLeft + W::kHintX, kHintTop = W::kTop + W::kHintY;
  Frame();
  EXPECT_EQ(LitPixels(kHintLeft, kHintTop, W::kHintWrap, 60), 0);
  w.CopyRecipeOf(kSunSword);
  Frame();
  EXPECT_GT(LitPixels(kHintLeft, kHintTop, W::kHintWrap, 60), 0);
  w.ClearRecipe();
  Frame();
  EXPECT_EQ(LitPixels(kHintLeft, kHintTop, W::kHintWrap, 60), 0);
}

}  // namespace repair_window_test
