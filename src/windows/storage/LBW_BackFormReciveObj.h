#pragma once
// The reward bag's window ("get003" at (230, 80), 232 x 278, border 4):
// the list of the offered items, its page buttons "Scr001" (357, 34) and
// "Scr002" (357, 313) with yellow captions, the refresh button "yes001"
// (140, 329), "yes002" (210, 329) and the close box "cls002" (370, 20),
// which both hide the bag. Made once by the reward bag's handle with the
// game windows and afterwards only shown and hidden (BackFormReciveObj).
//
// Its Draw shows the picture, on the bottom line "已存放" + the count +
// "种物品" in green and at its left the refresh state: "刷新时间:%d秒" with
// the seconds left of the minute after the last refresh request (at least
// 1), or "刷新时间:可刷新" once the minute has passed or before the first
// request.
//
// The list (LBW_ListBoxBack) is the bank list's twin: the item card of
// a line is the item of entry (line + 1) with extra value 0 and key 0; a
// left press is taken at most once in 2000 ms of its own timer (never
// started at creation, so the first press is taken); the selected line is
// kept 1-based; the press itself sends the take request for the selected
// line's entry ([C1 01 02]); a press on no line sends it again for the
// line selected last, and before any line was selected nothing is sent.
#include <cstdint>
#include <string>

#include "core/Timers.h"
#include "ui/Tqo_Form.h"
#include "windows/storage/LBW_BankListBox.h"

class Tqo_Button;
class Tqo_CloseButton;

class LBW_ListBoxBack : public LBW_BankListBox {
 public:
  static constexpr uint32_t kClickGapMs = 2000;
  explicit LBW_ListBoxBack(Tqo_GrBasic* parent = nullptr);
  void Clear() override;

  // The line last selected, 1-based (0 while none).
  int32_t SelectedLine = 0;
  LbwTime_New ClickTimer;
};

class LBW_BackFormReciveObj : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 80, kWidth = 232, kHeight = 278, kBorder = 4;
  static constexpr uint32_t kRefreshPressGapMs = 2000;
  static constexpr uint16_t kCountColour = 2016, kStateColour = 0xFFFF;

  LBW_BackFormReciveObj();

  void ClearList();
  void AddLine(const std::string& text);
  // Fewer than 2000 ms after the last taken press: "还未到刷新时间";
  // otherwise the handle's refresh and the press timer restarts.
  void RefreshClick();
  void PageUp();
  void PageDown();
  void HideBag();
  // The refresh state line for the handle's refresh timer.
  static std::string RefreshState(const LbwTime_New& timer);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  LBW_ListBoxBack* ListBox = nullptr;
  Tqo_Button* PageUpButton = nullptr;
  Tqo_Button* PageDownButton = nullptr;
  Tqo_Button* RefreshButton = nullptr;
  Tqo_Button* HideButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  LbwTime_New RefreshPressTimer;
};

extern LBW_BackFormReciveObj* BackFormReciveObj;
