#include "windows/crafting/TZil_ComChooseForm2.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/crafting/CraftRecipeAccess.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ListBox3.h"
#include "windows/crafting/TZil_ListBox4.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/crafting/CraftRecipeLists.h"
#include "world/crafting/CraftWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"
#include "scene/EventRules.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "requests/Tqo_MsgSender.h"

TZil_ComChooseForm2* Zil_ComChooseForm2 = nullptr;

namespace craft_recipe_window {

using S = TZil_ComChooseForm2;

constexpr uint16_t kCharm = 58419;
constexpr int32_t kStagedLow = 210000, kStagedHigh = 240000;
constexpr uint16_t kHeadquartersLow = 49000, kHeadquartersHigh = 49499;
constexpr int32_t kOwnAncientWeapons = 20;
constexpr uint8_t kRowMarkByte = 173;

const TChildDecl kChildren[] = {
    {.Bounds = {40, 44, 260, 180}, .Slot = ChildSlot<&S::RecipeList>, .Create = NewChild<TZil_ListBox3>},
    {.Bounds = {180, 154, 150, 200}, .Slot = ChildSlot<&S::DetailList>, .Create = NewChild<TZil_ListBox4>},
    {.Kind = TChildKind::Button, .Picture = {"ivt003s", "ivt003"}, .Bounds = {96, 327, 48, 20},
     .Slot = ChildSlot<&S::MakeButton>, .Event = Call<&S::MakeClick>},
    {.Kind = TChildKind::Button, .Picture = {"ato001s", "ato001"}, .Bounds = {178, 327, 48, 20},
     .Slot = ChildSlot<&S::AutoButton>, .Event = Call<&S::AutoClick>},
    {.Kind = TChildKind::Button, .Picture = {"ivt004s", "ivt004"}, .Bounds = {260, 327, 48, 20},
     .Slot = ChildSlot<&S::CancelButton>, .Event = Call<&S::CancelClick>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {357, 43, 17, 20},
     .Slot = ChildSlot<&S::PageUpButton>, .Event = Call<&S::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {357, 305, 17, 20},
     .Slot = ChildSlot<&S::PageDownButton>, .Event = Call<&S::PageDown>},
};

bool IsWeaponClass(int32_t c) { return (c >= 11 && c <= 15) || c == 18; }

bool InRanges(int32_t offset, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  for (auto [low, high] : ranges)
    if (offset >= low && offset <= high) return true;
  return false;
}

bool IsSecondBagProduct(int32_t product) {
  constexpr std::pair<int32_t, int32_t> kRanges[] = {
      {20533, 20536}, {20632, 20635}, {20732, 20735}, {22532, 22535}, {22632, 22635},
      {22732, 22735}, {25532, 25535}, {25632, 25635}, {25732, 25735}, {26532, 26535},
      {26632, 26635}, {26732, 26735}, {27532, 27535}, {27633, 27636}, {27733, 27736}};
  for (auto [low, high] : kRanges)
    if (product >= low && product <= high) return true;
  return false;
}

// Where an equipment-choice product takes its carried piece from.
struct TEquipmentRoute {
  uint16_t BaseId = 0;  // 0: not an equipment-choice product
  int32_t Bag = 1;
  bool Staged = false;
};

// The plain rows (201..500 and the second-bag pieces) whatever the
// requirement; the staged rows (551..800) only with a staged requirement
// (`staged`), or always when `anyRequirement`.
TEquipmentRoute RouteOf(int32_t product, bool staged) {
  TEquipmentRoute r;
  const int32_t c = product / 1000, off = product % 1000;
  if (IsWeaponClass(c)) {
    if (InRanges(off, {{201, 210}, {301, 310}, {401, 410}})) return {static_cast<uint16_t>(product + 320), 1, false};
    if (InRanges(off, {{201, 500}})) return {static_cast<uint16_t>(product - 10), 1, false};
  }
  if (IsSecondBagProduct(product)) return {static_cast<uint16_t>(product - 1), 2, false};
  if (IsWeaponClass(c) && staged) {
    if (InRanges(off, {{551, 560}, {651, 660}, {751, 760}})) return {static_cast<uint16_t>(product - 260), 1, true};
    if (InRanges(off, {{551, 600}, {651, 700}, {751, 800}})) return {static_cast<uint16_t>(product - 10), 1, true};
  }
  return r;
}

bool IsStagedRequirement(int32_t id) { return id >= kStagedLow && id <= kStagedHigh; }
bool IsHeadquartersProduct(int32_t p) { return p >= kHeadquartersLow && p <= kHeadquartersHigh; }
bool IsWeightedCraftProduct(int32_t p) { return p >= 49501 && p <= 49530; }

// A practice product's (practice kind, stage); false for others.
bool PracticeEntryOf(int32_t product, uint8_t& kind, uint8_t& stage) {
  static constexpr uint8_t kFirstKinds[] = {8, 4, 2};
  static constexpr uint8_t kSecondKinds[] = {7, 3};
  if (product >= 61262 && product <= 61531) {
    const int32_t block = (product - 61262) / 30;
    kind = kFirstKinds[block / 3];
    stage = static_cast<uint8_t>(block % 3 + 1);
    return true;
  }
  if (product >= 61544 && product <= 61723) {
    const int32_t block = (product - 61544) / 30;
    kind = kSecondKinds[block / 3];
    stage = static_cast<uint8_t>(block % 3 + 1);
    return true;
  }
  return false;
}

bool IsPracticeProduct(int32_t product) {
  uint8_t kind = 0, stage = 0;
  return PracticeEntryOf(product, kind, stage);
}

bool PracticeAtMaximum(int32_t product) {
  uint8_t kind = 0, stage = 0;
  return Role && PracticeEntryOf(product, kind, stage) && Role->PracticeValue(kind, stage) >= 100;
}

bool AncientWeaponsFull() {
  if (!Session) return false;
  int32_t used = 0;
  for (int32_t i = 1; i <= kOwnAncientWeapons; ++i)
    if (Session->AncientWeapons[static_cast<size_t>(i)].Serial != 0) ++used;
  return used >= kOwnAncientWeapons;
}

// Uses the spirit items first when the spirit runs low; the test itself.
bool HasCraftSpirit() {
  if (!Role) return false;
  const int32_t a = (Role->Comprehension + Role->Fortune) / 8;
  if (Role->Spirit < 100 - a) Role->AutoUseSpiritItems();
  return Role->Spirit >= 30 - a;
}

// The beast items 49058..49063 (g = product - 49058): all four placement
// counters 4g+1..4g+4 of the control bar in use.
bool BeastPlacesFull(int32_t product) {
  if (product < 49058 || product > 49063 || !ControlBarState) return false;
  const size_t g = static_cast<size_t>(product - 49058);
  for (size_t i = 4 * g; i < 4 * g + 4; ++i)
    if (ControlBarState->PracticeCounters[i] == 0) return false;
  return true;
}

// The sea headquarters' beast items 49058 + g need its holy beast at level g
// at least.
bool BeastLevelShort(int32_t product) {
  if (product < 49058 || product > 49063) return false;
  const int32_t g = product - 49058;
  return !Session || Session->SeaBeastLevel < g;
}

bool Carries(uint16_t item) { return Role && Role->CheckItemCount(item, 0, 1); }

// The medicine recipes may take their materials from the medicine box's
// store while the box is carried.
constexpr uint16_t kMedicineBox = 58099;
bool StoreRescueApplies(int32_t recipe) {
  return ((recipe >= 1064 && recipe <= 1179) || (recipe >= 1185 && recipe <= 1195)) && Carries(kMedicineBox);
}

void ClearGatheringWork() {
  if (Zil_Work) Zil_Work->WorkKind = 0;
}

bool OverLoaded(int32_t product) {
  return IsWeightedCraftProduct(product) && Role && Role->MaxLoad() <= Role->CurrentLoad();
}

}  // namespace craft_recipe_window


