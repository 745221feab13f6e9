#pragma once
// Text labels.
//
// Tqo_Label: one line of text in its font size, auto-sized by default (a
// new caption sets Width to the caption's pixel width and Height to the
// font's cell height). Drawn keyed while Transparent; otherwise a non-zero
// back colour fills the character cells.
//
// Tqo_FixedLabel: a label of fixed size in the small font whose caption is
// aligned inside it (0 left, 1 centred, 2 right). While Blink is on the text
// alternates every 250 ms between the text colour and its highlight
// (BlinkHighlight: each colour channel halfway to full).
#include <cstdint>

#include "ui/Tqo_GrBasic.h"

class Tqo_Label : public Tqo_GrBasic {
 public:
  explicit Tqo_Label(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  void Changed() override;
  void MoveTo(int32_t x, int32_t y) { SetBounds(x, y, Width, Height); }
  void SetAutoSize(bool on);
  void SetFontSize(uint8_t size) {
    FontSize = size;
    Changed();
  }
  void SetAlignment(uint8_t alignment) { Alignment = alignment; }

  bool AutoSize = true;
  uint8_t Alignment = 0;  // 0 left, 1 centred, 2 right

 protected:
  // The caption's x offset inside the widget for the alignment.
  int32_t AlignedX() const;
  void DrawCaption(const TPaintContext& ctx, uint16_t colour);
};

class Tqo_FixedLabel : public Tqo_Label {
 public:
  static constexpr uint32_t kBlinkMs = 250;

  explicit Tqo_FixedLabel(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  // Starts blinking from the shown colour, or stops it.
  void SetBlink(bool on);

  bool Blink = false;
  uint32_t BlinkStart = 0;
};

// The highlight a blinking label alternates with: every channel of the
// RGB565 colour halfway towards its full value.
uint16_t BlinkHighlight(uint16_t colour);
