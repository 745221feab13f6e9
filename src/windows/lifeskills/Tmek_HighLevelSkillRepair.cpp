#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/lifeskills/AdvancedRepairRules.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

Tmek_HighLevelSkillRepair* mek_HighLevelSkillRepair = nullptr;

namespace high_level_repair {

using W = Tmek_HighLevelSkillRepair;

constexpr const char* kItemCellCaption = "RepairItem";
constexpr const char* kCrystalCaption = "RepairNeedItems";
constexpr const char* kGivenCaption = "GivenItems";
constexpr uint8_t kAdvancedItemClass = 11;
constexpr int32_t kCrystalRows = 4, kCrystalColumns = 3, kGivenRows = 4, kGivenColumns = 2;
// The crystal grid's scroll bar lies on the "itmscrl" strip at the grid's
// right (window x 484): arrows and thumb of 16 x 16.
constexpr int32_t kCrystalBarX = 124, kCrystalBarWidth = 16, kCrystalBarHeight = 168, kCrystalArrow = 16;
constexpr TBounds kDecorations[] = {{154, 30, 0, 0}, {484, 30, 0, 0}};

const TTextStyle kMoneyStyle = {.MaxBytes = static_cast<int32_t>(W::kMoneyDigits), .TextColour = 0xFFE0,
                                .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"pad015"}, .Bounds = {290, 280, 76, 30},
     .Slot = ChildSlot<&W::RepairButton>, .Event = Call<&W::ConfirmRepair>},
    {.Kind = TChildKind::Button, .Picture = {"pad016"}, .Bounds = {290, 355, 76, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::CancelRepair>},
    {.Kind = TChildKind::Button, .Picture = {"seaf46"}, .Bounds = {513, 407, 35, 17},
     .Slot = ChildSlot<&W::MoneyButton>, .Event = Call<&W::SendMoneyOffer>},
    {.Kind = TChildKind::Button, .Picture = {"cls002"}, .Bounds = {543, 10, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CancelRepair>},
    {.Picture = {"market03"}, .Bounds = {24, 248, 232, 168}, .Slot = ChildSlot<&W::Inventory>,
     .Create = NewChild<TDru_Grid>},
    {.Picture = {"itmcell"}, .Bounds = {58, 85, 44, 44}, .Caption = kItemCellCaption, .Slot = ChildSlot<&W::ItemCell>,
     .Create = NewChild<TDru_Grid>},
    {.Picture = {"advskl03"}, .Bounds = {360, 30, 126, 168}, .Caption = kCrystalCaption,
     .Slot = ChildSlot<&W::CrystalGrid>, .Create = NewChild<TDru_Grid>},
    {.Picture = {"advskl02"}, .Bounds = {410, 236, 84, 162}, .Caption = kGivenCaption, .Slot = ChildSlot<&W::GivenGrid>,
     .Create = NewChild<TDru_Grid>},
    {.Kind = TChildKind::Editor, .Picture = {"seaf18"}, .Bounds = {412, 405, 102, 23},
     .Slot = ChildSlot<&W::MoneyEditor>, .Style = &kMoneyStyle},
};

bool IsRepairer() { return mek_HighLevelSkill && mek_HighLevelSkill->IsRepairer != 0; }

bool HasOccupiedCell(TDru_Grid* grid) {
  const std::vector<TDru_GridCell>* cells = grid ? grid->Tab(1) : nullptr;
  return cells && std::any_of(cells->begin(), cells->end(), [](const TDru_GridCell& c) { return c.Occupied != 0; });
}

// A whole number of 1..8 digits.
bool IsMoneyText(const std::string& text) {
  return !text.empty() && text.size() <= W::kMoneyDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace high_level_repair

Tmek_HighLevelSkillRepair::Tmek_HighLevelSkillRepair() {
  using namespace high_level_repair;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackgroundPicture = UiPicture("lote06");
  DecorationPictures = {UiPicture("advskl04"), UiPicture("itmscrl")};
  BuildChildren(this, kChildren);
  CraftRecipes();
  SetUpGrids();
  if (!IsRepairer()) return;
  if (MoneyButton) MoneyButton->SetEnabled(false);
  if (GivenGrid) GivenGrid->Locked = true;
  if (MoneyEditor) MoneyEditor->Editable = false;
}

void Tmek_HighLevelSkillRepair::SetUpGrids() {
  using namespace high_level_repair;
  if (Inventory) {
    Inventory->Setup(0, 0, 0, 0);
    FillInventory();
    Inventory->OnDrop = [](const TDru_GridCell& item, const std::string& source, int32_t, bool) {
      return TakeBack(item, source);
    };
  }
  if (ItemCell) {
    ItemCell->Setup(1, 1, kRepairGridKind, 1);
    ItemCell->ResetTab(1, 1);
    ItemCell->NoPickUp = true;
    ItemCell->OnAccept = [](uint16_t, int32_t) { return IsOwner(); };
    ItemCell->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return DropItemToRepair(item.ItemId, item.Extra, item.Key);
    };
  }
  if (CrystalGrid) {
    CrystalGrid->Setup(kCrystalRows, kCrystalColumns, kRepairGridKind, 1);
    CrystalGrid->AttachScrollBar({kCrystalBarX, 0, kCrystalBarWidth, kCrystalBarHeight},
                                 {kCrystalBarX, 0, kCrystalBarWidth, kCrystalArrow},
                                 {kCrystalBarX, kCrystalBarHeight - kCrystalArrow, kCrystalBarWidth, kCrystalArrow},
                                 {kCrystalBarX, kCrystalArrow, kCrystalBarWidth, kCrystalArrow}, kCrystalRows,
                                 kCrystalBarHeight - 3 * kCrystalArrow);
    if (TDru_ScrollBar* bar = CrystalGrid->ScrollBar) {
      bar->SetUpPicture("scr001");
      bar->SetDownPicture("scr002");
      bar->SetThumbPicture("scr003");
    }
    CrystalGrid->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return DropCrystal(item.ItemId, item.Extra, item.Key);
    };
    CrystalGrid->OnDisplaced = [](const TDru_GridCell& pushed, const std::string&, int32_t, bool) {
      if (MsgSender) MsgSender->SendRepairCrystalRemove(pushed.ItemId, pushed.Extra, pushed.Key);
      return true;
    };
  }
  if (GivenGrid) {
    GivenGrid->Setup(kGivenRows, kGivenColumns, kRepairGridKind, 1);
    GivenGrid->OnAccept = [](uint16_t, int32_t) { return !IsRepairer(); };
    GivenGrid->OnDrop = [](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      if (MsgSender) MsgSender->SendRepairGivenItem(kGivenAdded, item.ItemId, item.Extra, item.Key);
      return true;
    };
    GivenGrid->OnDisplaced = [](const TDru_GridCell& pushed, const std::string&, int32_t, bool) {
      if (MsgSender) MsgSender->SendRepairGivenItem(kGivenRemoved, pushed.ItemId, pushed.Extra, pushed.Key);
      return true;
    };
  }
}

