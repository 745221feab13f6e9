// The rows of the work tools, crafting tools and life-skill items used from
// a bag: the gathering tools aimed at the map, the crafting tools that open
// the recipe windows, prospecting, restoring and work-click tools, the
// gathering cursors, campfire and barbecue, the poison items and the devil,
// the bag-4 materials and seeds, the plants, the lists and the stalls.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "windows/lifeskills/AdvancedSkillChoices.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/RoleRequests.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace bag_tools {

using bag_use::CursorFile;
using bag_use::Hide;
using bag_use::In;
using bag_use::InBattle;
using bag_use::InWorkGroup;
using bag_use::OwnMap;
using bag_use::Refuse;
using bag_use::RememberInPanel;
using bag_use::Targeting;

// The work professions, in the order of the character's two tables.
constexpr size_t kLumbering = 0, kCrafting = 1, kWeaving = 2, kHunting = 4, kMining = 5, kSmelting = 6,
                 kFarming = 8, kFishing = 9, kCooking = 10;
constexpr size_t kBasicPoison = 8, kBasicMedicine = 9;
constexpr uint16_t kHengShan = 19;
constexpr uint8_t kIdleState = 1, kPlantingState = 2, kItemActionState = 3;
constexpr int32_t kWorkClickCursor = 6, kGatheringCursor = 63, kFireCursor = 51, kRoastCursor = 52,
                  kPlantCursor = 54;

uint16_t BasicLevel(size_t skill) { return Role ? Role->BasicSkills[skill].Level : 0; }
uint16_t WorkLevel(size_t profession) { return Role ? Role->LifeSkills[profession].Level : 0; }
bool AdvancedSkillLearned(size_t profession) { return Role && Role->SecondLifeSkills[profession].Level != 0; }

// The slot's state byte := state, bit 7 kept; a tool is marked only in the
// bag it lives in (bag 3), so a press on another bag never touches the
// bag-3 slot of the same number.
void SetToolSlotState(const TBagUse& use, uint8_t state) {
  if (!Role || use.Bag != 3 || use.Slot < 0 || use.Slot >= Tqo_Role::kBagSlots) return;
  TBagSlot& slot = Role->Bags[3].Slots[static_cast<size_t>(use.Slot)];
  slot.State = static_cast<uint8_t>((slot.State & 0x80) | state);
}

void MarkToolSlot(const TBagUse& use) {
  if (use.Bag == 3) bag_use::MarkToolSlot(use);
}

void MarkTargetSlot(const TBagUse& use) {
  if (use.Bag == 4) bag_use::MarkTargetSlot(use);
}

void SetSkillState(uint8_t state) {
  if (mek_HighLevelSkill) mek_HighLevelSkill->SetState(state);
}

// --- The common sequences ----------------------------------------------------------------------

enum class TChooser : uint8_t { Category, Recipe };

// recipe(n) and category(n): the tool held as the character's work tool
// while its crafting window is open; the slot is free again afterwards.
TBagNext OpenCrafting(TBagUse& use, TChooser chooser, int32_t kind, bool send) {
  MarkToolSlot(use);
  if (Role) {
    Role->WorkToolId = use.Item;
    Role->WorkToolExtra = static_cast<int16_t>(use.Second);
    Role->WorkToolKey = use.Third;
  }
  if (chooser == TChooser::Category) OpenCategoryChooser(kind);
  else OpenRecipeWindow(kind);
  Hide();
  if (send) RequestUseItemOnTarget(use.Item, use.Second, use.Third);
  SetToolSlotState(use, 0);
  return TBagNext::Stop;
}

TBagNext Recipe(TBagUse& use, int32_t kind, bool send = true) { return OpenCrafting(use, TChooser::Recipe, kind, send); }
TBagNext Category(TBagUse& use, int32_t kind) { return OpenCrafting(use, TChooser::Category, kind, true); }

TBagNext Aim(TBagUse& use) {
  MarkToolSlot(use);
  Targeting(use);
  Hide();
  return TBagNext::Stop;
}