TZil_ComChooseForm2::TZil_ComChooseForm2() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("Get003");
  BuildChildren(this, craft_recipe_window::kChildren);
  if (RecipeList) {
    RecipeList->OnRowSelected = [this](int32_t position) { SelectPosition(position); };
    RecipeList->OnRowHovered = [this](int32_t position) {
      if (position < 0 || position >= kMaxRows || !ItemInfoForm || Products[static_cast<size_t>(position)] == 0) return;
      ItemInfoForm->ShowItemInfo(Products[static_cast<size_t>(position)], 0, -1, 25, 25,
                                 RowMarks[static_cast<size_t>(position)]);
    };
  }
  EnsureCraftRecipeTable();
}

TZil_ComChooseForm2::~TZil_ComChooseForm2() { FreeCraftRecipeTable(); }

int32_t TZil_ComChooseForm2::RecipeNumber() const {
  return CurrentProduct > 0 && CurrentProduct <= 0xFFFF ? CraftRecipeNumber(static_cast<uint16_t>(CurrentProduct)) : 0;
}

void TZil_ComChooseForm2::SetKind(int32_t kind) {
  Kind = kind;
  FillRecipes(kind);
  FillRowMarks();
}

void TZil_ComChooseForm2::FillRecipes(int32_t kind) {
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  Products.fill(0);
  RowMarks.fill(0);
  IgnoreMaterials = 0;
  if (RecipeList) RecipeList->Clear();
  Page = 0;
  DescribedRow = kNoDescribedRow;
  if (DetailList) DetailList->Clear();
  const TRecipeList list = ListRecipesForKind(kind);
  IgnoreMaterials = list.IgnoreMaterials ? 1 : 0;
  if (!list.CursorFile.empty()) WorkCursorFile = list.CursorFile;
  if (list.ShownWorkSkill >= 0 && Role) Role->ShownWorkSkill = static_cast<uint8_t>(list.ShownWorkSkill);
  int32_t counter = 0;
  for (const TRecipeRow& row : list.Rows) AddRecipeRow(ItemIndexOf(row.Product), row.Product, counter, row.Name);
}

