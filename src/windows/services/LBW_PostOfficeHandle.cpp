#include "windows/services/LBW_PostOfficeHandle.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_PostOfficeListBox.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/role/Tqo_Role.h"

LBW_PostOfficeHandle* PostOfficeHandle = nullptr;

namespace post_office_handle {

constexpr int32_t kJobBag = 3;

}  // namespace post_office_handle

LBW_PostOfficeHandle::LBW_PostOfficeHandle() {
  CreateGlobalWindow(PostOfficeJobWindow, "PostOfficeJobWindow", false);
  PostOfficeJobWindow->SetVisible(false);
}

LBW_PostOfficeHandle::~LBW_PostOfficeHandle() { FreeGlobal(&PostOfficeJobWindow); }

bool LBW_PostOfficeHandle::IsJobItem(uint16_t itemId) {
  return (itemId >= 47073 && itemId <= 47084) || (itemId >= 47139 && itemId <= 47146) || itemId == 47162;
}

bool LBW_PostOfficeHandle::HasJobItem() {
  if (!Role) return false;
  const Tqo_Role::TBag& bag = Role->Bags[static_cast<size_t>(post_office_handle::kJobBag)];
  const int32_t used = std::clamp(bag.Length, 0, Tqo_Role::kBagSlots);
  for (int32_t s = 0; s < used; ++s) {
    const TBagSlot& slot = bag.Slots[static_cast<size_t>(s)];
    if (!IsJobItem(slot.ItemId)) continue;
    JobItem.ItemId = slot.ItemId;
    JobItem.Extra = slot.Extra;
    JobItem.Key = slot.Key;
    return true;
  }
  return false;
}

void LBW_PostOfficeHandle::ShowJobs() {
  if (HasJobItem()) {
    if (NoteLog) NoteLog->AddSystemMessage("您的身上已经有打工物品", 0);
    return;
  }
  if (!PostOfficeJobWindow) CreateGlobalWindow(PostOfficeJobWindow, "PostOfficeJobWindow", false);
  LBW_PostOfficeListBox& list = *PostOfficeJobWindow->List;
  list.Clear();
  if (TalkForm) TalkForm->Hide();
  if (MenuHandler) {
    MenuHandler->AddWindow(PostOfficeJobWindow);
    MenuHandler->SetWindowVisible(PostOfficeJobWindow, true);
  } else {
    PostOfficeJobWindow->SetVisible(true);
  }
  for (int32_t pay : Rewards) list.AddLine(JobRewardLine(pay));
}

void LBW_PostOfficeHandle::HandInJobItem() {
  if (HasJobItem()) {
    if (MsgSender) MsgSender->SendPostOfficeDeliver(JobItem.ItemId, static_cast<uint16_t>(JobItem.Extra), JobItem.Key);
    return;
  }
  if (NoteLog) NoteLog->AddSystemMessage("您的身上没有打工物品", 0);
  EndPostOfficeVisit();
}

LBW_PostOfficeHandle& PostOfficeWhenAbsent() {
  if (!PostOfficeHandle) CreateGlobal(StageLifetime(), PostOfficeHandle, "PostOfficeHandle");
  return *PostOfficeHandle;
}

void EndPostOfficeVisit() { FreeGlobal(&PostOfficeHandle); }