// aim-bag4: the material waits in its bag-4 slot for the target clicked;
// the advanced-skill state tells the farm plots what is being placed.
void AimBag4(TBagUse& use, bool itemAction, uint8_t endState) {
  if (itemAction) SetSkillState(kItemActionState);
  MarkTargetSlot(use);
  Targeting(use);
  Hide();
  SetSkillState(endState);
}

// --- Gathering and crafting tools ------------------------------------------------------------

TBagNext GatheringTool(TBagUse& use) {
  const uint16_t item = use.Item;
  // The two event maps have their own resources: only their tools work there.
  constexpr uint16_t kMap9122Tools[] = {45007, 45021, 45034, 45038, 45403, 45423};
  constexpr uint16_t kMap9123Tools[] = {45010, 45023, 45035, 45039, 45401, 45421};
  auto listed = [item](const auto& tools) {
    for (uint16_t t : tools)
      if (t == item) return true;
    return false;
  };
  const uint16_t map = OwnMap();
  if (map == 9122 && !listed(kMap9122Tools)) return TBagNext::Stop;
  if (map == 9123 && !listed(kMap9123Tools)) return TBagNext::Stop;
  // The advanced hoes choose their plot anew.
  if ((item == 45214 || item == 45269 || item == 45321) && Role) {
    Role->PlotWorkKind = 0;
    Role->WorkPlot = 0;
  }
  return Aim(use);
}

TBagNext FishingRod(TBagUse& use) {
  constexpr uint16_t kRodLevel = 30;
  if (WorkLevel(kFishing) <= kRodLevel) return Refuse("捕鱼技能等级不足");
  return Aim(use);
}

TBagNext AdvancedFishingRod(TBagUse& use) {
  if (!AdvancedSkillLearned(kFishing)) return Refuse("捕鱼技能等级不足");
  return Aim(use);
}

// The workshop tools: used on the server at once, then carried to the
// workshop NPC by the second targeting.
TBagNext WorkshopTool(TBagUse& use) {
  MarkToolSlot(use);
  RequestUseItemOnTarget(use.Item, use.Second, use.Third);
  bag_use::SecondTargeting(use);
  Hide();
  return TBagNext::Stop;
}

TBagNext Workbench(TBagUse& use) { return Category(use, 45006); }
TBagNext OwnRecipe(TBagUse& use) { return Recipe(use, use.Item); }
TBagNext OwnCategory(TBagUse& use) { return Category(use, use.Item); }
TBagNext Recipe45017(TBagUse& use) { return Recipe(use, 45017, false); }
TBagNext Recipe40145(TBagUse& use) { return Recipe(use, 40145, false); }

TBagNext PoisonBowl(TBagUse& use) {
  constexpr uint16_t kBowlLevel = 59;
  if (BasicLevel(kBasicPoison) <= kBowlLevel) return Refuse("基毒等级未达六十级，不能使用蛊毒钵");
  return Recipe(use, 45031, false);
}

// Only the sect's own members (and the characters of no sect or of the
// special types from 100 on) may use the sect's tools.
bool OutsideHengShan() {
  const uint16_t sect = Role ? Role->Profession() : 0;
  return sect != kHengShan && sect < 100 && sect != 0;
}

TBagNext HengShanTool(TBagUse& use) {
  if (OutsideHengShan()) {
    Notice("你不是恒山派");
    Hide();
    SetToolSlotState(use, 0);
    return TBagNext::Stop;
  }
  return Recipe(use, 58098, false);
}

// The profession whose advanced skill a crafting tool asks; -1: none.
int32_t RequiredAdvancedSkill(uint16_t item) {
  switch (item) {
    case 45404: case 45424: return kLumbering;
    case 45419: case 45439: return kCrafting;
    case 45412: case 45432: case 45413: case 45433: return kWeaving;
    case 45409: case 45410: case 45411: case 45429: case 45430: case 45431: return kHunting;
    case 45402: case 45422: return kMining;
    case 45414: case 45434: return kSmelting;
    case 45406: case 45426: case 45407: case 45427: return kFishing;
    case 45418: case 45438: return kCooking;
    default: return -1;
  }
}

TBagNext SkilledRecipe(TBagUse& use) {
  const int32_t skill = RequiredAdvancedSkill(use.Item);
  if (skill >= 0 && !AdvancedSkillLearned(static_cast<size_t>(skill))) return Refuse("技能等级不足..");
  return Recipe(use, use.Item);
}