void Tmek_HighLevelSkillRepair::FillInventory() {
  if (!Inventory || !Role) return;
  for (int32_t bag = 1; bag <= TDru_Grid::kBagTabs; ++bag) {
    const Tqo_Role::TBag& held = Role->Bags[static_cast<size_t>(bag)];
    const int32_t slots = std::clamp(held.Length, 0, Tqo_Role::kBagSlots);
    Inventory->ResetTab(bag, slots);
    std::vector<TDru_GridCell>& cells = *Inventory->Tab(bag);
    for (int32_t i = 0; i < slots; ++i) {
      const TBagSlot& slot = held.Slots[static_cast<size_t>(i)];
      if (slot.ItemId == 0) continue;
      cells[static_cast<size_t>(i)] = {slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State, 1, 1,
                                       Inventory->GridKind};
    }
  }
  Inventory->SelectTab(0);
}

bool Tmek_HighLevelSkillRepair::TakeBack(const TDru_GridCell& item, const std::string& source) {
  using namespace high_level_repair;
  if (!MsgSender) return true;
  if (source == kCrystalCaption) MsgSender->SendRepairCrystalRemove(item.ItemId, item.Extra, item.Key);
  else if (source == kGivenCaption) MsgSender->SendRepairGivenItem(kGivenRemoved, item.ItemId, item.Extra, item.Key);
  return true;
}

