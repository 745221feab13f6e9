#include "windows/contests/Trov_Pop_5.h"

#include <algorithm>
#include <cstring>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "world/role/RoleRequests.h"
#include "world/role/Tqo_Role.h"

Trov_Pop_5* Rov_Pop_5 = nullptr;

namespace pop5 {

using P = Trov_Pop_5;

const char* const kHeroRows[] = {"查询英雄榜《盟主》", "查询英雄榜《霸主》", "查询英雄榜《少主》"};
const char* const kPrizeRows[] = {"兑换《武林盟主》奖项", "兑换《武林霸主》奖项", "兑换《武林少主》奖项"};
const char* const kTaskRows[] = {"1. 继续任务", "2. 结束任务"};
const char* const kTaskLines[P::kExplanationLines] = {"请于时间内决定是否 继续", "接受『任务』,若选择『结",
                                                      "束任务』或时间终止,视同", "任务失败！"};
const char* const kSiegeBothRows[] = {"A.直接进入总坛", "B.使用攻城车", "C.使用强弩车"};
const char* const kSiegeCartRows[] = {"A.直接进入总坛", "B.使用攻城车"};
const char* const kSiegeCrossbowRows[] = {"A.直接进入总坛", "B.使用强弩车"};
const char* const kCoinRows[] = {"1. 确定兑换？", "2. 取消"};
const char* const kArenaRows[] = {"查询《武林风云榜》", "查询《个人战绩》", "查询《比武大会》下一场对手",
                                  "查询《比武大会》前八强", "查询《比武大会》历届排行"};
constexpr const char* kEditionLink = "查询历届成绩";
constexpr const char* kEditionPrompt = "请输入查询届数";
constexpr const char* kStatusRefusal = "状态中无法使用";

constexpr P::TTask kTasks[] = {
    {3, 1, 430200},    {4, 1, 460000},    {5, 2, 645500},    {6, 2, 645600},    {7, 3, 380300},
    {8, 3, 380900},    {9, 4, 127501},    {10, 4, 127502},   {14, 5, 491500},   {15, 5, 491600},
    {17, 6, 211400},   {18, 6, 211600},   {19, 7, 1713400},  {20, 7, 1713200},  {21, 7, 1713700},
    {22, 7, 1713300},  {23, 7, 1713300},  {24, 8, 251301},   {25, 8, 251601},   {26, 9, 1736603},
    {27, 9, 1736808},  {28, 10, 1739900}, {29, 10, 1740100},
};

// Colours (RGB565).
constexpr uint16_t kTitleColour = 31, kRowColour = 2113, kHoverBack = 2016, kBigTitleColour = 63488;
constexpr uint16_t kLineColour = 43008, kWhite = 65535, kRed = 63488;
constexpr int32_t kRowX = 18, kRowY = 45, kRowPitch = 25, kRowHeight = 16, kClickAbove = 3, kBytePixels = 12;
constexpr int32_t kFightRandomRange = 113465536, kSiegeRandomRange = 65535;
constexpr int32_t kShortTop = 100, kShortGap = 140, kShortTail = 80;
constexpr int32_t kStatusFirst = 1, kStatusLast = 27;
constexpr uint16_t kVehicleItemBase = 48036, kSiegeCartItem = 48038, kCrossbowItem = 48039;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&P::CloseBox>, .Event = Call<&P::Close>},
};

int32_t Bytes(const char* text) { return static_cast<int32_t>(std::strlen(text)); }
int32_t Bytes(const std::string& text) { return static_cast<int32_t>(text.size()); }

void Text(const TPaintContext& ctx, int32_t x, int32_t y, std::string_view text, int32_t line, int32_t wrap,
          uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, line, wrap, 0, colour, 0);
}
void LargeText(const TPaintContext& ctx, int32_t x, int32_t y, std::string_view text, int32_t line, int32_t wrap,
               uint16_t colour) {
  if (ChineseText) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, line, wrap, 0, colour, 0);
}
// Hovered: text 31 on 2016; otherwise text 2113 keyed.
void HoverText(const TPaintContext& ctx, int32_t x, int32_t y, std::string_view text, int32_t line, int32_t wrap,
               bool hovered) {
  if (!ChineseText) return;
  if (hovered) ChineseText->DrawText(x, y, 0, ctx.Target, text, line, wrap, kHoverBack, kTitleColour, 0);
  else ChineseText->DrawText(x, y, 1, ctx.Target, text, line, wrap, 0, kRowColour, 0);
}

