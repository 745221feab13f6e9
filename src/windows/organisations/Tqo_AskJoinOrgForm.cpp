#include "windows/organisations/Tqo_AskJoinOrgForm.h"

#include <algorithm>
#include <utility>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_AskJoinOrgForm* AskJoinOrgForm = nullptr;

namespace ask_join_org_form {

using W = Tqo_AskJoinOrgForm;

constexpr const char* kNameSeparator = "@#@";
constexpr const char* kQuestion = "邀请是否愿意加入组织？";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"org018s", "org018"}, .Bounds = {229, 383, 59, 28},
     .Slot = ChildSlot<&W::AcceptButton>, .Event = Call<&W::Accept>},
    {.Kind = TChildKind::ModalButton, .Picture = {"org019s", "org019"}, .Bounds = {330, 383, 59, 28},
     .Slot = ChildSlot<&W::RefuseButton>, .Event = Call<&W::Refuse>},
    {.Kind = TChildKind::Button, .Picture = {"org020"}, .Bounds = {556, 286, 12, 12},
     .Slot = ChildSlot<&W::RuleUpButton>, .Event = Call<&W::RuleUp>},
    {.Kind = TChildKind::Button, .Picture = {"org021"}, .Bounds = {556, 320, 12, 12},
     .Slot = ChildSlot<&W::RuleDownButton>, .Event = Call<&W::RuleDown>},
    {.Kind = TChildKind::Label, .Bounds = {W::kNameLeft, W::kNameTop, W::kNameWidth, W::kLineHeight},
     .Slot = ChildSlot<&W::NameLabel>},
};

// The name without the blanks at either end.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int32_t ByteLength(const std::string& text) { return static_cast<int32_t>(text.size()); }

// The unsigned little-endian value of `bytes` bytes of the profile.
uint64_t LittleEndianAt(const std::array<uint8_t, W::kProfileBytes>& profile, size_t offset, size_t bytes) {
  uint64_t value = 0;
  for (size_t i = bytes; i-- > 0;) value = value << 8 | profile[offset + i];
  return value;
}

}  // namespace ask_join_org_form

Tqo_AskJoinOrgForm::Tqo_AskJoinOrgForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = CharacterSetPicture("org017s", "org017");
  BuildChildren(this, ask_join_org_form::kChildren);
  if (NameLabel) {
    NameLabel->Transparent = true;
    NameLabel->SetTextColor(kTextColour);
  }
}

