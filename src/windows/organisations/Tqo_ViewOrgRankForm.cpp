#include "windows/organisations/Tqo_ViewOrgRankForm.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Label.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

Tqo_ViewOrgRankForm* ViewOrgRankForm = nullptr;

namespace view_org_rank_form {

using W = Tqo_ViewOrgRankForm;

constexpr int32_t kCharWidth = 8;
constexpr int32_t kFigureLabelHeight = 20;
constexpr uint16_t kNameColour = 0xFFE0;
constexpr uint16_t kValueColour = 0xFFFF;
constexpr int32_t kStateScene = 5, kStateLeft = 1;
constexpr int32_t kSeaFeedingSub = 4;
constexpr size_t kHolderBytes = W::kHolderWidth / kCharWidth;  // 17 bytes fit a holder label

const TTextStyle kNameStyle{.TextColour = kNameColour};
const TTextStyle kValueStyle{.TextColour = kValueColour};

const TChildDecl kViewOrgRankChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"org005s", "org005"}, .Bounds = {183, 426, 148, 28},
     .Slot = ChildSlot<&W::RulesButton>, .Event = Call<&W::ViewRules>},
    {.Kind = TChildKind::ModalButton, .Picture = {"org006s", "org006"}, .Bounds = {353, 426, 148, 28},
     .Slot = ChildSlot<&W::RankButton>, .Event = Call<&W::ChangeRank>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {640, 28, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseBox>},
    {.Kind = TChildKind::FixedLabel, .Bounds = {W::kNameLeft, W::kNameTop, W::kNameWidth, kFigureLabelHeight},
     .Slot = ChildSlot<&W::NameLabel>, .Style = &kNameStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {W::kNameLeft, W::kFigureTops[0], W::kNameWidth, kFigureLabelHeight},
     .Slot = ChildSlotAt<&W::FigureLabels, 0>, .Style = &kValueStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {W::kNameLeft, W::kFigureTops[1], W::kNameWidth, kFigureLabelHeight},
     .Slot = ChildSlotAt<&W::FigureLabels, 1>, .Style = &kValueStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {W::kNameLeft, W::kFigureTops[2], W::kNameWidth, kFigureLabelHeight},
     .Slot = ChildSlotAt<&W::FigureLabels, 2>, .Style = &kValueStyle},
};

// Holder label places 1..15 (client coordinates).
constexpr TPoint kHolderPlaces[W::kHolderCount] = {
    {266, 128},                                                                   // the leader
    {194, 198}, {346, 198},                                                       // rank 2
    {194, 268}, {346, 268}, {194, 294}, {346, 294},                               // rank 3
    {42, 366},  {194, 366}, {346, 366}, {498, 366}, {42, 392}, {194, 392}, {346, 392}, {498, 392},  // rank 4
};

uint16_t OwnOrgId() { return Role ? static_cast<uint16_t>(Role->OrgId()) : 0; }

// The centring offset of a text in a label of that width, 0 when it fills
// the label.
int32_t CentringOffset(const std::string& text, int32_t width) {
  const int32_t pixels = static_cast<int32_t>(text.size()) * kCharWidth;
  return pixels < width ? (width - pixels) / 2 : 0;
}

// One entry read from `pos`; false, nothing read, when it runs past the end.
bool ReadEntry(const std::string& text, size_t& pos, W::TEntry& entry) {
  size_t at = pos;
  if (at >= text.size()) return false;
  const size_t nameLength = static_cast<uint8_t>(text[at++]);
  if (text.size() - at < nameLength + 2) return false;
  const std::string name = text.substr(at, nameLength);
  at += nameLength;
  const uint8_t group = static_cast<uint8_t>(text[at++]);
  const size_t hintLength = static_cast<uint8_t>(text[at++]);
  if (text.size() - at < hintLength) return false;
  entry = {W::CentredName(name), group, text.substr(at, hintLength)};
  pos = at + hintLength;
  return true;
}

}  // namespace view_org_rank_form