void Send(const std::string& bytes) {
  if (Commute) Commute->Send(bytes);
}
std::string Bytes2(uint8_t a, uint8_t b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }

}  // namespace pop5

Trov_Pop_5::Trov_Pop_5() {
  BuildChildren(this, pop5::kChildren);
  // The pop-up frees itself on close; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
  UseFrame(false);
}

Trov_Pop_5::~Trov_Pop_5() { InfoLines.clear(); }

void Trov_Pop_5::UseFrame(bool large) {
  largeFrame_ = large;
  if (large) {
    SetBounds(kLargeLeft, kLargeTop, kLargeWidth, kLargeHeight);
    FramePicture = UiPicture("ash004");
    if (CloseBox) CloseBox->SetBounds(264, 16, 16, 16);
  } else {
    SetBounds(kLeft, kTop, kWidth, kHeight);
    FramePicture = UiPicture("ash002");
    if (CloseBox) CloseBox->SetBounds(223, 5, 16, 16);
  }
  SetBorderWidth(kBorder);
}

void Trov_Pop_5::Show(int32_t rows, int32_t kind) {
  RowCount = static_cast<uint8_t>(rows);
  Kind = static_cast<uint8_t>(kind);
  // The frame changes only when the kind asks for the other one: Show runs
  // every frame.
  if (IsLargeKind(Kind) != largeFrame_) UseFrame(IsLargeKind(Kind));
  ShowModalWindow(this);
}

void Trov_Pop_5::Close() {
  WithdrawWindow(this);
  if (Rov_Pop_5 == this) FreeGlobalLater(Rov_Pop_5);
}

const Trov_Pop_5::TTask* Trov_Pop_5::TaskOf(int32_t kind) {
  for (const TTask& t : pop5::kTasks)
    if (t.kind == kind) return &t;
  return nullptr;
}

std::vector<const char*> Trov_Pop_5::RowTexts() const {
  using namespace pop5;
  auto list = [](const auto& rows) { return std::vector<const char*>(std::begin(rows), std::end(rows)); };
  switch (Kind) {
    case kHistoryMenu:
    case kRaceMenu: return list(kHeroRows);
    case kPrizeMenu: return list(kPrizeRows);
    case kSiegeBoth: return list(kSiegeBothRows);
    case kSiegeCart: return list(kSiegeCartRows);
    case kSiegeCrossbow: return list(kSiegeCrossbowRows);
    case kCoinExchange: return list(kCoinRows);
    case kArenaMenu: return list(kArenaRows);
    default: return IsTaskKind(Kind) ? list(kTaskRows) : std::vector<const char*>{};
  }
}

int32_t Trov_Pop_5::ShownRows() const {
  return std::min<int32_t>(RowCount, static_cast<int32_t>(RowTexts().size()));
}

uint16_t Trov_Pop_5::VehicleItem(int32_t row) const {
  using namespace pop5;
  if (Kind == kSiegeBoth && (row == 2 || row == 3)) return static_cast<uint16_t>(kVehicleItemBase + row);
  if (Kind == kSiegeCart && row == 2) return kSiegeCartItem;
  if (Kind == kSiegeCrossbow && row == 2) return kCrossbowItem;
  return 0;
}

int32_t Trov_Pop_5::ClickedRow(int32_t x, int32_t y) const {
  using namespace pop5;
  const std::vector<const char*> rows = RowTexts();
  int32_t hit = 0;
  for (int32_t i = 1; i <= ShownRows(); ++i) {
    const int32_t top = Top + kRowY - kClickAbove + kRowPitch * (i - 1), bottom = Top + 61 + kRowPitch * (i - 1);
    const int32_t left = Left + kRowX, right = Left + kBytePixels * Bytes(rows[static_cast<size_t>(i - 1)]);
    if (x >= left && x < right && y >= top && y < bottom) hit = i;
  }
  return hit;
}

