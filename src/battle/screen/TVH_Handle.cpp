#include "battle/screen/TVH_Handle.h"

#include "battle/screen/BattleInput.h"
#include "battle/screen/TVH_Menu.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_MenuHandler.h"

TVH_Handle* VH_Handle = nullptr;

namespace battle_widget_input {

// The window manager's side of the router: every event goes to the router;
// presses and releases end there while the kit's panel holds the mouse.
class TWidgetInputFilter final : public TInputFilter {
 public:
  explicit TWidgetInputFilter(TVH_Handle& handle) : handle_(handle) {}

  bool FilterMouseDown(uint8_t pressed, uint8_t /*shift*/, int32_t x, int32_t y) override {
    const bool captured = Capturing();
    handle_.MouseDown(x, y, pressed);
    return captured;
  }
  bool FilterMouseUp(uint8_t released, uint8_t /*shift*/, int32_t x, int32_t y) override {
    const bool captured = Capturing();
    handle_.MouseUp(x, y, released);
    return captured;
  }
  bool FilterMouseMove(uint8_t /*shift*/, int32_t x, int32_t y) override {
    handle_.MouseMove(x, y);
    return false;
  }
  bool FilterKeyDown(uint16_t& code, uint8_t /*shift*/) override {
    handle_.KeyDown(code);
    return false;
  }

 private:
  // The flag as the press found it: a row's click only starts the closing,
  // and the flag goes with the draw that ends it.
  static bool Capturing() { return MenuHandler && MenuHandler->BattleWidgetOn != 0; }
  TVH_Handle& handle_;
};

}  // namespace battle_widget_input

TVH_Handle::TVH_Handle()
    : input_(std::make_unique<battle_widget_input::TWidgetInputFilter>(*this)),
      battleInput_(std::make_unique<TBattleInput>()) {
  AttachInput();
}

TVH_Handle::~TVH_Handle() = default;

void TVH_Handle::AttachInput() {
  // Every event, a modal dialog's time included: the kit's panel lies over
  // the windows.
  if (MenuHandler) MenuHandler->AddInputFilter(input_.get(), kFilterBattleWidgets, true);
  // After the kit: a press its panel holds never reaches the battle.
  battleInput_->Attach();
}

void TVH_Handle::MouseDown(int32_t x, int32_t y, uint8_t pressed) {
  mouseX = x;
  mouseY = y;
  button = pressed;
  if (VH_Menu) VH_Menu->MouseDown();
}

void TVH_Handle::MouseUp(int32_t x, int32_t y, uint8_t released) {
  mouseX = x;
  mouseY = y;
  button = released;
  if (VH_Menu) VH_Menu->MouseUp();
}

void TVH_Handle::MouseMove(int32_t x, int32_t y) {
  if (x == mouseX && y == mouseY) return;
  if (VH_Menu) VH_Menu->MouseMove();
  mouseX = x;
  mouseY = y;
}

void TVH_Handle::KeyDown(uint16_t code) {
  key = code >= 96 && code <= 105 ? static_cast<uint16_t>(code - 48) : code;
  if (VH_Menu) VH_Menu->KeyDown();
}