void Tqo_AskJoinOrgForm::ShowInvite(const std::string& text, TOrgTextAnswer callback) {
  const size_t at = text.find(ask_join_org_form::kNameSeparator);
  InviterName = text.substr(0, at);
  Profile.fill(0);
  HasProfile = at != std::string::npos;
  if (HasProfile) {
    const std::string block = text.substr(at + std::char_traits<char>::length(ask_join_org_form::kNameSeparator));
    std::copy_n(block.begin(), std::min(block.size(), kProfileBytes), Profile.begin());
  }
  CurrentRule = 1;
  Callback = std::move(callback);
  PlaceNameLabel();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tqo_AskJoinOrgForm::RuleUp() {
  if (CurrentRule > 1) --CurrentRule;
}

void Tqo_AskJoinOrgForm::RuleDown() {
  if (CurrentRule < kRuleCount) ++CurrentRule;
}

void Tqo_AskJoinOrgForm::Answer(bool yes) {
  if (AskJoinOrgForm != this) return;
  // The window goes before the answer: it runs inside its own button's
  // press, so it is freed after the handler.
  TOrgTextAnswer answer = std::move(Callback);
  Callback = nullptr;
  const std::string inviter = InviterName;
  WithdrawWindow(this);
  FreeGlobalLater(AskJoinOrgForm);
  if (answer) answer(yes, inviter);
}

std::string Tqo_AskJoinOrgForm::ShortText(size_t offset, size_t capacity) const {
  const size_t length = std::min<size_t>(Profile[offset], capacity);
  const auto* first = reinterpret_cast<const char*>(Profile.data() + offset + 1);
  return std::string(first, length);
}

std::string Tqo_AskJoinOrgForm::OrgName() const {
  return ShortText(kNameOffset, kNameCapacity);
}

std::string Tqo_AskJoinOrgForm::Holder(int32_t rank) const {
  if (rank < 1 || rank > kHolderCount) return {};
  return ShortText(kHolderOffset + kHolderField * static_cast<size_t>(rank - 1), kHolderCapacity);
}

int32_t Tqo_AskJoinOrgForm::FirstFigure() const {
  return static_cast<int32_t>(static_cast<uint32_t>(ask_join_org_form::LittleEndianAt(Profile, kFirstFigureOffset, 4)));
}

int32_t Tqo_AskJoinOrgForm::SecondFigure() const {
  return static_cast<int32_t>(static_cast<uint32_t>(ask_join_org_form::LittleEndianAt(Profile, kSecondFigureOffset, 4)));
}

int64_t Tqo_AskJoinOrgForm::Amount() const {
  return static_cast<int64_t>(ask_join_org_form::LittleEndianAt(Profile, kAmountOffset, 8));
}

std::string Tqo_AskJoinOrgForm::Rule(int32_t number) const {
  if (number < 1 || number > kRuleCount) return {};
  return ShortText(kRuleOffset + kRuleField * static_cast<size_t>(number - 1), kRuleCapacity);
}

int32_t Tqo_AskJoinOrgForm::NameLabelLeft(const std::string& name) {
  const int32_t pixels = kPixelsPerByte * ask_join_org_form::ByteLength(ask_join_org_form::Trimmed(name));
  return pixels >= kNameWidth ? kNameLeft : kNameLeft + (kNameWidth - pixels) / 2;
}

int32_t Tqo_AskJoinOrgForm::FigureLeft(const std::string& digits) {
  return kFigureLeft + kPixelsPerByte * (kFigureDigits - ask_join_org_form::ByteLength(digits));
}

int32_t Tqo_AskJoinOrgForm::QuestionLeft(const std::string& inviter) {
  return (kQuestionCentre - ask_join_org_form::ByteLength(inviter)) / 2;
}

std::vector<Tqo_AskJoinOrgForm::TPlacedText> Tqo_AskJoinOrgForm::PlacedTexts() const {
  std::vector<TPlacedText> texts;
  if (!HasProfile) return texts;
  texts.push_back({kLeaderX, kLeaderY, kTextWidth, Holder(1)});
  for (int32_t rank = 2; rank <= kHolderCount; ++rank) {
    const int32_t y = kPairLines[static_cast<size_t>((rank - 2) / 2)];
    texts.push_back({rank % 2 == 0 ? kPairLeftX : kPairRightX, y, kTextWidth, Holder(rank)});
  }
  // A figure longer than the column starts further left and keeps to its
  // line, so every digit shows.
  const auto figure = [&](int64_t value, int32_t y) {
    const std::string digits = std::to_string(value);
    texts.push_back({FigureLeft(digits), y, std::max(kTextWidth, kPixelsPerByte * ask_join_org_form::ByteLength(digits)), digits});
  };
  figure(FirstFigure(), kFirstFigureY);
  figure(Amount(), kAmountY);
  figure(SecondFigure(), kSecondFigureY);
  texts.push_back({kRuleX, kRuleY, kWideTextWidth, std::to_string(CurrentRule) + "." + Rule(CurrentRule)});
  texts.push_back({QuestionLeft(InviterName), kQuestionY, kWideTextWidth, InviterName + ask_join_org_form::kQuestion});
  return texts;
}

void Tqo_AskJoinOrgForm::PlaceNameLabel() {
  if (!NameLabel) return;
  const std::string name = HasProfile ? OrgName() : std::string();
  NameLabel->SetCaption(name);
  NameLabel->MoveTo(NameLabelLeft(name), kNameTop);
}

void Tqo_AskJoinOrgForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  PlaceNameLabel();
  if (!ChineseText) return;
  for (const TPlacedText& t : PlacedTexts())
    ChineseText->DrawText(t.X, t.Y, 1, ctx.Target, t.Text, kLineHeight, t.Width, 0, kTextColour, 0);
}

void Tqo_AskJoinOrgForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
