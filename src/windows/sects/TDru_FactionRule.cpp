#include "windows/sects/TDru_FactionRule.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Editor.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/sects/TDru_PunishPop.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/RecordFields.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_FactionRule* Dru_FactionRule = nullptr;


namespace faction_rule {

using W = TDru_FactionRule;

constexpr int32_t kRuleX = 135, kLine1Y = 128, kLine2Y = 153, kRulePitch = 50;
constexpr int32_t kRowY = 150, kRowPitch = 50, kTickX = 90, kTickSize = 16, kRowNameX = 115;
constexpr int32_t kKindX = 420, kMinutesX = 580;
constexpr int32_t kHeaderY = 120;
constexpr int32_t kTitleX = 277, kTitleY = 48, kTitleWidth = 144, kCharWidth = 8;
constexpr int32_t kPopX = 417, kPopY = 168;
constexpr int32_t kHeadX = 289, kHeadY = 76, kFootX = 190, kFootY = 432;
constexpr int32_t kPkHighMax = 250, kSpiritHighMax = 1000000, kMoralLimit = 1000;
constexpr size_t kMoralDigits = 4;
constexpr uint16_t kTextColour = 0x0841, kHeaderColour = 0xFFE0, kMinutesColour = 0xF800, kTitleColour = 0xFFE0;
constexpr const char* kSeparator = "?";

const TTextStyle kTitleStyle{.TextColour = kTitleColour};
const TTextStyle kPkStyle{.MaxBytes = 3, .TextColour = 0xF800};
const TTextStyle kSpiritStyle{.MaxBytes = 7, .TextColour = 0xF800};
const TTextStyle kMoralStyle{.MaxBytes = 5, .TextColour = 0xF800};

const TChildDecl kFactionRuleChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"arr201"}, .Bounds = {191, 398, 36, 20},
     .Slot = ChildSlot<&W::PreviousButton>, .Event = Call<&W::PreviousPage>},
    {.Kind = TChildKind::Button, .Picture = {"arr202"}, .Bounds = {474, 398, 36, 20}, .Slot = ChildSlot<&W::NextButton>,
     .Event = Call<&W::NextPage>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {648, 36, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseWindow>},
    {.Kind = TChildKind::Button, .Picture = {"myteam02", "myteam01"}, .Bounds = {191, 433, 148, 28},
     .Slot = ChildSlot<&W::EditRulesButton>, .Event = Call<&W::StartRuleEditing>},
    {.Kind = TChildKind::Button, .Picture = {"myteam10", "myteam09"}, .Bounds = {362, 433, 148, 28},
     .Slot = ChildSlot<&W::PunishButton>, .Event = Call<&W::ShowPunishments>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {290, 398, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {362, 398, 48, 20},
     .Slot = ChildSlot<&W::RevertButton>, .Event = Call<&W::Revert>},
    {.Kind = TChildKind::Button, .Bounds = {68, 125, 48, 20}, .Tag = 1, .Slot = ChildSlotAt<&W::RuleButtons, 0>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {68, 175, 48, 20}, .Tag = 2, .Slot = ChildSlotAt<&W::RuleButtons, 1>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {68, 225, 48, 20}, .Tag = 3, .Slot = ChildSlotAt<&W::RuleButtons, 2>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {68, 275, 48, 20}, .Tag = 4, .Slot = ChildSlotAt<&W::RuleButtons, 3>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::Button, .Bounds = {68, 325, 48, 20}, .Tag = 5, .Slot = ChildSlotAt<&W::RuleButtons, 4>,
     .Event = Call<&W::EditRule>},
    {.Kind = TChildKind::AddButton, .Picture = {"ivt005"}, .Bounds = {545, 148, 17, 20}, .Tag = 1,
     .Slot = ChildSlotAt<&W::AddButtons, 0>, .Event = Call<&W::AddPunishment>},
    {.Kind = TChildKind::AddButton, .Picture = {"ivt005"}, .Bounds = {545, 198, 17, 20}, .Tag = 2,
     .Slot = ChildSlotAt<&W::AddButtons, 1>, .Event = Call<&W::AddPunishment>},
    {.Kind = TChildKind::AddButton, .Picture = {"ivt005"}, .Bounds = {545, 248, 17, 20}, .Tag = 3,
     .Slot = ChildSlotAt<&W::AddButtons, 2>, .Event = Call<&W::AddPunishment>},
    {.Kind = TChildKind::AddButton, .Picture = {"ivt005"}, .Bounds = {545, 298, 17, 20}, .Tag = 4,
     .Slot = ChildSlotAt<&W::AddButtons, 3>, .Event = Call<&W::AddPunishment>},
    {.Kind = TChildKind::AddButton, .Picture = {"ivt005"}, .Bounds = {545, 348, 17, 20}, .Tag = 5,
     .Slot = ChildSlotAt<&W::AddButtons, 4>, .Event = Call<&W::AddPunishment>},
    {.Bounds = {216, 150, 30, 16}, .Slot = ChildSlotAt<&W::Bounds, 0>, .Style = &kPkStyle,
     .Create = NewChild<TDru_Editor>},
    {.Bounds = {281, 150, 30, 16}, .Slot = ChildSlotAt<&W::Bounds, 1>, .Style = &kPkStyle,
     .Create = NewChild<TDru_Editor>},
    {.Bounds = {216, 300, 70, 16}, .Slot = ChildSlotAt<&W::Bounds, 2>, .Style = &kSpiritStyle,
     .Create = NewChild<TDru_Editor>},
    {.Bounds = {313, 300, 70, 16}, .Slot = ChildSlotAt<&W::Bounds, 3>, .Style = &kSpiritStyle,
     .Create = NewChild<TDru_Editor>},
    {.Kind = TChildKind::Editor, .Bounds = {216, 350, 48, 16}, .Slot = ChildSlotAt<&W::Bounds, 4>,
     .Style = &kMoralStyle},
    {.Kind = TChildKind::Editor, .Bounds = {295, 350, 48, 16}, .Slot = ChildSlotAt<&W::Bounds, 5>,
     .Style = &kMoralStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {274, kTitleY, kTitleWidth, 20}, .Slot = ChildSlot<&W::TitleLabel>,
     .Style = &kTitleStyle},
};

// The range editors of row r: the low one's index (the high one follows);
// -1 for the rows without a range.
int32_t LowBoundOf(int32_t r) {
  switch (r) {
    case 1: return 0;
    case 4: return 2;
    case 5: return 4;
    default: return -1;
  }
}

std::string EditorTextOf(const Tqo_Editor* editor) { return editor ? editor->Text : std::string(); }

int32_t RowTop(int32_t r) { return kRowY + kRowPitch * (r - 1); }

// A bound as the row 5 check reads it: a leading "-" removed and at most
// four characters kept after it.
std::string MoralDigits(const std::string& text) {
  if (!text.empty() && text[0] == '-') return text.substr(1, kMoralDigits);
  return text;
}

}  // namespace faction_rule

