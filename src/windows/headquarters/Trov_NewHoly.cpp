#include "windows/headquarters/Trov_NewHoly.h"

#include <array>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/HolyBeastRecords.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/headquarters/Trov_HolyGrowItem.h"
#include "world/housing/HeadquartersNames.h"

Trov_NewHoly* rov_NewHoly = nullptr;

namespace new_holy {

using W = Trov_NewHoly;

constexpr uint16_t kRed = 0xF800, kButtonText = 65028, kExpText = 2016, kRangeText = 31;
constexpr int32_t kTextX = 280, kNameY = 70, kBeastY = 100, kLevelY = 130;
constexpr int32_t kLargeLine = 24, kSmallLine = 15, kWrap = 400;
constexpr int32_t kBarX = 400, kBarY = 340, kExpX = 486, kExpY = 326, kRangeX = 406, kRangeY = 380;
constexpr int32_t kButtonTextX = 410, kButtonTextY = 402;
constexpr TRect kButtonPart = Rect(86, 0, 172, 30);
constexpr uint8_t kBeastDirection = 4;

const auto& kHeadquartersNames = HeadquartersNames;
const std::array<const char*, 8> kBeastNames{"玄武圣兽", "朱雀圣兽", "白虎圣兽", "麒麟圣兽",
                                             "青龙圣兽", "青龙圣兽", "白虎圣兽", "麒麟圣兽"};
const std::array<const char*, 6> kNumerals{"一", "二", "三", "四", "五", "六"};
const std::array<const char*, 5> kFeedRanges{"0                     1500", "0                     7500",
                                             "0                    75000", "0                   375000",
                                             "375000"};
// The feed value one pixel of the half-width bar stands for, levels 1-4.
constexpr std::array<int32_t, 4> kBarDivisors{13, 65, 652, 3260};

struct TLookPlace {
  int32_t First, Last;  // a run of looks
  TPoint Place;
};
const TLookPlace kLookPlaces[] = {
    {41391, 41391, {320, 340}}, {41393, 41394, {320, 340}}, {41396, 41396, {320, 340}},
    {44001, 44004, {320, 340}}, {44006, 44009, {320, 340}}, {44012, 44014, {320, 340}},
    {41392, 41392, {320, 370}}, {41395, 41395, {320, 370}}, {44005, 44005, {320, 370}},
    {44010, 44011, {320, 370}}, {44015, 44015, {320, 370}}, {44022, 44030, {280, 430}},
    {44031, 44031, {320, 400}}, {44035, 44036, {320, 400}}, {44040, 44041, {320, 400}},
    {44045, 44046, {320, 400}}, {44048, 44049, {320, 400}}, {44051, 44051, {320, 400}},
    {44053, 44054, {320, 400}}, {44056, 44056, {320, 400}}, {44058, 44059, {320, 400}},
    {44032, 44032, {350, 400}}, {44037, 44037, {350, 400}}, {44042, 44042, {350, 400}},
    {44050, 44050, {350, 400}}, {44055, 44055, {350, 400}}, {44060, 44060, {350, 400}},
    {44033, 44033, {340, 420}}, {44038, 44038, {340, 420}}, {44043, 44043, {340, 420}},
    {44034, 44034, {330, 420}}, {44039, 44039, {330, 420}}, {44044, 44044, {330, 420}},
    {44047, 44047, {340, 400}}, {44052, 44052, {340, 400}}, {44057, 44057, {340, 400}},
    {44061, 44075, {350, 400}},
};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {470, 10, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

// The entry of a table for 1-based n, nullptr outside it.
template <size_t N>
const char* Entry(const std::array<const char*, N>& table, int32_t n) {
  return n >= 1 && n <= static_cast<int32_t>(N) ? table[static_cast<size_t>(n - 1)] : nullptr;
}

bool In(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour, bool large) {
  if (!ChineseText) return;
  if (large) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, kLargeLine, kWrap, 0, colour, 0);
  else ChineseText->DrawText(x, y, 1, ctx.Target, text, kSmallLine, kWrap, 0, colour, 0);
}

}  // namespace new_holy

Trov_NewHoly::Trov_NewHoly() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("market01");
  ButtonPicture = UiPicture("lote01");
  BarPicture = UiPicture("gstove1");
  BarFillPicture = UiPicture("gstove2");
  BuildChildren(this, new_holy::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

bool Trov_NewHoly::Fill(int32_t headquarters) {
  if (headquarters < 1 || headquarters > kHeadquartersCount || !Session) return false;
  const TGameSession::THeadquartersRecord& record = Session->HeadquartersRecords[static_cast<size_t>(headquarters)];
  Headquarters = headquarters;
  BeastLine = record.BeastLine;
  Level = record.Level;
  FeedValue = record.FeedValue;
  BeastLook = record.BeastLook;
  return true;
}

void Trov_NewHoly::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_NewHoly::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (rov_NewHoly == this) FreeGlobalLater(rov_NewHoly);
}

