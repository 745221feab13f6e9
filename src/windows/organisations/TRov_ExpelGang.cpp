#include "windows/organisations/TRov_ExpelGang.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TRov_ExpelGang* Rov_ExpelGang = nullptr;

namespace expel_gang {

using W = TRov_ExpelGang;

constexpr uint16_t kPromptColour = 31;
constexpr uint16_t kLinkColour = 0xF800, kLinkHoverColour = 31, kLinkHoverSecond = 2016;
constexpr int32_t kLineHeight = 15, kWrapWidth = 400;

const TTextStyle kNameStyle{.MaxBytes = W::kNameBytes, .TextColour = 0xFFE0, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {30, 45, 140, 32}, .Slot = ChildSlot<&W::NameEditor>,
     .Event = Call<&W::Expel>, .Style = &kNameStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 92, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Expel>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 92, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

// Whether the player holds one of the fifteen offices of the organisation.
bool HoldsOffice(uint16_t org, int32_t playerId) {
  const Tqo_Organization* record = OrgManager ? OrgManager->OrgOfId(org) : nullptr;
  if (!record) return false;
  for (const Tqo_Organization::TPlace& place : record->Places)
    if (place.PlayerId != 0 && place.PlayerId == playerId) return true;
  return false;
}

}  // namespace expel_gang

TRov_ExpelGang::TRov_ExpelGang() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("add003");
  BuildChildren(this, expel_gang::kChildren);
  if (SceneCtrl) SceneCtrl->FeatureListPending = false;
}

void TRov_ExpelGang::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(NameEditor ? static_cast<Tqo_GrBasic*>(NameEditor) : this);
  MenuHandler->SetModal(true, this);
}

void TRov_ExpelGang::Close() {
  WithdrawWindow(this);
  if (Rov_ExpelGang == this) FreeGlobalLater(Rov_ExpelGang);
}

void TRov_ExpelGang::Expel() {
  using namespace expel_gang;
  const std::string name = NameEditor ? NameEditor->Text : std::string();
  if (name.empty()) return Close();
  const int32_t index = PlayerManager ? PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(index) : nullptr;
  if (!player) {
    // The server finds the member by name; its answer names it back.
    if (SceneCtrl) SceneCtrl->PendingName = name;
    if (MsgSender) MsgSender->SendOrgExpel(0, name);
    return Close();
  }
  const int16_t own = Role ? Role->OrgId() : 0;
  if (player->OrgId != static_cast<uint16_t>(own)) return Notice("此人不是帮内人");
  if (HoldsOffice(player->OrgId, player->Id)) return Notice("此人不是帮众");
  if (MsgSender) MsgSender->SendOrgExpel(player->Id, std::string());
  Close();
}

void TRov_ExpelGang::ListMembers() {
  if (SceneCtrl) SceneCtrl->FeatureListPending = true;
  if (MsgSender) MsgSender->SendOrgCommand7();
  Close();
}

bool TRov_ExpelGang::InMemberLink(int32_t x, int32_t y) {
  return x >= kLinkLeft && x <= kLinkRight && y >= kLinkTop && y <= kLinkBottom;
}

void TRov_ExpelGang::Draw(const TPaintContext& ctx) {
  using namespace expel_gang;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawText(Left + 20, Top + 20, 1, ctx.Target, "请输入要开除的帮众名称", kLineHeight, kWrapWidth, 0,
                          kPromptColour, 0);
}

void TRov_ExpelGang::Paint(const TPaintContext& ctx) {
  using namespace expel_gang;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    const bool hovered = InMemberLink(ctx.MouseX, ctx.MouseY);
    ChineseText->DrawText(kLinkLeft, kLinkTop, 1, ctx.Target, "列出所有帮众名单", kLineHeight, kWrapWidth,
                          hovered ? kLinkHoverSecond : 0, hovered ? kLinkHoverColour : kLinkColour, 0);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TRov_ExpelGang::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (InMemberLink(x, y)) ListMembers();
}
