#include "windows/InventoryItemUse.h"

#include <string>

#include "battle/model/TVH_Fight.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/MasterAndSearchAnswers.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_ItemForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/Tqo_Role.h"

namespace {

constexpr uint16_t kInventoryItemUseSearchItem = 48021, kCastrationManual = 58005;
constexpr uint16_t kManualArt = 3004;
constexpr int32_t kInventoryItemUseBasicInnerPower = 5;

void InventoryItemUseHideInventory() {
  if (MenuHandler && ItemForm) MenuHandler->HideLater(ItemForm);
}

void UseSearchItem(uint16_t item, uint16_t second, uint8_t third) {
  if (VH_Fight) return;
  if (CommandForm) {
    CommandPanelState->UsedItemNumber = item;
    CommandPanelState->UsedItemValue = second;
    CommandPanelState->UsedItemQuality = third;
  }
  if (TextInputForm) TextInputForm->AskText("请输入要寻找的人", FindPersonAnswer, CommandForm);
}

// The manual's requirements in order; the first that fails is told.
const char* ManualRefusal(const Tqo_Role& role) {
  if (role.SkillLevel(kManualArt) > 0) return "已有葵花宝典武功";
  if (role.Courage <= 29) return "胆识不足";
  if (role.Comprehension <= 39) return "悟性不足";
  if (role.Agility <= 49) return "机敏不足";
  if (role.Worldliness <= 45999) return "江湖历练不足";
  if (role.BasicSkills[kInventoryItemUseBasicInnerPower].Level <= 99) return "基本内功不足";
  if (role.OnlineCounter <= 192000) return "上线时数不足";
  return nullptr;
}

void UseManual(int32_t slot) {
  if (!Role) return;
  if (const char* refusal = ManualRefusal(*Role)) return Notice(refusal);
  if (Role->Castrated) return Role->UseBagItem(3, slot, 0);
  if (OKCancelForm)
    OKCancelForm->AskYesNo(0, "欲练神功，引刀自宫", [](bool ok, int32_t) {
      if (CommandForm) CommandForm->ConfirmCastration(ok);
    }, CommandForm);
}

}  // namespace

bool UseInventoryItem(uint16_t item, uint16_t second, uint8_t third, int32_t slot) {
  if (item == kInventoryItemUseSearchItem) UseSearchItem(item, second, third);
  else if (item == kCastrationManual) UseManual(slot);
  else return false;
  InventoryItemUseHideInventory();
  return true;
}
