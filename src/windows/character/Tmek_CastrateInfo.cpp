#include "windows/character/Tmek_CastrateInfo.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"

Tmek_CastrateInfo* CastrateInfo = nullptr;

namespace {

constexpr int32_t kCastrationMode = 4;
constexpr uint16_t kCastrateInfoTextColour = 0x0841;

const TChildDecl kCastrateInfoChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {45, 126, 48, 20},
     .Slot = ChildSlot<&Tmek_CastrateInfo::OkButton>, .Event = Call<&Tmek_CastrateInfo::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {151, 126, 48, 20},
     .Slot = ChildSlot<&Tmek_CastrateInfo::CancelButton>, .Event = Call<&Tmek_CastrateInfo::Close>},
};

}  // namespace

Tmek_CastrateInfo::Tmek_CastrateInfo() {
  SetBounds(300, 200, 274, 184);
  SetBorderWidth(8);
  PictureId = UiPicture("cwugon1");
  BuildChildren(this, kCastrateInfoChildren);
}

void Tmek_CastrateInfo::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_CastrateInfo::Confirm() {
  if (!DeleteRoleForm) CreateGlobalWindow(DeleteRoleForm, "DeleteRoleForm", false);
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  DeleteRoleForm->ShowMode(kCastrationMode);
  Close();
}

// Runs inside its own button's handler: the window leaves the manager at
// once and is freed after the handler (FreeGlobalLater).
void Tmek_CastrateInfo::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (CastrateInfo == this) FreeGlobalLater(CastrateInfo);
}

void Tmek_CastrateInfo::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawText(Left + 65, Top + 60, 1, ctx.Target, "请慎重决定执行自宫后的后果及影响。", kLineHeight, kWrapWidth, 0,
                          kCastrateInfoTextColour, 0);
}

void Tmek_CastrateInfo::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