void TZil_ComChooseForm2::FillRowMarks() {
  for (size_t i = 0; i < Products.size() && Products[i] != 0; ++i) {
    const TItemRecord* record = FindItemRecord(Products[i]);
    RowMarks[i] = record ? record->Bytes[craft_recipe_window::kRowMarkByte] : 0;
  }
}

void TZil_ComChooseForm2::AddRecipeRow(int32_t itemIndex, uint16_t product, int32_t& counter,
                                       const std::string& name) {
  if (counter < 0 || counter >= kMaxRows) return;
  const TItemRecord* record = itemIndex >= 0 ? FindItemRecord(product) : nullptr;
  if (RecipeList) RecipeList->AddLine(!name.empty() ? name : record ? ItemNameOf(product) : std::string());
  Products[static_cast<size_t>(counter)] = product;
  ++counter;
}

int32_t TZil_ComChooseForm2::RowCount() const {
  int32_t n = 0;
  while (n < kMaxRows && Products[static_cast<size_t>(n)] != 0) ++n;
  return n;
}

int32_t TZil_ComChooseForm2::LastPage() const { return (RowCount() + RowsPerPage - 1) / RowsPerPage - 1; }

void TZil_ComChooseForm2::PageDown() {
  if (Page >= LastPage()) return;
  ++Page;
  if (RecipeList) {
    RecipeList->Page = Page;
    RecipeList->Selected = -1;
  }
}

void TZil_ComChooseForm2::PageUp() {
  if (Page <= 0) return;
  --Page;
  if (RecipeList) {
    RecipeList->Page = Page;
    RecipeList->Selected = -1;
  }
}

void TZil_ComChooseForm2::SelectPosition(int32_t position) {
  if (position < 0 || position >= kMaxRows || position == DescribedRow) return;
  CurrentProduct = Products[static_cast<size_t>(position)];
  DescribedRow = position;
  DescribeRecipe(static_cast<uint16_t>(CurrentProduct));
}

