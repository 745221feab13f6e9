#pragma once
// A station's timetable of the coach and boat lines (world/travel/CartScheduleTables.h):
// a modal window of 260 x 350 at (290, 85) on "add010" (border 8, border set
// 2) that lists, stop by stop, when a run of the chosen line arrives, as a
// shichen and a ke. It shows texts only and sends nothing.
//
// At a coach station its line list (windows/travel/TDru_CartSchedulePop.h) offers
// line 1 and line 2 for each departure from 丑 to 酉 (entries 0..8 and
// 9..17), then line 4 and line 3, which are shown for the current shichen;
// nothing is shown until an entry is chosen. At a boat station (14, 15, 16)
// it offers the two boat lines and shows line 5 at once. The shown line's
// stop at this station is drawn red.
//
// Seven rows are visible; the up and down buttons and the thumb (travel
// 158 .. Height - 50) scroll them. A station number outside 1..19 shows no
// station's stop and reads no table outside its rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class TDru_CartSchedulePop;

class TDru_CartSchedule : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350, kBorder = 8;
  static constexpr int32_t kThumbMin = 158, kThumbMax = kHeight - 50;
  static constexpr int32_t kVisibleRows = 7;
  static constexpr int32_t kHourlyEntries = 18;  // line 1 and line 2, departures 丑..酉
  static constexpr int32_t kLine4Entry = 18, kLine3Entry = 19;
  static constexpr int32_t kPopX = 94, kPopY = 73;
  static constexpr int32_t kRowTop = 160, kRowStep = 25, kNameLeft = 15, kTimeLeft = 135;

  TDru_CartSchedule();
  ~TDru_CartSchedule() override;

  // The station's entries (and at a boat station line 5's timetable); the
  // window is focused and made modal.
  void Open(int32_t station);
  // Opens the line list at (Left + 94, Top + 73).
  void ShowLineList();
  // The list's choice: entry e of the list.
  void ChooseEntry(int32_t entry);
  // Line 1 for entries 0..8 (departure e + 1), line 2 for 9..17
  // (departure e - 8); any other entry shows nothing.
  void ShowHourlyTimetable(int32_t entry);
  // Line 3, 4, 5 or 6 for the scene's current shichen; any other line shows
  // nothing.
  void ShowCurrentTimetable(int32_t line);
  void FillLine1(int32_t departure);
  void FillLine2(int32_t departure);
  // Top row 0, the row count, at most seven visible.
  void ResetRows();

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The line list leaves the window manager, the modal state is released,
  // the window leaves the manager and is freed after the running handler,
  // the global is cleared.
  void Close();

  bool AtBoatStation() const;
  // The texts of a frame: the fixed texts, then the visible rows.
  std::vector<TDrawnText> FrameTexts() const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t TrackPicture = -1;  // "scr004"
  int32_t BoxPicture = -1;    // "yes003"
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_Button* ListButton = nullptr;
  int32_t RowCount = 0;
  int32_t FirstRow = 0;
  int32_t VisibleRows = 0;
  int32_t TopRow = 0;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t Station = 0;        // as the map event gave it
  int32_t HighlightStop = 0;  // 0 none
  std::unique_ptr<TDru_CartSchedulePop> Pop;
  std::string Title;
  std::string Note;
  std::vector<std::string> RowNames;
  std::vector<std::string> RowTimes;
  uint8_t Shown = 0;

 private:
  void FillCoachRows(int32_t line, int32_t departure);
};

extern TDru_CartSchedule* Dru_CartSchedule;
