#include "windows/travel/TDru_CartSchedule.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TDru_CartSchedulePop.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartScheduleTables.h"
#include "world/travel/CartTickets.h"

TDru_CartSchedule* Dru_CartSchedule = nullptr;

namespace cart_schedule {

using W = TDru_CartSchedule;

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kCyan = 0x07FF, kRed = 0xF800;
constexpr int32_t kLineHeight = 20, kWideWrap = 300, kWrap = 240;

const TChildDecl kCartScheduleChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {230, 140, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {230, W::kHeight - 32, 12, 12},
     .Slot = ChildSlot<&W::DownButton>, .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {200, 46, 17, 20},
     .Slot = ChildSlot<&W::ListButton>, .Event = Call<&W::ShowLineList>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {231, W::kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>,
     .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax, .Vertical = true},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

// The boat stations, where the window shows the boat lines.
constexpr int32_t kFirstBoatStation = 14, kLastBoatStation = 16;

int32_t CurrentShichen() { return SceneCtrl ? SceneCtrl->Shichen : 0; }

}  // namespace cart_schedule

TDru_CartSchedule::TDru_CartSchedule() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet2();
  PictureId = UiPicture("add010");
  TrackPicture = UiPicture("scr004");
  BoxPicture = UiPicture("yes003");
  BuildChildren(this, cart_schedule::kCartScheduleChildren);
  // The close box closes the window itself: a hide at the press's end
  // would reach a window already gone.
  if (CloseBox) CloseBox->HidesOwner = false;
  Pop = std::make_unique<TDru_CartSchedulePop>(this);
}

TDru_CartSchedule::~TDru_CartSchedule() {
  if (MenuHandler && Pop) MenuHandler->ForgetWidget(Pop.get());
}

bool TDru_CartSchedule::AtBoatStation() const {
  return Station >= cart_schedule::kFirstBoatStation && Station <= cart_schedule::kLastBoatStation;
}

void TDru_CartSchedule::Open(int32_t station) {
  Station = station;
  std::vector<std::string> entries;
  if (!AtBoatStation()) {
    HighlightStop = station;
    for (int32_t line : {1, 2})
      for (int32_t h = kFirstDepartureShichen; h <= kLastHourlyDeparture; ++h)
        entries.push_back(std::string(LineNames(line)) + "(" + ShichenNames(h) + ")");
    entries.emplace_back(LineNames(4));
    entries.emplace_back(LineNames(3));
  } else {
    HighlightStop = station == cart_schedule::kFirstBoatStation ? 1 : 2;
    ShowCurrentTimetable(5);
    entries.emplace_back(LineNames(5));
    entries.emplace_back(LineNames(6));
  }
  if (Pop) {
    Pop->Entries = std::move(entries);
    Pop->Page = 0;
  }
  ResetRows();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDru_CartSchedule::ShowLineList() {
  if (Pop) ShowPopupAt(Pop.get(), Left + kPopX, Top + kPopY);
}

void TDru_CartSchedule::ChooseEntry(int32_t entry) {
  if (AtBoatStation()) {
    if (entry == 0 || entry == 1) ShowCurrentTimetable(5 + entry);
    return;
  }
  if (entry == kLine4Entry) return ShowCurrentTimetable(4);
  if (entry == kLine3Entry) return ShowCurrentTimetable(3);
  ShowHourlyTimetable(entry);
}

void TDru_CartSchedule::ShowHourlyTimetable(int32_t entry) {
  if (entry < 0 || entry >= kHourlyEntries) return;
  const int32_t perLine = kLastHourlyDeparture - kFirstDepartureShichen + 1;
  const int32_t line = entry < perLine ? 1 : 2;
  const int32_t departure = entry < perLine ? entry + 1 : entry - (perLine - 1);
  Title = std::string(CoachLineShortNames(line)) + "(" + ShichenNames(departure) + ")";
  Note = DepartureNotes(line);
  HighlightStop = StopOfStation(line, Station);
  if (line == 1) FillLine1(departure);
  else FillLine2(departure);
  ResetRows();
  Shown = static_cast<uint8_t>(line);
}

void TDru_CartSchedule::FillCoachRows(int32_t line, int32_t departure) {
  RowNames.clear();
  RowTimes.clear();
  for (const TTimetableRow& row : CoachTimetableRows(line, departure)) {
    RowNames.push_back(row.Name);
    RowTimes.push_back(row.Time);
  }
}

void TDru_CartSchedule::FillLine1(int32_t departure) { FillCoachRows(1, departure); }

void TDru_CartSchedule::FillLine2(int32_t departure) { FillCoachRows(2, departure); }

void TDru_CartSchedule::ShowCurrentTimetable(int32_t line) {
  if (line < 3 || line > 6) return;
  const int32_t c = cart_schedule::CurrentShichen();
  Shown = static_cast<uint8_t>(line);
  Title = LineNames(line);
  Note = DepartureNotes(line);
  std::vector<TTimetableRow> rows;
  if (line <= 4) {
    rows = CoachTimetableRows(line, CurrentCoachDeparture(line, Station, c));
    HighlightStop = StopOfStation(line, Station);
  } else {
    // The boat rows keep the highlight the opening chose.
    rows = BoatTimetableRows(line, Station, c);
  }
  RowNames.clear();
  RowTimes.clear();
  for (const TTimetableRow& row : rows) {
    RowNames.push_back(row.Name);
    RowTimes.push_back(row.Time);
  }
  ResetRows();
}

void TDru_CartSchedule::ResetRows() {
  TopRow = 0;
  RowCount = static_cast<int32_t>(RowNames.size());
  VisibleRows = std::min(RowCount, kVisibleRows);
  PlaceThumb();
}

void TDru_CartSchedule::ScrollUp() {
  if (TopRow < 1) return;
  --TopRow;
  PlaceThumb();
}

void TDru_CartSchedule::ScrollDown() {
  if (TopRow >= RowCount - kVisibleRows) return;
  ++TopRow;
  PlaceThumb();
}

void TDru_CartSchedule::ThumbMoved() {
  if (!Thumb || RowCount <= kVisibleRows) return;
  TopRow = (RowCount - kVisibleRows) * (Thumb->Top - kThumbMin) / (kThumbMax - kThumbMin);
}

void TDru_CartSchedule::PlaceThumb() {
  if (!Thumb) return;
  if (RowCount <= kVisibleRows) Thumb->SetPosition(kThumbMin);
  else Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (RowCount - kVisibleRows));
}

