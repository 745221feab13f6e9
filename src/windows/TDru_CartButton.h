#pragma once
// An icon button of the carriage and boat actions, with a hint caption.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_CartButton : public Tqo_Form {
 public:
  TDru_CartButton(int32_t picture, const std::string& caption, std::function<void()> onClick)
      : OnClick(std::move(onClick)) {
    PictureId = picture;
    Caption = caption;
    Hint = caption;
  }
  void Click() {
    if (OnClick) OnClick();
  }
  std::function<void()> OnClick;
};