int32_t Trov_Pop_5::HoveredRow(int32_t x, int32_t y) const {
  using namespace pop5;
  const std::vector<const char*> rows = RowTexts();
  int32_t hit = 0;
  for (int32_t i = 1; i <= ShownRows(); ++i) {
    const int32_t top = Top + kRowY + kRowPitch * (i - 1), bottom = Top + 61 + kRowPitch * (i - 1);
    const int32_t left = Left + kRowX, right = Left + kBytePixels * Bytes(rows[static_cast<size_t>(i - 1)]);
    if (x >= left && x < right && y >= top && y < bottom) hit = i;
  }
  return hit;
}

int32_t Trov_Pop_5::SecondsLeft(uint32_t now) const {
  // The unsigned difference: a clock that wrapped past the start still
  // counts forward.
  const uint32_t elapsed = (now - DecisionStart) / 1000;
  if (elapsed >= static_cast<uint32_t>(kDecisionSeconds)) return 0;
  return kDecisionSeconds - static_cast<int32_t>(elapsed);
}

std::string Trov_Pop_5::CountdownText() const {
  return "剩余思考时间:" + std::to_string(RemainingSeconds) + "秒";
}

void Trov_Pop_5::Draw(const TPaintContext& ctx) {
  using namespace pop5;
  if (!CachePicDB) return;
  if (IsLargeKind(Kind)) {
    CachePicDB->DrawPicture(FramePicture, ctx.Target, Left, Top, 1);
    return;
  }
  // The shortened frame, 180 rows high with the standard height.
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top, TRect{0, 0, Width, Height - kShortGap}, 1);
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top + kShortTop,
                              TRect{0, Height - kShortTail, Width, Height}, 1);
}

void Trov_Pop_5::DrawRows(const TPaintContext& ctx) const {
  using namespace pop5;
  const std::vector<const char*> rows = RowTexts();
  const int32_t hovered = HoveredRow(ctx.MouseX, ctx.MouseY);
  for (int32_t i = 1; i <= ShownRows(); ++i) {
    const char* text = rows[static_cast<size_t>(i - 1)];
    HoverText(ctx, Left + kRowX, Top + kRowY + kRowPitch * (i - 1), text, kRowHeight, kBytePixels * Bytes(text),
              i == hovered);
  }
}

void Trov_Pop_5::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (IsLargeKind(Kind) && !PaintingEnabled) return;
  Draw(ctx);
  Show(RowCount, Kind);
  PaintContent(ctx);
  // The task's time-out may have closed the window.
  if (Rov_Pop_5 != this) return;
  if (ctx.MouseX >= Left && ctx.MouseY >= Top && ctx.MouseX < Left + Width && ctx.MouseY < Top + Height)
    ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void Trov_Pop_5::PaintContent(const TPaintContext& ctx) {
  using namespace pop5;
  switch (Kind) {
    case kHistoryMenu:
      Text(ctx, Left + 60, Top + 20, "查询历届英雄", 12, 144, kTitleColour);
      return DrawRows(ctx);
    case kRaceMenu:
      Text(ctx, Left + 60, Top + 20, "查询本届赛程", 12, 144, kTitleColour);
      return DrawRows(ctx);
    case kPrizeMenu:
      Text(ctx, Left + 60, Top + 20, "兑换武林盟主奖项", 12, 192, kTitleColour);
      return DrawRows(ctx);
    case kSiegeBoth:
    case kSiegeCart:
    case kSiegeCrossbow: {
      DrawRows(ctx);
      const uint16_t item = VehicleItem(HoveredRow(ctx.MouseX, ctx.MouseY));
      if (item != 0 && ItemPictureDB) ItemPictureDB->DrawItemPicture(424, 250, item);
      return;
    }
    case kCoinExchange:
      Text(ctx, Left + 20, Top + 20, "兑换Veskar币还会送对对碰代币", 12, 312, kTitleColour);
      return DrawRows(ctx);
    case kArenaMenu:
      Text(ctx, Left + 60, Top + 20, "查询名次战绩", 12, 192, kTitleColour);
      return DrawRows(ctx);
    case kNextMatch:
    case kTopEight:
    case kPastEditions: return PaintLarge(ctx);
    default:
      if (IsTaskKind(Kind)) PaintTask(ctx);
      return;
  }
}