TDru_FactionRule::TDru_FactionRule(int32_t mode) : Mode(mode) {
  using namespace faction_rule;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"org001s", "org001"});
  BuildChildren(this, kFactionRuleChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  emptyPicture_ = UiPicture("org015");
  filledPicture_ = UiPicture("org014");
  tickedPicture_ = UiPicture("ash010");
  untickedPicture_ = UiPicture("ash009");
  fieldPicture_ = UiPicture("market06");
  boxPicture_ = UiPicture("yes003");
  headPicture_ = LayoutPicture({"myteam04", "myteam03"});
  footPicture_ = UiPicture("myteam05");
  for (Tqo_Editor* e : Bounds)
    if (e && Mode != kLeader) e->Editable = false;
  if (Mode == kLeader) Pop = std::make_unique<TDru_PunishPop>();
  Reference.assign(kReferenceBytes, '\0');
  SplitRuleLines();
}

// The pop-up and the editor are windows of their own: destroying them
// takes them out of the window manager.
TDru_FactionRule::~TDru_FactionRule() = default;

TDru_FactionRule::TRuleLines TDru_FactionRule::SplitText(const std::string& text) {
  const Tqo_OrgRuleForm::TRuleLines lines = Tqo_OrgRuleForm::SplitRule(text);
  return {lines.Line1, lines.Line2};
}

std::string TDru_FactionRule::ReceivedRule(int32_t n) const {
  if (n < 1 || n > kRuleCount || Reference.size() < kReferenceBytes) return {};
  const auto* p = reinterpret_cast<const uint8_t*>(Reference.data()) + kRuleField * static_cast<size_t>(n - 1);
  return GetShortString(p, kRuleField);
}

