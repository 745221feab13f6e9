#pragma once
// The second scroll bar variant: a TFal_Scroll that also knows how many
// rows its owner shows at once and draws a track picture under the thumb.
// SetRange(rows, visible rows) sets the maximum to rows - visible rows (0
// when all fit); a press on the track above or below the thumb moves one
// page (the visible rows) up or down.
#include <cstdint>
#include <string>

#include "ui/TFal_Scroll.h"

class TFal_Scroll2Track;

class TFal_Scroll2 : public TFal_Scroll {
 public:
  explicit TFal_Scroll2(Tqo_GrBasic* form, int32_t thumbKind = 0);

  // The track behind the thumb, at x `left` from `top`, `height` high
  // (window coordinates), as wide as its picture.
  void SetTrack(int32_t left, int32_t top, int32_t height, const std::string& picture);
  void SetRange(int32_t rows, int32_t visibleRows);
  // One page up (-1) or down (+1).
  void PageStep(int32_t direction);

  int32_t VisibleRows = 1;
  TFal_Scroll2Track* Track;
};

// The track of a TFal_Scroll2: draws its picture and pages its bar on a
// press above or below the thumb.
class TFal_Scroll2Track : public Tqo_GrBasic {
 public:
  explicit TFal_Scroll2Track(TFal_Scroll2* bar);
  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 private:
  TFal_Scroll2* bar_;
};
