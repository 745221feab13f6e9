#pragma once
// The multi-purpose window: one instance at a time, made in a kind and
// shown with a value. Kind 2 is the champions' statue view (value 1-3, the
// place). Today it only keeps its kind and value.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: nothing drawn; only the kind and the value are kept
class TFal_NormalForm : public Tqo_Form {
 public:
  explicit TFal_NormalForm(int32_t kind) : Kind(kind) {}
  // Closes and frees the open instance, if any.
  static void CloseInstance();
  // Makes a new instance of the kind with the value and shows it.
  static TFal_NormalForm* ShowNew(int32_t kind, int32_t value);
  int32_t Kind = 0;
  int32_t Value = 0;
};

extern TFal_NormalForm* Fal_NormalForm;

// Sets the multi-purpose window hooks (world/NormalFormHooks.h) to close and
// show this window, until the stage ends.
void InstallNormalFormHooks();
