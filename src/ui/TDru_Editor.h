#pragma once
// The editor of whole amounts: digits only, and the number the text stands
// for kept beside it (Amount: 0 when the text is empty or blank), updated
// on every key, every typed digit and SetText. The row number is the tag;
// owners that track which row is being edited use OnMouseDown.
#include <cstdint>

#include "ui/Tqo_Editor.h"

class TDru_Editor : public Tqo_Editor {
 public:
  explicit TDru_Editor(Tqo_GrBasic* parent = nullptr) : Tqo_Editor(parent) { InputFilter = kDigitsOnly; }

  int32_t Amount = 0;

 protected:
  void TextChanged() override;
};
