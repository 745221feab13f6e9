#include "windows/contests/TTournamentForm.h"


#include "core/ByteCodecs.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "text/GbBig5Order.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace tournament_form {

using W = TTournamentForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {W::kCloseX, W::kCloseY, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseBox>},
};

// The press rectangle of an item: x 60 .. 62 + 8 x length.
int32_t ItemWidth(const std::string& item) { return 8 * static_cast<int32_t>(item.size()) + 2; }

}  // namespace tournament_form

bool TTournamentAnswer::ShortText(std::string& text) {
  if (Left() < 1) return false;
  const size_t length = static_cast<uint8_t>(data_[at_]);
  if (Left() - 1 < length) return false;
  text = data_.substr(at_ + 1, length);
  at_ += 1 + length;
  return true;
}

bool TTournamentAnswer::DateTime(double& value) {
  if (Left() < 8) return false;
  value = BytesToDouble(data_.substr(at_, 8));
  at_ += 8;
  return true;
}

bool TTournamentAnswer::Byte(uint8_t& value) {
  if (Left() < 1) return false;
  value = static_cast<uint8_t>(data_[at_++]);
  return true;
}

std::string TTournamentAnswer::Rest() {
  std::string rest = data_.substr(at_);
  at_ = data_.size();
  return rest;
}

int32_t TTournamentForm::LineAdvance(const std::string& line) {
  return kLineHeight * static_cast<int32_t>((line.size() + kLineBytes - 1) / kLineBytes);
}

bool TTournamentForm::IsBout(double dateTime, bool positiveOnly) {
  if (!IsCalendarDate(dateTime)) return false;
  return positiveOnly ? dateTime > 0 : dateTime != 0;
}

std::string TTournamentForm::WinLossLine(int32_t wins, int32_t losses) {
  return "  " + std::to_string(wins) + " 胜 " + std::to_string(losses) + " 负";
}

std::string TTournamentForm::WordBytes(uint32_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string TTournamentForm::WireName(const std::string& typed) {
  return GbToBig5Text(typed, IsSimplifiedChinese(false));
}

TTournamentForm::TTournamentForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ash004");
  BuildChildren(this, tournament_form::kChildren);
  // The close box hides through CloseBox, which also ends the team
  // window's modal state.
  if (CloseButton) CloseButton->HidesOwner = false;
}

void TTournamentForm::ShowFocused() {
  SetVisible(true);
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TTournamentForm::CloseBox() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  SetVisible(false);
}

int32_t TTournamentForm::ItemAt(int32_t x, int32_t y) const {
  const int32_t wx = x - Left, wy = y - Top;
  for (size_t i = 0; i < Items.size(); ++i) {
    const int32_t top = ItemsTop + kItemStep * static_cast<int32_t>(i);
    if (wx >= kItemX && wx < kItemX + tournament_form::ItemWidth(Items[i]) && wy >= top && wy < top + kItemHitHeight)
      return static_cast<int32_t>(i);
  }
  return -1;
}

std::vector<TDrawnText> TTournamentForm::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  std::vector<TDrawnText> texts;
  const auto heading = [&](int32_t y, const std::string& text) {
    texts.push_back({Left + HeadingLeft, Top + y, text, kHeadingColour, 0, kHeadingHeight, kHeadingWidth, true});
  };
  heading(kHeadingY, Heading);
  if (!SecondHeading.empty()) heading(kSecondHeadingY, SecondHeading);
  const int32_t hovered = ItemAt(mouseX, mouseY);
  for (size_t i = 0; i < Items.size(); ++i) {
    const bool hover = static_cast<int32_t>(i) == hovered;
    texts.push_back({Left + kItemX, Top + ItemsTop + kItemStep * static_cast<int32_t>(i), Items[i],
                     hover ? kHoverColour : kItemColour, hover ? kHoverBack : uint16_t{0}, kItemHeight,
                     tournament_form::ItemWidth(Items[i])});
  }
  int32_t y = LinesTop;
  for (const std::string& line : Lines) {
    texts.push_back({Left + kLineX, Top + y, line, kLineColour, 0, kLineHeight, kLineWidth});
    y += LineAdvance(line);
  }
  return texts;
}

void TTournamentForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TTournamentForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (CachePicDB && ctx.MouseIn(Left, Top, Width, Height) &&
      CachePicDB->IsOpaqueAt(PictureId, ctx.MouseX - Left, ctx.MouseY - Top))
    ctx.Claim(this);
  PaintChildren(ctx);
}

void TTournamentForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t item = ItemAt(x, y);
  if (item >= 0) RunQuery(item);
}
