#include "windows/headquarters/HolyBeastWindows.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

TGYT_FeedStBeast* GYT_FeedStBeast = nullptr;
TGYT_FeedStBeastForm* GYT_FeedStBeastForm = nullptr;
TGYT_RewardFeedForm* GYT_RewardFeedForm = nullptr;

namespace sea_beast {

constexpr uint16_t kTitleRed = 0xF800, kButtonText = 0xFE04;
constexpr uint16_t kScaleColour = 21, kPickerTitle = 21, kPriceText = 31;
constexpr int32_t kLargeLine = 24, kSmallLine = 15;
constexpr int32_t kButtonWidth = 86, kButtonHeight = 30;
constexpr int32_t kBarFullWidth = 230, kBarRows = 26;
constexpr int32_t kBeastAction = 3;
constexpr uint8_t kBeastDirection = 4, kLastFrame = 9;

struct TBeastLook {
  int32_t Look, X, Y;
};
constexpr TBeastLook kLooks[6] = {{44091, 330, 265}, {44086, 316, 245}, {44082, 330, 242},
                                  {44088, 316, 233}, {44079, 330, 230}, {44090, 370, 280}};

// Window-relative places of a level row: titles, level text, feed button,
// its text, the scale, bar back and bar fill.
struct TBeastPlaces {
  TPoint Sea, Beast, LevelText, Button, ButtonText, Scale, BarBack, BarFill;
};
constexpr TBeastPlaces kLowPlaces{{310, 80}, {310, 110}, {310, 140}, {335, 215},
                                  {345, 217}, {204, 246}, {204, 260}, {210, 266}};
constexpr TBeastPlaces kLevel4Places{{370, 80}, {370, 110}, {370, 140}, {405, 253},
                                     {415, 255}, {264, 316}, {264, 330}, {270, 336}};
constexpr TBeastPlaces kTopPlaces{{390, 130}, {390, 160}, {390, 190}, {}, {}, {}, {}, {}};

const TBeastPlaces& PlacesOf(int32_t level) {
  return level <= 3 ? kLowPlaces : level == 4 ? kLevel4Places : kTopPlaces;
}

void Large(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t colour,
           int32_t style = 0) {
  if (ChineseText) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, kLargeLine, wrap, 0, colour, style);
}
void Small(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kSmallLine, wrap, 0, colour, 0);
}

std::string Word16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

using B = TGYT_FeedStBeast;
const TChildDecl kBeastChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"seaf08"}, .Bounds = {456, 9, 23, 23},
     .Slot = ChildSlot<&B::CloseButton>, .Event = Call<&B::Close>},
};

using P = TGYT_FeedStBeastForm;
Tqo_GrBasic* MakeGrid(Tqo_GrBasic* parent) { return new TDru_Grid(parent); }
const TChildDecl kPickerChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"seaf08"}, .Bounds = {304, 9, 23, 23},
     .Slot = ChildSlot<&P::CloseButton>, .Event = Call<&P::Close>},
    {.Kind = TChildKind::Button, .Picture = {"seaf12"}, .Bounds = {221, 338, 64, 28}, .Slot = ChildSlot<&P::DoneButton>,
     .Event = Call<&P::Close>},
    {.Bounds = {64, 131, 272, 50}, .Slot = ChildSlot<&P::Grid>, .Create = MakeGrid},
};

using R = TGYT_RewardFeedForm;
const TTextStyle kAmountStyle{.MaxBytes = 5, .TextColour = 0xFFE0, .BackColour = 0};
const TChildDecl kPriceChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {18, 45, 140, 32}, .Slot = ChildSlot<&R::AmountEditor>,
     .Event = Call<&R::Submit>, .Style = &kAmountStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 102, 48, 20},
     .Slot = ChildSlot<&R::OkButton>, .Event = Call<&R::Submit>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 102, 48, 20},
     .Slot = ChildSlot<&R::CancelButton>, .Event = Call<&R::Close>},
};

void ShowModal(Tqo_Form* window) {
  window->SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(window);
  MenuHandler->SetModal(true, window);
}

}  // namespace sea_beast

// --- The beast -----------------------------------------------------------------------------------

TGYT_FeedStBeast::TGYT_FeedStBeast() {
  BuildChildren(this, sea_beast::kBeastChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  ButtonPicture = UiPicture("lote01");
  BarBackPicture = UiPicture("gstove1");
  BarPicture = UiPicture("gstove2");
  Layout();
}

void TGYT_FeedStBeast::Show() { sea_beast::ShowModal(this); }

void TGYT_FeedStBeast::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (GYT_FeedStBeast == this) FreeGlobalLater(GYT_FeedStBeast);
}

uint8_t TGYT_FeedStBeast::BarWidthOf(int32_t level, int32_t feedValue) {
  if (level < 0 || level >= kTopLevel) return 0;
  const int64_t threshold = kThresholds[static_cast<size_t>(level)];
  const int64_t width = static_cast<int64_t>(feedValue) * 100 / threshold * sea_beast::kBarFullWidth / 100;
  return width < 0 || width > 255 ? 0 : static_cast<uint8_t>(width);
}