void TZil_ComChooseForm2::DescribeRecipe(uint16_t product) {
  ++Describes;
  CurrentProduct = product;
  CurrentRecipe.fill(0);
  std::vector<std::string> lines;
  if (CraftRecipeTable) lines = CraftRecipeTable->DescribeRecipe(product, CurrentRecipe);
  if (!DetailList) return;
  DetailList->Clear();
  // A product without a recipe shows nothing.
  for (const std::string& line : lines) DetailList->AddLine(line);
}

void TZil_ComChooseForm2::CancelClick() {
  FreeCraftRecipeTable();
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  FreeGlobalLater(Zil_ComChooseForm2);
  if (Role) {
    if (Cursor) Role->RefreshShortcut(Cursor->PendingShortcut);
    Role->ShownWorkSkill = 0;
  }
}

void TZil_ComChooseForm2::Closing() {
  FreeCraftRecipeTable();
  if (Cursor) Cursor->LastCraftTime = GameClockMs();
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  if (Zil_ComChooseForm2 == this) FreeGlobalLater(Zil_ComChooseForm2);
  if (Role && Cursor) Role->RefreshShortcut(Cursor->PendingShortcut);
}

// --- Checks ---------------------------------------------------------------------

bool TZil_ComChooseForm2::RankOk() {
  TCraftRecord record;
  record.Bytes = CurrentRecipe;
  const int32_t rank = record.Rank();
  if (rank == 0) return true;
  const int32_t title = OrgManager ? OrgManager->OwnRankTitle() : -1;
  if ((title == -1 && rank < 5) || (title != -1 && title > rank)) {
    Notice("组织位阶不够");
    return false;
  }
  return true;
}

bool TZil_ComChooseForm2::CommonMaterialsOk(bool countEntries) {
  if (IgnoreMaterials || !Role) return true;
  TCraftRecord record;
  record.Bytes = CurrentRecipe;
  const int32_t lines = record.MaterialLines();
  if (countEntries && Kind != 58098)
    for (int32_t i = 0; i < lines; ++i)
      if (Role->SlotCountOfItem(record.MaterialId(i)) < record.MaterialCount(i)) {
        Notice("原料不够");
        return false;
      }
  bool held = true;
  for (int32_t i = 0; i < lines && held; ++i) held = Role->CheckItemCount(record.MaterialId(i), 0, record.MaterialCount(i));
  if (!held && craft_recipe_window::StoreRescueApplies(RecipeNumber())) {
    held = true;
    for (int32_t i = 0; i < lines && held; ++i) held = Role->ExchangeAmount(record.MaterialId(i)) >= record.MaterialCount(i);
  }
  if (held) return true;
  Notice("原料不够");
  AutoFlag = 0;
  return false;
}

bool TZil_ComChooseForm2::SkillsOk(bool autoOffOnSkillFailure, bool autoOffOnAttributeFailure,
                                   bool silentSkillFailure) {
  if (!Role) return false;
  TCraftRecord record;
  record.Bytes = CurrentRecipe;
  for (int32_t i = 0; i < record.RequirementLines(); ++i) {
    const int32_t id = record.RequirementId(i);
    const uint16_t level = record.RequirementLevel(i);
    if (id < 0) {
      Notice("技能不足");
      return false;
    }
    if (id < 10000) {
      if (Role->TestSkill(static_cast<uint16_t>(id), 0, level)) continue;
      if (autoOffOnSkillFailure) AutoFlag = 0;
      if (!silentSkillFailure) Notice("技能不足");
      return false;
    }
    if (id < 200000) {
      // Codes outside the work-skill codes 190..210 name no skill and fail.
      const int64_t code = (static_cast<int64_t>(id) / 10 - 19000) * 2 + 190;
      if (code >= 190 && code <= 210 && Role->TestAttribute(static_cast<uint8_t>(code), 0, level)) continue;
      if (autoOffOnAttributeFailure) AutoFlag = 0;
      Notice("技能不足");
      return false;
    }
  }
  return true;
}

