#include "windows/items/ItemUseWindows.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

TClrLearnPt* ClrLearnPt = nullptr;


namespace clr_learn_pt {
constexpr int32_t kConvertBag = 3;
}  // namespace clr_learn_pt

void TClrLearnPt::Show() {
  if (ClrLearnPt) return;
  CreateGlobal(StageLifetime(), ClrLearnPt, "ClrLearnPt");
  TClrLearnPt& self = *ClrLearnPt;
  if (Role) {
    const Tqo_Role::TBag& bag = Role->Bags[clr_learn_pt::kConvertBag];
    const int32_t slots = std::clamp(bag.Length, 0, Tqo_Role::kBagSlots);
    for (int32_t i = 0; i < slots; ++i) {
      const uint16_t item = bag.Slots[static_cast<size_t>(i)].ItemId;
      self.Count58182 += item == 58182;
      self.Count58265 += item == 58265;
      self.Count63524 += item == 63524;
    }
  }
  if (self.Count58182 <= 0 && self.Count58265 <= 0 && self.Count63524 <= 0) return Notice("未持有该道具");
  // No owner: the instance is gone before the player answers.
  if (OKCancelForm)
    OKCancelForm->AskYesNoText(std::string(), "确定要转换?", [](bool ok, const std::string&) { Answer(ok); }, nullptr);
}

void TClrLearnPt::Close() { FreeGlobal(&ClrLearnPt); }

void TClrLearnPt::Answer(bool ok) {
  if (!ok) return Notice("取消转换");
  if (MsgSender) MsgSender->SendFamilyA5(1, std::string());
  Notice("开始转换");
  if (ClrLearnPt) ClrLearnPt->Confirmed = 1;
}
