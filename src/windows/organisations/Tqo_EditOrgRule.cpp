#include "windows/organisations/Tqo_EditOrgRule.h"

#include <algorithm>
#include <cstdint>

#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "text/GbBig5Order.h"
#include "ui/TDru_Memo.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"

namespace edit_org_rule {

using W = Tqo_EditOrgRule;

constexpr int32_t kMarkX = 172, kMarkY = 17;
constexpr TRect kMarkRect{0, 0, 62, 40};

const TChildDecl kEditOrgRuleChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"org007s", "org007"}, .Bounds = {120, 169, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"org008s", "org008"}, .Bounds = {189, 169, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
    {.Bounds = {49, 57, 252, 100}, .Slot = ChildSlot<&W::Memo>, .Create = NewChild<TDru_Memo>},
};

}  // namespace edit_org_rule

Tqo_EditOrgRule::Tqo_EditOrgRule(uint8_t mode) : Mode(mode) {
  using namespace edit_org_rule;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"org016s", "org016"});
  BuildChildren(this, kEditOrgRuleChildren);
  if (Memo) {
    Memo->SetMaxLength(kMaxBytes);
    Memo->SetBytesPerLine(kLineBytes);
  }
  if (Mode == kSectMode) markPicture_ = LayoutPicture({"myteam08", "myteam07"});
}

void Tqo_EditOrgRule::ShowRule(const std::string& text, TOrgTextAnswer callback) {
  Callback = std::move(callback);
  const std::string shown = IsSimplifiedChinese(false) ? Big5ToGbText(text) : text;
  const size_t dot = shown.find('.');
  RuleNumber = dot == std::string::npos ? shown : shown.substr(0, dot);
  const std::string body = dot == std::string::npos ? std::string() : shown.substr(dot + 1);
  // A press that ended while the editor was hidden must not hide it again.
  for (Tqo_Button* button : {OkButton, CancelButton})
    if (button) button->ClearPressed();
  Drag.Dragging = false;
  if (Memo) {
    Memo->Clear();
    // The memo lays the rule out in lines of at most 30 bytes, never
    // splitting a character; the caret ends after the last line.
    Memo->SetText(CutTextAt(body, static_cast<size_t>(kMaxBytes)));
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(Memo ? static_cast<Tqo_GrBasic*>(Memo) : this);
  MenuHandler->SetModal(true, this);
}

std::string Tqo_EditOrgRule::EditedText() const {
  std::string rule = RuleNumber + ".";
  if (Memo)
    for (const std::string& line : Memo->Lines) rule += TrimText(line);
  // Cut on a character boundary: a broken last character is never stored
  // or sent.
  rule = CutTextAt(rule, static_cast<size_t>(kMaxBytes));
  return IsSimplifiedChinese(false) ? GbToBig5Text(rule, true) : rule;
}

void Tqo_EditOrgRule::Confirm() { Finish(true, EditedText()); }

void Tqo_EditOrgRule::Cancel() { Finish(false, std::string()); }

void Tqo_EditOrgRule::Finish(bool ok, const std::string& text) {
  Drag.Dragging = false;
  if (MenuHandler) {
    if (MenuHandler->DragSource == this) MenuHandler->CancelDrag();
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  if (const TOrgTextAnswer callback = Callback) callback(ok, text);
  if (!MenuHandler) return;
  // The rules window the editor belongs to takes the modal state back.
  Tqo_Form* owner = Mode == kSectMode ? static_cast<Tqo_Form*>(Dru_FactionRule) : OrgRuleForm;
  if (owner) MenuHandler->SetModal(true, owner);
  else MenuHandler->SetModal(false, nullptr);
}

TPoint Tqo_EditOrgRule::PulledBack(int32_t left, int32_t top, int32_t width, int32_t height) {
  TPoint at{left, top};
  if (left >= kScreenWidth) at.X = kScreenWidth - kPullBackMargin;
  else if (left <= -static_cast<int64_t>(width)) at.X = kPullBackMargin - width;
  if (top >= kScreenHeight) at.Y = kScreenHeight - kPullBackMargin;
  else if (top < -static_cast<int64_t>(height)) at.Y = kPullBackMargin - height;
  return at;
}

void Tqo_EditOrgRule::Draw(const TPaintContext& ctx) {
  using namespace edit_org_rule;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (Mode == kSectMode) CachePicDB->DrawPictureRect(markPicture_, ctx.Target, Left + kMarkX, Top + kMarkY, kMarkRect, 1);
}

void Tqo_EditOrgRule::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void Tqo_EditOrgRule::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button == platform::mbLeft) Drag.Press(*this, x, y);
}

void Tqo_EditOrgRule::MouseDrag(uint8_t, int32_t x, int32_t y) { Drag.Move(*this, x, y); }

void Tqo_EditOrgRule::MouseUp(uint8_t, uint8_t, int32_t x, int32_t y) {
  TPoint at;
  if (!Drag.Release(x, y, at)) return;
  at = PulledBack(at.X, at.Y, Width, Height);
  SetLeft(at.X);
  SetTop(at.Y);
}