bool Tmek_HighLevelSkillRepair::IsOwner() {
  return !mek_HighLevelSkill || mek_HighLevelSkill->IsRepairer == 0 || mek_HighLevelSkill->RepairsOwnItem != 0;
}

void Tmek_HighLevelSkillRepair::ShowRepair() {
  using namespace high_level_repair;
  if (!MenuHandler) return SetVisible(true);
  if (IsRepairer() || !MoneyEditor) MenuHandler->SetFocus(this);
  else MenuHandler->SetFocus(MoneyEditor);
  MenuHandler->SetModal(true, this);
}

// Runs inside the window's own buttons' handlers as well as the server's
// replies: the window leaves the manager at once and is freed afterwards.
void Tmek_HighLevelSkillRepair::Close() {
  WithdrawWindow(this);
  if (mek_HighLevelSkillRepair == this) FreeGlobalLater(mek_HighLevelSkillRepair);
}

void Tmek_HighLevelSkillRepair::CancelRepair() {
  if (CommandForm) CommandForm->WorkFlag = 0;
  Close();
  if (MsgSender) MsgSender->SendRepairAnswer(kCancel);
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->IsRepairer = 0;
    mek_HighLevelSkill->RepairsOwnItem = 0;
  }
}

void Tmek_HighLevelSkillRepair::ConfirmRepair() {
  using namespace high_level_repair;
  if (!HasOccupiedCell(ItemCell)) return Notice("你尚未放入要修复的物品");
  const bool skillTested = CommandForm && CommandForm->WorkFlag != 0;
  const bool ownItem = mek_HighLevelSkill && mek_HighLevelSkill->RepairsOwnItem != 0;
  if (skillTested && ownItem && !RepairLevelEnough()) return Notice("技能等级不足..");
  if (MsgSender) MsgSender->SendRepairAnswer(kAgree);
  Close();
}

void Tmek_HighLevelSkillRepair::SendMoneyOffer() {
  using namespace high_level_repair;
  if (!MoneyEditor || !IsMoneyText(MoneyEditor->Text)) return;
  const uint32_t amount = static_cast<uint32_t>(std::stoul(MoneyEditor->Text));
  const uint32_t own = Role ? Role->Money : 0;
  if (own >= amount) {
    if (MsgSender) MsgSender->SendRepairMoney(amount);
    return;
  }
  Notice("你身上钱不够");
  MoneyEditor->SetText("0");
}

int32_t Tmek_HighLevelSkillRepair::CopyRecipeOf(uint16_t item) {
  ClearRecipe();
  const int32_t number = CraftRecipes().RecipeOf(advanced_repair::RecipeProductOf(item));
  if (const TRecipe* recipe = CraftRecipes().Recipe(number)) Recipe = *recipe;
  return number;
}

bool Tmek_HighLevelSkillRepair::DropItemToRepair(uint16_t item, uint16_t extra, uint8_t key) {
  using namespace high_level_repair;
  // The copy is made anew at every drop, so an item without a recipe never
  // keeps the recipe of one examined before.
  const int32_t number = CopyRecipeOf(item);
  const TItemRecord* record = FindItemRecord(item);
  if (!record || record->TransferClass() != kAdvancedItemClass) {
    Notice("此物品非进阶武器防具饰品工具 无法修复");
    return false;
  }
  if (record->MaxDurability() == key) {
    Notice("此物品尚未损害 无法修复");
    ClearRecipe();
    return false;
  }
  if (Recipe.ClassCode() < advanced_repair::kAdvancedClassCode) {
    Notice("此物品非进阶物品 无法修复");
    return false;
  }
  if (MsgSender) MsgSender->SendRepairItem(item, extra, key, number);
  return true;
}