void TDru_FactionRule::SplitRuleLines() {
  for (int32_t n = 1; n <= kRuleCount; ++n) {
    const size_t i = static_cast<size_t>(n);
    Texts[i] = ReceivedRule(n);
    Lines[i] = SplitText(Texts[i]);
    Lines[i].Line1 = std::to_string(n) + "." + Lines[i].Line1;
  }
}

void TDru_FactionRule::LoadPunishmentRows() {
  using namespace faction_rule;
  if (Reference.size() < kReferenceBytes) return;
  const auto* base = reinterpret_cast<const uint8_t*>(Reference.data()) + kRowsAt;
  for (int32_t r = 1; r <= kRowCount; ++r) {
    const uint8_t* p = base + kRowBytes * static_cast<size_t>(r - 1);
    TPunishment& row = Rows[static_cast<size_t>(r)];
    row.Ticked = p[0] != 0;
    row.Kind = p[9];
    row.Minutes = p[10];
    const int32_t low = LowBoundOf(r);
    if (low < 0) continue;
    if (Tqo_Editor* e = Bounds[static_cast<size_t>(low)]) e->SetText(std::to_string(GetI32(p + 1)));
    if (Tqo_Editor* e = Bounds[static_cast<size_t>(low + 1)]) e->SetText(std::to_string(GetI32(p + 5)));
  }
}

void TDru_FactionRule::Fill(const std::string& data) {
  using namespace faction_rule;
  Reference.assign(kReferenceBytes, '\0');
  std::copy_n(data.begin(), std::min(data.size(), kReferenceBytes), Reference.begin());
  SplitRuleLines();
  LoadPunishmentRows();
  const Tqo_Man* own = OwnMan();
  Title = FactionName(own && own->Player ? own->Player->SectId : 0);
  const int32_t pixels = static_cast<int32_t>(Title.size()) * kCharWidth;
  TitleLeft = kTitleX + (pixels < kTitleWidth ? (kTitleWidth - pixels) / 2 : 0);
  if (TitleLabel) {
    TitleLabel->SetLeft(TitleLeft);
    TitleLabel->SetCaption(Title);
  }
  MakeModal();
}

