#pragma once
// One of the control bar's eight shortcut slots (its tag is the slot index
// 0-7 of the own character's ShortcutSlot records). Draw shows the slot's
// item icon (or hands it to the window manager as the dragged icon) and,
// once per hover, the item tooltip on the first frame more than 400 ms
// after the mouse entered. A double click asks how many entries of the item
// to take off the shortcut pages (PickShortcutItem). A right press uses the
// item: the gate checks in their order, then the case of the item number
// (ShortcutUse.cpp, a sorted table of item-number ranges), then the use by
// item kind. OnDrop reports where a dragged slot was dropped (the bar's
// OnShortcutDrop). A tag outside 0-7 is never used as an index.
#include <cstdint>
#include <functional>

#include "ui/Tqo_GrBasic.h"

struct TShortcut;
using ShortcutSlot = TShortcut;

class Tqo_ShortCutImage : public Tqo_GrBasic {
 public:
  using TDropEvent = std::function<void(Tqo_ShortCutImage* dragged, Tqo_GrBasic* target)>;
  static constexpr uint32_t kTooltipDelayMs = 400;

  explicit Tqo_ShortCutImage(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) {}

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The right press: gate checks, the case of the item number, the use by
  // item kind.
  void UseShortcut(uint8_t shift, int32_t x, int32_t y);
  // The quantity dialog's answer: nothing on Cancel or n <= 0; n is cut to
  // the maximum the double click found.
  void OnQuantityEntered(bool ok, int32_t n);

  // The list of the place scroll 58118: line 1 asks to remember the place
  // (where it may be remembered), line 2 uses the scroll.
  static void OnPlaceScroll(int32_t line);

  // The slot this widget shows; nullptr for a tag outside 0-7 or no role.
  ShortcutSlot* Slot() const;

  uint8_t Empty = 1;
  uint8_t BeingDragged = 0;
  uint16_t Picture = 0;  // the item number Draw stored (the dragged icon)
  uint8_t Hovering = 0;
  uint32_t HoverStart = 0;
  uint16_t QuantityItem = 0;
  int32_t QuantityMaximum = 0;
  TDropEvent OnDrop;
};

