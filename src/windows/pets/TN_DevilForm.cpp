#include "windows/pets/TN_DevilForm.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TN_Image.h"
#include "ui/TN_ItemGrid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

TN_DevilForm* DevilForm = nullptr;

namespace devil_form {

using W = TN_DevilForm;

constexpr const char* kNamePrompt = "请输入小鬼的名称(最大五个中文字或十个英文字)";
constexpr const char* kDiscardQuestion = "确定要丢弃小鬼？";
constexpr const char* kEmptyName = "请输入文字";
constexpr const char* kNameTooLong = "文字长度超出限制";
constexpr const char* kNamed = "设定小鬼名字成功";
constexpr const char* kStarved = "饥饿度已达零，小鬼死亡";
constexpr const char* kSays = "說_";
constexpr const char* kHungry = "我饿扁了，快给我东西吃";
constexpr const char* kHpCaption = "HP:";
constexpr const char* kExperienceCaption = "经验值:";
constexpr const char* kSkillCaption = "特殊技能:";
constexpr const char* kNoSkill = "特殊技能:无";
constexpr const char* kNoAttack = "特殊攻击:无";
constexpr const char* kBiteAttack = "特殊攻击:小鬼噬人";
constexpr const char* kStageNames[] = {"魂胎期", "成长期", "成熟期"};
constexpr const char* kSkillNames[] = {"特殊技能:万毒燎原", "特殊技能:恶鬼噬人", "特殊技能:疯鬼缠身"};

// Growth div 6: stage 1 from here, stage 2 from kMatureFrom, unchanged above
// kLastStagedGrowth.
constexpr int32_t kGrowthPerStep = 6, kGrowingFrom = 24, kMatureFrom = 72, kLastStagedGrowth = 100;

constexpr int32_t kNameX = 350, kNameY = 210, kNameWidth = 80, kBytePixels = 8;
constexpr int32_t kScrollRowsShown = 4;
constexpr int32_t kCellLeft = 50, kCellTop = 110, kCellPitch = 40, kCellSize = 32;
// The scroll bar's parts relative to the bar at (251, 105); the thumb
// travels from y 133 down to 225 in the window.
constexpr int32_t kBarLeft = 251, kBarTop = 105, kThumbTop = 133, kThumbLowest = 225;

const TTextStyle kLabelStyle{.TextColour = 2113, .BackColour = 0};

const TChildDecl kDevilFormChildren[] = {
    {.Bounds = {kCellLeft, kCellTop, kCellPitch * (W::kGridColumns - 1) + kCellSize,
                kCellPitch * (W::kGridRows - 1) + kCellSize},
     .Slot = ChildSlot<&W::Grid>, .Create = NewChild<TN_ItemGrid>},
    {.Bounds = {kBarLeft, kBarTop, 28, 168}, .Slot = ChildSlot<&W::ScrollBar>, .Create = NewChild<TDru_ScrollBar>},
    {.Kind = TChildKind::Label, .Bounds = {kNameX, kNameY, kNameWidth, 20}, .Slot = ChildSlot<&W::NameLabel>,
     .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {45, 40, 100, 20}, .Caption = "饥饿度:", .Slot = ChildSlot<&W::HungerCaption>,
     .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {365, 173, 100, 20}, .Slot = ChildSlot<&W::StageLabel>, .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {325, 260, 100, 20}, .Caption = "特殊攻击:", .Slot = ChildSlot<&W::AttackLabel>,
     .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {325, 285, 100, 20}, .Caption = kSkillCaption, .Slot = ChildSlot<&W::SkillLabel>,
     .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {325, 310, 100, 20}, .Caption = kHpCaption, .Slot = ChildSlot<&W::HpLabel>,
     .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {325, 335, 100, 20}, .Caption = kExperienceCaption,
     .Slot = ChildSlot<&W::ExperienceLabel>, .Style = &kLabelStyle},
    // The close box only hides the window: the ghost's state stays.
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {474, 10, 16, 16}, .Slot = ChildSlot<&W::CloseBox>},
    {.Kind = TChildKind::Button, .Picture = {"pad008s", "pad008"}, .Bounds = {70, 315, 48, 20},
     .Slot = ChildSlot<&W::DiscardButton>, .Event = Call<&W::DiscardClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad022s", "pad022"}, .Bounds = {195, 315, 48, 20},
     .Slot = ChildSlot<&W::RenameButton>, .Event = Call<&W::RenameClick>},
    {.Picture = {"sghost02"}, .Bounds = {325, 40, 130, 155}, .Slot = ChildSlot<&W::PortraitFrame>,
     .Create = NewChild<TN_Image>},
    {.Picture = {"sghost04"}, .Bounds = {110, 40, W::kHungerBarWidth, 22}, .Slot = ChildSlot<&W::HungerBar>,
     .Create = NewChild<TN_Image>},
    {.Picture = {"market03"}, .Bounds = {45, 105, 232, 168}, .Slot = ChildSlot<&W::GridBackground>,
     .Create = NewChild<TN_Image>},
    {.Picture = {"sghost03"}, .Bounds = {106, 36, 175, 67}, .Slot = ChildSlot<&W::HungerFrame>,
     .Create = NewChild<TN_Image>},
    {.Picture = {"sghost03"}, .Bounds = {303, 200, 175, 67}, .Slot = ChildSlot<&W::NamePlate>,
     .Create = NewChild<TN_Image>},
};

