#include "windows/crafting/TFal_NormalForm.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/shops/TFal_ItemImage.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/NormalFormHooks.h"
#include "world/role/Tqo_Role.h"

TFal_NormalForm* Fal_NormalForm = nullptr;

namespace normal_form {


// The rows of a question window.
constexpr size_t kNumberRow = 0, kQuestionRow = 1, kCountdownRow = 2, kDoubledRow = 3, kRewardRow = 4;
constexpr uint16_t kQuestionColour = 2113, kCountdownColour = 0xF800, kHeaderColour = 31, kDoubledColour = 0xFC00;
constexpr int32_t kHeaderY = -2, kRewardRight = 470;
constexpr int32_t kSmallBytePixels = 8;
constexpr uint32_t kSecondMs = 1000;

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0;
constexpr int32_t kPillRowX = 164, kEffectValueX = 236;
constexpr int32_t kInfoRowTop = 55, kInfoRowStep = 30, kDetailRowTop = 43, kDetailRowStep = 27;
constexpr int32_t kPipLeft = 39, kPipStep = 32, kPipTop = 185, kPipWidth = 19, kPipHeight = 19;
constexpr int32_t kSliceLeft = 194, kSliceRight = 180, kMiddleAt = 174, kMiddleSource = 20, kRightSource = 14;
constexpr int32_t kButtonWidth = 84, kButtonHeight = 32;

const char* const kElementNames[] = {"无", "金", "木", "土", "水", "火"};
struct TStrengthening {
  const char* Value;
  const char* Bonus;
};
const TStrengthening kStrengthening[TFal_NormalForm::kPips + 1] = {
    {"0", ""},          {"10", ""},         {"20", ""},          {"30", ""},          {"40", ""},
    {"50", "(+6%)"},    {"70", "(+6%)"},    {"90", "(+6%)"},     {"110", "(+6%)"},    {"130", "(+12%)"},
    {"170", "(+12%)"},  {"210", "(+12%)"},  {"250", "(+18%)"}};

constexpr uint16_t kItemGroups[3][TFal_NormalForm::kItemCells] = {
    {34727, 34667, 34847, 34487, 34461, 34547, 34607, 34787},
    {34744, 34684, 34864, 34504, 34462, 34564, 34624, 34804},
    {34766, 34706, 34886, 34526, 34463, 34586, 34646, 34826}};
constexpr TPoint kGroupCells[TFal_NormalForm::kItemCells] = {{322, 129}, {371, 132}, {379, 220}, {325, 249},
                                                            {327, 188}, {399, 177}, {398, 260}, {392, 300}};

const char* const kActionHints[TFal_NormalForm::kPillActions] = {"修炼内丹等级",   "存蓄内丹值",     "聚集内劲效果",
                                                                 "卸除内劲效果",   "使用定性珠强化", "使用菩提珠强化"};
const char* const kActionPictures[TFal_NormalForm::kPillActions] = {"Btn201", "Btn202", "Btn203",
                                                                    "Btn204", "Btn209", "Btn210"};
constexpr TPoint kDetailButtons[TFal_NormalForm::kPillActions] = {{50, 210},  {186, 210}, {323, 210},
                                                                  {323, 250}, {50, 250},  {186, 250}};

struct TKindLayout {
  int32_t Left, Top, Width, Height;
  const char* Picture;
  TPoint Close;  // (0, 0): no close box
};
const TKindLayout kLayouts[5] = {{280, 112, 316, 288, "add014", {292, 8}},
                                 {160, 20, 480, 133, "add009", {0, 0}},
                                 {150, 30, 523, 458, "frm004", {432, 70}},
                                 {199, 190, 401, 260, "Back001", {379, 6}},
                                 {149, 150, 450, 300, "Back002", {427, 6}}};

const TInnerPill& Pill() {
  static const TInnerPill none;
  return Session ? Session->InnerPill : none;
}

std::string ElementName(uint8_t element) { return kElementNames[element < 6 ? element : 0]; }

const TStrengthening& StrengtheningOf(uint8_t level) {
  return kStrengthening[std::min<uint8_t>(level, TFal_NormalForm::kPips)];
}

int32_t ByteWidth(const std::string& text) { return static_cast<int32_t>(text.size()) * kSmallBytePixels; }

// The first three pill rows: element, level, effect.
std::string ElementRow(const TInnerPill& p) { return "内丹属性:" + ElementName(p.Element); }
std::string LevelRow(const TInnerPill& p) {
  return "内丹等级:" + std::to_string(p.LevelValue / 100) + "级" + std::to_string(p.LevelValue % 100) + "%";
}
std::string EffectRow(const TInnerPill& p) { return "内丹效果:增加攻击威力" + std::to_string(p.Effect) + "%"; }
std::string ValueRow(const TInnerPill& p) { return "内丹值:" + std::to_string(p.Value); }

// The answers of the pill prompts read the pill and the points as they are
// when the player answers.
void AnswerTraining(bool ok, int32_t amount) {
  if (!ok) return;
  const int32_t held = Role ? Role->KnowledgePoints : 0;
  if (amount > held) return Notice("学识点数不足");
  amount = std::min(amount, TInnerPill::kMaxLevelValue - static_cast<int32_t>(Pill().LevelValue));
  if (amount >= 0 && MsgSender) MsgSender->SendInnerPillTraining(amount);
}

void AnswerStore(bool ok, int32_t amount) {
  if (!ok) return;
  const int32_t held = Role ? Role->LearningPoints : 0;
  if (amount > held) return Notice("学点不足");
  amount = static_cast<int32_t>(std::min<int64_t>(amount, int64_t{TInnerPill::kMaxValue} - Pill().Value));
  if (amount >= 0 && MsgSender) MsgSender->SendInnerPillStore(amount);
}

}  // namespace normal_form

