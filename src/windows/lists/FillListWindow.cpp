#include "windows/lists/FillListWindow.h"

#include "core/FileLog.h"
#include "windows/commands/PanelListChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/ListWindowKinds.h"

namespace list_window_kinds {

TDru_Form& Begin(int32_t left, int32_t top, int32_t width, int32_t height, const char* frame) {
  TDru_Form& d = *Dru_Form;
  d.SetBounds(left, top, width, height);
  d.BackPicture = frame;
  d.LargeTitle = true;
  return d;
}

}  // namespace list_window_kinds

namespace fill_list_window {

using TFiller = void (*)(const std::string& payload);

// Sub-code kAnySub: the family ignores its sub-code.
constexpr int32_t kAnySub = -1;

struct TKind {
  int32_t Family;
  int32_t SubCode;
  TFiller Fill;
};

namespace lk = list_window_kinds;

const TKind kKinds[] = {
    {115, kAnySub, lk::FillBountyList},
    {121, kAnySub, lk::FillGameMastersOnline},
    {144, kAnySub, lk::FillNoviceMentors},
    {181, 107, lk::FillShipEquipment},
    {185, 46, lk::FillSectMembers},
    {185, 47, lk::FillSectProbationers},
    {191, 8, lk::FillSectRoll},
    {191, 17, lk::FillSectGoods},
    {191, 24, lk::FillPardonList},
    {191, 43, lk::FillWarningList},
    {191, 49, lk::FillPunishList},
    {191, 63, lk::FillPregnancyDates},
    {191, 64, lk::FillGuardianMenu},
    {255, 100, [](const std::string&) { ShowDeathNoticeMenu(); }},
    {255, 101, lk::FillFriendsOnline},
    {255, 102, lk::FillMedicineBoxMenu},
    {255, 103, lk::FillMedicineToTake},
    {255, 105, lk::FillShipTrade},
    {255, 106, lk::FillSectGoodsMenu},
    {255, 107, lk::FillSectMemberPrompt},
    {255, 108, lk::FillReconnectWarning},
    {255, 110, lk::FillMidwifeMenu},
    {255, 111, lk::FillChildShopping},
    {255, 112, lk::FillChildWorkMenu},
    {255, 113, lk::FillBattleAssistMenu},
    {255, 116, lk::FillNurseryMenu},
    {255, 117, lk::FillChildrenToTakeBack},
    {255, 120, lk::FillResourceDestinationMenu},
    {255, 121, lk::FillStorageBagMenu},
    {255, 138, [](const std::string&) { ShowTimeQueryMenu(); }},
};

const TKind* KindOf(int32_t family, int32_t sub) {
  for (const TKind& k : kKinds)
    if (k.Family == family && (k.SubCode == kAnySub || k.SubCode == sub)) return &k;
  return nullptr;
}

}  // namespace fill_list_window

void FillListWindow(int32_t family, int32_t subCode, const std::string& payload) {
  const fill_list_window::TKind* kind = fill_list_window::KindOf(family, subCode);
  if (!kind) return;
  // The name prompt of the sect's members fills the text dialog, which
  // keeps its own one-at-a-time rule.
  const bool listDialog = !(family == 255 && subCode == 107);
  if (listDialog) {
    if (!Dru_Form) return;
    if (Dru_Form->Shown) {
      WriteErrorLog("list window kind " + std::to_string(family) + "/" + std::to_string(subCode) +
                    " dropped: the list window shows another list");
      return;
    }
  }
  kind->Fill(payload);
}