void SetText(Tqo_Label* label, const std::string& text) {
  if (label) label->SetCaption(text);
}

}  // namespace devil_form

TN_DevilForm::TN_DevilForm() {
  using namespace devil_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  WindowPicture = UiPicture("sghost01");
  BuildChildren(this, kDevilFormChildren);
  if (Grid) {
    Grid->SetLayout(kGridColumns, kGridRows);
    for (int32_t r = 0; r < kGridRows; ++r)
      for (int32_t c = 0; c < kGridColumns; ++c)
        Grid->CellRects[static_cast<size_t>(r * kGridColumns + c)] =
            TBounds{kCellLeft + kCellPitch * c, kCellTop + kCellPitch * r, kCellSize, kCellSize};
    Grid->OnRightClick = [this](int32_t index) { FeedItem(index); };
  }
  if (ScrollBar) {
    ScrollBar->SetUpButtonBounds(254 - kBarLeft, 109 - kBarTop, 18, 20);
    ScrollBar->SetDownButtonBounds(254 - kBarLeft, 248 - kBarTop, 18, 20);
    ScrollBar->SetThumbBounds(0, kThumbTop - kBarTop, 24, 20);
    ScrollBar->SetThumbTravel(kThumbLowest - kThumbTop);
    ScrollBar->SetUpPicture("Scr001");
    ScrollBar->SetDownPicture("Scr002");
    ScrollBar->SetThumbPicture("Scr003");
    ScrollBar->SetPageSize(kScrollRowsShown);
  }
  if (HungerBar) HungerBar->Source = TRect{0, 0, HungerWidth(Hunger), HungerBar->Height};
  if (HungerFrame) HungerFrame->Source = TRect{0, 37, 175, 67};
  if (NamePlate) NamePlate->Source = TRect{0, 0, 172, 36};
  SetScrollCount();
}

TN_DevilForm& TN_DevilForm::Open() { return GlobalWindowOnce(DevilForm, "DevilForm"); }

void TN_DevilForm::Show() { ShowModalWindow(this); }

void TN_DevilForm::Close() {
  WithdrawWindow(this);
  if (DevilForm == this) FreeGlobalLater(DevilForm);
}

// --- The server's values ------------------------------------------------------

void TN_DevilForm::SetGrowth(int32_t growth) {
  using namespace devil_form;
  Frame = 0;
  LastFrameTime = GameClockMs();
  const int32_t step = growth / kGrowthPerStep;
  if (step > kLastStagedGrowth) return;
  Stage = step < kGrowingFrom ? 0 : step < kMatureFrom ? 1 : 2;
  FigureLook = kStageFigures[Stage];
  SetText(StageLabel, kStageNames[Stage]);
  SetText(AttackLabel, Stage == 0 ? kNoAttack : kBiteAttack);
  if (Stage < 2) SetText(SkillLabel, kNoSkill);
}

void TN_DevilForm::SetSkill(uint8_t skill) {
  using namespace devil_form;
  Skill = skill;
  if (skill >= 1 && skill <= std::size(kSkillNames)) SetText(SkillLabel, kSkillNames[skill - 1]);
}

int32_t TN_DevilForm::HungerWidth(int32_t hunger) {
  // Rounded to the nearest pixel (a half goes up: 12 gives 84).
  const int32_t width = (std::max(hunger, 0) * kHungerBarWidth + kFullHunger / 2) / kFullHunger;
  return std::min(width, kHungerBarWidth);
}

void TN_DevilForm::SetHunger(uint8_t hunger) {
  using namespace devil_form;
  Hunger = hunger;
  if (HungerBar) HungerBar->Source = TRect{0, 0, HungerWidth(hunger), HungerBar->Height};
  if (hunger == 0) {
    Notice(kStarved);
    if (MsgSender) MsgSender->SendDevilPetCommand(kDiscard);
    Close();
    return;
  }
  if (hunger >= kHungryFrom && hunger <= kHungryTo) Notice(Name + kSays + kHungry);
}

void TN_DevilForm::ShowHpText() {
  devil_form::SetText(HpLabel, devil_form::kHpCaption + std::to_string(Hp) + "/" + std::to_string(MaxHp));
}

void TN_DevilForm::SetHp(int32_t hp) {
  Hp = hp;
  ShowHpText();
  if (hp == 0) Close();
}

void TN_DevilForm::SetMaxHp(int32_t maxHp) {
  MaxHp = maxHp;
  ShowHpText();
}

void TN_DevilForm::SetExperience(int32_t experience) {
  Experience = experience;
  devil_form::SetText(ExperienceLabel, devil_form::kExperienceCaption + std::to_string(experience));
}

