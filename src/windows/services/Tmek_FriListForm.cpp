#include "windows/services/Tmek_FriListForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/TZil_EditMailForm.h"

Tmek_FriListForm* FriendPickerWindow = nullptr;
std::vector<uint8_t> FriendPickFlags;

namespace fri_list_form {

constexpr int32_t kCaptionX = 80, kCaptionY = 20, kHeadY = 58;
constexpr int32_t kWrap = 240;

}  // namespace fri_list_form

void Tmek_FriListForm::Open() {
  Names = GameSet ? GameSet->FriendNames : std::vector<std::string>{};
  FriendPickFlags.assign(Names.size(), 0);
  TotalRows = static_cast<int32_t>(Names.size());
  Selected = -1;
  VisibleRows = TopRow + kShownRows <= TotalRows ? kShownRows : TotalRows;
  ShowModal();
}

void Tmek_FriListForm::Close() {
  Names.clear();
  FriendPickFlags.clear();
  WithdrawWindow(this);
  if (FriendPickerWindow == this) FreeGlobalLater(FriendPickerWindow);
  if (Zil_EditMailForm) Zil_EditMailForm->RecipientEditor->Editable = Zil_EditMailForm->RecipientEditor->Text.empty();
}

std::string Tmek_FriListForm::RemoveName(const std::string& text, const std::string& name) {
  size_t from = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    if (text.compare(from, comma - from, name) == 0) return text.substr(0, from) + text.substr(comma + 1);
    from = comma + 1;
  }
  return text;
}

int32_t Tmek_FriListForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < VisibleRows; ++row) {
    const int32_t top = Top + kRowY + kRowStep * row;
    if (x >= Left + kHitLeft && x < Left + kHitRight && y >= top && y < top + kRowHeight) return row;
  }
  return -1;
}

void Tmek_FriListForm::Draw(const TPaintContext& ctx) {
  using namespace fri_list_form;
  Tmek_PickerForm::Draw(ctx);
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + kCaptionX, Top + kCaptionY, 1, ctx.Target, "线上好友", 24, kWrap, 0, kCaption, 0);
    ChineseText->DrawText(Left + kRowX, Top + kHeadY, 1, ctx.Target, "姓名", 16, kWrap, 0, kPlain, 0);
  }
  for (int32_t row = 0; row < VisibleRows; ++row) {
    const int32_t index = TopRow + row;
    if (index < 0 || index >= static_cast<int32_t>(Names.size())) break;
    const int32_t top = Top + kRowY + kRowStep * row;
    const bool picked = static_cast<size_t>(index) < FriendPickFlags.size() && FriendPickFlags[static_cast<size_t>(index)];
    const bool hovered = index != Selected && ctx.MouseIn(Left + kHitLeft, top, kHitRight - kHitLeft, kRowHeight);
    DrawOutlinedText(ctx.Target, Left + kRowX, top, Names[static_cast<size_t>(index)], picked || hovered ? kLit : kPlain,
                     kOutline);
  }
}

void Tmek_FriListForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void Tmek_FriListForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tmek_PickerForm::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t index = TopRow + row;
  if (index >= static_cast<int32_t>(Names.size()) || static_cast<size_t>(index) >= FriendPickFlags.size()) return;
  Selected = index;
  uint8_t& flag = FriendPickFlags[static_cast<size_t>(index)];
  flag ^= 1;
  const std::string& name = Names[static_cast<size_t>(index)];
  const uint8_t toggle = Zil_EditMailForm ? Zil_EditMailForm->PickerToggle : 1;
  if (flag == toggle) PickedRecipients += name + ",";
  else PickedRecipients = RemoveName(PickedRecipients, name);
  if (Zil_EditMailForm) {
    Zil_EditMailForm->RecipientEditor->SetText(PickedRecipients);
    Zil_EditMailForm->RecipientEditor->Relayout();
  }
}
