#include "windows/social/LBW_PrizeHunterHandle.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

LBW_PrizeHunterHandle* PrizeHunterHandle = nullptr;

namespace prize_hunter_handle {

constexpr const char* kTargetPrompt = "请输入悬赏对象姓名";
constexpr const char* kAmountPrompt = "请输入悬赏金额";

}  // namespace prize_hunter_handle

LBW_PrizeHunterHandle::LBW_PrizeHunterHandle() : NumberDialog(new Tqo_TextInputForm()) {
  RegisterWindow(NumberDialog, false);
}

LBW_PrizeHunterHandle::~LBW_PrizeHunterHandle() { FreeWindowObject(NumberDialog); }

bool LBW_PrizeHunterHandle::HoldsPermit() {
  if (!Role) return false;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    const int32_t counted = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
    for (int32_t i = 0; i < counted; ++i)
      if (b.Slots[static_cast<size_t>(i)].ItemId == kPermitItem) return true;
  }
  return false;
}

void LBW_PrizeHunterHandle::ApplyPermit() {
  if (!Role) return;
  if (Role->PkValue != 0) return Notice("您的PK值需为零");
  if (HoldsPermit()) return Notice("您身上已经有赏金猎人执照了");
  if (MsgSender) MsgSender->SendHunterLicenceRequest();
}

void LBW_PrizeHunterHandle::PostBounty() {
  if (!TextInputForm) return;
  TextInputForm->AskText(
      prize_hunter_handle::kTargetPrompt, [this](bool ok, const std::string& text) { OnTargetName(ok, text); },
      this);
}

void LBW_PrizeHunterHandle::OnTargetName(bool ok, const std::string& text) {
  if (!ok) return;
  TargetName = text;
  if (!NumberDialog) return;
  NumberDialog->AskNumber(
      prize_hunter_handle::kAmountPrompt, 0, [this](bool answered, int32_t number) { OnAmount(answered, number); },
      this);
}

void LBW_PrizeHunterHandle::OnAmount(bool ok, int32_t number) {
  if (!ok) return;
  Amount = number;
  if (Amount <= 0) {
    // A text that is not a number answers -1; a bounty of nothing is never
    // what the player meant.
    WriteLog("bounty: amount " + std::to_string(Amount) + " for \"" + TargetName + "\" not posted");
    return;
  }
  const int64_t money = Role ? static_cast<int64_t>(Role->Money) : 0;
  if (money < static_cast<int64_t>(Amount)) return Notice("您的钱不够喔");
  if (MsgSender) MsgSender->SendBounty(TargetName, Amount);
}

LBW_PrizeHunterHandle& GetPrizeHunterHandle() {
  if (!PrizeHunterHandle) CreateGlobal(StageLifetime(), PrizeHunterHandle, "PrizeHunterHandle");
  return *PrizeHunterHandle;
}