void Trov_Pop_5::PaintTask(const TPaintContext& ctx) {
  using namespace pop5;
  const uint32_t now = GameClockMs();
  RemainingSeconds = SecondsLeft(now);
  const std::string countdown = CountdownText();
  if (ChineseText) {
    if (RemainingSeconds < kHurrySeconds)
      ChineseText->DrawText(Left + 60, Top + 20, 0, ctx.Target, countdown, 16, 360, kRed, kWhite, 0);
    else
      ChineseText->DrawText(Left + 60, Top + 20, 0, ctx.Target, countdown, 16, 360, kHoverBack, kTitleColour, 0);
  }
  DrawRows(ctx);
  for (int32_t i = 1; i <= kExplanationLines; ++i) {
    const char* line = kTaskLines[i - 1];
    Text(ctx, Left + 40, Top + 73 + 20 * i, line, 12, kBytePixels * Bytes(line), kLineColour);
  }
  if ((now - DecisionStart) / 1000 >= static_cast<uint32_t>(kDecisionSeconds)) {
    if (const TTask* task = TaskOf(Kind)) Send(Bytes2(0x9B, 0x1C) + Bytes2(2, task->group));
    Close();
  }
}

void Trov_Pop_5::PaintLarge(const TPaintContext& ctx) const {
  using namespace pop5;
  if (Kind == kNextMatch) {
    LargeText(ctx, Left + 30, Top + 40, "下一场比赛对手与时间", 18, 320, kBigTitleColour);
    const std::string opponent = InfoLines.empty() ? std::string() : InfoLines.front();
    Text(ctx, Left + 40, Top + 120, "下次比赛对手: " + opponent, 12, 400, kTitleColour);
    Text(ctx, Left + 40, Top + 150, NextMatchTime, 12, kBytePixels * Bytes(NextMatchTime), kTitleColour);
    return;
  }
  if (Kind == kTopEight) {
    LargeText(ctx, Left + 50, Top + 40, "武林大会前 八 强", 18, 256, kBigTitleColour);
    for (size_t c = 0; c < InfoLines.size(); ++c)
      Text(ctx, Left + 40, Top + 120 + 20 * static_cast<int32_t>(c), std::to_string(c + 1) + ". " + InfoLines[c],
           12, 400, kTitleColour);
    return;
  }
  LargeText(ctx, Left + 40, Top + 40, "请点选查询项目", 18, 192, kBigTitleColour);
  const int32_t mx = MenuHandler ? MenuHandler->MouseX : ctx.MouseX, my = MenuHandler ? MenuHandler->MouseY : ctx.MouseY;
  HoverText(ctx, Left + 60, Top + 80, kEditionLink, 18, 8 * Bytes(kEditionLink) + 2, EditionLinkHit(mx, my));
  int32_t y = 150;
  for (const std::string& line : InfoLines) {
    Text(ctx, Left + 60, Top + y, line, 18, 256, kTitleColour);
    y += 18 * ((Bytes(line) + 25) / 26);
  }
}

bool Trov_Pop_5::EditionLinkHit(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  return rx >= 60 && rx < 62 + 8 * pop5::Bytes(pop5::kEditionLink) && ry >= 80 && ry < 96;
}

void Trov_Pop_5::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Kind == kPastEditions) {
    if (EditionLinkHit(x, y)) AskEditionNumber();
    return;
  }
  PressRow(ClickedRow(x, y));
}