// --- Making ------------------------------------------------------------------------

void TZil_ComChooseForm2::MakeClick() {
  craft_recipe_window::ClearGatheringWork();
  if (CurrentProduct == 0 || !Role) return;
  if (Cursor && GameClockMs() - Cursor->LastCraftTime < kMakeBlockMs) return;
  if (OwnIsMerchant()) return Notice("商人,不能使用此指令");
  if (craft_recipe_window::AncientWeaponsFull()) return Notice("「超过数量上限」");
  if (craft_recipe_window::PracticeAtMaximum(CurrentProduct)) return Notice("技能等级已是最高级，无需再练习");
  if (craft_recipe_window::BeastPlacesFull(CurrentProduct)) return Notice("「超过数量上限」");
  if (craft_recipe_window::BeastLevelShort(CurrentProduct)) return Notice("蛟龙圣兽等级不足");
  if (!craft_recipe_window::HasCraftSpirit()) return Notice("(神不足)脑中一片混乱...");
  const int32_t recipe = RecipeNumber();
  if (recipe == 0) return;
  TCraftRecord record;
  CraftRecipeRecord(recipe, record);
  CurrentRecipe = record.Bytes;
  if (!RankOk()) return;
  if (!CommonMaterialsOk(true)) return;
  if (!SkillsOk(true, false, false)) return;
  if (craft_recipe_window::OverLoaded(CurrentProduct)) return Notice("负重超载,无法合成");
  const craft_recipe_window::TEquipmentRoute plain = craft_recipe_window::RouteOf(CurrentProduct, false);
  if (plain.BaseId != 0) {
    if (MenuHandler) MenuHandler->HideLater(this);
    if (plain.Bag == 2) CollectSecondBagCandidates(plain.BaseId);
    else CollectFirstBagCandidates(plain.BaseId);
    return ShowEquipmentChoice();
  }
  if (craft_recipe_window::IsHeadquartersProduct(CurrentProduct)) {
    if (MsgSender) MsgSender->SendItemOperation(3, recipe, "");
    return Closing();
  }
  const bool practice = craft_recipe_window::IsPracticeProduct(CurrentProduct);
  if (craft_recipe_window::IsStagedRequirement(record.RequirementId(0))) {
    const craft_recipe_window::TEquipmentRoute staged = craft_recipe_window::RouteOf(CurrentProduct, true);
    if (staged.Staged) {
      if (MenuHandler) MenuHandler->HideLater(this);
      CollectFirstBagCandidates(staged.BaseId);
      return ShowEquipmentChoice();
    }
    if (craft_recipe_window::Carries(craft_recipe_window::kCharm) && !practice && record.CharmExempt() == 0) {
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, "你身上有鬼首明符要使用它吗?", [](bool ok, int32_t) {
          if (Zil_ComChooseForm2) Zil_ComChooseForm2->CharmAnswer(ok);
        }, this);
      return;
    }
    if (MsgSender) MsgSender->SendCompose(recipe, 0, 0, 0);
    return;
  }
  if (MsgSender) MsgSender->SendCompose(recipe, 0, 0, 0);
  Closing();
}

void TZil_ComChooseForm2::CharmAnswer(bool yes) {
  const int32_t recipe = RecipeNumber();
  if (recipe == 0) return;
  if (yes && MsgSender) MsgSender->SendCraftAid();
  if (MsgSender) MsgSender->SendCompose(recipe, 0, 0, 0);
  Closing();
}

void TZil_ComChooseForm2::CollectFirstBagCandidates(uint16_t baseId) {
  Equipment.clear();
  if (!Role) return;
  for (const TBagSlot& s : Role->Bags[1].Slots)
    if (s.ItemId != 0 && s.ItemId == baseId)
      Equipment.push_back({s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, ItemNameOf(s.ItemId)});
}

