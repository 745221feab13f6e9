#include "windows/social/Tux_PureListForm.h"

#include <algorithm>
#include <utility>

#include "core/GameCalendar.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

Tux_PureListForm* PureListForm = nullptr;

namespace pure_list_form {

using W = Tux_PureListForm;

constexpr uint16_t kTitleColour = 0x07FF;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kBlack = 0;
constexpr int32_t kLineHeight = 16;
constexpr int32_t kHoverWidth = 144, kRowWidth = 128;
constexpr int32_t kTitleTop = 15, kTitleByteWidth = 10;
constexpr int32_t kTrackLeft = 270;

}  // namespace pure_list_form

Tux_PureListForm::Tux_PureListForm() {
  using namespace pure_list_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add011");
  TrackPicture = UiPicture("scr004");
  PageSize = kPageRows;
  RowArea = {kRowLeft, kRowRight, kRowTop, kRowPitch, kRowHeight};
  CloseBox->SetBounds(253, 5, 16, 16);
  PlaceScrollControls(260, 60, kHeight - 32, kThumbMin, kThumbMax);
}

std::string Tux_PureListForm::FormatReleaseTime(uint32_t time) { return FormatGameTime(time, 0); }

void Tux_PureListForm::ShowMode(int32_t mode) {
  Mode = mode;
  Names.clear();
  ReleaseTexts.clear();
  for (const TJailRecord& record : Records) {
    Names.push_back(record.Name);
    ReleaseTexts.push_back(FormatReleaseTime(record.ReleaseTime));
  }
  RowCount = static_cast<int32_t>(Records.size());
  ShownCount = std::min(RowCount, PageSize);
  // A shorter list than the one scrolled keeps its last page in view.
  TopRow = std::clamp(TopRow, 0, std::max(RowCount - PageSize, 0));
  PlaceThumb();
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  // A list refreshed under the open rescue question leaves the question in
  // front and modal; its answer makes the list modal again.
  if (RescueAsked && MenuHandler->ModalWindow && MenuHandler->ModalWindow != this) {
    MenuHandler->SetWindowVisible(this, true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tux_PureListForm::ChooseRow(int32_t row) {
  if (row < 0 || row >= RowCount) return;
  SelectedRow = row;
  if (Mode != kPayingMode || static_cast<size_t>(row) >= Records.size()) return;
  const TJailRecord& record = Records[static_cast<size_t>(row)];
  RescueAsked = true;
  AskedId = record.Id;
  AskedName = record.Name;
  AskedJailScene = JailScene;
  if (OKCancelForm)
    OKCancelForm->AskYesNo(0, "是否花费十万银两救出" + record.Name, [this](bool ok, int32_t) { OnRescueConfirmed(ok); },
                           this);
}

void Tux_PureListForm::OnRescueConfirmed(bool ok) {
  const bool asked = RescueAsked;
  RescueAsked = false;
  if (ok && asked && Mode == kPayingMode && AskedJailScene == JailScene) {
    if (MsgSender) MsgSender->SendJailRescueChoice(JailSceneField(JailScene), AskedId);
    RescuedName = AskedName;
  }
  ModalAgain();
}

void Tux_PureListForm::ModalAgain() {
  if (MenuHandler && PureListForm == this && Visible) MenuHandler->SetModal(true, this);
}

void Tux_PureListForm::CloseWindow() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
}

void Tux_PureListForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t shown = RowAt(x - Left, y - Top);
  if (shown >= 0) ChooseRow(TopRow + shown);
}

void Tux_PureListForm::Draw(const TPaintContext& ctx) {
  using namespace pure_list_form;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + kTrackLeft, Top + 85, TRect{0, 0, 10, 100}, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + kTrackLeft, Top + 125, TRect{0, 150, 10, 300}, 1);
  }
  DrawTexts(ctx.Target, HeaderTexts());
}

std::vector<TDrawnText> Tux_PureListForm::HeaderTexts() const {
  using namespace pure_list_form;
  const auto text = [this](int32_t x, int32_t y, const std::string& t, uint16_t colour, int32_t width) {
    return TDrawnText{Left + x, Top + y, t, colour, 0, kLineHeight, width};
  };
  const int32_t titleWidth = kTitleByteWidth * static_cast<int32_t>(std::min<size_t>(Title.size(), 64));
  TDrawnText title = text((Width - titleWidth) / 2, kTitleTop, Title, kTitleColour, std::max(titleWidth, 1));
  title.Large = true;
  title.LineHeight = 24;
  std::vector<TDrawnText> texts = {title};
  if (Mode == kPayingMode) texts.push_back(text(38, 43, "救人请点选下列狱中玩家姓名", kGreen, 224));
  texts.push_back(text(42, 63, "玩家姓名", kYellow, 80));
  texts.push_back(text(177, 63, "出狱时间", kYellow, 80));
  return texts;
}

std::vector<TDrawnText> Tux_PureListForm::RowTexts(int32_t hovered) const {
  using namespace pure_list_form;
  std::vector<TDrawnText> texts;
  for (int32_t i = 0; i < ShownCount; ++i) {
    const int32_t row = TopRow + i;
    if (row < 0 || static_cast<size_t>(row) >= Names.size() || static_cast<size_t>(row) >= ReleaseTexts.size())
      break;
    const auto at = static_cast<size_t>(row);
    const int32_t y = Top + kRowTop + kRowPitch * i;
    const auto add = [&](uint16_t colour, uint16_t ring, int32_t width) {
      for (const auto& [x, t] : {std::pair{kRowLeft, &Names[at]}, std::pair{kTimeLeft, &ReleaseTexts[at]}}) {
        TDrawnText d{Left + x, y, *t, colour, ring, kLineHeight, width};
        d.Outlined = ring != 0;
        texts.push_back(d);
      }
    };
    switch (LookOfRow(i, hovered)) {
      case TRowLook::Hovered: add(kYellow, kRed, kHoverWidth); break;
      case TRowLook::Own: add(kWhite, kRed, kRowWidth); break;
      case TRowLook::Plain: add(kWhite, kBlack, kRowWidth); break;
    }
    if (IsChosenRow(i)) add(kYellow, kBlack, kRowWidth);
  }
  return texts;
}

Tux_PureListForm::TRowLook Tux_PureListForm::LookOfRow(int32_t shown, int32_t hovered) const {
  if (shown == hovered) return TRowLook::Hovered;
  const int64_t row = int64_t{TopRow} + shown;
  if (Mode != kPayingMode && shown >= 0 && row < static_cast<int64_t>(Records.size()) &&
      Records[static_cast<size_t>(row)].Id == OwnCharacterId())
    return TRowLook::Own;
  return TRowLook::Plain;
}

void Tux_PureListForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, RowTexts(RowAt(ctx.MouseX - Left, ctx.MouseY - Top)));
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

int32_t JailSceneField(int32_t jailScene) { return jailScene & 0xFFFF; }

Tux_PureListForm& JailListWindow() {
  if (!PureListForm) {
    CreateGlobalWindow(PureListForm, "PureListForm", false);
    PureListForm->Title = "狱中玩家名单";
  }
  return *PureListForm;
}
