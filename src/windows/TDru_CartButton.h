#pragma once
// An icon button of the carriage and boat actions: a picture, a caption and
// hint, and the action Click runs. It is not drawn and a press does not
// reach it; only code calls Click.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

// Least version: neither drawn nor pressed; only Click runs the action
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
