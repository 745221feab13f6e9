#include "windows/family/TDru_SendInvitation.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_SendInvitation* Dru_SendInvitation = nullptr;

namespace send_invitation {

using W = TDru_SendInvitation;

constexpr uint8_t kInvitationsSub = 0x04;
constexpr int32_t kLineHeight = 15;
constexpr uint16_t kPrompt = 2113, kDarkBlue = 21, kWhite = 0xFFFF, kYellow = 0xFFE0;

const TTextStyle kNameStyle{.Caret = "crt007", .MaxBytes = static_cast<int32_t>(W::kNameBytes), .TextColour = kYellow,
                            .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {48, 114, 136, 20}, .Slot = ChildSlot<&W::NameEditor>,
     .Event = Call<&W::SendOne>, .Style = &kNameStyle},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {189, 114, 17, 20}, .Slot = ChildSlot<&W::DropButton>,
     .Event = Call<&W::DropFriends>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {58, 172, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::SendOne>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {145, 172, 48, 20}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::Close>},
};

int32_t FriendCount() { return GameSet ? static_cast<int32_t>(GameSet->FriendNames.size()) : 0; }

// The invitation cards of the third bag.
int32_t CardCount() {
  if (!Role) return 0;
  const Tqo_Role::TBag& bag = Role->Bags[3];
  const int32_t used = std::clamp(bag.Length, 0, Tqo_Role::kBagSlots);
  return static_cast<int32_t>(std::count_if(bag.Slots.begin(), bag.Slots.begin() + used,
                                            [](const TBagSlot& s) { return s.ItemId == W::kInvitationCard; }));
}

void AppendName(std::string& out, const std::string& name) {
  out += static_cast<char>(name.size());
  out += name;
}

}  // namespace send_invitation

void TDru_InvitPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0 && Dru_SendInvitation) Dru_SendInvitation->PickFriend(FriendOfRow(row));
}

TDru_SendInvitation::TDru_SendInvitation() {
  using namespace send_invitation;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ash002");
  NameBoxPicture = UiPicture("yes003");
  BuildChildren(this, kChildren);
  Pop = new TDru_InvitPop();
  RegisterWindow(Pop, false);
  Pop->SetItemCount(FriendCount());
}

TDru_SendInvitation::~TDru_SendInvitation() { FreePop(); }

void TDru_SendInvitation::FreePop() {
  if (!Pop) return;
  if (MenuHandler && MenuHandler->Popup == Pop) MenuHandler->SetPopup(nullptr);
  FreeWindowObject(Pop);
  Pop = nullptr;
}

void TDru_SendInvitation::Show() {
  if (!MenuHandler) return SetVisible(true);
  SetVisible(true);
  MenuHandler->SetFocus(NameEditor);
  MenuHandler->SetModal(true, this);
}

void TDru_SendInvitation::SendOne() {
  using namespace send_invitation;
  const std::string typed = NameEditor ? NameEditor->Text : std::string();
  if (TrimText(typed).empty()) return Notice("姓名不能空白");
  const Tqo_Man* own = OwnMan();
  if (own && typed == own->PlayerName()) return;
  const std::string wire = IsSimplifiedChinese(false) ? GbToBig5Text(typed, true) : typed;
  std::string payload(1, static_cast<char>(kInvitationsSub));
  AppendName(payload, wire.substr(0, kNameBytes));
  if (MsgSender) MsgSender->SendMarriage(payload);
  Close();
}

void TDru_SendInvitation::MailFriends() {
  using namespace send_invitation;
  const int32_t limit = std::min(CardCount(), kMostNames);
  std::string payload(1, static_cast<char>(kInvitationsSub));
  int32_t taken = 0;
  if (GameSet)
    for (const std::string& name : GameSet->FriendNames) {
      if (taken >= limit) break;
      if (TrimText(name).empty() || name.size() > kNameBytes) continue;
      AppendName(payload, name);
      ++taken;
    }
  if (MsgSender) MsgSender->SendMarriage(payload);
  Close();
}

void TDru_SendInvitation::DropFriends() {
  if (Pop) Pop->ShowAt(Left + 50, Top + 134);
}

void TDru_SendInvitation::PickFriend(int32_t index) {
  if (!GameSet || !NameEditor || index < 0 || index >= static_cast<int32_t>(GameSet->FriendNames.size())) return;
  const std::string& name = GameSet->FriendNames[static_cast<size_t>(index)];
  NameEditor->SetText(IsSimplifiedChinese(false) ? Big5ToGbText(name) : name);
}

// Runs inside the window's own buttons and editor: the window leaves the
// manager at once and is freed after the handler.
void TDru_SendInvitation::Close() {
  FreePop();
  WithdrawWindow(this);
  if (Dru_SendInvitation == this) FreeGlobalLater(Dru_SendInvitation);
}

bool TDru_SendInvitation::InMailLink(int32_t x, int32_t y) {
  return x >= kLinkLeft && x <= kLinkRight && y >= kLinkTop && y <= kLinkBottom;
}

void TDru_SendInvitation::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (InMailLink(x - Left, y - Top)) MailFriends();
}

void TDru_SendInvitation::Draw(const TPaintContext& ctx) {
  using namespace send_invitation;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(NameBoxPicture, ctx.Target, Left + 43, Top + 108, TRect{0, 0, 130, 32}, 1);
    CachePicDB->DrawPictureRect(NameBoxPicture, ctx.Target, Left + 173, Top + 108, TRect{118, 0, 158, 32}, 1);
  }
  if (ChineseText) ChineseText->DrawText(Left + 46, Top + 25, 1, ctx.Target, "请输入收喜帖人的名字", kLineHeight, 180, 0, kPrompt, 0);
}

void TDru_SendInvitation::Paint(const TPaintContext& ctx) {
  using namespace send_invitation;
  if (!Visible) return;
  Draw(ctx);
  const bool hot = InMailLink(ctx.MouseX - Left, ctx.MouseY - Top);
  if (ChineseText)
    ChineseText->DrawText(Left + kLinkLeft, Top + kLinkTop, hot ? 0 : 1, ctx.Target, "(从好友名单寄出)", kLineHeight, 128,
                          hot ? kDarkBlue : 0, hot ? kWhite : kDarkBlue, 0);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
