#include "windows/organisations/Tqo_OrgRuleForm.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

Tqo_OrgRuleForm* OrgRuleForm = nullptr;

namespace org_rule_form {

using W = Tqo_OrgRuleForm;

constexpr int32_t kCharWidth = 8;
constexpr int32_t kNameLeft = 266, kNameWidth = 144;
constexpr int32_t kStateScene = 5, kStateLeft = 1;
constexpr uint16_t kNameColour = 0xFFE0;

const TTextStyle kNameStyle{.TextColour = kNameColour};

const TChildDecl kOrgRuleChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"org002s", "org002"}, .Bounds = {183, 426, 148, 28},
     .Slot = ChildSlot<&W::ViewRanksButton>, .Event = Call<&W::ViewRanks>},
    {.Kind = TChildKind::Button, .Picture = {"org003s", "org003"}, .Bounds = {353, 426, 148, 28},
     .Slot = ChildSlot<&W::EditButton>, .Event = Call<&W::EditPressed>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {640, 28, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseBox>},
    {.Kind = TChildKind::Button, .Picture = {"arr201"}, .Bounds = {236, 390, 36, 20}, .Slot = ChildSlot<&W::PreviousButton>,
     .Event = Call<&W::PreviousPage>},
    {.Kind = TChildKind::Button, .Picture = {"arr202"}, .Bounds = {406, 390, 36, 20}, .Slot = ChildSlot<&W::NextButton>,
     .Event = Call<&W::NextPage>},
    {.Kind = TChildKind::Button, .Bounds = {60, 117, 48, 20}, .Tag = 1, .Slot = ChildSlotAt<&W::RuleButtons, 0>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {60, 167, 48, 20}, .Tag = 2, .Slot = ChildSlotAt<&W::RuleButtons, 1>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {60, 217, 48, 20}, .Tag = 3, .Slot = ChildSlotAt<&W::RuleButtons, 2>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {60, 267, 48, 20}, .Tag = 4, .Slot = ChildSlotAt<&W::RuleButtons, 3>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {60, 317, 48, 20}, .Tag = 5, .Slot = ChildSlotAt<&W::RuleButtons, 4>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::FixedLabel, .Bounds = {kNameLeft, 40, kNameWidth, 20}, .Slot = ChildSlot<&W::NameLabel>,
     .Style = &kNameStyle},
};

// Where line 1 of a long rule ends: walking from the start, a byte with the
// high bit set begins a two-byte character, until byte 49 is reached or
// passed (49 or 50 bytes).
size_t Line1End(const std::string& full) {
  size_t pos = 0;
  while (pos < W::kLineBytes - 1 && pos < full.size())
    pos += (static_cast<uint8_t>(full[pos]) & 0x80) != 0 ? 2 : 1;
  return pos < full.size() ? pos : full.size();
}

}  // namespace org_rule_form