void TZil_ComChooseForm2::CollectSecondBagCandidates(uint16_t baseId) {
  Equipment.clear();
  if (!Role) return;
  for (const TBagSlot& s : Role->Bags[2].Slots)
    if (s.ItemId != 0 && s.ItemId == baseId)
      Equipment.push_back({s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, ItemNameOf(s.ItemId)});
}

void TZil_ComChooseForm2::ShowEquipmentChoice() {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  d.Close();
  d.SetBounds(280, 120, 210, 238);
  d.BackPicture = "add005";
  d.Title = "选择装备";
  d.TitleColor = 2113;
  d.TitleTop = 25;
  d.LineColor = 31;
  d.OnLineClick = [](int32_t line) {
    if (Zil_ComChooseForm2) Zil_ComChooseForm2->EquipmentChosen(line);
  };
  // The mouse on a candidate shows its item card.
  d.OnLineHover = RecipeItemHintHover;
  d.ClearLines();
  for (const TEquipmentRecord& e : Equipment) d.AddLine(e.Name);
  d.ShowList(2);
}

void TZil_ComChooseForm2::EquipmentChosen(int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(Equipment.size()) || !MsgSender) return;
  const TEquipmentRecord& c = Equipment[static_cast<size_t>(row - 1)];
  TCraftRecord record;
  record.Bytes = CurrentRecipe;
  const craft_recipe_window::TEquipmentRoute staged = craft_recipe_window::RouteOf(CurrentProduct, true);
  const bool stagedProduct = staged.Staged && craft_recipe_window::RouteOf(CurrentProduct, false).BaseId == 0;
  if (stagedProduct) {
    MsgSender->SendStagedUpgrade(c.Item, c.Value, c.Flags);
    return;
  }
  const int32_t recipe = RecipeNumber();
  if (recipe != 0) MsgSender->SendCompose(recipe, c.Item, c.Value, c.Flags);
}

void TZil_ComChooseForm2::AutoClick() {
  if (craft_recipe_window::RouteOf(CurrentProduct, true).BaseId != 0) return Notice("此装备无法自动合成");
  craft_recipe_window::ClearGatheringWork();
  if (CurrentProduct == 0 || !Role) return;
  if (!craft_recipe_window::HasCraftSpirit()) return Notice("(神不足)脑中一片混乱...");
  if (OwnIsMerchant()) return Notice("商人,不能使用此指令");
  const int32_t recipe = RecipeNumber();
  if (recipe == 0) return;
  TCraftRecord record;
  CraftRecipeRecord(recipe, record);
  CurrentRecipe = record.Bytes;
  int32_t units = -1;
  if (!IgnoreMaterials) {
    const bool rescue = craft_recipe_window::StoreRescueApplies(recipe);
    for (int32_t i = 0; i < record.MaterialLines(); ++i) {
      const int32_t stored = rescue ? Role->ExchangeAmount(record.MaterialId(i)) : 0;
      const int32_t n = Role->SlotCountOfItem(record.MaterialId(i)) + std::max(stored, 0);
      const int32_t u = n / record.MaterialCount(i);
      if (u == 0) return Notice("原料不够");
      units = units < 0 ? u : std::min(units, u);
    }
  }
  if (units < 0) units = 0;
  if (!SkillsOk(true, false, false)) return;
  if (craft_recipe_window::OverLoaded(CurrentProduct)) return Notice("负重超载,无法合成");
  const bool practice = craft_recipe_window::IsPracticeProduct(CurrentProduct);
  std::string name;
  if (RecipeList && RecipeList->Selected >= 0) {
    const size_t at = static_cast<size_t>(RecipeList->FirstShown() + RecipeList->Selected);
    if (at < RecipeList->Lines.size()) name = RecipeList->Lines[at];
  }
  std::string question;
  if (IgnoreMaterials) question = "你是否要系统自动帮你逐一合成？";
  else if (practice)
    question = "目前身上有" + std::to_string(units) + "份原料可以练习「" + name + "」，你是否要自动逐一练习？";
  else
    question = "目前身上有" + std::to_string(units) + "份原料可以合成「" + name + "」，你是否要系统自动帮你逐一合成？";
  if (OKCancelForm)
    OKCancelForm->AskYesNo(0, question, [](bool ok, int32_t) {
      if (Zil_ComChooseForm2) Zil_ComChooseForm2->AutoAnswer(ok);
    }, this);
}

