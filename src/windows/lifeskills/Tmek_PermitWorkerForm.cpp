#include "windows/lifeskills/Tmek_PermitWorkerForm.h"

#include <algorithm>
#include <cstddef>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/objects/WorldObjectHooks.h"

Tmek_PermitWorkerForm* mek_PermitWorkerForm = nullptr;

namespace permit_worker_form {

using W = Tmek_PermitWorkerForm;

constexpr uint16_t kTitleColour = 31, kNameColour = 2113;
constexpr int32_t kTitleX = 63, kTitleY = 22, kTitleWidth = 140;
constexpr int32_t kNameX = 30, kNameY = 50, kNameStep = 33, kNameByteWidth = 9;
constexpr int32_t kLineHeight = 16;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"home03s", "home03"}, .Bounds = {88, 158, 48, 20},
     .Slot = ChildSlot<&W::PermitButton>, .Event = Call<&W::PermitClick>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {205, 0, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

bool OwnInTeam() {
  const Tqo_Man* own = OwnMan();
  return own && own->Group;
}

}  // namespace permit_worker_form

Tmek_PermitWorkerForm::Tmek_PermitWorkerForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = UiPicture("add003");
  BuildChildren(this, permit_worker_form::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

void Tmek_PermitWorkerForm::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_PermitWorkerForm::PermitClick() {
  if (closing_) return;
  if (permit_worker_form::OwnInTeam()) {
    Notice("组队中 无法授权");
  } else if (Cursor) {
    Cursor->SetKind(kPickCursor);
    if (mek_HighLevelSkill)
      Cursor->SetClickHandler([](TPoint) { if (mek_HighLevelSkill) mek_HighLevelSkill->PickPermittedWorker(); },
                              mek_HighLevelSkill);
  }
  Close();
}

void Tmek_PermitWorkerForm::Close() {
  if (closing_) return;
  closing_ = true;
  Names.clear();
  WithdrawWindow(this);
  if (mek_PermitWorkerForm == this) FreeGlobalLater(mek_PermitWorkerForm);
}

void Tmek_PermitWorkerForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tmek_PermitWorkerForm::Paint(const TPaintContext& ctx) {
  using namespace permit_worker_form;
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  if (ChineseText) {
    ChineseText->DrawText(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "资源区授权人员", kLineHeight, kTitleWidth, 0,
                          kTitleColour, 0);
    for (size_t i = 0; i < Names.size(); ++i) {
      const int32_t width = static_cast<int32_t>(Names[i].size()) * kNameByteWidth;
      ChineseText->DrawText(Left + kNameX, Top + kNameY + kNameStep * static_cast<int32_t>(i), 1, ctx.Target, Names[i],
                            kLineHeight, width, 0, kNameColour, 0);
    }
  }
  PaintChildren(ctx);
}

void ShowPermittedWorkers(uint16_t zone, const std::vector<int32_t>& ids) {
  const std::vector<int32_t> room(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(
                                                                  std::min(ids.size(), TDru_ItemNpc::kWorkerSlots)));
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->SetPermittedWorkers(zone, room);
  if (!mek_PermitWorkerForm) CreateGlobalWindow(mek_PermitWorkerForm, "mek_PermitWorkerForm", false);
  mek_PermitWorkerForm->Names.clear();
  // Ids past the node's places have no room there but are still named.
  for (int32_t id : ids)
    if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr)
      mek_PermitWorkerForm->Names.push_back(PlayerName(*player));
  mek_PermitWorkerForm->Show();
}

void InstallPermitWorkerHooks() {
  WorldObjectHooks.PermitWindowOpen.Set([] { return mek_PermitWorkerForm != nullptr; });
  StageLifetime().Record("permit window hooks", nullptr, [](void*) { WorldObjectHooks.PermitWindowOpen.Clear(); });
}
