#pragma once
// The attribute-point window of the reincarnation and attribute items, as
// far as it goes today: the seven attribute values the request carries. It
// draws nothing and takes no input; the global is nil while it is closed.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no window content; only the seven values
class LBWTransmigration : public Tqo_Form {
 public:
  int32_t Values[7] = {};  // the seven attribute values, row 1 first
};

extern LBWTransmigration* Transmigration;