Tqo_ViewOrgRankForm::Tqo_ViewOrgRankForm() {
  using namespace view_org_rank_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = LayoutPicture({"org004s", "org004"});
  BuildChildren(this, kViewOrgRankChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  for (int32_t n = 1; n <= kHolderCount; ++n) {
    auto* label = new TDru_Label(this);
    const TPoint at = HolderPlace(n);
    label->SetBounds(at.X, at.Y, kHolderWidth, kHolderHeight);
    label->SetTextColor(kValueColour);
    HolderLabels[static_cast<size_t>(n - 1)] = label;
  }

  const uint16_t own = OwnOrgId();
  if (own == 0 || !OrgManager) return;
  if (Session && Session->SeaBeastFeedingValue == -1 && OrgManager->SiteHolders[kSeaSite] == own && MsgSender)
    MsgSender->SendFamilyA6(kSeaFeedingSub, std::string());
  for (int32_t site = 1; site <= kFeedingSites; ++site) {
    if (OrgManager->SiteHolders[static_cast<size_t>(site)] != own) continue;
    if (Commute) Commute->Send(std::string("\x9B\x21", 2));
    FeedingShown = true;
    break;
  }
}

std::string Tqo_ViewOrgRankForm::CentredName(const std::string& name) {
  using namespace view_org_rank_form;
  const int64_t pixels = static_cast<int64_t>(name.size()) * kCharWidth;
  if (pixels >= kHolderWidth) return name;
  return std::string(static_cast<size_t>((kHolderWidth - pixels) / 2 / kCharWidth), ' ') + name;
}

Tqo_ViewOrgRankForm::TLabelRange Tqo_ViewOrgRankForm::GroupLabels(uint8_t group) {
  switch (group) {
    case 1: return {1, 1};
    case 2: return {2, 3};
    case 3: return {4, 7};
    case 4: return {8, 15};
    default: return {0, -1};
  }
}

TPoint Tqo_ViewOrgRankForm::HolderPlace(int32_t n) {
  if (n < 1 || n > kHolderCount) return {};
  return view_org_rank_form::kHolderPlaces[n - 1];
}

int32_t Tqo_ViewOrgRankForm::FigureLeft(const std::string& text) {
  return kFigureRight - view_org_rank_form::kCharWidth * static_cast<int32_t>(text.size());
}

void Tqo_ViewOrgRankForm::ShowRanks(const std::string& text, TOrgTextAnswer callback) {
  using namespace view_org_rank_form;
  Entries.clear();
  size_t pos = 0;
  while (pos < text.size() && Entries.size() < static_cast<size_t>(kHolderCount)) {
    TEntry entry;
    if (!ReadEntry(text, pos, entry)) {
      WriteErrorLog("rank chart: entry " + std::to_string(Entries.size() + 1) + " cut short, the list ends there");
      break;
    }
    Entries.push_back(std::move(entry));
  }

  const std::string name = GuildName(OwnOrgId());
  if (NameLabel) NameLabel->SetLeft(kNameLeft + CentringOffset(name, kNameWidth));
  const std::string figures[] = {std::to_string(FirstValue), std::to_string(SecondValue), std::to_string(ThirdValue)};
  for (size_t i = 0; i < FigureLabels.size(); ++i) {
    if (!FigureLabels[i]) continue;
    FigureLabels[i]->SetCaption(figures[i]);
    FigureLabels[i]->SetLeft(FigureLeft(figures[i]));
  }
  FillLabels();

  Callback = std::move(callback);
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tqo_ViewOrgRankForm::FillLabels() {
  using namespace view_org_rank_form;
  if (NameLabel) NameLabel->SetCaption(GuildName(OwnOrgId()));
  const std::string figures[] = {std::to_string(FirstValue), std::to_string(SecondValue), std::to_string(ThirdValue)};
  for (size_t i = 0; i < FigureLabels.size(); ++i)
    if (FigureLabels[i]) FigureLabels[i]->SetCaption(figures[i]);

  std::array<bool, kHolderCount> taken{};
  for (TDru_Label* label : HolderLabels) {
    if (!label) continue;
    label->SetCaption(std::string());
    label->SetHint(std::string());
    label->SetHasHint(false);
  }
  for (const TEntry& entry : Entries) {
    if (TrimText(entry.Name).empty()) continue;
    const TLabelRange range = GroupLabels(entry.Group);
    for (int32_t n = range.First; n <= range.Last; ++n) {
      const size_t i = static_cast<size_t>(n - 1);
      if (taken[i]) continue;
      taken[i] = true;
      if (TDru_Label* label = HolderLabels[i]) {
        label->SetCaption(CutTextAt(entry.Name, kHolderBytes));
        label->SetHint(entry.Hint);
        // An empty hint shows no box.
        label->SetHasHint(!entry.Hint.empty());
      }
      break;
    }
  }
}

void Tqo_ViewOrgRankForm::ViewRules() { Close(true, kViewRules); }

void Tqo_ViewOrgRankForm::ChangeRank() {
  if (closing_) return;
  const bool leader = OrgManager && OrgManager->OwnRankTitle() == 1;
  if (!leader) Notice(kNotLeader);
  Close(leader, leader ? kChangeRank : "");
  if (MsgSender) MsgSender->SendStateValue(view_org_rank_form::kStateScene, view_org_rank_form::kStateLeft);
}

void Tqo_ViewOrgRankForm::CloseBox() {
  if (closing_) return;
  Close(false, std::string());
  if (MsgSender) MsgSender->SendStateValue(view_org_rank_form::kStateScene, view_org_rank_form::kStateLeft);
}

void Tqo_ViewOrgRankForm::Close(bool ok, const std::string& text) {
  if (closing_) return;
  closing_ = true;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  // The answer may open the next window (the rank-setting window); this one
  // leaves after it.
  if (const TOrgTextAnswer callback = Callback) callback(ok, text);
  WithdrawWindow(this);
  if (ViewOrgRankForm == this) FreeGlobalLater(ViewOrgRankForm);
}

void Tqo_ViewOrgRankForm::Draw(const TPaintContext& ctx) {
  using namespace view_org_rank_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  FillLabels();
  if (!FeedingShown) return;
  const std::string figure = std::to_string(Session ? Session->LastFeedContribution : 0);
  DrawWidgetText(ctx.Target, 0, kFeedingCaptionX, Top + kFeedingCaptionDy, "圣兽每单位喂养金额", kNameColour, 0, true);
  DrawWidgetText(ctx.Target, 0, kFeedingFigureRight - kCharWidth * static_cast<int32_t>(figure.size()),
                 Top + kFeedingFigureDy, figure, kValueColour, 0, true);
  DrawWidgetText(ctx.Target, 0, kFeedingUnitX, Top + kFeedingFigureDy, "两", kNameColour, 0, true);
}

void Tqo_ViewOrgRankForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  PaintWindow(ctx);
}
