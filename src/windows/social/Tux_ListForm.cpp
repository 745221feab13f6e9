#include "windows/social/Tux_ListForm.h"

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/role/Tqo_Role.h"

namespace tux_list_form {

using W = Tux_ListForm;

constexpr uint16_t kCaptionColour = 0x0841, kYellow = 0xFFE0, kRed = 0xF800, kBlue = 0x001F;
constexpr int32_t kRowTop = 43, kRowStep = 21, kRowHeight = 13, kRowWidth = 80;
constexpr int32_t kLeftColumn = 30, kRightColumn = 130;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {212, 10, 0, 0}, .Slot = ChildSlot<&W::CloseBox>},
};

int32_t RowLeft(int32_t row) { return row < 4 ? kLeftColumn : kRightColumn; }
int32_t RowTop(int32_t row) { return kRowTop + kRowStep * (row % 4); }

}  // namespace tux_list_form

Tux_ListForm::Tux_ListForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add006");
  BuildChildren(this, tux_list_form::kChildren);
  SetVisible(false);
}

void Tux_ListForm::SetEntry(int32_t index, int32_t number, const std::string& name) {
  if (index < 0 || index >= kRows) return;
  Entries[static_cast<size_t>(index)] = {number, name};
}

void Tux_ListForm::ShowList(int32_t kind) {
  ListKind = kind;
  Highlighted = Role ? Role->CurrentMercenaryByte() : 0;
  Names.clear();
  for (const TEntry& e : Entries) Names.push_back(e.Name);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

int32_t Tux_ListForm::RowAt(int32_t x, int32_t y) const {
  using namespace tux_list_form;
  for (int32_t row = 0; row < kRows; ++row) {
    const int32_t left = Left + RowLeft(row), top = Top + RowTop(row);
    if (x >= left && x <= left + kRowWidth && y >= top && y <= top + kRowHeight) return row;
  }
  return -1;
}

std::vector<TDrawnText> Tux_ListForm::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  using namespace tux_list_form;
  std::vector<TDrawnText> texts;
  texts.push_back({Left + 46, Top + 15, Caption, kCaptionColour, 0, 20, 224});
  const int32_t hover = RowAt(mouseX, mouseY);
  for (int32_t row = 0; row < kRows; ++row) {
    const std::string& name = row < static_cast<int32_t>(Names.size()) ? Names[static_cast<size_t>(row)] : std::string();
    TDrawnText t{Left + RowLeft(row), Top + RowTop(row), name, kBlue, 0, 20, 228};
    if (row == hover) {
      t.Colour = kYellow;
      t.Back = kRed;
      t.Width = 244;
    } else if (row == Highlighted) {
      t.Colour = kRed;
    }
    texts.push_back(t);
  }
  return texts;
}

void Tux_ListForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_ListForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  for (const TDrawnText& t : FrameTexts(ctx.MouseX, ctx.MouseY)) {
    // The row under the mouse is ringed in red; the others are plain.
    if (t.Back != 0) DrawOutlinedText(ctx.Target, t.X, t.Y, t.Text, t.Colour, t.Back);
    else DrawTexts(ctx.Target, {t});
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_ListForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0 || ListKind != 0) return;
  if (MsgSender) MsgSender->SendListEntryChoice(row);
  if (CloseBox) CloseBox->MouseDown(platform::mbLeft, 0, CloseBox->ScreenPos().X + 1, CloseBox->ScreenPos().Y + 1);
}
