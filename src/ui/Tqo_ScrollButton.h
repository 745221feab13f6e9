#pragma once
// A draggable thumb on one axis: axis 0 moves Left (horizontal), axis 1
// moves Top (vertical), between MinPos and MaxPos (parent coordinates, like
// Left and Top). SetMin and SetMax move the thumb into the new bound at
// once. While dragged the thumb follows the mouse, held to the range, and
// OnMove fires after each step that moved it; the mouse-up that follows a
// press on the thumb fires OnRelease.
#include <cstdint>

#include "ui/Tqo_GrBasic.h"

class Tqo_ScrollButton : public Tqo_GrBasic {
 public:
  static constexpr uint8_t kHorizontal = 0;
  static constexpr uint8_t kVertical = 1;

  explicit Tqo_ScrollButton(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) { Transparent = true; }

  void SetAxis(uint8_t axis) { Axis = axis; }
  void SetMin(int32_t value);
  void SetMax(int32_t value);
  // The thumb's place on its axis (Left or Top).
  int32_t Position() const { return Axis == kVertical ? Top : Left; }
  // Moves the thumb, held to the range; no event.
  void SetPosition(int32_t value);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Axis = kHorizontal;
  int32_t MinPos = 0;
  int32_t MaxPos = 0;
  bool Held = false;
  TWidgetEvent OnMove;
  TWidgetEvent OnRelease;

 private:
  int32_t Clamp(int32_t value) const;
  int32_t grab_ = 0;  // mouse offset inside the thumb along the axis
};