TFal_NormalForm::TFal_NormalForm(int32_t kind) : Kind(kind) {
  using namespace normal_form;
  const TKindLayout& layout = kLayouts[kind >= 0 && kind <= kPillDetails ? kind : kNote];
  SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
  BackPicture = layout.Picture;
  picture_ = UiPicture(BackPicture);
  if (layout.Close.X != 0 || layout.Close.Y != 0) {
    CloseBox = new Tqo_CloseButton(this);
    CloseBox->PictureId = UiPicture("cls002");
    CloseBox->SetBounds(layout.Close.X, layout.Close.Y, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
    CloseBox->HidesOwner = false;
    CloseBox->OnClick = [this](Tqo_GrBasic*) { CloseSelf(); };
  }
  Layout();
}

void TFal_NormalForm::Layout() {
  using namespace normal_form;
  switch (Kind) {
    case kQuestion:
      for (size_t i = 0; i <= kRewardRow; ++i) Rows.Add(TFal_StrRow{});
      break;
    case kItemGroup:
      for (size_t j = 0; j < tabs_.size(); ++j) tabs_[j] = UiPicture("tab00" + std::to_string(j + 1));
      for (size_t c = 0; c < Cells.size(); ++c) {
        Cells[c] = new TFal_ItemImage(this);
        Cells[c]->SetBounds(kGroupCells[c].X, kGroupCells[c].Y, TFal_ItemImage::kSize, TFal_ItemImage::kSize);
      }
      break;
    case kPill:
    case kPillDetails: {
      const int32_t actions = Kind == kPill ? 4 : kPillActions;
      for (int32_t i = 0; i < actions; ++i) {
        auto* button = new Tqo_Button(this);
        const TPoint at = Kind == kPill ? TPoint{16 + 97 * i, 205} : kDetailButtons[i];
        button->SetBounds(at.X, at.Y, kButtonWidth, kButtonHeight);
        button->PictureId = UiPicture(kActionPictures[i]);
        button->SetHint(kActionHints[i]);
        button->SetHasHint(true);
        button->Tag = i + 1;
        button->OnClickTag = [this](int32_t tag) { PillAction(tag); };
        ActionButtons[static_cast<size_t>(i)] = button;
      }
      Cells[0] = new TFal_ItemImage(this);
      Cells[0]->SetBounds(59, 99, TFal_ItemImage::kSize, TFal_ItemImage::kSize);
      if (Kind == kPillDetails) pips_ = UiPicture("Suit002");
      break;
    }
    default:
      break;
  }
}

void TFal_NormalForm::CloseInstance() {
  if (Fal_NormalForm) WithdrawWindow(Fal_NormalForm);
  FreeGlobal(&Fal_NormalForm);
}

void TFal_NormalForm::CloseSelf() {
  WithdrawWindow(this);
  if (Fal_NormalForm == this) FreeGlobalLater(Fal_NormalForm);
}

TFal_NormalForm* TFal_NormalForm::ShowNew(int32_t kind, int32_t value) {
  CloseInstance();
  CreateGlobalWindow(Fal_NormalForm, "Fal_NormalForm", false, kind);
  Fal_NormalForm->Value = value;
  if (kind == kItemGroup) Fal_NormalForm->ShowItemGroup(value);
  Fal_NormalForm->Show("");
  return Fal_NormalForm;
}

void TFal_NormalForm::ShowInnerCores(bool extraBag) {
  ShowNew(extraBag ? kPillDetails : kPill, 0);
  if (MsgSender) MsgSender->SendInnerPillQuery();
}

void TFal_NormalForm::ShowQuestion(int32_t number, bool doubled, const std::string& text) {
  CloseInstance();
  CreateGlobalWindow(Fal_NormalForm, "Fal_NormalForm", false, kQuestion);
  Fal_NormalForm->Show(text);
  Fal_NormalForm->SetQuestionHeader(number, doubled);
}

void TFal_NormalForm::RefreshPill(bool detailsOnly) {
  if (!Fal_NormalForm) return;
  if (Fal_NormalForm->Kind == kPill && !detailsOnly) Fal_NormalForm->ShowPillInfo();
  if (Fal_NormalForm->Kind == kPillDetails) Fal_NormalForm->ShowPillDetails();
}

void TFal_NormalForm::Show(const std::string& text) {
  using namespace normal_form;
  if (Kind == kQuestion) {
    TFal_StrRow question;
    question.Text = "Q:" + text;
    question.X = 12;
    question.Y = 32;
    question.Width = 456;
    question.Colour = kQuestionColour;
    question.LargeFont = true;
    question.LineHeight = 24;
    Rows.Rows[kQuestionRow] = question;
    TFal_StrRow countdown;
    countdown.X = 400;
    countdown.Y = 66;
    countdown.Width = 64;
    countdown.Colour = kCountdownColour;
    countdown.LargeFont = true;
    countdown.LineHeight = 24;
    Rows.Rows[kCountdownRow] = countdown;
    SecondsLeft = kCountdownSeconds;
    Rows.SetText(kCountdownRow, "倒数" + std::to_string(SecondsLeft));
    CountdownStart = GameClockMs();
    CountdownRunning = true;
    if (!MenuHandler) return SetVisible(true);
    MenuHandler->SetWindowVisible(this, true);
    MenuHandler->SetFocus(this);
    return;
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

int32_t TFal_NormalForm::QuestionReward(int32_t number) {
  if (number >= 1 && number <= 10) return 20;
  if (number >= 11 && number <= 20) return 40;
  if (number >= 21 && number <= 25) return 60;
  switch (number) {
    case 26: return 100;
    case 27: return 120;
    case 28: return 140;
    case 29: return 160;
    case 30: return 200;
    default: return 0;
  }
}

void TFal_NormalForm::SetQuestionHeader(int32_t number, bool doubled) {
  using namespace normal_form;
  if (Rows.Count() <= kRewardRow) return;
  TFal_StrRow& head = Rows.Rows[kNumberRow];
  head.Text = "第" + std::to_string(number) + "题";
  head.X = 15;
  head.Y = kHeaderY;
  head.Colour = kHeaderColour;
  Doubled = doubled;
  TFal_StrRow& mark = Rows.Rows[kDoubledRow];
  mark = TFal_StrRow{};
  if (doubled) {
    mark.Text = "(奖励加倍)";
    mark.X = ByteWidth(head.Text) + 17;
    mark.Y = kHeaderY;
    mark.Colour = kDoubledColour;
  }
  TFal_StrRow& reward = Rows.Rows[kRewardRow];
  reward = TFal_StrRow{};
  const int32_t r = QuestionReward(number);
  HasRewardRow = r != 0;
  if (HasRewardRow) {
    const std::string amount = std::to_string(r);
    reward.Text = "名声:" + amount + " 江湖历练:" + amount;
    reward.X = kRewardRight - ByteWidth(reward.Text);
    reward.Y = kHeaderY;
    reward.Colour = kHeaderColour;
  }
}

void TFal_NormalForm::ShowItemGroup(int32_t group) {
  using namespace normal_form;
  if (Kind != kItemGroup || group < 1 || group > 3) return;
  for (size_t c = 0; c < Cells.size(); ++c) {
    const uint16_t id = kItemGroups[group - 1][c];
    if (Cells[c]) Cells[c]->SetItem(id, 0, 0, 0, ItemRecord(id).MaxDurability());
  }
}

void TFal_NormalForm::ShowPillCell() {
  const TInnerPill& p = normal_form::Pill();
  if (!Cells[0]) return;
  if (p.Element >= 1 && p.Element <= 5) {
    const uint16_t id = static_cast<uint16_t>(kPillItemBase + p.Element);
    Cells[0]->SetItem(id, 0, 0, 0, ItemRecord(id).MaxDurability());
  } else {
    Cells[0]->Clear();
  }
}

void TFal_NormalForm::ShowPillInfo() {
  using namespace normal_form;
  if (Kind != kPill) return;
  const TInnerPill& p = Pill();
  PillRows.Clear();
  const std::string rows[4] = {ElementRow(p), LevelRow(p), EffectRow(p), ValueRow(p)};
  for (int32_t i = 0; i < 4; ++i) PillRows.AddText(rows[i], kPillRowX, kInfoRowTop + kInfoRowStep * i, kWhite);
  ShowPillCell();
  PillShown = true;
}

void TFal_NormalForm::ShowPillDetails() {
  using namespace normal_form;
  if (Kind != kPillDetails) return;
  const TInnerPill& p = Pill();
  const TStrengthening& s = StrengtheningOf(p.Strengthening);
  PillRows.Clear();
  const std::string effect = EffectRow(p);
  PillRows.AddText(ElementRow(p), kPillRowX, kDetailRowTop, kWhite);
  PillRows.AddText(LevelRow(p), kPillRowX, kDetailRowTop + kDetailRowStep, kWhite);
  PillRows.AddText(effect, kPillRowX, kDetailRowTop + 2 * kDetailRowStep, kWhite);
  PillRows.AddText(std::string("增加攻") + s.Value, kEffectValueX, kDetailRowTop + 3 * kDetailRowStep, kYellow);
  PillRows.AddText(ValueRow(p), kPillRowX, kDetailRowTop + 4 * kDetailRowStep, kWhite);
  // The bonus follows the effect row on its line.
  PillRows.AddText(s.Bonus, kPillRowX + ByteWidth(effect), kDetailRowTop + 2 * kDetailRowStep, kYellow);
  ShowPillCell();
  PillShown = true;
}

void TFal_NormalForm::PillAction(int32_t action) {
  using namespace normal_form;
  if (Kind != kPill && Kind != kPillDetails) return;
  const TInnerPill& p = Pill();
  switch (action) {
    case 1:
      if (p.LevelValue >= TInnerPill::kMaxLevelValue) return Notice("等级已达上限");
      if (!Role || Role->KnowledgePoints <= 0) return Notice("学识点数不足");
      if (TextInputForm) TextInputForm->AskNumber("请输入要修炼的学识点数", 0, AnswerTraining, this);
      return;
    case 2:
      if (p.Value >= TInnerPill::kMaxValue) return Notice("内丹值已满");
      if (!Role || Role->LearningPoints == 0) return Notice("学点不足");
      if (TextInputForm) TextInputForm->AskNumber("请输入要转换的学点数", 0, AnswerStore, this);
      return;
    case 3:
      if (p.GatherState == 0 && MsgSender) MsgSender->SendInnerPillGather();
      return CloseSelf();
    case 4:
      if (p.GatherState == 1 && MsgSender) MsgSender->SendInnerPillRelease();
      return CloseSelf();
    case 5:
    case 6: {
      const bool firm = action == 5;
      const uint16_t bead = firm ? kFirmBead : kBodhiBead;
      if (p.GatherState != 0) return Notice("卸劲状态下才可强化");
      if (p.Strengthening >= TInnerPill::kMaxStrengthening) return Notice("已达最大上限");
      if (!Role || !Role->CheckItemCount(bead, 0, 1)) return Notice(firm ? "无足够定性珠" : "无足够菩提珠");
      if (OKCancelForm)
        OKCancelForm->AskYesNo(bead, firm ? "是否要用定性珠强化" : "是否要用菩提珠精化",
                               [](bool ok, int32_t tag) {
                                 if (ok && MsgSender) MsgSender->SendInnerPillStrengthen(static_cast<uint16_t>(tag));
                               },
                               this);
      return;
    }
    default:
      return;
  }
}

void TFal_NormalForm::SetNoteText(const std::string& text, uint16_t colour, uint8_t fontSize, int32_t left,
                                  int32_t top) {
  NoteText = text;
  NoteColour = colour;
  NoteFontSize = fontSize;
  SetNoteOffset(left, top);
}

void TFal_NormalForm::SetNoteFont(uint8_t fontSize) { NoteFontSize = fontSize; }

void TFal_NormalForm::SetNoteOffset(int32_t left, int32_t top) {
  NoteLeft = left;
  NoteTop = top;
}

void TFal_NormalForm::StepCountdown() {
  using namespace normal_form;
  if (Kind != kQuestion || !CountdownRunning) return;
  const uint32_t now = GameClockMs();
  if (SecondsLeft != 0 && now - CountdownStart > kSecondMs) {
    SecondsLeft = std::max<int32_t>(0, SecondsLeft - static_cast<int32_t>((now - CountdownStart) / kSecondMs));
    CountdownStart = now;
    Rows.SetText(kCountdownRow, "倒数" + std::to_string(SecondsLeft));
  }
  if (SecondsLeft == 0) {
    CountdownRunning = false;
    CloseSelf();
  }
}

void TFal_NormalForm::Draw(const TPaintContext& ctx) {
  using namespace normal_form;
  const TPoint at = ScreenPos();
  if (CachePicDB && picture_ >= 0) {
    if (Kind == kQuestion) {
      CachePicDB->DrawPictureRect(picture_, ctx.Target, at.X, at.Y, TRect{0, 0, kSliceLeft, Height}, 1);
      const int32_t middle = std::max(0, Width - kSliceRight - kMiddleAt);
      CachePicDB->DrawPictureRect(picture_, ctx.Target, at.X + kMiddleAt, at.Y,
                                  TRect{kMiddleSource, 0, kMiddleSource + middle, Height}, 1);
      CachePicDB->DrawPictureRect(picture_, ctx.Target, at.X + Width - kSliceRight, at.Y,
                                  TRect{kRightSource, 0, kRightSource + kSliceRight, Height}, 1);
    } else {
      CachePicDB->DrawPicture(picture_, ctx.Target, at.X, at.Y, 1);
    }
    if (Kind == kItemGroup)
      for (size_t j = 0; j < tabs_.size(); ++j)
        if (tabs_[j] >= 0) CachePicDB->DrawPicture(tabs_[j], ctx.Target, at.X + 78 + 50 * static_cast<int32_t>(j), at.Y + 139, 1);
    if (Kind == kPillDetails && PillShown && pips_ >= 0) {
      const uint8_t level = Pill().Strengthening;
      for (int32_t i = 1; i <= kPips; ++i) {
        const int32_t source = i <= level ? kPipWidth : 0;
        CachePicDB->DrawPictureRect(pips_, ctx.Target, at.X + kPipLeft + kPipStep * (i - 1), at.Y + kPipTop,
                                    TRect{source, 0, source + kPipWidth, kPipHeight}, 1);
      }
    }
  }
  if (Kind == kNote && !NoteText.empty()) {
    const int32_t wrap = std::max(1, (CloseBox ? CloseBox->Left : Width) - NoteLeft);
    DrawWidgetText(ctx.Target, NoteFontSize, at.X + NoteLeft, at.Y + NoteTop, NoteText, NoteColour, 0, true, wrap);
  }
  Rows.Draw(ctx.Target, at.X, at.Y);
  if (PillShown) PillRows.Draw(ctx.Target, at.X, at.Y);
}

void TFal_NormalForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  StepCountdown();
  PaintChildren(ctx);
}

void InstallNormalFormHooks() {
  NormalFormHooks.Close.Set([] { TFal_NormalForm::CloseInstance(); });
  NormalFormHooks.ShowNew.Set([](int32_t kind, int32_t value) { TFal_NormalForm::ShowNew(kind, value); });
  StageLifetime().Record("multi-purpose window hooks", nullptr, [](void*) {
    NormalFormHooks.Close.Clear();
    NormalFormHooks.ShowNew.Clear();
  });
}