bool Tmek_HighLevelSkillRepair::DropCrystal(uint16_t crystal, uint16_t extra, uint8_t key) {
  if (Recipe.ClassCode() == 0) {
    Notice("尚未放入所要修的物品");
    return false;
  }
  if (!CrystalFits(crystal)) {
    Notice("修复所需物品不符");
    return false;
  }
  const std::vector<TDru_GridCell>* cells = CrystalGrid ? CrystalGrid->Tab(1) : nullptr;
  if (cells && cells->size() > kMaxCrystalEntries) {
    Notice("修复晶已经足够");
    return false;
  }
  if (MsgSender) MsgSender->SendRepairCrystalAdd(crystal, extra, key);
  return true;
}

bool Tmek_HighLevelSkillRepair::CrystalFits(uint16_t crystal) const {
  return advanced_repair::CrystalFits(Recipe.Product(), Recipe.Grade(), Recipe.ClassCode(), crystal);
}

std::string Tmek_HighLevelSkillRepair::CrystalHintText() const {
  return advanced_repair::CrystalHintText(Recipe.Product(), Recipe.Grade(), Recipe.ClassCode());
}

bool Tmek_HighLevelSkillRepair::RepairLevelEnough() const {
  const int32_t entry = advanced_repair::SkillEntryOf(Recipe.Product());
  if (entry < 0 || !Role) return false;
  return Role->SecondLifeSkills[static_cast<size_t>(entry)].Level >= Recipe.FirstLevel();
}

void Tmek_HighLevelSkillRepair::PlaceItem(uint16_t item, uint16_t extra, uint8_t key) {
  if (ItemCell) {
    ItemCell->ResetTab(1, 1);
    ItemCell->AddCell(1, item, extra, key, 0);
  }
  CopyRecipeOf(item);
}

void Tmek_HighLevelSkillRepair::AddCrystal(uint16_t crystal, uint16_t extra, uint8_t key) {
  if (CrystalGrid) CrystalGrid->AddItem(1, crystal, extra, key);
}

void Tmek_HighLevelSkillRepair::RemoveCrystal(uint16_t crystal, uint16_t extra, uint8_t key) {
  if (CrystalGrid) CrystalGrid->RemoveCell(crystal, extra, -1, 1, key);
}

void Tmek_HighLevelSkillRepair::ChangeGivenItem(uint8_t action, uint16_t item, uint16_t extra, uint8_t key) {
  if (!GivenGrid) return;
  if (action == kGivenAdded) GivenGrid->AddItem(1, item, extra, key);
  else if (action == kGivenRemoved) GivenGrid->RemoveCell(item, extra, -1, 1, key);
}

void Tmek_HighLevelSkillRepair::ShowMoney(uint32_t amount) {
  if (MoneyEditor) MoneyEditor->SetText(std::to_string(amount));
}

void Tmek_HighLevelSkillRepair::Draw(const TPaintContext& ctx) {
  using namespace high_level_repair;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
  for (size_t i = 0; i < DecorationPictures.size(); ++i)
    CachePicDB->DrawPicture(DecorationPictures[i], ctx.Target, Left + kDecorations[i].Left,
                            Top + kDecorations[i].Top, 1);
}

void Tmek_HighLevelSkillRepair::Paint(const TPaintContext& ctx) {
  PaintWindow(ctx);
  if (!Visible || !ChineseText) return;
  const std::string hint = CrystalHintText();
  if (!hint.empty())
    ChineseText->DrawText(Left + kHintX, Top + kHintY, 1, ctx.Target, hint, kHintLineHeight, kHintWrap, 0,
                          kHintColour, 0);
}