void TDru_FactionRule::MakeModal() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_FactionRule::CloseWindow() {
  if (closing_) return;
  closing_ = true;
  if (MenuHandler) {
    if (Pop && MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  }
  Pop.reset();
  if (Editor) WithdrawWindow(Editor.get());
  WithdrawWindow(this);
  if (Dru_FactionRule == this) FreeGlobalLater(Dru_FactionRule);
}

void TDru_FactionRule::PreviousPage() {
  if (Mode == kMember && PunishmentShown) {
    PunishmentShown = false;
    FirstRule = 11;
  } else if (FirstRule == 1 || FirstRule == 6) {
    FirstRule = 1;
  } else if (FirstRule == 11) {
    FirstRule = 6;
  }
  LastRule = FirstRule + kPageRules - 1;
}

void TDru_FactionRule::NextPage() {
  if (LastRule == 5 && !Lines[6].Line1.empty()) {
    FirstRule = 6;
  } else if (LastRule == 10 && !Lines[11].Line1.empty()) {
    FirstRule = 11;
  } else if (Mode == kMember && LastRule == kRuleCount) {
    PunishmentShown = true;
    FirstRule = kPunishmentFirst;
  }
  LastRule = FirstRule + kPageRules - 1;
}

void TDru_FactionRule::StartRuleEditing() {
  if (Mode != kLeader) return;
  RuleEditing = true;
  PunishmentShown = false;
}

void TDru_FactionRule::ShowPunishments() {
  if (Mode != kLeader) return;
  PunishmentShown = true;
  RuleEditing = false;
}

std::string TDru_FactionRule::EditorText(int32_t n) const {
  if (n < 1 || n > kRuleCount) return {};
  const TRuleLines& lines = Lines[static_cast<size_t>(n)];
  return TrimText(lines.Line1) + TrimText(lines.Line2);
}

void TDru_FactionRule::EditRule(int32_t i) {
  if (closing_ || Mode != kLeader || i < 1 || i > kPageRules) return;
  const int32_t n = FirstRule + i - 1;
  if (n < 1 || n > kRuleCount) return;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (!Editor) {
    Editor = std::make_unique<Tqo_EditOrgRule>(Tqo_EditOrgRule::kSectMode);
    RegisterWindow(Editor.get(), false);
  }
  Editor->ShowRule(EditorText(n), [](bool ok, const std::string& text) {
    if (Dru_FactionRule) Dru_FactionRule->OnRuleEdited(ok, text);
  });
}

void TDru_FactionRule::OnRuleEdited(bool ok, const std::string& text) {
  if (!ok) return;
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return;
  const int32_t n = StrToIntOrZero(text.substr(0, dot));
  if (n < 1 || n > kRuleCount || text == EditorText(n)) return;
  RuleChanged = true;
  // The text the server gets is the rule after its number, whole: a rule
  // of 99 or 100 bytes may not fit its two display lines.
  Texts[static_cast<size_t>(n)] = CutTextAt(text.substr(dot + 1), kRuleBytes);
  Lines[static_cast<size_t>(n)] = SplitText(text);
}

int32_t TDru_FactionRule::TickBoxAt(int32_t x, int32_t y) const {
  using namespace faction_rule;
  const int32_t wx = x - Left, wy = y - Top;
  if (wx < kTickX || wx > kTickX + kTickSize) return 0;
  for (int32_t r = 1; r <= kRowCount; ++r)
    if (wy >= RowTop(r) && wy <= RowTop(r) + kTickSize) return r;
  return 0;
}

void TDru_FactionRule::ToggleTick(int32_t r) {
  using namespace faction_rule;
  if (Mode != kLeader || r < 1 || r > kRowCount) return;
  TPunishment& row = Rows[static_cast<size_t>(r)];
  row.Ticked = !row.Ticked;
  if (row.Ticked) return;
  row.Kind = 0;
  row.Minutes = 0;
  const int32_t low = LowBoundOf(r);
  if (low < 0) return;
  for (int32_t i = low; i <= low + 1; ++i)
    if (Tqo_Editor* e = Bounds[static_cast<size_t>(i)]) e->SetText("0");
}

void TDru_FactionRule::AddPunishment(int32_t r) {
  using namespace faction_rule;
  if (closing_ || Mode != kLeader || r < 1 || r > kRowCount) return;
  if (!Rows[static_cast<size_t>(r)].Ticked) {
    Notice("请先勾选此处罚");
    return;
  }
  RowBeingSet = r;
  ShowPopupAt(Pop.get(), Left + kPopX, Top + kPopY + kRowPitch * (r - 1));
}

void TDru_FactionRule::PickKind(int32_t kind) {
  if (closing_ || kind < kNoLearning || kind > kNoChannel || !TextInputForm) return;
  const std::string name = TDru_PunishPop::PunishmentKindNames[static_cast<size_t>(kind - kNoLearning)];
  // The label's number and dot ("2.") are not part of the question.
  const std::string bare = name.substr(name.find('.') + 1);
  AskedKind = static_cast<uint8_t>(kind);
  TextInputForm->AskNumber(
      "请输入处罚" + bare + (kind == kJail ? "(最长10分钟)" : "(最长120分钟)"), 0,
      [](bool ok, int32_t minutes) {
        if (Dru_FactionRule) Dru_FactionRule->OnMinutes(ok, minutes);
      },
      this);
}

void TDru_FactionRule::OnMinutes(bool ok, int32_t minutes) {
  const uint8_t kind = AskedKind;
  AskedKind = 0;
  const int32_t most = kind == kJail ? kJailMinutes : kMaxMinutes;
  if (ok && kind != 0 && minutes >= 1 && minutes <= most && RowBeingSet >= 1 && RowBeingSet <= kRowCount) {
    TPunishment& row = Rows[static_cast<size_t>(RowBeingSet)];
    row.Kind = kind;
    row.Minutes = static_cast<uint8_t>(minutes);
  }
  if (!closing_) MakeModal();
}

void TDru_FactionRule::Revert() {
  if (closing_ || Mode != kLeader) return;
  if (PunishmentShown) LoadPunishmentRows();
  if (RuleEditing) SplitRuleLines();
}

std::string TDru_FactionRule::ChangedRules() const {
  std::string payload;
  for (int32_t n = 1; n <= kRuleCount; ++n) {
    const std::string& text = Texts[static_cast<size_t>(n)];
    if (text == ReceivedRule(n)) continue;
    payload += static_cast<char>(n);
    payload += static_cast<char>(text.size());
    payload += text;
  }
  return payload;
}

bool TDru_FactionRule::Refuse(Tqo_Editor* field, const char* notice) {
  if (field && MenuHandler) MenuHandler->SetFocus(field);
  Notice(notice);
  return false;
}

bool TDru_FactionRule::CheckPunishments() {
  using namespace faction_rule;
  auto ticked = [this](int32_t r) { return Rows[static_cast<size_t>(r)].Ticked; };
  auto field = [this](int32_t i) { return Bounds[static_cast<size_t>(i)]; };
  auto text = [&](int32_t i) { return EditorTextOf(field(i)); };
  auto value = [&](int32_t i) { return static_cast<int64_t>(StrToIntOrZero(text(i))); };
  if (ticked(5))
    for (int32_t i = 4; i <= 5; ++i)
      if (!IsAllDigits(MoralDigits(text(i)))) return Refuse(field(i), "善恶数值不对");
  if (ticked(1) && !text(1).empty() && value(1) > kPkHighMax) return Refuse(field(1), "PK值不能大于250");
  if (ticked(4) && !text(3).empty() && value(3) > kSpiritHighMax) return Refuse(field(3), "杀气数值不能大于1百万");
  if (ticked(5))
    for (int32_t i = 4; i <= 5; ++i)
      if (!text(i).empty() && (value(i) < -kMoralLimit || value(i) > kMoralLimit))
        return Refuse(field(i), "善恶值范围在-1000与1000之间");
  for (int32_t r : {1, 4, 5}) {
    if (!ticked(r)) continue;
    const int32_t low = LowBoundOf(r);
    if (text(low).empty()) return Refuse(field(low), "处罚范围不能空白");
    if (text(low + 1).empty()) return Refuse(field(low + 1), "处罚范围不能空白");
    if (value(low) >= value(low + 1)) return Refuse(field(low), "左边的范围数值不能大于或等于右边数值");
  }
  for (int32_t r = 1; r <= kRowCount; ++r)
    if (ticked(r) && Rows[static_cast<size_t>(r)].Kind == 0) return Refuse(nullptr, "请选择处罚的项目");
  return true;
}

void TDru_FactionRule::Confirm() {
  using namespace faction_rule;
  if (closing_ || Mode != kLeader) return;
  if (RuleEditing) {
    const std::string rules = ChangedRules();
    if (!rules.empty()) {
      if (MsgSender) MsgSender->SendFamilyA1(2, rules);
      Notice("修定成功");
    }
  }
  if (!PunishmentShown || !CheckPunishments()) return;
  std::string rows;
  for (int32_t r = 1; r <= kRowCount; ++r) {
    const TPunishment& row = Rows[static_cast<size_t>(r)];
    if (!row.Ticked) {
      if (MsgSender) MsgSender->SendFamilyA1(4, std::string(1, static_cast<char>(r)));
      continue;
    }
    const int32_t low = LowBoundOf(r);
    const int32_t lowValue = low < 0 ? 0 : StrToIntOrZero(EditorTextOf(Bounds[static_cast<size_t>(low)]));
    const int32_t highValue = low < 0 ? 0 : StrToIntOrZero(EditorTextOf(Bounds[static_cast<size_t>(low + 1)]));
    rows += static_cast<char>(r);
    rows += '\1';
    rows += Int32ToBytes(static_cast<uint32_t>(lowValue)) + Int32ToBytes(static_cast<uint32_t>(highValue));
    rows += static_cast<char>(row.Kind);
    rows += static_cast<char>(row.Minutes);
  }
  if (rows.empty()) return;
  if (MsgSender) MsgSender->SendFamilyA1(3, rows);
  Notice("设定处罚成功");
}

void TDru_FactionRule::ShowChildren() {
  const bool leader = Mode == kLeader;
  if (PreviousButton) PreviousButton->Visible = FirstRule != 1;
  if (NextButton) NextButton->Visible = leader ? LastRule != kRuleCount : !PunishmentShown;
  for (Tqo_Button* b : {EditRulesButton, PunishButton, OkButton, RevertButton})
    if (b) b->Visible = leader;
  for (int32_t i = 1; i <= kPageRules; ++i) {
    Tqo_Button* b = RuleButtons[static_cast<size_t>(i - 1)];
    if (!b) continue;
    const int32_t n = FirstRule + i - 1;
    b->Visible = leader && RuleEditing && !PunishmentShown && n <= kRuleCount;
    b->PictureId = n <= kRuleCount && Texts[static_cast<size_t>(n)].empty() ? emptyPicture_ : filledPicture_;
  }
  for (Tqo_AddButton* b : AddButtons)
    if (b) b->Visible = leader && PunishmentShown;
  for (Tqo_Editor* e : Bounds)
    if (e) e->Visible = leader && PunishmentShown;
}

void TDru_FactionRule::Draw(const TPaintContext& ctx) {
  using namespace faction_rule;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(headPicture_, ctx.Target, Left + kHeadX, Top + kHeadY, 1);
    CachePicDB->DrawPicture(footPicture_, ctx.Target, Left + kFootX, Top + kFootY, 1);
  }
  if (!PunishmentShown) {
    for (int32_t i = 0; i < kPageRules; ++i) {
      const int32_t n = FirstRule + i;
      if (n < 1 || n > kRuleCount) continue;
      const TRuleLines& lines = Lines[static_cast<size_t>(n)];
      DrawWidgetText(ctx.Target, 0, Left + kRuleX, Top + kLine1Y + kRulePitch * i, lines.Line1, kTextColour, 0, true);
      if (lines.Line2.empty()) continue;
      const std::string indent(n < 10 ? 2 : 3, ' ');
      DrawWidgetText(ctx.Target, 0, Left + kRuleX, Top + kLine2Y + kRulePitch * i, indent + lines.Line2, kTextColour,
                     0, true);
    }
    return;
  }
  DrawWidgetText(ctx.Target, 0, Left + 210, Top + kHeaderY, "处罚范围", kHeaderColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + 410, Top + kHeaderY, "处罚项目", kHeaderColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + 575, Top + kHeaderY, "处罚时间", kHeaderColour, 0, true);
  for (int32_t r = 1; r <= kRowCount; ++r) {
    const TPunishment& row = Rows[static_cast<size_t>(r)];
    const int32_t y = Top + RowTop(r);
    if (CachePicDB) {
      CachePicDB->DrawPicture(row.Ticked ? tickedPicture_ : untickedPicture_, ctx.Target, Left + kTickX, y, 1);
      CachePicDB->DrawPicture(boxPicture_, ctx.Target, Left + kKindX - 5, y - 3, 1);
      CachePicDB->DrawPicture(boxPicture_, ctx.Target, Left + kMinutesX - 5, y - 3, 1);
    }
    DrawWidgetText(ctx.Target, 0, Left + kRowNameX, y, PunishmentRowNames[static_cast<size_t>(r - 1)], kTextColour, 0,
                   true);
    const int32_t low = LowBoundOf(r);
    if (low >= 0) {
      const Tqo_Editor* lowField = Bounds[static_cast<size_t>(low)];
      const Tqo_Editor* highField = Bounds[static_cast<size_t>(low + 1)];
      if (lowField && highField) {
        for (const Tqo_Editor* e : {lowField, highField}) {
          if (CachePicDB) CachePicDB->DrawPicture(fieldPicture_, ctx.Target, Left + e->Left - 2, Top + e->Top - 2, 1);
          if (Mode != kLeader)
            DrawWidgetText(ctx.Target, 0, Left + e->Left, Top + e->Top, e->Text, kMinutesColour, 0, true);
        }
        const int32_t gap = lowField->Left + lowField->Width;
        DrawWidgetText(ctx.Target, 0, Left + gap + (highField->Left - gap) / 2 - 4, y, kSeparator, kTextColour, 0, true);
      }
    }
    if (row.Kind == kNoLearning || row.Kind == kNoChannel)
      DrawWidgetText(ctx.Target, 0, Left + kKindX, y,
                     TDru_PunishPop::PunishmentKindNames[static_cast<size_t>(row.Kind - kNoLearning)], kHeaderColour, 0,
                     true);
    if (row.Minutes != 0)
      DrawWidgetText(ctx.Target, 0, Left + kMinutesX, y, std::to_string(row.Minutes) + "分", kMinutesColour, 0, true);
  }
}

void TDru_FactionRule::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  ShowChildren();
  PaintWindow(ctx);
}

void TDru_FactionRule::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft || closing_ || Mode != kLeader || !PunishmentShown) return;
  if (const int32_t r = TickBoxAt(x, y); r != 0) ToggleTick(r);
}
