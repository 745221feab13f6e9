#pragma once
// The editor of whole amounts: digits only, and the number the text stands
// for kept beside it (Amount: 0 when the text is empty or blank), updated
// on every key, every typed digit and SetText. The row number is the tag:
// a press tells the ship supply window's hook (AmountEditorHooks, set by
// that window's unit) which row the player now edits.
#include <cstdint>

#include "core/Hook.h"
#include "ui/Tqo_Editor.h"

struct TAmountEditorHooks {
  // A press on an amount editor: its row (the tag).
  THook<void(int32_t row)> RowPressed{"AmountEditorHooks.RowPressed"};
};
extern TAmountEditorHooks AmountEditorHooks;

class TDru_Editor : public Tqo_Editor {
 public:
  explicit TDru_Editor(Tqo_GrBasic* parent = nullptr) : Tqo_Editor(parent) { InputFilter = kDigitsOnly; }

  int32_t Amount = 0;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 protected:
  void TextChanged() override;
};