void TGYT_FeedStBeast::SetState(uint8_t level, int32_t feedValue, int32_t value) {
  Level = std::min<uint8_t>(level, kTopLevel);
  FeedValue = std::max(feedValue, 0);
  if (Session) {
    Session->SeaBeastLevel = Level;
    Session->SeaBeastFeedingValue = value;
  }
  Layout();
}

void TGYT_FeedStBeast::Layout() {
  const bool high = Level >= 4;
  SetBounds(high ? 180 : 185, high ? 70 : 105, high ? 522 : 489, high ? 397 : 331);
  PictureId = UiPicture(high ? "market01" : "seaf09");
  if (CloseButton) {
    CloseButton->PictureId = UiPicture(high ? "cls002" : "seaf08");
    if (high) CloseButton->SetBounds(490, 16, 16, 16);
    else CloseButton->SetBounds(456, 9, 23, 23);
  }
  BarWidth = BarWidthOf(Level, FeedValue);
}

bool TGYT_FeedStBeast::FeedButtonRect(int32_t& left, int32_t& top) const {
  if (Level >= kTopLevel) return false;
  const TPoint at = sea_beast::PlacesOf(Level).Button;
  left = at.X;
  top = at.Y;
  return true;
}

void TGYT_FeedStBeast::OpenPicker() {
  if (closing_) return;
  if (!GYT_FeedStBeastForm) CreateGlobalWindow(GYT_FeedStBeastForm, "GYT_FeedStBeastForm", true);
  GYT_FeedStBeastForm->Show();
  Close();
}

void TGYT_FeedStBeast::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  int32_t bx = 0, by = 0;
  if (FeedButtonRect(bx, by) && x >= Left + bx && x < Left + bx + sea_beast::kButtonWidth && y >= Top + by &&
      y < Top + by + sea_beast::kButtonHeight)
    return OpenPicker();
  Tqo_Form::MouseDown(button, shift, x, y);
}

void TGYT_FeedStBeast::Draw(const TPaintContext& ctx) {
  using namespace sea_beast;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const TBeastPlaces& at = PlacesOf(Level);
  Large(ctx, Left + at.Sea.X, Top + at.Sea.Y, "海上总坛", 200, kTitleRed);
  Large(ctx, Left + at.Beast.X, Top + at.Beast.Y, "蛟龙圣兽", 200, kTitleRed);
  Large(ctx, Left + at.LevelText.X, Top + at.LevelText.Y, std::string("等级") + "：" + std::to_string(Level) + "级", 200,
        kTitleRed);
  if (Level < kTopLevel) {
    if (CachePicDB)
      CachePicDB->DrawPictureRect(ButtonPicture, ctx.Target, Left + at.Button.X, Top + at.Button.Y, Rect(86, 0, 172, 30), 1);
    Large(ctx, Left + at.ButtonText.X, Top + at.ButtonText.Y, "喂 养", 150, kButtonText, 1);
    Small(ctx, Left + at.Scale.X, Top + at.Scale.Y, ScaleText(), 232, kScaleColour);
    if (CachePicDB) {
      CachePicDB->DrawPicture(BarBackPicture, ctx.Target, Left + at.BarBack.X, Top + at.BarBack.Y, 1);
      if (BarWidth > 0)
        CachePicDB->DrawPictureRect(BarPicture, ctx.Target, Left + at.BarFill.X, Top + at.BarFill.Y,
                                    Rect(0, 0, BarWidth, kBarRows), 1);
    }
  }
  const uint32_t now = GameClockMs();
  if (now - AnimTime > AnimInterval) {
    AnimFrame = AnimFrame >= kLastFrame ? 0 : static_cast<uint8_t>(AnimFrame + 1);
    AnimTime = now;
  }
  const TBeastLook& look = kLooks[std::min<size_t>(Level, kTopLevel)];
  if (Mainrole) {
    Tqo_PlainPic screen;
    screen.Attach(ctx.Target);
    Mainrole->DrawFigureOnScreen(screen, look.X, look.Y, TRect{}, look.Look, kBeastAction, kBeastDirection, AnimFrame);
  }
}

std::string TGYT_FeedStBeast::ScaleText() const {
  std::string zero = "0", threshold = std::to_string(Thresholds[std::min<size_t>(Level, kTopLevel)]);
  zero.resize(2, ' ');
  if (threshold.size() < 27) threshold.insert(0, 27 - threshold.size(), ' ');
  return zero + threshold;
}

bool TGYT_FeedStBeast::PointerOverBar(int32_t x, int32_t y) const {
  if (Level <= 3) return x >= Left + 210 && x < Left + 440 && y >= Top + 266 && y < Top + 292;
  if (Level == 4) return x >= Left + 270 && x < Left + 500 && y >= Top + 326 && y < Top + 352;
  return false;
}

void TGYT_FeedStBeast::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  if (PointerOverBar(ctx.MouseX, ctx.MouseY))
    sea_beast::Small(ctx, ctx.MouseX + 105, ctx.MouseY + (Level == 4 ? 15 : 5), std::to_string(FeedValue), 232,
                     sea_beast::kScaleColour);
}

