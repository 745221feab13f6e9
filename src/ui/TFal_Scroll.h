#pragma once
// A vertical scroll bar of rows: an up button, a down button and a thumb
// that travels between two heights. Position runs 0 .. Max; the owner reads
// it to draw its rows. The arrows step one row (and stop at the ends); the
// dragged thumb picks the row nearest to its place and snaps there at the
// release. SetMax sets the maximum (negative becomes 0), holds the position
// inside, places the thumb and fires OnChange; SetPosition moves the
// position, places the thumb and fires OnChange when the position changed.
//
// The bar is a child of its window lying at the window's client origin;
// the part setters take window coordinates. Only the parts are found under
// the mouse, never the bar itself, so the bar covers none of the window's
// own rows.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_GrBasic.h"

class TFal_AddButton;
class Tqo_ScrollButton;

class TFal_Scroll : public Tqo_GrBasic {
 public:
  // `thumbKind` is the thumb's cursor kind while the mouse is on it (0 the
  // arrow).
  explicit TFal_Scroll(Tqo_GrBasic* form, int32_t thumbKind = 0);

  // Pictures by name from the UI picture cache; the part takes the
  // picture's size (one frame wide for the arrows' strips).
  void SetUpButton(int32_t left, int32_t top, const std::string& picture);
  void SetDownButton(int32_t left, int32_t top, const std::string& picture);
  // The thumb at x `left`, travelling from `minTop` to `maxTop`.
  void SetThumb(int32_t left, int32_t minTop, int32_t maxTop, const std::string& picture);

  void SetMax(int32_t max);
  void SetPosition(int32_t position);
  // One row up (-1) or down (+1), held to 0 .. Max.
  void Step(int32_t delta);

  void Paint(const TPaintContext& ctx) override;

  int32_t Position = 0;
  int32_t Max = 0;
  std::function<void(int32_t position)> OnChange;

  TFal_AddButton* UpButton;
  TFal_AddButton* DownButton;
  Tqo_ScrollButton* Thumb;

 protected:
  // The thumb's height for a position, and the position nearest to a
  // thumb height.
  int32_t ThumbTopFor(int32_t position) const;
  int32_t PositionForThumb(int32_t top) const;
  void PlaceThumb();
  // Grows the bar to hold the part.
  void Cover(const Tqo_GrBasic* part);

  int32_t minTop_ = 0;
  int32_t maxTop_ = 0;

 private:
  void ThumbMoved();
};
