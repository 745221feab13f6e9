// The rules of the inventory object that the item-use paths ask: the study
// tests of the secret and NPC-sect books, the practice test, the use of the
// sect copies, the answers of the use confirmations and the contents list
// of a pack with its choice.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "windows/items/Tqo_ItemForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace {

bool Refuse(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
  return false;
}

constexpr uint16_t kTopLevel = 100;
constexpr uint16_t kPointsNeeded = 65200;
// The four basic skills both book tests ask at level 100, in order.
constexpr struct {
  size_t Skill;
  const char* Refusal;
} kBasics[] = {{5, "基本内功等级不足"}, {7, "基本轻功等级不足"}, {13, "拆招卸力等级不足"}, {12, "闪躲踪跃等级不足"}};

const char* FirstLowBasicSkill(const Tqo_Role& r) {
  for (const auto& b : kBasics)
    if (r.BasicSkills[b.Skill].Level < kTopLevel) return b.Refusal;
  return nullptr;
}

// 精 and 神 spent, the cursor of the study or practice armed.
bool Spend(Tqo_Role& r, uint16_t essence, uint16_t spirit, int32_t cursor) {
  r.Essence = static_cast<uint16_t>(r.Essence - std::min(r.Essence, essence));
  r.Spirit = static_cast<uint16_t>(r.Spirit - std::min(r.Spirit, spirit));
  if (Cursor) Cursor->LoadCursorFile(0, cursor, "cursor\\cur50_02.ani");
  return true;
}

// Uses a bag-3 slot (the confirmations' tag); false for a slot outside
// the bag.
bool UseSlot(int32_t slot) {
  if (!Role || slot < 0 || slot >= Tqo_Role::kBagSlots) return false;
  Role->UseBagItem(3, slot, 0);
  return true;
}

void ChangeStudyPoints(int32_t change) {
  const int32_t points = static_cast<int32_t>(Role->LearningPoints) + change;
  Role->LearningPoints = static_cast<uint16_t>(std::clamp(points, 0, 65535));
}

void ChangeKillingSpirit(int32_t change) {
  const int64_t spirit = static_cast<int64_t>(Role->KillingSpirit) + change;
  Role->KillingSpirit = static_cast<int32_t>(std::clamp<int64_t>(spirit, INT32_MIN, INT32_MAX));
}

// The treasure-box picture window, made once.
void ShowChestPicture(int32_t mode) {
  TRov_ShowBmp* window = Rov_ShowBmp ? Rov_ShowBmp : CreateGlobalWindow(Rov_ShowBmp, "Rov_ShowBmp", false);
  if (window && mode >= 0) window->Show(mode);
}

}  // namespace

bool Tqo_ItemForm::CanStudyBook(uint16_t skill) {
  constexpr int64_t kCombatNeeded = 10000000;
  constexpr uint16_t kEssenceNeeded = 888, kSpiritNeeded = 888;
  constexpr int32_t kQiNeeded = 8888;
  if (!Role) return false;
  Tqo_Role& r = *Role;
  if (!r.SkillLevelIs(skill, 1, 3)) return Refuse((KFManager ? KFManager->SkillName(skill) : "") + "等级不足");
  if (r.TotalCombatExp() < kCombatNeeded) return Refuse("实战不足");
  const bool waived = OKCancelForm && OKCancelForm->StudyPointsWaiver == 1;
  if (!waived && r.LearningPoints < kPointsNeeded) return Refuse("学点不足");
  if (r.MaxEssence < kEssenceNeeded) return Refuse("精最大值不够喔");
  if (r.MaxQi < kQiNeeded) return Refuse("气最大值不够喔");
  if (r.MaxSpirit < kSpiritNeeded) return Refuse("神最大值不够喔");
  if (r.Essence != r.MaxEssence) return Refuse("精需要全满");
  if (r.Spirit != r.MaxSpirit) return Refuse("神需要全满");
  if (const char* low = FirstLowBasicSkill(r)) return Refuse(low);
  if (r.SectSkillLevel < kTopLevel) return Refuse("门派技能等级不足");
  return Spend(r, r.Essence, r.Spirit, 65);
}