// --- The item picker -----------------------------------------------------------------------------

TGYT_FeedStBeastForm::TGYT_FeedStBeastForm() {
  SetBounds(232, 38, 335, 436);
  PictureId = UiPicture("seaf01");
  TitlePicture = UiPicture("market03");
  BuildChildren(this, sea_beast::kPickerChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  if (Grid) {
    Grid->Setup(0, 0, 0, 0);
    Grid->NoPickUp = true;
    Grid->SelectTab(kFeedBag - 1);
    Grid->OnCellClick = [this](const TDru_GridCell& cell, int32_t) { ChooseItem(cell.ItemId); };
  }
}

void TGYT_FeedStBeastForm::Show() { sea_beast::ShowModal(this); }

void TGYT_FeedStBeastForm::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (GYT_FeedStBeastForm == this) FreeGlobalLater(GYT_FeedStBeastForm);
}

bool TGYT_FeedStBeastForm::IsFeedable(uint16_t item) {
  if ((item >= 59001 && item <= 59096) || (item >= 59301 && item <= 59396) || (item >= 59501 && item <= 59530) ||
      (item >= 61101 && item <= 61130))
    return true;
  const TItemRecord* record = FindItemRecord(item);
  if (!record) return false;
  const int32_t feedingClass = record->EffectType(1);
  return feedingClass >= 8001 && feedingClass <= 8004;
}

void TGYT_FeedStBeastForm::RebuildGrid() {
  if (!Grid || !Role) return;
  const Tqo_Role::TBag& bag = Role->Bags[kFeedBag];
  const int32_t slots = std::clamp(bag.Length, 0, Tqo_Role::kBagSlots);
  for (int32_t tab = 1; tab < kFeedBag; ++tab) Grid->ResetTab(tab, 1);
  Grid->ResetTab(kFeedBag, slots);
  for (int32_t i = 0; i < slots; ++i) {
    const TBagSlot& slot = bag.Slots[static_cast<size_t>(i)];
    if (slot.ItemId == 0 || !IsFeedable(slot.ItemId)) continue;
    Grid->AddCell(kFeedBag, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State);
  }
}

void TGYT_FeedStBeastForm::ChooseItem(uint16_t item) {
  if (closing_ || item == 0) return;
  SetVisible(false);
  Available = Role ? Role->SlotCountOfItem(item) : 0;
  ChosenItem = item;
  if (!TextInputForm) return;
  if (TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(5);
  TextInputForm->AskNumber("请输入要喂养「" + ItemNameOf(item) + "」" + "物品的数量" + "(1.." + std::to_string(Available) + ")",
                           0, [](bool ok, int32_t number) {
                             if (GYT_FeedStBeastForm) GYT_FeedStBeastForm->Answer(ok, number);
                           },
                           this);
}

void TGYT_FeedStBeastForm::Answer(bool ok, int32_t number) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(Tqo_TextInputForm::kEditorBytes);
  if (number < 1 || number > Available) {
    Notice("请输入正确数量");
    return Show();
  }
  // A cancelled answer sends nothing; the picker comes back to choose again.
  if (!ok) return Show();
  if (MsgSender) MsgSender->SendFamilyA6(5, sea_beast::Word16(ChosenItem) + sea_beast::Word16(static_cast<uint16_t>(number)));
  Close();
}

void TGYT_FeedStBeastForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  sea_beast::Large(ctx, Left + 119, Top + 48, "圣兽喂养", 180, sea_beast::kPickerTitle);
  if (CachePicDB) CachePicDB->DrawPicture(TitlePicture, ctx.Target, Left + 64, Top + 132, 1);
}

void TGYT_FeedStBeastForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  RebuildGrid();
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

// --- The feeding price ---------------------------------------------------------------------------

TGYT_RewardFeedForm::TGYT_RewardFeedForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  PictureId = UiPicture("add004");
  BuildChildren(this, sea_beast::kPriceChildren);
}

void TGYT_RewardFeedForm::Show() { sea_beast::ShowModal(this); }

void TGYT_RewardFeedForm::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (GYT_RewardFeedForm == this) FreeGlobalLater(GYT_RewardFeedForm);
}

void TGYT_RewardFeedForm::Submit() {
  if (closing_) return;
  const std::string text = AmountEditor ? AmountEditor->Text : std::string();
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    Notice("别闹了！");
    return Close();
  }
  // At most five digits: the value fits.
  const int32_t amount = std::stoi(text.substr(0, 9));
  if (amount == 0) return;
  if (amount > kMostAmount) {
    Notice("喂养单位值不可大于 1 万", 2);
    if (AmountEditor) AmountEditor->SetText(std::string());
    return Show();
  }
  const auto v = static_cast<uint32_t>(amount);
  if (MsgSender)
    MsgSender->SendFamilyA6(7, std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)});
  Close();
}

void TGYT_RewardFeedForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  sea_beast::Small(ctx, Left + 20, Top + 20, "请输入一单位喂养金额", 240, sea_beast::kPriceText);
}
