#pragma once
// One of the control bar's eight command buttons. It carries a command code
// of the command panel (group * 1000 + index; -1 = none) and shows the
// command's icon strip; its hint is the command's name.
//
// - SetCommand(code): any 16-bit code the options file holds. -1, any other
//   negative code, and a code whose group (its first decimal digit; group 8
//   is the panel's tab 6) and index (code - group * 1000) name no icon leave
//   the button empty: no picture, no press, no drag, no hint.
// - A left press on a filled button presses it (Tqo_Button) and fires
//   OnCommand with the code.
// - A right press on an enabled, filled button starts a drag: the window
//   manager's drag source, the cursor's dragging and icon flags, the icon
//   as the cursor's dragged picture; while dragging the button draws itself
//   at the mouse. The right release ends it and fires OnDrop with the
//   widget under the mouse (nullptr over the map).
#include <cstdint>
#include <functional>

#include "ui/Tqo_Button.h"

class Tqo_TagButton : public Tqo_Button {
 public:
  static constexpr int32_t kEmpty = -1;

  using TCommandEvent = std::function<void(Tqo_TagButton* sender, int32_t code)>;
  using TDropEvent = std::function<void(Tqo_TagButton* dragged, Tqo_GrBasic* target)>;

  explicit Tqo_TagButton(Tqo_GrBasic* parent = nullptr);

  void SetCommand(int32_t code);
  // The name of a code's command; empty for codes without one.
  static std::string_view CodeName(int32_t code);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void ShowHint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Code = kEmpty;
  uint8_t Empty = 1;
  uint8_t Dragging = 0;
  TCommandEvent OnCommand;
  std::function<void()> OnDragStart;
  TDropEvent OnDrop;
};
