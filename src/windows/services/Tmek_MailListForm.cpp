#include "windows/services/Tmek_MailListForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TZil_Memo.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/TZil_EditMailForm.h"

Tmek_MailListForm* ArchivePickerWindow = nullptr;
std::string PickedArchiveBody;

namespace mail_list_form {

constexpr int32_t kCaptionX = 80, kCaptionY = 20;
constexpr int32_t kWrap = 240;

}  // namespace mail_list_form

void Tmek_MailListForm::Open(uint8_t mode) {
  Mode = mode;
  const TZil_EditMailForm* served = Served();
  const int32_t entries = served ? served->ArchiveCount : 0;
  HighIndex = entries - 1;
  TotalRows = entries;
  Selected = -1;
  ShowModal();
}

void Tmek_MailListForm::Close() {
  if (TZil_EditMailForm* served = Served()) served->ArchiveShown = 0;
  WithdrawWindow(this);
  if (ArchivePickerWindow == this) FreeGlobalLater(ArchivePickerWindow);
}

TZil_EditMailForm* Tmek_MailListForm::Served() const { return ComposeWindowGlobal(Mode); }

int32_t Tmek_MailListForm::ShownRows() const {
  const TZil_EditMailForm* served = Served();
  if (!served) return 0;
  const int32_t loaded = static_cast<int32_t>(std::min(served->ArchiveTitles.size(), served->ArchiveBodies.size()));
  return std::max(0, std::min({HighIndex + 1, kMostRows, loaded}));
}

int32_t Tmek_MailListForm::RowAt(int32_t x, int32_t y) const {
  const TZil_EditMailForm* served = Served();
  for (int32_t row = 0; row < ShownRows(); ++row) {
    const int32_t top = Top + kRowY + kRowStep * row;
    const int32_t right = Left + kPixelsPerByte * static_cast<int32_t>(served->ArchiveTitles[static_cast<size_t>(row)].size());
    if (x >= Left + kRowX && x < right && y >= top && y < top + kRowHeight) return row;
  }
  return -1;
}

void Tmek_MailListForm::Draw(const TPaintContext& ctx) {
  using namespace mail_list_form;
  Tmek_PickerForm::Draw(ctx);
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + kCaptionX, Top + kCaptionY, 1, ctx.Target, "存档信件", 24, kWrap, 0, kCaption, 0);
  const TZil_EditMailForm* served = Served();
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
  for (int32_t row = 0; row < ShownRows(); ++row)
    DrawOutlinedText(ctx.Target, Left + kRowX, Top + kRowY + kRowStep * row,
                     served->ArchiveTitles[static_cast<size_t>(row)], row == hovered ? kLit : kPlain, 0);
}

void Tmek_MailListForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  // While the served window does not show its archive the picker shows
  // nothing at all.
  const TZil_EditMailForm* served = Served();
  if (served && served->ArchiveShown == 0) return;
  PaintWindow(ctx);
}

void Tmek_MailListForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tmek_PickerForm::MouseDown(button, shift, x, y);
  TZil_EditMailForm* served = Served();
  if (button != platform::mbLeft || !served || served->ArchiveShown != 1) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  PickedArchiveBody = served->ArchiveBodies[static_cast<size_t>(row)];
  served->BodyMemo->SetText(PickedArchiveBody);
  served->SyncThumb();
}
