// The play assistant's automation rules: medicine and rest in battle by
// thresholds, and the two items used every few seconds.
#include <algorithm>
#include <array>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/SystemLocale.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "windows/assistant/TForm3.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kRestCommand = 9;
constexpr uint8_t kArenaWarKind = 12, kArenaWarSubKind = 3;
constexpr int32_t kArenaWarMode = 100;

// The item ids of each rule's list, in list order.
const std::array<std::vector<uint16_t>, TForm3::kRules> kRuleItems = {{
    {31011, 31165, 31906, 31908, 31909},
    {31094, 31165, 31032, 31035, 31037, 31039, 31158, 31159, 31160, 31101},
    {31122, 31123, 31124, 31139, 31140, 58400},
    {31165, 31909, 31101},
    {31165, 31909},
    {28254, 28196},
    {28254, 28196},
}};

// A wait in ms as the timers take it: below 0 none, above their range the
// longest.
uint32_t Wait(int64_t ms) { return static_cast<uint32_t>(std::clamp<int64_t>(ms, 0, UINT32_MAX)); }

}  // namespace

TForm3::TRuleControls TForm3::RuleControls(int32_t rule) const {
  switch (rule) {
    case kLifeRule: return {ComboBox1, lbl1, CheckBox2, 1};
    case kInnerPowerRule: return {ComboBox2, lbl2, CheckBox3, 1};
    case kKillRule: return {ComboBox3, lbl3, CheckBox4, 1};
    case kSpiritRule: return {ComboBox4, lbl4, CheckBox5, 1};
    case kMindRule: return {ComboBox5, lbl5, CheckBox6, 1};
    case kPeriodicRule1: return {ComboBox6, lbl6, CheckBox8, 3};
    default: return {ComboBox7, lbl7, CheckBox9, 3};
  }
}

void TForm3::FillRuleLists() {
  for (int32_t rule = 0; rule < kRules; ++rule) {
    TN_ComboBox* list = RuleControls(rule).List;
    list->ClearItems();
    for (uint16_t id : kRuleItems[static_cast<size_t>(rule)]) list->AddItem(LocalizeText(ItemRecord(id).Name()));
    list->SetItemIndex(0);
  }
}

int32_t TForm3::ItemOfBox(const TN_ComboBox* list) const {
  if (!list) return 0;
  for (int32_t rule = 0; rule < kRules; ++rule) {
    if (RuleControls(rule).List != list) continue;
    const std::vector<uint16_t>& ids = kRuleItems[static_cast<size_t>(rule)];
    const int32_t index = list->ItemIndex;
    return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : 0;
  }
  return 0;
}

void TForm3::UseRuleItem(int32_t rule, bool use) {
  if (rule < 0 || rule >= kRules) return;
  const TRuleControls c = RuleControls(rule);
  const int32_t id = ItemOfBox(c.List);
  int32_t n = id < 1 || !Role ? 0 : Role->SlotCountOfItem(static_cast<uint16_t>(id));
  if (use && n > 0) {
    Role->UseItemById(c.Mode, static_cast<uint16_t>(id));
    --n;
  }
  ShowQuantity(c.Quantity, n);
  if (n <= 0) c.Box->SetChecked(false);
}

bool TForm3::RestAllowedHere() const {
  if (!VH_Fight || !SceneCtrl) return true;
  return !(VH_Fight->warKind == kArenaWarKind && VH_Fight->WarSubKind == kArenaWarSubKind &&
           VH_Fight->WarModeValue == kArenaWarMode && SceneCtrl->MapNumber == kArenaMap);
}

void TForm3::AutoUse() {
  if (VH_Fight && VH_Fight->countA > 0 && CheckTimer.Expired(Wait(EditValue(Edit1)))) {
    CheckTimer.Start();
    if (Role && CheckBox1->Checked && !Edit3->Text.empty() && !Edit2->Text.empty() && RestAllowedHere()) {
      if (EditValue(Edit3) > Role->MaxQi) Edit3->Clear();
      if (EditValue(Edit2) > Role->Qi) {
        // Below a fifth of spirit or mind the battle refuses rest: the box
        // goes off instead. In integers, so a zero maximum never divides.
        const bool spent = int32_t{Role->Essence} * 5 < int32_t{Role->MaxEssence} ||
                           int32_t{Role->Spirit} * 5 < int32_t{Role->MaxSpirit};
        if (spent) {
          CheckBox1->SetChecked(false);
        } else if (RestTimer.Expired(kRestMs)) {
          RestTimer.Start();
          VH_Fight->commandUi.hoveredButton = kRestCommand;
          VH_Fight->ExecuteButtonCommand(0);
        }
      }
    }
    if (Role) {
      const struct {
        TN_CheckBox* Box;
        Tqo_Editor* Threshold;
        int64_t Current;
        int32_t Rule;
      } thresholds[] = {
          {CheckBox2, Edit4, Role->Qi, kLifeRule},
          {CheckBox3, Edit5, Role->InnerForce, kInnerPowerRule},
          {CheckBox4, Edit6, Role->KillingSpirit, kKillRule},
          {CheckBox5, Edit7, Role->Essence, kSpiritRule},
          {CheckBox6, Edit8, Role->Spirit, kMindRule},
      };
      for (const auto& t : thresholds)
        if (t.Box->Checked && !t.Threshold->Text.empty() && EditValue(t.Threshold) > t.Current)
          UseRuleItem(t.Rule, true);
    }
  }
  const struct {
    LbwTime_New* Timer;
    Tqo_Editor* Period;
    TN_CheckBox* Box;
    int32_t Rule;
  } periodic[] = {{&UseTimer1, Edit10, CheckBox8, kPeriodicRule1}, {&UseTimer2, Edit11, CheckBox9, kPeriodicRule2}};
  for (const auto& p : periodic) {
    if (!p.Timer->Expired(Wait(int64_t{EditValue(p.Period)} * 1000))) continue;
    p.Timer->Start();
    if (p.Box->Checked && !p.Period->Text.empty()) UseRuleItem(p.Rule, true);
  }
}

void TForm3::Button1Click() { UseListedItemOnce(ComboBox6, lbl6); }

void TForm3::Button2Click() { UseListedItemOnce(ComboBox7, lbl7); }

void TForm3::UseListedItemOnce(const TN_ComboBox* list, Tqo_Label* label) {
  const int32_t id = ItemOfBox(list);
  if (id <= 0 || !Role) return;
  const int32_t n = Role->SlotCountOfItem(static_cast<uint16_t>(id));
  if (n <= 0) return;
  Role->UseItemById(3, static_cast<uint16_t>(id));
  ShowQuantity(label, n - 1);
}