bool Tqo_ItemForm::CanPractise(uint8_t grade) {
  constexpr struct {
    uint16_t Points;
    uint16_t Share;  // percent of the maxima spent
    uint16_t Literacy;
    int64_t Experience;  // units of 10000
  } kGrades[] = {{1000, 100, 20, 30}, {2000, 80, 40, 500}, {6000, 50, 70, 1000}};
  if (!Role) return false;
  if (grade >= std::size(kGrades)) {
    WriteErrorLog("practice grade " + std::to_string(grade) + " outside 0..2");
    return false;
  }
  Tqo_Role& r = *Role;
  const auto& g = kGrades[grade];
  const auto needEssence = static_cast<uint16_t>(static_cast<uint32_t>(r.MaxEssence) * g.Share / 100);
  const auto needSpirit = static_cast<uint16_t>(static_cast<uint32_t>(r.MaxSpirit) * g.Share / 100);
  if (r.LearningPoints < g.Points) return Refuse("学习点数不足");
  if (r.Essence < needEssence) return Refuse("「精」必须" + std::to_string(needEssence) + "以上");
  if (r.Spirit < needSpirit) return Refuse("「神」必须" + std::to_string(needSpirit) + "以上");
  if (r.LiteracyLevel < g.Literacy) return Refuse("读书识字必须" + std::to_string(g.Literacy) + "级以上");
  if (r.TotalCombatExp() < g.Experience * 10000) return Refuse("实战经验必须" + std::to_string(g.Experience) + "万以上");
  if (Tqo_ControlForm::HasAbnormalState()) return Refuse(Tqo_ControlForm::AbnormalStateText() + "不能修练");
  const Tqo_Man* own = OwnMan();
  if (VH_Fight || (own && (own->StatusByte & 0x3F) != 0) || r.CoachId != 0) return Refuse("目前状态无法修练");
  return Spend(r, needEssence, needSpirit, 47);
}

bool Tqo_ItemForm::CanStudyNpcSectBook(uint16_t skill) {
  constexpr int64_t kCombatNeeded = 5000000;
  if (!Role) return false;
  Tqo_Role& r = *Role;
  if (r.LifetimeDisciple == 0) return Refuse("你不是NPC门派终身制人员");
  if (!r.SkillLevelIs(skill, kTopLevel, 2)) return Refuse((KFManager ? KFManager->SkillName(skill) : "") + "等级不足");
  if (r.SectSkillLevel < kTopLevel) return Refuse("门派技能等级不足");
  if (r.TotalCombatExp() < kCombatNeeded) return Refuse("实战经验不足");
  if (r.LearningPoints < kPointsNeeded) return Refuse("学点不足");
  if (const char* low = FirstLowBasicSkill(r)) return Refuse(low);
  if (r.Essence != r.MaxEssence) return Refuse("精需要全满");
  if (r.Spirit != r.MaxSpirit) return Refuse("神需要全满");
  return Spend(r, r.Essence, r.Spirit, 67);
}