void TZil_ComChooseForm2::AutoAnswer(bool yes) {
  if (!yes) return;
  TCraftRecord record;
  record.Bytes = CurrentRecipe;
  if (craft_recipe_window::IsStagedRequirement(record.RequirementId(0)) && craft_recipe_window::Carries(craft_recipe_window::kCharm) && !craft_recipe_window::IsPracticeProduct(CurrentProduct)) {
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "你身上有鬼首明符要使用它吗?", [](bool ok, int32_t) {
        if (Zil_ComChooseForm2) Zil_ComChooseForm2->AutoCharmAnswer(ok);
      }, this);
    return;
  }
  AutoCharmAnswer(false);
}

void TZil_ComChooseForm2::AutoCharmAnswer(bool yes) {
  if (yes) CharmFlag = 1;
  MakeNextUnit();
  AutoFlag = 1;
  if (MenuHandler && Zil_ComChooseForm2 == this) MenuHandler->SetModal(true, this);
}

void TZil_ComChooseForm2::MakeNextUnit() {
  craft_recipe_window::ClearGatheringWork();
  if (CurrentProduct == 0 || !Role) return void(AutoFlag = 0);
  if (craft_recipe_window::AncientWeaponsFull()) {
    AutoFlag = 0;
    return Notice("「超过数量上限」");
  }
  uint8_t practiceSlot = 255;
  uint8_t kind = 0, stage = 0;
  if (craft_recipe_window::PracticeEntryOf(CurrentProduct, kind, stage)) {
    Role->ShownWorkSkill = 0;
    if (Role->PracticeValue(kind, stage) >= 100) {
      AutoFlag = 0;
      return Notice("技能等级已是最高级，无需再练习");
    }
    practiceSlot = Role->PracticeSlot(kind, stage);
  }
  if (!craft_recipe_window::HasCraftSpirit()) {
    AutoFlag = 0;
    return Notice("(神不足)脑中一片混乱...");
  }
  if (craft_recipe_window::OverLoaded(CurrentProduct)) {
    AutoFlag = 0;
    return Notice("负重超载,无法合成");
  }
  const int32_t recipe = RecipeNumber();
  if (recipe == 0) return void(AutoFlag = 0);
  TCraftRecord record;
  CraftRecipeRecord(recipe, record);
  CurrentRecipe = record.Bytes;
  if (!RankOk() || !CommonMaterialsOk(false) || !SkillsOk(true, true, true)) return void(AutoFlag = 0);
  if (craft_recipe_window::IsHeadquartersProduct(CurrentProduct)) {
    if (MsgSender) MsgSender->SendItemOperation(3, recipe, "");
  } else {
    if (CharmFlag && craft_recipe_window::Carries(craft_recipe_window::kCharm) && MsgSender) MsgSender->SendCraftAid();
    if (MsgSender) MsgSender->SendCompose(recipe, 0, 0, 0);
  }
  // The scene times the work cursor (2500 ms for its kind) and then runs
  // the kind's finish step.
  ArmTimedActionCursor(kWorkCursorKind, WorkCursorFile);
  if (practiceSlot < 16) Role->ShownWorkSkill = static_cast<uint8_t>(100 + practiceSlot);
}

// --- Drawing ----------------------------------------------------------------------------

void TZil_ComChooseForm2::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TZil_ComChooseForm2::Paint(const TPaintContext& ctx) {
  if (!Visible || (MenuHandler && MenuHandler->InputLock)) return;
  Draw(ctx);
  if (CachePicDB && ctx.MouseIn(Left, Top, Width, Height) &&
      CachePicDB->IsOpaqueAt(PictureId, ctx.MouseX - Left, ctx.MouseY - Top))
    ctx.Claim(this);
  for (Tqo_Button* b : {PageUpButton, PageDownButton, MakeButton, CancelButton, AutoButton})
    if (b) b->Paint(ctx);
  if (RecipeList) RecipeList->Paint(ctx);
  const bool selected = RecipeList && RecipeList->Selected >= 0 &&
                        Page * RowsPerPage + RecipeList->Selected < RowCount();
  if (DetailList && selected) DetailList->Paint(ctx);
}

