// The play assistant's headquarters synthesis and donations.
#include <algorithm>
#include <array>

#include "core/FileLog.h"
#include "requests/SmallRequests.h"
#include "session/TNoteLog.h"
#include "text/SystemLocale.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "windows/assistant/TForm3.h"
#include "world/items/ItemTable.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr std::array<uint16_t, 34> kProducts = {
    49053, 49054, 49055, 49056, 49057, 49058, 49059, 49060, 49061, 49062, 49063, 49009,
    49010, 49011, 49012, 49013, 49014, 49015, 49016, 49017, 49018, 49019, 49020, 49021,
    49022, 49025, 49026, 49064, 49065, 49066, 49067, 49068, 49069, 49070};
// Listed but never requested by automatic synthesis.
constexpr uint16_t kFirstUnrequested = 49053, kLastUnrequested = 49063;

struct TMaterial {
  const char* Name;
  uint16_t Id;
};
constexpr TMaterial kMaterials[] = {{"木材", 37155}, {"石头", 37152}, {"钢铁", 37154}, {"炭火", 37153}};

// Without an organisation, ranks below 5 are refused.
constexpr uint16_t kRankWithoutOrganisation = 5;

}  // namespace

void TForm3::FillSynthesisLists() {
  cbb1->ClearItems();
  for (uint16_t id : kProducts) cbb1->AddItem(LocalizeText(ItemRecord(id).Name()));
  cbb1->SetItemIndex(0);
  cbb2->ClearItems();
  for (const TMaterial& m : kMaterials) cbb2->AddItem(LocalizeText(m.Name));
  cbb2->SetItemIndex(0);
}

void TForm3::AutoSynthesis() {
  const int32_t value = EditValue(edt1);
  const int32_t interval = std::max<int32_t>(value, kSynthesisFloorMs);
  if (!SynthesisTimer.Expired(static_cast<uint32_t>(interval))) return;
  SynthesisTimer.Start();
  if (!chk1->Checked || edt1->Text.empty() || value < static_cast<int32_t>(kSynthesisFloorMs)) return;
  const int32_t index = cbb1->ItemIndex;
  if (index < 0 || static_cast<size_t>(index) >= kProducts.size()) return;
  const uint16_t id = kProducts[static_cast<size_t>(index)];
  if (id >= kFirstUnrequested && id <= kLastUnrequested) return;
  SynthesisItem = id;
  StartSynthesis();
}

void TForm3::StartSynthesis() {
  if (SynthesisItem == 0) {
    chk1->SetChecked(false);
    return;
  }
  const int32_t recipe = CraftRecipes().RecipeOf(static_cast<uint16_t>(SynthesisItem));
  if (recipe == 0) {
    WriteLog("assistant synthesis: item " + std::to_string(SynthesisItem) + " has no recipe; nothing sent");
    return;
  }
  const uint16_t rank = CraftRecipes().RequiredRank(recipe);
  if (rank != 0) {
    const int32_t own = OrgManager ? OrgManager->OwnRankTitle() : -1;
    if ((own == -1 && rank < kRankWithoutOrganisation) || (own != -1 && own > rank)) {
      if (NoteLog) NoteLog->AddSystemMessage(LocalizeText("组织位阶不够"), 0);
      return;
    }
  }
  SendSynthesisRequest(recipe);
}

void TForm3::StopAutoSynthesis() { chk1->SetChecked(false); }

void TForm3::cbb1Change() {
  chk1->SetChecked(false);
  SuccessText = LocalizeText("成功：0");
  FailureText = LocalizeText("失败：0");
  lbl10->SetCaption(SuccessText);
  lbl11->SetCaption(FailureText);
  SuccessCount = 0;
  FailureCount = 0;
}

void TForm3::cbb2Change() { ShowMaterialCount(false); }

int32_t TForm3::MaterialOfBox(const TN_ComboBox* list) const {
  if (list != cbb2) return 0;
  const int32_t index = list->ItemIndex;
  if (index < 0 || index > 3) return 0;
  const std::string shown = list->GetItem(index);
  for (const TMaterial& m : kMaterials)
    if (LocalizeText(m.Name) == shown) return m.Id;
  return 0;
}

void TForm3::ShowMaterialCount(bool quiet) {
  const int32_t id = MaterialOfBox(cbb2);
  if (id <= 0) return;
  const int32_t count = Role ? Role->SlotCountOfItem(static_cast<uint16_t>(id)) : 0;
  if (!quiet) ShowQuantity(lbl12, count);
}

void TForm3::btn1Click() {
  if (Edit16->Text.empty()) return;
  const int32_t n = EditValue(Edit16);
  if (n <= 0) return;
  const int32_t id = MaterialOfBox(cbb2);
  const int32_t c = Role && id > 0 ? Role->SlotCountOfItem(static_cast<uint16_t>(id)) : 0;
  if (c <= 0) return;
  // Every use is queued at once, without waiting for the answers.
  for (int32_t j = 0; j < std::min(n, c); ++j) {
    Role->UseItemById(1, static_cast<uint16_t>(id));
    ShowQuantity(lbl12, c - j - 1);
  }
}

void TForm3::btn2Click() {
  if (!edt2->Text.empty() && OrgManager) OrgManager->DonateMoney(true, EditValue(edt2));
}

void TForm3::btn3Click() {
  if (!edt2->Text.empty() && OrgManager) OrgManager->WithdrawMoney(true, EditValue(edt2));
}
