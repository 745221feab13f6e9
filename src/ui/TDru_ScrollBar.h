#pragma once
// The list scroll bar of 20-pixel rows: an up button, a down button and a
// thumb between them, over an optional back and bar picture.
//
// It holds the number of rows (Count), how many fit (PageSize), the first
// row shown (Position, 0 .. Count - PageSize) and how many rows show
// (VisibleRows, the smaller of Count and PageSize); the lists read Position
// and VisibleRows to draw and hit-test their rows. The arrows move the
// position by one row per press and repeat while held, every RepeatMs
// (SetCount: 200 ms for up to 10 rows, 150 up to 20, 100 up to 30, 60
// above). The thumb travels ThumbTravel pixels down from where it was
// placed; dragging it picks the nearest position, and at the release it
// snaps to the position's place. OnChange fires when the position really
// changes.
//
// SetBounds lays the parts out for the bar's size: the up button at the
// top, the down button at the bottom (each as wide as the bar and 20 high),
// the thumb just below the up button, travelling to just above the down
// button, and PageSize = height / 20. The part setters move one part each
// (relative to the bar) and keep the rest.
// Least version: no window gives a scroll bar a back picture (SetBackPicture) yet
#include <cstdint>
#include <functional>
#include <string>

#include "ui/TBounds.h"
#include "ui/Tqo_Button.h"

class Tqo_ScrollButton;
class TDru_ScrollBar;

// An arrow of the bar: each press moves one row, and the held arrow repeats.
class TDru_ScrollArrow : public Tqo_Button {
 public:
  TDru_ScrollArrow(TDru_ScrollBar* bar, int32_t step);
  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  int32_t CurrentFrame() const override { return Held ? kPressedFrame : kNormalFrame; }

  bool Held = false;
  uint32_t LastStep = 0;

 private:
  TDru_ScrollBar* bar_;
  int32_t step_;
};

class TDru_ScrollBar : public Tqo_GrBasic {
 public:
  static constexpr int32_t kRowHeight = 20;
  static constexpr int32_t kArrowHeight = 20;

  explicit TDru_ScrollBar(Tqo_GrBasic* parent);

  void SetCount(int32_t count);
  void ResetPosition() { SetPosition(0); }
  // Held to 0 .. MaxPosition.
  void SetPosition(int32_t position);
  int32_t MaxPosition() const;
  // Rows that fit; VisibleRows and the position follow.
  void SetPageSize(int32_t rows);
  // The repeat time of a held arrow for a row count.
  static uint32_t RepeatTimeFor(int32_t count);

  void SetUpButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetDownButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // The thumb's place at position 0; it travels down to just above the
  // down button unless SetThumbTravel says otherwise.
  void SetThumbBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetThumbTravel(int32_t pixels);
  // Pictures by name; an empty name leaves that part without one.
  void SetUpPicture(const std::string& name);
  void SetDownPicture(const std::string& name);
  void SetThumbPicture(const std::string& name);
  void SetBarPicture(const std::string& name);
  void SetBackPicture(const std::string& name);
  void SetAllVisible(bool visible) { SetVisible(visible); }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Draw(const TPaintContext& ctx) override;
  // Only the parts are found under the mouse, never the bar itself, which
  // may lie over its owner's rows.
  void Paint(const TPaintContext& ctx) override;

  int32_t Count = 0;
  int32_t PageSize = 0;
  int32_t Position = 0;
  int32_t VisibleRows = 0;
  uint32_t RepeatMs = 200;
  int32_t ThumbTravel = 0;
  int32_t BarPicture = -1;
  int32_t BackPicture = -1;
  TDru_ScrollArrow* UpButton;
  TDru_ScrollArrow* DownButton;
  Tqo_ScrollButton* Thumb;
  std::function<void(int32_t position)> OnChange;

 private:
  void PlaceThumb();
  void ThumbMoved();
  int32_t thumbTop_ = 0;  // the thumb's top at position 0
  bool travelSet_ = false;
};
