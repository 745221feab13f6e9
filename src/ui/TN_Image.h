#pragma once
// Picture widgets and labels of the TN set.
//
// TN_Image draws the Source box of its picture (SetBounds resets the box to
// the whole widget, (0, 0, width, height); owners move it to show another
// frame) and an optional text centred on it (8 pixels a byte), and fires
// OnClick with its tag on a left press while enabled.
//
// TN_Label: a label whose left press fires OnClick with its tag while
// enabled.
//
// TN_Str: a text row record as the windows keep them.
// Least version: no window writes a text on an image (SetText) yet
#include <cstdint>
#include <functional>
#include <string>

#include "media/TRect.h"
#include "ui/Tqo_Label.h"

class TN_Image : public Tqo_GrBasic {
 public:
  explicit TN_Image(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) { Transparent = true; }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetText(const std::string& text);
  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TRect Source;
  std::string Text;
  int32_t TextX = 0;
  int32_t TextY = 0;
  std::function<void(int32_t tag)> OnClick;
};

class TN_Label : public Tqo_Label {
 public:
  using Tqo_Label::Tqo_Label;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::function<void(int32_t tag)> OnClick;
};

struct TN_Str {
  std::string Text;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};