// --- Violet oil ----------------------------------------------------------------------

void TZil_ComChooseForm2::VioletOilAnswer(bool yes, int32_t /*tag*/) {
  constexpr uint16_t kVioletOil = 28408;
  constexpr uint8_t kStudyUse = 7;
  if (!OKCancelForm || !Role) return;
  Tqo_OKCancelForm& dialog = *OKCancelForm;
  const uint16_t book = dialog.PendingItem;
  const TItemRecord* record = FindItemRecord(book);
  // A book's record keeps the skill it teaches in the word at 174.
  const uint16_t skill = record ? record->AntidoteMode() : 0;
  if (yes) dialog.StudyPointsWaiver = 1;
  if (!Tqo_ItemForm::CanStudyBook(skill)) {
    dialog.StudyPointsWaiver = 0;
    return;
  }
  // A book no longer in the bags is not used and nothing waits for it.
  const int32_t slot = Role->FindBagItemIndex(book);
  if (slot < 0) return;
  Role->UseBagItem(kStudyUse, slot, yes ? kVioletOil : 0);
  if (!CommandPanelState) return;
  CommandPanelState->PendingStudyBook = book;
  CommandPanelState->PendingStudySlot = slot;
  CommandPanelState->PendingStudyValue = dialog.PendingSecond;
}

// --- Openers ----------------------------------------------------------------------------

void PrepareRecipeWindow(int32_t kind) {
  if (!Zil_ComChooseForm2) CreateGlobalWindow(Zil_ComChooseForm2, "Zil_ComChooseForm2", false);
  Zil_ComChooseForm2->SetKind(kind);
}

void OpenRecipeWindow(int32_t kind) {
  PrepareRecipeWindow(kind);
  if (MenuHandler && Zil_ComChooseForm2) MenuHandler->ShowLater(Zil_ComChooseForm2);
}

void InstallCraftWindowHooks() {
  CraftWindowHooks.OpenCategoryChooser.Set([](int32_t tool) { OpenCategoryChooser(tool); });
  CraftWindowHooks.OpenRecipeWindow.Set([](int32_t kind) { OpenRecipeWindow(kind); });
  CraftWindowHooks.CloseCategoryChooser.Set([] { FreeGlobalLater(Zil_ComChooseForm1); });
  CraftWindowHooks.CloseRecipeWindow.Set([] {
    if (!Zil_ComChooseForm2) return;
    if (MenuHandler && MenuHandler->ModalWindow == Zil_ComChooseForm2) MenuHandler->SetModal(false, nullptr);
    FreeGlobalLater(Zil_ComChooseForm2);
  });
  // The work cursor's 2500 ms: the next automatic unit, else the cursor
  // resets.
  if (Cursor) {
    TCursorKindActions actions;
    actions.Finish = [] {
      if (Zil_ComChooseForm2 && Zil_ComChooseForm2->AutoFlag == 1) Zil_ComChooseForm2->MakeNextUnit();
      else if (Cursor) Cursor->Reset();
    };
    Cursor->SetKindActions(TZil_ComChooseForm2::kWorkCursorKind, std::move(actions));
  }
  StageLifetime().Record("craft window hooks", nullptr, [](void*) {
    CraftWindowHooks.OpenCategoryChooser.Clear();
    CraftWindowHooks.OpenRecipeWindow.Clear();
    CraftWindowHooks.CloseCategoryChooser.Clear();
    CraftWindowHooks.CloseRecipeWindow.Clear();
    if (Cursor) Cursor->ClearKindActions(TZil_ComChooseForm2::kWorkCursorKind);
  });
}