Tqo_OrgRuleForm::Tqo_OrgRuleForm() {
  using namespace org_rule_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = LayoutPicture({"org001s", "org001"});
  BuildChildren(this, kOrgRuleChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  emptyPicture_ = UiPicture("org015");
  filledPicture_ = UiPicture("org014");
  for (int32_t n = 1; n <= kRuleCount; ++n) StoreRule(n, std::to_string(n) + ".");
}

// The editor is a window of its own: destroying it takes it out of the
// window manager.
Tqo_OrgRuleForm::~Tqo_OrgRuleForm() = default;

Tqo_OrgRuleForm::TRuleLines Tqo_OrgRuleForm::SplitRule(const std::string& full) {
  if (full.size() < kLineBytes) return {full, std::string()};
  const size_t end = org_rule_form::Line1End(full);
  return {full.substr(0, end), CutText(std::string_view(full).substr(end), kLineBytes)};
}

void Tqo_OrgRuleForm::StoreRule(int32_t n, const std::string& full) {
  if (n < 1 || n > kRuleCount) return;
  Rules[static_cast<size_t>(n)] = SplitRule(full);
}

void Tqo_OrgRuleForm::ShowRules(const std::string& text, TOrgTextAnswer callback) {
  using namespace org_rule_form;
  Leader = OrgManager && OrgManager->OwnRankTitle() == 1;
  OrgName = GuildName(Role ? static_cast<uint16_t>(Role->OrgId()) : 0);
  const int32_t pixels = static_cast<int32_t>(OrgName.size()) * kCharWidth;
  if (NameLabel) {
    NameLabel->SetLeft(kNameLeft + (pixels < kNameWidth ? (kNameWidth - pixels) / 2 : 0));
    NameLabel->SetCaption(OrgName);
  }

  for (int32_t n = 1; n <= kRuleCount; ++n) StoreRule(n, std::to_string(n) + ".");
  size_t pos = 0;
  while (pos < text.size()) {
    if (text.size() - pos < 2 || text.size() - pos - 2 < static_cast<uint8_t>(text[pos + 1])) {
      WriteErrorLog("rules window: the rule at byte " + std::to_string(pos) + " is cut short, the list ends there");
      break;
    }
    const int32_t number = static_cast<uint8_t>(text[pos]);
    const size_t length = static_cast<uint8_t>(text[pos + 1]);
    const std::string rule = text.substr(pos + 2, length);
    pos += 2 + length;
    if (number < 1 || number > kRuleCount) {
      WriteErrorLog("rules window: rule number " + std::to_string(number) + " skipped");
      continue;
    }
    StoreRule(number, std::to_string(number) + "." + rule);
  }

  Callback = std::move(callback);
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

std::string Tqo_OrgRuleForm::RuleText(int32_t n) const {
  if (n < 1 || n > kRuleCount) return {};
  const TRuleLines& r = Rules[static_cast<size_t>(n)];
  return TrimText(r.Line1) + TrimText(r.Line2);
}

bool Tqo_OrgRuleForm::RuleEmpty(int32_t n) const {
  if (n < 1 || n > kRuleCount) return true;
  const std::string line = TrimText(Rules[static_cast<size_t>(n)].Line1);
  const size_t dot = line.find('.');
  return dot == std::string::npos || dot + 1 == line.size();
}

std::array<std::string, Tqo_OrgRuleForm::kRuleCount> Tqo_OrgRuleForm::RuleBodies() const {
  std::array<std::string, kRuleCount> bodies;
  for (int32_t n = 1; n <= kRuleCount; ++n) {
    const TRuleLines& r = Rules[static_cast<size_t>(n)];
    const size_t dot = r.Line1.find('.');
    const std::string first = dot == std::string::npos ? std::string() : r.Line1.substr(dot + 1);
    bodies[static_cast<size_t>(n - 1)] = first + TrimText(r.Line2);
  }
  return bodies;
}

void Tqo_OrgRuleForm::PreviousPage() {
  if (FirstShown == 1) return;
  FirstShown = FirstShown == 11 ? 6 : 1;
  LastShown = FirstShown + kPageRules - 1;
}

void Tqo_OrgRuleForm::NextPage() {
  if (FirstShown == 1 && !Rules[6].Line1.empty()) FirstShown = 6;
  else if (FirstShown == 6 && !Rules[11].Line1.empty()) FirstShown = 11;
  LastShown = FirstShown + kPageRules - 1;
}

void Tqo_OrgRuleForm::EditPressed() {
  if (closing_) return;
  if (Leader) {
    EditMode = true;
    return;
  }
  Notice(kNotLeader);
  Close(false, false, std::string());
}

void Tqo_OrgRuleForm::EditRule(int32_t i) {
  if (closing_ || i < 1 || i > kPageRules) return;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  const int32_t n = FirstShown + i - 1;
  if (!Editor) {
    Editor = std::make_unique<Tqo_EditOrgRule>(Tqo_EditOrgRule::kOrgMode);
    RegisterWindow(Editor.get(), false);
  }
  Editor->ShowRule(RuleText(n), [](bool ok, const std::string& text) {
    if (OrgRuleForm) OrgRuleForm->RuleEdited(ok, text);
  });
}

void Tqo_OrgRuleForm::RuleEdited(bool ok, const std::string& text) {
  if (!ok) return;
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return;
  const int32_t n = StrToIntOrZero(text.substr(0, dot));
  if (n < 1 || n > kRuleCount || text == RuleText(n)) return;
  Changed = true;
  StoreRule(n, text);
}

void Tqo_OrgRuleForm::SendRules() {
  if (!MsgSender) return;
  const std::array<std::string, kRuleCount> bodies = RuleBodies();
  MsgSender->SendOrgRules(bodies);
}

void Tqo_OrgRuleForm::ViewRanks() {
  if (closing_) return;
  if (Changed) {
    if (Role && !Role->AllowAction()) {
      // The edited rules would go with the window: it stays, and a second
      // press saves them. The button's press must not hide it either.
      if (ViewRanksButton) ViewRanksButton->ClearPressed();
      return;
    }
    SendRules();
  }
  Close(true, true, kViewRanks);
}

void Tqo_OrgRuleForm::CloseBox() {
  if (closing_) return;
  if (Changed) SendRules();
  Close(true, false, std::string());
}

void Tqo_OrgRuleForm::Close(bool answer, bool ok, const std::string& text) {
  using namespace org_rule_form;
  if (closing_) return;
  closing_ = true;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (answer)
    if (const TOrgTextAnswer callback = Callback) callback(ok, text);
  if (Editor) WithdrawWindow(Editor.get());
  WithdrawWindow(this);
  if (OrgRuleForm == this) FreeGlobalLater(OrgRuleForm);
  if (MsgSender) MsgSender->SendStateValue(kStateScene, kStateLeft);
}

void Tqo_OrgRuleForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  for (int32_t i = 0; i < kPageRules; ++i) {
    const int32_t n = FirstShown + i;
    if (n < 1 || n > kRuleCount) continue;
    const TRuleLines& r = Rules[static_cast<size_t>(n)];
    DrawWidgetText(ctx.Target, 0, kTextX, kLine1Y + kRulePitch * i, r.Line1, kTextColour, 0, true);
    if (r.Line2.empty()) continue;
    const std::string indent(n < 10 ? 2 : 3, ' ');
    DrawWidgetText(ctx.Target, 0, kTextX, kLine2Y + kRulePitch * i, indent + r.Line2, kTextColour, 0, true);
  }
}

void Tqo_OrgRuleForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  ShowButtons();
  PaintWindow(ctx);
}

void Tqo_OrgRuleForm::ShowButtons() {
  if (PreviousButton) PreviousButton->Visible = FirstShown != 1;
  if (NextButton) NextButton->Visible = LastShown != kRuleCount;
  for (int32_t i = 1; i <= kPageRules; ++i) {
    Tqo_Button* button = RuleButtons[static_cast<size_t>(i - 1)];
    if (!button) continue;
    button->Visible = EditMode || Leader;
    button->PictureId = RuleEmpty(FirstShown + i - 1) ? emptyPicture_ : filledPicture_;
  }
}