int32_t TN_DevilForm::NameLabelX(int32_t bytes) {
  using namespace devil_form;
  // C++ division truncates towards zero, as the centring wants for names
  // wider than the label.
  return kNameX + (kNameWidth - kBytePixels * bytes) / 2;
}

void TN_DevilForm::SetName(const std::string& text) {
  using namespace devil_form;
  Name = CutTextAt(text, kNameBytes);
  if (NameLabel) {
    NameLabel->SetCaption(Name);
    NameLabel->MoveTo(NameLabelX(static_cast<int32_t>(Name.size())), kNameY);
  }
  NeedsName = 0;
  if (NameRequested) Notice(kNamed);
}

// --- Naming, discarding, feeding ---------------------------------------------

void TN_DevilForm::AskName() {
  if (!TextInputForm) return;
  TextInputForm->AskText(
      devil_form::kNamePrompt,
      [this](bool ok, const std::string& text) {
        if (DevilForm == this) NameEntered(ok, text);
      },
      this);
}

void TN_DevilForm::RenameClick() { AskName(); }

// Either dialog's answer: the request flag goes; an empty or too long text
// is refused with its notice. A valid first name or rename is sent (the
// server's name message confirms it); a refused first name, or a cancelled
// first naming, ends the unnamed ghost.
void TN_DevilForm::NameEntered(bool ok, const std::string& text) {
  using namespace devil_form;
  NameRequested = 0;
  if (!ok) {
    if (NeedsName) Close();
    return;
  }
  bool valid = true;
  if (text.empty()) {
    Notice(kEmptyName);
    valid = false;
  } else if (text.size() > static_cast<size_t>(kNameBytes)) {
    Notice(kNameTooLong);
    valid = false;
  }
  if (!valid) {
    if (NeedsName) Close();
    return;
  }
  if (MsgSender) MsgSender->SendDevilText(NeedsName ? kFirstName : kRename, text);
  NameRequested = 1;
}

void TN_DevilForm::DiscardClick() {
  if (!OKCancelForm) return;
  OKCancelForm->AskYesNo(
      0, devil_form::kDiscardQuestion,
      [this](bool yes, int32_t) {
        if (DevilForm == this) DiscardAnswer(yes);
      },
      this);
}

void TN_DevilForm::DiscardAnswer(bool yes) {
  if (!yes) return;
  if (MsgSender) MsgSender->SendDevilPetCommand(kDiscard);
  Close();
}

void TN_DevilForm::SetScrollCount() {
  if (ScrollBar && Grid) ScrollBar->SetCount(Grid->Count() / kGridColumns + 1);
}

void TN_DevilForm::FillItems() {
  if (!Grid) return;
  Grid->Clear();
  if (Role) {
    const uint16_t food = kStageFoods[std::min<size_t>(Stage, kStageFoods.size() - 1)];
    int32_t walked = 0;
    for (int32_t bag = 1; bag <= Tqo_Role::kBags && walked < Tqo_Role::kMaxItems; ++bag) {
      const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
      const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
      for (int32_t s = 0; s < length && walked < Tqo_Role::kMaxItems; ++s) {
        const TBagSlot& slot = b.Slots[static_cast<size_t>(s)];
        if (slot.ItemId == 0) continue;
        ++walked;
        if (slot.ItemId == food) Grid->Add({slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key});
      }
    }
  }
  SetScrollCount();
}

void TN_DevilForm::FeedItem(int32_t index) {
  if (!Grid || index < 0 || index >= Grid->Count() || !Role) return;
  const TN_ItemRecord r = Grid->ItemAt(index);
  // The food leaves the bag first; a bag that does not hold it in the
  // normal state keeps it, and nothing goes out.
  if (!Role->RemoveItem(r.ItemId, static_cast<int16_t>(r.Extra), Tqo_Role::kNormal, r.Key)) return;
  // The food request writes the item, its extra word and its key byte.
  if (MsgSender) MsgSender->SendDevilItem(kFeed, r.ItemId, r.Key, r.Extra);
  Grid->Delete(index);
  SetScrollCount();
}

// --- Drawing -------------------------------------------------------------------

void TN_DevilForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(WindowPicture, ctx.Target, Left, Top, 1);
}

void TN_DevilForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (Grid && ScrollBar) Grid->FirstRow = ScrollBar->Position;
  PaintWindow(ctx);
  DrawFigure(ctx);
}

void TN_DevilForm::DrawFigure(const TPaintContext& ctx) {
  const uint32_t now = GameClockMs();
  if (now - LastFrameTime > kFrameMs) {
    LastFrameTime = now;
    Frame = static_cast<uint8_t>((Frame + 1) % kFrames);
  }
  if (!Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(ctx.Target);
  Mainrole->DrawFigureOnScreen(screen, kFigureX, kFigureY, TRect{}, FigureLook, kFigureAction, kFigureDirection, Frame);
}