TBagNext RestoringTool(TBagUse& use) {
  if (mek_HighLevelSkill) mek_HighLevelSkill->ShowRestoreItemChoice(use.Item, use.Second, use.Third);
  Hide();
  return TBagNext::Next;
}

TBagNext WorkClickTool(TBagUse& use) {
  RememberInPanel(use);
  CursorFile(nullptr, kWorkClickCursor);
  if ((use.Item == 45416 || use.Item == 45436) && CommandForm) CommandForm->WorkFlag = 1;
  if (Cursor && mek_HighLevelSkill) {
    Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
    Cursor->SetClickHandler(
        [skill](TPoint) {
          if (skill == mek_HighLevelSkill) skill->PickRepairTarget();
        },
        skill);
  }
  Hide();
  return TBagNext::Next;
}

bool OnFerry() {
  if (!Role || Role->CoachId == 0) return false;
  const int32_t line = Role->CoachId / 100;
  return line == 5 || line == 6;
}

TBagNext ProspectingTool(TBagUse& use) {
  constexpr int32_t kFishingGrounds = 10;
  if (OnFerry()) return Refuse("在渡轮上无法探勘");
  int32_t kind = 0, grade = 0;
  if (!ProspectList(use.Item, kind, grade)) return TBagNext::Stop;
  // The fishing grounds have one list for every grade; asked from the bag
  // without one.
  if (kind == kFishingGrounds) grade = 0;
  RememberInPanel(use);
  if (mek_HighLevelSkill) mek_HighLevelSkill->Prospect(kind, grade);
  Hide();
  return TBagNext::Stop;
}