void Tqo_ItemForm::SectCopyOwnerCheck(uint16_t item) {
  constexpr struct {
    uint16_t Item;
    uint16_t Sect;
  } kCopies[] = {{33542, 27}, {33617, 14}, {33781, 13}, {58184, 10}, {58185, 11}, {58186, 12},
                 {58187, 15}, {58188, 23}, {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36},
                 {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};
  const auto copy = std::find_if(std::begin(kCopies), std::end(kCopies), [item](const auto& c) { return c.Item == item; });
  if (copy == std::end(kCopies) || !Role || Role->Profession() != copy->Sect) {
    Refuse("此抄本非所属门派的物品");
    return;
  }
  if (MsgSender) MsgSender->SendFamilyA3(1, "");
}

// --- Confirmations -----------------------------------------------------------------

void Tqo_ItemForm::ConfirmStoreKillingSpirit(bool ok, int32_t slot) {
  if (ok && UseSlot(slot)) ChangeKillingSpirit(-500000);
}

void Tqo_ItemForm::ConfirmTakeKillingSpirit(bool ok, int32_t slot) {
  if (ok && UseSlot(slot)) ChangeKillingSpirit(500000);
}

void Tqo_ItemForm::ConfirmUseCommandSlot(bool ok, int32_t) {
  if (ok && CommandPanelState) UseSlot(CommandPanelState->RememberedBag3Slot);
}

void Tqo_ItemForm::ConfirmOpenChestClassicKey(bool ok, int32_t tag) {
  if (ok) ShowChestPicture(tag == 0 ? 0 : tag == 1 ? 2 : -1);
}

void Tqo_ItemForm::ConfirmOpenChestUltimateKey(bool ok, int32_t) {
  if (ok) ShowChestPicture(1);
}

void Tqo_ItemForm::ConfirmOpenChestGoldenKey(bool ok, int32_t) {
  constexpr uint16_t kGoldenChestKey = 37333;
  if (!ok) return;
  ShowChestPicture(3);
  if (Role) Role->ChestKeyItem = kGoldenChestKey;
}

void Tqo_ItemForm::ConfirmSwapStudyPoints(bool ok, int32_t slot) {
  if (!ok || !UseSlot(slot)) return;
  if (Role->LearningPoints >= kPointsNeeded) Role->LearningPoints = 0;
  else if (Role->LearningPoints == 0) Role->LearningPoints = kPointsNeeded;
}

void Tqo_ItemForm::ConfirmStoreStudyPoints10000(bool ok, int32_t slot) {
  if (ok && UseSlot(slot)) ChangeStudyPoints(-10000);
}

void Tqo_ItemForm::ConfirmTakeStudyPoints10000(bool ok, int32_t slot) {
  if (ok && UseSlot(slot)) ChangeStudyPoints(10000);
}

void Tqo_ItemForm::ConfirmStoreStudyPoints25000(bool ok, int32_t slot) {
  if (ok && UseSlot(slot)) ChangeStudyPoints(-25000);
}

void Tqo_ItemForm::ConfirmTakeStudyPoints25000(bool ok, int32_t slot) {
  if (ok && UseSlot(slot)) ChangeStudyPoints(25000);
}

void Tqo_ItemForm::ConfirmUseItem(bool ok, int32_t slot) {
  if (ok) UseSlot(slot);
}

namespace {

constexpr Tqo_ItemForm::TValueStore kValueStores[] = {
    {48026, false, 65200, -1, "学点为65200才能记忆", "确定现在要记忆学点吗？", Tqo_ItemForm::ConfirmSwapStudyPoints},
    {48027, false, -1, 0, "学点为零才能使用", "确定现在要把学点取出？", Tqo_ItemForm::ConfirmSwapStudyPoints},
    {58181, false, 65200, -1, "学点为65200才能记忆", "确定现在要记忆学点吗？", Tqo_ItemForm::ConfirmSwapStudyPoints},
    {58182, false, -1, 0, "学点为零才能使用", "确定现在要把学点取出？", Tqo_ItemForm::ConfirmSwapStudyPoints},
    {58264, false, 10000, -1, "学点为10000以上才能记忆", "确定现在要记忆学点吗？",
     Tqo_ItemForm::ConfirmStoreStudyPoints10000},
    {58265, false, -1, 55200, "学点为55200以下才能记忆", "确定现在要把学点取出？",
     Tqo_ItemForm::ConfirmTakeStudyPoints10000},
    {58399, true, 500000, -1, "杀气需大于500000才能储存", "确定现在要储存杀气吗？",
     Tqo_ItemForm::ConfirmStoreKillingSpirit},
    {58400, true, -1, 500000, "杀气需小于500000才能使用", "确定现在要把杀气取出？",
     Tqo_ItemForm::ConfirmTakeKillingSpirit},
    {63523, false, 25000, -1, "学点为25000以上才能记忆", "确定现在要记忆学点吗？",
     Tqo_ItemForm::ConfirmStoreStudyPoints25000},
    {63524, false, -1, 40200, "学点为40200以下才能记忆", "确定现在要把学点取出？",
     Tqo_ItemForm::ConfirmTakeStudyPoints25000},
};

}  // namespace

const Tqo_ItemForm::TValueStore* Tqo_ItemForm::ValueStoreOf(uint16_t item) {
  for (const TValueStore& store : kValueStores)
    if (store.Item == item) return &store;
  return nullptr;
}

const char* Tqo_ItemForm::ValueStoreRefusal(const TValueStore& store) {
  if (!Role) return nullptr;
  const int64_t value = store.Spirit ? int64_t{Role->KillingSpirit} : int64_t{Role->LearningPoints};
  if ((store.Below >= 0 && value < store.Below) || (store.Above >= 0 && value > store.Above)) return store.Refusal;
  return nullptr;
}

// --- Pack contents -------------------------------------------------------------------

void ShowPackContents(TDru_Form* dialog, uint8_t mode, uint16_t item) {
  constexpr size_t kComponents = 15, kItemsAt = 472, kCountsAt = 502;
  if (!dialog) return;
  dialog->UserValue1 = item;
  const uint16_t at = ItemTable ? ItemIndexOf(item) : 0;
  for (size_t i = 0; at != 0 && i < kComponents; ++i) {
    const uint8_t* bytes = ItemTable[at].Bytes;
    const auto part = static_cast<uint16_t>(bytes[kItemsAt + 2 * i] | bytes[kItemsAt + 2 * i + 1] << 8);
    if (part == 0) break;
    dialog->AddLine(ItemRecord(part).Name() + "x" + std::to_string(bytes[kCountsAt + i]));
  }
  dialog->ShowList(mode);
}

void SendPackChoice(TDru_Form* dialog, int32_t line) {
  if (!dialog || dialog->UserValue1 <= 0 || dialog->UserValue1 > 0xFFFF) return;
  if (line < 1 || line > static_cast<int32_t>(dialog->Lines.size()) || line > 0xFF) return;
  if (Commute)
    Commute->Send(std::string("\xA2\x33", 2) + Int16ToBytes(static_cast<uint16_t>(dialog->UserValue1)) +
                  std::string(1, static_cast<char>(line)));
}