void TDru_CartSchedule::Close() {
  if (MenuHandler && Pop) {
    if (MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    MenuHandler->ForgetWidget(Pop.get());
  }
  WithdrawWindow(this);
  if (Dru_CartSchedule == this) FreeGlobalLater(Dru_CartSchedule);
}

std::vector<TDrawnText> TDru_CartSchedule::FrameTexts() const {
  using namespace cart_schedule;
  const auto at = [this](int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t wrap) {
    return TDrawnText{Left + x, Top + y, text, colour, 0, kLineHeight, wrap};
  };
  TDrawnText heading = at(64, 15, AtBoatStation() ? "渡轮时刻表" : "马车时刻表", kYellow, kWideWrap);
  heading.Large = true;
  std::vector<TDrawnText> texts = {heading, at(20, 56, "查询路线", kYellow, kWideWrap), at(15, 85, Note, kWhite, kWrap)};
  if (Shown != 0) texts.push_back(at(145, 130, "到站时间", kYellow, kWrap));
  texts.push_back(at(101, 56, Title, kCyan, kWrap));
  for (int32_t v = 0; v < VisibleRows; ++v) {
    const int32_t i = TopRow + v;
    if (i < 0 || i >= RowCount || i >= static_cast<int32_t>(RowNames.size()) ||
        i >= static_cast<int32_t>(RowTimes.size()))
      break;
    const uint16_t colour = HighlightStop != 0 && HighlightStop == i + 1 ? kRed : kCyan;
    const int32_t y = kRowTop + kRowStep * v;
    texts.push_back(at(kNameLeft, y, RowNames[static_cast<size_t>(i)], colour, kWideWrap));
    texts.push_back(at(kTimeLeft, y, RowTimes[static_cast<size_t>(i)], colour, kWideWrap));
  }
  return texts;
}

void TDru_CartSchedule::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 165, TRect{0, 0, 10, 40}, 1);
  CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 205, TRect{0, 180, 10, 296}, 1);
  CachePicDB->DrawPictureRect(BoxPicture, ctx.Target, Left + 90, Top + 48, TRect{0, 0, 106, 32}, 1);
  CachePicDB->DrawPictureRect(BoxPicture, ctx.Target, Left + 196, Top + 48, TRect{124, 0, 158, 32}, 1);
}

void TDru_CartSchedule::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts());
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_CartSchedule::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