void Trov_NewHoly::OpenFeedingItems() {
  if (closing_) return;
  if (!rov_HolyGrowItem) CreateGlobalWindow(rov_HolyGrowItem, "rov_HolyGrowItem", true);
  rov_HolyGrowItem->Show();
  Close();
}

int32_t Trov_NewHoly::BarWidth(int32_t level, int32_t feedValue) {
  int32_t width = 0;
  if (feedValue > 0 && level >= 1 && level <= static_cast<int32_t>(new_holy::kBarDivisors.size()))
    width = feedValue / new_holy::kBarDivisors[static_cast<size_t>(level - 1)];
  width *= 2;
  return width > kFullBarWidth - 1 || level == kTopLevel ? kFullBarWidth : width;
}

int32_t Trov_NewHoly::ShownFeedValue(int32_t level, int32_t feedValue) {
  return level == kTopLevel ? kTopLevelFeedValue : feedValue;
}

uint32_t Trov_NewHoly::FrameInterval(int32_t look) { return look >= 44016 && look <= 44030 ? kSlowFrameMs : kFrameMs; }

TPoint Trov_NewHoly::SpritePlace(int32_t look) {
  for (const new_holy::TLookPlace& p : new_holy::kLookPlaces)
    if (look >= p.First && look <= p.Last) return p.Place;
  return {};
}

std::string Trov_NewHoly::LevelNumeral(int32_t level) {
  const char* numeral = new_holy::Entry(new_holy::kNumerals, level);
  return numeral ? numeral : "";
}

std::string Trov_NewHoly::FeedRange(int32_t level) {
  const char* range = new_holy::Entry(new_holy::kFeedRanges, level);
  return range ? range : "";
}

std::string Trov_NewHoly::HeadquartersName(int32_t headquarters) {
  const char* name = new_holy::Entry(new_holy::kHeadquartersNames, headquarters);
  return name ? name : "";
}

std::string Trov_NewHoly::BeastName(int32_t headquarters) {
  const char* name = new_holy::Entry(new_holy::kBeastNames, headquarters);
  return name ? name : "";
}

void Trov_NewHoly::StepAnimation() {
  const uint32_t now = GameClockMs();
  if (now - FrameTime <= FrameInterval(BeastLook)) return;
  Frame = Frame >= kLastFrame ? 0 : static_cast<uint8_t>(Frame + 1);
  FrameTime = now;
}

void Trov_NewHoly::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (new_holy::In(x, y, kFeedLeft, kFeedTop, kFeedRight, kFeedBottom)) return OpenFeedingItems();
  Tqo_Form::MouseDown(button, shift, x, y);
}

void Trov_NewHoly::Draw(const TPaintContext& ctx) {
  using namespace new_holy;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  StepAnimation();
  const int32_t width = BarWidth(Level, FeedValue);
  Text(ctx, Left + kTextX, Top + kNameY, HeadquartersName(Headquarters), kRed, true);
  Text(ctx, Left + kTextX, Top + kBeastY, BeastName(Headquarters), kRed, true);
  Text(ctx, Left + kTextX, Top + kLevelY, std::string("等级") + "：" + LevelNumeral(Level) + "级", kRed, true);
  if (CachePicDB) CachePicDB->DrawPictureRect(ButtonPicture, ctx.Target, kFeedLeft, kFeedTop, kButtonPart, 1);
  Text(ctx, kButtonTextX, kButtonTextY, "喂 养", kButtonText, true);
  if (CachePicDB) {
    CachePicDB->DrawPicture(BarPicture, ctx.Target, kBarX, kBarY, 1);
    if (width > 0) CachePicDB->DrawPictureRect(BarFillPicture, ctx.Target, kBarLeft, kBarTop, Rect(0, 0, width, kBarRows), 1);
  }
  Text(ctx, kExpX, kExpY, "Exp:" + std::to_string(ShownFeedValue(Level, FeedValue)), kExpText, false);
  const TPoint place = SpritePlace(BeastLook);
  DrawPetFigure(ctx, place.X, place.Y, BeastLook, kBeastDirection, Frame);
}

void Trov_NewHoly::Paint(const TPaintContext& ctx) {
  using namespace new_holy;
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  Show();
  if (In(ctx.MouseX, ctx.MouseY, kBarLeft, kBarTop, kBarRight, kBarBottom))
    Text(ctx, kRangeX, kRangeY, FeedRange(Level), kRangeText, false);
}

void OpenHolyBeastWindow() {
  const int32_t headquarters = OwnHeadquartersIndex();
  if (headquarters == 0 || !Session) return;
  if (!rov_NewHoly) {
    CreateGlobalWindow(rov_NewHoly, "rov_NewHoly", true);
    rov_NewHoly->Fill(headquarters);
  }
  rov_NewHoly->Show();
}