TBagNext GatheringCursor(TBagUse& use) {
  const uint16_t i = use.Item;
  if (Role) {
    Role->AdvancedToolId = i;
    Role->AdvancedToolExtra = static_cast<int16_t>(use.Second);
    Role->AdvancedToolKey = use.Third;
  }
  const char* file = (i == 45204 || i == 45259 || i == 45311)   ? "cursor\\cur08_03.ani"
                     : (i == 45211 || i == 45266 || i == 45318) ? "cursor\\cur14_03.ani"
                                                                 : "cursor\\cur01_03.ani";
  CursorFile(file, kGatheringCursor);
  if (Cursor) {
    Cursor->ActionFlag = 1;
    Cursor->ToolClick = 1;
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext ByCategory(TBagUse&) { return TBagNext::Next; }

// --- Poison, fire and the furnaces -------------------------------------------------------------

TBagNext PoisonMaterials(TBagUse&) {
  constexpr uint16_t kMaterialsLevel = 19;
  constexpr int32_t kMaterialsPage = 2;
  if (BasicLevel(kBasicPoison) > kMaterialsLevel) {
    OpenGoodsWindow(kMaterialsPage);
  } else {
    Notice("基本毒术需达20级以上");
  }
  Hide();
  return TBagNext::Stop;
}

// No fire where the scene forbids it, nor in a coach or a boat.
bool FireRefused() {
  const char* refusal = nullptr;
  if (SceneCtrl && SceneCtrl->SceneMode != 0) refusal = "此地不能生火";
  else if (Role && (Role->CoachId != 0 || Role->BoatId != 0)) refusal = "目前状态无法生火";
  if (refusal) Notice(refusal);
  return refusal != nullptr;
}

TBagNext Campfire(TBagUse&) {
  if (FireRefused()) return TBagNext::Stop;
  if (OwnWorldObject(1)) {
    Notice("你已经有一个营火堆");
  } else {
    Notice("找个好地方，起个火烤肉去罗");
    CursorFile("cursor\\Cur56_02.ani", kFireCursor);
    if (CommandForm) CommandForm->ArmMapClick(&Tqo_CommandForm::OnCampfirePlaced);
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext Barbecue(TBagUse&) {
  if (FireRefused()) return TBagNext::Stop;
  Notice("放置营火堆上即可烤肉");
  if (Cursor) {
    Cursor->LoadCursorFile(0, kFireCursor, "cursor\\Cur57_02.ani");
    Cursor->LoadCursorFile(0, kRoastCursor, "cursor\\Cur58_02.ani");
    Cursor->SetKind(kFireCursor);
  }
  if (CommandForm) CommandForm->ArmMapClick(&Tqo_CommandForm::OnBarbecueClick);
  Hide();
  return TBagNext::Stop;
}

TBagNext Devil(TBagUse&) {
  constexpr uint16_t kDevilLevel = 20;
  if (InBattle()) return TBagNext::Next;
  if (!DevilForm || DevilForm->NeedsName) {
    if (BasicLevel(kBasicPoison) < kDevilLevel) return Refuse("基毒等级未达二十级，不能饲养小鬼");
    TN_DevilForm::Open().AskName();
  } else {
    DevilForm->FillItems();
    DevilForm->Show();
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext CrystalFurnace(TBagUse&) {
  GlobalWindowOnce(mek_StoneMaker, "mek_StoneMaker").Show();
  Hide();
  return TBagNext::Stop;
}

TBagNext FurnaceHelp(TBagUse&) {
  GlobalWindowOnce(ExplainForm, "ExplainForm").Show();
  Hide();
  return TBagNext::Stop;
}

// --- Materials, seeds and plants ---------------------------------------------------------------

TBagNext Material(TBagUse& use) {
  AimBag4(use, false, kIdleState);
  return TBagNext::Stop;
}

TBagNext Seed(TBagUse& use) {
  if (InWorkGroup()) return Refuse("组队中 不能工作");
  const uint16_t item = use.Item;
  const uint8_t grade = item <= 59630 ? 1 : item <= 59663 ? 2 : 3;
  const int32_t rank = item - (grade == 1 ? 59600 : grade == 2 ? 59633 : 59666);
  constexpr uint8_t kFarmingWork = 9;  // the advanced-skill record kind of farming
  if (!mek_HighLevelSkill || !mek_HighLevelSkill->FindWorkSkillEntry(rank, kFarmingWork, grade))
    return Refuse("此进阶技能等级不足 无法种植");
  AimBag4(use, false, kPlantingState);
  return TBagNext::Stop;
}

TBagNext Plant(TBagUse& use) {
  constexpr uint16_t kPlantingLevel = 4;
  const bool pumpkin = use.Item == 44232;
  if (WorkLevel(kFarming) <= kPlantingLevel) Notice("农夫技能等级必须5级以上");
  else if (!Role || Role->OrgId() == 0) Notice("你不是组织成员");
  else if (OwnWorldObject(pumpkin ? 2 : 5)) Notice(pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树");
  else {
    CursorFile("cursor\\Cur44_01.ani", kPlantCursor);
    if (CommandForm) CommandForm->ArmMapClick(&Tqo_CommandForm::OnPlantPlaced);
    if (CommandPanelState) CommandPanelState->UsedItemNumber = use.Item;
  }
  Hide();
  return TBagNext::Stop;
}

// --- Lists and stalls --------------------------------------------------------------------------

struct TListLook {
  int32_t Left, Top, Width, Height;
  const char* Picture;
  const char* Title;
  uint8_t Mode;
  int32_t LineHeight, TextTop;
};

TDru_Form* ShowList(const TListLook& look, const std::vector<std::string>& lines, void (*handler)(int32_t)) {
  if (!Dru_Form) return nullptr;
  TDru_Form& d = *Dru_Form;
  d.Close();
  d.SetBounds(look.Left, look.Top, look.Width, look.Height);
  d.BackPicture = look.Picture;
  d.Title = look.Title;
  d.ClearLines();
  for (const std::string& line : lines) d.AddLine(line);
  d.OnLineClick = handler;
  d.ShowList(look.Mode);
  d.SetLineHeight(look.LineHeight);
  d.SetTextTop(look.TextTop);
  return &d;
}

TBagNext ProfessionList(TBagUse& use) {
  constexpr TListLook kLook{280, 140, 326, 295, "cwugon2", "职业种类", 2, 20, 58};
  const std::vector<std::string> lines(WorkSkillNamesSmelting.begin(), WorkSkillNamesSmelting.end());
  if (TDru_Form* d = ShowList(kLook, lines, ProfessionChoice)) d->RememberedSlot = use.Slot;
  Hide();
  return TBagNext::Stop;
}

TBagNext HengShanMedicine(TBagUse&) {
  constexpr uint16_t kMedicineLevel = 79;
  if (OutsideHengShan()) Notice("你不是恒山派");
  else if (BasicLevel(kBasicMedicine) > kMedicineLevel) bag_use::ListKind(255, 102);
  else Notice("基本医术必须80级以上");
  Hide();
  return TBagNext::Stop;
}

TBagNext ResourceSearch(TBagUse&) {
  constexpr TListLook kLook{300, 200, 195, 194, "add001", "寻找资源", 1, 26, 58};
  ShowList(kLook, {"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}, OwlChoice);
  return TBagNext::Stop;
}

TBagNext StallStocking(TBagUse&) {
  if (!Role || Role->TradeLevel == 0) return Refuse("商道等级不足");
  TN_StallInOutItemForm::OpenInstance().ShowModal();
  Hide();
  return TBagNext::Next;
}

TBagNext PortableStall(TBagUse&) {
  TF_StallInOutItemForm::OpenInstance().ShowModal();
  Hide();
  return TBagNext::Next;
}

// --- The table ---------------------------------------------------------------------------------

constexpr TBagRow One(uint16_t item, TBagRowRun run) { return {7, item, item, run}; }
constexpr TBagRow Span(uint16_t first, uint16_t last, TBagRowRun run) { return {7, first, last, run}; }

constexpr TBagRow kToolRows[] = {
    // The gathering tools aimed at the map.
    One(45001, GatheringTool), One(45007, GatheringTool), One(45010, GatheringTool), One(45014, GatheringTool),
    One(45018, GatheringTool), One(45021, GatheringTool), One(45023, GatheringTool), One(45026, GatheringTool),
    Span(45033, 45040, GatheringTool), One(45214, GatheringTool), One(45269, GatheringTool),
    One(45321, GatheringTool), One(45401, GatheringTool), One(45403, GatheringTool), One(45408, GatheringTool),
    One(45421, GatheringTool), One(45423, GatheringTool), One(45428, GatheringTool),
    One(45002, FishingRod), One(45405, AdvancedFishingRod), One(45425, AdvancedFishingRod),
    // The workshop tools.
    Span(45003, 45004, WorkshopTool), One(45009, WorkshopTool), Span(45012, 45013, WorkshopTool),
    One(45019, WorkshopTool), One(45022, WorkshopTool), One(45025, WorkshopTool),
    // The crafting windows.
    One(45006, Workbench), One(45020, Workbench), One(45011, OwnRecipe), One(45024, OwnRecipe),
    One(45017, Recipe45017), One(45031, PoisonBowl), One(40145, Recipe40145), One(58098, HengShanTool),
    Span(45230, 45232, OwnCategory), Span(45236, 45238, OwnCategory), Span(45245, 45247, OwnCategory),
    Span(45285, 45287, OwnCategory), Span(45291, 45293, OwnCategory), Span(45299, 45301, OwnCategory),
    Span(45337, 45339, OwnCategory), Span(45343, 45345, OwnCategory), Span(45351, 45353, OwnCategory),
    One(45415, OwnCategory), One(45417, OwnCategory), One(45420, OwnCategory), One(45435, OwnCategory),
    One(45437, OwnCategory), One(45440, OwnCategory),
    // The crafting tools of the advanced skills.
    One(45205, SkilledRecipe), One(45209, SkilledRecipe), Span(45212, 45213, SkilledRecipe),
    Span(45215, 45220, SkilledRecipe), Span(45224, 45226, SkilledRecipe), Span(45239, 45244, SkilledRecipe),
    Span(45252, 45255, SkilledRecipe), One(45260, SkilledRecipe), One(45264, SkilledRecipe),
    Span(45267, 45268, SkilledRecipe), Span(45270, 45275, SkilledRecipe), Span(45279, 45281, SkilledRecipe),
    Span(45294, 45298, SkilledRecipe), Span(45303, 45306, SkilledRecipe), One(45312, SkilledRecipe),
    One(45316, SkilledRecipe), Span(45319, 45320, SkilledRecipe), Span(45322, 45327, SkilledRecipe),
    Span(45331, 45333, SkilledRecipe), Span(45346, 45350, SkilledRecipe), Span(45355, 45358, SkilledRecipe),
    One(45402, SkilledRecipe), One(45404, SkilledRecipe), Span(45406, 45407, SkilledRecipe),
    Span(45409, 45414, SkilledRecipe), Span(45418, 45419, SkilledRecipe), One(45422, SkilledRecipe),
    One(45424, SkilledRecipe), Span(45426, 45427, SkilledRecipe), Span(45429, 45434, SkilledRecipe),
    Span(45438, 45439, SkilledRecipe),
    // Restoring, work-click, prospecting and gathering-cursor tools.
    Span(45227, 45229, RestoringTool), Span(45282, 45284, RestoringTool), Span(45334, 45336, RestoringTool),
    Span(45233, 45235, WorkClickTool), Span(45288, 45290, WorkClickTool), Span(45340, 45342, WorkClickTool),
    One(45416, WorkClickTool), One(45436, WorkClickTool),
    Span(45201, 45203, ProspectingTool), Span(45206, 45208, ProspectingTool), One(45210, ProspectingTool),
    Span(45221, 45223, ProspectingTool), Span(45256, 45258, ProspectingTool), Span(45261, 45263, ProspectingTool),
    One(45265, ProspectingTool), Span(45276, 45278, ProspectingTool), Span(45308, 45310, ProspectingTool),
    Span(45313, 45315, ProspectingTool), One(45317, ProspectingTool), Span(45328, 45330, ProspectingTool),
    One(45204, GatheringCursor), One(45211, GatheringCursor), One(45251, GatheringCursor),
    One(45259, GatheringCursor), One(45266, GatheringCursor), One(45302, GatheringCursor),
    One(45311, GatheringCursor), One(45318, GatheringCursor), One(45354, GatheringCursor),
    One(45307, ByCategory), Span(45359, 45400, ByCategory),
    // Poison, fire and the furnaces.
    One(45016, PoisonMaterials), One(45028, Campfire), One(45029, Barbecue), One(45030, Devil),
    One(45032, CrystalFurnace), One(58256, FurnaceHelp),
    // Materials, seeds and plants.
    Span(44201, 44205, Material), One(44211, Material), Span(44218, 44222, Material), Span(44226, 44229, Material),
    One(44231, Material), Span(55001, 55003, Material), Span(55028, 55048, Material),
    Span(59601, 59630, Seed), Span(59634, 59663, Seed), Span(59667, 59696, Seed),
    One(44232, Plant), One(44234, Plant),
    // Lists and stalls.
    One(48033, ProfessionList), One(58099, HengShanMedicine), One(58384, ResourceSearch),
    One(58257, StallStocking), One(37148, PortableStall),
};

}  // namespace bag_tools

std::span<const TBagRow> ToolBagRows() { return bag_tools::kToolRows; }

// The seeds of the farm plots ask the farmer's advanced skill.
TBagNext UseWorkMaterial(TBagUse& use) {
  if (!bag_use::In(use.Item, 16121, 16125)) return TBagNext::Next;
  if (!bag_tools::AdvancedSkillLearned(bag_tools::kFarming)) return bag_use::Refuse("技能等级不足..");
  bag_tools::AimBag4(use, true, bag_tools::kIdleState);
  return TBagNext::Next;
}

// The devil called into a battle; the tournaments and sparring battles keep
// it out.
TBagNext UseDevilInBattle(TBagUse& use) {
  constexpr int32_t kCallDevil = 0x2C;
  if (use.Item != 45030 || !bag_use::InBattle()) return TBagNext::Next;
  const uint8_t war = bag_use::WarKind();
  if (war == 6 || war == 9 || war == 18 || war == 32) return TBagNext::Next;
  VH_Fight->CancelCommand();
  bag_use::Hide();
  Notice("小鬼己经被召唤");
  if (MsgSender) MsgSender->SendFamily97(kCallDevil, "", 0, 0);
  return TBagNext::Next;
}