void Trov_Pop_5::PressRow(int32_t row) {
  using namespace pop5;
  if (Kind == kSiegeBoth || Kind == kSiegeCart || Kind == kSiegeCrossbow) return PressSiegeRow(row);
  if (row < 1 || row > ShownRows()) return;
  switch (Kind) {
    case kHistoryMenu:
      if (Role) Role->HistoryDivision = static_cast<uint8_t>(row);
      Send(Bytes2(0x9B, 0x04) + Bytes2(0, 0) + std::string(1, static_cast<char>(row)));
      return Close();
    case kRaceMenu:
      GlobalWindowOnce(WugonRaceForm, "WugonRaceForm").Show(row);
      return Close();
    case kPrizeMenu:
      if (MsgSender) MsgSender->SendFamily9B(5, std::string(1, static_cast<char>(row)));
      return Close();
    case kCoinExchange:
      if (row == 1) return Send(Bytes2(0x31, 0x43));
      return Close();
    case kArenaMenu: {
      static const std::string kArenaQueries[] = {Bytes2(0x31, 0x2B) + "\x64", Bytes2(0x31, 0x2B) + std::string(1, '\0'),
                                                  Bytes2(0x31, 0x5A) + "\x01", Bytes2(0x31, 0x5A) + "\x02",
                                                  Bytes2(0x31, 0x5A) + "\x03" + std::string(2, '\0')};
      Send(kArenaQueries[row - 1]);
      return Close();
    }
    default:
      if (IsTaskKind(Kind)) PressTaskRow(row);
      return;
  }
}

void Trov_Pop_5::PressTaskRow(int32_t row) {
  using namespace pop5;
  const TTask* task = TaskOf(Kind);
  if (!task || (row != 1 && row != 2)) return;
  Send(Bytes2(0x9B, 0x1C) + Bytes2(static_cast<uint8_t>(row), task->group));
  if (row == 1)
    SendFightRequest(0, 1, 1, 0, 14, 0, 0, task->fight, ProgramRandom(kFightRandomRange), 0, 0, OwnRoleId());
  Close();
}

void Trov_Pop_5::PressSiegeRow(int32_t row) {
  using namespace pop5;
  const bool vehicleRow = Kind == kSiegeBoth ? (row == 2 || row == 3) : row == 2;
  if (vehicleRow && Role)
    for (int32_t s = kStatusFirst; s <= kStatusLast; ++s)
      if (Role->StatusValue(s) != 0) return Notice(kStatusRefusal);
  if (row < 1 || row > ShownRows()) return;
  const int32_t target = MenuHandler ? MenuHandler->SiegeTargetMap : 0;
  // Without a siege target there is nowhere to enter.
  if (target < kFirstSiegeMap || target > kLastSiegeMap) return;
  const int32_t option = Kind == kSiegeCrossbow && row == 2 ? 2 : row - 1;
  uint16_t first = 0, second = 0;
  PickWarMapEntryPoint(2, first, second);
  if (Session) Session->RequestSceneChange(target, second, first, 7);
  SendFightRequest(0, 1, 2, 1, 5, 0, 5, target, ProgramRandom(kSiegeRandomRange), 0, option, OwnRoleId());
  if (SceneCtrl) SceneCtrl->HeadquartersCheckOff = true;
}

void Trov_Pop_5::AskEditionNumber() {
  PaintingEnabled = false;
  if (!TextInputForm) {
    PaintingEnabled = true;
    return;
  }
  TextInputForm->AskNumber(
      pop5::kEditionPrompt, 0, [this](bool ok, int32_t number) { OnEditionNumber(ok, number); }, this);
}

void Trov_Pop_5::OnEditionNumber(bool ok, int32_t number) {
  PaintingEnabled = true;
  if (!ok || number <= 0) return;
  pop5::Send(pop5::Bytes2(0x31, 0x5A) + "\x03" + Int16ToBytes(static_cast<uint16_t>(number)));
}

Trov_Pop_5& Pop5Window() {
  if (!Rov_Pop_5) CreateGlobalWindow(Rov_Pop_5, "Rov_Pop_5", false);
  return *Rov_Pop_5;
}

bool OpenPop5WhenClosed(int32_t rows, int32_t kind) {
  if (Rov_Pop_5) return false;
  Pop5Window().Show(rows, kind);
  return true;
}

void ClosePop5OnSceneEntry() {
  if (Rov_Pop_5 && (Rov_Pop_5->Kind == 3 || Rov_Pop_5->Kind == 4)) Rov_Pop_5->Close();
}

void ClosePop5() {
  if (Rov_Pop_5) Rov_Pop_5->Close();
}
